#pragma once

#include <optional>

#include "engine/geometry/model/sculpture.h"

namespace tide {

// A stack of tapering prisms under an overhanging cap of turf. What collides is one upright prism.
struct Crag {
    float radius = 2.5f;  // To the sides of that prism.
    float bottom = -2.5f, top = 5;
    Vec3 color{};
    std::optional<Vec3> turf;
    float course = 2.1f;  // The height of a layer of rock.

    void Build(MeshBuilder& mesh, Purpose purpose) const;
};

}  // namespace tide
