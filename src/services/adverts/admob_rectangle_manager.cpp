/*
 * Creates the rectangle advert hidden, and separately switches the loading overlay's objects on
 * and off. Two flags must be kept apart: isLoad follows the advert's callbacks, and mLoadFlag
 * follows the overlay.
 */
#include "services/adverts/admob_rectangle_manager.h"

#include "core/data/service_settings.h"
#include "services/adverts/advert_provider.h"

namespace tide {
namespace {

constexpr std::string_view kTestUnit = "testBanner";

}  // namespace

void AdmobRectangleManager::Describe(TypeInfo<AdmobRectangleManager>& type) {
    type.Field("AndroidBannerUnitId", &AdmobRectangleManager::AndroidBannerUnitId)
        .Field("IosBannerUnitId", &AdmobRectangleManager::IosBannerUnitId)
        .Field("loadObj", &AdmobRectangleManager::loadObj)
        .Field("loadCameraObj", &AdmobRectangleManager::loadCameraObj)
        .Field("filter", &AdmobRectangleManager::filter);
}

void AdmobRectangleManager::ReferenceInstall() {
    // Does nothing once a view exists, whereas requestBanner replaces it each time. In the editor
    // no view is made, so each call gets as far as install.
    if (!bannerView) install(ServiceSettings::AdvertUnit(kTestUnit));
}

void AdmobRectangleManager::requestBanner() { install(ServiceSettings::AdvertUnit(AndroidBannerUnitId)); }

void AdmobRectangleManager::install(std::string_view admobID) {
    Log::Info("install start");
    AdvertProvider* provider = AdvertProvider::Find();
    if (!provider || IsEditor()) return;
    bannerView = provider->CreateRectangle(admobID);
    // Both callbacks hold `this`, so the manager has to outlive them.
    bannerView->onFailedToLoad = [this] { isLoad = false; };
    bannerView->onLoaded = [this] { isLoad = true; };
    bannerView->Hide();
    Log::Info("install end");
}

void AdmobRectangleManager::SetReserveFlag(bool reserve) {
    reserveFlag = reserve;
    if (reserve) ShowLoading();
}

void AdmobRectangleManager::SetOverlay(bool up) {
    for (const Handle<SceneObject>& part : {loadObj, loadCameraObj, filter}) {
        // A part that is not set is skipped, and mLoadFlag changes even if none is there.
        if (part) part->SetActive(up);
    }
    mLoadFlag = up;
}

}  // namespace tide
