#pragma once

#include <memory>

#include "services/adverts/advert_manager.h"

namespace tide {

class AdvertView;

// Starts the advert provider, and stands for the banner, which the game never creates.
class AdMobManager : public AdvertManager<AdMobManager>, public AdvertUnits {
public:
    enum class Position { Top, Bottom };

    static void Describe(TypeInfo<AdMobManager>& type);
    static AdMobManager* instance() { return Instance(); }

    void ReferenceInstall();
    void show();
    void showios(const std::string& /*message*/) { show(); }
    void hide();
    void hideNormal();
    void refresh();

    // Places for other networks' adverts. None is used.
    void requestBanner() {}
    void FacebookAdsInstaller() {}
    void FacebookRestart() {}
    void AmazonAdsInstaller() {}
    void InMobiInstaller() {}

    bool isShawFlag = false;  // The banner is on the screen.

private:
    void OnKept() override;
    void install();

    Position position = Position::Bottom;
    std::shared_ptr<AdvertView> bannerView;
};

}  // namespace tide
