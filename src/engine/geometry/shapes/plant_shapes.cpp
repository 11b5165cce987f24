/*
 * Builds small plants out of single leaves, bent blades and lumps of foliage. AddGrass, AddStalk
 * and AddBloom are shared pieces: flowers and ferns put blooms on stalks, and bushes set them
 * straight on their foliage. The shapes that sway open a Swaying before adding anything, so that
 * it covers all they draw. Variation comes from the part's rolls, so the order of the calls
 * affects the look.
 */
#include "engine/geometry/shapes/shape.h"

namespace tide {
namespace {

constexpr Vec3 kPollen = Hex(0xFFC845), kBloom = Hex(0xFF5A6A);

void AddBloom(Part& part, Vec3 centre, float size, Vec3 color) {
    constexpr int kPetals = 5;
    const float yaw = YawOf(centre), nod = part.Roll(40, 65);
    // The bloom turns to face away from the plant's middle and nods by 40 to 65 degrees. The
    // petals below are laid out for a size of 1 and scaled here.
    const MeshBuilder::Scope scope(part.mesh, Moved(centre) * Turned(yaw, kUp) * Turned(nod, kRight) * Scaled(size));
    part.mesh.brush.glow = std::max(part.mesh.brush.glow, 0.3f);
    for (int i = 0; i < kPetals; ++i) {
        const float angle = i * kTau / kPetals;
        // Petals are 1.26 radians apart and span 1.2, so neighbours almost touch.
        const Vec3 left = Around(angle - 0.6f) * 0.8f + kUp * 0.25f, right = Around(angle + 0.6f) * 0.8f + kUp * 0.25f;
        part.mesh.Leaf({}, left, right, kPollen, color, color);
        // The pointed tip is only for the near mesh; elsewhere a petal is one triangle.
        if (part.purpose == Purpose::Near)
            part.mesh.Leaf(left, Around(angle) * 1.1f + kUp * 0.2f, right, color, color, color);
    }
}

void AddStalk(Part& part, Vec3 head, float bloomSize, Vec3 color) {
    // The foot is widened at right angles to the lean, so the stalk is a single triangle that
    // narrows to the bloom.
    const Vec3 across = Normalized(glm::cross(head, kUp)) * bloomSize * 0.2f;
    part.mesh.Leaf(-across, across, head, kLeafDark, kLeafDark, kLeaf);
    AddBloom(part, head, bloomSize, color);
}

void AddGrass(Part& part, float size, int blades, Vec3 root, Vec3 tip) {
    for (int i = 0; i < blades; ++i) {
        // The foot lies a little below the ground, so that no gap shows under the blade.
        const Vec3 out = Around(part.Roll(0, kTau)), foot = out * size * 0.12f - kUp * 0.02f;
        const Vec3 across = glm::cross(out, kUp) * size * 0.06f;
        const float spread = part.Roll(0.15f, 0.75f), rise = part.Roll(0.6f, 1.1f);
        part.mesh.Leaf(foot - across, foot + across, foot + (out * spread + kUp * rise) * size, root, root, tip);
    }
}

void Tuft(Part& part) {
    const float size = part.fields.Length("size", 0.32f);
    const Swaying swaying(part.mesh, {}, size, size * 0.12f);
    AddGrass(part, size, part.fields.Count("blades", 9, 1), part.ColorOr(Hex(0x5AA63E)),
             part.fields.Rgb("tip", Hex(0xD2E56A)));
}

void Flower(Part& part) {
    const float size = part.fields.Length("size", 0.28f);
    const Swaying swaying(part.mesh, {}, size, size * 0.1f);
    // The grass reaches about 80 percent of the size, which lets the bloom stand clear of it.
    AddGrass(part, size * 0.8f, 5, kLeaf * 0.9f, kLeafLight);
    AddStalk(part, Vec3(0.15f, 1, 0.1f) * size, size * 0.25f, part.ColorOr(kWhite));
}

void Fern(Part& part) {
    const float size = part.fields.Length("size", 0.8f);
    const int leaves = part.fields.Count("leaves", 12, 2), blooms = part.fields.Count("blooms", 0, 0);
    const Vec3 color = part.ColorOr(kLeaf), bloom = part.fields.Rgb("bloom", kBloom);
    const Swaying swaying(part.mesh, {}, size, size * 0.04f);
    const float turn = part.Roll(0, kTau);
    for (int i = 0; i < leaves; ++i) {
        // From 0 for the innermost leaf to 1 for the outermost. At least two leaves are asked for,
        // since one would divide by zero.
        const float age = i / (leaves - 1.0f);
        // The inner leaves stand steep, 0.35 out and 1.35 up; the outer ones spread, 1 out and
        // 0.75 up, and droop more.
        const Vec3 reach = Around(turn + i * kGoldenAngle) * Lerp(0.35f, 1, age) + kUp * Lerp(1.35f, 0.75f, age);
        part.mesh.Blade({}, reach * size, size * 0.15f, size * Lerp(0.35f, 0.6f, age), 4,
                        color * Vec3(0.35f, 0.6f, 0.95f), glm::mix(color, kLeafLight, 0.9f * (1 - age)));
    }
    for (int i = 0; i < blooms; ++i) {
        const Vec3 out = Around(turn + i * 2.1f) * part.Roll(0.4f, 0.65f);
        AddStalk(part, (out + kUp * part.Roll(0.7f, 0.9f)) * size, 0.13f, bloom);
    }
}

void Bush(Part& part) {
    const float radius = part.fields.Length("radius", 1);
    const int lumps = part.fields.Count("lumps", 4, 1), leaves = part.fields.Count("leaves", 30, 0);
    const int blooms = part.fields.Count("blooms", 0, 0);
    const Vec3 bloom = part.fields.Rgb("bloom", kBloom);
    // What collides is a plain post, whatever the lumps and blooms.
    if (part.purpose == Purpose::Solid) return AddPost(part.mesh, {}, radius * 0.85f, radius * 0.8f);

    // The roll is made even when a colour is given, so that setting one doesn't change the bush's
    // form.
    const Vec3 color = part.ColorOr(glm::mix(Hex(0x379547), kTurf, part.Roll(0.15f, 0.8f)));
    const float turn = part.Roll(0, kTau);
    for (int i = 0; i < lumps; ++i) {
        // The first lump is the large one in the middle; the others sit lower around it.
        const Vec3 centre = i > 0 ? Around(turn + i * kGoldenAngle) * 0.7f + kUp * 0.15f : kUp * 0.45f;
        const float size = i > 0 ? part.Roll(0.45f, 0.65f) : 0.75f;
        AddFoliage(part.mesh, centre * radius, Vec3(1, 0.8f, 1) * size * radius, color, leaves);
    }
    for (int i = 0; i < blooms; ++i) {
        const float out = part.Roll(0.3f, 0.9f);
        // The blooms follow a dome: 0.3 out they are about 1.15 high, 0.9 out about 0.71, both
        // times the radius.
        AddBloom(part, (Around(i * kGoldenAngle) * out + kUp * (1.2f - 0.6f * out * out)) * radius, 0.12f, bloom);
    }
}

// It hangs down from the origin, with its leaves to the front.
void Vine(Part& part) {
    constexpr float kLeafSpacing = 0.11f;
    const float length = part.fields.Length("length", 1);
    const Vec3 color = part.ColorOr(kLeaf);
    const Swaying swaying(part.mesh, {}, length, 0.03f);
    // Halving the detail doubles the spacing: a vine of length 1 has 10 leaves at full detail and
    // 5 at half.
    const float phase = part.Roll(0, kTau), spacing = kLeafSpacing / part.mesh.brush.detail;
    for (float drop = 0; drop < length; drop += spacing) {
        const Vec3 reach{part.Roll(-0.2f, 0.2f), -0.12f, 0.09f};
        part.mesh.Blade({std::sin(drop * 6 + phase) * 0.04f, -drop, 0}, reach, 0.065f, 0.06f, 2, kLeafDark,
                        glm::mix(color, kLeafLight, part.Roll()));
    }
}

void Blade(Part& part) {
    const Vec3 reach = part.fields.Get("reach", Vec3(0, 0.6f, 0.8f)), color = part.ColorOr(kLeaf);
    const float width = part.fields.Length("width", 0.3f), droop = part.fields.Number("droop", 0.3f);
    part.mesh.Blade({}, reach, width / 2, droop, part.fields.Count("steps", 4, 2), color,
                    part.fields.Rgb("tip", color * 1.15f));
}

// Bush alone leaves `solid` at its default; the others have nothing to collide with unless a part
// asks for it.
constexpr ShapeKind kShapes[] = {
    {.name = "Tuft", .build = Tuft, .solid = false},   {.name = "Flower", .build = Flower, .solid = false},
    {.name = "Fern", .build = Fern, .solid = false},   {.name = "Vine", .build = Vine, .solid = false},
    {.name = "Blade", .build = Blade, .solid = false}, {"Bush", Bush},
};

}  // namespace

std::span<const ShapeKind> PlantShapes() { return kShapes; }

}  // namespace tide
