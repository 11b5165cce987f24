/*
 * Moves stage pieces by hand or places the character in a zone, then counts frames to see how the
 * area's machinery answers. StandAtZone and StepOnStone each run one frame themselves, which
 * belongs to the exact counts used here. Pieces start at the origin with no rotation, so a test
 * sets just the heights and angles that matter to it. Results are read from the pieces, from the
 * stored entries and from the HUD's scene flag.
 */
#include "puzzles/puzzle_test.h"
#include "puzzles/script/pieces.h"

namespace tide {
namespace {

using namespace puzzles;
using GimmickTest = PuzzleTest;

TEST_F(GimmickTest, AWrongSteppingStoneSinksAndBringsThemAllBack) {
    Start("Standard05");
    const SceneObject& first = Piece("Gimic08/stone_button_000/ride00000");
    const SceneObject& third = Piece("Gimic08/stone_button_002/ride00002");
    StepOnStone(0);
    Step();
    EXPECT_FALSE(first.IsActive());

    // Stone 1 is left out, so this is the wrong stone. With the frame inside StepOnStone it sinks
    // for 11 frames to -0.05, and the next frame lifts it and brings the first stone back.
    StepOnStone(2);
    Step(10);
    EXPECT_NEAR(Height(third), -0.05f, 1e-4f);
    EXPECT_EQ(Player().RideCount(), 1);
    Step();
    EXPECT_EQ(Height(third), 0);
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(Piece("Gimic08/stone_button_000/after").IsActive());
    EXPECT_EQ(Player().RideCount(), 0);
    EXPECT_EQ(Player().RideState(), Player2::rideState::End);
}

TEST_F(GimmickTest, TheCovesBlocksStayWhereTheyWereLeftEvenOverADive) {
    Start("Standard00");
    Piece("Gimic04/stone_01_00").SetLocalPosition({1, 0, 2});
    // One frame with the block in its new place before the scene is left, so that the game can
    // notice the move.
    Step();
    Enter("Standard13");
    GetGame().DiveMode = Game::diveModeState::Land;  // As while the sea fades out to the title.
    Step();
    Enter("Standard00");
    // The scene was built anew with the block at the origin, so this position can only come from
    // what the game kept.
    EXPECT_EQ(Piece("Gimic04/stone_01_00").LocalPosition(), Vec3(1, 0, 2));
}

TEST_F(GimmickTest, TheCausewaysAltarsStayBetweenTheirStops) {
    Start("Standard01");
    // The stops are at 45 and 215 degrees: 30 is brought up to 45, 100 lies between them and
    // stays, and 230 is brought down to 215.
    for (const auto& [pushedTo, endsAt] : {std::pair{30.0f, 45.0f}, {100.0f, 100.0f}, {230.0f, 215.0f}}) {
        SetYaw(Piece("Gimic03/rollalter12"), pushedTo);
        Step();
        EXPECT_EQ(Yaw(Piece("Gimic03/rollalter12")), endsAt);
    }
}

TEST_F(GimmickTest, TheBeamMustRestOnTheShrine) {
    Start("Standard02");
    SceneObject& altar = Piece("Gimic00/rollalter");
    StandAtZone("checko201");
    // Sixty frames at 176 are not yet enough, and the single frame at 175 is off the shrine and
    // starts the count again. Another sixty at 184 therefore still leave the entry at 1, and the
    // 61st makes it 2. A count that went on over the gap would finish too early.
    for (const auto& [yaw, frames] : {std::pair{176.0f, 60}, {175.0f, 1}, {184.0f, 60}}) {
        SetYaw(altar, yaw);
        Step(frames);
        EXPECT_EQ(Get(0, 0), 1);
    }
    Step();
    EXPECT_EQ(Get(0, 0), 2);
}

TEST_F(GimmickTest, TheAltarCameraSwingsTowardsTheBeamAndHandsBack) {
    for (const bool isTheAltar : {true, false}) {
        SCOPED_TRACE(isTheAltar);
        Start("Standard02");
        // The target lies to the character's right, which is a yaw of 90.
        Piece("Gimic00/rollalter/rollalternull").SetPosition(Player().Owner().Position() + kRight);
        SceneObject& followCamera = Player().At("PlayerGameCamera");
        followCamera.SetEuler({0, 30, 0});
        // Both objects carry the same tag, so only the name tells the altar from a mirror.
        SceneObject& handle = GetWorld().CreateObject(isTheAltar ? "rotategimic" : "mirror");
        handle.SetTag("RotateGimic");
        Player().OnContactBegin({handle});

        Step(29);
        EXPECT_TRUE(At("/FallCamera").IsActive());
        EXPECT_FALSE(followCamera.IsActive());
        Step();
        EXPECT_FALSE(At("/FallCamera").IsActive());
        EXPECT_TRUE(followCamera.IsActive());
        // The camera closes a sixtieth of the remaining gap in each of 30 frames. The gap of 60
        // degrees shrinks to about 36.2, so the yaw ends near 53.8. For a mirror it stays at 30.
        EXPECT_NEAR(followCamera.Euler().y, isTheAltar ? 90 - 60 * std::pow(59 / 60.0f, 30) : 30, 0.1f);
    }
}

TEST_F(GimmickTest, BouldersComeOnlyWhileTheCharacterIsOnTheRamp) {
    Start("Standard02");
    // Boulders appear directly below the root, so they are counted as the children added since
    // this moment.
    const int objects = GetWorld().Root().ChildCount();
    const auto boulders = [&] { return GetWorld().Root().ChildCount() - objects; };
    StandAtZone("checko200");
    Step(30);
    EXPECT_EQ(boulders(), 1);
    Step(60);
    EXPECT_GE(boulders(), 2);
    WalkAway();
    StepSeconds(5);
    EXPECT_EQ(boulders(), 0);
}

TEST_F(GimmickTest, TheBeamGetsAsFarAsTheMirrorsAreAimed) {
    const struct {
        float mirror3, mirror2, mirror0;
        bool placed;
        int lights;
        bool wallLit;
    } cases[] = {
        {200, -4, -4, true, 1, false},   {-140, 100, -4, true, 1, false}, {-140, 35, -4, true, 2, false},
        {-140, -4, -4, false, 3, false}, {-140, -4, 95, true, 3, false},  {-140, -4, 30, true, 4, false},
        {100, -4, -4, true, 0, false},   {-136, 0, -8, true, 4, true},
    };
    Start("Standard03");
    const auto mirror = [&](int k) -> SceneObject& { return Piece(fmt::format("Gimic01/mirror/mirror0{}", k)); };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.mirror3, c.mirror2, c.mirror0));
        SetYaw(mirror(3), c.mirror3);
        SetYaw(mirror(2), c.mirror2);
        SetYaw(mirror(0), c.mirror0);
        Set(20, 1, c.placed);
        StandAtZone("checko302");
        // The beam reaches mirror 3 first and mirror 0 last. With two lights, 3 - k < 2 holds for
        // mirrors 3 and 2 only.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(mirror(k).At("Spotlight").IsActive(), 3 - k < c.lights) << k;
        EXPECT_EQ(Get(20, 2), c.wallLit);
    }
}

TEST_F(GimmickTest, ExactlyThreeBlocksOpenTheFirstDoorInOneScene) {
    Start("Standard03");
    StandAtZone("checko303");
    // Lifting a block takes it out of the count. The first lift changes nothing, and the second
    // leaves the number that opens the door.
    SetHeight(Piece("Gimic02/Pushpuzzle/Stone00"), 0.2f);
    Step();
    EXPECT_FALSE(Hud().warpFlg());
    EXPECT_FALSE(Piece("Gimic02/Pushpuzzle/Stone00/after").IsActive());

    SetHeight(Piece("Gimic02/Pushpuzzle/Stone01"), 0.2f);
    StepSeconds(3.1f);
    EXPECT_EQ(Get(1, 4), 1);
    EXPECT_FALSE(Hud().warpFlg());
    // A call still pending here would switch the camera after the scene has already ended.
    EXPECT_FALSE(Hud().IsCallPending("PlayerCameraOn"));
}

}  // namespace
}  // namespace tide
