/*
 * Gives the items of the last three areas their numbers and declares the functions that build
 * those areas, two sea beds and the harbour's three machines.
 */
#pragma once

#include "puzzles/areas.h"

// The last three areas.
namespace tide::puzzles::group3 {

// These numbers hold within this group alone: the shovel is 8 here and 0 in group2, so the two
// sets must not be mixed.
inline constexpr int kMirror = 0;
inline constexpr int kHammer = 2;
inline constexpr int kOrb = 3;
inline constexpr int kCrowbar = 4;
inline constexpr int kBlankParchment = 5;
inline constexpr int kWetParchment = 6;
inline constexpr int kDuneChestKey = 7;
inline constexpr int kShovel = 8;
inline constexpr int kAirTank = 9;
inline constexpr int kPot = 10;
inline constexpr int kFullPot = 11;
inline constexpr int kSealedBottle = 12;
inline constexpr int kLighter = 13;
inline constexpr int kMessage = 14;
inline constexpr int kSunkenChestKey = 15;
inline constexpr int kDoorHandle = 16;
inline constexpr int kBoatKey = 17;
inline constexpr int kCloth = 18;
inline constexpr int kTile = 19;
inline constexpr int kFuelCan = 20;

Area MirrorHeights();
Area SunsetDunes();
Area LastHarbour();
Area OpenSeaBed();
Area HarbourBed();

// The last area's machines.
Puzzle LineOfBars();
Puzzle DamStones();
Puzzle CombinationGear();

}  // namespace tide::puzzles::group3
