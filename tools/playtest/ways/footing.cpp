/*
 * Answers questions about movement by casting rays and testing overlaps, and keeps nothing from
 * one call to the next. Walk and Land turn the ground below a place into a spot for the feet, or
 * into one fixed height when afloat, and accept it only if the body fits there. Climb reads a
 * block's top from Probe and leaves the landing to Land. BestPoint and IsFallZone judge hits that
 * the caller has fetched with Probe.
 */
#include "playtest/ways/footing.h"

#include "engine/physics/colliders.h"
#include "engine/scene/scene_object.h"

namespace tide {
namespace {

constexpr LayerMask kSolidLayers = Physics::kObstacleLayers.Without(Layer::Gui);

constexpr float kHighestStep = 0.21f;
constexpr float kSteepestFloor = 0.68f;  // The upward part of a 47 degree slope's normal.
constexpr float kStrideRise = 0.5f;      // The most that a step and a slope together rise or fall in a stride.
constexpr float kKneeHeight = 0.3f, kBodyHeight = 1.6f;
constexpr float kSwimDepth = -1.3f, kFloatHeight = -0.15f;

bool IsFloor(const RayHit& hit) { return hit.normal.y >= kSteepestFloor; }

// A floor can be waded on down to -1.3, while a surface too steep to stand on leaves the body
// afloat as soon as it is below -0.15.
bool Floats(const RayHit& hit) { return hit.point.y < (IsFloor(hit) ? kSwimDepth : kFloatHeight); }

// The slope's tangent: 1 at 45 degrees. The lower bound on the divisor keeps a wall from giving an
// endless rise.
float RisePerMetre(const RayHit& hit) { return glm::length(Flat(hit.normal)) / std::max(hit.normal.y, kSteepestFloor); }

bool IsCheckPoint(const RayHit& hit) { return hit.object->Tag() == "CheckObject"; }

}  // namespace

std::optional<RayHit> Footing::GroundBelow(Vec3 point) const {
    // Relies on the hits coming from the top down, as BestPoint does.
    for (const RayHit& hit : mPhysics.CastRayAll({point, kDown}, kSolidLayers)) {
        if (!hit.collider->IsTrigger()) return hit;
    }
    return std::nullopt;
}

bool Footing::Fits(Vec3 spot, float radius) const {
    // The shape begins at the knees, so the floor and low steps do not count as obstacles.
    return !mPhysics.FindOverlap({spot + kUp * kKneeHeight, radius, kBodyHeight - kKneeHeight}, kSolidLayers);
}

Footing::Stride Footing::Walk(Vec3 from, Vec2 to) const {
    const Vec3 level = AtHeight(to, from.y);
    const std::optional<RayHit> ground = GroundBelow(level + kUp * kStrideRise);
    const Vec3 spot = AtHeight(to, !ground ? -Physics::kEndless : Floats(*ground) ? kFloatHeight : ground->point.y);
    const float rise = spot.y - from.y;
    // An exact comparison works because Walk and Land give swimmers this very constant. A swimmer
    // at -0.15 may then reach a floor at -1.2, a fall of 1.05 that would be an edge for a walker.
    const bool afloat = from.y == kFloatHeight;

    const bool isSlide = ground && !IsFloor(*ground) && !Floats(*ground);
    if ((rise < -kStrideRise && !afloat) || !ground || (isSlide && rise < 0)) {
        return {Fits(level) ? Outcome::Edge : Outcome::Blocked, level};
    }
    if (isSlide || !Fits(spot)) return {Outcome::Blocked};
    // A wader who is lifted into swimming climbs no step.
    if (rise > kHighestStep && !Floats(*ground)) {
        const std::optional<RayHit> behind = GroundBelow(from + kUp * kHighestStep);
        const float slope = std::max(RisePerMetre(*ground), behind ? RisePerMetre(*behind) : 0);
        // On a 45 degree slope a stride of 0.25 may rise 0.21 + 0.25 = 0.46, on level ground only
        // 0.21. The steeper of the two ends counts, so a step may stand at the top or foot of a
        // slope.
        if (rise > kHighestStep + slope * glm::distance(Flat(from), to)) return {Outcome::Blocked};
    }
    return {Outcome::Walked, spot};
}

std::optional<Vec3> Footing::Land(Vec3 point) const {
    constexpr int kLongestSlide = 80;  // Strides.
    for (int stride = 0; stride < kLongestSlide; ++stride) {
        const std::optional<RayHit> ground = GroundBelow(point + kUp * kHighestStep);
        if (!ground) return std::nullopt;
        if (IsFloor(*ground) || Floats(*ground)) {
            const Vec3 spot = Floats(*ground) ? AtHeight(Flat(point), kFloatHeight) : ground->point;
            if (Fits(spot)) return spot;
            // A tight spot is final only right below the start; a body that has already slid is
            // moved on.
            if (stride == 0) return std::nullopt;
        }
        point = ground->point + Normalized(AtHeight(Flat(ground->normal), 0)) * kStride;
    }
    return std::nullopt;
}

std::optional<Vec3> Footing::Climb(Vec3 from, Vec3 axis) const {
    constexpr float kLowestLedge = 1, kHighestLedge = 1.2f, kLandsAhead = 0.75f;
    if (from.y <= -0.1f) return std::nullopt;
    float top = -Physics::kEndless;
    for (const RayHit& hit : Probe(from + axis * kNearProbe)) {
        if (hit.object->Tag() == "StoneGimic") top = std::max(top, hit.point.y);
    }
    // Without a block `top` is still endlessly low and fails the first test.
    if (top - from.y <= kLowestLedge || top - from.y >= kHighestLedge) return std::nullopt;
    return Land(AtHeight(Flat(from + axis * kLandsAhead), top));
}

RayHits Footing::Probe(Vec3 point) const {
    constexpr float kProbeHeight = 7;
    return mPhysics.CastRayAll({point + kUp * kProbeHeight, kDown}, Layer::Ground | Layer::Check);
}

const SceneObject* Footing::BestPoint(const RayHits& probe, float feet) {
    constexpr float kHighestPoint = 2;
    for (const RayHit& hit : probe) {
        if (IsCheckPoint(hit) && hit.object->Name().starts_with("checke")) return hit.object;
    }
    for (const RayHit& hit : probe) {
        if (!IsCheckPoint(hit) || hit.point.y - feet >= kHighestPoint) continue;
        // The first check point less than 2 above the feet settles it: with feet at 1, one at 3.2
        // is passed over, one at 2.5 is offered, and one at 0.8 gives nothing unless it is a
        // "checko".
        return hit.point.y > feet || hit.object->Name().starts_with("checko") ? hit.object : nullptr;
    }
    return nullptr;
}

bool Footing::IsFallZone(const RayHits& probe, float feet) {
    return std::ranges::any_of(probe, [&](const RayHit& hit) {
        return IsCheckPoint(hit) && hit.object->Name().starts_with("checkf") && hit.point.y - feet > -1;
    });
}

std::int64_t CellKey(Vec3 spot, float spacing) {
    constexpr float kStorey = 0.75f;
    // The mask keeps 20 bits, so a negative index wraps (-1 becomes 0xFFFFF) instead of spilling
    // into the fields beside it.
    const auto index = [](float value) { return std::llround(value) & 0xFFFFF; };
    return index(spot.x / spacing) << 40 | index(spot.z / spacing) << 20 | index(spot.y / kStorey);
}

}  // namespace tide
