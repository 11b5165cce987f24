#pragma once

#include <array>
#include <string>

#include "core/data/character_types.h"

// What is remembered of the player. Each Load brings the values that index something into their range.
namespace tide {

class BinaryReader;
class BinaryWriter;
template <class T>
class TypeInfo;

// Stands at the start of every save file.
inline constexpr double kSaveVersion = 0.0;

struct SystemData {
    static constexpr double Version = kSaveVersion;
    static constexpr int kFullVolume = 100;
    static void Describe(TypeInfo<SystemData>& type);
    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);

    int BGMVolume = kFullVolume;  // Percent.
    int SEVolume = kFullVolume;
    int NextDisplayOwnCompanyAdIndex = 0;
};

struct CommonSaveData {
    static void Describe(TypeInfo<CommonSaveData>& type);
    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);

    bool IsVibration = true;
    // Spare values: stored and read back, never used.
    bool isLockApply = false, isErrorXXX = false, isExtra1 = false, isExtra2 = false;
    int Version = 0;
    int m_Location_Num = 0;
    std::string m_Location;
};

// Training bonuses in stat points: [MaxSpeed, Acceleration, Reflection][character type].
using PowerUpGrid = std::array<std::array<int, kCharaCount>, 3>;

struct PlayerData {
    static constexpr double Version = kSaveVersion;
    static void Describe(TypeInfo<PlayerData>& type);
    void Save(BinaryWriter& writer) const;
    void Load(double version, BinaryReader& reader);

    bool IsTutorialPlayed = false;
    bool IsFirstDash = false;
    bool IsFirstStartUp = false;  // True once the game has been started before.
    int IsUseCharaType = 0;
    int IsUseTexType = 0;
    std::array<bool, kCharaCount> IsPossibleCharacter{};  // Not stored.
    PowerUpGrid IsPowerUpCharacter{};
};

struct CharaData {
    static constexpr double Version = kSaveVersion;
    static void Describe(TypeInfo<CharaData>& type);
    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);
    bool GetCharaCosplay(int i) const { return i >= 0 && i < int(charaCosplay.size()) && charaCosplay[i]; }

    bool IsUseOpen = false;
    std::array<bool, 3> charaCosplay{};
    int CharaLv = 1;
};

struct StageClearData {
    static constexpr double Version = kSaveVersion;
    static void Describe(TypeInfo<StageClearData>& type);
    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);

    bool IsUnlock = false;
    bool IsClear = false;
};

struct StageClearDataInfo {
    static constexpr double Version = kSaveVersion;
    static void Describe(TypeInfo<StageClearDataInfo>& type);
    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);

    int IsClearFlagNum = 0;  // The best star count reached on the stage.
    float IsClearTime = -1;
    float IsStandUpTime = -1;
    int IsRankingPoint = 0;
    std::array<int, 7> IsRankingWeeklyPoint{};
    int IsExtraPoint = 0;
};

struct StarData {
    static constexpr double Version = kSaveVersion;
    static void Describe(TypeInfo<StarData>& type);
    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);

    int GetStarStandard = 0;
    int GetStarHunt = 0;
};

}  // namespace tide
