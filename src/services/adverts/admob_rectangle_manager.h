#pragma once

#include <memory>

#include "services/adverts/advert_manager.h"

namespace tide {

class AdvertView;

// Holds a rectangle advert, hidden and never loaded, and the overlay that would cover its loading.
class AdmobRectangleManager : public AdvertManager<AdmobRectangleManager> {
public:
    static void Describe(TypeInfo<AdmobRectangleManager>& type);

    // Creates the view with the test unit, unless there is one.
    void ReferenceInstall();
    void install(std::string_view admobID);
    void requestBanner();
    bool IsLoad() const { return isLoad; }

    // The loading overlay is up.
    bool LoadFlag() const { return mLoadFlag; }
    void ShowLoading() { SetOverlay(true); }
    void show() { SetOverlay(true); }
    void hide() { SetOverlay(false); }
    bool ReserveFlag() const { return reserveFlag; }
    // True raises the overlay.
    void SetReserveFlag(bool reserve);
    void showPlugin() {}
    void hidePlugin() {}

private:
    void SetOverlay(bool up);

    std::string AndroidBannerUnitId, IosBannerUnitId;  // Names in Data/Services.
    Handle<SceneObject> loadObj, loadCameraObj, filter;

    std::shared_ptr<AdvertView> bannerView;
    bool mLoadFlag = false;
    bool isLoad = false;
    bool reserveFlag = false;
};

}  // namespace tide
