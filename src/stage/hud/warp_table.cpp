/*
 * Holds the table of warp points by stage and answers whether a point is reached or granted.
 * WarpPointsOf gives a stage's row, while the markers and pictures are found by names built from
 * stage and point.
 */
#include "stage/hud/warp_table.h"

#include <fmt/core.h>

#include "core/game/game.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

using Grant = WarpPoints::Grant;

constexpr float kSameFloorHeight = 1;  // A point on a terrace is not found from below.

// By stage number.
// clang-format off
constexpr WarpPoints kWarpPoints[] = {
    {5, { 5,  8,  5, 5, 5, 5}},
    {4, {10, 10,  5, 5, 5, 5}, Grant::ByGimmick, 6},  // Once the causeway is crossed.
    {5, {10, 10,  5, 5, 5, 5}, Grant::ByGimmick, 0},  // Once the boulder ramp is climbed.
    {2, { 5,  5,  5, 5, 5, 5}, Grant::Never},
    {3, { 5,  5,  5, 5, 5, 5}},
    {3, {10, 10, 10, 5, 5, 5}},
    {5, {10,  5,  5, 5, 5, 5}},
    {5, {10, 10,  3, 5, 5, 5}},
    {3, { 5,  5,  5, 5, 5, 5}},
    {6, { 5, 10, 10, 5, 5, 5}},
};
// clang-format on

std::string MapPath(int stage) { return fmt::format("/BeachMap0{}", stage); }

}  // namespace

// The offset (3, 0.5, 2) is about 3.6 long and reaches a radius of 5; (0, 2, 0) is nearer but
// fails on height.
bool WarpPoints::IsReached(int point, Vec3 offset) const {
    return glm::length(offset) < radius[point] && std::abs(offset.y) < kSameFloorHeight;
}

bool WarpPoints::IsLastGranted(const Game& game) const {
    return grant == Grant::Always || (grant == Grant::ByGimmick && game.ItemGimicGet(0, grantSlot) == 1);
}

const WarpPoints* WarpPointsOf(const World& world, int stage) {
    // The range test must come first, as the number indexes the table.
    const bool isListed = stage >= 0 && stage < std::ssize(kWarpPoints);
    return isListed && world.Find(MapPath(stage)) ? &kWarpPoints[stage] : nullptr;
}

SceneObject& WarpMarker(const World& world, int stage, int point) {
    return world.At(MapPath(stage)).At("teleport").At(fmt::format("tele00{}", point));
}

// The granted point shares one picture among the stages: point 5 gives "tele005" everywhere, point
// 2 of stage 3 gives "tele302".
std::string WarpPictureName(int stage, int point) {
    return fmt::format("tele{}0{}", point == kGrantedWarpPoint ? 0 : stage, point);
}

}  // namespace tide
