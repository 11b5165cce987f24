/*
 * Stands in for an advert network with a card spawned from a prefab and with views that display
 * nothing. Being online decides whether a load succeeds, and the events are raised from inside the
 * call to Load. The card's end is passed on as the video's events.
 */
#include "services/adverts/offline_adverts.h"

#include "engine/device/device.h"
#include "services/adverts/interlude_card.h"

namespace tide {
namespace {

bool IsOnline() { return World::Current().GetSystem<Device>().IsOnline(); }

void Raise(const AdvertEvent& event) {
    if (event) event();
}

class InterludeVideo final : public RewardedVideo {
public:
    InterludeVideo(SceneObject& home, std::string prefab) : mHome(home), mPrefab(std::move(prefab)) {}

    void Load(std::string_view /*unit*/) override {
        mIsLoaded = IsOnline();
        // Raised before Load returns, so a handler has to be set before the first load, as
        // AdmobRewardManager::Init does.
        if (!mIsLoaded) Raise(onFailedToLoad);
    }

    bool IsLoaded() const override { return mIsLoaded; }

    void Show() override {
        // Showing uses up the load: a second Show does nothing until Load has succeeded again.
        if (!std::exchange(mIsLoaded, false)) return;
        SceneObject& card = World::Current().Spawn(mPrefab, {.parent = mHome.Get()});
        card.Need<InterludeCard>().onEnded = [this](bool watchedOut) {
            // The reward goes out before the close, the order that RewardedVideo promises.
            if (watchedOut) Raise(onRewarded);
            Raise(onClosed);
        };
    }

private:
    Handle<SceneObject> mHome;  // The provider's object: below it the card outlasts a scene switch, but not us.
    std::string mPrefab;
    bool mIsLoaded = false;
};

class EmptyView final : public AdvertView {
public:
    void Load() override { Raise(IsOnline() ? onLoaded : onFailedToLoad); }
    void Hide() override {}
    void Release() override {}
};

}  // namespace

void OfflineAdverts::Describe(TypeInfo<OfflineAdverts>& type) { type.Field("interlude", &OfflineAdverts::interlude); }

std::shared_ptr<RewardedVideo> OfflineAdverts::SharedRewardedVideo() {
    // Made on first use and then handed to every caller, so they share one set of handlers.
    if (!mVideo) mVideo = std::make_shared<InterludeVideo>(Owner(), interlude);
    return mVideo;
}

std::shared_ptr<AdvertView> OfflineAdverts::CreateInterstitial(std::string_view /*unit*/) {
    return std::make_shared<EmptyView>();
}

std::shared_ptr<AdvertView> OfflineAdverts::CreateRectangle(std::string_view /*unit*/) {
    return std::make_shared<EmptyView>();
}

}  // namespace tide
