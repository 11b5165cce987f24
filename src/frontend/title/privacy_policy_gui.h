#pragma once

#include "engine/scene/component.h"

namespace tide {

class Sprite;

// The panel that a new player accepts before anything else. The scene gives its sprites in Japanese.
class PrivacyPolicyGUI : public Component {
public:
    static void Describe(TypeInfo<PrivacyPolicyGUI>& type);
    void OnCreate() override;

    void Close();

private:
    Handle<Sprite> m_ButtonSprite, m_TitleSprite;
    Handle<SceneObject> gameStartButton, TouchScreen;
};

}  // namespace tide
