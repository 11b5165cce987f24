/*
 * Each index is looked up through an open-addressed hash table, so the kept points come out in the
 * order of their first use, and points that no index names disappear.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tide {

// Keeps one of each bit-for-bit equal point that `indices` uses, and renumbers them. A point is a record of floats.
template <class Point>
std::vector<Point> Weld(const std::vector<Point>& points, std::vector<std::uint32_t>& indices) {
    constexpr std::uint32_t kNone = ~0u;
    std::vector<Point> kept;
    std::vector<std::uint32_t> renumbered(points.size(), kNone);
    // With over twice as many slots as points, a probe is sure to reach a free one. 3 points give
    // bit_ceil(7) = 8 slots, and a power of two lets a mask wrap the probe.
    std::vector<std::uint32_t> slots(std::bit_ceil(points.size() * 2 + 1), kNone);
    const auto keep = [&](const Point& point) {
        std::uint32_t words[sizeof(Point) / sizeof(std::uint32_t)];
        std::memcpy(words, &point, sizeof words);
        std::uint64_t hash = 0;
        for (std::uint32_t word : words) hash = (hash + word) * 0x9E3779B97F4A7C15;
        for (hash >>= 32;; ++hash) {
            std::uint32_t& slot = slots[hash & (slots.size() - 1)];
            if (slot == kNone) {
                slot = std::uint32_t(kept.size());
                kept.push_back(point);
            }
            // A slot filled just above matches itself. Bits are compared, so 0.0 and -0.0 stay
            // apart.
            if (std::memcmp(&kept[slot], &point, sizeof point) == 0) return slot;
        }
    };
    for (std::uint32_t& index : indices) {
        if (renumbered[index] == kNone) renumbered[index] = keep(points[index]);
        index = renumbered[index];
    }
    kept.shrink_to_fit();
    return kept;
}

}  // namespace tide
