/*
 * Checks where the follow camera and the result camera stand around the character. The follow
 * camera's place is compared in world space after enough time to settle, and walls are added to
 * see it swing aside or come closer. At yaw 0 the character faces +z, so the camera's place behind
 * it is at negative z.
 */
#include "player/character_course.h"

namespace tide {
namespace {

class CharacterCameraTest : public CharacterCourse {
protected:
    SceneObject& Follow() { return Player().At("PlayerGameCamera"); }
};

TEST_F(CharacterCameraTest, KeepsTheStartHeadingAndThenFollowsBehind) {
    Build(kFloor);
    // Enter is not used here, as it would switch to Dush at once; until that switch the camera has
    // to stay behind the start heading of 90, at x -3.8, despite the turn to 180.
    Registry().GetCharaModel(0, 0, 0, 0, 90);
    Step();
    Registry().AddAngle(0, 90);
    StepSeconds(1);
    EXPECT_LT(glm::distance(Follow().Position(), Vec3(-3.8f, 2.4f, 0)), 0.02f);
    Registry().ChangeState(0, PlayerState::Dush);
    StepSeconds(3);
    EXPECT_LT(glm::distance(Follow().Position(), Vec3(0, 2.4f, 3.8f)), 0.02f);
    EXPECT_NEAR(Follow().Euler().x, 20, 0.1f);
}

TEST_F(CharacterCameraTest, SwingsAwayFromAWallExceptAtARotatingGimmick) {
    Start(kFloor +
          "- {prefab: Course/Slab, with: {size: [1, 8, 40]}, position: [1, 8, 0]}\n"
          "- {name: rotategimic, tag: RotateGimic, position: [0, 1, 3], BoxCollider: {}}");
    StepSeconds(3);
    EXPECT_GT(AngleBetween(0, Follow().LocalEuler().y), 10);
    Hud().pad = kRun;
    ASSERT_TRUE(StepUntil([&] { return Player().playerCamGimic() > 0; }));
    EXPECT_EQ(Player().playerCamGimic(), 30);
    EXPECT_EQ(Player().playerCamGimicName(), "rotategimic");
    StepSeconds(2);
    // Still 29 after two seconds, so this is no plain countdown by frames.
    EXPECT_EQ(Player().playerCamGimic(), 29);
    EXPECT_NEAR(AngleBetween(0, Follow().LocalEuler().y), 0, 0.1f);
}

// The near plane, and so all that is set into the wall's face, stays in front of the wall.
TEST_F(CharacterCameraTest, ComesInFrontOfAWallBehindTheCharacter) {
    Start(kFloor + "- {prefab: Course/Slab, with: {size: [40, 8, 1]}, position: [0, 8, -2.5]}");
    StepSeconds(3);
    // The wall's face is at z -2, nearer than the usual 3.8 behind.
    EXPECT_GT(Follow().Position().z, -2 + 0.25f);
    EXPECT_LT(Follow().Position().z, -1);
}

TEST_F(CharacterCameraTest, TheResultCameraPlaysItsMovesAndStops) {
    Start(kFloor, {}, 70);
    Player().StartResult(true);
    const SceneObject& camera = Player().At("PlayerResultCamera");
    EXPECT_TRUE(camera.IsActive());
    EXPECT_FALSE(Follow().IsActive());
    Drive(kRun, 5);
    EXPECT_LT(glm::distance(camera.Position(), Vec3(0, 1.2f, 3)), 0.05f);
    EXPECT_EQ(Motion(), "Win");
}

}  // namespace
}  // namespace tide
