/*
 * Runs the small animated widgets for set times and checks where they stand, whether they are
 * drawn and what they report. Messages go to the Hear method of /Hud, whose count keeps growing
 * within a test, so each expected number includes the earlier ones. The times matter: each check
 * falls at a moment when the right behaviour and the likely wrong one look different.
 */
#include "core/widgets/attention_object.h"
#include "core/widgets/bouncing_animations.h"
#include "core/widgets/number_counter.h"
#include "engine/gui/sprite.h"
#include "support/managers_test.h"

namespace tide {
namespace {

class WidgetTest : public ManagersTest {
protected:
    bool IsDrawn(std::string_view path) { return At(path).Need<Sprite>().IsRunning(); }
};

TEST_F(WidgetTest, AnAttentionObjectCycles) {
    Start(R"(
- {name: Hop, Sprite: {}, AttentionObject: {loopType: PingPong}}
- {name: Once, Sprite: {}, AttentionObject: {attentionType: SHAKE}}
- {name: Again, Sprite: {}, AttentionObject: {attentionType: SHAKE, loopType: Loop}}
- {name: Blink, Sprite: {}, AttentionObject: {attentionType: ON_AND_OFF, loopType: PingPong}}
)");
    StepSeconds(2.5f);
    EXPECT_NEAR(At("Hop").LocalPosition().y, -60, 2);
    EXPECT_NEAR(At("Hop").LocalScale().x, 1.75f, 0.05f);
    // Once and Again run the same shake. After 2.5 seconds the one without a loop rests at 80 with
    // its stop flag set and is still drawn, while the looping one has started over and is at 20.
    EXPECT_NEAR(At("Once").LocalPosition().x, 80, 2);
    EXPECT_TRUE(At("Once").Need<AttentionObject>().StopFlg() && IsDrawn("Once"));
    EXPECT_NEAR(At("Again").LocalPosition().x, 20, 2);
    EXPECT_FALSE(IsDrawn("Blink"));
    StepSeconds(2);
    EXPECT_TRUE(IsDrawn("Blink"));
}

TEST_F(WidgetTest, AFullScreenTouchWaitsBeforeEachPress) {
    Start(R"(
- name: Screen
  TouchArea: {wholeScreen: true}
  FullScreenTouch: {attentionObject: Prompt, Object: /Hud, Message: Hear}
  children: [{name: Prompt, Sprite: {}, AttentionObject: {loopType: Loop}}]
)");
    // The first tap comes after 1 second, too early: no message, and the prompt stays. The second,
    // 1.5 seconds later, counts and hides the prompt. The third comes only 1 second after that and
    // is ignored.
    for (auto [wait, messages, prompt] : {std::tuple{1.0f, 0, true}, {1.5f, 1, false}, {1.0f, 1, false}}) {
        StepSeconds(wait);
        Tap(Vec2(10, 10));
        EXPECT_EQ(Hud().messages, messages);
        EXPECT_EQ(IsDrawn("Screen/Prompt"), prompt);
    }
    // This makes about 2.1 seconds since the press that counted, and the prompt is back.
    StepSeconds(1.1f);
    EXPECT_TRUE(IsDrawn("Screen/Prompt"));
}

TEST_F(WidgetTest, BouncingAnimationsReportEveryLanding) {
    Start(R"(
- name: Drop
  position: [0, 300, -4]
  FallBouncingAnimation:
    {targetPositions: [[0, 0], [0, 40], [10, 5]], moveTimes: [0.2, 0.1, 0.1], targetObject: /Hud, methodName: Hear}
- {name: Swell, ScaleBouncingAnimation: {lastScale: [2, 3], scalingTime: 0.2, targetObject: /Hud, methodName: Hear}}
)");
    // The argument multiplies the targets: the last one, 10, 5, becomes 20, 15. The depth of -4 is
    // kept.
    At("Drop").Need<FallBouncingAnimation>().StartAnimation({2, 3});
    StepSeconds(1);
    // One message for each of the three targets, not one for the whole animation.
    EXPECT_EQ(Hud().messages, 3);
    EXPECT_EQ(At("Drop").Position(), Vec3(20, 15, -4));
    At("Swell").Need<ScaleBouncingAnimation>().StartAnimation();
    StepSeconds(1);
    EXPECT_EQ(Hud().messages, 4);
    EXPECT_EQ(At("Swell").LocalScale(), Vec3(2, 3, 1));
}

// The YAML makes one counter for each alignment, named after it, with three digit objects d0 to
// d2.
TEST_F(WidgetTest, ACounterHidesOnlyLeadingZeros) {
    Start(R"(
- each: [RightAligned, ZeroAligned]
  name: $item
  NumberCounter: {baseSpriteName: n, numbers: [d0, d1, d2], align: $item}
  children: [{repeat: 3, name: d$i, Sprite: {collection: TestDigits}}]
)");
    // Joins the digits that are active, in child order. Cutting the first letter removes the base
    // name, so "n5" reads "5".
    const auto shown = [](SceneObject& counter) {
        std::string digits;
        for (int i = 0; i < counter.ChildCount(); ++i) {
            if (counter.Child(i).IsActive()) digits += counter.Child(i).Need<Sprite>().SpriteName().substr(1);
        }
        return digits;
    };
    // Zeros inside a number stay, as in 105, and 0 itself still shows one digit.
    for (auto [align, number, expected] : {std::tuple{"RightAligned", 5, "5"},
                                           {"RightAligned", 105, "105"},
                                           {"RightAligned", 0, "0"},
                                           {"ZeroAligned", 5, "005"}}) {
        NumberCounter& counter = At(align).Need<NumberCounter>();
        counter.SetNum(number);
        EXPECT_EQ(shown(At(align)), expected);
        // Switching the counter back on must not bring back the digits it had hidden, or 5 would
        // read 005.
        counter.SetActive(false), counter.SetActive(true);
        EXPECT_EQ(shown(At(align)), expected);
    }
    At("ZeroAligned").Need<NumberCounter>().SetInfinity();
    // A digit left active would add its own characters to this text.
    EXPECT_EQ(shown(At("ZeroAligned")), "mugen");
}

}  // namespace
}  // namespace tide
