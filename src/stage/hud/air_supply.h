#pragma once

#include <algorithm>

namespace tide {

// The air of one dive.
class AirSupply {
public:
    static constexpr float kTankSeconds = 50;
    static constexpr float kBreathSeconds = 10;

    explicit AirSupply(bool hasTank = true)
        : DiveCount(hasTank ? 0 : kTankSeconds - kBreathSeconds), mHasTank(hasTank) {}

    void Drain(float seconds) { DiveCount += seconds; }
    bool IsEmpty() const { return DiveCount > kTankSeconds; }
    // What is left, as a share of a full tank.
    float Level() const { return std::max(kTankSeconds - DiveCount, 0.0f) / kTankSeconds; }
    bool HasTank() const { return mHasTank; }

private:
    float DiveCount;  // Seconds gone from a full tank.
    bool mHasTank;
};

}  // namespace tide
