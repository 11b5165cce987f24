#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "playtest/ways/footing.h"

namespace tide {

struct Image;

// Everywhere the character could walk, swim, drop, climb and jump to, with all blocks left where they are.
// It errs on the generous side, so what it cannot reach is shut.
class Reach {
public:
    Reach(Physics& physics, Vec3 start);

    // The names of the check points that can be found.
    const std::set<std::string>& Points() const { return mPoints; }
    bool Includes(Vec3 spot) const;
    // A spot from which the character would leave the world.
    std::optional<Vec3> Leak() const { return mLeak; }
    // From above with north up, four pixels to the metre; `corner` is the world's x and z at the top left.
    Image Map(Vec2& corner) const;

private:
    void Add(std::optional<Vec3> spot);
    void Explore(Vec3 spot);
    void Look(Vec3 from, Vec3 point);
    // Lands wherever it can below a flight of the given height at each distance.
    void Fly(Vec3 from, Vec3 direction, float length, float (*height)(float distance));

    Footing mFooting;
    std::vector<Vec3> mSpots;
    std::unordered_set<std::int64_t> mSeen;
    std::unordered_set<std::int64_t> mJumpedFrom;
    std::set<std::string> mPoints;
    std::optional<Vec3> mLeak;
};

}  // namespace tide
