/*
 * Builds thin shapes from outlines, strips and fans of points. Extrude and Star both hand an
 * outline to AddPrism, which walls it in and cuts its two faces into triangles. Spiral, Sheet and
 * Decal add single-layer surfaces, and Decal also sets the brush's texture and shading before it
 * adds its corners.
 */
#include "engine/geometry/shapes/shape.h"
#include "engine/scene/world.h"

// Shapes drawn in the xy plane, with their front to +z.
namespace tide {
namespace {

// Positive when b lies anticlockwise of a.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// An ear is a corner that can be cut off without losing anything else of the outline. Straight
// corners pass as well, or points along an edge could never be removed. Points equal to a corner
// are ignored, so that repeated ones don't block the cut.
bool IsEar(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - a) >= 0 && std::none_of(outline.begin(), outline.end(), [&](Vec2 p) {
               if (p == a || p == b || p == c) return false;
               return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
           });
}

void AddPrism(Part& part, std::vector<Vec2> outline, float depth) {
    const Vec3 color = part.ColorOr(kStone);
    const auto front = [&](Vec2 point) { return Vec3(point, depth / 2); };
    const auto back = [&](Vec2 point) { return Vec3(point, -depth / 2); };
    // Reads the outline by reference, so it follows the reversal and the cuts below.
    const auto at = [&](std::size_t i) { return outline[i % outline.size()]; };
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(at(i), at(i + 1));
    // The sum is twice the signed area. Below zero the outline runs clockwise, but the ear test
    // and the facing of the walls need it anticlockwise.
    if (area < 0) std::reverse(outline.begin(), outline.end());

    // The walls come first, because cutting the faces uses up the outline.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        part.mesh.Polygon({back(at(i)), back(at(i + 1)), front(at(i + 1)), front(at(i))}, color);
    }
    // Each round removes one corner, so a star of 10 corners takes 8 triangles on each face.
    while (outline.size() >= 3) {
        std::size_t i = 0;
        while (i < outline.size() && !IsEar(outline, at(i), at(i + 1), at(i + 2))) ++i;
        if (i == outline.size()) return part.fields.Error("the outline crosses itself");
        part.mesh.Triangle(front(at(i)), front(at(i + 1)), front(at(i + 2)), color);
        part.mesh.Triangle(back(at(i + 2)), back(at(i + 1)), back(at(i)), color);
        // The tip of the ear goes. Its index wraps, since an ear found at the last corner has its
        // tip at the first.
        outline.erase(outline.begin() + (i + 1) % outline.size());
    }
}

void Extrude(Part& part) { AddPrism(part, part.fields.List<Vec2>("outline", 3), part.fields.Length("depth", 0.1f)); }

void Star(Part& part) {
    const int points = part.fields.Count("points", 5, 2);
    const float radius = part.fields.Length("radius", 0.5f), inner = part.fields.Length("inner", radius * 0.45f);
    std::vector<Vec2> outline;
    // Five points give 10 corners 36 degrees apart, with tips at the even ones and the first
    // straight up. They run clockwise, which AddPrism turns round.
    for (int i = 0; i < points * 2; ++i) outline.push_back(Flat(Around(i * kPi / points)) * (i % 2 ? inner : radius));
    AddPrism(part, outline, part.fields.Length("depth", 0.05f));
}

void Spiral(Part& part) {
    const float radius = part.fields.Length("radius", 0.4f), turns = part.fields.Length("turns", 2);
    const float half = part.fields.Length("width", radius * 0.18f) / 2;
    // Two turns take 27 steps, or 15 at low detail. The added 1 keeps `steps` above zero, by which
    // `point` divides.
    const int steps = int(turns * (part.mesh.brush.detail < 1 ? 7 : 13)) + 1;
    const auto point = [&](int step, float out) {
        const float t = float(step) / steps;
        // The middle line runs from `half` to radius - half, so the strip starts at the centre and
        // its outer edge ends at the radius.
        return Vec3(Flat(Around(t * turns * kTau)) * (Lerp(half, radius - half, t) + out), 0);
    };
    for (int i = 0; i < steps; ++i) {
        part.mesh.Polygon({point(i, half), point(i, -half), point(i + 1, -half), point(i + 1, half)},
                          part.ColorOr(kStone));
    }
}

void Sheet(Part& part) {
    const auto points = part.fields.List<Vec3>("points", 3);
    const Vec3 color = part.ColorOr(kStone);
    if (points.empty()) return;
    const Swaying swaying(part.mesh, points[0], glm::distance(points[0], points[2]), part.fields.Number("flutter", 0));
    for (std::size_t i = 2; i < points.size(); ++i) {
        // A fan about the first point, which is also where the swaying is anchored.
        part.mesh.Leaf(points[0], points[i - 1], points[i], color, color, color);
    }
}

void Decal(Part& part) {
    const Vec2 size = part.fields.Get("size", Vec2(1));
    const Vec4 crop = part.fields.Get("crop", Vec4(0, 0, 1, 1));
    Finish& finish = part.mesh.brush.material;
    finish.texture = part.fields.Get("texture", std::string());
    // Any shading other than Lit was chosen on purpose and stays.
    if (finish.shading == Shading::Lit) finish.shading = Shading::Decal;
    if (finish.texture.empty()) return;
    // A sprite need not be a file; the renderer reports one that is missing.
    if (!finish.texture.starts_with("Sprites/") && !World::Current().GetAssets().Locate(finish.texture)) {
        return part.fields.Error(fmt::format("there is no picture \"{}\"", finish.texture));
    }
    // Whoever faces the front has -x on their right.
    const auto corner = [&](Vec2 at) {
        return part.mesh.AddVertex(Vec3((0.5f - at) * size, 0), kForward, part.ColorOr(kWhite),
                                   glm::mix(Vec2(crop.x, crop.y), Vec2(crop.z, crop.w), at));
    };
    std::vector<std::uint32_t> corners;
    if (part.fields.Get("round", false)) {
        constexpr int kSides = 24;
        for (int side = 0; side < kSides; ++side) {
            const float angle = glm::radians(360.0f * float(side) / kSides);
            // The circle is laid out in picture coordinates, so an uneven size makes an ellipse,
            // and the crop applies as it does to the square.
            corners.push_back(corner(0.5f + 0.5f * Vec2(std::cos(angle), std::sin(angle))));
        }
    } else {
        corners = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    }
    for (std::size_t i = 2; i < corners.size(); ++i) part.mesh.AddTriangle(corners[0], corners[i - 1], corners[i]);
}

constexpr ShapeKind kShapes[] = {
    {"Extrude", Extrude},
    {"Star", Star},
    {.name = "Spiral", .build = Spiral, .solid = false},
    {.name = "Sheet", .build = Sheet, .glow = 0.6f, .solid = false},
    {.name = "Decal", .build = Decal, .solid = false},
};

}  // namespace

std::span<const ShapeKind> FlatShapes() { return kShapes; }

}  // namespace tide
