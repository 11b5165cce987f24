/*
 * Turns keys into a value that can be asked for at a given time. The constructor prepares them in
 * a fixed order: sort and thin the keys, add copies for a loop, then work out the slopes, which
 * need both neighbours in place. At then only looks up and blends.
 */
#include "engine/animation/curve.h"

namespace tide {
namespace {

constexpr float kSameTime = 1e-4f;

// The harmonic mean of the two chords, and flat at a turning point: a spline with these slopes never overshoots.
float CalmSlope(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

Vec3 Chord(const Key& from, const Key& to) { return (to.value - from.value) / (to.time - from.time); }

}  // namespace

Curve::Curve(std::vector<Key> keys, std::optional<float> period) : mKeys(std::move(keys)) {
    // Stable, so that of several keys at one time the first given stays in front and survives the
    // erase.
    std::ranges::stable_sort(mKeys, {}, &Key::time);
    const auto sameTime = [](const Key& a, const Key& b) { return std::abs(b.time - a.time) < kSameTime; };
    mKeys.erase(std::unique(mKeys.begin(), mKeys.end(), sameTime), mKeys.end());
    // Also true of an empty list, which resize turns into one default key. Beyond this at least
    // two keys remain, as WrapAround needs.
    if (std::ranges::all_of(mKeys, [&](const Key& key) { return key.value == mKeys[0].value; })) {
        mKeys.resize(1);
        return;
    }
    if (period && mKeys.back().time - mKeys.front().time < *period - kSameTime) WrapAround(*period);
    FindSlopes();
}

// Two keys of the neighbouring passes on each side: one to lead to, and one to give that its slope.
void Curve::WrapAround(float period) {
    const auto shifted = [](Key key, float by) {
        key.time += by;
        return key;
    };
    // With keys at 0 and 0.5 and a period of 1, these land at -1 and -0.5, and the two after at 1
    // and 1.5.
    const Key before[] = {shifted(mKeys[mKeys.size() - 2], -period), shifted(mKeys.back(), -period)};
    const Key after[] = {shifted(mKeys[0], period), shifted(mKeys[1], period)};
    mKeys.insert(mKeys.begin(), std::begin(before), std::end(before));
    mKeys.insert(mKeys.end(), std::begin(after), std::end(after));
}

void Curve::FindSlopes() {
    for (std::size_t i = 1; i + 1 < mKeys.size(); ++i) {
        Key& key = mKeys[i];
        const Key& next = mKeys[i + 1];
        const Vec3 before = Chord(mKeys[i - 1], key);
        const Vec3 after = Chord(key, next);
        // A smooth stretch that meets a straight one takes on its speed. Beside any other ease the
        // slope stays 0, so the smooth stretch starts or stops at rest.
        if (key.ease == Ease::Linear) {
            key.slope = before;
        } else if (next.ease == Ease::Linear) {
            key.slope = after;
        } else if (key.ease == Ease::Smooth && next.ease == Ease::Smooth) {
            for (int axis = 0; axis < 3; ++axis) key.slope[axis] = CalmSlope(before[axis], after[axis]);
        }
    }
}

Vec3 Curve::At(float time) const {
    const auto next = std::ranges::find_if(mKeys, [time](const Key& key) { return key.time > time; });
    if (next == mKeys.begin()) return next->value;
    const Key& from = next[-1];
    if (next == mKeys.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const Vec3 way = next->value - from.value;
    if (next->ease != Ease::Smooth) return from.value + way * Eased(next->ease, t);
    // A cubic through both keys with their slopes. Slopes of 0 leave a plain smoothstep; slopes of
    // way / span give a straight line.
    return from.value + way * (t * t * (3 - 2 * t)) + (from.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
}

}  // namespace tide
