#pragma once

#include "engine/render/renderer.h"
#include "engine/render/water_mesh.h"

namespace tide {

// The clock of waves, wind and clouds starts again after so many seconds. A float would grow too coarse for the
// shaders.
inline constexpr double kTimeWrap = 3600;

// Water at its object's height, in the colours of the Environment. It reaches to the horizon, shallow where the
// terrain is and foaming round static scenery; with a `size` it is a pool instead, which may move.
class Sea : public Renderer {
public:
    static void Describe(TypeInfo<Sea>& type);

    bool IsPool() const { return size.x > 0 && size.y > 0; }
    // Of the surface over deep water near the camera, as it is drawn now.
    float HeightAt(Vec3 point) const;
    // Gives what builds the surface in world space, as things stand now: work for a job.
    std::function<WaterSurface()> PlanSurface() const;
    // The glints.
    void AddQuads(const Viewing& viewing, std::vector<Quad>& quads) override;
    void ListPictures(std::vector<const Texture*>& pictures) override;

    Vec2 size{};         // Along the object's x and z.
    bool round = false;  // Of a pool.
    float depth = 6;     // The deepest that it looks: a pool of 1 is turquoise.
    float swell = 0;     // The height of the waves in metres. Swimmers do not ride them.

private:
    const Texture* GlintPicture();

    TexturePtr mGlintPicture;
};

}  // namespace tide
