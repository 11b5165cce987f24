/*
 * Supplies the helpers that shapes share: sway for a run of new vertices, a simple post and a
 * leafy mass. Both sway and foliage note the vertex count first and later change the vertices from
 * that index on, so nothing may remove earlier vertices in between. Foliage also uses sway itself,
 * once for each loose leaf.
 */
#include "engine/geometry/shapes/shape.h"

namespace tide {

// The root and reach are taken through the brush's frame as it is now, so later changes to the
// frame do not matter. The reach follows the scale of the frame's y axis, while the amount is not
// scaled.
Swaying::Swaying(MeshBuilder& mesh, Vec3 root, float reach, float amount)
    : mMesh(mesh),
      mFirst(mesh.Vertices().size()),
      mRoot(TransformPoint(mesh.brush.frame, root)),
      mReach(reach * glm::length(Vec3(mesh.brush.frame[1]))),
      mAmount(amount) {}

// Sway grows with the square of the distance: a quarter of the amount at half the reach, and four
// times the amount at twice the reach. It is added, so overlapping scopes sum up.
Swaying::~Swaying() {
    if (mReach <= 0) return;
    for (Vertex& vertex : std::span(mMesh.Vertices()).subspan(mFirst)) {
        const float out = glm::distance(vertex.position, mRoot) / mReach;
        vertex.sway += mAmount * out * out;
    }
}

void AddPost(MeshBuilder& mesh, Vec3 base, float radius, float height) {
    mesh.Lathe(base, {{radius, -0.5f}, {radius, height}, {0, height + radius * 2}}, 8, Plain(kWhite));
}

void AddFoliage(MeshBuilder& mesh, Vec3 centre, Vec3 radii, Vec3 color, int leaves) {
    constexpr float kLeafLength = 0.52f;
    // One draw seeds a separate sequence, so the number of leaves does not shift what the mesh's
    // own sequence yields next.
    Random random(mesh.random.Int(0, 1 << 30));
    const std::size_t first = mesh.Vertices().size();
    const float bottom = TransformPoint(mesh.brush.frame, centre - kUp * radii.y * 0.7f).y;
    const float top = TransformPoint(mesh.brush.frame, centre + kUp * radii.y * 0.8f).y;
    const Vec3 shade = color * Vec3(0.5f, 0.72f, 0.95f), light = glm::mix(color, kLeafLight, 0.2f);
    mesh.Rock(Moved(centre) * Scaled(radii), color, mesh.brush.detail < 1 ? 12 : 18);
    for (Vertex& vertex : std::span(mesh.Vertices()).subspan(first)) {
        vertex.color = Vec4(glm::mix(shade, light, SmoothStep(bottom, top + 1e-4f, vertex.position.y)), 1);
    }
    if (mesh.brush.detail < 1) return;

    // They lie down the slope like shingles, each folded along its rib.
    const float length = kLeafLength * std::sqrt(radii.x);
    for (int i = 0; i < leaves; ++i) {
        // Runs from near the top to just below the middle: with 34 leaves, from about 0.95 to
        // -0.11. It stays within -1 and 1, as the square root below requires.
        const float y = 0.97f - 1.1f * (i + 0.5f) / leaves;
        const Vec3 out = Around(i * kGoldenAngle + random.Float(0, 0.6f)) * std::sqrt(1 - y * y) + kUp * y;
        const Vec3 across = glm::normalize(glm::cross(kUp, out) + RandomDirection(random) * 0.3f * (1 - y * y));
        const Vec3 reach = glm::normalize(glm::cross(across, out) + out * 0.45f) * length * random.Float(0.8f, 1.2f);
        const Vec3 root = centre + out * radii * 1.03f - reach * 0.3f,
                   widest = root + reach * 0.55f - out * length * 0.1f;
        const Vec3 dark = glm::mix(shade, light, 0.4f + y * 0.5f);
        const Vec3 bright = glm::mix(light, kLeafLight, Clamp01(y * random.Float(0.2f, 0.8f)));
        const Swaying swaying(mesh, root, length, 0.03f);
        for (float half : {-1.0f, 1.0f}) {
            mesh.Leaf(root, widest + across * (half * length * 0.36f), root + reach, dark, glm::mix(dark, bright, 0.7f),
                      bright);
        }
    }
}

}  // namespace tide
