#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace tide {

struct Quad;

// Which point of a box lies at its object's position.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight };

// From (0, 0) at the bottom left to (1, 1).
inline Vec2 AnchorPoint(Anchor anchor) { return Vec2(int(anchor) % 3, int(anchor) / 3) * 0.5f; }

// Something flat that the GUI draws while it is enabled. One world unit is one screen pixel, the origin is the
// screen's centre, and a smaller z is in front; at equal z, what comes later in the tree is in front.
class Graphic : public Renderer {
public:
    static void Describe(TypeInfo<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // The box it covers, in its object's space.
    virtual Rect Bounds() const = 0;
    // Appends its quad in screen pixels. Nothing is rasterised before this, and then at the size it has on screen;
    // while that size keeps changing, the last picture is stretched instead.
    void Paint(std::vector<Quad>& quads);

protected:
    struct Picture {
        TexturePtr texture;  // Null for a plain colour.
        Rect place;          // In fractions of Bounds().
    };

    // For Bounds() drawn that many pixels large. An empty place draws nothing.
    virtual Picture MakePicture(Vec2 pixels) = 0;
    void ForgetPicture() { mPicture.reset(); }
    Rect AnchoredBox(Vec2 size) const;

    Color color;
    Anchor anchor = Anchor::Centre;

private:
    void RefreshPicture(Vec2 pixels);

    std::optional<Picture> mPicture;
    Vec2 mPicturePixels{};
    Vec2 mLastPixels{};
    std::int64_t mLastPaintedFrame = 0;
};

}  // namespace tide
