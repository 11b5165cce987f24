#include "engine/gui/graphic.h"

#include "engine/device/device.h"
#include "engine/render/quad.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// A size that differs from one drawn this few frames ago is being animated.
constexpr int kAnimationGap = 8;
// A picture that is stretched further than this in both directions is made anew, even in mid-animation.
constexpr float kMostStretch = 1.6f;

}  // namespace

void Graphic::Describe(TypeInfo<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("anchor", &Graphic::anchor);
}

Rect Graphic::AnchoredBox(Vec2 size) const {
    const Vec2 corner = -size * AnchorPoint(anchor);
    return {corner.x, corner.y, size.x, size.y};
}

void Graphic::RefreshPicture(Vec2 pixels) {
    const std::int64_t frame = GetWorld().Frame();
    const bool isAnimating = pixels != mLastPixels && frame - mLastPaintedFrame <= kAnimationGap;
    const bool isBlurred = glm::all(glm::greaterThan(pixels, mPicturePixels * kMostStretch));
    if (!mPicture || isBlurred || (pixels != mPicturePixels && !isAnimating)) {
        mPicture = MakePicture(pixels);
        mPicturePixels = pixels;
    }
    mLastPixels = pixels;
    mLastPaintedFrame = frame;
}

void Graphic::Paint(std::vector<Quad>& quads) {
    const Vec4 tint = materials.empty() ? color.Rgba() : color.Rgba() * materials.front().Tint();
    const Rect bounds = Bounds();
    const Mat4& toWorld = Owner().WorldMatrix();
    Vec2 across = Vec2(toWorld[0]) * bounds.width;
    Vec2 up = Vec2(toWorld[1]) * bounds.height;
    const Vec2 exact(glm::length(across), glm::length(up));
    const Vec2 pixels = glm::round(exact);
    if (tint.a <= 0 || pixels.x < 1 || pixels.y < 1) return;
    RefreshPicture(pixels);
    if (mPicture->place.width <= 0) return;

    Vec2 origin = Vec2(Owner().ToWorld({bounds.x, bounds.y, 0})) + GetSystem<Device>().ScreenSize() / 2.0f;
    if (across.y == 0 && pixels == mPicturePixels) {
        // Upright and at its own size, it lies texel on pixel and stays crisp.
        const Vec2 centre = origin + (across + up) / 2.0f;
        across *= pixels.x / exact.x;
        up *= pixels.y / exact.y;
        origin = glm::round(centre - (across + up) / 2.0f);
    }
    Quad quad = Quad::Covering(mPicture->place, mPicture->texture.get(), {tint.r, tint.g, tint.b, tint.a});
    for (Vec3& corner : quad.corners) corner = Vec3(origin + across * corner.x + up * corner.y, 0);
    quads.push_back(quad);
}

}  // namespace tide
