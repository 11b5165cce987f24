#pragma once

#include <functional>
#include <memory>
#include <string_view>

// What the advert managers need of an advert network. One component among the persistent managers implements
// AdvertProvider, and a phone build puts a real network's in that place. All events arrive on the main thread.
namespace tide {

using AdvertEvent = std::function<void()>;

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    virtual void Load(std::string_view unit) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    AdvertEvent onFailedToLoad;
    AdvertEvent onRewarded;  // Before onClosed, if the video was watched out.
    AdvertEvent onClosed;
};

// An interstitial or a banner. The game loads and hides these, but never shows one.
class AdvertView {
public:
    virtual ~AdvertView() = default;
    // Also after Release.
    virtual void Load() = 0;
    virtual void Hide() = 0;
    // Frees what was loaded.
    virtual void Release() = 0;

    AdvertEvent onLoaded;
    AdvertEvent onFailedToLoad;
    AdvertEvent onClosed;
};

class AdvertProvider {
public:
    // Null, and an error is logged, if the scene holds none.
    static AdvertProvider* Find();

    virtual void Initialise(AdvertEvent done) = 0;
    virtual std::shared_ptr<RewardedVideo> SharedRewardedVideo() = 0;
    virtual std::shared_ptr<AdvertView> CreateInterstitial(std::string_view unit) = 0;
    // Of medium size, at the centre of the screen.
    virtual std::shared_ptr<AdvertView> CreateRectangle(std::string_view unit) = 0;

protected:
    ~AdvertProvider() = default;
};

}  // namespace tide
