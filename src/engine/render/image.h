#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

struct SDL_Surface;

namespace tide {

// With premultiplied alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

// What the root element of an SVG says it draws: the box, and where its value stands in the text.
struct SvgViewBox {
    Rect box;
    std::size_t begin = 0, end = 0;
    bool sizedAlone = false;  // No width or height stands beside it, so the drawing's own size is the box's.

    static std::optional<SvgViewBox> Find(std::string_view svg);
};

// A picture in memory, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(width * height, fill) {}

    // Each gives an empty image if the content cannot be read.
    // The drawing keeps its proportions within the size given; 0 leaves a side free, and two give its own size.
    static Image FromSvg(std::string_view svg, int width = 0, int height = 0);
    // A PNG or a JPEG.
    static Image FromBitmap(std::string_view bytes);
    // Frees the surface, which has straight alpha and may be null.
    static Image FromSurface(SDL_Surface* surface);

    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    Pixel At(int x, int y) const { return pixels[y * width + x]; }
    // As a JPEG if the name ends in ".jpg", otherwise as a PNG.
    [[nodiscard]] bool Save(const std::string& file) const;
};

}  // namespace tide
