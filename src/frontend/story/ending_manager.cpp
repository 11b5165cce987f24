/*
 * Runs the closing screen: it starts with the text panel hidden and the primary music stopped, and
 * shows the panel after a delay. The button handlers load the next scene or open a link.
 */
#include "frontend/story/ending_manager.h"

#include "core/data/service_settings.h"
#include "core/game/fade.h"
#include "core/game/game.h"
#include "engine/scene/type_info.h"
#include "frontend/sounds.h"

namespace tide {
namespace {

// Counted from OnStart, so the fade-in is part of it.
constexpr float kSecondsToPanel = 15;

}  // namespace

void EndingManager::Describe(TypeInfo<EndingManager>& type) {
    using T = EndingManager;
    type.Field("nextSceneName", &T::nextSceneName).Field("MojiGUI", &T::MojiGUI).Method("Call", &T::Call);
    type.Method("TouchBackToTitle", &T::TouchBackToTitle).Method("TouchBackToZelvor", &T::TouchBackToZelvor);
}

void EndingManager::OnStart() {
    Fade::Need().FadeIn();
    // Whatever state the scene gives the panel, it starts hidden and waits for Call.
    MojiGUI->Hide();
    SoundManager::Need().StopBGM(SoundManager::BGMType::Primary);
    CallAfter("Call", kSecondsToPanel);
}

void EndingManager::Call() { MojiGUI->Show(); }

void EndingManager::TouchBackToTitle() {
    PlayDecideSound();
    Game::Need().LoadNextScene(nextSceneName);
}

void EndingManager::TouchBackToZelvor() {
    PlayDecideSound();
    ServiceSettings::OpenLink("maker");
}

}  // namespace tide
