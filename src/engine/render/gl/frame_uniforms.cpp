/*
 * Fills the block of numbers that the shaders read for a frame: the view, the air and water, the
 * shadow map and the nearest lamps. Each setter writes its own fields and leaves the others alone,
 * so they do not depend on each other's order. Single numbers such as the time, the wind and the
 * star strength travel in the fourth component of a vector.
 */
#include "engine/render/gl/frame_uniforms.h"

#include "engine/base/random.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/lamp.h"
#include "engine/scene/scene_object.h"

namespace tide {
namespace {

constexpr Vec3 kFlashLight{0.34f, 0.37f, 0.48f};
constexpr float kFlashSeconds = 0.6f;
constexpr float kLampHandOver = 4;  // Metres over which a lamp fades as another takes its place.

// One soft pulse at a random moment of each period. It does not strobe, which some players cannot bear.
float FlashAt(float time, float flashesPerMinute) {
    if (flashesPerMinute <= 0) return 0;
    // At least twice the pulse's length, so that a pulse always fits: 6 a minute gives 10 seconds,
    // while 60 a minute gives 1.2 and not 1.
    const float period = std::max(60 / flashesPerMinute, 2 * kFlashSeconds);
    // Seeded with the period's number, so every frame within a period finds the same start.
    // Stopping short of the end keeps the pulse from being cut off.
    const float start = Random(int(time / period)).Float(0, period - kFlashSeconds);
    const float progress = (std::fmod(time, period) - start) / kFlashSeconds;
    // Rises over the first tenth, 0.06 seconds, and fades over the rest; before and after the
    // pulse one factor is 0.
    return SmoothStep(0, 0.1f, progress) * SmoothStep(1, 0.1f, progress);
}

}  // namespace

void FrameUniforms::SetView(const View& view, const Mat4& worldToClip, float time) {
    toClip = worldToClip;
    eye = {view.position, time};
    right = {view.rotation * kRight, 0};
}

void FrameUniforms::SetAtmosphere(const Atmosphere& air, Vec3 toSun, const Fog& fog, float time) {
    const Vec3 flash = kFlashLight * FlashAt(time, air.lightning);
    // Keeps the sun's compass direction and replaces only its height. The light still comes from
    // `toSun`, so lowering the disc does not lengthen the shadows.
    const Vec3 toDisc = air.discHeight
                            ? Heading(YawOf(toSun)) * CosDegrees(*air.discHeight) + kUp * SinDegrees(*air.discHeight)
                            : toSun;
    sun = {toSun, air.wind};
    disc = {toDisc, air.discSize * kDegreesToRadians};
    sunlight = {air.sunlight.Rgb() + flash, air.sparkle};
    shadeAbove = {air.shadeAbove.Rgb() + flash * 0.5f, 0};
    shadeBelow = air.shadeBelow.Rgba();
    zenith = {air.zenith.Rgb() + flash * 0.6f, air.stars};
    horizon = {(air.underwater && fog.enabled ? fog.color : air.horizon).Rgb() + flash, 0};
    sunGlow = air.sunGlow.Rgba();
    cloudLight = air.cloudLight.Rgba() + Vec4(flash, 0);
    cloudShade = {air.cloudShade.Rgb(), air.overcast};
    haze = {air.haze.Rgb(), air.hazeDensity};
    fogColor = {fog.color.Rgb(), 0};
    // Fog from 10 to 60 metres gives 1 / 50 = 0.02 for each metre. The minimum prevents a division
    // by zero when start and end meet, and 0 switches the fog off.
    ranges = {air.hazeStart, fog.start, fog.enabled ? 1 / std::max(fog.end - fog.start, 0.01f) : 0, 0};
    lagoon = air.lagoon.Rgba();
    shallows = air.shallows.Rgba();
    openWater = air.openWater.Rgba();
    deeps = air.deeps.Rgba();
    foam = air.foam.Rgba();
}

void FrameUniforms::SetShadows(const ShadowMap& shadows) {
    toShadow = shadows.WorldToMap();
    shadowTexel = {shadows.TexelSize(), shadows.MetresPerTexel(), 0};
}

void FrameUniforms::SetLamps(std::span<const Lamp*> lamps, const Sight& sight, float strength, float time) {
    const auto distanceTo = [&](const Lamp* lamp) {
        const Vec3 position = lamp->Owner().Position();
        const bool seen = sight.frustum.Touches({position - lamp->range, position + lamp->range});
        // Lamps whose light is out of view sort behind all the others.
        return seen ? glm::distance(position, sight.position) : Exposure::kNoLimit;
    };
    std::ranges::sort(lamps, {}, distanceTo);
    // The distance of the nearest lamp that finds no place, the seventh.
    const float cutOff = lamps.size() > kLamps ? distanceTo(lamps[kLamps]) : Exposure::kNoLimit;
    // Cleared first, so that unused places give no light.
    lampPlaces = lampColors = {};
    for (int i = 0; i < std::min(kLamps, int(lamps.size())); ++i) {
        const Lamp& lamp = *lamps[i];
        // With the seventh lamp at 20 metres, one at 18 shines at half strength and one at 16 or
        // nearer in full. At 20 it has faded to nothing, so the two can trade places without a
        // jump. An infinite cut-off is handled apart, as infinity minus infinity is no number.
        const float share = std::isinf(cutOff) ? 1 : Clamp01((cutOff - distanceTo(&lamp)) / kLampHandOver);
        lampPlaces[i] = {lamp.Owner().Position(), 1 / (lamp.range * lamp.range)};
        lampColors[i] = {lamp.LightAt(time) * share * strength, 0};
    }
}

}  // namespace tide
