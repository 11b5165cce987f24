#pragma once

#include "engine/base/color.h"
#include "engine/scene/layer.h"

namespace tide {

// What a camera starts its picture with.
enum class Backdrop {
    Sky,
    Color,
    Keep,  // The picture of the cameras before it; nothing in that hides what this one draws.
};

// What a camera sees and how, apart from where it stands.
struct Lens {
    // Eye space is left-handed like the world: x right, y up, z ahead.
    Mat4 Projection(float aspect) const;

    float fieldOfView = 60;  // From the bottom of the picture to its top.
    bool orthographic = false;
    float halfHeight = 5;  // Of an orthographic picture, in world units.
    float nearClip = 0.2f;
    float farClip = 1500;
    LayerMask layers = LayerMask::All().Without(Layer::Gui);
    Backdrop backdrop = Backdrop::Sky;
    Color background{0, 0, 0, 1};
};

// A lens at a place in the world.
struct View {
    Mat4 WorldToClip(float aspect) const;

    Vec3 position{};
    Quat rotation = kNoRotation;
    Lens lens;
};

}  // namespace tide
