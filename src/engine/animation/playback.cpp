/*
 * Plays an AnimationGraph on a scene object. mLayers holds the states being shown, oldest first,
 * with the current one at the back, where Enter adds it. Advance runs a frame: it takes at most
 * one transition, moves the layers' times on, blends them in order into one slot per channel,
 * writes the slots out and sends the events that were passed. Layers point at states inside the
 * graph, which mGraph keeps alive.
 */
#include "engine/animation/playback.h"

#include <fmt/core.h>

#include "engine/scene/scene_object.h"

namespace tide {
namespace {

// When blends pile up beyond this, the oldest, by then all but covered, is dropped.
constexpr std::size_t kMostLayers = 5;
// Frame times that add up to a whole length may fall a hair short of it.
constexpr double kTimeTolerance = 1e-5;

bool IsShot(Property property) { return property == Property::ShotFrom || property == Property::ShotAt; }

Vec3 Mix(Property property, Vec3 from, Vec3 to, float weight) {
    Vec3 way = to - from;
    // Takes the short way round on each axis: from 350 to 10 is -340, which becomes 20.
    if (property == Property::Rotation) way -= 360.0f * glm::round(way / 360.0f);
    return from + way * weight;
}

}  // namespace

// A fresh layer has not been shown yet, so even a state of length 0 gets its first frame.
bool Playback::Layer::HasEnded() const { return !isFresh && !state->loops && time + kTimeTolerance >= state->length; }

Playback::Playback(std::shared_ptr<const AnimationGraph> graph, SceneObject& owner)
    : mGraph(std::move(graph)), mOwner(owner), mParameters(mGraph->parameterDefaults), mSlots(mGraph->channels.size()) {
    mLayers.reserve(kMostLayers);
    if (mGraph->start) Enter(mGraph->states[*mGraph->start], 0, 0);
}

// Not wrapped for loops: two and a half passes give 2.5, so an exit time of 2 waits for two
// passes. An ended state counts as at least 1, even with a length of 0, so that an exit time of 1
// is met.
float Playback::NormalizedTime() const {
    if (mLayers.empty()) return 0;
    const Layer& layer = mLayers.back();
    const float share = layer.state->length > 0 ? float(layer.time / layer.state->length) : 0;
    return layer.HasEnded() ? std::max(share, 1.0f) : share;
}

bool Playback::IsPlaying() const { return !mLayers.empty() && !mLayers.back().HasEnded(); }

void Playback::Enter(const State& state, float fade, float offset) {
    // The state being left can shorten the fade: 0.3 with a `fadeOut` of 0.1 becomes 0.1.
    if (!mLayers.empty() && Current()->fadeOut) fade = std::min(fade, *Current()->fadeOut);
    // With nothing shown yet there is nothing to blend from.
    if (fade <= 0 || (mLayers.size() == 1 && mLayers[0].isFresh && mLayers[0].fade == 0)) {
        mLayers.clear();
        fade = 0;
    }
    if (mLayers.size() == kMostLayers) {
        mLayers.erase(mLayers.begin());
        // The layer that is now the oldest has nothing beneath it to fade in from.
        mLayers.front().fade = 0;
    }
    for (const AnimationGraph::Track& track : state.tracks) {
        // Bind comes first, as ValueNow needs the slot's object. `before` is what Blend starts
        // from when no older layer moves this channel.
        Bind(track.channel);
        if (fade > 0) mSlots[track.channel].before = ValueNow(track.channel);
    }
    mLayers.push_back({.state = &state, .time = offset * state.length, .fade = fade});
    mIsAtRest = false;
}

// Not before a state needs it: a camera's file may hold shots of things that are only in some of its scenes.
void Playback::Bind(int index) {
    const AnimationGraph::Channel& channel = mGraph->channels[index];
    Slot& slot = mSlots[index];
    // Marked even if the object is then not found, so that the mistake is reported only once here.
    if (std::exchange(slot.isBound, true) || channel.property == Property::Parameter || channel.path.empty()) return;
    slot.object = mOwner.Find(channel.path);
    if (!slot.object) channel.source.Error(fmt::format("{} has no '{}' to animate", mOwner.Path(), channel.path));
    // Taken before this channel is first written, so that fromRest curves do not pile up on poses
    // already moved.
    slot.rest = ValueNow(index);
}

Vec3 Playback::ValueNow(int index) const {
    const AnimationGraph::Channel& channel = mGraph->channels[index];
    const SceneObject* object = mSlots[index].object.Get();
    if (channel.property == Property::Parameter) return Vec3(mParameters[channel.parameter]);
    if (IsShot(channel.property)) {
        const Vec3 point = mOwner.Position() + (channel.property == Property::ShotAt ? mOwner.Forward() : Vec3(0));
        return object ? object->ToLocal(point) : point;
    }
    if (!object) return {};
    if (channel.property == Property::Position) return object->LocalPosition();
    if (channel.property == Property::Rotation) return object->LocalEuler();
    return channel.property == Property::Scale ? object->LocalScale() : Vec3(object->IsActiveSelf());
}

void Playback::Advance(float seconds) {
    TakeTransition();
    if (mLayers.empty()) return;
    const State& state = *Current();
    // Both ends normally lie a tolerance past the time, so the spans of two frames join without
    // overlap and an event on the border is sent once. A fresh layer starts a tolerance early
    // instead, so that an event right at its start is sent.
    const double from = mLayers.back().time + (mLayers.back().isFresh ? -1 : 1) * kTimeTolerance;
    MoveOn(seconds);
    if (mIsAtRest) return;
    const double to = mLayers.back().time + kTimeTolerance;

    for (const Layer& layer : mLayers) Blend(layer);
    // From here until Enter clears this, frames only check transitions and move the times on.
    mIsAtRest = mLayers.back().HasEnded() && mLayers.back().Weight() == 1;
    if (state.phaseParameter) mParameters[*state.phaseParameter] = glm::fract(NormalizedTime());
    // Showing an object or sending an event runs game code, which may enter another state.
    for (int channel = 0; channel < int(mSlots.size()); ++channel) {
        // Cleared for the next frame, where Blend takes isSet to mean that an older layer has set
        // the slot.
        if (std::exchange(mSlots[channel].isSet, false)) Write(channel);
    }
    SendEvents(state, from, to);
}

bool Playback::Holds(const AnimationGraph::Transition& transition) const {
    using Test = AnimationGraph::Condition::Test;
    for (const AnimationGraph::Condition& condition : transition.conditions) {
        const float value = mParameters[condition.parameter];
        const bool holds = condition.test == Test::Equal      ? value == condition.value
                           : condition.test == Test::NotEqual ? value != condition.value
                           : condition.test == Test::Above    ? value > condition.value
                                                              : value < condition.value;
        if (!holds) return false;
    }
    return NormalizedTime() >= transition.exitTime;
}

void Playback::TakeTransition() {
    const auto take = [this](const AnimationGraph::Transition& transition) {
        Enter(mGraph->states[transition.to], transition.fade, transition.offset);
    };
    for (const AnimationGraph::Transition& transition : mGraph->anyState) {
        // The current state is skipped, or it would start again on every frame in which the
        // conditions hold. Stopping at the first match makes the order of the list its priority.
        if (&mGraph->states[transition.to] != Current() && Holds(transition)) return take(transition);
    }
    if (!Current()) return;
    for (const AnimationGraph::Transition& transition : Current()->transitions) {
        if (Holds(transition)) return take(transition);
    }
}

void Playback::MoveOn(float seconds) {
    for (Layer& layer : mLayers) {
        const std::optional<AnimationGraph::Pace>& pace = layer.state->pace;
        // With a natural value of 2, a parameter at 3 plays at 1.5 times the speed. The age below
        // is not scaled, so a fade takes equally long at any pace.
        layer.time += seconds * (pace ? std::max(mParameters[pace->parameter] / pace->natural, pace->least) : 1);
        layer.age += seconds;
        layer.isFresh = false;
    }
    // Gaits that share a phase stay in step while they blend, or the legs would cancel each other out.
    const std::optional<int> phase = Current()->phaseParameter;
    for (std::size_t i = 0; phase && i + 1 < mLayers.size(); ++i) {
        // With the newest state at 0.25 of its length, an older one of length 1.2 is put at 0.3.
        if (mLayers[i].state->phaseParameter == phase) mLayers[i].time = NormalizedTime() * mLayers[i].state->length;
    }
    // Looks for the newest layer that fully covers those beneath it, and drops them. Needs at
    // least one layer, which Advance has made sure of.
    for (std::size_t i = mLayers.size() - 1; i > 0; --i) {
        if (mLayers[i].Weight() < 1) continue;
        mLayers.erase(mLayers.begin(), mLayers.begin() + std::ptrdiff_t(i));
        break;
    }
}

void Playback::Blend(const Layer& layer) {
    const State& state = *layer.state;
    const float weight = layer.Weight();
    float time = layer.HasEnded() ? state.length : float(layer.time);
    if (state.loops && state.length > 0) time = float(std::fmod(layer.time, state.length));
    for (const AnimationGraph::Track& track : state.tracks) {
        Slot& slot = mSlots[track.channel];
        Vec3 value = track.curve.At(time);
        if (track.fromRest) value += slot.rest;
        const Property property = mGraph->channels[track.channel].property;
        // With 10 from an older layer and 20 here at a weight of 0.25, the slot gets 12.5.
        slot.value = weight < 1 ? Mix(property, slot.isSet ? slot.value : slot.before, value, weight) : value;
        slot.isSet = true;
    }
}

void Playback::Write(int index) {
    const AnimationGraph::Channel& channel = mGraph->channels[index];
    const Vec3 value = mSlots[index].value;
    SceneObject* object = mSlots[index].object.Get();
    if (channel.property == Property::Parameter) {
        mParameters[channel.parameter] = value.x;
    } else if (IsShot(channel.property)) {
        const Vec3 point = object ? object->ToWorld(value) : value;
        if (channel.property == Property::ShotFrom) return mOwner.SetPosition(point);
        if (point != mOwner.Position()) mOwner.SetRotation(Facing(point - mOwner.Position()));
    } else if (object) {
        if (channel.property == Property::Position) object->SetLocalPosition(value);
        if (channel.property == Property::Rotation) object->SetLocalEuler(value);
        if (channel.property == Property::Scale) object->SetLocalScale(value);
        if (channel.property == Property::Shown) object->SetActive(value.x > 0.5f);
    }
}

// Those after `from` and up to `to`.
void Playback::SendEvents(const State& state, double from, double to) {
    for (const AnimationGraph::Event& event : state.events) {
        double due = event.time;
        // Moves the event to its latest pass not after `to`: with a length of 1, an event at 0.2
        // and `to` at 3.5, that is 3.2. Before the first pass it falls below event.time and is
        // refused. An event goes out at most once a frame, however many passes that spans.
        if (state.loops && state.length > 0) due += std::floor((to - due) / state.length) * state.length;
        if (due >= event.time && due > from && due <= to) mOwner.At(event.target).Send(event.method);
    }
}

}  // namespace tide
