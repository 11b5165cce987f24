#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/system.h"

namespace tide {

struct AnimationGraph;

// Advances the animators and clip players that are shown, and keeps the graphs that they share.
class AnimationSystem final : public System {
public:
    explicit AnimationSystem(World& world) : mWorld(world) {}

    // Equal descriptions are parsed once.
    std::shared_ptr<const AnimationGraph> GraphOf(const Data& description);

    void Enlist(Animator& animator);
    void Enlist(ClipPlayer& player);

    void Animate() override;

private:
    World& mWorld;
    std::unordered_map<std::size_t, std::shared_ptr<const AnimationGraph>> mGraphs;
    std::vector<Handle<Animator>> mAnimators;
    std::vector<Handle<ClipPlayer>> mClipPlayers;
};

}  // namespace tide
