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
// For what is not drawn at all.
constexpr float kSureClearance = 0.3f;
constexpr float kMostApart = 2;  // Metres between the points looked at on a box's top.
constexpr int kMostSteps = 4;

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

std::optional<float> GroundHeights::HeightAt(Vec2 place, bool lowest) const {
    const Vec2 node = (place - mLow) / kSpacing;
    if (!lowest) {
        const glm::ivec2 nearest(glm::floor(node + 0.5f));
        if (glm::any(glm::lessThan(nearest, glm::ivec2(0))) || glm::any(glm::greaterThanEqual(nearest, mSize)))
            return {};
        return mHeights[std::size_t(nearest.y) * mSize.x + nearest.x];
    }
    const glm::ivec2 low(glm::floor(node));
    if (glm::any(glm::lessThan(low, glm::ivec2(0))) || glm::any(glm::greaterThanEqual(low + 1, mSize))) return {};
    const float* row = &mHeights[std::size_t(low.y) * mSize.x + low.x];
    return std::min({row[0], row[1], row[mSize.x], row[mSize.x + 1]});
}

bool GroundHeights::Rises(Vec3 eye, Vec3 point, float clearance, bool lowest) const {
    if (std::min(eye.y, point.y) + clearance >= mHighest) return false;
    const Vec3 way = point - eye;
    const int looks = std::clamp(int(glm::length(Vec2(way.x, way.z)) / kSpacing), kFewestLooks, kMostLooks);
    for (int look = 1; look <= looks; ++look) {
        const Vec3 at = eye + way * (look == looks ? kLastLook : float(look) / float(looks));
        const std::optional<float> height = HeightAt({at.x, at.z}, lowest);
        if (height && *height > at.y + clearance) return true;
    }
    return false;
}

bool GroundHeights::Hides(Vec3 eye, Vec3 point) const { return Rises(eye, point, kClearance, false); }

bool GroundHeights::HidesWhole(Vec3 eye, const Bounds& box) const {
    // An eye within the ground, which no camera should be, would see what the ground is taken to hide.
    if (HeightAt({eye.x, eye.z}, false).value_or(eye.y) > eye.y) return false;
    // What lies below a point of the top is hidden with it, as its line of sight crosses the same ground lower down.
    // Between the points looked at, the ground is taken not to dip.
    const Vec2 low(box.min.x, box.min.z), high(box.max.x, box.max.z);
    const glm::ivec2 steps = glm::clamp(glm::ivec2(glm::ceil((high - low) / kMostApart)), 1, kMostSteps);
    for (int row = 0; row <= steps.y; ++row) {
        for (int column = 0; column <= steps.x; ++column) {
            const Vec2 top = glm::mix(low, high, Vec2(column, row) / Vec2(steps));
            if (!Rises(eye, {top.x, box.max.y, top.y}, kSureClearance, true)) return false;
        }
    }
    return true;
}

}  // namespace tide
