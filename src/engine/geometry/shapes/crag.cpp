/*
 * Builds a rock pillar by cutting convex slabs out of planes and stacking them. Crag::Build picks
 * seven side directions first, then makes either one plain prism for collision or a run of rock
 * layers with an optional cap of turf. The slabs share those directions, so their faces roughly
 * line up from layer to layer.
 */
#include "engine/geometry/shapes/crag.h"

#include "engine/geometry/shapes/shape.h"

namespace tide {
namespace {

constexpr int kSides = 7;
constexpr float kLayerHeight = 2.1f;
constexpr float kTurfDepth = 0.5f;
// Layers alternate between these tints of the rock's colour.
constexpr Vec3 kStrata[] = {{0.74f, 0.76f, 0.93f}, {1.13f, 1.22f, 1.25f}};

struct Slab {
    float bottom, top, radius, bevel;
    Vec3 color;
};

void AddSlab(MeshBuilder& mesh, const std::vector<Vec3>& sides, const Slab& slab) {
    // One draw seeds a generator of the slab's own, so the mesh's generator moves on by one
    // however many draws a slab makes.
    Random random(mesh.random.Int(0, 1 << 30));
    const float half = (slab.top - slab.bottom) / 2;
    const auto jittered = [&](Vec3 normal, float by) { return glm::normalize(normal + RandomDirection(random) * by); };
    std::vector<CuttingPlane> planes{{kUp, half}, {kDown, half}}, chips;
    // The height above the slab's middle at which the sides are anchored. A slab 2 high has 0; one
    // 10 high has 5 - 1.26 = 3.74, near its top.
    const float waist = half - std::min(half, kLayerHeight * 0.6f);
    for (Vec3 side : sides) {
        const Vec3 out = side * slab.radius * random.Float(0.92f, 1.04f);
        const auto through = [&](Vec3 normal, float y, float inset) {
            // The plane through the point `out` at height y, moved inwards by the inset.
            return CuttingPlane{normal, glm::dot(normal, out + kUp * y) - inset};
        };
        // A slab that reaches far down must not narrow on the way.
        const auto upright = [&](Vec3 normal) {
            return waist > 0 ? Vec3(normal.x, std::abs(normal.y), normal.z) : normal;
        };
        planes.push_back(through(upright(jittered(side + kUp * 0.05f, 0.1f)), waist, 0));
        const Vec3 bevel = jittered(side + kUp, 0.1f), undercut = jittered(side - kUp * 0.7f, 0.2f);
        planes.push_back(through(bevel, half, slab.bevel * random.Float(0.7f, 1.7f)));
        chips.push_back(through(upright(jittered(side, 0.42f)), waist, slab.radius * 0.02f));
        if (random.Float() < 0.4f) chips.push_back(through(undercut, -half, slab.bevel));
    }
    // The chips are drawn even when they are left out, so that the other planes come out the same
    // at any detail.
    if (mesh.brush.detail >= 1) planes.insert(planes.end(), chips.begin(), chips.end());
    mesh.Hull(Moved(kUp * (slab.bottom + half)), planes, [&](int) { return slab.color * random.Float(0.93f, 1.05f); });
}

}  // namespace

void Crag::Build(MeshBuilder& mesh, Purpose purpose) const {
    std::vector<Vec3> sides;
    const float turn = mesh.random.Float(0, kSides);
    for (int i = 0; i < kSides; ++i)
        sides.push_back(Around((turn + i + mesh.random.Float(-0.25f, 0.25f)) * kTau / kSides));

    if (purpose == Purpose::Solid) {
        // A plane's distance is measured along its normal, hence the minus: a bottom of -2.5 lies
        // 2.5 down.
        std::vector<CuttingPlane> planes{{kUp, top}, {kDown, -bottom}};
        for (Vec3 side : sides) planes.push_back({side, radius});
        return mesh.Hull(Mat4(1), planes, [](int) { return kWhite; });
    }

    // Nothing far below the origin is seen, so the lowest layer takes all of that.
    const float rockTop = turf ? top - kTurfDepth / 2 : top, seen = std::max(bottom, std::min(0.0f, rockTop - 1));
    // With a top of 5, no turf and courses of 2.1, this is int(5 / 2.1 + 0.5) = 2. Fewer than two
    // would divide by zero in the taper below.
    const int layers = std::max(2, int((rockTop - seen) / std::max(course, 1.0f) + 0.5f));
    float y = bottom;
    for (int i = 0; i < layers; ++i) {
        // The last share is exactly 1, so that the rock ends at rockTop. The others stray by less
        // than half a layer and stay in order.
        const float share = i + 1 == layers ? 1 : (i + 1 + mesh.random.Float(-0.3f, 0.3f)) / layers;
        const float next = Lerp(seen, rockTop, share);
        const Vec3 tint = glm::mix(kWhite, kStrata[i % 2], mesh.random.Float(0.3f, 0.7f));
        AddSlab(mesh, sides, {y, next, radius * Lerp(1, 0.88f, float(i) / (layers - 1)), 0.2f, color * tint});
        // The next slab starts inside this one, so that their bevels leave no gap.
        y = next - 0.4f;
    }
    if (turf) AddSlab(mesh, sides, {top - kTurfDepth, top, radius * 0.97f, 0.13f, *turf * 0.95f});
}

}  // namespace tide
