#pragma once

#include <optional>

#include "engine/device/key_fingers.h"

namespace tide {

class World;

inline constexpr const char* kActionButtonPath = "/BeachGameGUI/Main/JumpButton_Analog";

// Where a finger gives that deflection of the stage's pad; nothing while the pad is hidden or covered.
std::optional<Vec2> PadPoint(World& world, Vec2 deflection);

// The pad, the action button and the pause button, for the keys to stand in for.
KeyTargets HudKeyTargets(World& world);

}  // namespace tide
