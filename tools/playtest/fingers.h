#pragma once

#include <string_view>

#include "playtest/command.h"

namespace tide {

class SceneObject;

// The tool's own fingers, apart from those that a script numbers itself.
inline constexpr int kTapFinger = 1000;
inline constexpr int kPadFinger = 1001;

// Presses and releases at the middle of the object's touch area, and lets its handler run.
Reply Tap(Playtester& tester, const SceneObject& object);
// The front-most button with that handler that can be pressed now, or null.
SceneObject* FindButton(Playtester& tester, std::string_view handler);

}  // namespace tide
