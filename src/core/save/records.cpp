/*
 * Stores the player's records as bare runs of values and gives names to some of their fields. Save
 * and Load of a record list the same fields in the same order, mostly through one shared lambda,
 * and that order is the file format. The files hold no names or field counts, so adding or moving
 * a field changes how existing bytes are read. Describe has no part in this.
 */
#include "core/save/records.h"

#include "core/save/binary.h"
#include "engine/scene/type_info.h"

namespace tide {
namespace {

// Each record's layout, for a writer and a reader alike.
constexpr auto kSystemLayout = [](auto& r, auto& stream) {
    // Called with a const record to save and a mutable one to load.
    stream(r.BGMVolume, r.SEVolume, r.NextDisplayOwnCompanyAdIndex);
};
constexpr auto kCommonLayout = [](auto& r, auto& stream) {
    // Thirteen bytes and then a text of varying length, so whatever follows this record has no
    // fixed offset.
    stream(r.IsVibration, r.isLockApply, r.isErrorXXX, r.isExtra1, r.isExtra2, r.Version, r.m_Location_Num,
           r.m_Location);
};
constexpr auto kPlayerLayout = [](auto& r, auto& stream) {
    // This order differs from that of the declarations. The grid goes row by row: one stat for
    // every character type, then the next stat.
    stream(r.IsFirstStartUp, r.IsFirstDash, r.IsTutorialPlayed, r.IsUseCharaType, r.IsUseTexType, r.IsPowerUpCharacter);
};
constexpr auto kStageInfoLayout = [](auto& r, auto& stream) {
    // 48 bytes: five single values of four bytes each, and seven weekly ones.
    stream(r.IsClearFlagNum, r.IsClearTime, r.IsStandUpTime, r.IsRankingPoint, r.IsRankingWeeklyPoint, r.IsExtraPoint);
};

}  // namespace

void SystemData::Describe(TypeInfo<SystemData>& type) {
    type.Field("bgmVolume", &SystemData::BGMVolume)
        .Field("seVolume", &SystemData::SEVolume)
        .Field("nextDisplayOwnCompanyAdIndex", &SystemData::NextDisplayOwnCompanyAdIndex);
}

void SystemData::Save(BinaryWriter& writer) const { kSystemLayout(*this, writer); }

void SystemData::Load(BinaryReader& reader) {
    kSystemLayout(*this, reader);
    // Clamping keeps the nearest limit, so 130 becomes 100 and -5 becomes 0, where KeepWithin
    // would put one fallback for both.
    BGMVolume = std::clamp(BGMVolume, 0, kFullVolume);
    SEVolume = std::clamp(SEVolume, 0, kFullVolume);
    KeepWithin(NextDisplayOwnCompanyAdIndex, 0, kLargestStoredCount, 0);  // Its users wrap it into their tables.
}

void CommonSaveData::Describe(TypeInfo<CommonSaveData>& type) {
    type.Field("isVibration", &CommonSaveData::IsVibration).Field("m_Location", &CommonSaveData::m_Location);
}

void CommonSaveData::Save(BinaryWriter& writer) const { kCommonLayout(*this, writer); }
void CommonSaveData::Load(BinaryReader& reader) { kCommonLayout(*this, reader); }

// IsUseTexType and IsPowerUpCharacter get no name here, yet they are stored, because Save goes by
// kPlayerLayout.
void PlayerData::Describe(TypeInfo<PlayerData>& type) {
    type.Field("isTutorialPlayed", &PlayerData::IsTutorialPlayed)
        .Field("isFirstDash", &PlayerData::IsFirstDash)
        .Field("isFirstStartUp", &PlayerData::IsFirstStartUp)
        .Field("isUseCharaType", &PlayerData::IsUseCharaType);
}

void PlayerData::Save(BinaryWriter& writer) const { kPlayerLayout(*this, writer); }

// The version is accepted but not looked at: every file is read by the one layout.
void PlayerData::Load(double /*version*/, BinaryReader& reader) {
    kPlayerLayout(*this, reader);
    KeepWithin(IsUseCharaType, 0, kCharaCount - 1, 0);
    KeepWithin(IsUseTexType, 0, kCharaCount - 1, 0);
    // A bonus out of range becomes 0 by itself, and the rest of the grid is kept.
    for (auto& row : IsPowerUpCharacter) {
        for (int& bonus : row) KeepWithin(bonus, 0, kLargestStoredCount, 0);
    }
}

void CharaData::Describe(TypeInfo<CharaData>& type) {
    type.Field("isUseOpen", &CharaData::IsUseOpen)
        .Field("charaCosplay", &CharaData::charaCosplay)
        .Field("charaLv", &CharaData::CharaLv);
}

// Eight bytes: one flag, three costume flags and a four-byte level. Load must name the same fields
// in the same order.
void CharaData::Save(BinaryWriter& writer) const { writer(IsUseOpen, charaCosplay, CharaLv); }
void CharaData::Load(BinaryReader& reader) { reader(IsUseOpen, charaCosplay, CharaLv); }

void StageClearData::Describe(TypeInfo<StageClearData>& type) {
    type.Field("isUnlock", &StageClearData::IsUnlock).Field("isClear", &StageClearData::IsClear);
}

// One byte for each flag; on reading, any byte but 0 counts as true.
void StageClearData::Save(BinaryWriter& writer) const { writer(IsUnlock, IsClear); }
void StageClearData::Load(BinaryReader& reader) { reader(IsUnlock, IsClear); }

void StageClearDataInfo::Describe(TypeInfo<StageClearDataInfo>& type) {
    type.Field("isClearFlagNum", &StageClearDataInfo::IsClearFlagNum);
}

void StageClearDataInfo::Save(BinaryWriter& writer) const { kStageInfoLayout(*this, writer); }
void StageClearDataInfo::Load(BinaryReader& reader) { kStageInfoLayout(*this, reader); }

void StarData::Describe(TypeInfo<StarData>& type) {
    type.Field("getStar", &StarData::GetStarStandard).Field("getStarHunt", &StarData::GetStarHunt);
}

void StarData::Save(BinaryWriter& writer) const { writer(GetStarStandard, GetStarHunt); }
void StarData::Load(BinaryReader& reader) { reader(GetStarStandard, GetStarHunt); }

}  // namespace tide
