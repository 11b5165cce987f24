#include "engine/geometry/install.h"

#include "engine/geometry/mesh_source.h"
#include "engine/scene/world.h"

namespace tide {

void InstallGeometry(World& world) { world.AddSystem<ShownMeshes>(); }

}  // namespace tide
