/*
 * Builds corals, sponges, weed, fish and shells from tubes, triangles and rings, and offers the
 * builders as a table of named kinds. A builder takes its colour and fields from the part, draws
 * its chance values from random sequences and adds its geometry to the part's mesh. The branching
 * forms recurse with a fork count that falls to zero, where the finest tips are left out unless
 * the purpose is Near. Forms that bend declare a Swaying object before their geometry, because its
 * destructor gives the vertices added since then their sway.
 */
#include "engine/geometry/shapes/shape.h"

namespace tide {
namespace {

constexpr Vec3 kCoral = Hex(0xFF6F8E), kCoralTip = Hex(0xFFF0DC);

// Branches draw on their own sequences, so that the distant mesh can leave the twigs out and keep its form.
struct Branch {
    Vec3 root, direction;
    float length;
    int forks;
    int seed;
};

// Draws one branch and recurses from its end until `forks` reaches 0. With 3 forks at the root
// there are 4, then 3, then 2 children to a branch: 1 + 4 + 12 branches and 24 twigs. A child's
// seed comes from its parent's sequence, so a twig that returns early changes nothing elsewhere.
void AddAntler(Part& part, const Branch& branch) {
    Random random(branch.seed);
    const Vec3 end = branch.root + branch.direction * branch.length;
    // Thinner branches are paler: the share of the tip colour is 0.04 at 3 forks, 0.08 at 2, 0.2
    // at 1 and 0.4 on a twig.
    const Paint paint = Plain(glm::mix(part.ColorOr(kCoral), kCoralTip, 0.4f / (1 + branch.forks * branch.forks)));
    const float radius = 0.026f + branch.forks * 0.013f;
    if (branch.forks == 0) {
        if (part.purpose != Purpose::Near) return;
        return part.mesh.Tube({{branch.root, radius * 1.1f}, {end, radius}, {end + branch.direction * radius, 0}}, 1, 4,
                              paint);
    }
    // The tube runs 0.02 past `end`, where the children start, so that the joint is buried in
    // them.
    part.mesh.Tube({{branch.root, radius * 1.15f}, {end + branch.direction * 0.02f, radius * 0.85f}}, 1, 4, paint);
    for (int i = 0; i < (branch.forks > 2 ? 4 : 2 + branch.forks / 2); ++i) {
        const Vec3 direction =
            glm::normalize(branch.direction + RandomDirection(random) * Vec3(1.1f, 0.3f, 1.1f) + kUp * 0.2f);
        AddAntler(part, {end, direction, branch.length * random.Float(0.7f, 0.95f), branch.forks - 1,
                         random.Int(0, 1 << 30)});
    }
}

void BranchCoral(Part& part) { AddAntler(part, {kDown * 0.22f, kUp, 0.33f, 3, part.mesh.random.Int(0, 1 << 30)}); }

// Draws a flat rib and two shorter ones that fork from its end. The rolls do not depend on the
// purpose: the tilt in `direction` is rolled even for a tip that is not drawn, so the ribs after
// it keep their angles and lengths.
void AddFanRib(Part& part, Vec3 root, float angle, float length, int forks) {
    const Vec3 direction{std::sin(angle), std::cos(angle), part.Roll(-0.1f, 0.1f)}, end = root + direction * length;
    // At right angles to the rib within the plane of the fan, and wider the more forks are still
    // to come.
    const Vec3 across = Vec3(direction.y, -direction.x, 0) * (0.011f + forks * 0.004f);
    const Vec3 color = glm::mix(part.ColorOr(kCoral), kCoralTip, 0.4f / (1 + forks));
    // This first triangle is half of a rib's strip. For a tip it is the whole rib, which therefore
    // ends in a point.
    if (forks > 0 || part.purpose == Purpose::Near)
        part.mesh.Leaf(root - across, root + across, end + across, color, color, color);
    if (forks == 0) return;
    part.mesh.Leaf(root - across, end + across, end - across, color, color, color);
    for (float half : {-1.0f, 1.0f}) {
        const float turn = half * part.Roll(0.2f, 0.48f);
        AddFanRib(part, end, angle + turn, length * part.Roll(0.72f, 0.92f), forks - 1);
    }
}

void SeaFan(Part& part) {
    // Must be declared before the ribs: it notes how many vertices exist now and bends those that
    // follow when it goes out of scope.
    const Swaying swaying(part.mesh, {}, 1, 0.05f);
    for (float angle : {-0.5f, 0.5f}) AddFanRib(part, kDown * 0.1f, angle, 0.3f, 5);
}

void Sponge(Part& part) {
    const Vec3 color = part.ColorOr(Hex(0xFFD650));
    const auto paint = [&](float row, float) {
        return row > 3 ? color * 0.35f : row > 2 ? glm::mix(color, kWhite, 0.4f) : color;
    };
    for (int i = 0; i < 5; ++i) {
        const float height = part.Roll(0.35f, 0.9f);
        // Read from right to left: a tube is tilted by 5 to 22 degrees, moved 0.1 off the centre,
        // then turned about the upright axis. The five tubes stand at 0, 75, 150, 225 and 300
        // degrees.
        const MeshBuilder::Scope scope(
            part.mesh, Turned(i * 75.0f, kUp) * Moved(kForward * 0.1f) * Turned(part.Roll(5, 22), kRight));
        // The outline climbs to the rim at `height`, then drops back to the axis at 0.7 of it,
        // which makes a hollow mouth. `paint` darkens rows above 3, inside the hollow, and whitens
        // those above 2 that lead to the rim.
        part.mesh.Lathe(
            {}, {{0.05f, -0.1f}, {0.1f, height * 0.6f}, {0.1f, height * 0.95f}, {0.065f, height}, {0, height * 0.7f}},
            7, paint, Facets::Smooth);
    }
}

void PlateCoral(Part& part) {
    // Radius and height of each ring: a narrow foot, the outer edge, a lip slightly further in and
    // above it, and a centre that sinks a little. The radius is a share of the plate's own, the
    // height is not scaled.
    constexpr Vec2 kProfile[] = {{0.08f, -0.3f}, {1, 0}, {0.87f, 0.025f}, {0, -0.04f}};
    const Vec3 color = part.ColorOr(Hex(0xFF9A45));
    const auto paint = [&](float row, float) { return int(row) == 1 ? glm::mix(color, kWhite, 0.5f) : color; };
    for (int i = 0; i < 3; ++i) {
        const Vec3 centre = Around(i * kGoldenAngle) * 0.2f + kUp * (0.2f + i * 0.19f);
        const auto point = [&](int ring, float angle) {
            // The plates shrink as they rise, with radii of 0.55, 0.44 and 0.33. The sine gives
            // each rim five lobes of up to 9 percent, shifted by `i` so that the plates do not
            // line up.
            const float radius = kProfile[ring].x * (0.55f - i * 0.11f) * (1 + 0.09f * std::sin(angle * 5 + i));
            return centre + Around(angle) * radius + kUp * kProfile[ring].y;
        };
        part.mesh.Rings(3, 15, point, paint);
    }
}

void Anemone(Part& part) {
    const Vec3 color = part.ColorOr(kCoral);
    const auto paint = [&](float along, float) { return along > 1 ? glm::mix(color, kWhite, 0.6f) : color; };
    const Swaying swaying(part.mesh, {}, 0.4f, 0.03f);
    for (int i = 0; i < 22 * part.mesh.brush.detail; ++i) {
        const Vec3 out = Normalized(part.RollDirection() + kUp * 0.9f);
        part.mesh.Tube({{out * 0.03f, 0.055f}, {out * 0.33f, 0.042f}, {out * 0.39f, 0}}, 1, 4, paint);
    }
}

void Kelp(Part& part) {
    const float tallest = part.fields.Length("height", 3);
    // `steps` becomes 0 when the detail is below 0.1. The loop over the steps then adds nothing,
    // and nothing is divided by it.
    const int blades = part.fields.Count("blades", 5, 1), steps = int(10 * part.mesh.brush.detail);
    const Vec3 dark = part.ColorOr(kLeafDark), light = part.fields.Rgb("tip", kLeafLight);
    const Swaying swaying(part.mesh, {}, tallest, tallest * 0.08f);
    for (int blade = 0; blade < blades; ++blade) {
        const float phase = part.Roll(0, kTau), height = tallest * part.Roll(0.55f, 1);
        const Vec3 root = Around(blade * kGoldenAngle) * 0.18f;
        // A point on the blade's edge: `t` runs from 0 at the foot, 0.1 below the origin, to 1 at
        // the tip, and `half` is -1 or 1 for the side. The sideways wave grows with `t`, so the
        // foot stays in place. The width peaks near t = 0.44 and closes to nothing at the tip.
        const auto edge = [&](float t, float half) {
            const Vec3 wave{std::sin(t * height * 2.6f + phase) * 0.16f * t + t * t * 0.3f, t * height - 0.1f, 0};
            const Vec3 across =
                Around(phase + std::sin(phase + t * 4) * 0.8f) * (0.095f * std::sin(kPi * (0.1f + 0.9f * t)));
            return root * (1 + t * 1.5f) + wave + across * half;
        };
        for (int i = 0; i < steps; ++i) {
            // The end of one step is computed just as the start of the next, so neighbouring
            // strips share their edge and colour exactly.
            const float from = float(i) / steps, to = float(i + 1) / steps;
            const Vec3 below = glm::mix(dark, light, from), above = glm::mix(dark, light, to);
            part.mesh.Leaf(edge(from, -1), edge(from, 1), edge(to, 1), below, below, above);
            part.mesh.Leaf(edge(from, -1), edge(to, 1), edge(to, -1), below, above, above);
        }
    }
}

void Fish(Part& part) {
    const Vec3 body = part.ColorOr(Hex(0xFFD83D));
    const Vec3 stripe = part.fields.Rgb("stripe", Hex(0xFFF6E6)), fin = part.fields.Rgb("fin", body * 0.92f);
    const float tall = part.fields.Length("height", 0.16f) / 2;
    // Values of `along` from 1 up to 2 and from 3 up to 4 take the stripe. The limit of 4 keeps
    // the head plain, since the knots run from the tail at -z to the nose at +z.
    const auto paint = [&](float along, float) { return int(along) % 2 == 1 && along < 4 ? stripe : body; };
    part.mesh.Tube({{{0, 0, -0.13f}, 0.004f, 0.014f},
                    {{0, 0, -0.06f}, 0.02f, tall * 0.75f},
                    {{0, 0, -0.03f}, 0.026f, tall * 0.92f},
                    {{0, 0, 0.02f}, 0.03f, tall},
                    {{0, 0, 0.055f}, 0.028f, tall * 0.9f},
                    {{0, 0, 0.11f}, 0.02f, tall * 0.55f},
                    {{0, 0, 0.15f}, 0}},
                   1, 6, paint);
    // `half` serves twice: as up and down for the fins and as left and right for the eyes.
    for (float half : {-1.0f, 1.0f}) {
        part.mesh.Leaf({0, 0, -0.11f}, {0.02f, half * 0.07f, -0.22f}, {0.012f, 0, -0.18f}, fin, fin, fin);
        part.mesh.Leaf({0, half * tall * 0.9f, 0.05f}, {0, half * (tall + 0.035f), -0.06f},
                       {0, half * tall * 0.4f, -0.1f}, fin, fin, fin);
        part.mesh.Ball({half * 0.017f, 0.012f, 0.1f}, Vec3(0.012f), Vec3(0.06f), 2);
    }
}

void Starfish(Part& part) {
    // The rings shrink by 1, 0.75 and 0, so the last one closes the top at a height of 0.045. At
    // steps of 36 degrees from zero, the radius at the base alternates between 0.05 and 0.15,
    // which gives five arms from ten corners. The shape depends on that count.
    const auto point = [](int ring, float angle) {
        return Around(angle) * ((0.1f - 0.05f * std::cos(angle * 5)) * (1 - ring * ring / 4.0f)) +
               kUp * (0.005f + ring * 0.02f);
    };
    part.mesh.brush.detail = 1;
    part.mesh.Rings(2, 10, point, Plain(part.ColorOr(Hex(0xFF7A4D))), Facets::Flat);
}

void Scallop(Part& part) {
    const Vec3 hinge{0, 0.01f, -0.05f}, lift = kUp * 0.03f;
    for (int rib = -3; rib < 3; ++rib) {
        const Vec3 left = Around(rib * 0.35f) * 0.11f, right = Around((rib + 1) * 0.35f) * 0.11f;
        // For odd negative ribs the remainder is -1, which still counts as true, so the shades
        // alternate across zero as well.
        const Vec3 color = part.ColorOr(Hex(0xFFD0CC)) * (rib % 2 ? 1 : 0.9f);
        // Each rib climbs from the hinge to a crest at 0.7 of its length, and the polygon after it
        // falls back to the hinge's height at the rim.
        part.mesh.Triangle(hinge, hinge + left * 0.7f + lift, hinge + right * 0.7f + lift, color);
        part.mesh.Polygon({hinge + left * 0.7f + lift, hinge + left, hinge + right, hinge + right * 0.7f + lift},
                          color);
    }
}

// They glow a little, to stay vivid in the blue.
constexpr ShapeKind kShapes[] = {
    {"BranchCoral", BranchCoral, 0, 0.5f, false},
    {"SeaFan", SeaFan, 0, 0.5f, false},
    {"Sponge", Sponge, 0, 0.5f, false},
    {"PlateCoral", PlateCoral, 0, 0.5f, false},
    {"Anemone", Anemone, 0, 0.5f, false},
    {"Kelp", Kelp, 0, 0, false},
    {"Fish", Fish, 0, 0.45f, false},
    {"Starfish", Starfish, 0, 0.1f, false},
    {"Scallop", Scallop, 0, 0.6f, false},
};

}  // namespace

// The table has static storage, so the span stays valid for as long as the program runs.
std::span<const ShapeKind> ReefShapes() { return kShapes; }

}  // namespace tide
