#include "engine/geometry/install.h"

#include "engine/geometry/model/model.h"
#include "engine/scene/world.h"

namespace tide {

void InstallGeometry(World& world) {
    world.AddSystem<ShownMeshes>();
    world.AddSystem<SculptureCache>();
    world.Components().Add<Model>();
}

}  // namespace tide
