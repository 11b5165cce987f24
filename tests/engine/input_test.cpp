/*
 * Feeds finger and key events to an Input and checks what the following frames report. Events wait
 * until BeginFrame takes them in, so a test can pack several into one frame. KeyFingers turns held
 * keys into touches on the same Input, and its Update has to come before the BeginFrame that is to
 * show them.
 */
#include "engine/device/input.h"

#include <gtest/gtest.h>

#include "engine/device/key_fingers.h"

namespace tide {
namespace {

TEST(InputTest, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input input;
    input.FingerDown(7, {10, 20});
    input.FingerUp(7, {15, 20});
    input.FingerDown(8, {50, 60});
    // Takes in finger 7's landing only; its lifting waits for the next frame, so x is 10 and not
    // 15.
    input.BeginFrame();
    EXPECT_TRUE(input.PointerWentDown());
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 20));
    EXPECT_EQ(input.Touches().size(), 2u) << "one finger's backlog does not hold up another";

    input.BeginFrame();
    EXPECT_TRUE(input.PointerWentUp());
    input.BeginFrame();
    EXPECT_FALSE(input.PointerIsHeld()) << "the second finger does not inherit the pointer";
    EXPECT_EQ(input.FindTouch(8)->phase, TouchPhase::Stationary);
}

TEST(KeyFingersTest, KeysHoldThePadAndTheButtonTogetherAndLandAnewWhenThePadComesBack) {
    Input input;
    bool padIsShown = true;
    const auto pad = [&](Vec2 deflection) {
        return padIsShown ? std::optional(Vec2(100, 100) + deflection * 50.0f) : std::nullopt;
    };
    KeyFingers keys(input, {.pad = pad, .action = [] { return Vec2(800, 90); }});
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            keys.Update();
            input.BeginFrame();
        }
    };

    keys.SetKey(Key::Forward, true);
    keys.SetKey(Key::Right, true);
    frames(2);
    keys.SetKey(Key::Action, true);
    keys.SetKey(Key::Action, false);
    frames(1);
    ASSERT_EQ(input.Touches().size(), 2u);
    const Vec2 deflection = (input.Touches()[0].position - Vec2(100, 100)) / 50.0f;
    EXPECT_GT(deflection.y, 0.7f) << "enough to push a block";
    // An even diagonal would be about 0.7 both ways and fail this bound.
    EXPECT_TRUE(deflection.x > 0.2f && deflection.x < 0.6f) << "turning must not stop the run";
    EXPECT_EQ(input.Touches()[1].position, Vec2(800, 90));

    padIsShown = false;
    frames(2);
    EXPECT_TRUE(input.Touches().empty());
    padIsShown = true;
    frames(1);
    ASSERT_EQ(input.Touches().size(), 1u);
    // The direction keys are still held, but the new touch starts near the pad's centre, not at
    // full deflection 50 away.
    EXPECT_LT(glm::distance(input.Touches()[0].position, Vec2(100, 100)), 5);
}

}  // namespace
}  // namespace tide
