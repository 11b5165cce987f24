#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/geometry/mesh_builder.h"
#include "player/figure/skeleton.h"

namespace tide {

// A limb's or the trunk's outline at one height: an ellipse, set `forward` of the bone.
struct Slice {
    float y = 0, width = 0, depth = 0, forward = 0;

    Vec3 At(float angle) const { return {width * std::sin(angle), y, forward + depth * std::cos(angle)}; }
    void Widen(float by) {
        width += by;
        depth += by;
    }
};

// Slices from the bottom up, with smooth curves between them.
struct Outline {
    std::vector<Slice> slices;

    Slice At(float y) const;
    // The heights of the rings for the stretch between the first and the last of `cuts`, which rise: the cuts, where
    // colours may change, and enough others for the curves.
    // Below a detail of 1, the rows are longer.
    std::vector<float> RingHeights(const std::vector<float>& cuts, float detail) const;
};

// Joins shapes into one mesh, and ties each to its bones.
class SkinBuilder : public MeshBuilder {
public:
    // Along the y of the shape's own space, `joint` takes over from those before it between `from` and `to`.
    struct HandOver {
        Joint joint;
        float from, to;
        float share = 1;
    };

    explicit SkinBuilder(const Skeleton& skeleton) : mSkeleton(skeleton) {}

    // The shapes that follow are made in this bone's space, moved by `place`.
    void Begin(Joint joint, Side side = Side::Left, const Mat4& place = Mat4(1));
    // Ties the shapes made since the last call to `joint` and then to at most three more.
    void Tie(Joint joint, const std::vector<HandOver>& handOvers = {});

    // Rings at rising heights. `paint` is given the height of a row's middle.
    void Loft(const std::vector<float>& heights, int sides, const std::function<Vec3(float y, float angle)>& point,
              const Paint& paint);
    void Loft(const Outline& outline, const std::vector<float>& cuts, int sides, const Paint& paint);
    // Closes a garment's opening at the bottom, so that one cannot look in.
    void CloseBelow(const Slice& hem, int sides, Vec3 color);
    // Visits the round shapes that are not yet tied, to map them. Each quad has four vertices of its own.
    void ForEachQuad(const std::function<void(std::span<Vertex>)>& visit);

    MeshPart TakePart(int material);

private:
    const Skeleton& mSkeleton;
    Side mSide = Side::Left;
    Mesh mMesh;
    std::vector<SkinWeights> mWeights;
};

}  // namespace tide
