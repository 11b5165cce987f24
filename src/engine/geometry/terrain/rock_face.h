#pragma once

#include <array>

#include "engine/geometry/mesh_builder.h"

namespace tide {

struct GroundPalette;

// Adds a triangle of a terrain's wall as layered rock with outcrops, under a fringe of turf where the rim has any.
void AddRockFace(MeshBuilder& mesh, const std::array<Vertex, 3>& corners, const GroundPalette& palette);

}  // namespace tide
