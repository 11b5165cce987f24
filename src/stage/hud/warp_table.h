#pragma once

#include <array>
#include <string>

#include "engine/base/math.h"

namespace tide {

class Game;
class SceneObject;
class World;

inline constexpr int kWarpPointCount = 6;
// The last point is granted by a rule; the others are found by walking up to them.
inline constexpr int kGrantedWarpPoint = kWarpPointCount - 1;

// The warp points of one area.
struct WarpPoints {
    enum class Grant { Always, Never, ByGimmick };

    int count;  // Points 0 to count - 1 are found on foot.
    std::array<float, kWarpPointCount> radius;
    Grant grant = Grant::Always;
    int grantSlot = 0;  // For ByGimmick: the entry of gimmick 0 that must be 1.

    // `offset` leads from the point to the character.
    bool IsReached(int point, Vec3 offset) const;
    bool IsLastGranted(const Game& game) const;
};

// Null for a stage number that has none, and in a scene that does not hold the stage's map.
const WarpPoints* WarpPointsOf(const World& world, int stage);

// Where the point is found, and where a warp to it puts the character.
SceneObject& WarpMarker(const World& world, int stage, int point);
std::string WarpPictureName(int stage, int point);

}  // namespace tide
