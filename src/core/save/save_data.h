#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/save/progress.h"
#include "core/save/records.h"
#include "engine/device/background_writer.h"

namespace tide {

// Every record of the player, and the files in which some of them outlive a run. See docs/core.md.
class SaveData {
public:
    static constexpr std::string_view SystemDataName = "system.dat";
    static constexpr std::string_view CommonSaveDataName = "common.dat";
    static constexpr std::string_view StageDataName = "stage.dat";
    static constexpr std::string_view PlayerDataName = "player.dat";
    static constexpr std::string_view CharaDataName = "chara.dat";
    static constexpr std::string_view StageInfoDataName = "stageInfo.dat";
    static constexpr std::string_view StarDataName = "star.dat";
    static constexpr int StageDataNum = 16;

    using StageFlags = std::array<StageClearData, StageDataNum>;
    using StageRecords = std::array<StageClearDataInfo, StageDataNum>;

    static void Describe(TypeInfo<SaveData>& type);

    // The system, common, stage and player files, as they are now, written in the background. A file that cannot be
    // written is logged and stays as it was. A later save that comes while this one waits takes its place.
    void Save(const Progress& progress) const;
    // Returns once the saves are on the disk. Every other read and write of a file waits for them.
    void Settle() const;
    // A missing file is created from what is in memory. So is a damaged one, after it has been put aside.
    void Load(Progress& progress);

    bool SaveSystemData() const;
    bool SaveCommonData() const;
    bool SaveStageData(const Progress& progress) const;
    bool SavePlayerData() const;
    void LoadSystemData();
    void LoadCommonData();
    void LoadStageData(Progress& progress);
    void LoadPlayerData();

    // The game keeps these records in memory only, and never makes their files.
    bool SaveCharaData() const;
    bool SaveStageInfoData() const;
    bool SaveStarData() const;
    void LoadCharaData();
    void LoadStageInfoData();
    void LoadStarData();

    void MakeInitialSystemData() { systemData = {}; }

    // Takes in the bytes of the file of that name, touching no disk. False, with nothing changed, if they end early.
    bool Decode(std::string_view fileName, std::string_view bytes, Progress& progress);

    SystemData systemData;
    PlayerData playerData;
    std::array<CharaData, kCharaCount> charaData{};
    StageFlags standardStageData{}, flagHuntStageData{};
    StageRecords standardStageInfoData{}, flagHuntStageInfoData{};
    StarData starData;
    CommonSaveData commonSaveData;

private:
    // All write the same files, so they share one writer, which finishes its work when the last of them goes.
    static std::shared_ptr<BackgroundWriter> SharedWriter();

    std::shared_ptr<BackgroundWriter> mWriter = SharedWriter();
};

}  // namespace tide
