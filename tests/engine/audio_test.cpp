/*
 * Follows one three-second clip through play, pause and resume while the time scale is 0, and
 * checks that a missing sound is reported once.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "support/world_test.h"

namespace tide {
namespace {

using AudioTest = WorldTest;

TEST_F(AudioTest, ASourceKeepsTimeWithoutASoundCardAndWhileTheGameIsPaused) {
    LoadObjects("- {name: a, AudioSource: {volume: 0.5}}");
    AudioSystem& audio = GetWorld().GetSystem<AudioSystem>();
    AudioSource& source = At("a").Need<AudioSource>();
    source.SetClip(audio.Load("Sound/JIN_Lose"));
    ASSERT_NEAR(source.Clip()->seconds, 3, 0.01);

    GetWorld().SetTimeScale(0);
    source.Play();
    StepSeconds(2);
    source.Pause();
    StepSeconds(5);
    source.Play();
    // 2 + 0.9 = 2.9 seconds have been played, as the 5 paused ones do not count; 0.2 more pass the
    // end.
    StepSeconds(0.9f);
    audio.SetListenerVolume(0.5f);
    ASSERT_EQ(audio.Voices().size(), 1u);
    // The source's 0.5 times the listener's 0.5.
    EXPECT_EQ(audio.Voices()[0].volume, 0.25f);
    StepSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    // Both loads fail, so both run, yet only one error is expected.
    EXPECT_FALSE(audio.Load("Sound/Silence") || audio.Load("Sound/Silence"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Sound/Silence.ogg")));
}

}  // namespace
}  // namespace tide
