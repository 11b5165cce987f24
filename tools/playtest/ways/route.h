#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "playtest/ways/footing.h"

namespace tide {

// One straight stretch of a route.
struct Leg {
    Vec3 end{};
    bool climbs = false;  // It is a climb from the end of the leg before, along an axis.
};

struct Destination {
    Vec3 near{};       // The search heads this way.
    float radius = 0;  // No spot further from `near` is asked about.
    std::function<bool(Vec3 spot)> accepts;
};

// A way that a careful player would take: walking, swimming, climbing and dropping a little, but never jumping.
// It keeps off exits, fall zones and things that react to being trodden on, unless it ends or begins on them.
std::optional<std::vector<Leg>> FindRoute(Physics& physics, Vec3 start, const Destination& destination);

}  // namespace tide
