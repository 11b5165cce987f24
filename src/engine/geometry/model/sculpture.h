#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/base/data.h"
#include "engine/geometry/mesh.h"
#include "engine/scene/system.h"

namespace tide {

class Jobs;
class MeshBuilder;

enum class Purpose { Near, Distant, Solid };

// One recipe and the three things that are made from it, each when it is first asked for.
class Sculpture {
public:
    using Recipe = std::function<void(MeshBuilder&, Purpose)>;

    Sculpture(Recipe recipe, std::uint64_t seed) : mRecipe(std::move(recipe)), mSeed(seed) {}

    const std::shared_ptr<const Mesh>& Near();
    // Null where it would save little.
    const std::shared_ptr<const Mesh>& Distant();
    const std::shared_ptr<const SolidMesh>& Solid();
    // Adds the building of the near and the distant mesh, unless another that shares them has.
    void PlanMeshes(Jobs& jobs);
    // Lets go of the near and the distant mesh, which are built again when they are next asked for.
    void ForgetMeshes();

private:
    Mesh Build(Purpose purpose) const;

    Recipe mRecipe;
    std::uint64_t mSeed;
    std::shared_ptr<const Mesh> mNear, mDistant;
    std::shared_ptr<const SolidMesh> mSolid;
    bool mTriedDistant = false;
    bool mIsPlanned = false;
};

// Shares the sculptures of equal part lists within a scene, so that fifty equal palms are built once.
class SculptureCache : public System {
public:
    // `parts` is a list of parts, or a single one. Scatters ask for theirs side by side.
    std::shared_ptr<Sculpture> Get(const Data& parts, int seed);

    void OnSceneUnloaded() override { mByContent.clear(); }

private:
    std::mutex mLock;
    std::unordered_map<std::size_t, std::shared_ptr<Sculpture>> mByContent;
};

}  // namespace tide
