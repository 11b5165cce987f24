#pragma once

#include <string>

#include "core/links.h"
#include "core/singleton.h"

namespace tide {

// Where the screens and the fader ask for banners and interstitials. The game shows neither, so nothing here has a
// visible effect.
class AdmobAllManager : public Singleton<AdmobAllManager>, public AdvertFacadeLink {
public:
    static void Describe(TypeInfo<AdmobAllManager>& type);
    void OnCreate() override;

    // Whatever `show` is, the banner is hidden.
    void AdMobBannerShow(bool show);
    // The same, but only while a banner is on the screen.
    void AdMobBannerShowNomal(bool show) override;
    void AdmobInterstitialShow() override {}
    void RequestAdmobInterstitia() {}
    void NextFadeDispAdmobInterstitia();
    bool IsShowingAdmobInterstitia() const override;
    void RectangleShow() {}
    void CloseInterstitial(const std::string& message);
    // Sets up the banner and the hidden rectangle.
    void ReferenceInstall();

    bool IsBannerFlag = false;
};

}  // namespace tide
