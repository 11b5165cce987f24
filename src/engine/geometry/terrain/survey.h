#pragma once

#include <functional>

#include "engine/geometry/mesh.h"
#include "engine/geometry/terrain/height_mesh.h"

namespace tide {

class Landscape;

// Ground whose normal rises less than this is a wall, to the eye and to the feet.
inline constexpr float kWallNormal = 0.68f;

// Triangles that follow the landscape within `area`: small where it bends, large where it is flat or deep.
// A plain skirt lies around them. Above 1, `detail` makes the fit closer.
HeightMesh Survey(const Landscape& landscape, const Bounds& area, float detail);

// Visits the points of a slightly shaken grid, each next to the one before.
void ForEachGridPoint(const Bounds& area, float spacing, const std::function<void(Vec2)>& visit);

}  // namespace tide
