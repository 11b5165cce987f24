/*
 * Keeps lists of running animators and clip players and advances them in Animate, animators first.
 * Members join through Enlist when they are enabled and are dropped once gone or no longer
 * running, so being enabled again must enlist them anew.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/graph.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

template <class T>
void AddOnce(std::vector<Handle<T>>& list, T& member) {
    // One hidden and shown again before the next sweep is still listed; a second entry would
    // advance it twice a frame.
    if (std::ranges::find(list, Handle<T>(member)) == list.end()) list.push_back(member);
}

template <class T>
void AdvanceAll(std::vector<Handle<T>>& list) {
    // By index, since one may show another, which joins the list and gets its first pose in this same frame.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (T* member = list[i].Get(); member && member->IsRunning()) member->Advance();
    }
    std::erase_if(list, [](const Handle<T>& member) { return !member || !member->IsRunning(); });
}

}  // namespace

std::shared_ptr<const AnimationGraph> AnimationSystem::GraphOf(const Data& description) {
    // A reference into the map, so the graph made below is stored for the next caller. The hash
    // alone is the key.
    std::shared_ptr<const AnimationGraph>& graph = mGraphs[description.Hash()];
    if (!graph) graph = std::make_shared<AnimationGraph>(AnimationGraph::Read(description, mWorld.GetAssets()));
    return graph;
}

void AnimationSystem::Enlist(Animator& animator) { AddOnce(mAnimators, animator); }
void AnimationSystem::Enlist(ClipPlayer& player) { AddOnce(mClipPlayers, player); }

void AnimationSystem::Animate() {
    AdvanceAll(mAnimators);
    AdvanceAll(mClipPlayers);
}

}  // namespace tide
