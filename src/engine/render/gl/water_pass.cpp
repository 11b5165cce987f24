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
    Surface& surface = mSurfaces.emplace_back(sea, glm::inverse(sea.Owner().WorldMatrix()));
    jobs.AddLong([&surface, build = sea.PlanSurface()] { surface.built = build(); });
}

void WaterPass::Draw(Gpu& gpu, Sea& sea, const Sight& sight, Features features) {
    Surface& surface = *std::ranges::find(mSurfaces, Handle(sea), &Surface::sea);
    if (!surface.mesh) {
        const Mesh built = std::move(surface.built);
        const MergedMesh::Instance whole{&built, {{.twoSided = true}}, Mat4(1), Vec3(1), {sea.Owner().GetLayer()}};
        surface.mesh.emplace(std::span(&whole, 1));
    }
    const Mat4 moved = sea.Owner().WorldMatrix() * surface.worldToOwner;
    const Program& program = gpu.programs.Use(Shader::Sea, {.submerged = features.submerged, .lamps = features.lamps});
    glUniformMatrix4fv(program.toWorld, 1, GL_FALSE, &moved[0][0]);
    glUniform4f(program.parameters, sea.swell, sea.IsPool() ? kPoolOpacity : 0, 0, 0);
    SetCapability(GL_BLEND, !features.submerged);
    glDisable(GL_CULL_FACE);
    glDepthMask(features.submerged);

    Sight fromSurface = sight;
    fromSurface.frustum = sight.frustum.InSpace(moved);
    surface.mesh->DrawBare(gpu, fromSurface);
}

}  // namespace tide
