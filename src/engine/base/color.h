#pragma once

#include "engine/base/math.h"

namespace tide {

// In display space, with straight alpha. Data files write it as RRGGBB, RRGGBBAA or a list of three or four numbers.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromHex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Vec3 Rgb() const { return {r, g, b}; }
    constexpr Vec4 Rgba() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace tide
