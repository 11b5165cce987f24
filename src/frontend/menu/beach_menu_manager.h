#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tide {

class CourseSelectSub;
class RotationSelector;

// The main menu's controller. Which windows are shown is all the state that it has.
class BeachMenuManager : public Component {
public:
    static void Describe(TypeInfo<BeachMenuManager>& type);
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void CompleteFadeIn() {}

    // The windows (beach_menu_manager.cpp).
    void OpenTypeSelect();
    void CloseTypeSelect();
    void PushStandard();
    void OpenCupSelect();
    // From the course page back to the ring, and from the ring back to the main menu.
    void CloseCupMessenger();
    void CloseCupSelect();
    void OpenCharSelect();
    void CloseCharSelect();
    void OpenHelp();
    void CloseHelp();
    void PushLeaderboard();
    void PushAchievement();
    void TouchTestStage();
    void TouchBackToTitle();

    // The character window and training (menu_training.cpp).
    void PlayerStatusGage();
    void ReadCharaData();
    void OpenReward();
    void DecideReward();
    void CloseRewardWindow();
    void OpenGrowUpWindow();
    void CloseGrowUpWindow();

private:
    static constexpr std::string_view kCharaWindow = "MainMenu/mainUI/CharaWindow00";

    void OpenFirstWindow();
    void UpdateTraining();

    Handle<SceneObject> canvasObject;  // Holds "Chara_Text".
    Handle<SceneObject> charManager;
    Handle<SceneObject> mainMenuGUI, typeSelectGUI, cupSelectGUI, charSelectGUI, helpGUI;
    Handle<SceneObject> rewardWindow, MainTutorialGUI;
    Handle<RotationSelector> rotationSelector;
    Handle<CourseSelectSub> courseSelectSub;
};

}  // namespace tide
