#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/links.h"
#include "core/singleton.h"
#include "player/player_hud.h"
#include "player/player_states.h"
#include "puzzles/puzzle_work.h"
#include "stage/hud/air_supply.h"
#include "stage/hud/hint_table.h"
#include "stage/hud/warp_table.h"

namespace tide {

class AutoTextSetter;
class Button;
class CharacterModelManager;
class ControlManager;
class GameDemoCamera;
class Player2;
class Sprite;
namespace puzzles {
class Context;
}

// The HUD and play controller of a stage scene, on the root "BeachGameGUI". This header is its table of contents:
// each section names the file that holds it. Scenes and timed calls reach the methods listed in hud/hud_bindings.cpp.
class BeachGameGUIManager : public Singleton<BeachGameGUIManager>, public StageHudLink, public PlayerHud {
public:
    static void Describe(TypeInfo<BeachGameGUIManager>& type);

    // hud/hud_frame.cpp: start-up, the frame loop, and showing the main HUD.
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void StartDash();
    void SetMainGUIActive(bool active);
    void SetMainGUISpriteActive(std::string_view sprite, bool active) override;
    void SetPauseButtonActive(bool active);
    void CompleteFadeIn() {}

    GameDemoCamera* DemoCamera() const;
    bool autoSaveFlg() const { return AutoSaveFlg; }
    void RaiseAutoSaveFlg() override { AutoSaveFlg = true; }
    bool hintFlg() const { return HintFlg; }
    bool warpFlg() const { return WarpFlg; }
    bool guiOffFlg() const { return GuiOffFlg; }
    bool IsUsable() const override { return GuiOffFlg && !HintFlg && !WarpFlg; }
    float AccelePercentag() const override { return accelePercentag; }
    bool AscendFlg() const { return ascendFlg; }
    void SetAcceleRight(float drive) { acceleRight = drive; }

    // hud/hud_drive.cpp: the pad runs and turns the character.
    void GyroUpdate();
    void WalkUpdate();
    float AnalogAngleMath() const;
    Routine SetNotDownTimeRight();

    // hud/hud_action_button.cpp
    void ButtonUpdate();
    // For the action button and the six panels, by their paths from the scene's roots.
    void Button_Eneble(std::string_view buttonname, bool enableflg);
    void DushButtonTouchBeginLeft();
    void CatchButtonTouchBeginLeft() {}
    void DushButtonTouchEndedLeft();
    Routine MultiButtonTouch();

    // hud/hud_inventory.cpp: the item bar and the item window.
    void CheckItemDisp();
    void CheckItemSet(int val);
    void CheckItemRemove(int i);
    void CheckItemRemove2(int item);
    void CheckItemNoScale();
    void UseItemGUI(int flameNo);
    void ItemWindowOpen(int item);
    void ItemTalkWindowOpen(std::string_view text);
    void CloseItemGUI();

    // hud/hud_talk.cpp
    void OpenTalkGUI(std::string_view text);
    void OpenTalk00GUI();
    void OpenTalk01GUI();
    void CloseTalk00GUI();
    void CloseTalk01GUI() {}
    void OpenHintFromTalk();
    void OpenTalkEndGUI(std::string_view text);

    // hud/hud_hints.cpp: choosing, buying and showing hints and skips.
    void HintUpdateCheck();
    void NewHintOff();
    int HintDataGet(int cnt, int no) const;
    bool HintCheck(int i) const;
    void OpenSelectHintGUI();
    void HintSelectGUISet();
    void CloseSelectHintGUI();
    void Openhint(int Hint);
    void OpenHint();
    void HintGUISet();
    void CloseHint();
    void OpenConfirmhint(int Hint);
    void OpenConfirmHintGUI();
    void ConfirmHintYes();
    void ConfirmHintNo() override;
    void ConfirmSkipYes();
    void ConfirmSkipNo();
    void OpenSkip();
    void CloseNetErrorGUI();

    // hud/hud_pages.cpp: the first-play tutorial and the help pages.
    void OpenTutorialWindow0();
    void OpenTalkTuGUI(std::string_view text);
    void CloseTalkTuGUI();
    void OpenTutorialWindow();
    void CloseTutorialWindow();
    void OpenHelpGUI();
    void CloseHelpGUI();

    // hud/hud_warp.cpp
    void WarpPointCheck();
    void NewTeleOff();
    void OpenSelectTeleGUI();
    void OpenSelectTeleGUISet();
    void WarpSet(int Tele);
    void CloseSelectTeleGUI();

    // hud/hud_dive.cpp: going down, the air, and coming up.
    void DiveCheck();
    void ToDiveMode();
    void DiveMeter(float GaugeSize);
    void Ascend() { ascendFlg = true; }
    void ZeroTank() { ToLandMode(); }
    void ToLandMode();

    // hud/hud_leaving.cpp: pausing, and the ways out of a scene.
    void OpenPauseGUI();
    void ClosePauseGUI();
    void ShowResume() override;
    void CloseResumeGUI();
    void RetryCheck();
    void Retry();
    void Restart();
    void OpenRestartGUI();
    void CloseRestartGUI();
    void RestartYes();
    void NextAreaYes();
    void ToMenu();

    // race/hud_race.cpp: the race's inputs and signs.
    void DushButtonTouchBeginRight();
    void DushButtonTouchEndedRight();
    Routine SetNotDownTimeLeft();
    void SetCourseOutSpriteActive(bool active);
    Routine CourseOutActiveTime();
    Routine StartSpriteAnim();
    void StartSpriteAnimStart() {}
    void PlayerCameraOff_DemoSet(std::string_view demoname, float waittime);

    // race/hud_race_result.cpp: the result and point-match windows.
    void SetResultGUIActive(bool active);
    void PointMatchWindowOpen();
    Routine ResultNextWait();
    void LoseCompleteFadeOut();

    // src/puzzles/hud_*.cpp: what the check points and the panels do. See docs/puzzles.md.
    void CheckCheck0();
    void CheckCheck1();
    void CheckCheck2();
    void CheckCheck3();
    void RideCheck();
    void GimicRestore();
    void GimicRestoreUnderWater();
    // `ans` is the button's place in the code, for the one panel that is judged by that.
    void Button_4yoko_Set(int no, int ans);
    void Button_5yoko_Set(int no, int ans);
    void PlayerCameraOn();
    void Ending();

private:
    static constexpr int kTutorialPageCount = 6, kHelpPageCount = 4;
    static constexpr float ButtonOffTime = 0.15f;  // Seconds that the action button outstays its need.
    static constexpr float ButtonOffTime2 = 0.3f;  // Seconds that a panel stays after a press.

    // hud/hud_frame.cpp
    Player2& Player() const;
    // Examining, or on the way down: the hint and warp windows stay shut. A hint bought during a dive would be lost.
    bool IsPlayerOccupied() const;
    bool IsLeaving() const;
    void RunCheckPoints();
    void RestorePushStones();
    // The five slots and the pad, which make way for most windows.
    void SetPlayControlsActive(bool active);
    // Loads the text into the AutoTextSetter of the object at `path`.
    void ShowText(std::string_view path, std::string_view text);
    void ShowBanner(std::string_view banner, std::string_view hideMethod);

    // hud/hud_drive.cpp
    // Holds the drive for a moment, and counts the push.
    void LatchForwardPush();
    void BuildUpDrive(float push);

    // hud/hud_action_button.cpp
    void BindActionButtons();
    void UpdateTouchLatch();
    void UpdateActionButton();

    // hud/hud_inventory.cpp
    // True, and says so in a talk window, when no slot is free.
    bool RefuseIfInventoryFull();
    void HideItemWindow();
    // Ends the look at an item that the player already owns: the check state DispEnd.
    void FinishItemDisplay();

    // hud/hud_talk.cpp
    void OpenTalkWindow(std::string_view window, std::string_view text);

    // hud/hud_hints.cpp
    int CurrentHintRow() const;
    HintEntry OfferedHint(int index) const;
    void ShowHintChoice(const HintRow& row, int index, int shown, bool opened);
    void ShowRewardVideo(bool forSkip);
    void RevealRockButtons();

    // hud/hud_pages.cpp
    void OpenTutorialPage(int page);
    void OpenHelpPage(int page);

    // hud/hud_warp.cpp
    void DiscoverWarpPoints(const WarpPoints& points);
    void SetWarpRow(int row, bool rowShown, bool placeholderShown);

    // hud/hud_dive.cpp
    void BeginAscent();

    // hud/hud_leaving.cpp
    void EndPlay();
    void PrepareReload();

    // race/hud_race_result.cpp
    // The line of the point-match window for that character.
    SceneObject& PointRow(int index) const;

    // Set in the scene.
    Handle<Button> JumpButton, JumpButton_Analog, CatchButton_Analog;
    Handle<Sprite> courseOutSprite;
    Handle<GameDemoCamera> demoCamera;
    Handle<SceneObject> mainGUI, pauseGUI, resultGUI, selectteleGUI, confirmrestartGUI;
    Handle<SceneObject> selecthintGUI, confirmhintGUI, confirmskipGUI, hintGUI, hinttextGUI, networkerrorGUI;
    std::array<Handle<SceneObject>, kTutorialPageCount> tutorialGUI;
    std::array<Handle<SceneObject>, kHelpPageCount> helpGUI;
    Handle<SceneObject> FallCameraObject;
    Handle<ControlManager> controlManager;
    Handle<AutoTextSetter> AutoTextItemName;
    float acceleDefault = 0.15f;    // Scales each frame's rise of the drive.
    float speedDownDefault = 0.3f;  // Scales its decay.
    float angleCoefficient = 1;     // Scales the turn rate.
    std::string nextSceneName = "EndingDemo";

    Handle<CharacterModelManager> charaManager;

    bool AutoSaveFlg = false;  // A save is due at the end of the frame loop.
    bool GuiOffFlg = false;    // Despite its name: the HUD is shown and usable.
    bool HintFlg = false;      // The hint menu is open, or the air has run out.
    bool WarpFlg = false;      // The warp window is open, or a camera scene runs.
    bool TouchItemWindowFlg = false;

    // The right-hand values belong to the pad, the left-hand ones to the action button.
    float acceleLeft = 0, acceleRight = 0;  // The run drive, 0 to 1.
    float accelePercentag = 0;              // The pad's forward deflection, -1 to 1.
    int countLeft = 0, countRight = 0;
    bool touchLeft = false, touchRight = false, multiTouchCehek = false;
    bool notDownLeft = false, notDownRight = false;  // Pushed so recently that the drive does not decay.

    float ButtonOffTimer = 0, ButtonOffTimer2 = 0;  // Seconds left to the action button, and to a panel.
    bool JumpButton_AnalogOffFlg = false;           // It may have gone away while swollen by a press.

    HintEntry HintNumber{-1};    // The entry chosen last.
    int HintGimicNumber = -1;    // The row on show.
    int HintNumberUpdate = 100;  // The row announced last.
    float HintDispTimer = 0;     // Seconds until another banner may show.

    std::array<int, kWarpPointCount> TeleGUINo{};  // The point in each row of the warp window, or -1.
    bool WarpUpdateFlg = false;                    // A discovery waits for its banner.

    AirSupply mAir;
    bool ascendFlg = false;

    int ReTryCnt = 0;
    bool courseOutActiveFlg = false;

    // src/puzzles/hud_*.cpp
    friend class puzzles::Context;
    static void DescribePuzzles(TypeInfo<BeachGameGUIManager>& type);
    void RunMapGroup(int groupNo);
    void SettleExchange(bool beganEarlier);
    void LeaveArea();
    // Shows, holds or hides the map group's panels and judges their answers. True if the action button is to be
    // left alone in this frame.
    bool PanelUpdate();
    void PressPanelButton(PlayerStates::checkAnimState kind, int no);

    PuzzleWork mPuzzleWork;
};

}  // namespace tide
