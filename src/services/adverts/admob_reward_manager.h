#pragma once

#include <memory>
#include <string>

#include "core/links.h"
#include "core/singleton.h"

namespace tide {

class RewardedVideo;

// Keeps one rewarded video loaded, shows it, and tells Game how it ended. A screen sets Game's RewardShowID and then
// calls `AdmobRewardManager::Need().Show()`.
class AdmobRewardManager : public Persistent<AdmobRewardManager>, public AdvertLoaderLink {
public:
    static void Describe(TypeInfo<AdmobRewardManager>& type);

    // Whether a video is ready to show.
    bool IsLode() const;
    // The last load failed; the next scene switch tries again.
    bool IsAdRequest() const { return isAdRequest; }

    void Init();
    void RequestAd();
    // Without a loaded video it only clears RewardSuccessID, and no call back follows.
    void Show();

    void OnAdFailedToLoad() { isAdRequest = true; }
    void OnAdRewarded();
    void OnAdClosed();

    void RetryFailedLoad() override;

private:
    void OnKept() override { Init(); }

    // Names of advert units in Data/Services.
    std::string m_AdUnitId_Android, m_AdUnitId_ios;

    std::shared_ptr<RewardedVideo> mRewardBasedVideo;
    std::string mAdUnitId;
    bool isReward = false;
    bool isAdRequest = false;
};

}  // namespace tide
