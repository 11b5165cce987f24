/*
 * Drives a promotion tile whose position decides both its picture and what a press opens. MoveTo
 * sets the two together, at the start and once more when the banner timer reaches half way. A
 * separate button opens the store search.
 */
#include "services/promotion/more_game_view.h"

#include "core/data/service_settings.h"
#include "core/game/game.h"
#include "core/screen/sprite_localization.h"
#include "core/sound/sound_manager.h"
#include "engine/device/device.h"
#include "engine/gui/sprite.h"

namespace tide {
namespace {

constexpr int kPictureNumbers[] = {22, 21, 20, 19, 18, 17};
constexpr int kPositionCount = Game::BannerMoreGames + 1;
constexpr int kSwitchStep = 3;

}  // namespace

void MoreGameView::Describe(TypeInfo<MoreGameView>& type) {
    type.Field("targetNum", &MoreGameView::targetNum).Field("targetURL", &MoreGameView::targetURL);
    type.Method("OpenURL", &MoreGameView::OpenURL);
}

void MoreGameView::OnFrame() {
    if (bannerChangeflag || Game::Need().BannerTimeCounter < Game::BannerChangeTime / 2) return;
    bannerChangeflag = true;
    // From position 8 this gives 11, which wraps round the ten positions to 1.
    MoveTo(arrayNum + kSwitchStep);
}

void MoreGameView::OpenURL() {
    if (arrayNum != Game::BannerMoreGames) return ServiceSettings::OpenLink(Product());
    const Device& device = GetSystem<Device>();
    // On Android in Japanese the address is the link followed by gp_jp.html; on other platforms in
    // another language it ends in ios.html.
    device.OpenUrl(fmt::format("{}{}{}.html", ServiceSettings::Link(targetURL).Localized(),
                               device.GetPlatform() == Platform::Android ? "gp" : "ios",
                               device.IsJapanese() ? "_jp" : ""));
}

void MoreGameView::MoveTo(int position) {
    // A negative position counts as 0, since the remainder of a negative number would be negative
    // too.
    arrayNum = std::max(position, 0) % kPositionCount;
    Owner().Need<Sprite>().SetSprite(arrayNum == Game::BannerMoreGames ? "moregames"
                                                                       : SpriteLocalization::WithSuffix(Product()));
}

std::string MoreGameView::Product() const {
    // Position 7 wraps round the six pictures to index 1 and gives ad21, the same as position 1.
    return fmt::format("ad{:02}", kPictureNumbers[arrayNum % std::size(kPictureNumbers)]);
}

void URLManager::Describe(TypeInfo<URLManager>& type) { type.Method("TouchMoreGames", &URLManager::TouchMoreGames); }

void URLManager::TouchMoreGames() {
    SoundManager::Need().PlaySE("SE_Decide");
    ServiceSettings::OpenLink("storeSearch");
}

}  // namespace tide
