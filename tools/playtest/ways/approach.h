#pragma once

#include <optional>

#include "playtest/ways/footing.h"

namespace tide {

// The yaw at which a character on that spot finds the check point with some room for error, if there is one.
std::optional<float> YawThatFinds(const Footing& footing, Vec3 spot, const SceneObject& point);

// The middle of its collider.
Vec3 MiddleOf(const SceneObject& point);

}  // namespace tide
