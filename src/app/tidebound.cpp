#include "app/tidebound.h"

#include "core/components.h"
#include "engine/device/machine.h"
#include "engine/install.h"
#include "engine/scene/world.h"
#include "frontend/components.h"
#include "player/components.h"
#include "services/components.h"
#include "stage/components.h"

namespace tide {

std::unique_ptr<World> CreateGameWorld(DeviceProfile device, std::vector<std::string> extraAssetRoots) {
    // The build links the assets into the folder of the programs, so they are found from any working directory.
    extraAssetRoots.push_back(ProgramDirectory() + "assets");
    auto world = std::make_unique<World>(std::move(extraAssetRoots));
    InstallEngine(*world, std::move(device));

    ComponentRegistry& registry = world->Components();
    RegisterCoreComponents(registry);
    RegisterServiceComponents(registry);
    RegisterPlayerComponents(registry);
    RegisterStageComponents(registry);
    RegisterFrontendComponents(registry);
    return world;
}

}  // namespace tide
