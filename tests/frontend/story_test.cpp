/*
 * Plays the story scenes in real order and checks their timing, sound, figures and sea. Begin
 * loads a scene and runs its first frame, Play runs a playtest script and reports its error, and
 * Watch steps through one film up to the scene that follows. Films run on from each other, so
 * successive Watch calls in a test depend on where the last one ended.
 */
#include <gmock/gmock.h>

#include "core/game/game.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sea.h"
#include "playtest/playtester.h"
#include "support/world_test.h"

namespace tide {
namespace {

constexpr auto kPrimary = SoundManager::BGMType::Primary;

class FilmTest : public WorldTest {
protected:
    void Begin(std::string_view scene) {
        ASSERT_TRUE(GetWorld().LoadSceneNow(scene));
        Step();
    }
    void Play(std::string_view script) {
        const Reply reply = Playtester(GetWorld()).RunScript(script, "script");
        ASSERT_TRUE(reply) << reply.Error();
    }
    // The film is on; it plays its music for just so long, and is silent by the time it fades into the next scene.
    void Watch(float seconds, std::string_view next) {
        SCOPED_TRACE(next);
        // Looks just before and just after the stated length: for 7 seconds, at 6.9, when the
        // music still plays and no fade has begun, and at 7.1, when the music must have stopped.
        StepSeconds(seconds - 0.1f);
        EXPECT_TRUE(SoundManager::Need().IsPlayBGM(kPrimary));
        Play("expect object /Managers/Fade/Filter active == false");
        StepSeconds(0.2f);
        EXPECT_FALSE(SoundManager::Need().IsPlayBGM(kPrimary));
        Play(fmt::format("wait 1 state scene == {}", next));
    }
};

TEST_F(FilmTest, ANewGameLeadsThroughTheStormAndTheBeachToTheFirstArea) {
    Begin("BeachTitle");
    Play("press Close\npress TouchGameStart\nwait state scene == OpeningDemo");
    Watch(7, "StartDemo");
    Watch(9, "Standard00");
}

TEST_F(FilmTest, TheBoatLeadsToTheClosingScreenAndItsButtonsLeadOn) {
    for (const bool japanese : {false, true}) {
        std::vector<std::string> pages;
        Restart({.language = japanese ? Language::Japanese : Language::English,
                 .openUrl = [&](const std::string& url) { pages.push_back(url); }});
        Begin("EndingDemo");
        EXPECT_TRUE(SoundManager::Need().IsPlaySE(kPrimary));
        Watch(15, "Ending");
        EXPECT_FALSE(SoundManager::Need().IsPlaySE(kPrimary));

        // The panel is still hidden 14.9 seconds in and has to take a tap at 15.1.
        StepSeconds(14.9f);
        EXPECT_FALSE(At("Closing/Panel").IsActive());
        StepSeconds(0.2f);
        Play("tap /Closing/Panel/Maker");
        EXPECT_THAT(pages, testing::ElementsAre(testing::HasSubstr(japanese ? "/jp/" : "/en/")));
        Play("press TouchBackToTitle\nwait 2 state scene == BeachTitle");
    }
}

TEST_F(FilmTest, TheChosenCharacterActsOnCue) {
    Begin("BeachTitle");
    for (const int look : {3, 14}) {  // Their faces are different materials of the head.
        // The look is set before the film loads, and the film has to pick it up from Game. The
        // figure's object is called pc01 whichever look it wears.
        Game::Need().SetIsUseCharaType(look);
        Begin("EndingDemo");
        StepSeconds(7);
        const SceneObject& figure = At("Sailboat/Hull/Deck/Castaway/pc01");
        EXPECT_EQ(figure.Need<Animator>().CurrentState(), "TillerWave");

        const auto wears = [&](std::string_view picture) {
            const std::string path = fmt::format("Texture/Character/pc{0:02}/pc{0:02}_{1}", look, picture);
            // For look 3 and "face02" the path is Texture/Character/pc03/pc03_face02. The
            // comparison holds only if loading the same path again yields an equal texture.
            return testing::Field(&Material::texture, GetWorld().GetSystem<RenderSystem>().LoadTexture(path));
        };
        EXPECT_THAT(figure.At("head").Need<Renderer>().materials,
                    testing::UnorderedElementsAre(wears("face02"), wears("body00")));
    }
}

TEST_F(FilmTest, TheStormNeverSwampsTheDeck) {
    Begin("OpeningDemo");
    // Seven seconds is the length that the first test expects of this film.
    for (int frame = 0; frame < 7 * kFramesPerSecond; ++frame) {
        Step();
        // Two ends and two sides, 0.3 above the deck's origin in its own space. ToWorld brings in
        // the boat's motion of this frame, and the sea is measured at that same place.
        for (const Vec3 spot : {Vec3(0, 0.3f, 2), Vec3(0, 0.3f, -2.4f), Vec3(-0.85f, 0.3f, 0), Vec3(0.85f, 0.3f, 0)}) {
            const Vec3 deck = At("Sailboat/Hull/Deck").ToWorld(spot);
            ASSERT_GT(deck.y, At("Sea").Need<Sea>().HeightAt(deck)) << "frame " << frame;
        }
    }
}

}  // namespace
}  // namespace tide
