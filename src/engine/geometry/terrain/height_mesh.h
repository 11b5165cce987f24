#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"

namespace tide {

// A surface over a rectangle of the map, as triangles that stay well shaped (Delaunay) while points are added.
class HeightMesh {
public:
    struct Triangle {
        std::array<int, 3> corners;     // Facing up.
        std::array<int, 3> neighbours;  // Across from each corner; -1 at the border.
    };
    // A point of the map, by the weights of its triangle's corners.
    struct Spot {
        int triangle;
        Vec3 weights;
    };

    // The rectangle's corners, in the order (-x, -z), (-x, +z), (+x, +z), (+x, -z).
    explicit HeightMesh(const std::array<Vec3, 4>& corners);

    // The search walks from the triangle `start`. A point beyond the rectangle is moved into it.
    Spot Locate(Vec2 point, int start) const;
    // Of any value that is kept for each point. Equal values give that value exactly.
    template <class ValueOf>
    auto Blend(const Spot& spot, ValueOf valueOf) const {
        const auto [a, b, c] = mTriangles[spot.triangle].corners;
        return valueOf(a) + (valueOf(b) - valueOf(a)) * spot.weights.y + (valueOf(c) - valueOf(a)) * spot.weights.z;
    }
    float HeightAt(const Spot& spot) const;
    // Its length is twice the triangle's area.
    Vec3 AreaNormal(int triangle) const;
    // On the map, to the nearest corner of the triangle and of its neighbours.
    float Clearance(Vec2 point, int triangle) const;

    // `triangle` must hold the point, which must not be one already. With `keepForm`, no edge that matters is changed.
    void Insert(Vec3 point, int triangle, bool keepForm = false);

    const std::vector<Vec3>& Points() const { return mPoints; }
    const std::vector<Triangle>& Triangles() const { return mTriangles; }

private:
    void Relink(int triangle, int from, int to);
    bool ShouldFlip(int point, int left, int right, int opposite, bool keepForm) const;
    // Flips the edge across from the triangle's first corner, and those behind it, until all are well shaped.
    void Improve(int triangle, bool keepForm);

    std::vector<Vec3> mPoints;
    std::vector<Triangle> mTriangles;
};

}  // namespace tide
