/*
 * Checks how characters are created, dressed, placed and lit, with CharacterCourse as the fixture
 * under a local alias. Tests that depend on the stage, stored progress or the menu flag call
 * Build, change that state and only then call Enter, because set-up reads it on entry. The others
 * use Start directly, and logged problems are collected through TakeErrors.
 */
#include <gmock/gmock.h>

#include "engine/render/renderer.h"
#include "player/character_course.h"

namespace tide {
namespace {

using SetUpTest = CharacterCourse;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

TEST_F(SetUpTest, AllSixteenAreDressedAndOnlyTheFirstShowsACamera) {
    Build(kFloor);
    Registry().MenuCamera = true;
    // Type 16 is one more than there is room for: after seventeen requests the count must still be
    // 16.
    for (int type = 0; type < 17; ++type) {
        GetGame().GameLoadCharaType = CharaType(type);
        Registry().GetCharaModel(type, float(type), 0, 0, 0);
    }
    ASSERT_EQ(Registry().CharaNowNum(), 16);
    for (int type = 0; type < 16; ++type) {
        SCOPED_TRACE(type);
        Player2& chara = Registry().GetCharaData(type);
        EXPECT_EQ(chara.At("PlayerMenuCamera").IsActive(), type == 0);
        EXPECT_FALSE(chara.At("PlayerGameCamera").IsActive());
        const auto picture = [&](int material) {
            const TexturePtr texture = chara.At("pc01/head").Need<Renderer>().GetMaterial(material).texture;
            return texture ? texture->Name() : "";
        };
        // The head's two materials swap places for types 6, 7, 14 and 15. For type 14, 14 % 8 is
        // 6, so the face is material 0 and the body material 1.
        const int face = type % 8 >= 6 ? 0 : 1;
        EXPECT_THAT(picture(1 - face), EndsWith(fmt::format("pc{:02}_body00", type)));
        chara.ChangeFace(FaceType::Bad);
        EXPECT_THAT(picture(face), EndsWith(fmt::format("pc{:02}_face03", type)));
    }
}

TEST_F(SetUpTest, InAMenuItNeedsNoFloorAndItsCameraFitsTheScreen) {
    Start(kFloor);
    const float wide = Player().At("PlayerMenuCamera").LocalPosition().x;
    Restart({.screenWidth = 800, .screenHeight = 600});
    Build("");
    GetGame().IsGame = false;
    Enter();
    Step(10);
    // 800 by 600 is 4:3, and 4/3 divided by 16/9 is 0.75, so the sideways offset shrinks with the
    // aspect ratio.
    EXPECT_FLOAT_EQ(Player().At("PlayerMenuCamera").LocalPosition().x, wide * 0.75f);
    EXPECT_NEAR(Feet().y, 0, 1e-5f);
}

TEST_F(SetUpTest, ProgressChoosesTheStartMarker) {
    struct Entry {
        int gimic, no, value;
    };
    const struct {
        int stage;
        std::vector<Entry> entries;
        float marker;
    } cases[] = {
        {3, {}, -1},
        {3, {{21, 38, 1}}, 300},
        {3, {{21, 38, 1}, {21, 39, 1}, {20, 2, 1}}, 304},
        {3, {{21, 38, 2}, {1, 4, 2}}, 302},
        {8, {{21, 38, 2}}, -1},
        {2, {{0, 0, 2}}, 200},
        {0, {{28, 3, 1}}, 0},
    };
    for (const auto& c : cases) {
        // Each marker's x equals the number in its name, so Feet().x tells which one was chosen.
        // An expected -1 is the position given to Enter, kept when no marker applies.
        Build("- {each: [0, 200, 300, 301, 302, 303, 304], name: position$(item|3), position: [$item, 0, 0], yaw: 40}",
              c.stage);
        for (const Entry& entry : c.entries) GetGame().ItemGimicSet(entry.gimic, entry.no, entry.value);
        Enter({-1, 0, 0});
        Step(2);
        EXPECT_EQ(Feet().x, c.marker);
        EXPECT_NEAR(Player().GetPlayerAngle(), c.marker < 0 ? 0 : 40, 1e-3f);
    }
    EXPECT_EQ(GetGame().ItemGimicGet(28, 3), 0) << "the last marker serves once";
}

TEST_F(SetUpTest, AMissingMarkerIsAnErrorOnlyInAStage) {
    for (const bool inStage : {false, true}) {
        Build(kFloor, 1);
        GetGame().ItemGimicSet(0, 6, 1);
        GetGame().IsGame = inStage;
        Enter({3, 0, 0});
        Step(2);
        EXPECT_EQ(Feet().x, 3);
    }
    // The errors are read after both passes, so a single match means that only one of them
    // complained.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/position100")));
}

TEST_F(SetUpTest, RequestsForCharactersThatAreGoneDoNoHarm) {
    Start(kFloor);
    EXPECT_FALSE(Player().GetCheckPointFlg(3));
    Registry().ResetData();
    Step();
    EXPECT_EQ(Registry().Owner().ChildCount(), 0);
    for (const int index : {-1, 0, 16}) {
        Registry().AddAngle(index, 10);
        Registry().ChangeState(index, PlayerState::Dush);
    }
    // Reading the errors here separates the two groups: the calls above must stay silent, while
    // those below must leave at least one error.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    for (const int index : {-1, 0, 16}) {
        Registry().Run(index, 1);
        Registry().JumpStart(index);
        Registry().SetMotion(index, "wait");
        Registry().SetCameraActive(index, "PlayerGameCamera", true);
        EXPECT_EQ(Registry().GetNowState(index), PlayerState::NONE);
    }
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
}

TEST_F(SetUpTest, AnEmptyResultScriptIsReported) {
    GetWorld().GetAssets().Provide(
        "Prefabs/Characters/pc00",
        "{prefab: Characters/Character, Player2: {mResultCameraMove: [{move: []}, {move: []}]}}");
    Start(kFloor);
    Player().StartResult(false);
    Step(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("mResultCameraMove")));
}

TEST_F(SetUpTest, TheLightTurnsFromWhereTheSceneHadIt) {
    Build("");
    Registry().AddLightAngle(40);
    Registry().AddLightAngle(40);
    // Two turns of 40 give 30 + 40 = 70 and not 110, as the angle is applied to the scene's own
    // yaw and does not add up.
    EXPECT_EQ(At("Sun").Euler(), Vec3(50, 70, 0));
    Registry().ResetLightAngle();
    EXPECT_EQ(At("Sun").Euler(), Vec3(50, 30, 0));
}

}  // namespace
}  // namespace tide
