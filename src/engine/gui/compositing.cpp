/*
 * Lays images over one another and resamples them, with integer weights out of 256. Colours are
 * taken as already multiplied by their alpha, and tinting keeps them so. Resize halves a large
 * picture until it is near its goal, then has Sample blend neighbouring pixels, first along the
 * rows and then down the columns.
 */
#include "engine/gui/compositing.h"

#include <bit>

namespace tide {
namespace {

constexpr int kOpaque = 255;
constexpr int kWholeWeight = 256;

// A pixel's channels in 16 bits each, so that one multiplication weighs all four. A window is opened within a frame.
using Lanes = std::uint64_t;
constexpr Lanes kLowBytes = 0x00FF00FF00FF00FF;

Lanes Spread(Pixel pixel) {
    // The bytes 0x44332211 become 0x0044002200330011, which leaves eight spare bits above each
    // channel.
    const Lanes packed = std::bit_cast<std::uint32_t>(pixel);
    return (packed | packed << 24) & kLowBytes;
}

// Takes each lane's upper byte.
Pixel Gather(Lanes weighed) {
    const Lanes lanes = weighed >> 8 & kLowBytes;
    return std::bit_cast<Pixel>(std::uint32_t(lanes | lanes >> 24));
}

Pixel Blend(Pixel first, Pixel second, int weight) {
    // The weights add up to 256, so a lane reaches at most 255 * 256 = 65280 and never carries
    // into the next one.
    return Gather(Spread(first) * (kWholeWeight - weight) + Spread(second) * weight);
}

Pixel Over(Pixel front, Pixel back) {
    if (front.a == kOpaque) return front;
    // The front is not weighed by its alpha again. A channel of 128 at alpha 128 over 255 gives
    // (128 * 256 + 255 * 128) >> 8 = 255. A front channel above its alpha could overflow its lane.
    return Gather(Spread(front) * kWholeWeight + Spread(back) * (kWholeWeight - front.a));
}

Pixel Tinted(Pixel pixel, Color tint) {
    // The tint's alpha scales the colours as well as the alpha. Factors have to lie in 0 to 1 for
    // the result to fit a byte.
    const auto scale = [&](std::uint8_t channel, float factor) { return std::uint8_t(channel * factor * tint.a); };
    return {scale(pixel.r, tint.r), scale(pixel.g, tint.g), scale(pixel.b, tint.b), scale(pixel.a, 1)};
}

// The two pixels on either side of a place, and the second one's share.
struct Tap {
    int first, second, weight;
};

Tap TapAt(float place, int count) {
    // Pixel middles lie at halves, so place 1.25 is index 0.75: pixels 0 and 1, with a weight of
    // 192 for the second. Beyond the edges the outermost pixel repeats.
    const float index = std::clamp(place - 0.5f, 0.0f, float(count - 1));
    const int first = int(index);
    return {first, std::min(first + 1, count - 1), int((index - first) * kWholeWeight + 0.5f)};
}

std::vector<float> EvenPlaces(int from, int signedCount) {
    const int count = std::abs(signedCount);
    std::vector<float> places(count);
    // From 4 pixels to 2, the places are 1 and 3; a count of -2 gives 3 and 1.
    for (int i = 0; i < count; ++i) places[signedCount < 0 ? count - 1 - i : i] = (i + 0.5f) * from / count;
    return places;
}

}  // namespace

void DrawOver(Image& page, const Image& source, PixelCount topLeft, Color tint) {
    const bool isTinted = tint != Color();
    const PixelCount begin = glm::max(topLeft, 0);
    const PixelCount end = glm::min(topLeft + SizeOf(source), SizeOf(page));
    for (int y = begin.y; y < end.y; ++y) {
        for (int x = begin.x; x < end.x; ++x) {
            const Pixel from = source.At(x - topLeft.x, y - topLeft.y);
            if (from.a > 0) page.At(x, y) = Over(isTinted ? Tinted(from, tint) : from, page.At(x, y));
        }
    }
}

Image Sample(const Image& source, std::span<const float> columns, std::span<const float> rows) {
    if (source.IsEmpty()) return {};
    std::vector<Tap> across;
    for (const float place : columns) across.push_back(TapAt(place, source.width));
    Image widened(int(columns.size()), source.height);
    auto to = widened.pixels.begin();
    for (int y = 0; y < source.height; ++y) {
        for (const auto [left, right, weight] : across) *to++ = Blend(source.At(left, y), source.At(right, y), weight);
    }
    Image result(widened.width, int(rows.size()));
    to = result.pixels.begin();
    for (const float place : rows) {
        const auto [upper, lower, weight] = TapAt(place, source.height);
        const Pixel* above = &widened.At(0, upper);
        const Pixel* below = &widened.At(0, lower);
        for (int x = 0; x < result.width; ++x) *to++ = Blend(above[x], below[x], weight);
    }
    return result;
}

Image Resize(Image source, PixelCount count) {
    if (count == SizeOf(source)) return source;
    // Halving first keeps every pixel of a large picture in the average.
    const PixelCount step = glm::max(glm::abs(count), (SizeOf(source) + 1) / 2);
    // A width of 100 reaches 10 by way of 50, 25 and 13. The steps are positive, so mirroring
    // happens once, in the last pass.
    if (step != glm::abs(count)) return Resize(Resize(std::move(source), step), count);
    return Sample(source, EvenPlaces(source.width, count.x), EvenPlaces(source.height, count.y));
}

}  // namespace tide
