// All that a scene may set on the HUD, and all that buttons and timed calls may name.
#include <fmt/core.h>

#include "core/input/control_manager.h"
#include "core/save/progress.h"
#include "core/screen/auto_text_setter.h"
#include "engine/gui/button.h"
#include "engine/gui/sprite.h"
#include "engine/scene/type_info.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/game_demo_camera.h"

namespace tide {
namespace {

using Hud = BeachGameGUIManager;

// A row of like buttons: the methods `prefix` + first to `prefix` + last each pass their digit on.
void NumberedMethods(TypeInfo<Hud>& type, std::string_view prefix, int first, int last, void (Hud::*method)(int)) {
    // Both ends are included, so a row of n buttons passes n - 1 as last; a last below first
    // registers nothing.
    for (int number = first; number <= last; ++number) {
        // The lambda holds its own copies of method and number, because it is called long after
        // this loop has ended.
        type.Method(fmt::format("{}{}", prefix, number), [method, number](Hud& hud) { (hud.*method)(number); });
    }
}

using Action = std::pair<std::string_view, void (Hud::*)()>;
// The string is the name that scenes use, so renaming a C++ method is harmless while its string
// stays the same. The array takes only methods without arguments that return nothing; a Routine
// such as MultiButtonTouch has another signature and is registered separately in Describe.
constexpr Action kActions[] = {
    {"CompleteFadeIn", &Hud::CompleteFadeIn},
    {"StartDash", &Hud::StartDash},

    {"CloseItemGUI", &Hud::CloseItemGUI},
    {"OpenTalk00GUI", &Hud::OpenTalk00GUI},
    {"OpenTalk01GUI", &Hud::OpenTalk01GUI},
    {"CloseTalk00GUI", &Hud::CloseTalk00GUI},
    {"CloseTalk01GUI", &Hud::CloseTalk01GUI},
    {"OpenHintFromTalk", &Hud::OpenHintFromTalk},

    {"NewHintOff", &Hud::NewHintOff},
    {"OpenSelectHintGUI", &Hud::OpenSelectHintGUI},
    {"CloseSelectHintGUI", &Hud::CloseSelectHintGUI},
    {"CloseHint", &Hud::CloseHint},
    {"ConfirmHintYes", &Hud::ConfirmHintYes},
    {"ConfirmHintNo", &Hud::ConfirmHintNo},
    {"ConfirmSkipYes", &Hud::ConfirmSkipYes},
    {"ConfirmSkipNo", &Hud::ConfirmSkipNo},
    {"CloseNetErrorGUI", &Hud::CloseNetErrorGUI},

    {"OpenTutorialWindow0", &Hud::OpenTutorialWindow0},
    {"CloseTalkTuGUI", &Hud::CloseTalkTuGUI},
    {"OpenTutorialWindow", &Hud::OpenTutorialWindow},
    {"CloseTutorialWindow", &Hud::CloseTutorialWindow},
    {"OpenHelpGUI", &Hud::OpenHelpGUI},
    {"CloseHelpGUI", &Hud::CloseHelpGUI},

    {"NewTeleOff", &Hud::NewTeleOff},
    {"OpenSelectTeleGUI", &Hud::OpenSelectTeleGUI},
    {"CloseSelectTeleGUI", &Hud::CloseSelectTeleGUI},

    {"Ascend", &Hud::Ascend},
    {"ZeroTank", &Hud::ZeroTank},

    {"OpenPauseGUI", &Hud::OpenPauseGUI},
    {"ClosePauseGUI", &Hud::ClosePauseGUI},
    {"CloseResumeGUI", &Hud::CloseResumeGUI},
    {"Retry", &Hud::Retry},
    {"Restart", &Hud::Restart},
    {"OpenRestartGUI", &Hud::OpenRestartGUI},
    {"CloseRestartGUI", &Hud::CloseRestartGUI},
    {"RestartYes", &Hud::RestartYes},
    {"NextAreaYes", &Hud::NextAreaYes},
    {"ToMenu", &Hud::ToMenu},

    {"DushButtonTouchBeginRight", &Hud::DushButtonTouchBeginRight},
    {"DushButtonTouchEndedRight", &Hud::DushButtonTouchEndedRight},
    {"StartSpriteAnimStart", &Hud::StartSpriteAnimStart},
    {"PointMatchWindowOpen", &Hud::PointMatchWindowOpen},
    {"LoseCompleteFadeOut", &Hud::LoseCompleteFadeOut},
};

}  // namespace

// Fills the type's table in four steps: the fields a scene can set, the plain actions, the
// numbered button rows, and the methods that kActions does not list. DescribePuzzles then adds its
// share to the same table.
void BeachGameGUIManager::Describe(TypeInfo<Hud>& type) {
    // Each string pairs a scene's key with the member that receives it. The three buttons must be
    // set before BindActionButtons runs, and controlManager before GyroUpdate, since both go
    // straight through these handles. The drive's growth is multiplied by acceleDefault and its
    // decay by speedDownDefault, so a value of 0 there would stop the drive from rising or from
    // falling.
    type.Field("JumpButton", &Hud::JumpButton)
        .Field("JumpButton_Analog", &Hud::JumpButton_Analog)
        .Field("CatchButton_Analog", &Hud::CatchButton_Analog)
        .Field("courseOutSprite", &Hud::courseOutSprite)
        .Field("demoCamera", &Hud::demoCamera)
        .Field("mainGUI", &Hud::mainGUI)
        .Field("selecthintGUI", &Hud::selecthintGUI)
        .Field("selectteleGUI", &Hud::selectteleGUI)
        .Field("confirmhintGUI", &Hud::confirmhintGUI)
        .Field("hintGUI", &Hud::hintGUI)
        .Field("hinttextGUI", &Hud::hinttextGUI)
        .Field("networkerrorGUI", &Hud::networkerrorGUI)
        .Field("confirmrestartGUI", &Hud::confirmrestartGUI)
        .Field("confirmskipGUI", &Hud::confirmskipGUI)
        .Field("pauseGUI", &Hud::pauseGUI)
        .Field("resultGUI", &Hud::resultGUI)
        .Field("acceleDefault", &Hud::acceleDefault)
        .Field("speedDownDefault", &Hud::speedDownDefault)
        .Field("angleCoefficient", &Hud::angleCoefficient)
        .Field("controlManager", &Hud::controlManager)
        .Field("tutorialGUI", &Hud::tutorialGUI)
        .Field("helpGUI", &Hud::helpGUI)
        .Field("FallCameraObject", &Hud::FallCameraObject)
        .Field("AutoTextItemName", &Hud::AutoTextItemName)
        .Field("nextSceneName", &Hud::nextSceneName);

    for (const auto& [name, action] : kActions) type.Method(name, action);
    // The 0 that ends the prefix makes two-digit names: slot 3 is called as UseItemGUI03. This
    // form holds for numbers up to 9; 10 would give UseItemGUI010.
    NumberedMethods(type, "UseItemGUI0", 0, kItemSlotCount - 1, &Hud::UseItemGUI);
    // With kHintsPerRow at 3 this gives OpenHint00, OpenHint01 and OpenHint02, which pass 0, 1 and
    // 2.
    NumberedMethods(type, "OpenHint0", 0, kHintsPerRow - 1, &Hud::Openhint);
    NumberedMethods(type, "OpenConfirmHintGUI0", 0, kHintsPerRow - 1, &Hud::OpenConfirmhint);
    NumberedMethods(type, "Teleport0", 0, kWarpPointCount - 1, &Hud::WarpSet);
    // Starts at 1 because kActions already holds OpenTutorialWindow0 with a method of its own;
    // starting at 0 would register that name twice.
    NumberedMethods(type, "OpenTutorialWindow", 1, kTutorialPageCount - 1, &Hud::OpenTutorialPage);
    // This prefix has no trailing 0, so the names end in a single digit, beginning with
    // OpenHelpWindow1.
    NumberedMethods(type, "OpenHelpWindow", 1, kHelpPageCount - 1, &Hud::OpenHelpPage);

    // Timed calls look these up by the same text: UpdateTouchLatch starts and stops
    // "MultiButtonTouch", and LatchForwardPush does so with "SetNotDownTimeRight". A string
    // changed here has to change there too, and the compiler will not notice a mismatch.
    type.Method("SetResultGUIActive", &Hud::SetResultGUIActive)
        .Method("SetCourseOutSpriteActive", &Hud::SetCourseOutSpriteActive)
        .Method("SetNotDownTimeRight", &Hud::SetNotDownTimeRight)
        .Method("SetNotDownTimeLeft", &Hud::SetNotDownTimeLeft)
        .Method("MultiButtonTouch", &Hud::MultiButtonTouch)
        .Method("CourseOutActiveTime", &Hud::CourseOutActiveTime)
        .Method("StartSpriteAnim", &Hud::StartSpriteAnim)
        .Method("ResultNextWait", &Hud::ResultNextWait);

    DescribePuzzles(type);
}

}  // namespace tide
