/*
 * Widens and turns the camera once, on creation, from the shape of its picture.
 */
#include "player/side_framing.h"

#include "engine/render/camera.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace tide {

void SideFraming::Describe(TypeInfo<SideFraming>& type) { type.Field("side", &SideFraming::side); }

void SideFraming::OnCreate() {
    constexpr float kDesignAspect = 16.0f / 9;
    Camera& camera = Owner().Need<Camera>();
    const Rect picture = camera.PixelRect();
    const float aspect = picture.width / picture.height;
    // Below 16:9 the designed width is kept and the height grows: 60 degrees at 4:3 become about
    // 75. Wider pictures keep their angle.
    const float halfWidth = std::tan(glm::radians(camera.fieldOfView / 2)) * std::max(aspect, kDesignAspect);
    camera.fieldOfView = 2 * glm::degrees(std::atan(halfWidth / aspect));
    Owner().SetLocalEuler(Owner().LocalEuler() - Vec3(0, glm::degrees(std::atan(side * halfWidth)), 0));
}

}  // namespace tide
