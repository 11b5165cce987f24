/*
 * Tests how scene files turn into objects, what is reported when they are wrong, and how long
 * loaded files stay in memory. Prefabs are handed to the world's assets as text under a name, then
 * a scene that uses them is loaded and looked up by path. Errors gather until TakeErrors hands
 * them over, so each case takes its own before the next load.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/base/assets.h"
#include "engine/device/working_directory.h"
#include "support/world_test.h"

namespace tide {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using SceneFileTest = WorldTest;

TEST_F(SceneFileTest, PrefabsTakeParametersRepeatsAndOverrides) {
    GetWorld().GetAssets().Provide("Prefabs/Dial", R"yaml(
params: {radius: 1, height: $(radius * 2), first: 0}
layer: Ground
AudioSource: {volume: 0.5, loop: true}
children:
  - repeat: 4
    if: $(i != 2)
    name: slot$(first + i|3)
    position: [$(radius * sin(i * 90)), $height, $(radius * cos(i * 90))])yaml");
    // The entry is made once for each item of the list. Radius becomes at.z + 1, so 2 for near and
    // 10 for far, and height, which is not given, follows it as 4 and 20.
    LoadObjects(R"yaml(
- each: [{label: near, at: [0, 0, 1]}, {label: far, at: [0, 0, 9]}]
  prefab: Dial
  name: $label
  position: $at
  with: {radius: $(at.z + 1), first: 11}
  AudioSource: {volume: 0.25}
  overrides: {slot014: {active: false}}
  children: [{name: extra, layer: Check}])yaml");

    // With first at 11 and three digits, slot012 is i = 1: the sine of 90 degrees puts it at x =
    // radius and the cosine at z = 0.
    EXPECT_EQ(At("near/slot012").LocalPosition(), Vec3(2, 4, 0));
    // Here i is 0, so the slot is at (0, 20, 10) within the dial, which itself stands at z = 9.
    EXPECT_EQ(At("far/slot011").Position(), Vec3(0, 20, 19));
    // The name belongs to i = 2, which the condition leaves out. The numbers do not close up, so
    // slot014 is still i = 3.
    EXPECT_EQ(At("far").Find("slot013"), nullptr);
    EXPECT_FALSE(At("far/slot014").IsActive());
    EXPECT_EQ(At("far/slot011").GetLayer(), Layer::Ground);
    EXPECT_EQ(At("far/extra").GetLayer(), Layer::Check);
    EXPECT_EQ(At("far").Need<AudioSource>().volume, 0.25f);
    // The scene sets the volume alone; what it does not mention keeps the prefab's value.
    EXPECT_TRUE(At("far").Need<AudioSource>().loop);
}

TEST_F(SceneFileTest, EachMistakeIsOneErrorWithFileLineAndName) {
    GetWorld().GetAssets().Provide("Prefabs/Post", "params: {height: 1}");
    const struct {
        const char* yaml;
        const char* named;
    } cases[] = {
        {"postion: [1, 2, 3]", "postion"},
        {"position: [1, 2]", "list of 3"},
        {"yaw: north", "north"},
        {"yaw: nan", "nan"},
        {"layer: Sky", "Sky"},
        {"Wobble: {}", "Wobble"},
        {"AudioSource: {pitch: 2}", "pitch"},
        {"prefab: Nothing", "Nothing"},
        {"yaw: $turn", "turn"},
        {"yaw: $(1 / 0)", "no number"},
        {"yaw: $(2 * (3", "')'"},
        {"children: [{prefab: Post, with: {width: 2}}]", "width"},
        {"overrides: {lid: {}}", "lid"},
        {"name: again", "name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaml);
        LoadObjects(fmt::format("- name: a\n  {}\n- name: b", c.yaml));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Scenes/Test.yaml:3:"), HasSubstr(c.named))));
        EXPECT_TRUE(GetWorld().Find("b")) << "the rest of the file still loads";
    }
}

TEST_F(SceneFileTest, BrokenFilesAreReportedAndNeverCrash) {
    GetWorld().GetAssets().Provide("Prefabs/Loop", "children: [{prefab: Loop}]");
    LoadObjects("- prefab: Loop");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("contains itself")));

    LoadObjects("- {name: a}\n- {name: [b}");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenes/Test.yaml:3:")));
    // The text did not parse, so nothing of it was built, and the object left from the load before
    // is still found.
    EXPECT_TRUE(GetWorld().Find("Loop")) << "the old scene stays";
}

TEST(AssetsTest, ForgetsTheFilesThatWereNotLoadedForSomeRounds) {
    const ScopedWorkingDirectory folder;
    // The stream is a temporary that closes at the end of the statement, so the new text is in the
    // file before the next Load.
    const auto write = [](std::string_view yaml) { std::ofstream("Post.yaml") << yaml; };
    Assets assets({"."});
    assets.Provide("Given", "height: 1");
    write("height: 1");
    const Data taken = assets.Load("Post");
    write("height: 2");

    // The number is how many rounds a file may go unloaded. Each Load starts the count afresh: one
    // round and then two leave the old text in memory, and the three rounds after that drop it, so
    // the changed file is read.
    assets.ForgetUnused(2);
    EXPECT_EQ(assets.Load("Post")["height"].Text(), "1") << "loaded in the last round";
    assets.ForgetUnused(2);
    assets.ForgetUnused(2);
    EXPECT_EQ(assets.Load("Post")["height"].Text(), "1") << "loaded in the round before";
    for (int round = 0; round < 3; ++round) assets.ForgetUnused(2);
    EXPECT_EQ(assets.Load("Post")["height"].Text(), "2");
    // Data that was handed out stays as it was after the assets have forgotten its file.
    EXPECT_EQ(taken["height"].Text(), "1");
    EXPECT_EQ(assets.Load("Given")["height"].Text(), "1") << "there is no file to read it again from";
}

}  // namespace
}  // namespace tide
