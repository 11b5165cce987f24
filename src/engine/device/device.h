#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/system.h"

namespace tide {

enum class Language { English, Japanese, Other };
enum class Platform { Desktop, Android, IPhone };

// What the game may know of the machine, and how it reaches out of it. The defaults are a machine that never changes
// and does nothing, as tests and the playtest tool want it; the game's own come from DescribeThisMachine().
struct DeviceProfile {
    int screenWidth = 960;
    int screenHeight = 540;
    Language language = Language::English;
    Platform platform = Platform::Desktop;
    // Where files are kept on a phone.
    std::string privateDataDirectory;
    bool isOnline = true;
    bool isEditor = false;
    // Empty where the machine lacks the thing.
    std::function<void(int milliseconds)> vibrate;
    std::function<void(const std::string& url)> openUrl;
    std::function<int()> millisecondOfDay;
};

class Device : public System {
public:
    explicit Device(DeviceProfile profile) : mProfile(std::move(profile)) {}

    // In pixels. It is chosen at start and never changes.
    Vec2 ScreenSize() const { return {mProfile.screenWidth, mProfile.screenHeight}; }
    bool IsJapanese() const { return mProfile.language == Language::Japanese; }
    Platform GetPlatform() const { return mProfile.platform; }
    bool IsPhone() const { return mProfile.platform != Platform::Desktop; }
    const std::string& PrivateDataDirectory() const { return mProfile.privateDataDirectory; }
    bool IsOnline() const { return mProfile.isOnline; }
    bool IsEditor() const { return mProfile.isEditor; }

    bool HasVibrator() const { return bool(mProfile.vibrate); }
    void Vibrate(int milliseconds) const;
    // Only http and https addresses; any other is logged and refused.
    bool OpenUrl(std::string_view url) const;
    // Local time. Without a clock it is counted from the frames, so that a run repeats.
    int MillisecondOfDay() const;

    void BeginFrame() override { ++mFrames; }

private:
    DeviceProfile mProfile;
    long long mFrames = 0;
};

}  // namespace tide
