/*
 * Exercises what the character does to stones and to things it stands on: pushing, climbing,
 * locking, rolling, and setting off rocks, switches and tiles. Each scene is text appended to
 * kFloor; Start or Enter brings the character in, Put moves it elsewhere, and Drive or the HUD's
 * pad makes it walk. Results are read from object positions, joints, animator states and the
 * game's stored item values. The tests in the second half build what is stood on with Ride, where
 * the digits in the name select the behaviour.
 */
#include "engine/physics/joints.h"
#include "player/character_course.h"

namespace tide {
namespace {

using StonesTest = CharacterCourse;

const std::string kStone = "- {prefab: Course/Stone, name: stone, position: [0, 0, 2]}\n";

TEST_F(StonesTest, AStoneHitAskewSlidesStraightAndCanBeParked) {
    Start(kFloor + kStone, {-0.3f, 0, 0}, 15);
    // 0.7 must leave the stone exactly where it is, while 0.8 below moves it, so the pad value
    // needed for a push lies between the two.
    Drive(0.7f, 2);
    EXPECT_EQ(At("stone").Position().z, 2) << "a light touch on the pad does not push";

    Put({-0.3f, 0, 0}, 15);
    Hud().pad = 0.8f;
    ASSERT_TRUE(StepUntil([&] { return At("stone").Position().z > 4; }));
    EXPECT_EQ(Motion(), "push_loop");
    // The character came in at 15 degrees and has been turned square to the stone, which keeps the
    // stone's path straight.
    EXPECT_NEAR(Player().GetPlayerAngle(), 0, 0.1f);
    StepSeconds(0.2f);  // A person's reaction.
    Drive(0, 1);
    // The pad was still held for 0.2 s after z passed 4, so 0.15 has to cover that travel and the
    // stone's coming to rest.
    EXPECT_LT(glm::distance(At("stone").Position(), Vec3(0, 0, 4)), 0.15f);
    EXPECT_NEAR(At("stone").Position().x, 0, 0.03f);

    Put({0, 0, 0});
    StepSeconds(0.3f);
    EXPECT_EQ(Player().PushTimer(), 0);
}

TEST_F(StonesTest, AStoneStopsAtTheNextAndPassesOneBesideIt) {
    Start(kFloor + kStone +
          "- {prefab: Course/Stone, name: beside, position: [1.15, 0, 3.2]}\n"
          "- {prefab: Course/Stone, name: ahead, position: [0, 0, 5]}");
    Drive(0.8f, 9);
    // The stone comes to rest with its centre 1.13 before the next one's, at z = 3.87. The two
    // others are compared exactly, since even a slight nudge would be a failure.
    EXPECT_LT(glm::distance(At("stone").Position(), Vec3(0, 0, 5 - 1.13f)), 0.02f);
    EXPECT_EQ(At("beside").Position(), Vec3(1.15f, 0, 3.2f));
    EXPECT_EQ(At("ahead").Position(), Vec3(0, 0, 5));
}

TEST_F(StonesTest, AStoneIsPushedAcrossOthersAndOffTheEnd) {
    // The three stones form a row at z = 0, 1.15 and 2.3, with the upper one on the middle stone
    // and the character on the first. Pushed off the end, it should land in the next place of the
    // row, 3 * 1.15 = 3.45.
    Start(kFloor +
              "- {repeat: 3, prefab: Course/Stone, position: [0, 0, $(i * 1.15)]}\n"
              "- {prefab: Course/Stone, name: upper, position: [0, 1.15, 1.15]}",
          {0, 1.15f, 0});
    Hud().pad = 0.8f;
    ASSERT_TRUE(StepUntil([&] { return At("upper").Position().y < 1; }));
    Drive(0, 1);
    EXPECT_LT(glm::distance(At("upper").Position(), Vec3(0, 0, 3.45f)), 0.1f);
}

TEST_F(StonesTest, AStoneThatIsOnlyBrushedDoesNotStopThePush) {
    Start(kFloor +
              "- {prefab: Course/Stone, position: [0.865, 0, -0.15]}\n"
              "- {prefab: Course/Stone, name: ahead, position: [-0.285, 0, 1]}\n"
              "- {prefab: Course/Stone, position: [0.8625, 0, 1]}",
          {0, 0, 0});
    Drive(1, 8);
    EXPECT_GT(At("ahead").Position().z, 2);
}

TEST_F(StonesTest, AFallingStoneComesDownBeforeItIsFixed) {
    Start(kFloor +
              "- {prefab: Course/Slab, position: [0, 6, 0], with: {size: [8, 1, 3]}}\n"
              "- {prefab: Course/Stone, name: first, position: [0, 6, 1.5]}\n"
              "- {prefab: Course/Stone, name: second, position: [2.5, 6, 0.5]}",
          {0, 6, 0});
    Hud().pad = 0.8f;
    ASSERT_TRUE(StepUntil([&] { return At("first").Position().y < 5.8f; }));
    Put({2.5f, 6, -0.4f});
    Drive(0.8f, 0.2f);
    // These two assertions prove the overlap that the test is about: the second stone is already
    // loose while the first is still in the air. Without it the final checks would pass for a
    // stone that had simply landed undisturbed.
    ASSERT_FALSE(At("second").Need<Body>().IsKinematic());
    ASSERT_GT(At("first").Position().y, 1);
    Drive(0, 2);
    EXPECT_NEAR(At("first").Position().y, 0, 0.03f);
    EXPECT_TRUE(At("first").Need<Body>().IsKinematic());
}

TEST_F(StonesTest, ClimbsALedgeOfTheRightHeightFacedSquarely) {
    const struct {
        float height, yaw;
        // The limits are bracketed from both sides: 19 degrees is accepted and 21 refused, and of
        // the heights only 1.15 passes, with 0.95 too low and 1.25 too high.
        bool offered;
    } cases[] = {{1.15f, 0, true}, {1.15f, 19, true}, {1.15f, 21, false}, {0.95f, 0, false}, {1.25f, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} high at {}", c.height, c.yaw));
        // The stone's top is 1.15 above its position, so a ledge of 0.95 needs the stone at y =
        // -0.2.
        Start(kFloor + fmt::format("- {{prefab: Course/Stone, position: [0, {}, 0.9]}}", c.height - 1.15f), {}, c.yaw);
        Ready();
        Registry().JumpStart(0);
        EXPECT_EQ(Motion() == "Noboru", c.offered);
        if (!c.offered) continue;
        StepSeconds(2.5f);
        // The climb ends 0.635 along the heading and 1.15 up, the same offset at which the figure
        // test joins the climb clip to the standing pose.
        EXPECT_LT(glm::distance(Feet(), Heading(c.yaw) * 0.635f + kUp * 1.15f), 0.02f);
        EXPECT_EQ(Player().ClimbState(), climbState::Run);
    }
}

TEST_F(StonesTest, TheStoneUnderFootIsLockedExceptOnStageZero) {
    // The ruin brings its own FixedJoint, so standing on it switches that joint's collisionEnabled
    // on and off. The plain stone has none and gains or loses the whole joint. The ruin's box is
    // 2.3 high and centred, so its top is at 1.15 as well.
    const std::string stones = kFloor + kStone + R"(
- {name: ruin, Body: {kinematic: true}, FixedJoint: {}, position: [3, 0, 2],
   children: [{name: iseki01, tag: StoneGimic, layer: Ground, BoxCollider: {size: [1, 2.3, 1]}}]}
)";
    Start(stones, {0, 1.15f, 2});
    Step(3);
    ASSERT_TRUE(At("stone").Get<FixedJoint>());
    Put({3, 1.15f, 2});
    EXPECT_FALSE(At("stone").Get<FixedJoint>());
    EXPECT_TRUE(At("ruin").Need<FixedJoint>().collisionEnabled);
    Put({});
    EXPECT_FALSE(At("ruin").Need<FixedJoint>().collisionEnabled);

    GetGame().StageNo = 0;
    Put({0, 1.15f, 2});
    EXPECT_FALSE(At("stone").Get<FixedJoint>());
}

TEST_F(StonesTest, ABlockRollsAwayFromItsNeighbours) {
    using enum checkAnimState;
    // The axis becomes the last digit of the block's name. Empty turn and shift mean that the
    // block must stay put, even though CheckAnim still reports a kind of roll.
    const struct {
        const char* name;
        int axis;
        float yaw;
        std::vector<Vec3> neighbours;
        checkAnimState kind;
        Vec3 turn, shift;
    } cases[] = {
        {"along x", 0, 20, {}, rollRight, {0, 0, -90}, {-0.575f, 0.575f, 0}},
        {"from behind", 0, 180, {}, rollLeft, {0, 0, -90}, {-0.575f, 0.575f, 0}},
        {"back along x", 0, 0, {{1.15f, 0, 0}}, rollLeft, {0, 0, 90}, {0.575f, -0.575f, 0}},
        {"along z", 1, 90, {}, rollLeft, {90, 0, 0}, {0, 0.575f, -0.575f}},
        {"back along z", 1, 270, {{0, 0, 1.15f}}, rollLeft, {-90, 0, 0}, {0, -0.575f, 0.575f}},
        {"hemmed in", 0, 0, {{1.15f, 0, 0}, {-1.15f, 0, 0}}, rollLeft, {}, {}},
        {"hemmed in once rolled", 0, 0, {{1.15f, 0, 0}, {-0.575f, 0, 0.3f}}, rollLeft, {}, {}},
        {"faced askew", 0, 35, {}, rollLeft, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string objects =
            kFloor + fmt::format("- {{prefab: Course/Point, name: checkr300{}, position: [0, 1, 0]}}\n", c.axis);
        for (const Vec3 at : c.neighbours) {
            objects += fmt::format("- {{prefab: Course/Stone, position: [{}, 0, {}]}}\n", at.x, at.z);
        }
        // Standing 1.2 back along the heading makes the character face the block from whichever
        // side the yaw gives.
        Start(objects, Heading(c.yaw) * -1.2f, c.yaw);
        Ready();
        EXPECT_EQ(Player().CheckAnim(), c.kind);
        Registry().JumpStart(0);
        StepSeconds(1.1f);
        const SceneObject& block = At(fmt::format("checkr300{}", c.axis));
        EXPECT_LT(glm::distance(block.Position(), kUp + c.shift), 1e-5f);
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(block.Rotation(), FromEuler(c.turn))), 1, 1e-5f);
    }
}

// Rides.

std::string Ride(std::string_view name, Vec3 top, std::string_view more = "") {
    // The extra text goes inside the object's braces, so callers can add further keys such as
    // children.
    return fmt::format(
        "- {{prefab: Course/Slab, with: {{size: [1, 0.3, 1]}}, tag: RideObject, name: {}, "
        "position: [{}, {}, {}], Body: {{kinematic: true, gravity: false}}, {}}}\n",
        name, top.x, top.y, top.z, more);
}

TEST_F(StonesTest, ASteppingStoneIsHandedToTheHud) {
    Start(kFloor + Ride("ride00002", {0, 0.1f, 2}));
    Put({0, 0.1f, 2});
    EXPECT_EQ(Player().RideState(), rideState::Ride0);
    EXPECT_EQ(Player().CheckID(), 2);
    Put({});
    // Stepping off does not clear the state. It stays at Ride0 until End is set from outside, and
    // the next step turns that into No.
    EXPECT_EQ(Player().RideState(), rideState::Ride0);
    Player().SetRideState(rideState::End);
    Step();
    EXPECT_EQ(Player().RideState(), rideState::No);
}

TEST_F(StonesTest, TenTroddenRocksFallWhenTheirTimeIsUp) {
    std::string rocks = kFloor;
    // The rocks are numbered from ride01006, after ride01000 to ride01005, which are the floor
    // switches in the next test.
    for (int i = 0; i < 11; ++i) rocks += Ride(fmt::format("ride01{:03}", 6 + i), {2 * i, 3, 0});
    Start(rocks, {0, 3, 0});
    for (int i = 0; i < 11; ++i) Put({2 * i, 3, 0});
    Put({0, 0, 5});
    StepSeconds(1.8f);
    EXPECT_EQ(At("ride01006").Position().y, 3);
    StepSeconds(1.5f);
    EXPECT_LT(At("ride01006").Position().y, 1);
    EXPECT_LT(At("ride01015").Position().y, 2);
    // The eleventh rock was trodden on like the others but stays up, since only ten can be falling
    // at once.
    EXPECT_EQ(At("ride01016").Position().y, 3);
}

TEST_F(StonesTest, SixFloorSwitchesRaiseTheWay) {
    std::string objects = kFloor + R"(
- name: BeachMap01
  children:
    - name: Gimic00
      children:
        - name: Stonegimics
          children:
            - {repeat: 6, name: Hitgimic_0$i, children: [{name: buttonafter, active: false}]}
            - {name: AddStone, Animator: {states: {AddStone: {length: 1}}}}
)";
    for (int i = 0; i < 6; ++i) objects += Ride(fmt::format("ride0100{}", i), {2 * i, 0.05f, 3});
    Start(objects);
    const SceneObject& switches = At("/BeachMap01/Gimic00/Stonegimics");
    // The order is mixed on purpose, so the result may depend only on how many switches are down.
    // The stored value is checked before each one and must not be 1 until the sixth.
    for (const int i : {3, 0, 5, 1, 4, 2}) {
        EXPECT_NE(GetGame().ItemGimicGet(0, 6), 1);
        Put({2 * i, 0.05f, 3});
        EXPECT_FALSE(At(fmt::format("ride0100{}", i)).IsActive());
        EXPECT_TRUE(switches.At(fmt::format("Hitgimic_0{}/buttonafter", i)).IsActive());
    }
    EXPECT_EQ(GetGame().ItemGimicGet(0, 6), 1);
    EXPECT_EQ(switches.At("AddStone").Need<Animator>().CurrentState(), "AddStone");
}

TEST_F(StonesTest, TheLastHighTileOpensTheDoor) {
    const std::string_view faces = "children: [{name: before}, {name: after, active: false}]";
    Build(kFloor + Ride("ride03000", {0, 3.9f, 0}, faces) + Ride("ride03000", {2, 5, 0}, faces) +
              Ride("ride03000", {4, 5, 0}, faces) + R"(
- name: BeachMap03
  children:
    - {name: Gimic02, children: [{name: rock01, children: [{name: door, Animator: {states: {Map03_GimicDoor: {length: 1}}}}]}]}
)",
          3);
    // Starting at 45, the two tiles at height 5 bring the count to 47, which opens the door. The
    // tile at 3.9 under the starting point adds nothing, and neither does a second visit.
    GetGame().ItemGimicSet(2, 0, 45);
    Enter({0, 3.9f, 0});
    const Animator& door = At("/BeachMap03/Gimic02/rock01/door").Need<Animator>();
    Step(3);
    EXPECT_EQ(Player().RideState(), rideState::No);
    Put({2, 5, 0});
    // All three tiles share one name, so the one underfoot is reached through RollObject and not
    // by a path.
    EXPECT_TRUE(Player().RollObject()->At("after").IsActive());
    EXPECT_FALSE(door.IsInState("Map03_GimicDoor"));
    Put({4, 5, 0});
    Put({2, 5, 0});
    EXPECT_EQ(GetGame().ItemGimicGet(2, 0), 47) << "a tile counts once";
    EXPECT_TRUE(door.IsInState("Map03_GimicDoor"));
}

}  // namespace
}  // namespace tide
