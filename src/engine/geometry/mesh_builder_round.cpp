/*
 * Builds round shapes as sheets of rings. Tube, Lathe and Ball supply a function that gives the
 * point for a ring and an angle; Rings samples it into a RingSheet, works out the normals and
 * writes four vertices for each quad. The brush's detail lowers the number of sides here, never
 * the rows, so such a function may look up its data by ring but must accept whatever angles come.
 */
#include <array>

#include "engine/geometry/mesh_builder.h"
#include "engine/geometry/noise.h"

namespace tide {
namespace {

constexpr int kFewestSides = 4;

// The corners of a sheet of rings, numbered ring by ring.
struct RingSheet {
    int rows, sides;
    std::vector<Vec3> points;

    std::array<int, 4> Quad(int row, int side) const {
        // The last side joins the first point of its ring again: with 8 sides, Quad(1, 7) is 15,
        // 8, 16, 23.
        const int next = (side + 1) % sides;
        return {row * sides + side, row * sides + next, (row + 1) * sides + next, (row + 1) * sides + side};
    }
    bool HasArea(int a, int b, int c) const {
        const Vec3 normal = glm::cross(points[b] - points[a], points[c] - points[a]);
        return glm::dot(normal, normal) > 1e-18f;
    }
    // Each quad adds a normal of length 1, so small quads count as much as large ones, and one
    // shrunk to a line adds nothing. The sums are not of unit length: AddVertex sees to that.
    std::vector<Vec3> SmoothNormals() const {
        std::vector<Vec3> normals(points.size(), Vec3{});
        for (int i = 0; i < rows * sides; ++i) {
            const auto quad = Quad(i / sides, i % sides);
            const Vec3 face = glm::cross(points[quad[2]] - points[quad[0]], points[quad[3]] - points[quad[1]]);
            if (glm::dot(face, face) < 1e-20f) continue;
            for (int corner : quad) normals[corner] += glm::normalize(face);
        }
        return normals;
    }
};

}  // namespace

void MeshBuilder::Rings(int rows, int sides, const std::function<Vec3(int, float)>& point, const Paint& paint,
                        Facets facets) {
    // At a detail of 0.5, 6 sides round to 3 and are raised to 4. A shape that asks for 3 keeps 3,
    // since the lower bound of a clamp may not exceed the upper.
    if (brush.detail < 1) sides = std::clamp(int(sides * brush.detail + 0.5f), std::min(kFewestSides, sides), sides);
    const auto angle = [&](float side) { return kTau * side / sides - kPi; };
    RingSheet sheet{rows, sides};
    for (int i = 0; i < (rows + 1) * sides; ++i) sheet.points.push_back(point(i / sides, angle(i % sides)));
    const std::vector<Vec3>& points = sheet.points;
    const std::vector<Vec3> normals = facets == Facets::Smooth ? sheet.SmoothNormals() : std::vector<Vec3>();

    for (int i = 0; i < rows * sides; ++i) {
        const auto quad = sheet.Quad(i / sides, i % sides);
        const Vec3 color = paint(i / sides + 0.5f, angle(i % sides + 0.5f));
        const Vec3 face = glm::cross(points[quad[2]] - points[quad[0]], points[quad[3]] - points[quad[1]]);
        const auto first = std::uint32_t(mVertices.size());
        // Quads do not share vertices, so that each keeps a single colour; smooth shading comes
        // from the normals that neighbours have in common.
        for (int corner : quad) AddVertex(points[corner], facets == Facets::Smooth ? normals[corner] : face, color);
        // At a pole two corners coincide and one of these halves has no area; the other still
        // closes the quad.
        if (sheet.HasArea(quad[0], quad[1], quad[2])) AddTriangle(first, first + 1, first + 2);
        if (sheet.HasArea(quad[0], quad[2], quad[3])) AddTriangle(first, first + 2, first + 3);
    }
}

void MeshBuilder::Tube(const std::vector<Knot>& knots, int steps, int sides, const Paint& paint, Vec3 side,
                       Facets facets) {
    struct Ellipse {
        Vec3 centre, across, front;
    };
    if (knots.size() < 2) return;
    std::vector<Vec3> spine;
    std::vector<Vec2> radii;
    for (const Knot& knot : knots) {
        spine.push_back(knot.position);
        radii.emplace_back(knot.width, knot.depth < 0 ? knot.width : knot.depth);
    }
    const int last = int(knots.size()) - 1;
    std::vector<Ellipse> ellipses;
    for (int ring = 0; ring <= last * steps; ++ring) {
        const float t = float(ring) / steps;
        const Vec3 ahead = Normalized(Spline<Vec3>(spine, std::min(t + 0.2f, float(last))) -
                                      Spline<Vec3>(spine, std::max(t - 0.2f, 0.0f)));
        // Carried from ring to ring so that the tube does not twist; the nudge is for a spine that runs along it.
        side += Vec3(1e-3f, 0, 2e-3f) * float(std::abs(glm::dot(side, ahead)) > 0.9999f);
        side = Normalized(side - ahead * glm::dot(side, ahead));
        // A spline can dip below 0 between knots, and a negative radius would put points on the
        // opposite side of the ring.
        const Vec2 size = glm::max(Spline<Vec2>(radii, t), 0.0f);
        ellipses.push_back({Spline<Vec3>(spine, t), side * size.x, glm::cross(side, ahead) * size.y});
    }
    const auto point = [&](int ring, float angle) {
        const Ellipse& ellipse = ellipses[ring];
        return ellipse.centre + ellipse.across * std::sin(angle) + ellipse.front * std::cos(angle);
    };
    // Rings counts rows, but `paint` expects knots: with 4 steps, row 4.5 becomes 1.125.
    Rings(
        last * steps, sides, point, [&](float row, float angle) { return paint(row / steps, angle); }, facets);
}

void MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides, const Paint& paint, Facets facets) {
    const auto point = [&](int ring, float angle) {
        return base + Around(angle) * profile[ring].x + kUp * profile[ring].y;
    };
    Rings(int(profile.size()) - 1, sides, point, paint, facets);
}

void MeshBuilder::Ball(Vec3 centre, Vec3 radii, Vec3 color, int rows) {
    const auto point = [&](int ring, float angle) {
        // Ring 0 is the bottom and the last one the top, the rise that makes Rings face outward.
        // The default of 6 rows gives 9 sides.
        const float latitude = kPi * ring / rows;
        return centre + radii * (Around(angle) * std::sin(latitude) - kUp * std::cos(latitude));
    };
    Rings(rows, rows * 3 / 2, point, Plain(color));
}

}  // namespace tide
