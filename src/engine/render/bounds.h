#pragma once

#include <algorithm>
#include <array>
#include <glm/matrix.hpp>

#include "engine/geometry/mesh.h"

namespace tide {

// The box round a transformed box.
inline Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    const Vec3 centre = TransformPoint(matrix, bounds.Centre()), half = bounds.Size() / 2.0f;
    Vec3 reach{};
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {centre - reach, centre + reach};
}

inline float DistanceTo(const Bounds& bounds, Vec3 point) {
    return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
}

// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int i = 0; i < 6; ++i) mPlanes[i] = i % 2 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        Normalize();
    }

    // The same space, for boxes that are given in other axes.
    Frustum InSpace(const Mat4& toWorld) const {
        Frustum result = *this;
        for (Vec4& plane : result.mPlanes) plane = plane * toWorld;
        result.Normalize();
        return result;
    }

    // It may say yes for a box that lies just outside a corner.
    bool Touches(const Bounds& bounds) const {
        const Vec3 centre = bounds.Centre(), half = bounds.max - centre;
        for (const Vec4& plane : mPlanes) {
            if (glm::dot(Vec3(plane), centre) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w < 0) return false;
        }
        return true;
    }
    bool Touches(Vec3 centre, float radius) const {
        return std::ranges::all_of(mPlanes,
                                   [&](Vec4 plane) { return glm::dot(Vec3(plane), centre) + plane.w >= -radius; });
    }
    bool Holds(const Bounds& bounds) const {
        const Vec3 centre = bounds.Centre(), half = bounds.max - centre;
        return std::ranges::all_of(mPlanes, [&](Vec4 plane) {
            return glm::dot(Vec3(plane), centre) - glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
        });
    }

private:
    // So that a plane gives distances.
    void Normalize() {
        for (Vec4& plane : mPlanes) plane /= glm::length(Vec3(plane));
    }

    std::array<Vec4, 6> mPlanes;
};

}  // namespace tide
