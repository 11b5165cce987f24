/*
 * Runs the character over land, shore, deep water and sea bed, and checks its speed, height,
 * states and motions. Most tests set the pad, step until a state or place is reached, and then
 * measure with Speed or Feet. The expected numbers are tuned results, so a change to the drive
 * curve, gravity or water heights will move several of them together. The water's surface is near
 * y 0, and a floating character's feet rest at -0.15.
 */
#include "engine/render/particle_system.h"
#include "engine/scene/ground.h"
#include "player/character_course.h"

namespace tide {
namespace {

using MovementTest = CharacterCourse;

TEST_F(MovementTest, TheDriveEasesOutRisingAndInFallingAndCreepsAtFull) {
    Start(kFloor);
    // The order matters, since the curve depends on whether the drive rises or falls. Rising gives
    // 1 - (1 - d)^2, so 0.4 gives 0.64; falling from 0.5 gives d^2, so the same 0.4 gives 0.16.
    const std::pair<float, float> drives[] = {{0.4f, 0.64f}, {0.5f, 0.75f}, {0.4f, 0.16f}, {0.99f, 0.9999f}, {0, 0}};
    for (const auto& [drive, rate] : drives) {
        Player().Accele(drive);
        EXPECT_NEAR(Player().RunSpeed(), rate, 1e-5f) << drive;
    }
    // The build-up goes by calls to Accele, not by time: no frame is stepped here, and the speed
    // stops at 1.15.
    Player().Accele(1);
    EXPECT_LT(Player().RunSpeed(), 0.01f);
    for (int frame = 0; frame < 1000; ++frame) Player().Accele(1);
    EXPECT_EQ(Player().RunSpeed(), 1.15f);
}

TEST_F(MovementTest, RunsTurnsBacksAndStandsIdle) {
    Start(kFloor);
    Drive(kRun, 0.5f);
    EXPECT_NEAR(Speed(), 3.86f, 0.05f);
    EXPECT_EQ(Motion(), "dush");
    Drive(0, 0.1f);
    EXPECT_NEAR(Speed(), 0, 0.001f);

    Player().SetBackWalk(true);
    Registry().AddAngle(0, 90);
    // Backing needs no pad. Had the turn by 90 been obeyed, the movement would no longer run along
    // z.
    EXPECT_NEAR(Speed(), -1.66f, 0.08f) << "and it does not turn meanwhile";
    EXPECT_EQ(Motion(), "backwalk");
    Player().SetBackWalk(false);
    Registry().AddAngle(0, -100);
    StepSeconds(0.4f);
    // The result is -100 and not -10, so the turn asked for while backing was dropped, not saved
    // up.
    EXPECT_NEAR(Player().GetPlayerAngle(), -100, 0.1f);
    EXPECT_TRUE(StepUntil([&] { return Motion() == "wait"; }, 5));
}

TEST_F(MovementTest, NothingMovesItWhileTheHudIsBusy) {
    Start(kFloor);
    Hud().usable = false;
    Registry().AddAngle(0, 90);
    Drive(kRun, 0.5f);
    Player().SetBackWalk(true);
    StepSeconds(0.5f);
    EXPECT_LT(glm::length(Feet()), 0.01f);
    EXPECT_EQ(Player().GetPlayerAngle(), 0);
}

TEST_F(MovementTest, WadesInSwimsTreadsWaterAndWadesOut) {
    Start("- prefab: Course/Shore");
    Hud().pad = kRun;
    ASSERT_TRUE(StepUntil([&] { return Feet().y < -0.4f; }));
    // Wading is slower than the 3.86 of a run on land, and swimming slower again.
    EXPECT_NEAR(Speed(), 2.76f, 0.1f);
    EXPECT_TRUE(Player().At("steps").Need<ParticleSystem>().IsPlaying());

    ASSERT_TRUE(StepUntil([&] { return Player().SwimState() == swimState::Swim; }));
    EXPECT_NEAR(Speed(), 1.77f, 0.05f);
    EXPECT_EQ(Motion(), "OyogiLoop");
    EXPECT_EQ(Player().DiveState(), diveState::ToDive);
    Drive(0, 2);
    EXPECT_EQ(Motion(), "TreadWaterWait");
    EXPECT_FLOAT_EQ(Feet().y, -0.15f);

    // Turns back to the shore, where walking has to resume by itself and the offer to dive be
    // withdrawn.
    Player().SetAngle(180);
    Hud().pad = kRun;
    ASSERT_TRUE(StepUntil([&] { return Feet().z < 1; }));
    EXPECT_EQ(Player().NowState(), PlayerState::Dush);
    EXPECT_EQ(Player().DiveState(), diveState::Swim);
    EXPECT_NEAR(Feet().y, 0, 0.01f);
}

TEST_F(MovementTest, DivesAndComesBackUpWhereItWentDown) {
    Start("- prefab: Course/Shore", {0, 1, 30});
    // Item 5 goes into slot 2 and that slot is selected, which makes the action button start a
    // dive.
    GetGame().ItemNumberSet(2, 5);
    GetGame().touchItemNumber = 2;
    StepSeconds(3);
    Registry().JumpStart(0);
    EXPECT_TRUE(Player().At("pc01/tank").IsActive());
    // The dive takes about three seconds, during which the pad must not move the character from z
    // 30.
    Drive(kRun, 2.9f);
    EXPECT_EQ(Player().DiveState(), diveState::Dive);
    EXPECT_NEAR(Feet().z, 30, 0.01f);
    StepSeconds(0.2f);
    EXPECT_EQ(Player().DiveState(), diveState::ToUnderWater);

    Build(
        "- {prefab: Course/Slab, position: [0, -6, 0]}\n"
        "- {prefab: Course/Point, name: checkd105, layer: Ground, position: [0, -5.5, 8], with: {size: [2, 0.2, 2]}}");
    // Has to be set before Enter, which reads it and moves it on to UnderWater.
    GetGame().DiveMode = Game::diveModeState::ToUnderWater;
    Enter();
    EXPECT_EQ(GetGame().DiveMode, Game::diveModeState::UnderWater);
    EXPECT_FALSE(Player().At("PlayerGameCamera").IsActive());
    Ready();
    // The bed is at -6, so the diver hovers 1.5 above it.
    EXPECT_FLOAT_EQ(Feet().y, -4.5f);
    Hud().pad = kRun;
    ASSERT_TRUE(StepUntil([&] { return Player().CheckState() == checkState::Find; }, 2));
    Registry().JumpStart(0);
    EXPECT_EQ(Motion(), "UCheckUnder");
    StepSeconds(1.1f);
    EXPECT_EQ(Player().CheckState(), checkState::GetStart);
    EXPECT_EQ(Player().CheckID(), 105);

    Build("- prefab: Course/Shore");
    GetGame().DiveMode = Game::diveModeState::ToLand;
    GetGame().RetrunPos = {2, -0.15f, 30};
    GetGame().RetrunVec = 140;
    // Enter is given the origin, but in ToLand the character has to appear at RetrunPos, facing
    // RetrunVec.
    Enter();
    Step(2);
    GetGame().DiveMode = Game::diveModeState::Land;  // As the stage's start does, in its second frame.
    StepSeconds(1);
    EXPECT_LT(glm::distance(Feet(), GetGame().RetrunPos), 0.01f) << "afloat";
    EXPECT_FLOAT_EQ(Player().GetPlayerAngle(), 140);
    EXPECT_TRUE(Player().SwimTreadWater());
}

TEST_F(MovementTest, ADiverDoesNotSwimIntoARisingSeaBed) {
    Build(
        "- {prefab: Course/Slab, position: [0, -5.5, 0]}\n"
        "- {prefab: Course/Slab, with: {size: [20, 0.1, 20]}, position: [0, -5.5, 3], rotation: [-30, 0, 0]}");
    GetGame().DiveMode = Game::diveModeState::ToUnderWater;
    Enter();
    Hud().pad = kRun;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        // The slab is tilted by 30 degrees about z 3, so its surface rises by tan 30 per unit of
        // z: at z 9 it is near -2.04. The 0.05 is tolerance.
        ASSERT_GT(Feet().y, -5.5f + (Feet().z - 3) * std::tan(kPi / 6) - 0.05f);
    }
    EXPECT_GT(Feet().z, 9);
}

TEST_F(MovementTest, RoamsRoughCountryWithoutSinkingOrFreezingAndTheSameEveryTime) {
    // Restart and the fixed seed leave nothing to differ between two walks, so the end positions
    // are compared exactly.
    const auto roam = [this] {
        Restart();
        // The start faces +x, towards the ramp that climbs to the plateau.
        Start(R"(
- layer: Ground
  MeshCollider: {}
  Terrain:
    features:
      - {kind: Island, outline: [[-10, -10], [-10, 10], [14, 10], [14, -10]], beach: 3}
      - {kind: Bumps, height: 0.4, size: 2}
      - {kind: Plateau, outline: [[4, -4], [4, 4], [11, 4], [11, -4]], height: 3.5, rough: 0.4}
      - {kind: Ramp, line: [[-3, 0.6, 0], [5, 3.5, 0]], width: 3}
- {repeat: 12, prefab: Kit/Rock, with: {seed: $i}, position: [$(8 * sin(i * 30)), 0, $(8 * cos(i * 30))], onGround: true}
)",
              {-4, 2, 0}, 90);
        Hud().pad = kRun;
        Ground& ground = *GetWorld().FindByType<Ground>();
        Random random(3);
        Vec3 goal{20, 0, 0};
        int falling = 0, longestFall = 0;
        float deepest = 0;
        for (int frame = 1; frame < 60 * kFramesPerSecond; ++frame) {
            // Goals reach beyond the island's outline, so the walk also goes down its beaches, and
            // turning by at most 2 degrees a frame makes it brush past obstacles.
            if (frame % 400 == 0) goal = {random.Float(-20, 20), 0, random.Float(-20, 20)};
            Registry().AddAngle(0,
                                std::clamp(AngleBetween(Player().GetPlayerAngle(), YawOf(goal - Feet())), -2.0f, 2.0f));
            Step();
            deepest = std::max(deepest, ground.HeightAt(Feet().x, Feet().z) - Feet().y);
            falling = Player().DownState() == downState::Down ? falling + 1 : 0;
            longestFall = std::max(longestFall, falling);
        }
        // Plain EXPECT checks, as gtest's ASSERT macros cannot be used in a function that returns
        // a value.
        EXPECT_LT(deepest, 0.15f);
        // At least one fall must happen, or the limit of 90 frames would prove nothing.
        EXPECT_GT(longestFall, 0);
        EXPECT_LT(longestFall, 90);
        return Feet();
    };
    EXPECT_EQ(roam(), roam());
}

TEST_F(MovementTest, AFallEndsOnWhateverIsBelow) {
    const struct {
        const char* name;
        const char* below;
        float restsAt;
        PlayerState state;
    } cases[] = {
        {"ground", "", 0, PlayerState::Dush},
        {"water that can be waded", "position: [0, -1.25, 0]", -1.25f, PlayerState::Dush},
        {"deep water", "position: [0, -3, 0]", -0.15f, PlayerState::Swim},
        {"a narrow post in deep water",
         "position: [0, -3, 0], children: [{prefab: Course/Slab, with: {size: [0.6, 4, 0.6]}, position: [0, 4, 0]}]", 1,
         PlayerState::Dush},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty entry leaves a trailing comma, which YAML allows inside braces.
        Start(fmt::format("- {{prefab: Course/Slab, {}}}", c.below), {0, 4, 0});
        StepSeconds(0.3f);
        EXPECT_EQ(Player().DownState(), downState::Down);
        EXPECT_EQ(Motion(), "Fall");
        StepSeconds(0.8f);
        // Only the landings below 0 are in water, so only those may splash.
        EXPECT_EQ(Player().At("pc01/plunge").Need<ParticleSystem>().LiveCount() > 0, c.restsAt < 0);
        StepSeconds(0.7f);
        EXPECT_EQ(Player().DownState(), downState::Run);
        EXPECT_EQ(Player().NowState(), c.state);
        EXPECT_NEAR(Feet().y, c.restsAt, 0.02f);
    }
}

TEST_F(MovementTest, JumpsOnlyAtAJumpPoint) {
    Start(kFloor + "- {prefab: Course/Point, name: checkj000, position: [0, 0.5, 6], with: {size: [2, 0.2, 2]}}");
    Ready();
    Registry().JumpStart(0);
    EXPECT_EQ(Player().NowState(), PlayerState::Dush);

    Hud().pad = kRun;
    ASSERT_TRUE(StepUntil([&] { return Player().CheckState() == checkState::Find; }));
    const float takeOff = Feet().z;
    Registry().JumpStart(0);
    float peak = 0;
    ASSERT_TRUE(StepUntil([&] {
        peak = std::max(peak, Feet().y);
        // The feet are also near 0 before take-off; asking for a peak above 1 first keeps that
        // from passing as the landing.
        return peak > 1 && Feet().y < 0.02f;
    }));
    EXPECT_NEAR(peak, 3.46f, 0.1f);
    EXPECT_NEAR(Feet().z - takeOff, 6.1f, 0.4f);
    EXPECT_GT(Speed(), 3);
}

TEST_F(MovementTest, AJumpIntoDeepWaterBuildsUpNoDownwardSpeed) {
    Start(
        "- prefab: Course/Shore\n"
        "- {prefab: Course/Slab, position: [0, 0.5, 20], with: {size: [2, 5, 2]}}\n"
        "- {prefab: Course/Point, name: checkj000, position: [0, 1, 19]}",
        {0, 0.5f, 19.6f}, 180);
    Ready();
    Registry().JumpStart(0);
    Drive(kRun, 1.1f);
    ASSERT_EQ(Player().NowState(), PlayerState::Swim);
    Drive(0, 15);
    // Fifteen seconds of summed gravity would be far beyond this limit, so the float has to cancel
    // it steadily.
    EXPECT_GT(Player().Owner().Need<Body>().Velocity().y, -0.2f);
    Hud().pad = kRun;
    ASSERT_TRUE(StepUntil([&] { return Feet().z < 1; }, 15));
    EXPECT_NEAR(Feet().y, 0, 0.01f);
}

TEST_F(MovementTest, ARamThrowsItAlongTheWorldsAxis) {
    for (const auto& [tag, sign] : {std::pair("PunchObject", -1), {"PunchObjectLeft", -1}, {"PunchObjectRight", 1}}) {
        // The character faces +x and the box stands in its way, so a throw along z cannot come
        // from its own heading.
        Start(kFloor + fmt::format("- {{tag: {}, position: [1, 1, 0], BoxCollider: {{}}}}", tag), {}, 90);
        Drive(0.3f, 0.2f);
        Drive(0, 3);
        EXPECT_NEAR(Feet().z, 6.7f * float(sign), 0.2f) << tag;
    }
}

TEST_F(MovementTest, AStumbleSlowsItForATimeThatReflectionShortens) {
    Build(kFloor);
    // Set after Build, which resets the items, and before Enter.
    GetGame().IsPowerUpCharacter()[2][0] = 25;  // On top of 55.
    Enter();
    Player().Owner().Send("StumbleSet");
    // A drive of 0.5 would give 0.75. The stumble holds it at 0.25 and ends between 0.65 and 0.75
    // seconds.
    Drive(0.5f, 0.65f);
    EXPECT_FLOAT_EQ(Player().RunSpeed(), 0.25f);
    EXPECT_EQ(Motion(), "Staggers");
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(Player().RunSpeed(), 0.75f);
}

}  // namespace
}  // namespace tide
