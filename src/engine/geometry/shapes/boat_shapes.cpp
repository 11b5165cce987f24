/*
 * Builds a wooden hull from planks, a flat stern, a gunwale and ribs, whole or broken. BoatHull
 * draws the same half twice, once mirrored, and AddSide lays its timbers along the curves that
 * HullLines::At gives. Because planks, rim and ribs all take their points from that one function,
 * a change to the curves moves them together.
 */
#include "engine/geometry/shapes/shape.h"

namespace tide {
namespace {

// These count the gaps, so the stations run from 0 to 8 and the plank edges from 0 to 5.
constexpr int kStations = 8;
constexpr int kPlanks = 5;
constexpr float kPlankThickness = 0.06f;

// The starboard half of a hull, keel on the origin and bow to +z.
struct HullLines {
    Vec3 size;

    // `station` counts from the stern and `plank` from the keel; `inset` moves in from the outer skin.
    Vec3 At(float station, float plank, float inset = 0) const {
        const float t = station / kStations, angle = plank / kPlanks * kPi / 2;
        // Zero over the rear 40 percent of the length, then rising to 1 at the bow. There the beam
        // falls to nothing, so the two halves meet.
        const float fore = std::max(0.0f, (t - 0.4f) / 0.6f);
        const float beam = size.x / 2 * Lerp(0.74f, 1, SmoothStep(-0.1f, 0.4f, t)) * (1 - std::pow(fore, 2.4f));
        // With a height of 0.7, the bow's keel lies at 0.14 and its rim at 0.91.
        const float keel = size.y * 0.2f * std::pow(fore, 4.0f) + inset, sheer = size.y * (1 + 0.3f * fore * fore);
        const float rise = 1 - std::cos(angle);
        // The width stops at 0, so that an inset near the bow can't cross the middle. The last
        // term draws the inner skin in from both ends.
        return {std::max(0.0f, beam - inset) * std::pow(std::sin(angle), 0.8f), Lerp(keel, sheer, rise),
                size.z * (t - 0.5f - 0.12f * fore * (1 - rise)) + inset * (1 - 2 * t)};
    }
};

void AddPlank(Part& part, const HullLines& lines, int plank, int firstStation, Vec3 outside, Vec3 inside) {
    const auto strip = [&](Vec2 from, Vec2 to, Vec3 color) {  // Each edge is (plank, inset).
        for (int i = firstStation; i < kStations; ++i) {
            part.mesh.Polygon({lines.At(i, from.x, from.y), lines.At(i, to.x, to.y), lines.At(i + 1, to.x, to.y),
                               lines.At(i + 1, from.x, from.y)},
                              color);
        }
    };
    // The inner strip swaps its edges, which reverses the winding and makes it face inwards.
    strip({plank, 0}, {plank + 1, 0}, outside);
    strip({plank + 1, kPlankThickness}, {plank, kPlankThickness}, inside);
}

void AddSide(Part& part, const HullLines& lines, const std::vector<Color>& paint, float broken) {
    const Vec3 wood = part.ColorOr(Hex(0xA85F32));
    int firstStation = 0;
    for (int plank = 0; plank < kPlanks; ++plank) {
        // Damage eats in from the stern, further on higher planks. At 1 the top plank loses
        // between 3.6 and 8 stations, and the limit of 7 below leaves it at least its last strip.
        const float torn = broken * kStations * (plank + 1) / kPlanks * part.Roll(0.45f, 1);
        firstStation = std::min(int(torn), kStations - 1);
        const float tone = plank % 2 ? 0.88f : 1;
        const Vec3 outside = paint.empty() ? wood * tone : paint[plank % paint.size()].Rgb();
        AddPlank(part, lines, plank, firstStation, outside, wood * tone * 1.08f);
        if (broken > 0) continue;
        // Only a whole hull gets a stern. Each board reaches in to the middle, where the mirrored
        // half meets it, and is drawn both ways round to be seen from inside too.
        const auto transom = [&](float at) { return lines.At(0, at) * Vec3(0, 1, 1); };
        std::vector<Vec3> board{transom(plank), transom(plank + 1), lines.At(0, plank + 1), lines.At(0, plank)};
        part.mesh.Polygon(board, outside);
        std::reverse(board.begin(), board.end());
        part.mesh.Polygon(board, wood * tone);
    }

    const float timber = 0.03f + lines.size.x * 0.015f;
    std::vector<Knot> gunwale;
    // firstStation still holds the top plank's value, so the rim begins where that plank does.
    for (int i = firstStation; i <= kStations; ++i)
        gunwale.push_back({lines.At(i, kPlanks, kPlankThickness / 2), timber * 1.3f});
    part.mesh.Tube(gunwale, 1, 4, Plain(wood * 0.8f), kUp, Facets::Flat);
    // A whole hull has ribs at stations 1, 3 and 5, a broken one at 1 to 6. Where the top plank is
    // gone, they end at uneven heights.
    for (int i = 1; i<kStations - 1; i += broken> 0 ? 1 : 2) {
        const float reach = i < firstStation ? part.Roll(0.75f, 1.1f) : 1;
        std::vector<Knot> rib;
        for (float t : {0.0f, 0.3f, 0.6f, 0.8f, 1.0f})
            rib.push_back(
                {lines.At(i, t * reach * kPlanks, kPlankThickness + timber / 2), t < 1 ? timber : timber / 3});
        part.mesh.Tube(rib, 1, 4, Plain(wood * 0.75f), kForward, Facets::Flat);
    }
}

void BoatHull(Part& part) {
    const HullLines lines{part.fields.Size("size", {1.6f, 0.7f, 4})};
    const auto paint = part.fields.Get("colors", std::vector<Color>());
    const float broken = Clamp01(part.fields.Number("broken", 0));
    for (float side : {1.0f, -1.0f}) {
        const MeshBuilder::Scope scope(part.mesh, Scaled({side, 1, 1}));
        AddSide(part, lines, paint, broken);
    }
}

constexpr ShapeKind kShapes[] = {{"BoatHull", BoatHull, 0.5f}};

}  // namespace

std::span<const ShapeKind> BoatShapes() { return kShapes; }

}  // namespace tide
