/*
 * Converts points between the world, the camera's picture and the screen, and enters the camera in
 * RenderSystem's list while it is enabled. The screen conversions add the viewport's pixel offset
 * and scale to the viewport ones, and both directions rest on HalfExtentAt, so they stay each
 * other's inverse. The z of a point passes through unchanged as the distance ahead.
 */
#include "engine/render/camera.h"

#include <glm/ext/quaternion_common.hpp>

#include "engine/device/device.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace tide {

void Camera::Describe(TypeInfo<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("orthographic", &Camera::orthographic).Field("halfHeight", &Camera::halfHeight);
    type.Field("nearClip", &Camera::nearClip).Field("farClip", &Camera::farClip).Field("layers", &Camera::layers);
    type.Field("backdrop", &Camera::backdrop).Field("background", &Camera::background);
    type.Field("depth", &Camera::depth).Field("viewport", &Camera::viewport);
}

View Camera::GetView() const { return {Owner().Position(), Owner().Rotation(), *this}; }

Rect Camera::PixelRect() const {
    const Vec2 screen = GetSystem<Device>().ScreenSize();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

bool Camera::CoversScreen() const {
    // A camera that keeps the earlier picture covers nothing, however large its viewport is.
    return backdrop != Backdrop::Keep && viewport.x <= 0 && viewport.y <= 0 && viewport.x + viewport.width >= 1 &&
           viewport.y + viewport.height >= 1;
}

Vec2 Camera::HalfExtentAt(float distance) const {
    const Rect pixels = PixelRect();
    // The field of view is the full vertical angle: 60 degrees at distance 10 gives 10 * tan(30°),
    // about 5.8. An orthographic picture has the same size at every distance.
    const float half = orthographic ? halfHeight : distance * std::tan(fieldOfView / 2 * kDegreesToRadians);
    return {half * pixels.width / pixels.height, half};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    // The conjugate undoes a unit rotation, which puts the point in the camera's own axes.
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    // A point on the right edge has x equal to the half width, so it gives 1 / 2 + 0.5 = 1; one
    // straight ahead gives 0.5.
    return {Vec2(seen) / HalfExtentAt(seen.z) / 2.0f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Owner().Position() + Owner().Rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Rect pixels = PixelRect();
    return Vec3(pixels.x, pixels.y, 0) + WorldToViewport(point) * Vec3(pixels.width, pixels.height, 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Rect pixels = PixelRect();
    return ViewportToWorld((point - Vec3(pixels.x, pixels.y, 0)) / Vec3(pixels.width, pixels.height, 1));
}

void Camera::OnEnable() { GetSystem<RenderSystem>().mCameras.push_back(this); }
void Camera::OnDisable() { std::erase(GetSystem<RenderSystem>().mCameras, this); }

}  // namespace tide
