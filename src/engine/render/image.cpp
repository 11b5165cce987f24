/*
 * Turns SVG text, PNG or JPEG bytes and SDL surfaces into images with premultiplied alpha, and
 * writes images back to files with straight alpha. The loaders all end in FromSurface, which
 * converts the pixel format and frees the surface. An SVG asked for at its own size is first tried
 * in bands on several jobs, by rewriting its viewBox; whatever does not suit that way is
 * rasterised whole.
 */
#include "engine/render/image.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/base/jobs.h"

namespace tide {
namespace {

// A large drawing is rasterised in bands side by side: one of 1024 by 1024 takes some 40 ms alone.
constexpr int kBandRows = 128, kLeastBandedRows = 2 * kBandRows;

Image Rasterise(std::string_view svg, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!stream) return {};
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height);
    SDL_RWclose(stream);
    // A failed load gives a null surface, which FromSurface turns into an empty image.
    return Image::FromSurface(surface);
}

// Where the drawing's size is its viewBox of whole numbers, a band of rows is the same drawing with the box moved down
// and cut short.
std::string Band(std::string_view svg, const SvgViewBox& view, int firstRow, int rows) {
    const Rect& box = view.box;
    // Of a box "0 0 512 600", the band from row 128 with 128 rows becomes "0 128 512 128"; the
    // rest of the text is kept as it is.
    return fmt::format("{}{} {} {} {}{}", svg.substr(0, view.begin), box.x, box.y + float(firstRow), box.width, rows,
                       svg.substr(view.end));
}

std::optional<Image> RasteriseInBands(std::string_view svg) {
    const std::optional<SvgViewBox> view = SvgViewBox::Find(svg);
    // A width or height beside the box would scale the bands, so that one unit of the box would no
    // longer be one row of pixels.
    if (!view || !view->sizedAlone) return std::nullopt;
    const Rect& box = view->box;
    const int width = int(box.width), height = int(box.height);
    if (float(width) != box.width || float(height) != box.height || height < kLeastBandedRows) return std::nullopt;

    // Rounded up: 600 rows make five bands, the last of 88 rows.
    std::vector<Image> bands((height + kBandRows - 1) / kBandRows);
    Jobs jobs;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        jobs.Add([&, i] {
            const int first = int(i) * kBandRows;
            // Each job writes its own slot of a vector that no longer grows, so no lock is needed.
            bands[i] = Rasterise(Band(svg, *view, first, std::min(kBandRows, height - first)), 0, 0);
        });
    }
    jobs.Run();
    Image image(width, height);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const int rows = std::min(kBandRows, height - int(i) * kBandRows);
        // A band that failed or came out at another size gives up the whole attempt, and FromSvg
        // then rasterises the drawing in one piece.
        if (bands[i].width != width || bands[i].height != rows) return std::nullopt;
        std::ranges::copy(bands[i].pixels, image.pixels.begin() + std::ptrdiff_t(i) * kBandRows * width);
    }
    return image;
}

}  // namespace

std::optional<SvgViewBox> SvgViewBox::Find(std::string_view svg) {
    constexpr std::string_view kKey = " viewBox=";
    // If there is no root, the second search starts at npos and fails too, so the one test of
    // close below covers both.
    const std::size_t root = svg.find("<svg"), close = svg.find('>', root);
    if (close == std::string_view::npos || svg.find("</svg>", close) == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(root, close - root);
    const std::size_t key = tag.find(kKey);
    if (key == std::string_view::npos) return std::nullopt;

    SvgViewBox view;
    // Past the key and the opening quote: in <svg viewBox="0 0 64 32"> the key is at 4 and the
    // value runs from 14 to 23. The character before begin is the quote that must also close it.
    view.begin = root + key + kKey.size() + 1;
    view.end = svg.find(svg[view.begin - 1], view.begin);
    // This also catches a missing closing quote, as npos is greater than any position.
    if (view.end > close) return std::nullopt;
    const char *next = svg.data() + view.begin, *end = svg.data() + view.end;
    const auto isGap = [](char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n'; };
    for (float* number : {&view.box.x, &view.box.y, &view.box.width, &view.box.height}) {
        while (next < end && isGap(*next)) ++next;
        const auto [past, error] = std::from_chars(next, end, *number);
        if (error != std::errc()) return std::nullopt;
        next = past;
    }
    while (next < end && isGap(*next)) ++next;
    // Anything left after the fourth number, such as a unit or a fifth number, makes the box
    // invalid.
    if (next != end || view.box.width <= 0 || view.box.height <= 0) return std::nullopt;
    view.sizedAlone = tag.find(" width=") == std::string_view::npos && tag.find(" height=") == std::string_view::npos;
    return view;
}

Image Image::FromSvg(std::string_view svg, int width, int height) {
    if (width == 0 && height == 0) {
        if (std::optional<Image> banded = RasteriseInBands(svg)) return std::move(*banded);
    }
    return Rasterise(svg, width, height);
}

Image Image::FromBitmap(std::string_view bytes) {
    // The library sets its decoders up on first use, unguarded.
    static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (decoders == 0) return {};
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // SDL_TRUE lets the library close the stream, so it is not closed here as it is in Rasterise.
    return stream ? FromSurface(IMG_Load_RW(stream, SDL_TRUE)) : Image();
}

Image Image::FromSurface(SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return {};

    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) {
        // Rows are found by the pitch, in bytes, because a surface may pad them beyond its width.
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < image.width; ++x) {
            const Pixel straight = row[x];
            // Adding 127 rounds to the nearest: 200 at alpha 200 gives 157, where plain division
            // would give 156.
            const auto scaled = [&](int channel) { return std::uint8_t((channel * straight.a + 127) / 255); };
            image.At(x, y) = {scaled(straight.r), scaled(straight.g), scaled(straight.b), straight.a};
        }
    }
    SDL_FreeSurface(rgba);
    return image;
}

bool Image::Save(const std::string& file) const {
    if (IsEmpty()) return false;
    std::vector<Pixel> straight = pixels;
    for (Pixel& pixel : straight) {
        if (pixel.a == 0) continue;
        // The reverse of the scaling in FromSurface: 157 at alpha 200 becomes 200 again. The limit
        // holds a channel that is greater than its alpha, which would otherwise wrap round in
        // eight bits.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(255, *channel * 255 / pixel.a);
    }
    // The surface borrows the memory of the vector, which must therefore outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32,
                                                              width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    constexpr int kJpegQuality = 88;
    const bool saved = surface && (file.ends_with(".jpg") ? IMG_SaveJPG(surface, file.c_str(), kJpegQuality)
                                                          : IMG_SavePNG(surface, file.c_str())) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace tide
