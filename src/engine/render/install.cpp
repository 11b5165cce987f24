/*
 * Adds the render system to a world, built on the world's assets, and registers the component
 * types that scenes can use for cameras, light, water and drawn things.
 */
#include "engine/render/install.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/lamp.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sea.h"
#include "engine/render/skin_renderer.h"
#include "engine/scene/world.h"

namespace tide {

void InstallRender(World& world) {
    world.AddSystem<RenderSystem>(world.GetAssets());
    world.Components().Add<Camera, Environment, Lamp, ParticleSystem, Renderer, Sea, SkinRenderer>();
}

}  // namespace tide
