#include "engine/render/mipmap.h"

namespace tide {
namespace {

// Where a pixel of the smaller level samples along one side: two neighbours, and the second's weight in 256ths.
struct Tap {
    int first, second, weight;
};

// The filter samples the middle of each new pixel. Halving an even side, that falls midway between two; a side of
// 3 becomes its middle pixel, and one of 1 stays.
std::optional<std::vector<Tap>> TapsHalving(int side) {
    if (side == 1) return std::vector<Tap>{{0, 0, 0}};
    if (side == 3) return std::vector<Tap>{{1, 1, 0}};
    if (side % 2 != 0) return std::nullopt;
    std::vector<Tap> taps(side / 2);
    for (int i = 0; i < side / 2; ++i) taps[i] = {2 * i, 2 * i + 1, 128};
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

std::optional<std::vector<Image>> SmallerLevels(const Image& image) {
    std::vector<Image> levels;
    for (const Image* above = &image; above->width > 1 || above->height > 1; above = &levels.back()) {
        const std::optional<std::vector<Tap>> across = TapsHalving(above->width), down = TapsHalving(above->height);
        if (!across || !down) return std::nullopt;
        levels.push_back(Halved(*above, *across, *down));
    }
    return levels;
}

}  // namespace tide
