#include "engine/render/ground_heights.h"

#include "engine/base/jobs.h"
#include "engine/scene/ground.h"

namespace tide {
namespace {

constexpr float kSpacing = 1;       // Metres between the grid's nodes, and between the places looked at on a line.
constexpr float kClearance = 0.1f;  // Metres by which the ground must rise above the line.
constexpr float kLastLook = 0.97f;  // Of the way to the point: a thing's own foot hides nothing of it.
constexpr int kFewestLooks = 4;

}  // namespace

GroundHeights::GroundHeights(Ground& ground, const Bounds& area)
    : mLow(area.min.x, area.min.z), mSize(glm::ivec2(glm::ceil(Vec2(area.Size().x, area.Size().z) / kSpacing)) + 1) {
    mHeights.resize(std::size_t(mSize.x) * mSize.y);
    Jobs jobs;
    for (int row = 0; row < mSize.y; ++row) {
        jobs.Add([&, row] {
            for (int column = 0; column < mSize.x; ++column) {
                const Vec2 at = mLow + Vec2(column, row) * kSpacing;
                mHeights[std::size_t(row) * mSize.x + column] = ground.HeightAt(at.x, at.y);
            }
        });
    }
    jobs.Run();
}

bool GroundHeights::Hides(Vec3 eye, Vec3 point) const {
    const Vec3 way = point - eye;
    const int looks = std::max(kFewestLooks, int(glm::length(Vec2(way.x, way.z)) / kSpacing));
    for (int look = 1; look <= looks; ++look) {
        const Vec3 at = eye + way * (look == looks ? kLastLook : float(look) / float(looks));
        const glm::ivec2 node(glm::round((Vec2(at.x, at.z) - mLow) / kSpacing));
        if (glm::any(glm::lessThan(node, glm::ivec2(0))) || glm::any(glm::greaterThanEqual(node, mSize))) continue;
        if (mHeights[std::size_t(node.y) * mSize.x + node.x] > at.y + kClearance) return true;
    }
    return false;
}

}  // namespace tide
