#include "engine/render/gl/water_pass.h"

#include "engine/scene/scene_object.h"

namespace tide {
namespace {

// The open sea's shallows get their colour from the tinted ground below; a pool must bring its own.
constexpr float kPoolOpacity = 0.62f;

}  // namespace

void WaterPass::Sweep(int sceneryRevision) {
    mSurfaces.remove_if(
        [&](const Surface& surface) { return !surface.sea || surface.sceneryRevision != sceneryRevision; });
}

WaterPass::Surface& WaterPass::SurfaceOf(Sea& sea, int sceneryRevision) {
    const auto found = std::ranges::find(mSurfaces, Handle(sea), &Surface::sea);
    if (found != mSurfaces.end()) return *found;

    const Mesh mesh = sea.BuildSurface();
    Surface& surface = mSurfaces.emplace_back(sea, sceneryRevision, glm::inverse(sea.Owner().WorldMatrix()),
                                              MergedMesh(mesh.vertices.size(), mesh.TriangleCount()));
    const Look look{.twoSided = true};
    surface.mesh.Add(mesh, {&look, 1}, {.exposure = {sea.Owner().GetLayer()}});
    return surface;
}

void WaterPass::Draw(Gpu& gpu, Sea& sea, int sceneryRevision, const Sight& sight, Features features) {
    Surface& surface = SurfaceOf(sea, sceneryRevision);
    const Mat4 moved = sea.Owner().WorldMatrix() * surface.worldToOwner;
    const Program& program = gpu.programs.Use(Shader::Sea, {.submerged = features.submerged, .lamps = features.lamps});
    glUniformMatrix4fv(program.toWorld, 1, GL_FALSE, &moved[0][0]);
    glUniform4f(program.parameters, sea.swell, sea.IsPool() ? kPoolOpacity : 0, 0, 0);
    SetCapability(GL_BLEND, !features.submerged);
    glDisable(GL_CULL_FACE);
    glDepthMask(features.submerged);

    Sight fromSurface = sight;
    fromSurface.frustum = sight.frustum.InSpace(moved);
    surface.mesh.DrawBare(gpu, fromSurface);
}

}  // namespace tide
