/*
 * Checks the small behaviours of field scenery: things that vanish, movers, floating and breakable
 * objects, scrolling textures, billboards, fog and fish. Most tests load a scene from text, send a
 * message or let the world step, and compare what results with exact times or positions. Those
 * that need the character to touch something use Start, or RunInto, which runs it into the object
 * and then releases the pad. Lookups by path go through At, which is for objects that must be
 * there, and Exists, for those that may be gone.
 */
#include <gmock/gmock.h>

#include "character_course.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "player/field/appearance.h"
#include "player/field/fish_anim_controller.h"
#include "player/field/props.h"
#include "player/field/under_water.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FieldTest : public CharacterCourse {
protected:
    bool Exists(std::string_view path) { return GetWorld().Find(path) != nullptr; }
    float Height(std::string_view path) { return At(path).Position().y; }
    // Clearing the pad at the end matters, because tests go on stepping afterwards and the
    // character would otherwise keep running.
    void RunInto(const std::string& thing) {
        Start(kFloor + thing);
        Drive(kRun, 1.2f);
        Hud().pad = 0;
    }
};

TEST_F(FieldTest, ShortLivedThingsGoOnTimeUnlessTheirCompanionIsMissing) {
    // Zero stands for an object that is still there when the wait runs out, so one comparison
    // serves both outcomes.
    constexpr float kNever = 0;
    const struct {
        const char* components;
        float seconds;
    } cases[] = {
        {"RollBall: {}", 7},
        {"DestroyObject: {}", 3},
        {"DestroyObject: {detlataime: 1}", 1},
        {"DestroyEffectTimer: {}, ParticleSystem: {}", 0.5f},
        {"DestroyEffectTimer: {}", kNever},
        {"SimpleEffect: {targetAnimation: .}, ClipPlayer: {playAtStart: true, clip: {length: 2}}", 2},
        {"SimpleEffect: {}", kNever},
        {"children: [{name: a, DestroyEffectParent: {}, ParticleSystem: {emitters: [{burst: 3, life: 1.5}]}}]", 1.5f},
        {"children: [{name: a, DestroyEffectParent: {}}]", kNever},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.components);
        LoadObjects(fmt::format("- {{name: it, {}}}", c.components));
        const double start = GetWorld().Time();
        // The limit of 8 s has to stay above the longest lifetime in the table, 7 s, or that
        // object would count as one that never goes.
        const bool went = StepUntil([&] { return !Exists("it"); }, 8);
        EXPECT_NEAR(went ? GetWorld().Time() - start : kNever, c.seconds, 0.06);
    }
}

TEST_F(FieldTest, MoversGoOutAndComeToRest) {
    const struct {
        const char *mover, *method;
        Vec3 start;
        float secondsOut;
        // The farthest point is compared secondsOut after the message, and the rest position 8 s
        // later. With secondsOut at 0 no movement is possible yet, so farthest equals start.
        Vec3 farthest, rest;
    } cases[] = {
        {"Driftwood: {}", "StartSinking", {2, 0, 3}, 6, {2, -1.5f, 3}, {2, 0, 3}},
        {"PushDownGimic: {}", "StartSinking", {2, 0, 3}, 1 / 3.0f, {2, -0.1f, 3}, {2, -0.1f, 3}},
        {"TransformX: {position: 0}", "StartMoving", {2, 5, 3}, 8, {0, 5, 3}, {1, 5, 3}},
        {"TransformZ: {moveSpeed: 5}", "OnColliderEnter", {2, 5, 0}, 0, {2, 5, 0}, {2, 5, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mover);
        // The yaw of 90 shows that movement follows the world's axes: TransformZ must still move
        // along z, although the object's own forward points elsewhere.
        LoadObjects(fmt::format("- {{name: it, yaw: 90, {}}}", c.mover));
        SceneObject& it = At("it");
        it.SetPosition(c.start);
        // A second passes before the message, so a mover that set off unasked would miss its
        // farthest point.
        StepSeconds(1);
        it.Send(c.method);
        StepSeconds(c.secondsOut);
        EXPECT_LT(glm::distance(it.Position(), c.farthest), 0.01f);
        StepSeconds(8);
        EXPECT_LT(glm::distance(it.Position(), c.rest), 0.01f);
    }
}

TEST_F(FieldTest, RisingDriftwoodSinksAgainFromWhereItIs) {
    LoadObjects("- {name: it, Driftwood: {}}");
    At("it").Send("StartSinking");
    StepSeconds(10);
    At("it").Send("StartSinking");
    StepSeconds(2);
    // Sinking covers 1.5 in 6 s, or 0.25 a second. After 10 s the wood has risen for 4 s to -0.5,
    // and 2 s more of sinking take it to -1. A restart from the surface would give -0.5.
    EXPECT_NEAR(Height("it"), -1, 0.02f);
}

TEST_F(FieldTest, MoveObjRepeatsItsOffsetAndLeavesOtherAxesAlone) {
    LoadObjects("- {name: it, position: [1, 2, 3], MoveObj: {moveTo: [4, 0, 0]}}");
    SceneObject& it = At("it");
    StepSeconds(1);
    // Changing y in the middle of the movement shows that only the axis with an offset is written.
    it.SetPosition({1, 9, 3});
    StepSeconds(0.25f);
    it.Send("PauseMove");
    StepSeconds(0.4f);
    it.Send("ResumeMove");
    StepSeconds(0.25f);
    it.Send("StopMove");
    StepSeconds(0.2f);
    // The pause and the time after StopMove must add nothing, which leaves 0.25 + 0.25 s of
    // movement. Half of the offset of 4, from x = 1, gives 3.
    EXPECT_LT(glm::distance(it.Position(), Vec3(3, 9, 3)), 0.1f);
}

TEST_F(FieldTest, AJellyfishKeepsToTheSurfaceAndToItsBeat) {
    LoadObjects("- {prefab: Field/Jellyfish, position: [2, 7, 10]}");
    // Each bound starts far beyond the other end of the range, so the first frame replaces both.
    Vec3 least(100), most(-100);
    for (int frame = 0; frame < 90 * kFramesPerSecond; ++frame) {
        Step();
        least = glm::min(least, At("Jellyfish").Position());
        most = glm::max(most, At("Jellyfish").Position());
    }
    // It was placed at y = 7 but must stay just below zero from the first step on, moving up and
    // down by 0.15. x must not change at all, while z swings to either side of the starting point.
    EXPECT_NEAR(least.y, -0.305f, 0.001f);
    EXPECT_NEAR(most.y, -0.155f, 0.001f);
    EXPECT_EQ(least.x, most.x);
    EXPECT_NEAR(least.z, 10 - 4.2f, 1.7f);
    EXPECT_NEAR(most.z, 10 + 4.2f, 1.7f);
}

TEST_F(FieldTest, TouchedJellyfishShrinkAwayAndLogsDuck) {
    RunInto(
        "- {prefab: Field/Jellyfish, with: {drifts: false}, position: [0, 0.5, 1.5], scale: 0.2}\n"
        "- {prefab: Field/FloatingLog, position: [0, 0, 2]}\n");
    EXPECT_LT(Height("FloatingLog"), -0.2f);
    // Shrinking comes before removal: the scale is already zero while the object can still be
    // found, and it is gone 2 s later.
    EXPECT_EQ(At("Jellyfish").LocalScale(), Vec3(0));
    StepSeconds(2);
    EXPECT_FALSE(Exists("Jellyfish"));
}

TEST_F(FieldTest, TheCharacterRocksABuoyTurnsARollerAndSinksASlab) {
    RunInto("- {prefab: Field/Buoy, position: [0, 0, 2]}\n");
    EXPECT_TRUE(At("Buoy").Need<ClipPlayer>().IsPlaying());

    RunInto("- {name: it, position: [0, 1, 2], yaw: 180, RollGimic: {}, BoxCollider: {size: [3, 3, 1]}}\n");
    EXPECT_LT(glm::distance(At("it").Euler(), Vec3(0, 180, 225)), 0.01f);

    // There is no floor in this scene, so the slab alone carries the character, whose feet must
    // follow it from 2 down to the stop at 1.7.
    Start("- {prefab: Field/SinkingSlab, with: {stop: 1.7}, position: [0, 2, 0]}\n", {0, 2.1f, 0});
    StepSeconds(2);
    EXPECT_NEAR(Height("SinkingSlab"), 1.7f, 0.01f);
    EXPECT_NEAR(Feet().y, 1.7f, 0.05f);
}

TEST_F(FieldTest, OtherBodiesDoNotSinkASlab) {
    LoadObjects("- prefab: Field/SinkingSlab\n- {name: ball, position: [0, 1, 0], Body: {}, SphereCollider: {}}");
    StepSeconds(2);
    EXPECT_NEAR(Height("ball"), 0.5f, 0.05f);
    // Compared exactly, because the slab must not give way at all under a body that is not the
    // character.
    EXPECT_EQ(Height("SinkingSlab"), 0);
}

TEST_F(FieldTest, ACastleBreaksOnce) {
    RunInto("- {prefab: Field/Castle, position: [0, 0, 2]}\n");
    StepSeconds(2);
    EXPECT_FALSE(At("Castle/whole").IsActive());
    EXPECT_TRUE(At("Castle/heap").IsActive());
    EXPECT_TRUE(At("Castle").Need<Animator>().GetBool("IsCastleBreak"));
    // A second call must return false and log nothing, so the count below is read after it.
    EXPECT_FALSE(At("Castle").Need<Castle>().CastleBreak());
    EXPECT_EQ(CountLogged("CastleBreak"), 1);
}

TEST_F(FieldTest, TexturesScrollThroughBothEnds) {
    LoadObjects("- {name: it, Renderer: {}, UVScroller: {scrollFrameU: 4, scrollFrameV: -2}}");
    // U rises by 1/4 and v falls by 1/2 each frame, and both 0 and 1 are shown before wrapping.
    // That makes a cycle of five for u and of three for v, so the two drift apart.
    for (Vec2 offset : {Vec2{0, 1}, {0.25f, 0.5f}, {0.5f, 0}, {0.75f, 1}, {1, 0.5f}, {0, 0}}) {
        Step();
        EXPECT_EQ(At("it").Need<Renderer>().GetMaterial().textureOffset, offset);
    }
}

TEST_F(FieldTest, BillboardsIgnoreTheirParentOrFaceTheirCamera) {
    LoadObjects(R"(
- {name: eye, position: [1, 2, 3], rotation: [20, 70, 10], Camera: {nearClip: 0.5}, children: [{name: level, Billboard: {}}]}
- {name: card, CameraBillboard: {positionInFrontOfCamera: true, offset: 1.5}})");
    const SceneObject &eye = At("eye"), &card = At("card");
    Step();
    EXPECT_LT(glm::distance(At("eye/level").Forward(), kForward), 1e-4f);
    // Without a target camera the card stays where it was.
    EXPECT_EQ(card.Position(), Vec3(0));

    card.Need<CameraBillboard>().TargetCamera = eye.Get<Camera>();
    Step();
    // The distance of 2 is the near clip of 0.5 plus the offset of 1.5.
    EXPECT_LT(glm::distance(card.Position(), eye.ToWorld({0, 0, 2})), 1e-4f);
    EXPECT_LT(glm::distance(card.Forward(), -eye.Forward()), 1e-4f);
    EXPECT_LT(glm::distance(card.Up(), eye.Up()), 1e-4f);
}

TEST_F(FieldTest, ACamerasFogLastsForItsPictureOnly) {
    LoadObjects("- {name: eye, Camera: {}, FogOnCamera: {m_Color: 20406080}}");
    At("eye").Send("SetFogStartDistance", 4.0f);
    FogOnCamera& own = At("eye").Need<FogOnCamera>();
    Fog& fog = GetWorld().GetSystem<RenderSystem>().fog;
    // Both earlier states are tried, since the camera has to put back what it found and not simply
    // switch the fog off.
    for (bool wasOn : {false, true}) {
        fog.enabled = wasOn;
        own.OnBeforeCameraRender();
        EXPECT_TRUE(fog.enabled);
        EXPECT_EQ(Vec2(fog.start, fog.end), Vec2(4, 50));
        EXPECT_EQ(fog.color, Color::FromHex(0x204060));
        own.OnAfterCameraRender();
        EXPECT_EQ(fog.enabled, wasOn);
    }
}

TEST_F(FieldTest, AFishHasEveryMotionByFlagAndDirectly) {
    LoadObjects("- prefab: Field/Clownfish");
    auto& fish = At("Clownfish/wheel/fish").Need<FishAnimController>();
    Animator& animator = fish.Owner().Need<Animator>();
    for (int i = 0; i < 12; ++i) {
        const std::string_view motion = FishAnimController::MotionName[i];
        fish.changeMotion(i);
        // Half a second lets the animator reach the new state before it is read.
        StepSeconds(0.5f);
        EXPECT_EQ(animator.CurrentState(), motion);
        EXPECT_EQ(fish.GetNowMotion(), motion);
        EXPECT_EQ(fish.GetIsRampageMotion(), motion.starts_with("Abare"));
    }
    fish.Play(3);
    Step();
    EXPECT_EQ(animator.CurrentState(), "Abare00");
    EXPECT_EQ(fish.OldMotion(), "Landing00");
    // Play enters the state directly and leaves no motion flag set, so GetNowMotion, which follows
    // the flags, has nothing to name.
    EXPECT_EQ(fish.GetNowMotion(), "");

    animator.SetBool("Jump01", true);
    animator.SetBool("Swim00", true);
    fish.changeMotion(12);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no motion 12")));
    // The refused number leaves the flags as they were. With two of them set, Jump01 is reported
    // and not Swim00.
    EXPECT_EQ(fish.GetNowMotion(), "Jump01");
}

TEST_F(FieldTest, TheEndOfAJumpIsReportedOnce) {
    LoadObjects("- prefab: Field/Fish");
    auto& fish = At("Fish/wheel/fish").Need<FishAnimController>();
    fish.setAnimSpeed(1.25f);
    fish.Play(6);
    std::vector<int> frames;
    for (int frame = 1; frame < 3 * kFramesPerSecond; ++frame) {
        Step();
        if (fish.isEndJumpAnimation()) frames.push_back(frame);
    }
    ASSERT_EQ(frames.size(), 1u);
    // At a speed of 1.25, 48 frames cover as much of the clip as 60 would at normal speed.
    EXPECT_NEAR(frames[0], 48, 2);
}

TEST_F(FieldTest, SunkenThingsRegisterButFishOnlyFade) {
    LoadObjects("- prefab: Sky/Underwater\n- prefab: Field/Jellyfish\n- prefab: Field/Fish\n- prefab: Field/BlueTang");
    Step();
    EXPECT_TRUE(At("Underwater/LightShafts").IsActive());
    // Four prefabs are loaded, yet only one entry may be registered; the fish must stay out of the
    // list.
    EXPECT_EQ(UnderWaterMaterialManager::Need().UnderWaterObject.size(), 1u);

    SceneObject& body = At("Fish/wheel/fish/body");
    Material& skin = body.Need<Renderer>().GetMaterial();
    skin.SetProperty(Material::kMainColor, Color{1, 0, 0, 1});
    skin.SetProperty(Material::kWhiteActive, 1.0f);
    body.Send("SetAlpha", 0.25f);
    body.Send("FlashActive");
    EXPECT_EQ(skin.Tint(), Vec4(1, 0, 0, 0.25f));
    EXPECT_EQ(skin.FloatProperty(Material::kWhiteActive), 0);
    // Fading one fish must not reach the material of another.
    EXPECT_EQ(At("BlueTang/wheel/fish/body").Need<Renderer>().GetMaterial().Tint().a, 1);
}

}  // namespace
}  // namespace tide
