/*
 * Turns a sprite's description into pixels. Rasterise picks the size to compose at, RasteriseWhole
 * paints a box, a file or a stack of layers, and each layer with art of its own goes back through
 * Rasterise, so nested art recurses. Layers are rasterised as jobs first and then drawn in order,
 * the first at the back. Sliced art is painted at its own size and resampled to the drawn one.
 */
#include "engine/gui/sprite_art.h"

#include "engine/base/assets.h"
#include "engine/base/jobs.h"
#include "engine/gui/picture_file.h"
#include "engine/gui/typesetter.h"
#include "engine/scene/type_info.h"

namespace tide {
namespace {

// At least one pixel each way, so that a size of 0.3 still gives an image.
PixelCount WholePixels(Vec2 size) { return glm::max(PixelCount(glm::round(size)), 1); }

// Along one axis: where in `from` pixels each of `to` pixels looks, with `head` and `tail` pixels kept as they are.
std::vector<float> SlicedPlaces(int from, int to, float head, float tail, bool repeats) {
    // At least 1, since borders that fill the whole picture would leave nothing to divide by.
    const float oldMiddle = std::max(from - head - tail, 1.0f);
    const float newMiddle = std::max(to - head - tail, 1.0f);
    // A whole number of copies, so that the pattern meets both borders without being cut.
    const float copies = repeats ? std::max(std::round(newMiddle / oldMiddle), 1.0f) : 1;
    std::vector<float> places(to);
    for (int i = 0; i < to; ++i) {
        const float place = i + 0.5f;
        // From 30 pixels to 60 with borders of 10, the middle grows from 10 to 40. Repeated, that
        // is 4 copies: pixels 15 and 25 give 0.55 and 1.55, and both look at 15.5. Stretched,
        // pixel 15 gives 0.1375 and looks at 11.375. Pixel 55 lies in the tail and looks at 25.5.
        const float across = (place - head) / newMiddle * copies;
        places[i] = place < head        ? place
                    : place > to - tail ? place + from - to
                                        : head + glm::fract(across) * oldMiddle;
    }
    return places;
}

Image RasteriseWords(const SpriteLayer& layer, Vec2 density, Typesetter& type) {
    density *= glm::abs(layer.scale);
    // Laid out in the art's units and only then scaled to pixels, so the lines break alike at
    // every resolution.
    const TextLayout layout = type.Lay(layer.text, layer, layer.size.value_or(Vec2(0)));
    return type.Rasterise(layout, layer, WholePixels(layout.size * density));
}

// What a layer of art is rasterised as. Layers that agree, as the dots round a ring do, share the image.
struct ArtRaster {
    const SpriteArt* source;
    Vec2 size;
    PixelCount pixels, mirror;

    // The layer's scale goes into the pixels and not into the size, so a scaled sliced layer has
    // its borders scaled too. The sign is kept apart in `mirror`, as `pixels` must be positive.
    ArtRaster(const SpriteLayer& layer, Vec2 growth, Vec2 density)
        : source(layer.source),
          size(layer.size.value_or(layer.source->size) + (layer.source->IsSliced() ? growth : Vec2(0))),
          pixels(WholePixels(size * (density * glm::abs(layer.scale)))),
          mirror(glm::sign(layer.scale)) {}
    bool operator==(const ArtRaster&) const = default;

    Image Rasterise(const Assets& assets, Typesetter& type) const {
        return Resize(source->Rasterise(size, pixels, assets, type), pixels * mirror);
    }
};

// The art's layers rasterised side by side, each distinct one once: `images[imageOf[i]]` is layer i's.
struct RasterisedLayers {
    std::vector<Image> images;
    std::vector<std::size_t> imageOf;
};

RasterisedLayers RasteriseLayers(const SpriteArt& art, Vec2 growth, Vec2 density, const Assets& assets,
                                 Typesetter& type) {
    struct Distinct {
        const SpriteLayer* layer;
        std::optional<ArtRaster> raster;  // None for words.
    };
    std::vector<Distinct> distinct;
    RasterisedLayers rasterised;
    for (const SpriteLayer& layer : art.layers) {
        const std::optional<ArtRaster> raster =
            layer.source ? std::optional(ArtRaster(layer, growth, density)) : std::nullopt;
        // Words have no raster, and two empty optionals would compare equal, so the test for one
        // keeps different words from sharing an image.
        const auto found =
            std::ranges::find_if(distinct, [&](const Distinct& other) { return raster && other.raster == raster; });
        // If nothing was found this is the index that the layer is about to get. Two equal dots
        // and some words give 0, 0, 1. It is taken before push_back, which may invalidate `found`.
        rasterised.imageOf.push_back(std::size_t(found - distinct.begin()));
        if (found == distinct.end()) distinct.push_back({&layer, raster});
    }
    // Sized before the jobs start, so that each writes to its own slot and the vector does not
    // move under them.
    rasterised.images.resize(distinct.size());
    Jobs jobs;
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        jobs.Add([&, i] {
            const auto& [layer, raster] = distinct[i];
            rasterised.images[i] = raster ? raster->Rasterise(assets, type) : RasteriseWords(*layer, density, type);
        });
    }
    jobs.Run();
    return rasterised;
}

Image RasteriseWhole(const SpriteArt& art, Vec2 size, PixelCount pixels, const Assets& assets, Typesetter& type) {
    if (art.IsPlain()) return Image(pixels.x, pixels.y, {255, 255, 255, 255});
    if (!art.file.empty()) return RasterisePicture(assets.ReadFile(art.file).value_or(""), pixels);
    const Vec2 density = Vec2(pixels) / size;
    // The growth is zero unless the art is sliced through its front layer. Art of 100x40 drawn at
    // 140x40 then widens its sliced layers by 40, while the others keep their size.
    const RasterisedLayers layers = RasteriseLayers(art, size - art.size, density, assets, type);
    Image page(pixels.x, pixels.y);
    for (std::size_t i = 0; i < art.layers.size(); ++i) {
        const SpriteLayer& layer = art.layers[i];
        const Image& image = layers.images[layers.imageOf[i]];
        // Both centres are aligned first, so the margin that words carry around them does not
        // shift them. Then `at` is applied with y flipped, as rows run downwards: a 20 pixel image
        // on a 100 pixel page, at {10, 5} and density 2, lands at {60, 30}.
        const Vec2 corner = Vec2(pixels - SizeOf(image)) / 2.0f + layer.at * Vec2(1, -1) * density;
        DrawOver(page, image, glm::round(corner), layer.color);
    }
    return page;
}

}  // namespace

// `source` is not read from data: SpriteLibrary::Build fills it in from `art`.
void SpriteLayer::Describe(TypeInfo<SpriteLayer>& type) {
    type.Inherit<TextStyle>().Field("art", &SpriteLayer::art).Field("text", &SpriteLayer::text);
    type.Field("at", &SpriteLayer::at).Field("size", &SpriteLayer::size).Field("scale", &SpriteLayer::scale);
    type.Field("color", &SpriteLayer::color);
}

void SpriteArt::Describe(TypeInfo<SpriteArt>& type) {
    type.Field("name", &SpriteArt::name).Field("size", &SpriteArt::size).Field("layers", &SpriteArt::layers);
    type.Field("slice", &SpriteArt::slice).Field("repeats", &SpriteArt::repeats);
}

bool SpriteArt::IsSliced() const {
    const auto isSliced = [](const SpriteLayer& layer) { return layer.source && layer.source->IsSliced(); };
    // The front layer decides for the whole stack, and may itself be sliced through its own front
    // layer.
    return slice || (!layers.empty() && isSliced(layers.front()));
}

Image SpriteArt::Rasterise(Vec2 drawnSize, PixelCount pixels, const Assets& assets, Typesetter& typesetter) const {
    // Passing its own size makes unsliced art stretch: 100 units over 400 pixels is density 4,
    // however wide it is drawn.
    if (!slice) return RasteriseWhole(*this, IsSliced() ? drawnSize : size, pixels, assets, typesetter);
    const Vec2 density = Vec2(pixels) / drawnSize;
    // Art of 40x40 drawn at 120x40 on 240x80 pixels has density 2, so it is painted at 80x80. A
    // border of 10 becomes 20 pixels, and the 40 between the side borders are spread over 200.
    const Image whole = RasteriseWhole(*this, size, WholePixels(size * density), assets, typesetter);
    const Vec4 border = *slice * Vec4(density, density);
    return Sample(whole, SlicedPlaces(whole.width, pixels.x, border[0], border[2], repeats),
                  SlicedPlaces(whole.height, pixels.y, border[1], border[3], repeats));
}

}  // namespace tide
