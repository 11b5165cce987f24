/*
 * Plays finger touches against a small scene loaded from text and checks which buttons hear a
 * click. Down, Up and Tap queue a touch and step the world at once, so the next statement already
 * sees its effect. Receiver components turn handler calls, pointer presses and immediate clicks
 * into one ordered list of words. Heard hands that list over and empties it, so an assertion sees
 * only what came in since the previous Heard.
 */
#include "engine/gui/button.h"

#include <gmock/gmock.h>

#include "engine/device/input.h"
#include "engine/gui/gui.h"
#include "support/world_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Receiver : public Component {
public:
    static void Describe(TypeInfo<Receiver>& type) {
        // Scenes name this method in a button's handler field, so the two spellings must agree.
        type.Method("Pressed", [](Receiver& self, SceneObject& button) { self.heard.push_back(button.Name()); });
    }
    void OnPointerPress() override { heard.push_back("pointer"); }
    void OnImmediateGui() override {
        if (offersJump && GetSystem<Gui>().ImmediateButton({140, 50, 130, 32}, "1")) heard.push_back("jump");
    }

    std::vector<std::string> heard;
    bool offersJump = false;
};

// Screen pixels.
constexpr Vec2 kLeft{280, 270}, kRight{680, 270}, kNowhere{480, 100};

class ButtonTest : public WorldTest {
protected:
    ButtonTest() {
        GetWorld().Components().Add<Receiver>();
        LoadObjects(R"(
- name: Screen
  Receiver: {}
  children:
    - {name: Left, position: [-200, 0, 0], scale: 0.8, Sprite: {sprite: white, size: 100}, Button: {handler: Pressed}}
    - {name: Right, position: [200, 0, 0], Sprite: {sprite: white, size: 100}, Button: {handler: Pressed}}
- {name: Cover, active: false, TouchArea: {wholeScreen: true}, Receiver: {}}
)");
    }

    void Down(Vec2 point, int finger = 0) { GetWorld().GetSystem<Input>().FingerDown(finger, point), Step(); }
    void Up(Vec2 point, int finger = 0) { GetWorld().GetSystem<Input>().FingerUp(finger, point), Step(); }
    void Tap(Vec2 point) { Down(point), Up(point); }
    Button& Left() { return At("Screen/Left").Need<Button>(); }
    std::vector<std::string> Heard(std::string_view who = "Screen") {
        return std::exchange(At(who).Need<Receiver>().heard, {});
    }
};

TEST_F(ButtonTest, ClicksOnlyWhenTheFingerLandsAndLiftsOnIt) {
    GetWorld().SetTimeScale(0);
    // Left is 100 wide at scale 0.8, so it reaches 40 from its centre: 39 off on both axes still
    // hits and 41 misses.
    const struct {
        const char* name;
        Vec2 down, up;
        std::size_t clicks;
    } cases[] = {
        {"tap", kLeft, kLeft, 1},
        {"inside its scaled edge", kLeft + 39.0f, kLeft, 1},
        {"outside its scaled edge", kLeft + 41.0f, kLeft, 0},
        {"slides off", kLeft, kNowhere, 0},
        {"slides onto another", kLeft, kRight, 0},
    };
    for (const auto& c : cases) {
        Down(c.down);
        EXPECT_THAT(Heard(), IsEmpty()) << c.name;
        Up(c.up);
        EXPECT_EQ(Heard().size(), c.clicks) << c.name;
        Step(10);
    }
}

TEST_F(ButtonTest, EachFingerHoldsItsOwnButton) {
    Down(kLeft, 0);
    Down(kRight, 1);
    // Left already belongs to finger 0, so finger 2 landing and lifting there adds no click.
    Down(kLeft, 2);
    Up(kLeft, 2);
    Up(kRight, 1);
    Up(kLeft, 0);
    EXPECT_THAT(Heard(), ElementsAre("Right", "Left"));
}

TEST_F(ButtonTest, RaisesItsEventsAndWaitsAfterAClick) {
    std::string events;
    Component& listener = At("Cover").Need<Receiver>();
    Left().pressed.Add(listener, [&](Button&) { events += 'P'; });
    Left().repeated.Add(listener, [&](Button&) { events += 'r'; });
    Left().released.Add(listener, [&](Button&) { events += 'R'; });
    Left().repeatFrames = 5;
    Left().waitAfterPress = 0.3f;

    // Held for 12 frames: one press, then two repeats at 5 frames each, as a third would need 15.
    Down(kLeft), Step(11), Up(kLeft);
    // Falls within the 0.3 seconds of waiting, so it raises no event and calls no handler.
    Tap(kLeft);
    EXPECT_EQ(events, "PrrR");

    StepSeconds(0.3f);
    // Without its listener the events go quiet, but the button's own handler still hears the last
    // tap.
    At("Cover").Destroy();
    Step();
    Tap(kLeft);
    EXPECT_EQ(events, "PrrR");
    EXPECT_THAT(Heard(), ElementsAre("Left", "Left"));
}

TEST_F(ButtonTest, SwellsWhileHeldAndNeverStaysSwollen) {
    SceneObject& left = At("Screen/Left");
    Down(kLeft), Step(10);
    EXPECT_FLOAT_EQ(left.LocalScale().x, 0.88f);
    left.Hide();
    left.Show();
    EXPECT_EQ(left.LocalScale(), Vec3(0.8f));
    Up(kLeft);
    EXPECT_THAT(Heard(), IsEmpty());

    Down(kLeft), Step(10);
    // A scale set during the swell wins: letting go must not bring back 0.8.
    left.SetLocalScale(Vec3(1));
    Up(kLeft), Step(10);
    EXPECT_EQ(left.LocalScale(), Vec3(1));
}

TEST_F(ButtonTest, AWindowTakesTheTouchesOfWhatIsBehindIt) {
    Gui& gui = GetWorld().GetSystem<Gui>();
    Down(kLeft);
    At("Cover").Show();
    Up(kLeft);
    Tap(kRight);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(Heard("Cover"), ElementsAre("pointer"));
    EXPECT_THAT(gui.PressableButtons(), IsEmpty());

    // Smaller z is nearer the viewer, so Left now lies in front of the cover.
    At("Screen/Left").SetLocalPosition({-200, 0, -1});
    EXPECT_THAT(gui.PressableButtons(), ElementsAre(&Left()));
}

TEST_F(ButtonTest, AnImmediateButtonLastsAsLongAsItIsAskedFor) {
    // The button's rectangle counts y down from the top, while touches count it up from the
    // bottom: this point is 3 pixels inside its left and top edges on a screen 540 high.
    constexpr Vec2 kInItsCorner{143, 540 - 53};
    At("Screen").Need<Receiver>().offersJump = true;
    Step(2);
    Tap(kInItsCorner), Step(3);
    EXPECT_THAT(Heard(), ElementsAre("jump"));

    At("Screen").Need<Receiver>().offersJump = false;
    Step();
    EXPECT_EQ(GetWorld().GetSystem<Gui>().TargetAt(kInItsCorner), nullptr);
}

}  // namespace
}  // namespace tide
