#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tide {

// The title scene's controller, and the handlers of its buttons.
class TitleManager : public Component {
public:
    static void Describe(TypeInfo<TitleManager>& type);
    void OnStart() override;

    void TouchGameStart();
    void TouchContinue();
    // The way into the main menu.
    void TouchTutorial();
    void TouchGameReset();
    void ConfirmResetNo();
    // Opens the maker's web page.
    void TouchZelvor();
    // Starts that stage afresh, without saving.
    void StageGo(int num);

private:
    Handle<SceneObject> gameStartButton, continueButton;
    std::string nextSceneName = "BeachMenu";
    std::string openingDemo = "OpeningDemo";
    Handle<SceneObject> PrivacyPolicyGUI;
    Handle<SceneObject> touchSprite;
};

}  // namespace tide
