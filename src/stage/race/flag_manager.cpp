/*
 * Keeps the round's flags in a small registry and answers questions about them by index.
 * CreateFlag only spawns the prefab; the new Flag enters itself from OnStart, which is when the
 * count rises and its index is settled.
 */
#include "stage/race/flag_manager.h"

#include "engine/scene/type_info.h"

namespace tide {

void Flag::OnStart() {
    CatchFlag = false;
    flagIndex = FlagManager::Need().SetFlagData(*this);
}

void FlagManager::Describe(TypeInfo<FlagManager>& type) { type.Field("FlagModel", &FlagManager::FlagModel); }

void FlagManager::CreateFlag(float pos_x, float pos_y, float pos_z) {
    if (flagNowNum < flagMaxNum) GetWorld().Spawn(FlagModel, {nullptr, Vec3(pos_x, pos_y, pos_z), kNoRotation});
}

int FlagManager::SetFlagData(Flag& flag) {
    if (flagNowNum == flagMaxNum) return kNoFlag;
    flagData[flagNowNum] = flag;
    flag.Owner().SetParent(&Owner());
    return flagNowNum++;
}

void FlagManager::SetFlagData(int index, Flag& flag) {
    if (IsRegistered(index)) flagData[index] = flag;
}

void FlagManager::ResetData() {
    for (int index = 0; index < flagNowNum; ++index) {
        if (Flag* flag = GetFlagData(index)) flag->Remove();
    }
    // The count falls only after the loop, because GetFlagData gives null for an index at or above
    // it.
    flagNowNum = 0;
}

Flag* FlagManager::GetFlagData(int index) const { return IsRegistered(index) ? flagData[index].Get() : nullptr; }

Vec3 FlagManager::GetFlagPos(int index) const {
    const Flag* flag = GetFlagData(index);
    // The origin stands for a missing flag.
    return flag ? flag->Owner().Position() : Vec3{};
}

bool FlagManager::GetCatchFlag(int index) const {
    const Flag* flag = GetFlagData(index);
    return flag && flag->CatchFlag;
}

int FlagManager::SetCatchFlag(int index, bool flag) {
    Flag* target = GetFlagData(index);
    if (!target) return kNoFlag;
    int caught = 0;
    // Counted before the change below: with flags 0 and 2 caught, catching flag 1 gives 2, and the
    // round's first catch gives 0.
    for (int other = 0; other < flagNowNum; ++other) caught += GetCatchFlag(other);
    target->CatchFlag = flag;
    Log::Info("SetCatchFlag: {}:{}:{}", index, flag ? "True" : "False", caught);
    return caught;
}

}  // namespace tide
