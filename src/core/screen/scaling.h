#pragma once

#include "engine/scene/component.h"

// What the scaling components share. Each of them fits its own object to the screen, once.
namespace tide {

class ScreenCamera;
class Sprite;

enum class PositionScalingMode { Global, Local };
enum class ScalingCenter { Left, Center, Right };

namespace Scaling {

// What depth is multiplied by in the modes that do not take it from the screen.
inline constexpr float kShallowDepth = 1.125f;
inline constexpr float kDeepDepth = 1.333333f;

// Target over native resolution, of `viewCamera` or else of "GUICamera".
Vec2 Ratio(Handle<ScreenCamera> viewCamera);
inline float Min(Vec2 ratio) { return std::min(ratio.x, ratio.y); }
inline float Max(Vec2 ratio) { return std::max(ratio.x, ratio.y); }

// Multiplies the position by `factors`, and then adds `offset`.
void ScalePosition(SceneObject& object, PositionScalingMode mode, Vec3 factors, Vec3 offset = {});
inline void ScaleLocalPosition(SceneObject& object, Vec2 factors) {
    ScalePosition(object, PositionScalingMode::Local, Vec3(factors, 1));
}
void ScaleSprite(Sprite& sprite, Vec2 factors);
// It has a sprite, and nothing above it has one.
bool IsTopSprite(const SceneObject& object);

}  // namespace Scaling
}  // namespace tide
