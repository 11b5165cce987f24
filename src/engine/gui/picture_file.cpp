#include "engine/gui/picture_file.h"

#include <fmt/core.h>

#include <string>

#include "engine/render/image.h"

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

// SDL_image scales both axes alike, so the file's root becomes a group inside a root of the size we want. That size is
// given by the viewBox alone, which lets a large picture be rasterised in bands.
Image RasteriseSvg(std::string_view svg, PixelCount count) {
    const std::optional<SvgViewBox> view = SvgViewBox::Find(svg);
    if (!view) return {};
    const Rect& box = view->box;
    const std::size_t begin = svg.find(kSvgOpening) + kSvgOpening.size();
    const std::string sized = fmt::format(
        "<svg viewBox='0 0 {0} {1}'><g transform='scale({2} {3}) translate({4} {5})'>"
        "<g{6}</g></g></svg>",
        count.x, count.y, count.x / box.width, count.y / box.height, -box.x, -box.y,
        svg.substr(begin, svg.rfind(kSvgClosing) - begin));
    return Image::FromSvg(sized);
}

}  // namespace

bool IsBitmap(std::string_view contents) { return IsPng(contents) || IsJpeg(contents); }

std::optional<Vec2> PictureSize(std::string_view contents) {
    if (IsPng(contents)) return Vec2(BigEndianAt(contents, kPngWidthAt), BigEndianAt(contents, kPngHeightAt));
    if (IsJpeg(contents)) return JpegSize(contents);
    const std::optional<SvgViewBox> view = SvgViewBox::Find(contents);
    return view ? std::optional(Vec2(view->box.width, view->box.height)) : std::nullopt;
}

Image RasterisePicture(std::string_view contents, PixelCount count) {
    return IsBitmap(contents) ? Resize(Image::FromBitmap(contents), count) : RasteriseSvg(contents, count);
}

}  // namespace tide
