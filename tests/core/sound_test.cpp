/*
 * Plays music and sound effects through SoundManager and checks the outcome by its return values,
 * its log and the voices that AudioSystem holds. Sounds started on a channel such as kPrimary can
 * be stopped, paused and resumed there, while those started without one are one-shots that share a
 * limited number of voices. The fixture loads one button with sounds before each test.
 */
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_system.h"
#include "support/managers_test.h"

namespace tide {
namespace {

using testing::FloatEq;
using testing::Pair;
using testing::UnorderedElementsAre;

constexpr auto kPrimary = SoundManager::BGMType::Primary;

class SoundTest : public ManagersTest {
protected:
    SoundTest() {
        Start(R"(
- name: Button
  Sprite: {sprite: white, size: 100}
  Button: {}
  ButtonSoundEvent: {buttonDownSoundName: SE_Decide, buttonUpSoundName: SE_Set}
)");
    }

    // Each clip that can be heard, with its volume.
    std::vector<std::pair<std::string, float>> Heard() {
        std::vector<std::pair<std::string, float>> heard;
        for (const Voice& voice : GetWorld().GetSystem<AudioSystem>().Voices()) {
            // A paused voice is still in the list, so it has to be skipped here.
            if (!voice.paused) heard.emplace_back(voice.clip->path, voice.volume);
        }
        return heard;
    }
};

TEST_F(SoundTest, AChannelPlaysOnAcrossScenesUntilItIsStopped) {
    SoundManager& sound = SoundManager::Need();
    EXPECT_TRUE(sound.PlayBGM("BGM_Main", kPrimary) && sound.PlaySE("SE_Ocean", kPrimary));
    SwitchToOtherScene();
    // Both calls are refused because the clips kept playing through the change of scene; each
    // refusal logs its own line, hence the count of 2.
    EXPECT_FALSE(sound.PlayBGM("BGM_Main", kPrimary) || sound.PlaySE("SE_Ocean", kPrimary));
    EXPECT_EQ(CountLogged(" is already playing."), 2);
    EXPECT_FALSE(sound.PlayBGM("BGM_Unheard", kPrimary));
    EXPECT_EQ(CountLogged("not register bgm:BGM_Unheard"), 1);
    // The unknown name was refused without stopping what the channel was playing.
    EXPECT_TRUE(sound.IsPlayBGM(kPrimary) && sound.IsPlaySE(kPrimary));
    // With the flag set, a clip that is already playing is accepted again.
    EXPECT_TRUE(sound.PlayBGM("BGM_Main", kPrimary, true));

    sound.StopSE(kPrimary);
    sound.PauseBGM(kPrimary);
    EXPECT_TRUE(Heard().empty());
    // Without a clip name this resumes the paused music; the stopped effect has to be started by
    // name.
    sound.PlayBGM(kPrimary);
    EXPECT_TRUE(sound.PlaySE("SE_Ocean", kPrimary));
    EXPECT_EQ(Heard().size(), 2u);
}

TEST_F(SoundTest, EachSoundFollowsItsMasterVolume) {
    SoundManager& sound = SoundManager::Need();
    sound.SetSEVolume(0.5f);
    sound.PlayBGM("BGM_Main", kPrimary, 0.5f);
    sound.PlaySE("SE_Ocean", kPrimary, 0.5f);
    sound.PlaySE("SE_Set", 0.5f);
    sound.SetSEVolume(0.2f);
    sound.SetBGMVolume(0.4f);
    // Channels follow later changes of the master volume: 0.5 * 0.4 = 0.2 for the music and 0.5 *
    // 0.2 = 0.1 for the ocean. The one-shot keeps the master volume it started with, 0.5 * 0.5 =
    // 0.25.
    EXPECT_THAT(Heard(),
                UnorderedElementsAre(Pair("Sound/BGM_Main", FloatEq(0.2f)), Pair("Sound/SE_Ocean", FloatEq(0.1f)),
                                     Pair("Sound/SE_Set", FloatEq(0.25f))));
}

TEST_F(SoundTest, ANinthOneShotIsDroppedUntilAVoiceIsFree) {
    SoundManager& sound = SoundManager::Need();
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(sound.PlaySE("SE_Set"));
    EXPECT_FALSE(sound.PlaySE("SE_Set"));
    // The condition itself plays the sound, so it holds on the first step that finds a voice free.
    EXPECT_TRUE(StepUntil([&] { return sound.PlaySE("SE_Set"); }));
}

TEST_F(SoundTest, AButtonSoundsOnPressAndRelease) {
    Tap("Button");
    EXPECT_THAT(Heard(), UnorderedElementsAre(Pair("Sound/SE_Decide", 1), Pair("Sound/SE_Set", 1)));
}

TEST_F(SoundTest, EverySoundFileIsInTheTable) {
    for (const std::string& path : GetWorld().GetAssets().List("Sound", ".ogg")) {
        // "Sound/SE_Set" becomes "SE_Set". Effects are tried as music too, since an unregistered
        // name is refused whatever its kind.
        EXPECT_TRUE(SoundManager::Need().PlayBGM(path.substr(path.find('/') + 1), kPrimary)) << path;
    }
}

}  // namespace
}  // namespace tide
