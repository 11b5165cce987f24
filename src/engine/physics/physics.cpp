/*
 * Passes steps, scene clean-up and queries on to the Simulation it owns, and keeps ray hits sorted
 * in a fixed array.
 */
#include "engine/physics/physics.h"

#include "engine/physics/internal/simulation.h"

namespace tide {
namespace {

// Bullet counts only the part between the two round ends as height: 1.6 tall with radius 0.3 gives
// 1.0.
btCapsuleShape ShapeOf(const Capsule& capsule) { return {capsule.radius, capsule.height - 2 * capsule.radius}; }
Vec3 CentreOf(const Capsule& capsule) { return capsule.foot + kUp * (capsule.height / 2); }

}  // namespace

void RayHits::Add(const RayHit& hit) {
    const auto place =
        std::ranges::upper_bound(mHits.begin(), mHits.begin() + mCount, hit.distance, {}, &RayHit::distance);
    // Only a full list can give the end here: the new hit is no nearer than any of the 16 kept.
    if (place == mHits.end()) return;
    mCount = std::min(mCount + 1, int(mHits.size()));
    // Opens a gap at the hit's place; in a full list the farthest hit is overwritten.
    std::move_backward(place, mHits.begin() + mCount - 1, mHits.begin() + mCount);
    *place = hit;
}

Physics::Physics() : mSimulation(std::make_unique<Simulation>()) {}

// Stands here because the unique_ptr needs the whole Simulation type to delete it.
Physics::~Physics() = default;

std::optional<RayHit> Physics::CastRay(const Ray& ray, LayerMask layers, float length) {
    const RayHits hits = CastRayAll(ray, layers, length);
    return hits.empty() ? std::nullopt : std::optional(hits[0]);
}

RayHits Physics::CastRayAll(const Ray& ray, LayerMask layers, float length) {
    return mSimulation->CastRay(ray, layers, length);
}

Collider* Physics::FindOverlap(const Capsule& capsule, LayerMask layers) {
    btCapsuleShape shape = ShapeOf(capsule);
    return mSimulation->FindOverlap(shape, CentreOf(capsule), layers);
}

void Physics::StepPhysics() { mSimulation->Step(); }

void Physics::OnSceneUnloaded() { mSimulation->Meshes().Clear(); }

}  // namespace tide
