/*
 * Builds a palm and a broad-leaved tree around a trunk made of tubes. Both read their fields
 * before they branch on the purpose, and their solid versions stop at the trunk or a post. The
 * palm puts its fronds on the point where its trunk curve ends, while the tree hangs foliage on
 * its top and on the ends of its boughs. Fronds draw on sequences of their own, so their detail
 * does not disturb the rolls that follow.
 */
#include "engine/geometry/shapes/shape.h"

namespace tide {
namespace {

struct PalmTrunk {
    float height;
    Vec3 lean;

    // Runs from 0.15 below the ground at t = 0 to the full lean and height at t = 1. Halfway
    // along, 0.675 of the lean is already used up, so the trunk leans out low and straightens
    // towards the crown.
    Vec3 At(float t) const {
        return lean * (t * (1.7f - 0.7f * t)) + kUp * ((height + 0.15f) * t * (0.7f + 0.3f * t) - 0.15f);
    }
    // The sixth power matters near the ground alone: the radius is 0.255 at the foot, about 0.136
    // halfway and 0.105 at the crown.
    static float Radius(float t) { return 0.105f + 0.06f * (1 - t) + 0.09f * std::pow(1 - t, 6.0f); }
};

// `age` runs from 0, young and upright, to 1, old and drooping.
void AddFrond(Part& part, Vec3 crown, Vec3 out, float age, Vec3 color) {
    Random random(part.mesh.random.Int(0, 1 << 30));
    const int leaflets = part.purpose == Purpose::Near ? 13 : 5;
    const float rise = Lerp(1.05f, 0.05f, age),
                span = Lerp(1.5f, 2.2f, SmoothStep(0, 0.5f, age)) * random.Float(0.9f, 1.1f);
    const Vec3 side = glm::cross(out, kUp);
    const Vec3 dark = glm::mix(color, kLeafDark, 0.25f + age * 0.75f), light = glm::mix(kLeafLight, color, age * 0.8f);
    const Vec3 middle = glm::mix(dark, light, 0.6f);
    const auto rib = [&](float t) {
        // At the tip the height is (rise - 0.62) * span: about 0.43 of the span above the crown
        // for the youngest frond and 0.57 below it for the oldest.
        return crown + (out * (t - 0.12f * t * t) + kUp * (rise * t - 0.62f * t * t)) * span;
    };
    for (int i = 0; i < leaflets; ++i) {
        // Starts a tenth of the way out, leaving a bare stem. Leaflets are longest near t = 0.4
        // and shrink to 0.3 of that at the tip.
        const float t = 0.1f + 0.9f * i / leaflets,
                    reach = span * 0.23f * (0.3f + 0.7f * std::sin(kPi * std::pow(t, 0.75f)));
        // Leaflets begin 0.9 / leaflets apart but are 1 / leaflets long on the rib, so each
        // overlaps the next a little.
        const Vec3 from = rib(t), to = rib(t + 1.0f / leaflets), run = glm::normalize(to - from);
        for (float half : {-1.0f, 1.0f}) {
            const Vec3 tip = to + (side * half * 0.85f + run * 0.5f - kUp * random.Float(0.3f, 0.55f)) * reach;
            const Vec3 belly = glm::mix(from, tip, 0.55f) - run * (0.3f * span / leaflets) + kUp * reach * 0.1f;
            // The two triangles share the edge from `belly` to `to` with the same colours on it,
            // so the fold shows in the form and not as a seam of colour.
            part.mesh.Leaf(from, to, belly, dark, dark, middle);
            part.mesh.Leaf(belly, to, tip, middle, dark, light);
        }
    }
}

// The bands of bark are open at the top: without a core, one would look down through the trunk.
void AddTrunkCore(Part& part, const PalmTrunk& trunk, Vec3 color) {
    constexpr int kRows = 5;
    std::vector<Knot> knots;
    for (int i = 0; i <= kRows; ++i) {
        const float t = float(i) / kRows;
        // At 0.8 of the trunk's radius the core stays inside the bands, whose narrow ends are at
        // 0.88.
        knots.push_back({trunk.At(t), PalmTrunk::Radius(t) * 0.8f});
    }
    part.mesh.Tube(knots, 1, 7, Plain(color), kRight, Facets::Flat);
}

void Palm(Part& part) {
    const PalmTrunk trunk{part.fields.Length("height", 4), kForward * part.fields.Number("lean", 1)};
    // At least two fronds are needed, because their age is found by dividing by one less than
    // their number.
    const int fronds = part.fields.Count("fronds", 12, 2), nuts = part.fields.Count("nuts", 3, 0);
    const Vec3 bark = part.fields.Rgb("bark", Hex(0xCFA06A)), crown = trunk.At(1);
    const int bands = part.purpose == Purpose::Near ? 13 : 5;
    for (int i = 0; i < bands; ++i) {
        const float t = float(i) / bands, radius = PalmTrunk::Radius(t);
        // Each band widens upwards and runs 6 percent beyond its share, so its lip stands around
        // the narrow foot of the next one.
        part.mesh.Tube({{trunk.At(t), radius * 0.88f}, {trunk.At(t + 1.06f / bands), radius * 1.04f}}, 1, 7,
                       Plain(i % 2 ? bark : bark * 0.88f), kRight, Facets::Flat);
    }
    if (part.purpose == Purpose::Solid) return;
    if (part.purpose == Purpose::Near) AddTrunkCore(part, trunk, bark * 0.7f);

    for (int i = 0; i < nuts && part.purpose == Purpose::Near; ++i) {
        part.mesh.Ball(crown + Around(i * 2.1f) * 0.17f - kUp * 0.15f, Vec3(0.13f), Hex(i % 2 ? 0x8FA03A : 0x7A5230),
                       4);
    }
    // Comes after the trunk and the nuts, which therefore stay still. The fronds sway about the
    // crown.
    const Swaying swaying(part.mesh, crown, 2, 0.09f);
    for (int i = 0; i < fronds; ++i) {
        AddFrond(part, crown, Around(i * kGoldenAngle + part.Roll(0, 0.3f)), i / (fronds - 1.0f), part.ColorOr(kLeaf));
    }
}

// A broad-leaved tree on buttress roots.
void Tree(Part& part) {
    constexpr int kRoots = 5;
    const float height = part.fields.Length("height", 6), spread = part.fields.Length("spread", height * 0.45f);
    const int boughs = part.fields.Count("boughs", 4, 0), leaves = part.fields.Count("leaves", 34, 0);
    const Vec3 bark = part.fields.Rgb("bark", Hex(0x9A7552));
    const float girth = 0.12f + height * 0.04f;
    // Returns before any roll is made. A height of 6 gives a girth of 0.36 and so a post of radius
    // 0.47 that is 3.6 high, below the crown.
    if (part.purpose == Purpose::Solid) return AddPost(part.mesh, {}, girth * 1.3f, height * 0.6f);

    const Vec3 color = part.ColorOr(glm::mix(Hex(0x379547), kTurf, part.Roll(0.3f, 0.8f)));
    const Vec3 bend = Around(part.Roll(0, kTau)) * girth, fork = bend + kUp * height * 0.5f;
    // Leaves room for the foliage: with a height of 6 and the default spread of 2.7, `top` is at
    // 4.92, and the crown's upright radius of 1.13 brings it to about 6.
    const Vec3 top = kUp * (height - spread * 0.4f);
    part.mesh.Tube({{kDown * 0.4f, girth * 1.3f},
                    {kUp * height * 0.22f - bend * 0.4f, girth * 0.9f},
                    {fork, girth * 0.8f},
                    {top, girth * 0.4f}},
                   2, 7, Plain(bark), kRight, Facets::Flat);
    for (int i = 0; i < kRoots; ++i) {
        // The roots are 72 degrees apart and stray by up to a quarter of that, so two neighbours
        // keep at least 36 degrees between them.
        const Vec3 out = Around((i + part.Roll(-0.25f, 0.25f)) * kTau / kRoots) * girth;
        // A root starts inside the trunk well above the ground and ends 0.15 below it. The second
        // knot has two radii, which makes the root taller than wide there, like a buttress.
        part.mesh.Tube({{out * 0.2f + kUp * girth * 3.5f, girth * 0.3f},
                        {out * 1.1f + kUp * girth * 0.9f, girth * 0.35f, girth * 0.55f},
                        {out * 3.2f - kUp * 0.15f, girth * 0.15f}},
                       1, 4, Plain(bark * 0.92f), glm::cross(out, kUp), Facets::Flat);
    }
    AddFoliage(part.mesh, top, Vec3(0.72f, 0.42f, 0.72f) * spread, color * 1.05f, leaves);
    for (int i = 0; i < boughs; ++i) {
        // With no boughs the loop does not run, so nothing is divided by zero.
        const Vec3 out = Around((i + part.Roll(-0.2f, 0.2f)) * kTau / boughs) * spread;
        const Vec3 end = out * 0.66f + kUp * height * part.Roll(0.62f, 0.76f);
        // Starts one girth below the fork, within the trunk, so that the open end of the bough is
        // hidden.
        part.mesh.Tube({{fork - kUp * girth, girth * 0.5f},
                        {glm::mix(fork, end, 0.6f) - kUp * girth, girth * 0.36f},
                        {end, girth * 0.2f}},
                       1, 5, Plain(bark), kUp, Facets::Flat);
        AddFoliage(part.mesh, end, Vec3(0.52f, 0.3f, 0.52f) * spread * part.Roll(0.85f, 1.1f), color, leaves);
    }
}

constexpr ShapeKind kShapes[] = {{"Palm", Palm}, {"Tree", Tree}};

}  // namespace

std::span<const ShapeKind> TreeShapes() { return kShapes; }

}  // namespace tide
