#pragma once

#include <cstdint>
#include <optional>

#include "engine/physics/physics.h"

namespace tide {

// The character's rules of movement as questions about the colliders, without moving anybody.
// A spot is where the feet are; a swimmer's is just under the surface.
class Footing {
public:
    static constexpr float kStride = 0.25f;
    static constexpr float kFarProbe = 1, kNearProbe = 0.5f;  // How far ahead the character looks.

    enum class Outcome { Walked, Blocked, Edge };
    struct Stride {
        Outcome outcome;
        Vec3 spot{};
    };

    // A radius below the character's 0.3 finds every way it could take; one above it, only comfortable ones.
    Footing(Physics& physics, float radius) : mPhysics(physics), mRadius(radius) {}

    // One stride, of about kStride at most.
    Stride Walk(Vec3 from, Vec2 to) const;
    // Where a body let go at that point comes to rest. Nothing if it does not fit there.
    std::optional<Vec3> Land(Vec3 point) const;
    // The top of the block ahead, if it can be climbed. `axis` is along x or z.
    std::optional<Vec3> Climb(Vec3 from, Vec3 axis) const;

    bool Fits(Vec3 spot) const { return Fits(spot, mRadius); }
    bool Fits(Vec3 spot, float radius) const;
    // The first solid surface at or below the point.
    std::optional<RayHit> GroundBelow(Vec3 point) const;

    // All that the character's downward probe meets at `point`, whose y is that of the feet.
    RayHits Probe(Vec3 point) const;
    // The check point that the probe would offer there, or the exit if it sees that.
    static const SceneObject* BestPoint(const RayHits& probe, float feet);
    static bool IsFallZone(const RayHits& probe, float feet);

private:
    Physics& mPhysics;
    float mRadius;
};

inline Vec2 Flat(Vec3 point) { return {point.x, point.z}; }
inline Vec3 AtHeight(Vec2 point, float y) { return {point.x, y, point.y}; }

// Names a spot's square of a grid, and its storey.
std::int64_t CellKey(Vec3 spot, float spacing);

}  // namespace tide
