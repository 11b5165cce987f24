/*
 * Runs a film scene on a timer: OnStart fades in, starts the sound and schedules Call, which stops
 * the sound and loads the next scene. The ending adds a boat sound on the same channel and stops
 * it again.
 */
#include "frontend/story/demo_managers.h"

#include "core/game/fade.h"
#include "core/game/game.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/type_info.h"

namespace tide {
namespace {

constexpr auto kChannel = SoundManager::BGMType::Primary;

}  // namespace

void DemoManager::Describe(TypeInfo<DemoManager>& type) {
    // OnStart schedules Call by this name. The method is virtual, so the pointer reaches
    // EndingDemoManager's override too.
    type.Field("nextSceneName", &DemoManager::nextSceneName).Method("Call", &DemoManager::Call);
}

void DemoManager::OnStart() {
    Fade::Need().FadeIn();
    SoundManager::Need().PlayBGM(mMusic, kChannel);
    CallAfter("Call", mSeconds);
}

void DemoManager::Call() {
    SoundManager::Need().StopBGM(kChannel);
    Game::Need().LoadNextScene(nextSceneName);
}

void TitleDemoManager::Describe(TypeInfo<TitleDemoManager>& type) { type.Inherit<DemoManager>(); }

void StartDemoManager::Describe(TypeInfo<StartDemoManager>& type) { type.Inherit<DemoManager>(); }

void EndingDemoManager::Describe(TypeInfo<EndingDemoManager>& type) { type.Inherit<DemoManager>(); }

void EndingDemoManager::OnStart() {
    DemoManager::OnStart();
    SoundManager::Need().PlaySE("SE_Boat", kChannel);
}

void EndingDemoManager::Call() {
    // Stopped first, since the base's step goes on to the next scene.
    SoundManager::Need().StopSE(kChannel);
    DemoManager::Call();
}

}  // namespace tide
