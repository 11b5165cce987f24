#pragma once

#include <cstdint>

namespace tide {

// The standard distributions differ between libraries; this gives one sequence for one seed everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : mState(seed) {}

    void Seed(std::uint64_t seed) { mState = seed; }
    // In [min, max], both ends included.
    float Float(float min = 0, float max = 1) { return min + (max - min) * (float(Next() >> 8) / float(0xFFFFFF)); }
    // In [min, max); `min` when that is empty.
    int Int(int min, int max) { return max > min ? min + int(Next() % std::uint32_t(max - min)) : min; }

private:
    std::uint32_t Next() {  // SplitMix64.
        std::uint64_t z = mState += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return std::uint32_t((z ^ z >> 31) >> 32);
    }

    std::uint64_t mState;
};

}  // namespace tide
