/*
 * Plays the stage scenes through the real HUD, player and saved game, partly with playtest scripts
 * and partly by setting states directly. StageTest's constructor has already launched the program,
 * so a test can prepare the game's values before Enter loads a scene, and the HUD and character it
 * then asks for belong to that scene. Tests about saving launch a second time and read the values
 * back from the new world.
 */
#include "engine/gui/button.h"
#include "engine/gui/gui.h"
#include "stage/beach_game_base.h"
#include "stage/hud/inventory.h"
#include "stage/stage_test.h"

namespace tide {
namespace {

using Check = Player2::checkState;
using Kind = Player2::checkAnimState;

constexpr std::string_view kActionButton = "Main/JumpButton_Analog";

TEST_F(StageTest, FirstPlayByTouchesAlone) {
    const DeviceProfile devices[] = {
        {},
        {.screenWidth = 1024, .screenHeight = 768, .language = Language::Japanese},
        {.screenWidth = 2340, .screenHeight = 1080},
    };
    for (const DeviceProfile& device : devices) {
        SCOPED_TRACE(device.screenWidth);
        Launch(device);
        // Launch marks the tutorial as played, so this has to come after it. The items are reset
        // as well, because saves outlive a launch and the last device's run would otherwise leave
        // its own behind.
        TheGame().SetIsTutorialPlayed(false);
        TheGame().StageNo = 0;
        TheGame().ItemAllReset();
        Enter("Standard00");
        EXPECT_FALSE(Hud().guiOffFlg());
        ASSERT_TRUE(Play(GetWorld().GetAssets().ReadFile("first_play.play").value()));
    }
}

TEST_F(StageTest, PlayBeginsWithinTwoFrames) {
    // Enter steps the two frames itself, so everything below is judged with no further step.
    Enter("Standard00");
    EXPECT_EQ(BeachGameBase::Need().NowGameState(), BeachGameBase::GameState::GameMain);
    EXPECT_EQ(Character().NowState(), Player2::PlayerState::Dush);
    EXPECT_TRUE(Hud().IsUsable());
    EXPECT_TRUE(IsShown("Main/AnalogPad"));
    EXPECT_TRUE(Character().Owner().At("PlayerGameCamera").IsActive());
    EXPECT_FALSE(At("/DemoCamera").IsActive());
}

TEST_F(StageTest, ThePadRunsTurnsAndWalksBack) {
    Enter("Standard00");
    const SceneObject& body = Character().Owner();
    // The 30 frames after the pad is released let the body come to rest, so that the position read
    // next can serve as the mark for the later checks.
    ASSERT_TRUE(Play("pad 0 1\nstep 60\npad off\nstep 30"));
    const float stop = body.Position().z;
    EXPECT_GT(stop, 3);
    // Another 30 frames without input must not move it, which shows that it has stopped and is not
    // still sliding.
    Step(30);
    EXPECT_NEAR(body.Position().z, stop, 0.01);

    ASSERT_TRUE(Play("pad 0 -1\nstep 60\npad off\nstep 30"));
    EXPECT_LT(body.Position().z, stop - 1);
    ASSERT_TRUE(Play("pad 1 0\nstep 30\npad off\nstep 30"));
    // Half a second or so of sideways pad need not give a full quarter turn: 54 to 70 is accepted.
    EXPECT_NEAR(AngleBetween(0, body.Euler().y), 62, 8);
}

TEST_F(StageTest, TheActionButtonShowsWhatAPressWouldDo) {
    using Climb = Player2::climbState;
    // Each row gives the full set of states the button depends on, so no row leans on the one
    // before. The last row must stay a disarmed one, because the lingering check after the loop
    // starts from it.
    const struct {
        const char* name;
        int stage;
        Check state;
        Kind kind;
        Climb climb;
        bool overTheDeep;
        const char* sprite;  // Null: disarmed.
    } cases[] = {
        {"nothing ahead", 0, Check::No, Kind::checkJump, Climb::Run, false, nullptr},
        {"a thing", 0, Check::Find, Kind::checkDown, Climb::Run, false, "button_check"},
        {"a jump", 0, Check::Find, Kind::checkJump, Climb::Run, false, "button_jump"},
        {"a block", 0, Check::Find, Kind::rollLeft, Climb::Run, false, "button_roll_left"},
        {"a ledge", 0, Check::No, Kind::checkUp, Climb::Ready, false, "button_climb"},
        {"a thing on a ledge", 0, Check::Find, Kind::checkUp, Climb::Ready, false, "button_check"},
        {"deep water", 0, Check::No, Kind::checkUp, Climb::Run, true, "button_dive"},
        {"deep water with no sea bed", 3, Check::No, Kind::checkUp, Climb::Run, true, nullptr},
    };
    Enter("OpenBeach");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TheGame().StageNo = c.stage;
        Character().SetCheckState(c.state);
        Character().SetCheckAnim(c.kind);
        Character().SetClimbState(c.climb);
        // Both the swim and the dive state are written for dry rows too, or the deep water of an
        // earlier row would carry over.
        Character().SetSwimState(c.overTheDeep ? Player2::swimState::Swim : Player2::swimState::Run);
        Character().SetDiveState(c.overTheDeep ? Player2::diveState::ToDive : Player2::diveState::Swim);
        // The update is called directly, with no frame in between, so it sees the states exactly
        // as the row set them.
        Hud().ButtonUpdate();
        EXPECT_EQ(Hud().At(kActionButton).Need<Button>().IsRunning(), c.sprite != nullptr);
        if (c.sprite) {
            EXPECT_EQ(SpriteOf(kActionButton), c.sprite);
        }
    }

    // It lingers for a moment after the last offer.
    EXPECT_TRUE(IsShown(kActionButton));
    // One update with nothing on offer has left the button visible. Twelve more must be enough to
    // hide it.
    for (int frame = 0; frame < 12; ++frame) Hud().ButtonUpdate();
    EXPECT_FALSE(IsShown(kActionButton));
}

TEST_F(StageTest, TheInventoryStaysPacked) {
    using Slots = std::array<int, kItemSlotCount>;
    // Held items fill the slots from the left and -1 marks an empty slot or no selection. Removing
    // slot 2 of 1 2 3 4 5 shifts 4 and 5 down, and the selection goes from 4 to 3 to stay on item
    // 5. RemoveItem takes an item number, not a slot, and clears the selection even when the item
    // is not held. A successful Add selects the new item; one with full slots changes nothing.
    const struct {
        const char* name;
        Slots before;
        int selected;
        std::function<void(Inventory&)> change;
        Slots after;
        int selectedAfter;
    } cases[] = {
        {"add", {7, -1, -1, -1, -1}, -1, [](Inventory& i) { i.Add(3); }, {7, 3, -1, -1, -1}, 1},
        {"add a sixth", {1, 2, 3, 4, 5}, 2, [](Inventory& i) { i.Add(6); }, {1, 2, 3, 4, 5}, 2},
        {"remove", {1, 2, 3, 4, 5}, 4, [](Inventory& i) { i.RemoveSlot(2); }, {1, 2, 4, 5, -1}, 3},
        {"remove the first", {1, 2, -1, -1, -1}, 0, [](Inventory& i) { i.RemoveSlot(0); }, {2, -1, -1, -1, -1}, 0},
        {"remove the only", {1, -1, -1, -1, -1}, 0, [](Inventory& i) { i.RemoveSlot(0); }, {-1, -1, -1, -1, -1}, -1},
        {"remove no slot", {1, 2, -1, -1, -1}, -1, [](Inventory& i) { i.RemoveSlot(-1); }, {1, 2, -1, -1, -1}, -1},
        {"remove by item", {1, 2, 3, -1, -1}, 2, [](Inventory& i) { i.RemoveItem(2); }, {1, 3, -1, -1, -1}, -1},
        {"remove one not held", {1, 2, -1, -1, -1}, 1, [](Inventory& i) { i.RemoveItem(9); }, {1, 2, -1, -1, -1}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int slot = 0; slot < kItemSlotCount; ++slot) TheGame().ItemNumberSet2(slot, c.before[slot]);
        TheGame().touchItemNumber = c.selected;
        // The inventory is built after the slots and the selection are written, and the results
        // are read back from the game, so the test covers what the inventory stores there.
        Inventory inventory(TheGame());
        c.change(inventory);
        for (int slot = 0; slot < kItemSlotCount; ++slot) EXPECT_EQ(TheGame().ItemNumberGet(slot), c.after[slot]);
        EXPECT_EQ(TheGame().touchItemNumber, c.selectedAfter);
    }
}

TEST_F(StageTest, APickUpWithFullHandsStaysInTheWorld) {
    // With item 2 in each slot there is no room for what the tap would pick up.
    for (int slot = 0; slot < kItemSlotCount; ++slot) TheGame().ItemNumberSet2(slot, 2);
    Enter("Standard00");
    ASSERT_TRUE(Play("walk 0 4.7\nstep 120\ntap /BeachGameGUI/Main/JumpButton_Analog\npress CloseTalk00GUI"));
    // This compares the name of the text file, not the words, so it holds in either language.
    EXPECT_EQ(TextOf("Talk00/Canvas/Text"), "talk_full");
    EXPECT_TRUE(At("/BeachMap00/map_00/Gimic06/cracked_rock01/checkd003").IsActive());
    EXPECT_EQ(TheGame().ItemGimicGet(20, 2), 0);
}

// Resuming behind the item window would set the stage going under it, and after the exit the pause window's retry
// would replay the area just left under the next area's number. The windows' dim keeps fingers off the pause button.
TEST_F(StageTest, ThePauseButtonIsOutOfReachBehindTheItemWindowAndAfterTheExit) {
    // It asks the Gui what can be pressed, not what is visible: a pause button that is still drawn
    // but covered gives false.
    const auto canPause = [this] {
        return std::ranges::any_of(GetWorld().GetSystem<Gui>().PressableButtons(),
                                   [](const Button* button) { return button->handler == "OpenPauseGUI"; });
    };
    Enter("Standard00");
    Hud().CheckItemSet(2);
    ASSERT_TRUE(Play("press UseItemGUI00"));
    ASSERT_TRUE(IsShown("Main/WindowItem"));
    EXPECT_FALSE(canPause());
    ASSERT_TRUE(Play("press CloseItemGUI\nstep 1"));
    EXPECT_TRUE(canPause());

    // Setting the state by hand stands in for walking to the exit, and the next frame opens the
    // window.
    Character().SetCheckState(Check::End);
    Step();
    ASSERT_TRUE(IsShown("NextArea"));
    EXPECT_FALSE(canPause());
}

TEST_F(StageTest, AChangeIsOnDiskByTheEndOfTheFrame) {
    Enter("Standard00");
    Hud().CheckItemSet(2);
    Step();
    // Launch discards the old world and builds another, so item 2 can be in slot 0 only if the
    // single Step above was enough to store it.
    Launch();
    EXPECT_EQ(TheGame().ItemNumberGet(0), 2);
}

TEST_F(StageTest, WarpPointsAreFoundNearbyAndOnTheSameFloor) {
    Enter("Standard00");
    SceneObject& point = At("/BeachMap00/teleport/tele001");
    const Vec3 feet = Character().Owner().Position();
    // One offset is too far across, 8.1, and the other is near enough but too high, 1.1. The pair
    // further down, 7.8 across and 0.5 up, is accepted, so the limits lie between those values.
    for (const Vec3 tooFar : {Vec3(8.1f, 0, 0), Vec3(2, 1.1f, 0)}) {
        point.SetPosition(feet + tooFar);
        Step();
        EXPECT_EQ(TheGame().WarpPointFlg, 0b100000);
    }
    point.SetPosition(feet + Vec3(7.8f, 0.5f, 0));
    Step();
    // Bit 5 was set all along. tele001 adds bit 1, turning 0b100000 into 0b100010.
    EXPECT_EQ(TheGame().WarpPointFlg, 0b100010);

    // The banners take turns.
    for (int frame = 0; frame < 600; ++frame, Step()) ASSERT_FALSE(IsShown("NewTele") && IsShown("NewHint"));
}

TEST_F(StageTest, AStageNumberWithoutAnAreaHasNoWarpsAndNoHints) {
    // Two warp bits are set beforehand, so the button is hidden because of the stage number and
    // not for want of warp points.
    TheGame().WarpPointFlg = 0b11;
    Enter("OpenBeach", 12);
    EXPECT_FALSE(IsShown("Main/TeleButton"));
    ASSERT_TRUE(Play("press OpenSelectHintGUI"));
    EXPECT_FALSE(IsShown("SelectHint/Hint1_00") || IsShown("SelectHint/Hint1_00answer"));

    ASSERT_TRUE(Play("press OpenRestartGUI\npress RestartYes"));
    ASSERT_TRUE(AwaitSceneSwitch());
    EXPECT_TRUE(Hud().IsUsable());
}

TEST_F(StageTest, RestartingTheAreaForgetsAllItsProgress) {
    Enter("Standard00");
    Hud().CheckItemSet(2);
    TheGame().ItemGimicSet(20, 2, 1);
    ASSERT_TRUE(Play("press OpenSelectHintGUI\npress OpenRestartGUI\npress RestartYes"));
    ASSERT_TRUE(AwaitSceneSwitch());
    // The second launch makes the check cover the save as well as memory: a reset that was never
    // stored would bring the item back here.
    Launch();
    EXPECT_EQ(TheGame().ItemNumberGet(0), kNoItem);
    EXPECT_EQ(TheGame().ItemGimicGet(20, 2), 0);
}

}  // namespace
}  // namespace tide
