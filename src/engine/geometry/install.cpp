/*
 * Registers geometry with a world: first the systems ShownMeshes and SculptureCache, which mesh
 * sources and models fetch from it, then four kinds of component.
 */
#include "engine/geometry/install.h"

#include "engine/geometry/model/model.h"
#include "engine/geometry/terrain/cliffs.h"
#include "engine/geometry/terrain/scatter.h"
#include "engine/geometry/terrain/terrain.h"
#include "engine/scene/world.h"

namespace tide {

void InstallGeometry(World& world) {
    world.AddSystem<ShownMeshes>();
    world.AddSystem<SculptureCache>();
    world.Components().Add<Model, Terrain, Scatter, Cliffs>();
}

}  // namespace tide
