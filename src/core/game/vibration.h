#pragma once

#include <cstdint>

#include "core/singleton.h"

namespace tide {

// The bridge to the device's vibrator. It asks nobody: Game::VibrationActive is the call that heeds the settings.
class HandheldUtil {
public:
    static HandheldUtil& Instance();
    void Vibrate(std::int64_t msec);

private:
    HandheldUtil();
};

class Vibrate_iOS : public Persistent<Vibrate_iOS> {
public:
    static void Describe(TypeInfo<Vibrate_iOS>& type);

    // One short pulse for each frame that fits into `vibrateTime` milliseconds, all at once.
    Routine LoopVibrate(float vibrateTime);
};

}  // namespace tide
