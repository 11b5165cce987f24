#pragma once

#include <functional>
#include <optional>

#include "engine/geometry/mesh_source.h"
#include "engine/geometry/model/sculpture.h"

namespace tide {

// A mesh source that consists of sculptures, each at its place.
class Arrangement : public MeshSource {
public:
    static void Describe(TypeInfo<Arrangement>& type);

    std::span<const MeshPiece> Pieces() override;
    std::shared_ptr<const SolidMesh> Solid() override;
    void PlanPlacements(Jobs& jobs) override;
    void PlanPieces(Jobs& jobs) override;
    void AddFootprints(std::vector<Footprint>& footprints) override;
    void ForgetPieces() override;

    int seed = 0;
    // 0 is no limit. Left out, static things vanish when they are a few pixels across, and others never.
    std::optional<float> drawDistance;

protected:
    struct Placed {
        std::shared_ptr<Sculpture> sculpture;
        Mat4 transform{1};
        float footprint = 0;  // A radius, before the transform.
    };

    using Arranging = std::function<std::vector<Placed>()>;

    // Called once, at the first need.
    virtual std::vector<Placed> Arrange() = 0;
    // Where arranging is long: readies what it reads of the world, and gives the rest, which may run beside others.
    virtual Arranging ArrangeAhead() { return nullptr; }

private:
    const std::vector<Placed>& Placements();
    float ScaleOf(const Placed& placed) const;

    std::optional<std::vector<Placed>> mPlacements;
    std::optional<std::vector<MeshPiece>> mPieces;
    std::shared_ptr<const SolidMesh> mSolid;
};

}  // namespace tide
