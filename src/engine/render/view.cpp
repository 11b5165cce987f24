/*
 * Turns a lens and a place into matrices: the inverse of the camera's unscaled pose leads from the
 * world to eye space, the projection on to clip space with depths from -1 to 1.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace tide {

Mat4 Lens::Projection(float aspect) const {
    if (!orthographic) return glm::perspectiveLH_NO(fieldOfView * kDegreesToRadians, aspect, nearClip, farClip);
    const float halfWidth = halfHeight * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
}

Mat4 View::WorldToClip(float aspect) const {
    return lens.Projection(aspect) * glm::inverse(Compose(position, rotation, Vec3(1)));
}

}  // namespace tide
