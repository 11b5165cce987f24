#include "engine/gui/compositing.h"

namespace tide {
namespace {

using Channels = glm::ivec4;

constexpr int kOpaque = 255;
constexpr int kWholeWeight = 256;

Channels Unpack(Pixel pixel) { return {pixel.r, pixel.g, pixel.b, pixel.a}; }
Pixel Pack(Channels c) { return {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), std::uint8_t(c.a)}; }
Channels Multiply(Channels a, Channels b) { return (a * b + kOpaque / 2) / kOpaque; }

Pixel Blend(Pixel first, Pixel second, int weight) {
    if (first == second) return first;
    return Pack((Unpack(first) * (kWholeWeight - weight) + Unpack(second) * weight) / kWholeWeight);
}

// The two pixels on either side of a place, and the second one's share.
struct Tap {
    int first, second, weight;
};

Tap TapAt(float place, int count) {
    const float index = std::clamp(place - 0.5f, 0.0f, float(count - 1));
    const int first = int(index);
    return {first, std::min(first + 1, count - 1), int((index - first) * kWholeWeight + 0.5f)};
}

std::vector<float> EvenPlaces(int from, int signedCount) {
    const int count = std::abs(signedCount);
    std::vector<float> places(count);
    for (int i = 0; i < count; ++i) places[signedCount < 0 ? count - 1 - i : i] = (i + 0.5f) * from / count;
    return places;
}

}  // namespace

void DrawOver(Image& page, const Image& source, PixelCount topLeft, Color tint) {
    const Channels factor = glm::round(Vec4(tint.Rgb() * tint.a, tint.a) * float(kOpaque));
    const PixelCount begin = glm::max(topLeft, 0);
    const PixelCount end = glm::min(topLeft + SizeOf(source), SizeOf(page));
    for (int y = begin.y; y < end.y; ++y) {
        for (int x = begin.x; x < end.x; ++x) {
            const Pixel from = source.At(x - topLeft.x, y - topLeft.y);
            if (from.a == 0) continue;
            const Channels over = Multiply(Unpack(from), factor);
            page.At(x, y) = Pack(over + Multiply(Unpack(page.At(x, y)), Channels(kOpaque - over.a)));
        }
    }
}

Image Sample(const Image& source, std::span<const float> columns, std::span<const float> rows) {
    if (source.IsEmpty()) return {};
    std::vector<Tap> across;
    for (const float place : columns) across.push_back(TapAt(place, source.width));
    Image result(int(columns.size()), int(rows.size()));
    auto to = result.pixels.begin();
    for (const float place : rows) {
        const Tap row = TapAt(place, source.height);
        for (const auto [left, right, weight] : across) {
            *to++ = Blend(Blend(source.At(left, row.first), source.At(right, row.first), weight),
                          Blend(source.At(left, row.second), source.At(right, row.second), weight), row.weight);
        }
    }
    return result;
}

Image Resize(const Image& source, PixelCount count) {
    if (count == SizeOf(source)) return source;
    // Halving first keeps every pixel of a large picture in the average.
    const PixelCount step = glm::max(glm::abs(count), (SizeOf(source) + 1) / 2);
    if (step != glm::abs(count)) return Resize(Resize(source, step), count);
    return Sample(source, EvenPlaces(source.width, count.x), EvenPlaces(source.height, count.y));
}

}  // namespace tide
