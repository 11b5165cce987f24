/*
 * Drives the on-screen pad and the swipe reader with made-up fingers, and checks the angle,
 * distance and random helpers. A finger event takes effect when the world is stepped, so the tests
 * step before they read a result. Expected deflections are finger offsets divided by the knob's
 * travel of 75.
 */
#include "core/common.h"
#include "core/input/control_manager.h"
#include "core/input/touch_manager.h"
#include "core/utility.h"
#include "support/managers_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class PadTest : public ManagersTest {
protected:
    // The diagonals are 200 and 100 long, so the knob travels 75.
    static constexpr Vec2 kCentre{180, 170};

    PadTest() {
        // The window covers the whole screen but starts inactive, so the pad gets its touches
        // until a test shows it.
        Start(R"(
- name: Pad
  tag: AnalogPad
  position: [-300, -100, 0]
  Sprite: {sprite: white, size: [160, 120]}
  TouchArea: {}
  AnalogKey: {analogPad: ., analogKey: Knob}
  ControlManager: {Anlogpad: .}
  children: [{name: Knob, Sprite: {sprite: white, size: [80, 60]}}]
- {name: Window, active: false, TouchArea: {wholeScreen: true}}
)");
    }

    void ExpectDeflection(float x, float y) {
        const ControlManager& control = At("Pad").Need<ControlManager>();
        EXPECT_THAT((std::array{control.WidthPercentage(), control.HighPercentage()}),
                    ElementsAre(FloatNear(x, 1e-3f), FloatNear(y, 1e-3f)));
    }
};

TEST_F(PadTest, ItFollowsItsOwnFingerWithinTheRadius) {
    Fingers().FingerDown(4, {800, 100});  // The first finger, which would be the mouse, is elsewhere.
    Step();
    ExpectDeflection(0, 0);
    // 15 / 75 = 0.2 and -30 / 75 = -0.4.
    Fingers().FingerDown(9, kCentre + Vec2(15, -30));
    Step();
    ExpectDeflection(0.2f, -0.4f);

    Fingers().FingerUp(4, {800, 100});
    // A second finger lands on the pad while finger 9 holds it, and must not take the knob over.
    Fingers().FingerDown(5, kCentre);
    // The offset is 250 long and is cut to 75, which keeps its direction: (45, 60) / 75 = (0.6,
    // 0.8).
    Fingers().FingerMove(9, kCentre + Vec2(150, 200));
    Step(2);
    ExpectDeflection(0.6f, 0.8f);

    Fingers().FingerUp(5, kCentre);
    Fingers().FingerUp(9, kCentre + Vec2(15, 0));
    Step(2);
    ExpectDeflection(0, 0);
    EXPECT_EQ(At("Pad/Knob").LocalPosition(), Vec3(0));
}

TEST_F(PadTest, HidingLetsGoAndAWindowShieldsIt) {
    Fingers().FingerDown(0, kCentre + Vec2(30, 0));
    Step();
    At("Pad").Hide();
    // Read without a step in between: hiding the pad lets go of the finger at once.
    EXPECT_FALSE(At("Pad").Need<AnalogKey>().TouchFlg());
    At("Pad").Show();
    At("Window").Show();
    Step();
    ExpectDeflection(0, 0);
    At("Window").Hide();
    Step();
    // The finger was never lifted, so the pad picks it up again once the window is gone: 30 / 75 =
    // 0.4.
    ExpectDeflection(0.4f, 0);
}

class TouchManagerTest : public ManagersTest {
protected:
    static constexpr Vec2 kStart{1000, 500};

    void StartAndPress() {
        Start("- {name: Touch, TouchManager: {}}", {.screenWidth = 1920, .screenHeight = 1080});
        Fingers().FingerDown(0, kStart);
        Step();
    }
};

TEST_F(TouchManagerTest, AReleaseIsClassified) {
    // Directions follow a number pad: 6 right, 4 left, 8 up, 2 down, 5 none. A swipe of 51 counts
    // and one of 49 gives 0. A diagonal gives 5, and so does a long swipe held for 18 frames.
    const struct {
        const char* name;
        Vec2 moved;
        int heldFrames, direction;
    } cases[] = {
        {"right", {120, 20}, 3, 6},   {"left", {-120, 20}, 3, 4},   {"up", {20, 120}, 3, 8},   {"down", {0, -51}, 3, 2},
        {"too short", {49, 0}, 3, 0}, {"diagonal", {90, 90}, 3, 5}, {"slow", {300, 0}, 18, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts afresh, so no direction is left over from the one before.
        StartAndPress();
        Step(c.heldFrames);
        Fingers().FingerUp(0, kStart + c.moved);
        Step();
        EXPECT_FALSE(TouchManager::Need().IsPressed());
        EXPECT_EQ(TouchManager::Need().Direction(), c.direction);
        // A direction lasts only briefly and is back at 5 a quarter of a second later.
        StepSeconds(0.25f);
        EXPECT_EQ(TouchManager::Need().Direction(), 5);
    }
}

TEST_F(TouchManagerTest, AFastSwipeIsHeldBackAtFirst) {
    StartAndPress();
    TouchManager& touch = TouchManager::Need();
    Fingers().FingerMove(0, kStart - Vec2(700, 0));
    Step();
    // One step after the jump, 560 of the 700 are reported, and the rest has followed within 0.2
    // seconds.
    EXPECT_EQ(touch.CurrentDiffX(), -560);
    StepSeconds(0.2f);
    EXPECT_EQ(touch.CurrentDiffX(), -700);
    // Setting the difference to 0 makes the finger's present place the new origin, so going from
    // -700 to -690 reads as 10.
    touch.SetCurrentDiffX(0);
    Fingers().FingerMove(0, kStart - Vec2(690, 0));
    Step();
    EXPECT_EQ(touch.CurrentDiffX(), 10);
}

using CommonTest = WorldTest;

TEST_F(CommonTest, AnglesAndDistancesAreMeasuredFlat) {
    LoadObjects("- {name: Eye, yaw: 90}\n- {name: Near, position: [1, 9, 1]}\n- {name: Far, position: [5, 0, 0]}");
    const SceneObject* targets[] = {&At("Far"), &At("Near")};
    // Near is the closest only when height is left out: about 1.4 against 5, where its height of 9
    // would put it beyond Far. It lies 45 degrees off Eye's view, which the fields of 46 and 44
    // bracket.
    EXPECT_NEAR(Common::AngleChack(At("Eye"), targets), 45, 1e-3);
    // With no targets the result is minus one radian, in degrees.
    EXPECT_NEAR(Common::AngleChack(At("Eye"), {}), -57.29578, 1e-3);
    EXPECT_TRUE(Common::VisualFieldChack(At("Eye"), targets, 46));
    EXPECT_FALSE(Common::VisualFieldChack(At("Eye"), targets, 44));
    EXPECT_EQ(Common::MinDistanceChack(At("Eye"), targets), Vec3(1, 0, 1));
    EXPECT_NEAR(Common::AxisAngleOnAxisPlane({}, kForward, {-1, 7, 0}, kUp), -90, 1e-3);
    // 10 is only 20 degrees from 350 when counted across zero, while 300 is 50 away.
    EXPECT_EQ(Common::NearAngle(350, 300, 10), 10);
}

TEST_F(CommonTest, MultipleRandomDrawsDifferentNumbers) {
    // Four different numbers out of four possible ones must be all of them, so a repeat would show
    // as a gap.
    EXPECT_THAT(Utility::MultipleRandom(4, 2, 4), testing::UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_EQ(Utility::MultipleRandom(3, 5, 10).size(), 3u);
}

}  // namespace
}  // namespace tide
