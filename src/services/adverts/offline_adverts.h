#pragma once

#include <string>

#include "core/singleton.h"
#include "services/adverts/advert_provider.h"

namespace tide {

// The advert provider of a build without an advert network; it sends nothing anywhere. Its rewarded video is an
// interlude card of our own. Every load succeeds at once, or fails at once while the device is offline.
class OfflineAdverts : public Persistent<OfflineAdverts>, public AdvertProvider {
public:
    static void Describe(TypeInfo<OfflineAdverts>& type);

    void Initialise(AdvertEvent done) override { done(); }
    std::shared_ptr<RewardedVideo> SharedRewardedVideo() override;
    std::shared_ptr<AdvertView> CreateInterstitial(std::string_view unit) override;
    std::shared_ptr<AdvertView> CreateRectangle(std::string_view unit) override;

private:
    std::string interlude = "Services/Interlude";  // A prefab with an InterludeCard.

    std::shared_ptr<RewardedVideo> mVideo;
};

}  // namespace tide
