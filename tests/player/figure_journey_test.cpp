#include <gmock/gmock.h>

#include "player/character_course.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// The figure as the real controller drives it.
class FigureJourneyTest : public CharacterCourse {
protected:
    // Notes each state that the animator enters, and the furthest that the head and the camera leap in one frame.
    void Watch(float pad, float seconds) {
        Hud().pad = pad;
        SceneObject& head = Player().At("pc01/koshi1/hara1/kyobu1/kubi1/atama1");
        SceneObject& camera = Player().At("PlayerGameCamera");
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
            const Vec3 headWas = head.Position(), cameraWas = camera.Position();
            Step();
            if (mStates.empty() || mStates.back() != Motion()) mStates.emplace_back(Motion());
            mHeadLeap = std::max(mHeadLeap, glm::distance(head.Position(), headWas));
            mCameraLeap = std::max(mCameraLeap, std::abs(camera.Position().y - cameraWas.y));
        }
    }

    std::vector<std::string> mStates;
    float mHeadLeap = 0, mCameraLeap = 0;
};

TEST_F(FigureJourneyTest, NeitherFigureNorCameraLeapsOnTheWayIntoTheSeaAndOut) {
    Start("- prefab: Course/Shore");
    StepSeconds(1);
    Watch(kRun, 6);
    Watch(0, 2);
    Player().SetAngle(180);
    Step();
    Watch(kRun, 7);
    Watch(0, 1);
    EXPECT_THAT(mStates, IsSupersetOf({"dush", "Dush_Oyogi", "OyogiLoop", "TreadWaterWait", "Oyogi_Dush", "dush_low"}));
    EXPECT_EQ(Motion(), "stop");
    EXPECT_LT(mHeadLeap, 0.12f);
    EXPECT_LT(mCameraLeap, 0.12f);
    EXPECT_NEAR(Player().At("pc01").LocalPosition().y, 0, 0.001f);
}

TEST_F(FigureJourneyTest, ADropEndsInALandingAndThenInIdling) {
    Start(kFloor, {0, 4, 0});
    Watch(0, 6);
    EXPECT_THAT(mStates, ElementsAre("stop", "Fall", "stop", "Land", "stop", "wait"));
}

TEST_F(FigureJourneyTest, TheOpeningPoseGivesWayToRunningOrToTheWater) {
    Start(kFloor);
    Registry().SetMotion(0, "Standby01");
    Drive(kRun, 1);
    EXPECT_EQ(Motion(), "dush");

    // Back from a dive, the area's start poses a character that is already afloat.
    Build("- prefab: Course/Shore");
    GetGame().DiveMode = Game::diveModeState::ToLand;
    GetGame().RetrunPos = {0, 0, 30};
    Enter();
    Step();
    Registry().SetMotion(0, "Standby01");
    Step();
    EXPECT_EQ(Motion(), "TreadWaterWait");
}

}  // namespace
}  // namespace tide
