#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/game/race_state.h"
#include "core/save/save_data.h"
#include "core/singleton.h"

namespace tide {

// The state that outlives scenes: `Game::Need().StageNo`. The stage number, hints, inventory and gimmicks are in
// Progress, and the roster and course selections in RaceState.
class Game : public Singleton<Game>, public Progress, public RaceState {
public:
    enum class DebugLanguageType { Japanese, English };
    enum class diveModeState { Land, ToUnderWater, UnderWater, ToLand };
    enum class rewardShowID { No, Stage, Character, Retry, Training, Hint, Skip };

    static constexpr double AppVersion = 0.0;
    static constexpr float BannerChangeTime = 10;  // Seconds.
    static constexpr int BannerMoreGames = 9;

    static void Describe(TypeInfo<Game>& type);
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    // Scenes (game.cpp). A name that does not exist is logged, and the current scene fades back in as it was.
    void LoadNextScene(std::string_view sceneName);
    void LoadNextSceneFlagAds(std::string_view sceneName, bool flag, bool interstitialFlag);
    void CompleteFadeOut();
    bool IsPause() const { return mIsPause; }
    // Also sets the time scale, to 0 or 1.
    void SetIsPause(bool pause);
    // Coming back from the background then shows no resume window.
    void DisarmResume();

    // Saving (game_progress.cpp). These setters ask the stage HUD for an auto-save.
    void Save();  // In the background.
    void SettleSaves() const { saveData.Settle(); }
    void Load();
    void ItemNumberSet(int no, int value);
    void ItemGimicSet(int gimic, int no, int value);
    void ItemGimicSet2(int gimic, int no, int value);
    // Also ends an exchange or browsing: the fresh area is what saves hold from then on.
    void ItemAllReset();

    bool IsAirTankSelected() const { return IsAirTank(ItemNumberGet(touchItemNumber)); }

    // Brackets a trade that takes an item now and records what it bought later. In between, every save holds the
    // progress as it was at the beginning, and leaving the scene goes back to that. Neither call nests.
    void BeginExchange();
    void EndExchange();

    // Sets StageNo for a menu page that only shows the stage; saves keep the adventure's own. Browsing ends with
    // StartStage, or else with the scene, which puts the adventure's number back.
    void BrowseStage(int stageNo);
    // Makes it the adventure's stage. Any but the stored one starts fresh.
    void StartStage(int stageNo);

    // Settings and records (game_records.cpp). Only the two stage flag setters save. Volumes are from 0 to 1.
    float BGMVolume() const;
    float SEVolume() const;
    void SetBGMVolume(float volume);
    void SetSEVolume(float volume);
    int NextDisplayOwnCompanyAdIndex() const { return saveData.systemData.NextDisplayOwnCompanyAdIndex; }
    void SetNextDisplayOwnCompanyAdIndex(int index) { saveData.systemData.NextDisplayOwnCompanyAdIndex = index; }
    bool IsVibration() const { return saveData.commonSaveData.IsVibration; }
    void SetIsVibration(bool on) { saveData.commonSaveData.IsVibration = on; }

    tide::PlayerData& PlayerData() { return saveData.playerData; }
    bool IsFirstStartUp() const { return saveData.playerData.IsFirstStartUp; }
    void SetIsFirstStartUp(bool done) { saveData.playerData.IsFirstStartUp = done; }
    bool IsTutorialPlayed() const { return saveData.playerData.IsTutorialPlayed; }
    void SetIsTutorialPlayed(bool played) { saveData.playerData.IsTutorialPlayed = played; }
    bool IsFirstDash() const { return saveData.playerData.IsFirstDash; }
    void SetIsFirstDash(bool done) { saveData.playerData.IsFirstDash = done; }
    int IsUseCharaType() const { return saveData.playerData.IsUseCharaType; }
    void SetIsUseCharaType(int type) { saveData.playerData.IsUseCharaType = type; }
    int IsUseTexType() const { return saveData.playerData.IsUseTexType; }
    PowerUpGrid& IsPowerUpCharacter() { return saveData.playerData.IsPowerUpCharacter; }

    SaveData::StageRecords& StageInfoDataStandard() { return saveData.standardStageInfoData; }
    SaveData::StageRecords& StageInfoDataFlagHunt() { return saveData.flagHuntStageInfoData; }
    // Whatever the cup, these are the Standard cup's flags. A number without a record reads false.
    int GetStageNum(Mission::CupType) const { return SaveData::StageDataNum; }
    bool GetStageUnlockFlg(Mission::CupType type, int num) const;
    void SetStageUnlockFlg(Mission::CupType type, int num);
    bool GetStageClearFlg(Mission::CupType type, int num) const;
    void SetStageClearFlg(Mission::CupType type, int num);
    bool GetCharaUseOpen(ModelNum modelNum) const;
    void SetCharaUseOpen(ModelNum modelNum);
    int GetCharaUseOpenNum() const;
    bool GetCharaOpenCosplay(ModelNum modelNum, int i) const;
    int GetStarStandard() const { return saveData.starData.GetStarStandard; }
    int GetStarHunt() const { return saveData.starData.GetStarHunt; }
    void SetStarStandard(int addNum) { saveData.starData.GetStarStandard += addNum; }
    void SetStarHunt(int addNum) { saveData.starData.GetStarHunt += addNum; }
    void ReSetStarStandard() { saveData.starData.GetStarStandard = 0; }

    // Rewards, game services and the device (game_platform.cpp).
    void GetAdReward();
    void CancelAdReward();
    void UpdateStar();
    void UpdateAchievement();
    bool IsVibrationActive() const;
    void VibrationActive(std::int64_t msec);
    DebugLanguageType DebugLanguage() const { return debugLanguage; }
    static Vec3 GetTouchPosition();
    static float AxisAngleOnAxisPlane(Vec3 origin, Vec3 fromDirection, Vec3 toDirection, Vec3 axis);
    static std::string GetDocumentPath();

    std::string NextSceneName, NextSceneNameOld;
    bool IsGame = false;       // The character's per-frame work runs only while this is set.
    bool IsGameRetun = false;  // A stage has been entered: the main menu opens on another page.
    bool IsTutorial = false;
    int touchItemNumber = -1;  // The selected inventory slot.

    diveModeState DiveMode = diveModeState::Land;
    Vec3 RetrunPos{};     // Where the character dived, and
    float RetrunVec = 0;  // its yaw: it comes back up there.
    int DiveSceneNo = 0;  // Which of stage 9's two underwater scenes.

    bool ReturnAdshowFlg = false;  // The stage's resume window is armed,
    int ReturnAdshowCnt = 0;       // and has been for this many frames.

    rewardShowID RewardShowID = rewardShowID::No;     // What the video being shown is for.
    rewardShowID RewardSuccessID = rewardShowID::No;  // What the last one that was watched out was for.
    bool HintOpenReward = false;
    bool SkipOpenReward = false;
    float AdmobElapsedTime = 0;
    bool InterstitiaShow = false;
    float BannerTimeCounter = 0;
    bool RotationGuiLock = false;
    bool IsNotVibration = false;

private:
    // What starting a scene switch changes.
    struct BeforeSwitch {
        std::string nextSceneName, nextSceneNameOld;
        diveModeState diveMode;
        bool returnAdshowFlg;
        int returnAdshowCnt;
    };

    void BeginSwitch(std::string_view sceneName, bool interstitialFlag);
    void AbandonSwitch();
    void RestoreSettledProgress();
    void RaiseAutoSaveFlg();
    void ReportScore();

    DebugLanguageType debugLanguage = DebugLanguageType::Japanese;
    SaveData saveData;
    bool mIsPause = false;
    std::optional<BeforeSwitch> mBeforeSwitch;
    std::optional<Progress> mSettledProgress;  // What saves hold during an exchange or while browsing.
};

}  // namespace tide
