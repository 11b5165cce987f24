/*
 * Adds the tween and animation systems to a world and registers the component types Animator,
 * ClipPlayer and Limb.
 */
#include "engine/animation/install.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/limb.h"
#include "engine/animation/tween.h"
#include "engine/scene/world.h"

namespace tide {

void InstallAnimation(World& world) {
    world.AddSystem<Tweens>(world);
    world.AddSystem<AnimationSystem>(world);
    world.Components().Add<Animator, ClipPlayer, Limb>();
}

}  // namespace tide
