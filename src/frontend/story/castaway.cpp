/*
 * Spawns the chosen character's figure under this object and plays the cues on it in a timed
 * routine. A cue may start an animator state, and it swaps the face picture on the head.
 */
#include "frontend/story/castaway.h"

#include "core/game/game.h"
#include "engine/animation/animator.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/type_info.h"

namespace tide {
namespace {

// Look 3 with face value 1 gives "Texture/Character/pc03/pc03_face01".
TexturePtr FacePicture(RenderSystem& render, int look, PlayerStates::FaceType face) {
    return render.LoadTexture(fmt::format("Texture/Character/pc{0:02}/pc{0:02}_face{1:02}", look, int(face)));
}

}  // namespace

void Castaway::Cue::Describe(TypeInfo<Cue>& type) {
    type.Field("at", &Cue::at).Field("state", &Cue::state).Field("face", &Cue::face);
}

void Castaway::Describe(TypeInfo<Castaway>& type) { type.Field("cues", &Castaway::cues); }

void Castaway::OnStart() {
    if (cues.empty()) return Log::Error("{} has no cues", Owner().Path());
    const int look = Game::Need().IsUseCharaType();
    const Data parameters = Data::Parse(fmt::format("{{look: {}, state: {}}}", look, cues.front().state), "Castaway");
    StartRoutine("Act", Act(GetWorld().Spawn("Figure/Body", {.parent = &Owner()}, parameters), look));
}

Routine Castaway::Act(Handle<SceneObject> figure, int look) {
    RenderSystem& render = GetSystem<RenderSystem>();
    // The picture that the head is taken to wear at first. The swap below finds the face by it, so
    // the figure must start with the default face.
    TexturePtr worn = FacePicture(render, look, PlayerStates::FaceType::Default);
    float now = 0;
    for (const Cue& cue : cues) {
        // Cue times count from the start, waits from the cue before: cues at 0, 2 and 5 wait 0, 2
        // and 3 seconds.
        if (cue.at > now) co_await Seconds(cue.at - now);
        now = cue.at;
        if (!cue.state.empty()) figure->Need<Animator>().Play(cue.state);

        const TexturePtr face = FacePicture(render, look, cue.face);
        for (Material& material : figure->At("head").Need<Renderer>().materials) {
            if (material.texture == worn) material.texture = face;
        }
        worn = face;
    }
}

}  // namespace tide
