#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace tide {

// Looks along its object's +z. Running cameras are drawn from the lowest depth to the highest.
// Screen points are pixels from the bottom left, viewport points run from 0 to 1 across the camera's picture, and the
// z of either is the distance ahead of the camera.
class Camera : public Component, public Lens {
public:
    static void Describe(TypeInfo<Camera>& type);

    View GetView() const;
    Rect PixelRect() const;
    // Whether nothing of the cameras before it stays visible.
    bool CoversScreen() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;

    float depth = 0;
    Rect viewport{0, 0, 1, 1};  // In fractions of the screen.

private:
    // Half the picture's width and height in world units, that far ahead.
    Vec2 HalfExtentAt(float distance) const;
};

}  // namespace tide
