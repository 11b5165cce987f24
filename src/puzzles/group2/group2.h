#pragma once

#include "puzzles/areas.h"

// The fifth and sixth areas.
namespace tide::puzzles::group2 {

inline constexpr int kShovel = 0;
inline constexpr int kTurtle = 1;
inline constexpr int kBucket = 2;
inline constexpr int kFullBucket = 3;
inline constexpr int kLighter = 4;
inline constexpr int kWax = 5;
inline constexpr int kBird = 6;
inline constexpr int kStoneWeight = 7;
inline constexpr int kFish = 8;
inline constexpr int kHammer = 9;
inline constexpr int kTorch = 10;
inline constexpr int kBurningTorch = 11;
inline constexpr int kAirTank = 12;
inline constexpr int kDoorHandle = 13;
inline constexpr int kScissors = 14;

// What a pedestal's entry holds once the turtle has stood on it.
inline constexpr int kTurtlePlaced = 1;
inline constexpr int kTurtleTakenBack = 2;

// Four: how often each of the temple's creature buttons has been pressed.
inline constexpr Entry kCreaturePresses{25, 0};
inline constexpr int kCreatureCount = 4;

Area BoulderGorge();
Area JungleTemple();

// The temple proper, from its door on.
Puzzle TempleCourt();
// While the character pushes something round, another camera swings to look where it is aiming.
void roteteGimicComera(Context& context);

// The way out of both areas: the handle goes in at `point`, and after `delay` the door slides open.
struct HandleDoor {
    Path point, handle, door;
    Entry open;
    std::string_view scene, camera;
    float delay;

    operator Puzzle() const;
};

}  // namespace tide::puzzles::group2
