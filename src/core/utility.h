#pragma once

#include <vector>

#include "engine/base/math.h"

namespace tide {

class SceneObject;

namespace Utility {

// The object named "GUICamera". It is looked up again once it has gone with its scene.
SceneObject& GuiCameraObject();
// The GUI camera's target resolution over its native one, per axis.
Vec2 GetResolutionScale();

// Each reseeds the world's generator from the time of day first. [min, max] for floats, [min, max) for integers.
float Random(float min, float max);
int Random(int min, int max);
// `num` different numbers from 0 to max - 1; `min` takes no part.
std::vector<int> MultipleRandom(int num, int min, int max);

}  // namespace Utility
}  // namespace tide
