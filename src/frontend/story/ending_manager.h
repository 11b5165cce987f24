#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tide {

// The closing screen's controller, and the handlers of its buttons.
class EndingManager : public Component {
public:
    static void Describe(TypeInfo<EndingManager>& type);

    void OnStart() override;
    // The timed step: shows the text panel.
    void Call();

    void TouchBackToTitle();
    // Opens the maker's web page.
    void TouchBackToZelvor();

private:
    std::string nextSceneName = "BeachTitle";
    Handle<SceneObject> MojiGUI;
};

}  // namespace tide
