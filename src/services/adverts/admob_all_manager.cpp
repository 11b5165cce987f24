/*
 * Takes advert requests from the rest of the game and hands them on to the managers for the
 * banner, the rectangle and the interstitial. The banner calls and CloseInterstitial return early
 * in the editor, before they reach another object. The state it reports comes from those managers,
 * while the flag that CloseInterstitial clears belongs to Game.
 */
#include "services/adverts/admob_all_manager.h"

#include "core/game/game.h"
#include "engine/device/device.h"
#include "services/adverts/admob_interstitial_manager.h"
#include "services/adverts/admob_manager.h"
#include "services/adverts/admob_rectangle_manager.h"

namespace tide {

void AdmobAllManager::Describe(TypeInfo<AdmobAllManager>& type) {
    type.Method("CloseInterstitial", &AdmobAllManager::CloseInterstitial);
}

void AdmobAllManager::OnCreate() {
    if (!GetSystem<Device>().IsEditor()) KeepFirstInstance();
}

void AdmobAllManager::AdMobBannerShow(bool /*show*/) {
    if (GetSystem<Device>().IsEditor()) return;
    // This clears isShawFlag as well, so a later AdMobBannerShowNomal returns early until
    // something sets that flag again.
    AdMobManager::Need().hide();
    IsBannerFlag = false;
}

void AdmobAllManager::AdMobBannerShowNomal(bool /*show*/) {
    if (GetSystem<Device>().IsEditor() || !AdMobManager::Need().isShawFlag) return;
    AdMobManager::Need().hideNormal();
    IsBannerFlag = false;
}

void AdmobAllManager::NextFadeDispAdmobInterstitia() {
    if (!GetSystem<Device>().IsEditor()) Log::Info("AdMobAll NextFadeDispAdmobInterstitia False");
}

bool AdmobAllManager::IsShowingAdmobInterstitia() const {
    // Either one is enough, and the interstitial is asked only when the rectangle says no.
    return AdmobRectangleManager::Need().LoadFlag() || AdMobInterstitialManager::Need().Showing();
}

void AdmobAllManager::CloseInterstitial(const std::string& /*message*/) {
    if (GetSystem<Device>().IsEditor()) return;
    Log::Info("AdMobAll adViewController CloseInterstitial called");
    // The interstitial manager keeps a flag of its own, which this leaves as it is.
    Game::Need().InterstitiaShow = false;
}

void AdmobAllManager::ReferenceInstall() {
    AdMobManager::Need().ReferenceInstall();
    AdmobRectangleManager::Need().ReferenceInstall();
}

}  // namespace tide
