/*
 * Asks SDL and the C library for what a DeviceProfile holds, parses a screen size and finds the
 * program's directory. DescribeThisMachine reads the language and opens the vibrator at once,
 * while the clock and the browser are functions that do their work when called.
 */
#include "engine/device/machine.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

#include "engine/base/log.h"

namespace tide {
namespace {

Language PreferredLanguage() {
    // The locales come in order of preference, so the first decides. The list is a single block,
    // which one SDL_free releases.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string_view code = locales && locales->language ? locales->language : "en";
    return code == "ja" ? Language::Japanese : code == "en" ? Language::English : Language::Other;
}

int LocalMillisecondOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    // The fraction of a second is the same in every time zone. 13:05:09.250 gives ((13 * 60 + 5) *
    // 60 + 9) * 1000 + 250 = 47109250.
    return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + int(milliseconds.count() % 1000);
}

std::function<void(int)> OpenVibrator() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return {};
    // Shared, since a std::function must be copyable: the device closes when the last copy of the
    // profile's function is gone.
    const std::shared_ptr<SDL_Haptic> haptic(SDL_HapticOpen(0), SDL_HapticClose);
    if (!haptic || SDL_HapticRumbleInit(haptic.get()) != 0) return {};
    return [haptic](int milliseconds) { SDL_HapticRumblePlay(haptic.get(), 1, Uint32(milliseconds)); };
}

// SDL hands the address to the browser as one argument, with no shell in between.
void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("The browser did not open {}: {}", url, SDL_GetError());
}

}  // namespace

DeviceProfile DescribeThisMachine() {
    return {.language = PreferredLanguage(),
            .vibrate = OpenVibrator(),
            .openUrl = OpenInBrowser,
            .millisecondOfDay = LocalMillisecondOfDay};
}

bool SetScreenSize(DeviceProfile& device, const std::string& size) {
    constexpr int kShortestSide = 120, kLongestSide = 8192;
    int width = 0, height = 0;
    char excess = 0;
    // The %c catches anything behind the size: "960x540" converts two values, "960x540p" three and
    // is refused. Five digits at most keep each number within an int.
    if (std::sscanf(size.c_str(), "%5dx%5d%c", &width, &height, &excess) != 2) return false;
    if (std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) return false;
    device.screenWidth = width;
    device.screenHeight = height;
    return true;
}

std::string ProgramDirectory() {
    const std::unique_ptr<char, decltype(&SDL_free)> directory(SDL_GetBasePath(), SDL_free);
    // The fallback keeps the promised trailing slash.
    return directory ? directory.get() : "./";
}

}  // namespace tide
