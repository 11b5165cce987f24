#include "player/trailing_turn.h"

#include "engine/scene/scene_object.h"

namespace tide {
namespace {

constexpr float kSpeed = 330;  // Degrees a second: the block is down before the character can step onto it.

}  // namespace

void TrailingTurn::OnStart() { mShown = Owner().Parent()->Rotation(); }

void TrailingTurn::OnLateFrame() {
    const Quat goal = Owner().Parent()->Rotation();
    if (mShown == goal) return;
    const float left = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(mShown, goal)), 1.0f)));
    const float step = kSpeed * FrameTime();
    mShown = left <= step ? goal : Slerp(mShown, goal, step / left);
    Owner().SetRotation(mShown);
}

}  // namespace tide
