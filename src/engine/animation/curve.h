#pragma once

#include <optional>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/base/math.h"

namespace tide {

struct Key {
    float time = 0;
    Vec3 value{};
    Ease ease = Ease::Smooth;  // Of the way to this key.
    Vec3 slope{};              // Worked out by Curve.
};

// A value over time. Before its first key and after its last it holds still.
class Curve {
public:
    // At least one key, in any order. With a period, the last key leads round to the first.
    Curve(std::vector<Key> keys, std::optional<float> period);

    Vec3 At(float time) const;

private:
    void WrapAround(float period);
    void FindSlopes();

    std::vector<Key> mKeys;
};

}  // namespace tide
