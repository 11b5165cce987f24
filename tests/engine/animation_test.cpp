/*
 * Drives animators, clip players and tweens frame by frame and checks poses, parameters and calls
 * at exact moments. A step is a sixtieth of a second, so 30 steps are half a second, and the
 * expected values below follow from that. Animations and tweens call methods by name, which
 * CallRecorder offers and records. Scenes are written in YAML beside the checks that depend on
 * their numbers.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "support/world_test.h"

namespace tide {
namespace {

class CallRecorder : public Component {
public:
    // The names registered here are what events, onUpdate and onComplete refer to. Note takes the
    // value of a tween; Done takes nothing and serves both events and completion.
    static void Describe(TypeInfo<CallRecorder>& type) {
        type.Method("Note", [](CallRecorder& self, float value) { self.values.push_back(value); });
        type.Method("Done", [](CallRecorder& self) { ++self.calls; });
    }
    std::vector<float> values;
    int calls = 0;
};

class AnimationTest : public WorldTest {
protected:
    Animator& AnimatorOf(std::string_view path) { return At(path).Need<Animator>(); }
    Tweens& GetTweens() { return GetWorld().GetSystem<Tweens>(); }
    void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 0.002f); }
};

TEST_F(AnimationTest, ADoorOpensOnceHoldsItsPoseAndThenLetsGo) {
    LoadObjects(R"(
- name: door
  active: false
  Animator:
    states:
      Open:
        once: true
        tracks:
          slab: {offset: {0: 0, 1: [0, -3, 0]}, rotation: {0: 0, 1: [0, 360, 0]}, ease: Linear}
          dust: {shown: {0: true, 0.75: false}}
        events: {0: Done, 1: Done}
  children: [{name: slab, position: [1, 2, 0]}, {name: dust, active: false}]
)");
    const CallRecorder& recorder = At("door").Add<CallRecorder>();
    Animator& door = AnimatorOf("door");
    // Played while the door is inactive, the state does not advance until the door is shown.
    door.Play("Open");
    Step(20);
    EXPECT_EQ(door.NormalizedTime(), 0) << "it waits while hidden";

    At("door").Show();
    for (int frame = 0; frame < 30; ++frame) {
        // Asking each frame for the state that is already playing must not restart it. After 30
        // frames it is half way, and the slab is at 2 - 3 * 0.5 = 0.5.
        door.Play("Open");
        Step();
    }
    ExpectNear(At("door/slab").LocalPosition(), {1, 0.5f, 0});
    EXPECT_TRUE(At("door/dust").IsActive());
    Step(30);
    // The offset is added to the slab's own place, 2 - 3 = -1, and a full turn of 360 reads as 0.
    EXPECT_EQ(At("door/slab").LocalPosition(), Vec3(1, -1, 0));
    EXPECT_EQ(At("door/slab").LocalEuler(), Vec3(0));
    EXPECT_FALSE(At("door/dust").IsActive());
    EXPECT_FALSE(door.IsPlaying());

    // Once finished, the animator no longer writes to the slab, so it can be moved by hand. A
    // second Play does not run a "once" state again.
    At("door/slab").SetLocalPosition(Vec3(7));
    door.Play("Open");
    Step(30);
    EXPECT_EQ(At("door/slab").LocalPosition(), Vec3(7));
    // The time runs on past the end: 90 frames of a one-second state make 1.5.
    EXPECT_NEAR(door.NormalizedTime(), 1.5f, 0.001f);
    // One call for the event at 0 and one for the event at 1; playing again adds none.
    EXPECT_EQ(recorder.calls, 2);
}

TEST_F(AnimationTest, TransitionsWaitForConditionsAndExitTimeAndBlend) {
    LoadObjects(R"(
- name: toy
  Animator:
    start: idle
    parameters: {gear: 0, hit: false, speed: 2, footfall: 0, phase: 0}
    anyState: [{to: hurt, when: hit}]
    states:
      idle:
        loop: true
        length: 1
        tracks: {.: {position: 0}}
        transitions: [{to: run, when: [gear > 1, not hit], exit: 0.5, fade: 0.5, offset: 0.25}]
      run:
        loop: true
        length: 2
        phase: phase
        pace: {parameter: speed, at: 1}
        tracks: {.: {position: [4, 0, 0]}}
        curves: {footfall: {0: -1, 1: 1}}
      hurt: {length: 1}
)");
    Animator& toy = AnimatorOf("toy");
    toy.SetInt("gear", 2);
    // 29 frames are just short of the exit time of 0.5, so idle must hold although its conditions
    // are already met.
    Step(29);
    EXPECT_EQ(toy.CurrentState(), "idle");
    ASSERT_TRUE(StepUntil([&] { return toy.IsInState("run"); }, 0.1f));
    Step(14);
    EXPECT_NEAR(At("toy").Position().x, 2, 0.01f) << "half way through the blend";
    // Speed 2 doubles the pace, so a quarter of a second covers half a second of the two-second
    // state, a quarter of it. Added to the offset of 0.25 this gives 0.5.
    EXPECT_NEAR(toy.GetFloat("phase"), 0.5f, 0.001f) << "from the offset, at double pace";
    Step(30);
    // Another half second takes the phase from 0.5 to 1, which in a looping state is 0 again,
    // where the curve is -1 and not 1.
    EXPECT_NEAR(toy.GetFloat("footfall"), -1, 0.001f) << "round to the first key";

    toy.SetBool("hit", true);
    Step(30);
    // hit stays true, so anyState asks for hurt on every frame; restarting it each time would keep
    // the time near 0.
    EXPECT_NEAR(toy.NormalizedTime(), 0.5f, 0.001f) << "a state is not re-entered from itself";
    // hurt has no curve for footfall, which goes back to its declared value.
    EXPECT_EQ(toy.GetFloat("footfall"), 0);
}

TEST_F(AnimationTest, AShotAimsTheCameraInAnotherObjectsSpace) {
    LoadObjects(R"(
- {name: gate, position: [10, 0, 0], yaw: 90}
- name: camera
  Animator: {start: Look, states: {Look: {shot: {around: /gate, from: {0: [0, 5, -9], 1: [0, 1, -4]}, at: [0, 1, 0]}}}}
)");
    StepSeconds(1);
    // The gate's yaw of 90 turns its forward to +x. The last point, 0, 1, -4 in its space, is
    // therefore four behind the gate: 10 - 4 = 6.
    ExpectNear(At("camera").Position(), {6, 1, 0});
    ExpectNear(At("camera").Forward(), kRight);
}

TEST_F(AnimationTest, PosesMirrorAndALimbKeepsItsEndOnTheGoal) {
    GetWorld().GetAssets().Provide("Animations/Walker", R"(
start: march
parameters: {plant: 0}
joints: {hips: hips, armL: left, armR: right}
poses:
  rest: {hips.offset: 0, arm: [0, 0, -10], plant: 1}
  swing: {hips.offset: [0.1, -0.3, 0], armL: [40, 20, -10]}
states: {march: {loop: true, length: 1, alternate: true, keys: {0: swing}}}
)");
    // The turn and the scale of 2 make sure that the limb reaches its goal in world space, not
    // just in the walker's own.
    LoadObjects(R"(
- name: walker
  yaw: 50
  scale: 2
  Animator: {file: Walker}
  children:
    - {name: left}
    - {name: right}
    - {name: goal, position: [0, 0, 0.2]}
    - name: hips
      position: [0, 1, 0]
      Limb: {end: knee/ankle, goal: ../goal, weight: plant}
      children: [{name: knee, position: [0, -0.5, 0], children: [{name: ankle, position: [0, -0.5, 0]}]}]
)");
    // Half way through the alternating state the swing pose appears mirrored: the left arm's 40,
    // 20, -10 becomes 40, -20, 10 on the right, read as 340, and the hips' x changes sign.
    Step(30);
    ExpectNear(At("walker/right").LocalEuler(), {40, 340, 10});
    ExpectNear(At("walker/hips").LocalPosition(), {-0.1f, 0.7f, 0});
    ExpectNear(At("walker/hips/knee/ankle").Position(), At("walker/goal").Position());
    // A knee can bend either way with the ankle on the same goal, so the side is checked as well.
    EXPECT_GT(At("walker").ToLocal(At("walker/hips/knee").Position()).z, 0.3f) << "the knee points forward";
}

TEST_F(AnimationTest, MistakesAreReportedOnceByName) {
    // "lenght" has to stay misspelt: the test expects it to be reported as an unknown key. The
    // names wheel and Rest lead nowhere in the same way.
    LoadObjects(R"(
- name: toy
  Animator: {states: {Spin: {lenght: 1, tracks: {wheel: {rotation: 0}}, transitions: [{to: Rest}]}}}
)");
    for (int frame = 0; frame < 3; ++frame) {
        AnimatorOf("toy").Play("Spin");
        AnimatorOf("toy").Play("Fly");
        AnimatorOf("toy").SetBool("fast", true);
        Step();
    }
    for (const char* name : {"'lenght'", "'wheel'", "'Rest'", "'Fly'", "'fast'"})
        EXPECT_EQ(CountLogged(name), 1) << name;
    // Three rounds of the same mistakes still give five reports, and nothing else is reported.
    EXPECT_EQ(TakeErrors().size(), 5u);
}

TEST_F(AnimationTest, AClipPlaysToItsEndAndCanBePlayedAgain) {
    LoadObjects("- {name: buoy, ClipPlayer: {clip: {tracks: {.: {scale: {0: 1, 0.5: 2}}}}}}");
    ClipPlayer& player = At("buoy").Need<ClipPlayer>();
    for (int round = 0; round < 2; ++round) {
        // In the second round this also proves that the first play ended after its 30 frames.
        EXPECT_FALSE(player.IsPlaying());
        player.Play();
        Step(15);
        EXPECT_TRUE(player.IsPlaying());
        ExpectNear(At("buoy").LocalScale(), Vec3(1.5f));
        Step(15);
    }
}

TEST_F(AnimationTest, TweensFollowTheirEasingAndLoopOnTheGivenAxesOnly) {
    // The tweens last one second by default. Six frames are a tenth of it, where the exponential
    // ease-out is at 1 - 2^-1, half of the way to 10. 75 frames are a quarter into the second run:
    // 2.5 when starting over, 7.5 on the way back.
    const struct {
        const char* name;
        TweenOptions options;
        int frames;
        float x;
    } cases[] = {
        {"exponential ease-out by default", {}, 6, 5},
        {"ends on the target", {.ease = Ease::OutBounce}, 90, 10},
        {"loop starts over", {.ease = Ease::Linear, .loop = LoopKind::Loop}, 75, 2.5f},
        {"ping-pong comes back", {.ease = Ease::Linear, .loop = LoopKind::PingPong}, 75, 7.5f},
    };
    for (const auto& c : cases) {
        SceneObject& object = GetWorld().CreateObject(c.name);
        GetTweens().MoveTo(object, {.x = 10}, c.options);
        // Set after the tween was made: y must stay 3, which it would not if the tween wrote the
        // axes it was not given.
        object.SetPosition({0, 3, 0});
        Step(c.frames);
        EXPECT_NEAR(object.Position().x, c.x, 0.01f) << c.name;
        EXPECT_EQ(object.Position().y, 3) << c.name;
    }
}

TEST_F(AnimationTest, AValueTweenReportsInUnscaledTimeUnlessPausedStoppedOrReplaced) {
    SceneObject& object = GetWorld().CreateObject("fader");
    const CallRecorder& recorder = object.Add<CallRecorder>();
    const TweenOptions options{.seconds = 0.5f, .unscaled = true, .onUpdate = "Note", .onComplete = "Done"};
    GetWorld().SetTimeScale(0);
    GetTweens().ValueTo(object, 0, 5, options);
    // Replaces the tween just made, so the last value is 1 and not 5.
    GetTweens().ValueTo(object, 0, 1, options);
    GetTweens().Pause(object);
    Step(10);
    GetTweens().Resume(object);
    Step(40);
    // Half a second is 30 frames. Counting the paused steps would leave fewer values, and running
    // both tweens would give more.
    ASSERT_EQ(recorder.values.size(), 30u);
    EXPECT_EQ(recorder.values.back(), 1);
    EXPECT_EQ(recorder.calls, 1);

    GetTweens().ValueTo(object, 1, 0, options);
    Step(10);
    GetTweens().StopAll();
    Step(40);
    // A tween that is stopped does not report completion.
    EXPECT_EQ(recorder.calls, 1);
}

}  // namespace
}  // namespace tide
