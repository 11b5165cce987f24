/*
 * Fills a world with systems, and with the component types that scenes use: device and input
 * first, then the engine's modules, then audio. Moving one of these calls changes which systems
 * have already run when another takes its turn in a phase.
 */
#include "engine/install.h"

#include "engine/animation/install.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/device/input.h"
#include "engine/device/memory.h"
#include "engine/geometry/install.h"
#include "engine/gui/install.h"
#include "engine/physics/install.h"
#include "engine/render/install.h"
#include "engine/scene/world.h"

namespace tide {

void InstallEngine(World& world, DeviceProfile device) {
    KeepLargeBlocksApart();
    // Systems run in this order within each phase of the frame.
    world.AddSystem<Device>(std::move(device));
    world.AddSystem<Input>();

    InstallGeometry(world);
    InstallAnimation(world);
    InstallRender(world);
    InstallPhysics(world);
    InstallGui(world);

    world.AddSystem<AudioSystem>(world.GetAssets());
    world.Components().Add<AudioSource>();
}

}  // namespace tide
