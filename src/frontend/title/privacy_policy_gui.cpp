/*
 * Puts the privacy panel into the player's language on creation, and on Close replaces it with the
 * touch area and the start button.
 */
#include "frontend/title/privacy_policy_gui.h"

#include "engine/device/device.h"
#include "engine/gui/sprite.h"
#include "frontend/sounds.h"

namespace tide {

void PrivacyPolicyGUI::Describe(TypeInfo<PrivacyPolicyGUI>& type) {
    using T = PrivacyPolicyGUI;
    type.Field("m_ButtonSprite", &T::m_ButtonSprite).Field("m_TitleSprite", &T::m_TitleSprite);
    type.Field("gameStartButton", &T::gameStartButton).Field("TouchScreen", &T::TouchScreen);
    type.Method("Close", &T::Close);
}

void PrivacyPolicyGUI::OnCreate() {
    // Every language but Japanese gets the English sprites.
    if (GetSystem<Device>().IsJapanese()) return;
    m_ButtonSprite->SetSprite("button_agree_en");
    m_TitleSprite->SetSprite("privacy_title_en");
}

void PrivacyPolicyGUI::Close() {
    PlayDecideSound();
    Owner().Hide();
    TouchScreen->Show();
    // TitleManager hides its start button when it shows the panel, so accepting must bring the
    // button out.
    gameStartButton->Show();
}

}  // namespace tide
