#include "engine/render/image.h"

#include <SDL_image.h>

namespace tide {

Image Image::FromSvg(std::string_view svg, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!stream) return {};
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height);
    SDL_RWclose(stream);
    return FromSurface(surface);
}

Image Image::FromBitmap(std::string_view bytes) {
    // The library sets its decoders up on first use, unguarded.
    static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (decoders == 0) return {};
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return stream ? FromSurface(IMG_Load_RW(stream, SDL_TRUE)) : Image();
}

Image Image::FromSurface(SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return {};

    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < image.width; ++x) {
            const Pixel straight = row[x];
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
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(255, *channel * 255 / pixel.a);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32,
                                                              width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    constexpr int kJpegQuality = 88;
    const bool saved = surface && (file.ends_with(".jpg") ? IMG_SaveJPG(surface, file.c_str(), kJpegQuality)
                                                          : IMG_SavePNG(surface, file.c_str())) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace tide
