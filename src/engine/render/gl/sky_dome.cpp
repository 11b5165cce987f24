/*
 * Builds a dome of triangles round the viewer and draws it with a cloud picture that is painted on
 * another thread from construction on. The mesh is laid out ring by ring from the zenith down, so
 * drawing a shorter run of indices cuts off the lower bands.
 */
#include "engine/render/gl/sky_dome.h"

#include "engine/render/patterns.h"

namespace tide {
namespace {

constexpr int kSides = 36;
constexpr float kRingHeights[] = {90, 55, 30, 18, 9, 0, -5, -30, -90};  // Degrees.
constexpr int kBands = std::size(kRingHeights) - 1;
constexpr int kBandsAboveSea = 6;
constexpr float kCloudBand = 0.3f;  // The sine of the height that the clouds' picture reaches.

Mesh BuildDome() {
    Mesh mesh;
    for (int ring = 0; ring <= kBands; ++ring) {
        for (int side = 0; side <= kSides; ++side) {
            const float yaw = 360.0f * side / kSides, height = kRingHeights[ring];
            const Vec3 direction = Heading(yaw) * CosDegrees(height) + kUp * SinDegrees(height);
            // The last column repeats the first direction, but with u at 2.5 instead of 0.5, so
            // the picture goes round twice without a seam.
            mesh.vertices.push_back({.position = direction, .uv = {yaw / 180 + 0.5f, direction.y / kCloudBand}});
            if (ring == kBands || side == kSides) continue;
            const int row = kSides + 1;
            for (int step : {0, 1, row, row, 1, row + 1}) mesh.indices.push_back(ring * row + side + step);
        }
    }
    return mesh;
}

}  // namespace

SkyDome::SkyDome() : mMesh(BuildDome()), mCloudsInWork(std::async(std::launch::async, PaintClouds)) {}

void SkyDome::Draw(Gpu& gpu, Features features, bool whole) {
    // The first draw waits here for the painter; get() empties the future, so later draws skip the
    // upload.
    if (mCloudsInWork.valid()) mClouds = Upload(mCloudsInWork.get(), {.mipMapped = false, .repeats = true});
    const auto [shader, form] = FormFor(features);
    gpu.programs.Use(shader, form);
    glBindTexture(GL_TEXTURE_2D, mClouds);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    mMesh.Bind();
    // Six of the eight bands end at the ring of -5 degrees.
    gpu.Draw(0, (whole ? kBands : kBandsAboveSea) * kSides * 6);
}

}  // namespace tide
