#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "puzzles/script/puzzle.h"

namespace tide::puzzles {

inline constexpr int kMapGroupCount = 4;

// The puzzles of one scene.
struct Area {
    std::string_view scene;
    Path map;                 // The root of its puzzle objects.
    std::vector<int> stages;  // Those on which it is played: an underwater scene may serve two.
    bool underWater = false;
    Puzzle puzzles;
};

// Areas that share item numbers, a gimmick store and a handler.
struct MapGroup {
    std::vector<Area> areas;
    Puzzle puzzles;  // Those of all its areas.
};

// Built on first use, and never changed.
std::span<const MapGroup, kMapGroupCount> MapGroups();
// Null for a scene without puzzles.
const Area* FindArea(std::string_view scene);
// Where the exit of a stage leads.
int StageAfter(int stageNo);

}  // namespace tide::puzzles
