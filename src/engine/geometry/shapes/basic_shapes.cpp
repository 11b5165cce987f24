/*
 * Builds the plain solids: boxes, balls, tubes, rings, wedges and whatever can be turned on a
 * lathe. Each function reads its sizes from the part's fields and passes them to the mesh builder
 * in the part's own frame. Cylinder, Cone and Lathe differ only in the profile they give to Turn,
 * and ReadPaint supplies the colours for these as well as for Tube and Torus.
 */
#include <glm/matrix.hpp>

#include "engine/geometry/shapes/shape.h"

namespace tide {
namespace {

Facets ReadFacets(Part& part, bool smooth) { return part.fields.Get("smooth", smooth) ? Facets::Smooth : Facets::Flat; }

// `colors` gives each row its own colour, and `stripes` each side; both start again when they run out.
Paint ReadPaint(Part& part, int sides) {
    const auto rows = part.fields.Get("colors", std::vector<Color>());
    const auto stripes = part.fields.Get("stripes", std::vector<Color>());
    return [=, plain = part.ColorOr(kStone), tone = part.tone](float along, float angle) {
        // Stripes win over rows. The angle runs from -pi to pi, so with 12 sides an angle of 0.1
        // falls on side 6.
        if (!stripes.empty()) return stripes[int((angle + kPi) / kTau * sides) % stripes.size()].Rgb() * tone;
        return rows.empty() ? plain : rows[int(along) % rows.size()].Rgb() * tone;
    };
}

void Box(Part& part) {
    const Vec3 half = part.fields.Size("size", Vec3(1)) / 2.0f;
    const float bevel = part.fields.Number("bevel", 0);
    part.mesh.Block(Mat4(1), half, bevel, part.ColorOr(kStone), part.fields.Count("chips", 0, 0));
}

void Ball(Part& part) {
    const Vec3 radii = part.fields.Size("size", Vec3(1)) / 2.0f;
    part.mesh.Ball({}, radii, part.ColorOr(kStone), part.fields.Count("rows", 6, 2));
}

void Turn(Part& part, const std::vector<Vec2>& profile) {
    const int sides = part.fields.Count("sides", 12, 3);
    // A prism keeps its corners at any distance, and turns a face to the front.
    if (sides <= 8) part.mesh.brush.detail = 1;
    // Half a side's turn: 45 degrees for 4 sides, 30 for 6.
    if (sides % 2 == 0) part.mesh.brush.frame *= Turned(180.0f / sides, kUp);
    part.mesh.Lathe({}, profile, sides, ReadPaint(part, sides), ReadFacets(part, false));
}

void Cylinder(Part& part) {
    const float radius = part.fields.Length("radius", 0.5f), height = part.fields.Length("height", 1);
    const float top = part.fields.Number("top", radius), bevel = part.fields.Number("bevel", 0);
    // The profile starts and ends on the axis, which closes the bottom and the top. With height 1
    // and bevel 0.1, the wall ends at 0.9 and the lid is 0.1 narrower than "top".
    if (bevel <= 0) return Turn(part, {{0, 0}, {radius, 0}, {top, height}, {0, height}});
    Turn(part, {{0, 0}, {radius, 0}, {top, height - bevel}, {top - bevel, height}, {0, height}});
}

void Cone(Part& part) {
    Turn(part, {{0, 0}, {part.fields.Length("radius", 0.5f), 0}, {0, part.fields.Length("height", 1)}});
}

void Lathe(Part& part) { Turn(part, part.fields.List<Vec2>("profile", 2)); }

void Tube(Part& part) {
    const auto points = part.fields.List<Vec3>("points", 2);
    const float radius = part.fields.Length("radius", 0.05f);
    const auto radii = part.fields.Get("radii", std::vector<Vec2>(points.size(), Vec2(radius)));
    const int sides = part.fields.Count("sides", 6, 3), steps = part.fields.Count("steps", 1, 1);
    const Vec3 side = part.fields.Get("side", kRight);
    const Paint paint = ReadPaint(part, sides);
    const Facets facets = ReadFacets(part, true);
    if (points.empty()) return;
    if (radii.size() != points.size()) return part.fields.Error("a Tube needs as many radii as points");

    std::vector<Knot> knots;
    for (std::size_t i = 0; i < points.size(); ++i) knots.push_back({points[i], radii[i].x, radii[i].y});
    // The mesh may already hold other parts, so the tube's own vertices are counted from here.
    const std::size_t first = part.mesh.Vertices().size();
    part.mesh.Tube(knots, steps, sides, paint, side, facets);

    // Each quad has added its own four corners, from which the two end rings can be read back.
    const std::vector<Vertex>& vertices = part.mesh.Vertices();
    // Three knots with one step and 6 sides give 48 vertices, and 48 / (4 * 1 * 2) = 6 quads
    // around.
    const std::size_t around = (vertices.size() - first) / (4 * steps * (knots.size() - 1));
    std::vector<Vec3> start, end;
    for (std::size_t i = 0; i < around; ++i) {
        // The start ring is read backwards and the end ring forwards, so that the two caps face
        // away from each other.
        start.push_back(vertices[first + 4 * (around - 1 - i)].position);
        end.push_back(vertices[vertices.size() - 4 * (around - i) + 3].position);
    }
    if (glm::determinant(part.mesh.brush.frame) < 0) {
        std::reverse(start.begin(), start.end());
        std::reverse(end.begin(), end.end());
    }
    // The positions read back have been through the frame already; drawing the caps in it would
    // apply it twice.
    part.mesh.brush.frame = Mat4(1);
    part.mesh.Polygon(start, paint(0, 0));
    // Half a span before the last knot, so the cap takes the colour of the last row: 3 knots give
    // 1.5, which is row 1.
    part.mesh.Polygon(end, paint(knots.size() - 1.5f, 0));
}

void Torus(Part& part) {
    const float radius = part.fields.Length("radius", 0.5f), girth = part.fields.Length("thickness", 0.1f) / 2;
    const float arc = part.fields.Length("arc", 360);
    const int steps = part.fields.Count("steps", 12, 2), sides = part.fields.Count("sides", 5, 3);
    const auto point = [&](int ring, float angle) {
        // "arc" is in degrees: 180 over 12 steps sets the rings 15 degrees apart.
        return Heading(arc * ring / steps) * (radius + girth * std::cos(angle)) - kUp * (girth * std::sin(angle));
    };
    part.mesh.Rings(steps, sides, point, ReadPaint(part, sides), ReadFacets(part, true));
}

void Wedge(Part& part) {
    const Vec3 size = part.fields.Size("size", Vec3(1)), half = size / 2.0f;
    // This is at right angles to the line from the top of the back to the bottom of the front. At
    // distance 0 the plane cuts through the middle of the box, and the hull is then raised to
    // stand on the ground.
    const Vec3 slope = glm::normalize(Vec3(0, size.z, size.y));
    part.mesh.Hull(Moved(kUp * half.y),
                   {{kRight, half.x}, {-kRight, half.x}, {kDown, half.y}, {-kForward, half.z}, {slope, 0}},
                   [&](int) { return part.ColorOr(kStone); });
}

constexpr ShapeKind kShapes[] = {
    {"Box", Box},     {"Ball", Ball}, {"Cylinder", Cylinder}, {"Cone", Cone},
    {"Lathe", Lathe}, {"Tube", Tube}, {"Torus", Torus},       {"Wedge", Wedge},
};

}  // namespace

std::span<const ShapeKind> BasicShapes() { return kShapes; }

}  // namespace tide
