#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/data/character_types.h"
#include "core/data/mission.h"
#include "engine/base/math.h"

namespace tide {

class Random;

// A flag, or a point where one may be hidden.
struct RaceTarget {
    int number = 0;
    Vec3 position{};
    bool isOpen = false;
};

// An opponent making up its mind. The targets come in the order of their numbers, and the answer is a number.
struct Chooser {
    NPCTargetAIType type;
    Vec3 position{};
    Vec3 playerPosition{};

    std::optional<int> ChooseFlag(Mission::CupType cup, std::vector<RaceTarget> uncaught, Random& random) const;
    std::optional<int> ChoosePoint(std::span<const RaceTarget> unvisited, std::span<const int> favourites,
                                   Random& random) const;
};

}  // namespace tide
