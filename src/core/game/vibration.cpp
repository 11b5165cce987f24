/*
 * Drives the vibrator in two ways: HandheldUtil asks for one pulse of a given length, and
 * Vibrate_iOS repeats a fixed short pulse.
 */
#include "core/game/vibration.h"

#include "engine/device/device.h"

namespace tide {
namespace {

constexpr int kShortPulseMilliseconds = 400;

}  // namespace

HandheldUtil::HandheldUtil() { Log::Info("HandheldUtil Init"); }

HandheldUtil& HandheldUtil::Instance() {
    static HandheldUtil instance;
    return instance;
}

void HandheldUtil::Vibrate(std::int64_t msec) {
    Log::Info("Vibrate On");
    const Device& device = World::Current().GetSystem<Device>();
    if (!device.HasVibrator()) return Log::Info("Vibrate Failure");
    device.Vibrate(int(msec));
    Log::Info("Vibrate Succes");
}

void Vibrate_iOS::Describe(TypeInfo<Vibrate_iOS>& type) { type.Method("LoopVibrate", &Vibrate_iOS::LoopVibrate); }

Routine Vibrate_iOS::LoopVibrate(float vibrateTime) {
    Log::Info("vibration start");
    const float step = FrameTime() > 0 ? FrameTime() : kFixedStep;  // While paused the loop would never end.
    // 100 ms at a step of 0.03 s makes 4 calls, as a remainder still counts; zero or less makes
    // none.
    for (float remaining = vibrateTime * 0.001f; remaining > 0; remaining -= step) {
        GetSystem<Device>().Vibrate(kShortPulseMilliseconds);
    }
    Log::Info("vibration End");
    // Nothing above suspends, so this statement is what makes the function a coroutine.
    co_return;
}

}  // namespace tide
