#pragma once

#include <chrono>

namespace tide {

// Tells how many frames the real clock asks for, so that the game keeps its speed on any display.
class FrameClock {
public:
    // Sleeps until at least one is due.
    int WaitForFrames();

private:
    std::chrono::steady_clock::time_point mLast = std::chrono::steady_clock::now();
    double mFramesOwed = 1;  // The first is due at once.
};

}  // namespace tide
