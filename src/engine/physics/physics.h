#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/scene/layer.h"
#include "engine/scene/system.h"

namespace tide {

class Collider;
class SceneObject;
class Simulation;

// Good for this frame only.
struct RayHit {
    SceneObject* object = nullptr;  // The one that carries the collider.
    Collider* collider = nullptr;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

// One hit for each collider, nearest first. It lives on the stack, and keeps the nearest when there are too many.
class RayHits {
public:
    void Add(const RayHit& hit);

    const RayHit* begin() const { return mHits.data(); }
    const RayHit* end() const { return mHits.data() + mCount; }
    int size() const { return mCount; }
    bool empty() const { return mCount == 0; }
    const RayHit& operator[](int index) const { return mHits[index]; }

private:
    std::array<RayHit, 16> mHits;
    int mCount = 0;
};

// An upright capsule, as a character is.
struct Capsule {
    Vec3 foot{};
    float radius = 0.3f;
    float height = 1.6f;
};

inline constexpr Vec3 kGravity{0, -9.81f, 0};

// Moves the bodies and answers questions about the colliders, which are always where their objects are, whatever the
// time scale.
class Physics : public System {
public:
    static constexpr float kEndless = 10000;
    static constexpr LayerMask kWorldLayers = LayerMask::All().Without(Layer::NoRays);
    static constexpr LayerMask kObstacleLayers = LayerMask::All().Without(Layer::Character);

    Physics();
    ~Physics() override;

    // Rays hit triggers too. They miss a collider that they start in, and the back of a mesh.
    std::optional<RayHit> CastRay(const Ray& ray, LayerMask layers = kWorldLayers, float length = kEndless);
    RayHits CastRayAll(const Ray& ray, LayerMask layers = kWorldLayers, float length = kEndless);

    // A solid collider that the capsule reaches into, or null. A mesh is a surface, with no inside.
    Collider* FindOverlap(const Capsule& capsule, LayerMask layers = kObstacleLayers);

    void StepPhysics() override;
    void OnSceneUnloaded() override;

    // For the components of this folder.
    Simulation& GetSimulation() { return *mSimulation; }

private:
    std::unique_ptr<Simulation> mSimulation;
};

}  // namespace tide
