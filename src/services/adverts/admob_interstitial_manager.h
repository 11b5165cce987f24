#pragma once

#include <memory>

#include "core/links.h"
#include "services/adverts/advert_manager.h"

namespace tide {

class AdvertView;

// Keeps a full-screen advert loaded. The game never shows it.
class AdMobInterstitialManager : public AdvertManager<AdMobInterstitialManager>,
                                 public AdvertUnits,
                                 public AdvertLoaderLink {
public:
    static void Describe(TypeInfo<AdMobInterstitialManager>& type);
    void OnStart() override;

    void Request();
    void RetryFailedLoad() override;
    // Never true, so that no screen offers it.
    bool IsLode() const { return false; }
    bool Showing() const { return m_showing; }

    // Messages from a phone's native side.
    void ShowOn(const std::string& /*message*/) { m_showing = true; }
    void ShowOff(const std::string& /*message*/) { m_showing = false; }
    void requestInterstitialios(const std::string& message);
    void requestInterstitial();

    bool IsAgainRequest = false;  // The last load failed; the next scene switch tries again.

private:
    void OnLoaded();
    void OnClosed();
    void OnFailedToLoad();

    std::shared_ptr<AdvertView> admobInterstitial;
    bool m_showing = false;
    bool isLoad = false;
};

}  // namespace tide
