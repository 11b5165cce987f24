#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/gui/graphic.h"

namespace tide {

struct SpriteArt;

// A picture chosen by name from a collection, which is a folder under assets/Sprites/ (see docs/gui.md).
class Sprite : public Graphic {
public:
    static void Describe(TypeInfo<Sprite>& type);

    // Empty while it shows nothing.
    const std::string& SpriteName() const { return sprite; }
    // An unknown name is logged, and the sprite stays as it was. Cheap enough to call every frame.
    bool SetSprite(std::string_view name);

    // Scales this picture alone, not the object's children.
    Vec3 Scale() const { return scale; }
    void SetScale(Vec3 value) { scale = value; }
    // Before the sprite's scale: the art's own size, unless one was set.
    virtual Vec2 Size() const;
    void SetSize(Vec2 value) { size = value; }

    Rect Bounds() const override;
    Vec3 BoundsSize() const { return {glm::abs(Size() * Vec2(scale)), 0}; }

    void OnCreate() override { Art(); }

protected:
    void Show(const SpriteArt* art);

private:
    const SpriteArt* Art() const;
    Picture MakePicture(Vec2 pixels) override;

    std::string collection = "Common";
    std::string sprite;
    std::optional<Vec2> size;  // Sliced art keeps its corners; any other is stretched.
    Vec3 scale{1};
    mutable const SpriteArt* mArt = nullptr;
};

}  // namespace tide
