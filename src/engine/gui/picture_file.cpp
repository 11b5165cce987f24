#include "engine/gui/picture_file.h"

#include <fmt/core.h>

#include <cstdio>
#include <string>

namespace tide {
namespace {

constexpr std::string_view kSvgOpening = "<svg";
constexpr std::string_view kSvgClosing = "</svg>";
constexpr std::size_t kPngWidthAt = 16, kPngHeightAt = 20, kPngHeaderSize = 24;

float BigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, sizeof value)) value = value << 8 | std::uint8_t(byte);
    return float(value);
}

bool IsPng(std::string_view contents) { return contents.size() >= kPngHeaderSize && contents.starts_with("\x89PNG"); }
bool IsJpeg(std::string_view contents) { return contents.starts_with("\xFF\xD8"); }

// The size stands in the frame header, one of a chain of segments that each give their length.
std::optional<Vec2> JpegSize(std::string_view bytes) {
    constexpr std::size_t kFrameHeaderSize = 9;
    const auto word = [&](std::size_t at) { return std::uint8_t(bytes[at]) << 8 | std::uint8_t(bytes[at + 1]); };
    for (std::size_t at = 2; at + kFrameHeaderSize <= bytes.size(); at += 2 + word(at + 2)) {
        if (word(at) >= 0xFFC0 && word(at) <= 0xFFC2) return Vec2(word(at + 7), word(at + 5));
    }
    return std::nullopt;
}

std::optional<Rect> ViewBox(std::string_view svg) {
    constexpr std::string_view kKey = "viewBox=";
    const std::size_t root = svg.find(kSvgOpening);
    const std::size_t key = svg.find(kKey, root);
    if (key == svg.npos || svg.find(kSvgClosing, key) == svg.npos) return std::nullopt;
    const std::string value(svg.substr(key + kKey.size(), svg.find('>', key) - key));
    Rect box;
    const int read = std::sscanf(value.c_str(), "%*c%f %f %f %f", &box.x, &box.y, &box.width, &box.height);
    return read == 4 && box.width > 0 && box.height > 0 ? std::optional(box) : std::nullopt;
}

// SDL_image scales both axes alike, so the file's root becomes a group inside a root of the size we want. That size is
// given by the viewBox alone, which lets a large picture be rasterised in bands.
Image RasteriseSvg(std::string_view svg, PixelCount count) {
    const std::optional<Rect> box = ViewBox(svg);
    if (!box) return {};
    const std::size_t begin = svg.find(kSvgOpening) + kSvgOpening.size();
    const std::string sized = fmt::format(
        "<svg viewBox='0 0 {0} {1}'><g transform='scale({2} {3}) translate({4} {5})'>"
        "<g{6}</g></g></svg>",
        count.x, count.y, count.x / box->width, count.y / box->height, -box->x, -box->y,
        svg.substr(begin, svg.rfind(kSvgClosing) - begin));
    return Image::FromSvg(sized);
}

}  // namespace

bool IsBitmap(std::string_view contents) { return IsPng(contents) || IsJpeg(contents); }

std::optional<Vec2> PictureSize(std::string_view contents) {
    if (IsPng(contents)) return Vec2(BigEndianAt(contents, kPngWidthAt), BigEndianAt(contents, kPngHeightAt));
    if (IsJpeg(contents)) return JpegSize(contents);
    const std::optional<Rect> box = ViewBox(contents);
    return box ? std::optional(Vec2(box->width, box->height)) : std::nullopt;
}

Image RasterisePicture(std::string_view contents, PixelCount count) {
    return IsBitmap(contents) ? Resize(Image::FromBitmap(contents), count) : RasteriseSvg(contents, count);
}

}  // namespace tide
