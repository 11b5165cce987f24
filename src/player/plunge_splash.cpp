/*
 * Compares the object's height with that of the last frame and plays its spray when it falls fast
 * enough through a set height over open water.
 */
#include "player/plunge_splash.h"

#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

constexpr float kSplashHeight = 0.3f;  // A little early, since spray takes a moment to rise.
constexpr float kLeastSpeed = 1.8f;
constexpr float kLeastDepth = 0.15f;

}  // namespace

void PlungeSplash::OnLateFrame() {
    const Vec3 position = Owner().Position();
    const float before = std::exchange(mHeight, position.y);
    if (before <= kSplashHeight || mHeight > kSplashHeight || before - mHeight < kLeastSpeed * FrameTime()) return;
    const Ray down{{position.x, before, position.z}, kDown};
    // The ray ends 0.15 below height 0, so ground nearer than that means too little water to
    // splash.
    if (GetSystem<Physics>().CastRay(down, Layer::Ground, before + kLeastDepth)) return;
    auto& spray = Owner().Need<ParticleSystem>();
    spray.Stop();
    spray.Play();
}

}  // namespace tide
