#pragma once

#include <limits>

#include "engine/geometry/mesh_source.h"
#include "engine/render/bounds.h"
#include "engine/render/view.h"

namespace tide {

// Who sees a thing, and from how far.
struct Exposure {
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    Layer layer = Layer::Default;
    bool castsShadow = true;
    float from = 0;  // Metres from the camera to the thing's box.
    float to = kNoLimit;
};

// A view, made ready for culling.
struct Sight {
    Sight(const View& view, const Mat4& worldToClip)
        : frustum(worldToClip),
          position(view.position),
          source(view.lens.orthographic ? Vec4(view.rotation * -kForward, 0) : Vec4(view.position, 1)),
          layers(view.lens.layers) {}

    bool Accepts(const Exposure& exposure, float distance) const {
        return distance >= exposure.from && distance < exposure.to && layers.Has(exposure.layer);
    }

    Frustum frustum;
    Vec3 position;
    Vec4 source;  // What a triangle must face to be seen: a point, or a direction.
    LayerMask layers;
    float floor = -Exposure::kNoLimit;    // Ground that lies wholly below is hidden by the sea.
    float dryAbove = Exposure::kNoLimit;  // What lies wholly above is out of the sea's reach.
};

// Calls `visit(mesh, exposure)` for the fine and the distant mesh of a piece, each with the distances it serves.
template <class Visitor>
void ForEachDetail(const MeshPiece& piece, const Mat4& toWorld, Exposure exposure, Visitor&& visit) {
    constexpr float kDistantFrom = 25;
    constexpr float kSeenToSizes = 90;  // A thing is then some five pixels across.
    if (!piece.mesh || piece.mesh->indices.empty()) return;

    const float limit = std::min(piece.drawDistance > 0 ? piece.drawDistance : Exposure::kNoLimit,
                                 glm::length(Transformed(piece.mesh->bounds, toWorld).Size()) * kSeenToSizes);
    const bool swaps = piece.distant && limit > kDistantFrom;
    exposure.to = swaps ? kDistantFrom : limit;
    visit(piece.mesh, exposure);
    if (swaps) visit(piece.distant, Exposure{exposure.layer, false, kDistantFrom, limit});
}

}  // namespace tide
