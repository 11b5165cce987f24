/*
 * Keeps the world's ShownMeshes in step with its sources: each enters the list when enabled and
 * leaves it when disabled, and a static one also raises the revision both times.
 */
#include "engine/geometry/mesh_source.h"

#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace tide {

void MeshSource::Describe(TypeInfo<MeshSource>& type) {
    type.Field("tint", &MeshSource::tint).Field("castsShadow", &MeshSource::castsShadow);
}

void MeshSource::OnEnable() {
    ShownMeshes& shown = GetSystem<ShownMeshes>();
    shown.mSources.push_back(this);
    if (Owner().IsStatic()) ++shown.mStaticRevision;
}

void MeshSource::OnDisable() {
    ShownMeshes& shown = GetSystem<ShownMeshes>();
    // Erasing closes the gap without reordering the rest, so the order of appearance holds.
    std::erase(shown.mSources, this);
    if (Owner().IsStatic()) ++shown.mStaticRevision;
}

std::vector<Footprint> ShownMeshes::Footprints() const {
    std::vector<Footprint> footprints;
    for (MeshSource* source : mSources) {
        if (source->Owner().IsStatic()) source->AddFootprints(footprints);
    }
    return footprints;
}

}  // namespace tide
