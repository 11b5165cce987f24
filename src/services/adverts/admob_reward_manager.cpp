/*
 * Keeps the provider's shared rewarded video loaded and turns its events into a reward or a
 * cancellation in Game. Init takes the video from the provider and hooks up its events; from then
 * on each close asks for the next load, while a failed load waits for RetryFailedLoad. Show mutes
 * the game and OnAdClosed restores the volume, so a shown video has to end in a close event.
 */
#include "services/adverts/admob_reward_manager.h"

#include "core/data/service_settings.h"
#include "core/game/game.h"
#include "engine/audio/audio_system.h"
#include "services/adverts/advert_provider.h"

namespace tide {

void AdmobRewardManager::Describe(TypeInfo<AdmobRewardManager>& type) {
    type.Field("m_AdUnitId_Android", &AdmobRewardManager::m_AdUnitId_Android)
        .Field("m_AdUnitId_ios", &AdmobRewardManager::m_AdUnitId_ios);
}

bool AdmobRewardManager::IsLode() const { return mRewardBasedVideo && mRewardBasedVideo->IsLoaded(); }

void AdmobRewardManager::Init() {
    AdvertProvider* provider = AdvertProvider::Find();
    if (!provider) return;
    mAdUnitId = ServiceSettings::AdvertUnit(m_AdUnitId_Android);
    mRewardBasedVideo = provider->SharedRewardedVideo();
    const Handle<AdmobRewardManager> self = this;  // The provider shares the video, and may outlive us.
    mRewardBasedVideo->onFailedToLoad = [self] { self->OnAdFailedToLoad(); };
    mRewardBasedVideo->onRewarded = [self] { self->OnAdRewarded(); };
    mRewardBasedVideo->onClosed = [self] { self->OnAdClosed(); };
    RequestAd();
}

void AdmobRewardManager::RequestAd() {
    isAdRequest = false;  // First, so that a load that fails at once is not forgotten.
    if (mRewardBasedVideo) mRewardBasedVideo->Load(mAdUnitId);
}

void AdmobRewardManager::RetryFailedLoad() {
    if (isAdRequest) RequestAd();
}

void AdmobRewardManager::Show() {
    // Cleared before the load check, so that the result of an earlier video does not pass for this
    // one's.
    Game::Need().RewardSuccessID = Game::rewardShowID::No;
    if (!IsLode()) return;
    GetSystem<AudioSystem>().SetListenerVolume(0);
    mRewardBasedVideo->Show();
}

void AdmobRewardManager::OnAdRewarded() {
    isReward = true;
    Log::Info("リワード成功");
}

void AdmobRewardManager::OnAdClosed() {
    // Reads and clears the flag in one step, so a reward counts for one close. It relies on
    // onRewarded coming before onClosed.
    if (std::exchange(isReward, false)) {
        Game::Need().GetAdReward();
    } else {
        Game::Need().CancelAdReward();
    }
    RequestAd();
    GetSystem<AudioSystem>().SetListenerVolume(1);
    Log::Info("リワード終了");
}

}  // namespace tide
