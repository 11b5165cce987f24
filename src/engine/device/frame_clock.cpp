#include "engine/device/frame_clock.h"

#include <thread>

#include "engine/scene/world.h"

namespace tide {
namespace {

// After a longer stall, such as a scene load, the lost time is dropped and not raced through.
constexpr double kMostFramesAtOnce = 5;
// A display near 60 Hz gets exactly one frame for each refresh, and never none followed by two.
constexpr double kEarlyTolerance = 0.15;

}  // namespace

int FrameClock::WaitForFrames() {
    using Frames = std::chrono::duration<double, std::ratio<1, kFramesPerSecond>>;
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        mFramesOwed = std::min(mFramesOwed + Frames(now - std::exchange(mLast, now)).count(), kMostFramesAtOnce);
        if (mFramesOwed >= 1 - kEarlyTolerance) break;
        std::this_thread::sleep_for(Frames(1 - mFramesOwed));
    }
    const int frames = std::max(1, int(mFramesOwed - kEarlyTolerance));
    mFramesOwed -= frames;
    return frames;
}

}  // namespace tide
