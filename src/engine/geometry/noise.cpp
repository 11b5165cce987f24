/*
 * Hashes lattice points into repeatable values and blends them into tiling noise; also draws
 * random directions.
 */
#include "engine/geometry/noise.h"

namespace tide {
namespace {

float CellValue(int x, int y, int period) {
    // The mask wraps negative cells too: with a period of 8, cell -1 becomes 7.
    unsigned hash = unsigned(x & (period - 1)) * 7919u + unsigned(y & (period - 1)) * 104729u + unsigned(period) * 31u;
    for (int round = 0; round < 3; ++round) hash = (hash ^ hash >> 14) * 0x9E3779B1u + 77u;
    return float(hash >> 8) / float(1 << 24);
}

}  // namespace

float ValueNoise(Vec2 point, int period) {
    const Vec2 cell = glm::floor(point);
    const int x = int(cell.x), y = int(cell.y);
    const float across = SmoothStep(0, 1, point.x - cell.x);
    const auto row = [&](int at) { return Lerp(CellValue(x, at, period), CellValue(x + 1, at, period), across); };
    return Lerp(row(y), row(y + 1), SmoothStep(0, 1, point.y - cell.y));
}

// The weights add up to 1, and each period doubles with its frequency, so the sum still tiles
// every `period`.
float FractalNoise(Vec2 point, int period) {
    return 0.57f * ValueNoise(point, period) + 0.29f * ValueNoise(point * 2.0f, period * 2) +
           0.14f * ValueNoise(point * 4.0f, period * 4);
}

Vec3 RandomDirection(Random& random) {
    // Even heights spread directions evenly over the sphere.
    const float y = random.Float(-1, 1);
    return Around(random.Float(0, kTau)) * std::sqrt(1 - y * y) + kUp * y;
}

}  // namespace tide
