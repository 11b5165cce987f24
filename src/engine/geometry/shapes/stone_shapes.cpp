/*
 * Builds rocks, crags, peaks, columns, masonry and stairs out of hulls, blocks, rings and
 * polygons. Several builders choose their geometry by purpose: the solid version is a plain body
 * to collide with, and the finest pieces are added for Near alone. Masonry passes each face to a
 * routine that lays out rows, which in turn has the stones made one by one. Random rolls vary
 * tones, joints and outlines, so the order of the rolls is part of the result.
 */
#include "engine/geometry/shapes/crag.h"
#include "engine/geometry/shapes/shape.h"

namespace tide {
namespace {

// The boulder split into cells, each around one of some points, with dark gaps between them.
void AddCrackedRock(Part& part, Vec3 color, int facets, int pieces) {
    constexpr float kGap = 0.02f, kGapShade = 0.42f;
    const std::vector<CuttingPlane> whole = RockPlanes(part.mesh.random, facets),
                                    cells = RockPlanes(part.mesh.random, pieces);
    part.mesh.Hull(Scaled(0.8f), whole, [&](int) { return color * kGapShade; });
    for (const CuttingPlane& cell : cells) {
        std::vector<CuttingPlane> planes = whole;
        for (const CuttingPlane& other : cells) {
            // The normals of `cells` serve as points. The plane halfway between two of them passes
            // through the centre, and the offset of -kGap pulls each side back by 0.02, leaving
            // 0.04 between neighbours. A cell must skip itself, as the difference would be a zero
            // vector that cannot be normalized.
            if (&other != &cell) planes.push_back({glm::normalize(other.normal - cell.normal), -kGap});
        }
        const Vec3 tone = color * part.Roll(0.92f, 1.08f);
        // The outer planes come first in `planes`, so an index below `facets` is the rock's
        // surface and any other is a wall of a gap.
        part.mesh.Hull(Scaled(part.Roll(0.96f, 1.04f)), planes,
                       [&](int plane) { return plane < facets ? tone : color * kGapShade; });
    }
}

void Rock(Part& part) {
    const Vec3 radii = part.fields.Size("size", Vec3(1)) / 2.0f, color = part.ColorOr(Hex(0xB5A8A0));
    const int facets = part.fields.Count("facets", 22, 8), pieces = part.fields.Count("pieces", 1, 1, 30);
    // The turn applies before the scaling, so it changes which way the facets face but leaves the
    // size along the axes.
    part.mesh.brush.frame *= Scaled(radii) * Turned(part.Roll(0, 360), kUp);
    if (pieces > 1 && part.purpose != Purpose::Solid) return AddCrackedRock(part, color, facets, pieces);
    part.mesh.Rock(Mat4(1), color, facets);
}

void CragShape(Part& part) {
    // The depth is given as a positive number and passed on negated, as a level below the origin.
    Crag crag{part.fields.Length("radius", 2.5f), -part.fields.Length("depth", 2.5f), part.fields.Length("height", 5),
              part.ColorOr(kCliff), part.fields.Rgb("turf", kTurf)};
    if (part.fields.Get("bare", false)) crag.turf.reset();
    // Read after the crag is made, because the crag's own value is the default.
    crag.course = part.fields.Length("course", crag.course);
    crag.Build(part.mesh, part.purpose);
}

// A mountain for the horizon.
void Peak(Part& part) {
    constexpr int kRows = 5;
    const float radius = part.fields.Length("radius", 20), height = part.fields.Length("height", 12);
    const auto point = [&](int ring, float angle) {
        const float t = float(ring) / kRows;
        // The power makes the slopes hollow: at t = 0.6 the radius is about 0.32 of the full one,
        // not 0.4. At t = 1 it is zero, so the roll cannot pull the summit apart.
        return Around(angle) * (radius * std::pow(1 - t, 1.25f) * part.Roll(0.85f, 1.2f)) + kUp * (height * t);
    };
    part.mesh.brush.detail = 1;
    part.mesh.Rings(kRows, 12, point, Plain(part.ColorOr(Hex(0x2F8F6A))), Facets::Flat);
}

// Fluted drums, one upon another.
void Column(Part& part) {
    constexpr float kDrumHeight = 0.55f;
    constexpr int kFlutes = 8;
    const float radius = part.fields.Length("radius", 0.31f), height = part.fields.Length("height", 2);
    const bool broken = part.fields.Get("broken", false);
    const Vec3 color = part.ColorOr(kStone);
    // Rounds to the nearest whole number of drums and then stretches them to fit: a height of 2
    // gives 4 drums of 0.5. At least one remains, so the division below holds for low columns.
    const int drums = part.purpose == Purpose::Near ? std::max(1, int(height / kDrumHeight + 0.5f)) : 1;
    const float drum = height / drums, slant = part.Roll(0, kTau);
    // Height and relative radius of each ring: a narrowed foot, the full girth just above it, the
    // top edge, and the centre of the top, which closes the drum.
    const float rise[] = {0, 0.035f, drum, drum}, girth[] = {0.86f, 1, 1, 0};

    for (int i = 0; i < drums; ++i) {
        const Vec3 base = part.RollDirection() * Vec3(0.015f, 0, 0.015f) + kUp * (i * drum);
        const Vec3 tone = color * part.Roll(0.95f, 1.06f);
        const bool jagged = broken && i + 1 == drums;
        const auto point = [&](int ring, float angle) {
            // Ranges from 0.86 in a groove to 1.03 on a ridge. Two sides to a flute are enough for
            // the corners to fall on ridges and grooves in turn.
            const float flute = 1.03f - 0.085f * (1 + std::cos(angle * kFlutes));
            // The break tilts and roughens the top edge of the last drum. Multiplying by the girth
            // leaves the centre of the top at its height.
            const float jag = radius * (0.5f * std::sin(angle + slant) + 0.15f * std::sin(angle * 4)) * girth[ring];
            return base + Around(angle) * (radius * (1.03f - 0.1f * i / drums) * flute * girth[ring]) +
                   kUp * (rise[ring] + (jagged && ring > 1 ? jag : 0));
        };
        const auto paint = [&](float row, float) { return row < 1 ? tone * 0.78f : tone; };
        part.mesh.Rings(3, kFlutes * 2, point, paint, Facets::Flat);
    }
}

// A rectangle that faces +z, to be covered with stones that stand `relief` proud of it.
struct Courses {
    Vec2 size, stone;
    float relief;
};

void AddFacingStone(Part& part, Vec2 low, Vec2 high, float relief) {
    const Vec3 color = part.ColorOr(kStone) * part.Roll(0.88f, 1.03f);
    // In the same order as the corners of `foot`, so that a positive wear always moves a corner
    // towards the middle of the stone.
    const Vec2 inward[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<Vec3> foot{{low, 0}, {high.x, low.y, 0}, {high, 0}, {low.x, high.y, 0}}, face;
    for (int i = 0; i < 4; ++i) {
        const Vec2 wear{part.Roll(0.7f, 1.9f), part.Roll(0.7f, 1.9f)};
        face.push_back(foot[i] + Vec3(inward[i] * wear, 1) * relief);
    }
    part.mesh.Polygon(face, color);
    // The sloping sides are left out unless near. The wear has been rolled by then, so both
    // versions have the same face.
    if (part.purpose != Purpose::Near) return;
    for (int i = 0; i < 4; ++i)
        part.mesh.Polygon({foot[i], foot[(i + 1) % 4], face[(i + 1) % 4], face[i]}, color * 0.9f);
}

void AddCourses(Part& part, const Mat4& place, const Courses& courses) {
    const MeshBuilder::Scope scope(part.mesh, place * Moved(Vec3(-courses.size / 2.0f, 0)));
    // Whole stones are fitted to the face: a width of 4 with stones of 1.1 gives 4 stones of 1.
    // The lower limit of one keeps a small face covered and the divisor above zero.
    const Vec2 count = glm::max(glm::round(courses.size / courses.stone), 1.0f), stone = courses.size / count;
    for (int row = 0; row < count.y; ++row) {
        // Odd rows start half a stone early and are cut at both ends: with 4 stones to a row they
        // hold a half, three whole ones and a half.
        const float stagger = row % 2 == 1 && count.x > 1 ? -0.5f : 0;
        for (float column = stagger; column < count.x; ++column) {
            AddFacingStone(part, Vec2(std::max(column, 0.0f), row) * stone,
                           Vec2(std::min(column + 1, count.x), row + 1) * stone, courses.relief);
        }
    }
}

// A box faced with stones on its sides and top: a wall, a platform or a pavement.
void Masonry(Part& part) {
    const Vec3 size = part.fields.Size("size", {4, 2, 0.7f});
    const float length = part.fields.Length("stone", 1.1f), course = part.fields.Length("course", 0.55f);
    const Vec3 color = part.ColorOr(kStone);
    if (part.purpose == Purpose::Solid) return part.mesh.Block(Moved(kUp * size.y / 2.0f), size / 2.0f, 0, color);

    const float relief = std::min(0.03f, size.y / 8);
    // The core is smaller by the relief on four sides and the top, so that the stones bring it
    // back to the given size. The underside gets no stones.
    const Vec3 core = size - Vec3(2, 1, 2) * relief;
    part.mesh.brush.frame *= Moved(kUp * core.y / 2.0f);
    part.mesh.Block(Mat4(1), core / 2.0f, 0, color * 0.78f);
    for (int side = 0; side < 4; ++side) {
        // On the odd sides width and depth change places: `plan.x` is the width of the face and
        // `plan.y` the extent across it.
        const Vec2 plan = side % 2 ? Vec2(core.z, core.x) : Flat(core);
        AddCourses(part, Turned(side * 90.0f, kUp) * Moved(kForward * plan.y / 2.0f),
                   {{plan.x, core.y}, {length, course}, relief});
    }
    AddCourses(part, Moved(kUp * core.y / 2.0f) * Turned(-90, kRight), {Flat(core), Vec2(length), relief});
}

// They rise towards -z. What collides is a ramp, so that steps of any height can be walked.
void Stairs(Part& part) {
    constexpr float kRiser = 0.2f, kSlabWidth = 1.3f;
    const Vec3 size = part.fields.Size("size", {2, 1, 2});
    const int steps = part.fields.Count("steps", std::max(1, int(size.y / kRiser + 0.5f)), 1);
    const Vec3 color = part.ColorOr(kStone), half = size / 2.0f;
    const float tread = size.z / steps, riser = size.y / steps;
    if (part.purpose == Purpose::Solid) {
        // Through the middle of each tread, so that feet neither hover nor sink by more than half a step.
        const Vec3 slope = glm::normalize(Vec3(0, size.z, size.y));
        // With a size of {2, 1, 2} and 5 steps, the middle of the first tread is at z = 0.8, where
        // the ramp is 0.5 + 0.1 - 0.4 = 0.2 high, just the top of that step.
        const std::vector<CuttingPlane> planes{{kRight, half.x}, {-kRight, half.x},   {kDown, half.y},
                                               {kUp, half.y},    {-kForward, half.z}, {slope, slope.y * riser / 2}};
        return part.mesh.Hull(Moved(kUp * half.y), planes, [&](int) { return color; });
    }
    const int slabs = std::max(1, int(size.x / kSlabWidth + 0.5f));
    for (int step = 0; step < steps; ++step) {
        const float top = riser * (step + 1), z = half.z - tread * (step + 0.5f);
        float left = -half.x;
        for (int slab = 1; slab <= slabs; ++slab) {
            // Each inner joint strays by up to 0.3 of a slab, so two joints stay at least 0.4 of a
            // slab apart and cannot cross. The last slab ends at the edge exactly.
            const float right = slab == slabs ? half.x : -half.x + size.x * (slab + part.Roll(-0.3f, 0.3f)) / slabs;
            // Every slab reaches down to the ground, and its extra 8 percent of depth overlaps the
            // steps before and behind it.
            part.mesh.Block(Moved({(left + right) / 2, top / 2, z}), Vec3(right - left, top, tread * 1.08f) / 2.0f,
                            0.018f, color * part.Roll(0.9f, 1.03f));
            left = right;
        }
    }
}

constexpr ShapeKind kShapes[] = {
    {"Rock", Rock, 0.8f},  {"Crag", CragShape, 0.8f}, {.name = "Peak", .build = Peak, .solid = false},
    {"Column", Column, 1}, {"Masonry", Masonry, 1},   {"Stairs", Stairs, 1},
};

}  // namespace

std::span<const ShapeKind> StoneShapes() { return kShapes; }

}  // namespace tide
