#include "playtest/ways/reach.h"

#include "engine/render/image.h"
#include "engine/scene/scene_object.h"

namespace tide {
namespace {

constexpr float kSpacing = Footing::kStride;
// On this grid it passes every slot that the character's 0.3 passes.
constexpr float kRadius = 0.2f;
constexpr std::size_t kMostSpots = 600000;  // Nearly 200 m square: more than that is the open sea.

// Running off an edge crosses a gap of a metre, and is a metre lower after two.
constexpr float kRunOffLength = 2;
float RunOffHeight(float distance) { return std::min(0.0f, 1 - distance); }

// The top of every jump from a standing one to a running one.
constexpr float kJumpLength = 7.5f;
float JumpHeight(float distance) {
    constexpr float kPeak = 3.46f, kPeakDistance = 3.4f, kLevelDistance = 6.2f;
    const float descent = std::max(0.0f, distance - kPeakDistance) / (kLevelDistance - kPeakDistance);
    return kPeak * (1 - descent * descent);
}

Vec3 OnGrid(Vec3 point) { return AtHeight(glm::round(Flat(point) / kSpacing) * kSpacing, point.y); }

}  // namespace

Reach::Reach(Physics& physics, Vec3 start) : mFooting(physics, kRadius) {
    Add(mFooting.Land(OnGrid(start) + kUp * 0.2f));
    for (std::size_t next = 0; next < mSpots.size() && next < kMostSpots; ++next) Explore(mSpots[next]);
    if (mSpots.size() >= kMostSpots) mLeak = mSpots.back();
}

void Reach::Add(std::optional<Vec3> spot) {
    if (!spot || !mSeen.insert(CellKey(*spot, kSpacing)).second) return;
    if (!Footing::IsFallZone(mFooting.Probe(*spot), spot->y)) mSpots.push_back(OnGrid(*spot));
}

void Reach::Explore(Vec3 spot) {
    Look(spot, spot);
    for (const Vec3 axis : {kForward, kRight, -kForward, -kRight}) {
        const Vec3 next = spot + axis * kSpacing;
        if (mSeen.contains(CellKey(next, kSpacing))) continue;
        const Footing::Stride stride = mFooting.Walk(spot, Flat(next));
        if (stride.outcome == Footing::Outcome::Walked) {
            Add(stride.spot);
            continue;
        }
        if (stride.outcome == Footing::Outcome::Blocked) {
            Add(mFooting.Climb(spot, axis));
        } else if (!mFooting.GroundBelow(next + kUp) &&
                   !Footing::IsFallZone(mFooting.Probe(next), -Physics::kEndless)) {
            mLeak = spot;
        }
        // What lies beyond the end of the ground can still be seen from it, or run off to.
        for (const float turn : {-35.0f, 0.0f, 35.0f}) {
            const Vec3 direction = Heading(YawOf(axis) + turn);
            for (const float ahead : {0.4f, 0.65f, 0.9f}) Look(spot, spot + direction * ahead);
            if (stride.outcome == Footing::Outcome::Edge) Fly(spot, direction, kRunOffLength, RunOffHeight);
        }
    }
}

void Reach::Look(Vec3 from, Vec3 point) {
    constexpr float kJumpSpacing = 0.5f, kJumpTurn = 12;
    const SceneObject* found = Footing::BestPoint(mFooting.Probe(point), from.y);
    if (!found) return;
    mPoints.insert(found->Name());
    if (!found->Name().starts_with("checkj") || !mJumpedFrom.insert(CellKey(from, kJumpSpacing)).second) return;
    for (float yaw = 0; yaw < 360; yaw += kJumpTurn) Fly(from, Heading(yaw), kJumpLength, JumpHeight);
}

void Reach::Fly(Vec3 from, Vec3 direction, float length, float (*height)(float)) {
    for (float distance = kSpacing; distance <= length; distance += kSpacing) {
        const Vec3 point = OnGrid(from + direction * distance + kUp * height(distance));
        if (!mFooting.Fits(point)) return;
        // A fall zone may hang too far above the landing to be seen from there.
        const std::optional<Vec3> landing = mFooting.Land(point);
        if (landing && !Footing::IsFallZone(mFooting.Probe(point), landing->y)) Add(landing);
    }
}

bool Reach::Includes(Vec3 spot) const {
    return std::ranges::any_of(mSpots, [&](Vec3 reached) {
        return glm::distance(Flat(reached), Flat(spot)) <= 2 * kSpacing && std::abs(reached.y - spot.y) < 0.6f;
    });
}

Image Reach::Map(Vec2& corner) const {
    Vec3 low(Physics::kEndless), high(-Physics::kEndless);
    for (const Vec3 spot : mSpots) {
        low = glm::min(low, spot);
        high = glm::max(high, spot);
    }
    if (mSpots.empty()) low = high = {};
    corner = {low.x, high.z};
    const auto column = [&](Vec3 spot) { return int(std::lround((spot.x - low.x) / kSpacing)); };
    const auto row = [&](Vec3 spot) { return int(std::lround((high.z - spot.z) / kSpacing)); };

    Image map(column(high) + 1, row(low) + 1, {20, 20, 30, 255});
    for (const Vec3 spot : mSpots) {
        const auto shade = std::uint8_t(110 + 145 * Clamp01(spot.y / std::max(high.y, 1.0f)));
        map.At(column(spot), row(spot)) = spot.y < -0.1f ? Pixel{40, 120, 200, 255} : Pixel{shade, shade, 90, 255};
    }
    if (mLeak) map.At(column(*mLeak), row(*mLeak)) = {255, 0, 0, 255};
    return map;
}

}  // namespace tide
