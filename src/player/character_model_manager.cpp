/*
 * Keeps the stage's characters in a fixed table and passes commands to them by index.
 * GetCharaModel only spawns a prefab; SetCharaData is what fills the next slot, makes the
 * character a child of this object and returns its index. Valid indexes run from 0 to charaNowNum
 * - 1, and ResetData starts them over. The NPCSet methods aim a character at a flag or a point,
 * with positions from RaceTargets if the scene has one.
 */
#include "player/character_model_manager.h"

#include "player/race_targets.h"

namespace tide {

using Self = CharacterModelManager;

// The order matters: entry i is the template of model i, and Describe registers it under that
// number, so entry 7 must be charaModel07.
const std::array<Self::Template, Self::charaMaxNum> Self::kTemplates{
    &Self::charaModel00, &Self::charaModel01, &Self::charaModel02, &Self::charaModel03,
    &Self::charaModel04, &Self::charaModel05, &Self::charaModel06, &Self::charaModel07,
    &Self::charaModel08, &Self::charaModel09, &Self::charaModel10, &Self::charaModel11,
    &Self::charaModel12, &Self::charaModel13, &Self::charaModel14, &Self::charaModel15,
};

void CharacterModelManager::Describe(TypeInfo<CharacterModelManager>& type) {
    for (int i = 0; i < charaMaxNum; ++i) type.Field(fmt::format("charaModel{:02}", i), kTemplates[i]);
    type.Field("lightObj", &Self::lightObj);
}

void CharacterModelManager::OnCreate() {
    // Kept as the fixed angle that AddLightAngle turns from.
    if (lightObj) lightDefAngle = lightObj->LocalEuler();
}

// With a full table nothing is spawned. A number out of range means model 0, and an empty template
// means the stock prefab, so -1 with an empty charaModel00 spawns "Characters/pc00".
void CharacterModelManager::GetCharaModel(int modelNum, float pos_x, float pos_y, float pos_z, float angle) {
    if (charaNowNum == charaMaxNum) return;
    if (modelNum < 0 || modelNum >= charaMaxNum) modelNum = 0;
    const std::string& prefab = this->*kTemplates[modelNum];
    GetWorld().Spawn(prefab.empty() ? fmt::format("Characters/pc{:02}", modelNum) : prefab,
                     {.localPosition = Vec3(pos_x, pos_y, pos_z), .localRotation = AroundAxis(angle, kUp)});
}

int CharacterModelManager::SetCharaData(Player2& chara) {
    if (charaNowNum == charaMaxNum) {
        Log::Error("{}: there is room for only {} characters", chara.Owner().Path(), charaMaxNum);
        // Never a valid index: FindChara gives null for it.
        return charaMaxNum;
    }
    // The count must rise and the slot be filled before the camera calls below, because they find
    // the character through FindChara, which rejects any index not yet counted.
    const int index = charaNowNum++;
    charaData[index] = chara;
    chara.Owner().SetParent(&Owner());
    // Both cameras are set for every character, so those of the others are switched off. The
    // player's follow MenuCamera and GameCamera as they stand at this moment; a later change to
    // them does nothing here.
    SetCameraActive(index, "PlayerMenuCamera", index == Player2::PLAYER_INDEX && MenuCamera);
    SetCameraActive(index, "PlayerGameCamera", index == Player2::PLAYER_INDEX && GameCamera);
    return index;
}

void CharacterModelManager::ResetData() {
    // Hidden too, since they last until the end of the frame, and their successors are made before that.
    ForEachChara([](Player2& chara) {
        chara.Owner().Hide();
        chara.Owner().Destroy();
    });
    // The old handles stay in their slots, but the count puts them out of FindChara's reach. The
    // next character gets index 0.
    charaNowNum = 0;
    MenuCamera = GameCamera = false;
}

// Null for an index out of range. Setters that use this, such as SetAngle, then do nothing and
// report nothing.
Player2* CharacterModelManager::FindChara(int index) const {
    return index >= 0 && index < charaNowNum ? charaData[index].Get() : nullptr;
}

// For calls that need the character to exist. FindChara's pointer may be null, so it goes through
// a Handle before it is dereferenced.
Player2& CharacterModelManager::GetCharaData(int index) const { return *Handle(FindChara(index)); }

// Relative to this object, which SetCharaData makes the parent.
Vec3 CharacterModelManager::GetCharaPos(int index) const { return GetCharaData(index).Owner().LocalPosition(); }

void CharacterModelManager::SetCameraActive(int index, std::string_view child, bool active) {
    GetCharaData(index).At(child).SetActive(active);
}

void CharacterModelManager::Run(int index, float speed) { GetCharaData(index).Accele(speed); }

void CharacterModelManager::JumpStart(int index) { GetCharaData(index).JumpStart(); }

Player2::PlayerState CharacterModelManager::GetNowState(int index) const { return GetCharaData(index).NowState(); }

void CharacterModelManager::SetMotion(int index, std::string_view play) { GetCharaData(index).SetMotion(play); }

bool CharacterModelManager::NPCGetTargetMovePoint(int index) const { return GetCharaData(index).FindMovePoint(); }

int CharacterModelManager::NPCGetTargetFlag(int index) const { return GetCharaData(index).TargetFlagNum(); }

bool CharacterModelManager::NPCGetCatchFlagSuccess(int index) const { return GetCharaData(index).FlagCatchSuccess(); }

int CharacterModelManager::PlayerFlagCatchRank() const { return GetCharaData(Player2::PLAYER_INDEX).FlagCatchRank(); }

void CharacterModelManager::SetActive(int index, bool active) {
    if (Player2* chara = FindChara(index)) chara->Owner().SetActive(active);
}

// Sets the current and the new angle alike, so that no earlier new angle is left to turn to.
void CharacterModelManager::SetAngle(int index, float angle) {
    Player2* chara = FindChara(index);
    if (!chara) return;
    chara->SetAngle(angle);
    chara->SetNewAngle(angle);
}

void CharacterModelManager::AddAngle(int index, float angle) {
    Player2* chara = FindChara(index);
    if (!chara) return;
    // The player's turn goes through a method of its own; the other characters just take the new
    // angle.
    if (index == Player2::PLAYER_INDEX) {
        chara->SetNewAnglePlayer(angle);
    } else {
        chara->SetNewAngle(angle);
    }
}

void CharacterModelManager::ChangeState(int index, Player2::PlayerState state) {
    if (Player2* chara = FindChara(index)) chara->ChangeState(state);
}

void CharacterModelManager::SetAnimtorSpeed(int index, float speed) {
    if (Player2* chara = FindChara(index)) chara->SetAnimatorSpeed(speed);
}

void CharacterModelManager::AddAnimtorSpeed(int index, float add) {
    if (Player2* chara = FindChara(index)) chara->AddAnimtorSpeed(add);
}

void CharacterModelManager::NPCSetTargetFlag(int index, int flag) {
    Player2* chara = FindChara(index);
    if (!chara) return;
    // Compared before the number is overwritten. Afterwards the two would be equal, and the dash
    // start would never be set.
    const bool changed = flag != chara->TargetFlagNum();
    chara->SetTargetFlagNum(flag);
    // Without RaceTargets the flag number still changes, but the target position stays as it was.
    if (const auto* targets = GetWorld().FindByType<RaceTargets>()) chara->SetNPCTargetPos(targets->GetFlagPos(flag));
    chara->SetLookFlag(true);
    // Asking again for the same flag leaves the dash start where it is.
    if (changed) NPCSetDushStartPos(index);
}

void CharacterModelManager::NPCSetDushStartPos(int index) {
    if (Player2* chara = FindChara(index)) chara->NPCSetDushStartPos();
}

void CharacterModelManager::NPCSetTargetPoint(int index, int point) {
    Player2* chara = FindChara(index);
    if (!chara) return;
    const auto* targets = GetWorld().FindByType<RaceTargets>();
    // Without RaceTargets the character keeps the target position it has.
    const Vec3 target = targets ? targets->GetCandidatePos(point) : chara->NPCTargetPos();
    NPCSetTargetMovePoint(index, target.x, target.y, target.z);
    // Has to follow NPCSetTargetMovePoint, which resets this number to -1.
    chara->SetTargetPointNum(point);
}

// Aims at a bare position. It belongs to no flag and no numbered point, so both numbers become -1,
// and the look flag, which NPCSetTargetFlag turns on, goes off.
void CharacterModelManager::NPCSetTargetMovePoint(int index, float Target_x, float Target_y, float Target_z) {
    Player2* chara = FindChara(index);
    if (!chara) return;
    chara->SetTargetFlagNum(-1);
    chara->SetTargetPointNum(-1);
    chara->SetNPCTargetPos({Target_x, Target_y, Target_z});
    chara->SetLookFlag(false);
}

void CharacterModelManager::SetAllActive(bool active) {
    for (int index = 0; index < charaNowNum; ++index) SetActive(index, active);
}

void CharacterModelManager::SetAllAngle(float angle) {
    for (int index = 0; index < charaNowNum; ++index) SetAngle(index, angle);
}

// Unlike AddAngle, this gives the player SetNewAngle as well.
void CharacterModelManager::AddAllAngle(float angle) {
    ForEachChara([angle](Player2& chara) { chara.SetNewAngle(angle); });
}

void CharacterModelManager::SetMotion(std::string_view play) {
    ForEachChara([play](Player2& chara) { chara.SetMotion(play); });
}

void CharacterModelManager::AddLightAngle(float angleY) {
    // Turns from the angle kept at creation, so calls do not add up: 10 and then 20 leaves the
    // light 20 degrees from its start.
    if (lightObj) lightObj->SetEuler(lightDefAngle + Vec3(0, angleY, 0));
}

}  // namespace tide
