/*
 * Makes an arrangement of a single sculpture, fetched from the cache by its parts and seed and
 * left at the owner's origin.
 */
#include "engine/geometry/model/model.h"

#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace tide {

void Model::Describe(TypeInfo<Model>& type) {
    type.Inherit<Arrangement>().Field("parts", &Model::parts).Field("footprint", &Model::footprint);
}

std::vector<Arrangement::Placed> Model::Arrange() {
    return {{GetSystem<SculptureCache>().Get(parts, seed), Mat4(1), footprint}};
}

}  // namespace tide
