#include "engine/geometry/shapes/shape.h"

namespace tide {

Swaying::Swaying(MeshBuilder& mesh, Vec3 root, float reach, float amount)
    : mMesh(mesh),
      mFirst(mesh.Vertices().size()),
      mRoot(TransformPoint(mesh.brush.frame, root)),
      mReach(reach * glm::length(Vec3(mesh.brush.frame[1]))),
      mAmount(amount) {}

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
    constexpr float kLeafLength = 0.5f;
    Random random(mesh.random.Int(0, 1 << 30));
    const std::size_t first = mesh.Vertices().size();
    const float bottom = TransformPoint(mesh.brush.frame, centre - kUp * radii.y * 0.7f).y;
    const float top = TransformPoint(mesh.brush.frame, centre + kUp * radii.y * 1.1f).y;
    const Vec3 shade = color * Vec3(0.42f, 0.64f, 0.95f), light = glm::mix(color, kLeafLight, 0.1f) * 0.92f;
    mesh.Rock(Moved(centre) * Scaled(radii), color, 14);
    for (Vertex& vertex : std::span(mesh.Vertices()).subspan(first)) {
        vertex.color = Vec4(glm::mix(shade, light, SmoothStep(bottom, top + 1e-4f, vertex.position.y)), 1);
    }
    if (mesh.brush.detail < 1) return;

    const float length = kLeafLength * std::sqrt(radii.x);
    for (int i = 0; i < leaves; ++i) {
        const float y = 0.95f - 1.1f * (i + 0.5f) / leaves;
        const Vec3 out = Around(i * kGoldenAngle + random.Float(0, 0.6f)) * std::sqrt(1 - y * y) + kUp * y;
        const Vec3 root = centre + out * radii * 0.92f;
        const Vec3 reach = glm::normalize(out * Vec3(1, 0.5f, 1) + kUp * 0.2f + RandomDirection(random) * 0.35f);
        const Vec3 tip = glm::mix(color, kLeafLight, Clamp01(y * random.Float(0.4f, 1)));
        const Swaying swaying(mesh, root, length, 0.03f);
        mesh.Blade(root, reach * length * 1.25f, length * 0.3f, length * 0.3f, 2, glm::mix(color, shade, 0.4f), tip);
    }
}

}  // namespace tide
