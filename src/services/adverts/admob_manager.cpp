/*
 * Initialises the advert provider when this instance is kept, and passes hide and refresh on to
 * the banner view if there is one; install and show only write to the log.
 */
#include "services/adverts/admob_manager.h"

#include "services/adverts/advert_provider.h"

namespace tide {

void AdMobManager::Describe(TypeInfo<AdMobManager>& type) {
    type.Inherit<AdvertUnits>().Field("position", &AdMobManager::position).Method("showios", &AdMobManager::showios);
}

void AdMobManager::OnKept() {
    if (AdvertProvider* provider = AdvertProvider::Find()) provider->Initialise([] {});
}

void AdMobManager::ReferenceInstall() {
    if (GetSystem<Device>().GetPlatform() == Platform::Android && !bannerView) install();
}

void AdMobManager::install() { Log::Info("install start"); }

void AdMobManager::show() { Log::Info("adViewController admob showAd start"); }

// Marks the banner as gone, while hideNormal on its own leaves isShawFlag as it was.
void AdMobManager::hide() {
    isShawFlag = false;
    hideNormal();
}

void AdMobManager::hideNormal() {
    if (bannerView) bannerView->Hide();
}

void AdMobManager::refresh() {
    if (IsReachableNetwork() && bannerView) bannerView->Load();
}

}  // namespace tide
