/*
 * Tests the house adverts: a pair of tiles, a single tile that changes its picture, and a
 * full-screen advert. Links are caught by a callback instead of being opened, so each test can
 * compare the picture on show with the address that a tap asks for. The pictures follow an index
 * or a position that wraps round its table, and the tests start beyond the end or pass it on
 * purpose.
 */
#include "core/data/service_settings.h"
#include "engine/audio/audio_system.h"
#include "engine/gui/sprite.h"
#include "services/promotion/ones_company_rectangle.h"
#include "support/managers_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

class PromotionTest : public ManagersTest {
protected:
    // A test may start several times, so the list is cleared first and `at(0)` means the first tap
    // of this run.
    void StartWith(std::string_view objects, Language language = Language::English) {
        mOpened.clear();
        Start(objects, {.language = language, .openUrl = [this](const std::string& url) { mOpened.push_back(url); }});
    }
    std::string Picture(std::string_view path) { return At(path).Need<Sprite>().SpriteName(); }

    std::vector<std::string> mOpened;
};

TEST_F(PromotionTest, TheTilesRotateAcrossRunsAndOpenWhatTheyShow) {
    Start();
    Game::Need().SetNextDisplayOwnCompanyAdIndex(605);  // As 5.
    Game::Need().Save();
    // The index is set and saved only before the loop. The second pass gets other pictures because
    // the first run has moved the index on and the new start finds it.
    for (auto [first, second] : {std::pair{"ad17", "ad22"}, {"ad21", "ad20"}}) {
        StartWith("- prefab: Services/PromotionTiles", Language::Japanese);
        At("PromotionTiles").Send("Change");
        EXPECT_EQ(Picture("PromotionTiles/Tile0"), first + std::string("_jp"));
        EXPECT_EQ(Picture("PromotionTiles/Tile1"), second + std::string("_jp"));
        Tap("PromotionTiles/Tile0"), Tap("PromotionTiles/Tile1");
        EXPECT_THAT(mOpened, ElementsAre(ServiceSettings::Link(first).Url_jp, ServiceSettings::Link(second).Url_jp));
    }
}

TEST_F(PromotionTest, ASingleTileSwitchesOnceAndWrapsIntoItsTable) {
    // The picture before the change is given in full, since "moregames" has no language ending;
    // the one after it gets "_en" added below. Only position 9 leads to the page with more games.
    for (auto [position, before, after] :
         {std::tuple{9, "moregames", "ad20"}, {0, "ad22_en", "ad19"}, {5, "ad17_en", "ad20"}}) {
        SCOPED_TRACE(position);
        StartWith(fmt::format("- {{prefab: Services/MoreGamesTile, with: {{position: {}}}}}", position));
        EXPECT_EQ(Picture("MoreGamesTile"), before);
        Tap("MoreGamesTile");
        EXPECT_EQ(mOpened.at(0).ends_with("/more-games/ios.html"), position == 9);
        // Puts the counter where the tile is due to change, so a few steps are enough instead of a
        // real wait.
        Game::Need().BannerTimeCounter = 5;
        Step(5);
        EXPECT_EQ(Picture("MoreGamesTile"), after + std::string("_en"));
        Tap("MoreGamesTile");
        EXPECT_EQ(mOpened.at(1), ServiceSettings::Link(after).Url_en);
    }
}

TEST_F(PromotionTest, TheFullScreenAdvertStopsTheGameAndIgnoresAnEarlyTouch) {
    StartWith("");
    const std::string advert = "Managers/OnesCompanyRectangle/Advert";
    const AudioSystem& audio = GetWorld().GetSystem<AudioSystem>();
    for (int i = 0; i < 7; ++i) OnesCompanyRectangle::Need().Display();
    EXPECT_EQ(Picture(advert + "/Picture"), "poster05") << "after the last, the first again";
    Tap(advert + "/Open");
    EXPECT_TRUE(mOpened.empty());
    // Neither value goes below zero, so a sum of 0 means that both time and sound have stopped.
    // The product of 1 further down shows that both are back.
    EXPECT_EQ(GetWorld().TimeScale() + audio.ListenerVolume(), 0);

    // The wait must count although the time scale is 0. The same tap that was ignored before it
    // now opens the link.
    StepSeconds(0.6f);
    Tap(advert + "/Open");
    EXPECT_THAT(mOpened, ElementsAre(ServiceSettings::Link("ad22").Url_en));
    Tap(advert + "/Close");
    EXPECT_EQ(GetWorld().TimeScale() * audio.ListenerVolume(), 1);
    EXPECT_FALSE(OnesCompanyRectangle::Need().IsDisplay());
}

}  // namespace
}  // namespace tide
