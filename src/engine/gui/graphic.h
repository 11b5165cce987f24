#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tide {

class Painter;
class Texture;
struct Bitmap;

// Which point of a box lies at its object's position.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight };

// From (0, 0) at the bottom left to (1, 1).
inline Vec2 AnchorPoint(Anchor anchor) { return Vec2(int(anchor) % 3, int(anchor) / 3) * 0.5f; }

// Something flat that the GUI draws while it is enabled. One world unit is one screen pixel, the origin is the
// screen's centre, and a smaller z is in front; at equal z, what comes later in the tree is in front.
class Graphic : public Component {
public:
    static void Describe(TypeInfo<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    // The box it covers, in its object's space.
    virtual Rect Bounds() const = 0;
    virtual void Paint(Painter& painter) = 0;

protected:
    Rect AnchoredBox(Vec2 size) const;

    // The picture at `density` screen pixels to a unit. Nothing is rasterised until it is first drawn, and while the
    // density keeps changing the last picture is stretched instead. Null if there is nothing to show.
    const std::shared_ptr<Texture>& PictureAt(Vec2 density);
    virtual std::shared_ptr<Texture> MakePicture(Vec2 density) = 0;
    void ForgetPicture() { mPicture.reset(); }

    Color color;
    Anchor anchor = Anchor::Centre;

private:
    std::shared_ptr<Texture> mPicture;
    Vec2 mPictureDensity{};
    Vec2 mLastDensity{};
    std::int64_t mLastPaintedFrame = 0;
};

}  // namespace tide
