#pragma once

#include "puzzles/areas.h"

// The first two areas.
namespace tide::puzzles::group0 {

inline constexpr int kShovel = 0;
inline constexpr int kShellButton = 1;
inline constexpr int kGreenGem = 2;
inline constexpr int kBlueGem = 4;
inline constexpr int kHammer = 5;
inline constexpr int kSundialTablet = 6;
inline constexpr int kRedGem = 7;

Area WreckCove();
Area SundialLagoon();
Area Shallows();

// The cove's two machines.
Puzzle ShellPillars();
Puzzle PictureDiscs();

}  // namespace tide::puzzles::group0
