/*
 * Builds convex solids by cutting: each plane starts as a large square face, the other planes clip
 * it, and what is left becomes one flat polygon. Block and Rock only choose planes and colours,
 * and Hull does the rest. It hands `paint` the index of the plane, by which Block tells sides from
 * bevels, so the order of its planes matters.
 */
#include "engine/geometry/mesh_builder.h"
#include "engine/geometry/noise.h"

namespace tide {
namespace {

constexpr float kBevelLight = 1.07f;

// Cuts away what lies in front of the plane. `spare` only saves allocations.
void Clip(std::vector<Vec3>& face, const CuttingPlane& plane, std::vector<Vec3>& spare) {
    const auto height = [&](Vec3 point) { return glm::dot(point, plane.normal) - plane.distance; };
    // This also catches an empty face, which has no back() to start from.
    if (std::none_of(face.begin(), face.end(), [&](Vec3 corner) { return height(corner) > 0; })) return;
    spare.clear();
    Vec3 from = face.back();
    for (Vec3 to : face) {
        const float before = height(from), after = height(to);
        // Heights of -1 and 3 give -1 / (-1 - 3) = 0.25, a quarter of the way along. The two lie
        // on different sides here, so the divisor is not 0.
        if ((before <= 0) != (after <= 0)) spare.push_back(glm::mix(from, to, before / (before - after)));
        if (after <= 0) spare.push_back(to);
        from = to;
    }
    face.swap(spare);
}

}  // namespace

void MeshBuilder::Hull(const Mat4& place, const std::vector<CuttingPlane>& planes,
                       const std::function<Vec3(int)>& paint) {
    const Scope scope(*this, place);
    float reach = 0;
    for (const CuttingPlane& plane : planes) reach = std::max(reach, std::abs(plane.distance) * 8);

    std::vector<Vec3> face, spare;
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const Vec3 normal = planes[i].normal, centre = normal * planes[i].distance;
        const Vec3 u = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight)) * reach;
        // With v made this way the corners run so that the front looks along the normal, and Clip
        // keeps their order.
        const Vec3 v = glm::cross(normal, u);
        face = {centre + u, centre + v, centre - u, centre - v};
        for (std::size_t j = 0; j < planes.size() && !face.empty(); ++j) {
            if (j != i) Clip(face, planes[j], spare);
        }
        Polygon(face, paint(int(i)));
    }
}

void MeshBuilder::Block(const Mat4& place, Vec3 halfSize, float bevel, Vec3 color, int chips) {
    constexpr Vec3 x = kRight, y = kUp, z = kForward;
    // Its own sequence, so that what follows is the same whether or not the detail is spent.
    Random wear(random.Int(0, 1 << 30));
    std::vector<CuttingPlane> planes;
    const auto cut = [&](Vec3 normal, float inset) {
        normal = glm::normalize(normal);
        // The plane touches the box's outermost corner or edge and then moves in by the inset. For
        // a half size of (1, 1, 1), x + z with an inset of 0.1 gives 1.414 - 0.1 = 1.314.
        planes.push_back({normal, glm::dot(glm::abs(normal), halfSize) - inset});
    };
    for (Vec3 normal : {x, -x, y, -y, z, -z}) cut(normal, 0);
    if (bevel > 0 && brush.detail >= 1) {
        const float unevenness = chips > 0 ? 0.25f : 0;
        for (Vec3 normal : {x + z, x - z, y + x, y - x, y + z, y - z}) {
            for (float sign : {-1.0f, 1.0f}) cut(normal * sign, bevel * (1 + wear.Float(-1, 1) * unevenness));
        }
        for (int i = 0; i < chips; ++i) {
            const Vec3 direction = RandomDirection(wear);
            // The signs point at one corner of the box, and the direction itself tilts the cut.
            // Two chips may pick the same corner.
            cut(glm::sign(direction) + direction * 0.8f, bevel * wear.Float(2, 4));
        }
    }
    Hull(place, planes, [&](int plane) { return plane < 6 ? color : color * kBevelLight; });
}

std::vector<CuttingPlane> RockPlanes(Random& random, int facets) {
    std::vector<CuttingPlane> planes;
    for (int i = 0; i < facets; ++i) {
        const float y = 1 - 2 * (i + 0.5f) / facets;
        const Vec3 even = Around(i * kGoldenAngle) * std::sqrt(1 - y * y) + kUp * y;
        planes.push_back({glm::normalize(even + RandomDirection(random) * 0.27f), random.Float(0.8f, 1)});
    }
    return planes;
}

void MeshBuilder::Rock(const Mat4& place, Vec3 color, int facets) {
    // Hull asks for a colour even where a face was cut away, so each facet draws one, whatever
    // shape is left.
    Hull(place, RockPlanes(random, facets), [&](int) { return color * random.Float(0.95f, 1.05f); });
}

}  // namespace tide
