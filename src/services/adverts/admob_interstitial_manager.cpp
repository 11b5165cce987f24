/*
 * Creates one interstitial at the start and keeps it supplied through its callbacks. Closing it
 * leads straight to the next load, while a failure only raises IsAgainRequest, which
 * RetryFailedLoad turns into a new Request. Whether it is showing is known from the ShowOn and
 * ShowOff messages, and closing or failing clears that too.
 */
#include "services/adverts/admob_interstitial_manager.h"

#include "core/data/service_settings.h"
#include "engine/audio/audio_system.h"
#include "services/adverts/advert_provider.h"

namespace tide {

void AdMobInterstitialManager::Describe(TypeInfo<AdMobInterstitialManager>& type) {
    type.Inherit<AdvertUnits>()
        .Method("ShowOn", &AdMobInterstitialManager::ShowOn)
        .Method("ShowOff", &AdMobInterstitialManager::ShowOff)
        .Method("requestInterstitialios", &AdMobInterstitialManager::requestInterstitialios);
}

void AdMobInterstitialManager::OnStart() {
    AdvertProvider* provider = AdvertProvider::Find();
    // Without a provider, or in the editor, admobInterstitial stays null, and Request then only
    // clears its flag.
    if (!provider || IsEditor()) return;
    admobInterstitial = provider->CreateInterstitial(ServiceSettings::AdvertUnit(androidAdmobID));
    // The callbacks are in place before Request, so that no result of the first load is missed.
    // They hold `this`, so the manager has to outlive them.
    admobInterstitial->onLoaded = [this] { OnLoaded(); };
    admobInterstitial->onClosed = [this] { OnClosed(); };
    admobInterstitial->onFailedToLoad = [this] { OnFailedToLoad(); };
    Request();
}

void AdMobInterstitialManager::Request() {
    // Cleared before the load, so that a failure reported from within Load can raise it again.
    IsAgainRequest = false;
    if (admobInterstitial) admobInterstitial->Load();
}

void AdMobInterstitialManager::RetryFailedLoad() {
    if (IsAgainRequest) Request();
}

void AdMobInterstitialManager::requestInterstitialios(const std::string& /*message*/) {
    // Resets the flag and writes to the log, but loads nothing; that is left to Request.
    m_showing = false;
    requestInterstitial();
}

void AdMobInterstitialManager::requestInterstitial() {
    Log::Info("interstitialAd install start");
    Log::Info("interstitialAd install end");
}

void AdMobInterstitialManager::OnLoaded() {
    isLoad = true;
    Log::Info("interstitialAd Lode Succes");
}

void AdMobInterstitialManager::OnClosed() {
    m_showing = false;
    // The pointer is kept after the release, and Request loads the same object again.
    admobInterstitial->Release();
    GetSystem<AudioSystem>().SetListenerVolume(1);
    Request();
}

void AdMobInterstitialManager::OnFailedToLoad() {
    m_showing = isLoad = false;
    IsAgainRequest = true;
    admobInterstitial->Release();
    Log::Info("interstitialAd Lode Failed");
}

}  // namespace tide
