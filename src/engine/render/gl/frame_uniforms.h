#pragma once

#include <array>
#include <span>

#include "engine/render/environment.h"
#include "engine/render/render_system.h"

namespace tide {

class Lamp;
class ShadowMap;
struct Sight;

// The block `Frame` of Shaders/frame.glsl, which says what each number is.
struct FrameUniforms {
    static constexpr int kLamps = 6;

    void SetView(const View& view, const Mat4& worldToClip, float time);
    void SetAtmosphere(const Atmosphere& atmosphere, Vec3 toSun, const Fog& fog, float time);
    void SetShadows(const ShadowMap& shadows);
    // Takes the nearest of the lamps whose light can be seen; it reorders them.
    void SetLamps(std::span<const Lamp*> lamps, const Sight& sight, float strength, float time);

    Mat4 toClip, toShadow;
    Vec4 eye, right, sun, disc, shadowTexel;
    Vec4 sunlight, shadeAbove, shadeBelow;
    Vec4 zenith, horizon, sunGlow, cloudLight, cloudShade;
    Vec4 haze, fogColor, ranges;
    Vec4 lagoon, shallows, openWater, deeps, foam;
    std::array<Vec4, kLamps> lampPlaces, lampColors;
};

}  // namespace tide
