/*
 * Passes requests on to functions that the profile may leave unset: then vibration and opening do
 * nothing, and the time of day is counted from frames.
 */
#include "engine/device/device.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace tide {

void Device::Vibrate(int milliseconds) const {
    if (mProfile.vibrate) mProfile.vibrate(milliseconds);
}

bool Device::OpenUrl(std::string_view url) const {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    // Refuses spaces and control characters; unsigned, bytes from 128 up pass.
    if (!isWeb || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) {
        Log::Error("Not opening '{}': it is no web address", url);
        return false;
    }
    if (mProfile.openUrl) mProfile.openUrl(std::string(url));
    return true;
}

int Device::MillisecondOfDay() const {
    constexpr long long kDay = 24 * 60 * 60 * 1000;
    return mProfile.millisecondOfDay ? mProfile.millisecondOfDay() : int(mFrames * 1000 / kFramesPerSecond % kDay);
}

}  // namespace tide
