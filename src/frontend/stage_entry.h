#pragma once

#include <string>
#include <string_view>

#include "core/data/mission.h"

// The ways from the title and the menu into a stage.
namespace tide::StageEntry {

inline constexpr std::string_view kTestStage = "testStage2";

// "Standard05", "FlagHunt13", or the test stage for any other cup.
std::string SceneName(Mission::CupType cup, int stageNo);
// The scene that a stored stage number goes on in: its area, or else the open beach.
std::string SceneToContinue(int stageNo);
// Sets up a game for the chosen character alone. The stage number is the caller's to set.
void PrepareSoloGame();

}  // namespace tide::StageEntry
