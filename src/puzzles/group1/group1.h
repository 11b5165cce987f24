#pragma once

#include "puzzles/areas.h"

// The third and fourth areas.
namespace tide::puzzles::group1 {

inline constexpr int kLargeWeight = 0;
inline constexpr int kRustyWrench = 1;
inline constexpr int kBucket = 2;
inline constexpr int kCleanWrench = 3;
inline constexpr int kHammer = 4;
inline constexpr int kAirTank = 5;
inline constexpr int kCrank = 6;
inline constexpr int kSmallWeight = 7;
inline constexpr int kSlate = 8;
inline constexpr int kMiddleWeight = 9;
inline constexpr int kDoorEmblem = 10;
inline constexpr int kChestKey = 11;
inline constexpr int kFullBucket = 12;

// Two of them. Read under water, they wake the rock buttons on land.
inline constexpr Entry kTabletRead{12, 3};

// Where each of the five totem buttons comes in their code, which is 2, 4, 0, 3, 1.
inline constexpr int kTotemPlace[] = {2, 4, 0, 3, 1};

Area CrumblingCauseway();
Area TowerReef();
Area ReefBed();

Puzzle Cylinders();
Puzzle Balance();

}  // namespace tide::puzzles::group1
