/*
 * Turns the animator's data into a Playback on first use and forwards the calls to it. States and
 * parameters are looked up by name in the graph, which animators with equal descriptions share,
 * while the current state and parameter values belong to each Playback. OnEnable enlists the
 * animator with AnimationSystem, whose Advance call moves time on.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/playback.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

std::optional<int> IndexOf(const StringMap<int>& indices, std::string_view name, std::string_view what,
                           const SceneObject& owner) {
    if (const auto found = indices.find(name); found != indices.end()) return found->second;
    Log::ErrorOnce("The animator of {} has no {} '{}'", owner.Path(), what, name);
    return std::nullopt;
}

// The result points into the playback's graph, so Play can compare it with Current() by address.
const Playback::State* FindState(const Playback& playback, std::string_view name, const SceneObject& owner) {
    const std::optional<int> index = IndexOf(playback.Graph().stateByName, name, "state", owner);
    return index ? &playback.Graph().states[*index] : nullptr;
}

float* FindParameter(Playback& playback, std::string_view name, const SceneObject& owner) {
    const std::optional<int> index = IndexOf(playback.Graph().parameterByName, name, "parameter", owner);
    return index ? &playback.Parameter(*index) : nullptr;
}

}  // namespace

// Defined here because the header only declares Playback, and destroying the unique_ptr needs the
// full type.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(TypeInfo<Animator>& type) {
    type.Field("file", &Animator::file)
        .Field("start", &Animator::start)
        .Field("parameters", &Animator::parameters)
        .Field("states", &Animator::states)
        .Field("anyState", &Animator::anyState)
        .Field("speed", &Animator::mSpeed);
}

Playback& Animator::GetPlayback() const {
    if (!mPlayback) {
        // The description is put together once, so the fields must have been read before the first
        // call that needs the playback.
        const Data description = Data().WithEntries({{"include", file},
                                                     {"start", start},
                                                     {"parameters", parameters},
                                                     {"states", states},
                                                     {"anyState", anyState}});
        mPlayback = std::make_unique<Playback>(GetSystem<AnimationSystem>().GraphOf(description), Owner());
    }
    return *mPlayback;
}

void Animator::Play(std::string_view name) {
    Playback& playback = GetPlayback();
    const Playback::State* state = FindState(playback, name, Owner());
    // Asking for the current state does nothing while it plays, and nothing after its end if it
    // playsOnce. A finished state without playsOnce is entered again from its start.
    if (!state || (state == playback.Current() && (playback.IsPlaying() || state->playsOnce))) return;
    playback.Enter(*state, state->fadeIn, 0);
}

void Animator::CrossFade(std::string_view name, float seconds, float offset) {
    // GetPlayback() in the condition has already made mPlayback, so it can be used directly here.
    // Unlike Play, this enters the state even if it is the current one.
    if (const Playback::State* state = FindState(GetPlayback(), name, Owner()))
        mPlayback->Enter(*state, seconds, offset);
}

bool Animator::HasState(std::string_view state) const { return GetPlayback().Graph().stateByName.contains(state); }

std::string_view Animator::CurrentState() const {
    const Playback::State* state = GetPlayback().Current();
    return state ? state->name : std::string_view();
}

float Animator::NormalizedTime() const { return GetPlayback().NormalizedTime(); }
bool Animator::IsPlaying() const { return GetPlayback().IsPlaying(); }

float Animator::GetFloat(std::string_view name) const {
    const float* parameter = FindParameter(GetPlayback(), name, Owner());
    // An unknown parameter reads as 0, so GetBool gives false for it.
    return parameter ? *parameter : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* parameter = FindParameter(GetPlayback(), name, Owner())) *parameter = value;
}

void Animator::OnEnable() { GetSystem<AnimationSystem>().Enlist(*this); }
// Speed scales the time passed on: at 0.5, a frame of 0.02 s advances the states by 0.01 s.
void Animator::Advance() { GetPlayback().Advance(FrameTime() * mSpeed); }

}  // namespace tide
