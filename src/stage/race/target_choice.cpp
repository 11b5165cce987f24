/*
 * Decides which flag or hiding point an opponent goes for next. Both choices return nothing when
 * no target is left, and otherwise the number of one target, picked by distance, by chance or by a
 * mix of the two. The helpers rely on that early return, since they need at least one target.
 * Randomness comes from the caller's generator, so the result depends on how many draws were made
 * before.
 */
#include "stage/race/target_choice.h"

#include <algorithm>
#include <array>

#include "engine/base/random.h"
#include "stage/race/flag_manager.h"

namespace tide {
namespace {

using Type = NPCTargetAIType;

constexpr int kDraws = 100;
// In a hunt for one, two and three flags: the highest draws that pick the nearest, and the second nearest.
using Odds = std::array<std::array<int, 2>, 3>;
// With three flags, draws 0 to 60 take the nearest, 61 to 90 the second and 91 to 99 the third.
constexpr Odds kEfficientOdds = {{{kDraws, kDraws}, {75, kDraws}, {60, 90}}};
constexpr Odds kRoamingOdds = {{{kDraws, kDraws}, {25, kDraws}, {20, 50}}};

// Of two as near, the later.
int Nearest(std::span<const RaceTarget> targets, Vec3 to) {
    const RaceTarget* best = &targets.front();
    for (const RaceTarget& target : targets) {
        if (GroundDistance(target.position, to) <= GroundDistance(best->position, to)) best = &target;
    }
    return best->number;
}

// The upper bound is exclusive, so the index stays within the span.
int AnyOf(std::span<const RaceTarget> targets, Random& random) {
    return targets[random.Int(0, int(targets.size()))].number;
}

// Open points come before closed ones, and within each kind the favourites before the rest.
std::vector<RaceTarget> BestTier(std::span<const RaceTarget> points, std::span<const int> favourites) {
    const bool anyIsOpen = std::ranges::any_of(points, &RaceTarget::isOpen);
    std::vector<RaceTarget> kind, favoured;
    // With no open point anyIsOpen is false, which every point matches, so all are kept.
    std::ranges::copy_if(points, std::back_inserter(kind), [&](const RaceTarget& p) { return p.isOpen == anyIsOpen; });
    for (int favourite : favourites) {
        // A closed favourite is not found here while another point is open. A favourite listed
        // twice is added twice and is twice as likely.
        const auto point = std::ranges::find(kind, favourite, &RaceTarget::number);
        if (point != kind.end()) favoured.push_back(*point);
    }
    return favoured.empty() ? kind : favoured;
}

}  // namespace

std::optional<int> Chooser::ChooseFlag(Mission::CupType cup, std::vector<RaceTarget> uncaught, Random& random) const {
    if (uncaught.empty()) return {};
    if (cup == Mission::CupType::Standard) return Nearest(uncaught, position);
    if (cup != Mission::CupType::FlagHunt) return {};

    // Drawn even for types that do not use it, so moving it would shift the later results of the
    // same generator.
    const int draw = random.Int(0, kDraws);
    const bool hasPlan = type == Type::Efficiency || type == Type::OpenPoint || type == Type::MarkPoint;
    // The odds have three rows; this keeps the index uncaught.size() - 1 inside them.
    if (hasPlan && uncaught.size() > kEfficientOdds.size()) return {};
    if (type == Type::MarkPoint) return Nearest(uncaught, playerPosition);

    // Stable, so of two flags equally far away the one with the lower number counts as nearer.
    std::ranges::stable_sort(uncaught, {},
                             [&](const RaceTarget& flag) { return GroundDistance(flag.position, position); });
    if (!hasPlan) return AnyOf(uncaught, random);
    const auto [first, second] = (type == Type::Efficiency ? kEfficientOdds : kRoamingOdds)[uncaught.size() - 1];
    // Index 2 is reached only with three flags: the rows for one and two end in 100, and a draw is
    // at most 99.
    return uncaught[draw <= first ? 0 : draw <= second ? 1 : 2].number;
}

std::optional<int> Chooser::ChoosePoint(std::span<const RaceTarget> unvisited, std::span<const int> favourites,
                                        Random& random) const {
    if (unvisited.empty()) return {};
    switch (type) {
        case Type::MarkPoint: return Nearest(unvisited, playerPosition);
        case Type::Efficiency: return Nearest(unvisited, position);
        case Type::OpenPoint: return AnyOf(BestTier(unvisited, favourites), random);
        default: return AnyOf(unvisited, random);
    }
}

}  // namespace tide
