/*
 * Paints two pictures pixel by pixel from fixed seeds, so each run repeats the same draws.
 * PaintNoise samples four separate patterns, one to a channel; PaintClouds lays puff over puff
 * onto one strip. Both take from Random in a set order, so an added or moved draw changes all that
 * follow it.
 */
#include "engine/render/patterns.h"

#include <array>

#include "engine/geometry/noise.h"

namespace tide {
namespace {

constexpr int kNoiseSize = 512;
constexpr int kNetCells = 8;
constexpr float kNetSharpness = 11;

constexpr int kCloudWidth = 2048;
constexpr int kCloudHeight = 256;
constexpr int kPuffsPerCloud = 70;

struct Cloud {
    float x, base, halfWidth, height;  // Pixels.
};
constexpr Cloud kClouds[] = {{640, 14, 130, 62},  {850, 10, 90, 34}, {1050, 30, 120, 70}, {770, 96, 60, 22},
                             {1300, 30, 150, 80}, {440, 20, 80, 40}, {180, 30, 140, 70},  {1700, 20, 160, 60},
                             {1520, 104, 70, 24}, {1940, 12, 70, 28}};

std::uint8_t Byte(float value) { return std::uint8_t(Clamp01(value) * 255); }

// A point from 0 to 1 spans whole periods, so the bending itself tiles. The further shift of 3
// gives the second axis other noise than the first.
Vec2 Jitter(Vec2 point, int period, float shift) {
    const Vec2 scaled = point * float(period);
    return Vec2(ValueNoise(scaled + shift, period), ValueNoise(scaled + shift + 3.0f, period)) - 0.5f;
}

using NetSeeds = std::array<Vec2, kNetCells * kNetCells>;

// The soft minimum of the distances to scattered seeds less the true one: bright, rounded borders between their cells.
float CausticNet(Vec2 point, const NetSeeds& seeds) {
    const Vec2 warped = point * float(kNetCells) + Jitter(point, 16, 2) * 0.34f + Jitter(point, 8, 1) * 0.5f;
    float nearest = kNetCells, blend = 0;
    for (int i = 0; i < 9; ++i) {
        const glm::ivec2 cell = glm::ivec2(glm::floor(warped)) + glm::ivec2(i % 3 - 1, i / 3 - 1);
        // Only the seed is looked up round the edge; the distance uses the cell as it stands, so
        // the net tiles without a seam. The size is added because the remainder of a negative
        // number is not positive: -1 becomes 7.
        const glm::ivec2 wrapped = (cell + kNetCells) % kNetCells;
        const float distance = glm::distance(warped, Vec2(cell) + seeds[wrapped.y * kNetCells + wrapped.x]);
        nearest = std::min(nearest, distance);
        blend += std::exp(-distance * kNetSharpness);
    }
    // About 0 where one seed is much the nearest and log 2 = 0.69 where two are equally near,
    // which returns about 0.67. Rounding could take the sum just below 0, which the root cannot
    // take.
    const float border = std::max(0.0f, std::log(blend) + nearest * kNetSharpness) * 1.1f;
    return border * std::sqrt(border);
}

float SandRipple(Vec2 point) {
    // The picture holds 26 turns down and 9 across; whole numbers keep the ripples tiling.
    const float phase = (point.y * 26 + point.x * 9 + ValueNoise(point * 8.0f, 8) * 2.4f) * kTau;
    // The inner sine makes each ripple rise steeply and fall gently.
    return 0.5f + 0.4f * std::sin(phase + 0.6f * std::sin(phase));
}

// A disc with a ragged edge, lit from the upper left and cut off at the cloud's flat base.
void PaintPuff(Image& sky, const Cloud& cloud, Vec2 centre, float radius) {
    const int top = std::min(kCloudHeight, int(centre.y + radius * 1.3f + 4));
    for (int y = int(std::max(cloud.base, centre.y - radius * 1.3f - 4)); y < top; ++y) {
        for (int x = int(centre.x - radius - 4); x < centre.x + radius + 4; ++x) {
            const Vec2 offset = (Vec2(x, y) - centre) / Vec2(radius, radius * 1.1f);
            const float outside = (glm::length(offset) - 1) * radius + (ValueNoise(Vec2(x, y) * 0.2f) - 0.5f) * 2.5f;
            // The first pair of edges is reversed: cover is full one pixel inside the ragged edge
            // and none one pixel outside.
            const float cover = SmoothStep(1, -1, outside) * SmoothStep(0, 7, y - cloud.base);
            const float light =
                Clamp01(0.3f + glm::dot(offset, Vec2(-0.15f, 0.24f)) + (y - cloud.base) / cloud.height * 0.95f);
            Pixel& pixel = sky.At((x + kCloudWidth) % kCloudWidth, y);
            pixel.r = std::uint8_t(Lerp(pixel.r, light * 255, cover) + 0.5f);
            pixel.a = std::uint8_t(Lerp(pixel.a, 255, cover) + 0.5f);
        }
    }
}

}  // namespace

Image PaintNoise() {
    Random random(5);
    NetSeeds seeds;
    for (Vec2& seed : seeds) seed = {random.Float(), random.Float()};

    Image image(kNoiseSize, kNoiseSize);
    for (int y = 0; y < kNoiseSize; ++y) {
        for (int x = 0; x < kNoiseSize; ++x) {
            const Vec2 point = Vec2(x, y) / float(kNoiseSize);
            // Each factor equals the period beside it, so the noise meets itself at the picture's
            // edges.
            image.At(x, y) = {Byte(FractalNoise(point * 8.0f, 8)), Byte(CausticNet(point, seeds)),
                              Byte(SandRipple(point)), Byte(ValueNoise(point * 64.0f, 64))};
        }
    }
    return image;
}

Image PaintClouds() {
    Random random(2);
    Image sky(kCloudWidth, kCloudHeight);
    for (const Cloud& cloud : kClouds) {
        // From the top down, so that lower puffs lie in front.
        for (int i = 0; i < kPuffsPerCloud; ++i) {
            const float across = random.Float(-1, 1);
            // Lower towards the ends: a cloud 62 high peaks at about 37 halfway out.
            const float peak = cloud.height * (1 - std::pow(std::abs(across), 1.3f));
            const float rise = peak * (1 - float(i) / kPuffsPerCloud) * random.Float(0.7f, 1);
            const float radius = (4 + peak * 0.3f) * random.Float(0.55f, 1);
            PaintPuff(sky, cloud, {cloud.x + across * cloud.halfWidth, cloud.base + rise}, radius);
        }
    }
    return sky;
}

}  // namespace tide
