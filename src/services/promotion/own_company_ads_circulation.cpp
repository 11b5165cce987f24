/*
 * Rotates a row of tiles through a fixed number of promotions. Change fills the tiles from the
 * place saved in Game and saves the place after the last tile, and a press works out its entry
 * from the same start, so it opens what the tile shows. The sprite and link lists run in parallel:
 * one index serves both.
 */
#include "services/promotion/own_company_ads_circulation.h"

#include "core/game/game.h"
#include "core/screen/sprite_localization.h"
#include "engine/device/device.h"
#include "engine/gui/sprite.h"

namespace tide {

void Read(const Data& data, URLNameTable& value, SceneObject* owner) {
    Read(data, value.name, owner);
    // Needs the name that was read just above; the scene data holds no address itself.
    value.URLName = ServiceSettings::Link(value.name);
}

void OwnCompanyAdsCirculation::Describe(TypeInfo<OwnCompanyAdsCirculation>& type) {
    using T = OwnCompanyAdsCirculation;
    type.Field("ads", &T::ads)
        .Field("totalAdsCount", &T::totalAdsCount)
        .Field("m_SpriteName_Android", &T::m_SpriteName_Android)
        .Field("m_URLNameTable_Android", &T::m_URLNameTable_Android);
    type.Method("Change", &T::Change)
        .Method("PressAdButton0", &T::PressAdButton0)
        .Method("PressAdButton1", &T::PressAdButton1);
}

void OwnCompanyAdsCirculation::Change() {
    if (!HasEveryEntry()) return;
    Game& game = Game::Need();
    mFirstShown = std::max(game.NextDisplayOwnCompanyAdIndex(), 0) % totalAdsCount;
    for (int tile = 0; tile < std::ssize(ads); ++tile) {
        ads[tile]->SetSprite(SpriteLocalization::WithSuffix(m_SpriteName_Android[EntryOnTile(tile)]));
    }
    // With 6 promotions, 2 tiles and a saved place of 4, the tiles show entries 4 and 5, and 0 is
    // saved for the next time.
    game.SetNextDisplayOwnCompanyAdIndex(EntryOnTile(int(ads.size())));
    game.Save();
}

void OwnCompanyAdsCirculation::PressAdButton(int num) {
    if (num < 0 || !HasEveryEntry()) return;
    GetSystem<Device>().OpenUrl(m_URLNameTable_Android[EntryOnTile(num)].URLName.Localized());
}

// Guards both the remainder by totalAdsCount, which must not be zero, and the indexing of the two
// lists; entries beyond the count are allowed and unused.
bool OwnCompanyAdsCirculation::HasEveryEntry() const {
    const auto entries = std::min(std::ssize(m_SpriteName_Android), std::ssize(m_URLNameTable_Android));
    if (totalAdsCount > 0 && entries >= totalAdsCount) return true;
    Log::ErrorOnce("{}: each of the {} promotions needs a sprite and a link", Owner().Path(), totalAdsCount);
    return false;
}

}  // namespace tide
