#pragma once

#include <cstdint>

namespace tide {

// Sorts objects for rays and cameras.
enum class Layer {
    Default,
    Ground,  // What can be stood on, and what the follow camera avoids.
    Check,   // Points of interest that are found by a ray.
    Character,
    Gui,
    NoRays,  // Left out of rays that name no layer.
};

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : mBits(1u << static_cast<int>(layer)) {}
    static constexpr LayerMask All() { return LayerMask(~0u); }

    constexpr bool Has(Layer layer) const { return (mBits & LayerMask(layer).mBits) != 0; }
    constexpr LayerMask With(LayerMask other) const { return LayerMask(mBits | other.mBits); }
    constexpr LayerMask Without(LayerMask other) const { return LayerMask(mBits & ~other.mBits); }

private:
    explicit constexpr LayerMask(std::uint32_t bits) : mBits(bits) {}

    std::uint32_t mBits = 0;
};

constexpr LayerMask operator|(LayerMask mask, Layer layer) { return mask.With(layer); }
constexpr LayerMask operator|(Layer first, Layer second) { return LayerMask(first).With(second); }

}  // namespace tide
