#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/gui/compositing.h"
#include "engine/gui/text_style.h"

namespace tide {

class Assets;
class Typesetter;
struct SpriteArt;

// Another sprite, or some words, within a composed sprite.
struct SpriteLayer : TextStyle {
    static void Describe(TypeInfo<SpriteLayer>& type);

    std::string art;
    std::string text;
    Vec2 at{};                 // From the sprite's centre, y up.
    std::optional<Vec2> size;  // Of the art, or the box that the words must fit.
    Vec2 scale{1};             // Negative mirrors.
    Color color;
    const SpriteArt* source = nullptr;  // What `art` names.
};

// What a sprite's name stands for: a picture file, a stack of layers or, with neither, a plain white box.
struct SpriteArt {
    static void Describe(TypeInfo<SpriteArt>& type);

    bool IsPlain() const { return file.empty() && layers.empty(); }
    // Whether a change of size moves its borders apart instead of stretching all of it.
    bool IsSliced() const;
    // As it looks when it is `drawnSize` units and `pixels` large.
    Image Rasterise(Vec2 drawnSize, PixelCount pixels, const Assets& assets, Typesetter& typesetter) const;

    std::string name;
    std::string file;  // Under assets/, with its extension.
    Vec2 size{};
    std::vector<SpriteLayer> layers;
    std::optional<Vec4> slice;  // The borders that keep their size: left, top, right, bottom.
    bool repeats = false;       // What lies between the borders is repeated, not stretched.
};

}  // namespace tide
