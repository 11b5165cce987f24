#pragma once

#include "engine/scene/component.h"

namespace tide {

// Keeps the title's buttons away while the privacy panel is up. Its handlers are a second way into the main menu,
// through a start button and a tutorial offer.
class TitleGUIManager : public Component {
public:
    static void Describe(TypeInfo<TitleGUIManager>& type);
    void OnFrame() override;

    void TouchGameStart();
    void TouchTutorial();
    void OpenTutorial();
    void CloseTutorial();

private:
    Handle<SceneObject> tutorialWindow, gameStartButton, TouchScreen, PrivacyPolicyGUI;
};

}  // namespace tide
