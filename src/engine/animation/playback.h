#pragma once

#include <memory>
#include <vector>

#include "engine/animation/graph.h"
#include "engine/scene/handle.h"

namespace tide {

class SceneObject;

// One object's run through a shared graph: its parameters, the states being blended, and the objects they move.
class Playback {
public:
    using State = AnimationGraph::State;

    Playback(std::shared_ptr<const AnimationGraph> graph, SceneObject& owner);

    const AnimationGraph& Graph() const { return *mGraph; }
    float& Parameter(int index) { return mParameters[index]; }

    // Null before the first state.
    const State* Current() const { return mLayers.empty() ? nullptr : mLayers.back().state; }
    float NormalizedTime() const;
    bool IsPlaying() const;

    void Enter(const State& state, float fade, float offset);
    void Advance(float seconds);

private:
    // A state that is playing, blended over those before it.
    struct Layer {
        const State* state;
        double time = 0;
        float fade = 0;
        float age = 0;
        bool isFresh = true;  // Not advanced yet.

        float Weight() const { return age >= fade ? 1 : SmoothStep(0, fade, age); }
        bool HasEnded() const;
    };
    struct Slot {
        Handle<SceneObject> object;
        Vec3 rest{};
        Vec3 before{};  // What a blend starts from where no earlier layer moves it.
        Vec3 value{};
        bool isBound = false;
        bool isSet = false;  // In this frame.
    };

    void Bind(int channel);
    Vec3 ValueNow(int channel) const;
    bool Holds(const AnimationGraph::Transition& transition) const;
    void TakeTransition();
    void MoveOn(float seconds);
    void Blend(const Layer& layer);
    void Write(int channel);
    void SendEvents(const State& state, double from, double to);

    std::shared_ptr<const AnimationGraph> mGraph;
    SceneObject& mOwner;
    std::vector<float> mParameters;
    std::vector<Slot> mSlots;  // Beside the graph's channels.
    std::vector<Layer> mLayers;
    bool mIsAtRest = true;  // The last pose has been written.
};

}  // namespace tide
