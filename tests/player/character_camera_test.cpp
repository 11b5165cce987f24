#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "player/character_course.h"

namespace tide {
namespace {

class CharacterCameraTest : public CharacterCourse {
protected:
    SceneObject& Follow() { return Player().At("PlayerGameCamera"); }

    // From the knees to the head, with nothing in between.
    bool SeesCharacter() {
        for (const float height : {0.5f, 1.55f}) {
            const Vec3 seen = Follow().Need<Camera>().WorldToViewport(Feet() + kUp * height);
            if (seen.z < 0.5f || !Rect{0, 0, 1, 1}.Contains(Vec2(seen))) return false;
        }
        const Vec3 head = Feet() + kUp * 1.5f, way = Follow().Position() - head;
        return !GetWorld().GetSystem<Physics>().CastRay({head, Normalized(way)}, Layer::Ground, glm::length(way));
    }
};

TEST_F(CharacterCameraTest, KeepsTheStartHeadingAndThenFollowsBehind) {
    Build(kFloor);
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

TEST_F(CharacterCameraTest, KeepsTheCharacterInViewInACornerUnderARoof) {
    const std::string corner = kFloor + R"(
- {prefab: Course/Slab, with: {size: [1, 8, 40]}, position: [0.85, 8, 0]}
- {prefab: Course/Slab, with: {size: [40, 8, 1]}, position: [0, 8, -0.85]}
)";
    for (const std::string& scenery : {corner, corner + "- {prefab: Course/Slab, position: [0, 3.6, 0]}"}) {
        Start(scenery);
        StepSeconds(0.5f);
        for (int frame = 0; frame < 400; ++frame) {
            Registry().AddAngle(0, 125 * kFixedStep);
            Step();
            ASSERT_TRUE(SeesCharacter()) << "facing " << Player().GetPlayerAngle();
        }
    }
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
    EXPECT_EQ(Player().playerCamGimic(), 29);
    EXPECT_NEAR(AngleBetween(0, Follow().LocalEuler().y), 0, 0.1f);
}

TEST_F(CharacterCameraTest, IsNotCaughtBehindAThinWall) {
    Start(kFloor + "- {prefab: Course/Slab, with: {size: [8, 3, 0.5]}, position: [0, 3, -0.8]}");
    for (int frame = 0; frame < 45; ++frame) {
        Registry().AddAngle(0, -2);
        Step();
    }
    StepSeconds(2);
    EXPECT_GT(Follow().Position().z, -0.5f);
    EXPECT_GT(Follow().Position().x, 2);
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
