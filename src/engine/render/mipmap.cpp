#include "engine/render/mipmap.h"

#include <algorithm>
#include <cmath>

namespace tide {
namespace {

// Where a pixel of the smaller level samples along one side: two neighbours, and the second's weight in 256ths.
struct Tap {
    int first, second, weight;
};

// The filter samples the middle of each new pixel, in fixed point with 8 bits below the point, as the driver's blit
// does: halving an even side, that falls midway between two pixels; an odd side is shrunk a little as well.
std::vector<Tap> TapsHalving(int side) {
    if (side == 1) return {{0, 0, 0}};
    const int half = side / 2;
    std::vector<Tap> taps(half);
    for (int i = 0; i < half; ++i) {
        const float middle = (float(i) + 0.5f) / float(half);
        const int fixed = int(std::lround(middle * float(side) * 256.0f)) - 128;
        taps[i] = {fixed >> 8, std::min((fixed >> 8) + 1, side - 1), fixed & 255};
    }
    return taps;
}

// Rounded as the filter rounds: to the nearest, a half up.
std::uint8_t Mix(int a, int b, int weight) { return std::uint8_t((a * (256 - weight) + b * weight + 128) >> 8); }

Pixel Mix(Pixel a, Pixel b, int weight) {
    return {Mix(a.r, b.r, weight), Mix(a.g, b.g, weight), Mix(a.b, b.b, weight), Mix(a.a, b.a, weight)};
}

// Along the rows first, then between them.
Image Halved(const Image& image, const std::vector<Tap>& across, const std::vector<Tap>& down) {
    Image half(int(across.size()), int(down.size()));
    for (int y = 0; y < half.height; ++y) {
        const Tap& row = down[y];
        for (int x = 0; x < half.width; ++x) {
            const Tap& column = across[x];
            const Pixel upper =
                Mix(image.At(column.first, row.first), image.At(column.second, row.first), column.weight);
            const Pixel lower =
                Mix(image.At(column.first, row.second), image.At(column.second, row.second), column.weight);
            half.At(x, y) = Mix(upper, lower, row.weight);
        }
    }
    return half;
}

}  // namespace

std::vector<Image> SmallerLevels(const Image& image) {
    std::vector<Image> levels;
    for (const Image* above = &image; above->width > 1 || above->height > 1; above = &levels.back()) {
        levels.push_back(Halved(*above, TapsHalving(above->width), TapsHalving(above->height)));
    }
    return levels;
}

}  // namespace tide
