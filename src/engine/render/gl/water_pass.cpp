/*
 * Keeps one surface for each sea or pool and draws it. Plan enters the surface and queues the job
 * that builds it, the first Draw turns the result into GPU objects, and Sweep drops entries so
 * that Plan will build them anew. The building may run on other threads, while all GL calls stay
 * in Draw and Upload.
 */
#include "engine/render/gl/water_pass.h"

#include "engine/base/jobs.h"
#include "engine/scene/scene_object.h"

namespace tide {
namespace {

// The open sea's shallows get their colour from the tinted ground below; a pool must bring its own.
constexpr float kPoolOpacity = 0.62f;

}  // namespace

void WaterPass::Sweep(bool newShores) {
    mSurfaces.remove_if([&](const Surface& surface) { return newShores || !surface.sea; });
}

void WaterPass::Plan(Sea& sea, Jobs& jobs) {
    if (std::ranges::find(mSurfaces, Handle(sea), &Surface::sea) != mSurfaces.end()) return;
    // The job keeps a reference to this entry, which holds because a list never moves its elements
    // when others are added. The entry must not be swept before the job has run.
    Surface& surface = mSurfaces.emplace_back(sea, glm::inverse(sea.Owner().WorldMatrix()));
    jobs.AddLong([&surface, build = sea.PlanSurface()] { surface.built = build(); });
}

void WaterPass::Upload(Surface& surface, const ShoreMap& shores) {
    // Texel centres on the nodes.
    const ShoreSquare& square = shores.square;
    const float width = float(square.size) * ShoreSquare::kSpacing;
    // The map starts half a spacing before the first node, so with four nodes it spans four
    // spacings and the nodes fall at 1/8, 3/8, 5/8 and 7/8 of its width.
    surface.shoreFrame = Vec4(Vec2(square.low) * ShoreSquare::kSpacing - ShoreSquare::kSpacing / 2, 1 / width, 0);
    glBindTexture(GL_TEXTURE_2D, surface.shoreMap.emplace());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG16F, square.size, square.size, 0, GL_RG, GL_FLOAT, shores.samples.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void WaterPass::Draw(Gpu& gpu, Sea& sea, const Sight& sight, Features features) {
    Surface& surface = *std::ranges::find(mSurfaces, Handle(sea), &Surface::sea);
    if (!surface.mesh) {
        // The built data moves into a local, so it is released once the mesh and the shore map are
        // made.
        const WaterSurface built = std::move(surface.built);
        const MergedMesh::Instance whole{&built.mesh, {{.twoSided = true}}, Mat4(1), Vec3(1), {sea.Owner().GetLayer()}};
        surface.mesh.emplace(std::span(&whole, 1));
        if (built.shores) Upload(surface, *built.shores);
    }
    // The mesh stays in the world coordinates of its building; this product is the identity until
    // the owner moves.
    const Mat4 moved = sea.Owner().WorldMatrix() * surface.worldToOwner;
    const auto [shader, form] = FormFor(features);
    const Program& program = gpu.programs.Use(shader, form);
    glUniformMatrix4fv(program.toWorld, 1, GL_FALSE, &moved[0][0]);
    glUniform4f(program.parameters, sea.swell, sea.IsPool() ? kPoolOpacity : 0, 0, 0);
    glUniform4fv(program.shoreFrame, 1, &surface.shoreFrame[0]);
    if (surface.shoreMap) glBindTexture(GL_TEXTURE_2D, *surface.shoreMap);
    // Seen from below, the surface is drawn opaque and writes depth; from above it is blended and
    // leaves depth alone.
    SetCapability(GL_BLEND, !features.submerged);
    glDisable(GL_CULL_FACE);
    glDepthMask(features.submerged);

    Sight fromSurface = sight;
    fromSurface.frustum = sight.frustum.InSpace(moved);
    surface.mesh->DrawBare(gpu, fromSurface);
}

}  // namespace tide
