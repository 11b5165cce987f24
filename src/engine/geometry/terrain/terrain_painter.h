#pragma once

#include <vector>

#include "engine/geometry/mesh_source.h"
#include "engine/geometry/terrain/height_mesh.h"

namespace tide {

class Landscape;

// The surface as chunks to draw: with the points that its paint needs, walls of layered rock, and shade under props.
std::vector<MeshPiece> PaintTerrain(const Landscape& landscape, HeightMesh surface, const Bounds& area,
                                    const std::vector<Footprint>& footprints);

}  // namespace tide
