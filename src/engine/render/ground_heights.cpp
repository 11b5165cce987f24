#include "engine/render/ground_heights.h"

#include "engine/base/jobs.h"
#include "engine/scene/ground.h"

namespace tide {
namespace {

constexpr float kSpacing = 1;       // Metres between the grid's nodes, and between the places looked at on a line.
constexpr float kClearance = 0.1f;  // Metres by which the ground must rise above the line.
constexpr float kLastLook = 0.97f;  // Of the way to the point: a thing's own foot hides nothing of it.
constexpr int kFewestLooks = 4;
constexpr int kMostLooks = 32;  // Further on, a hill that hides much is wide.

}  // namespace

GroundHeights::GroundHeights(Ground& ground, const Bounds& area)
    : mLow(area.min.x, area.min.z), mSize(glm::ivec2(glm::ceil(Vec2(area.Size().x, area.Size().z) / kSpacing)) + 1) {
    mHeights.resize(std::size_t(mSize.x) * mSize.y);
    ground.HeightAt(mLow.x, mLow.y);  // The first question lays the ground out, which no job may do.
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
    mHighest = std::ranges::max(mHeights);
}

bool GroundHeights::Hides(Vec3 eye, Vec3 point) const {
    if (std::min(eye.y, point.y) + kClearance >= mHighest) return false;
    const Vec3 way = point - eye;
    const int looks = std::clamp(int(glm::length(Vec2(way.x, way.z)) / kSpacing), kFewestLooks, kMostLooks);
    for (int look = 1; look <= looks; ++look) {
        const Vec3 at = eye + way * (look == looks ? kLastLook : float(look) / float(looks));
        const Vec2 node = (Vec2(at.x, at.z) - mLow) / kSpacing + 0.5f;
        if (node.x < 0 || node.y < 0 || node.x >= float(mSize.x) || node.y >= float(mSize.y)) continue;
        if (mHeights[std::size_t(node.y) * mSize.x + std::size_t(node.x)] > at.y + kClearance) return true;
    }
    return false;
}

}  // namespace tide
