/*
 * Assembles the puzzles of a reef with a tower and of the sea bed beside it. Builder functions put
 * together scripts, conditions and camera scenes, and mostly hand the same result script to the
 * live run and to a Restore, so that both end in the same state. Progress passes between puzzles
 * as items and entries: reading the tablets wakes the rock buttons, their key opens the sunken
 * chest, and its crank sinks the monolith on the way to the totem buttons. The weights and the
 * tank feed the balance, whose emblem opens the rock door.
 */
#include "puzzles/group1/group1.h"
#include "puzzles/script/context.h"
#include "puzzles/script/shapes.h"

namespace tide::puzzles::group1 {
namespace {

constexpr Entry kFloorStep{8, 0};  // Three, each up to kFloorSolved.
constexpr Entry kSlateTaken{9, 0};
constexpr Entry kChest{9, 1};  // 0, kChestOpen or kChestEmpty.
constexpr Entry kTotemStep{10, 0};
constexpr Entry kRockPresses{12, 0};
constexpr Entry kRockRightPresses{12, 1};  // kRocksSolved for good.
constexpr Entry kKeyTaken{12, 2};
constexpr Entry kSmallWeightTaken{23, 0};
constexpr Entry kLargeWeightTaken{23, 1};
constexpr Entry kTankTaken{23, 2};
constexpr Entry kMonolithSunk{24, 0};
constexpr Entry kTotemsSolved{24, 1};
constexpr Entry kMiddleWeightTaken{24, 2};
constexpr Entry kDoorOpen{26, 1};

constexpr int kFloorSolved = 5;
constexpr int kChestOpen = 1, kChestEmpty = 2;
constexpr int kTotemCount = std::ssize(kTotemPlace);
constexpr int kRockCodeLength = 6;
constexpr int kRocksSolved = 7;

Path Map() { return Path("/BeachMap06"); }

Puzzle LooseWeights() {
    return {
        PickUp{.point = Map() / "Gimic07/checkd107",
               .item = kSmallWeight,
               .text = "talk_item601",
               .taken = kSmallWeightTaken},
        PickUp{.point = Map() / "Gimic08/checkd100",
               .item = kLargeWeight,
               .text = "talk_item601",
               .taken = kLargeWeightTaken},
        Spare(PickUp{.point = Anywhere("checkd101"), .item = kSmallWeight}),
    };
}

// Three floors, each with a trail of left and right that slides out the next stair. A slip on an upper floor takes
// back the stair below. The air tank is on top.
Puzzle StairTower() {
    const Path site = Map() / "Gimic08";
    const Paths points = (site / "checkg10#").Range(1, 3);
    const Path stair = site / "Tower/stair0#";
    const Path tank = site / "Tower/checkd108";
    // Undoes the floor below: its stair slides back and its step returns to 0, so its trail has to
    // be pressed again from the start. For floorBelow 0 that is stair 1 and the first step entry.
    const auto slideBack = [&](std::string_view state, int floorBelow) -> Script {
        return {Play(state, stair.Nth(floorBelow + 1)), Sound("SE_Slide"), Write(kFloorStep + floorBelow, 0)};
    };
    // A trail lists button numbers in the order they must be pressed, and its length has to match
    // kFloorSolved. The first floor has no stair below it, so its slip script is empty.
    const struct {
        std::vector<int> trail;
        std::string_view scene;
        Script opens, onSlip;
    } floors[] = {
        {{0, 1, 0, 1, 0}, "DemoCamera_checkg101", Play("Map01_Slide01", stair.Nth(1)), {}},
        {{1, 1, 0, 0, 1},
         "DemoCamera_checkg102",
         Play("Map01_Slide00", stair.Nth(2)),
         slideBack("Map01_Slide01Back", 0)},
        {{0, 1, 0, 1, 1},
         "DemoCamera_checkg103",
         {Play("Map01_Slide01_01", stair.Nth(3)), Play("Map01_Slide02", stair.Nth(4)), Show(tank)},
         slideBack("Map01_Slide00Back", 1)},
    };
    const auto floor = [&](int f) -> Puzzle {
        const Entry step = kFloorStep + f;
        const CameraScene scene{
            .name = floors[f].scene, .camera = "Map06_Gimic08Camera", .seconds = 1.5f, .then = floors[f].opens};
        // The locals are captured by reference, so the button scripts have to be built before this
        // function returns.
        const auto press = [&](int k) -> Script {
            // The step entry is both the count of right presses and the index of the next one. On
            // the second floor, 1 and then 0 is a slip, because index 1 holds another 1: the first
            // stair slides back and both floors' steps drop to 0. A wrong first press costs the
            // stair as well. The AtLeast guard keeps a press on a finished floor from counting as
            // a slip.
            return {PushButton(((site / "floor0#").Nth(f) / "button_0#/button").Nth(k)),
                    If(IsNextIn(floors[f].trail, step, k), {Increase(step), If(Is(step, kFloorSolved), scene.After(1))},
                       If(!AtLeast(step, kFloorSolved), {floors[f].onSlip, Write(step, 0)}))};
        };
        return {Panel{.point = points[f], .kind = PanelKind::check2, .press = press}, scene,
                Restore{Is(step, kFloorSolved), floors[f].opens}};
    };
    return {
        RowOf(points.Count(), floor),
        PickUp{.point = tank,
               .item = kAirTank,
               .text = "talk_item600",
               .taken = kTankTaken,
               .atOnce = Hide({points, site / "Tower/tank"})},
    };
}

// The crank from the sunken chest lowers a monolith, and blocks then lead up to the totems' buttons.
Puzzle Monolith() {
    const Path site = Map() / "Gimic10";
    const Script sinks = {Play("Map01_SinkStoneObject", site), Show(site / "Handle"),
                          Play("Map01_Gimic10Handle", site / "Handle")};
    // The scene's follow-up writes kMonolithSunk, not the item use, and that entry is what the
    // Restore reads to sink the monolith again.
    const CameraScene scene{
        .name = "DemoCamera_checku113", .camera = "Map06_Gimic10Camera", .seconds = 2.5f, .then = Write(kMonolithSunk)};
    return {
        ItemUse{.point = site / "checku113", .item = kCrank, .live = {sinks, scene.After(1)}},
        scene,
        Restore{Is(kMonolithSunk), sinks},
        ResetButton{.point = site / "checku122",
                    .pieces = {(site / "blocks/iseki_01_0#").Range(2, 3), site / "blocks/stone"}},
    };
}

// Five buttons in the order of the totems' heights give up the last weight. A wrong one lets them all up at once.
Puzzle TotemButtons() {
    const Path site = Map() / "Gimic10";
    const Path point = site / "checkg104";
    const Path weight = site / "checku114";
    const Paths buttons = (site / "button/button0#/button").Range(0, kTotemCount - 1);
    // Runs straight after the fifth right press, while the weight is shown later by the scene's
    // own script. A Restore plays no scene, so it has to run both.
    const Script solved = {Hide({point, site / "button"}), Show(site / "after")};
    const Script opens = {Play("HintPanelOpen", site / "stoneobject"), Show(weight)};
    const CameraScene scene{.name = "DemoCamera_checkg104",
                            .camera = "Map06_Gimic10_01Camera",
                            .seconds = 2,
                            .then = {opens, Write(kTotemsSolved)}};
    // placeInCode must be set for the pressed button before its script runs. The step counts right
    // presses so far, so the first right press needs place 0 and the fifth place 4.
    const Condition isNext([](Context& context) { return context.work.placeInCode == context.Get(kTotemStep); });
    const auto press = [&](int k) -> Script {
        // A wrong press is used up by the reset and is not tried as the start of a new code, even
        // if its button comes first. The final test may follow both branches, since a reset step
        // of 0 cannot equal the count.
        return {PushButton(buttons[k], "ButtonStart"),
                If(isNext, Increase(kTotemStep), {Write(kTotemStep, 0), Play("ButtonReset", buttons)}),
                If(Is(kTotemStep, kTotemCount), {solved, scene.After(1)})};
    };
    return {
        Panel{.point = point,
              .kind = PanelKind::check5,
              .press = press,
              .forget = Write(kTotemStep, 0),
              .forgets = Panel::Forgets::AtAnotherKind,
              .takesStrayPresses = true},
        scene,
        Restore{Is(kTotemsSolved), {opens, solved}},
        PickUp{.point = weight, .item = kMiddleWeight, .text = "talk_item601", .taken = kMiddleWeightTaken},
    };
}

Puzzle RockDoor() {
    return ItemUse{.point = Map() / "Gimic12/checku121",
                   .item = kDoorEmblem,
                   .done = kDoorOpen,
                   .lasting = Play("Map01_Door", Map() / "Gimic12/rock"),
                   .live = Click()};
}

// The two tablets under water each give half of the code, and wake the buttons. They give up the chest's key.
Puzzle RockButtons() {
    // Judging starts at six presses. The seventh number is compared when one more press gets in
    // first: six right presses and then a 2 make seven presses but six right ones, and the judge
    // rejects them.
    const std::vector checkg107_tbl = {0, 1, 2, 1, 0, 2, 0};
    const Path site = Map() / "Gimic13";
    const Path point = site / "checkg107";
    const Path key = site / "checku102";
    const Paths buttons = (site / "button0#/button").Range(0, 2);
    const Script lidOpens = {Show(key), Play("Open", site / "Piller/Piller_futa")};
    const CameraScene scene{.name = "DemoCamera_checkg107",
                            .camera = "Map06_Gimic13Camera",
                            .seconds = 2,
                            .then = {lidOpens, Write(kRockRightPresses, kRocksSolved)}};
    // The count of right presses doubles as the solved mark. Once it is 7, neither another press
    // nor leaving the panel may change it, or the Restore would no longer find the puzzle solved.
    const Condition unsolved = !Is(kRockRightPresses, kRocksSolved);
    const auto press = [&](int k) -> Script {
        // The total is the index into the code, so it must go up after the comparison. A wrong
        // press resets nothing at once: with the third one wrong, six presses end at 6 against 5
        // right, and the player learns of it after the sixth.
        return {PushButton(buttons[k], "RockButtonStart"),
                If(unsolved && IsNextIn(checkg107_tbl, kRockPresses, k), Increase(kRockRightPresses)),
                Increase(kRockPresses)};
    };
    // Two fingers may press twice between two frames, so the count can be past the code's length.
    const Condition allRight(
        [](Context& context) { return context.Get(kRockRightPresses) == context.Get(kRockPresses); });
    // Fill clears the total and the right count together, which relies on their being neighbours.
    // A count of 3 would also clear kKeyTaken, the next entry.
    const Script judge = If(allRight, {scene.After(1), Hide(point)}, {WrongAnswer(), Fill(kRockPresses, 2)});
    return {
        Panel{.point = point,
              .kind = PanelKind::check3,
              .press = press,
              .whileUp = If(AtLeast(kRockPresses, kRockCodeLength), judge),
              .forget = {Write(kRockPresses, 0), If(unsolved, Write(kRockRightPresses, 0))}},
        scene,
        Restore{Reads(kTabletRead, {1, 1}),
                {Show({point, buttons}), Hide((site / "button0#/buttonbefore").Range(0, 2))}},
        Restore{Is(kRockRightPresses, kRocksSolved), {Hide(point), lidOpens}},
        PickUp{.point = key, .item = kChestKey, .text = "talk_item602", .taken = kKeyTaken, .lasting = Hide(point)},
    };
}

Path SeaBed() { return Path("/BeachMap01/Gimic09"); }

// From the reef they can be read again on every dive.
Puzzle Tablets() {
    const Paths points = {SeaBed() / "checku103", SeaBed() / "checkd105"};
    const std::string_view states[] = {"Map02_UnderWaterHint00", "Map02_UnderWaterHint01"};
    const auto tablet = [&](int k) -> Puzzle {
        const Script uncovered = {Hide(points[k]), Play(states[k], (SeaBed() / "hint0#").Nth(k))};
        // Each tablet marks its own entry, at kTabletRead and the one after it. The rock buttons
        // wait for both to read 1, so the tablets can be read in either order.
        return {CheckPoint{.point = points[k], .onExamine = {uncovered, Talk("talk_map601"), Write(kTabletRead + k)}},
                Restore{Is(kTabletRead + k), uncovered}};
    };
    // The row's own Restores hide the point of a tablet that has been read. The Restore for stage
    // 6 is therefore listed after them, to show the points again.
    return {RowOf(points.Count(), tablet), Restore{OnStage(6), Show(points)}};
}

// It opens where the diver is already looking, so its scene needs no camera.
Puzzle SunkenChest() {
    // This name ties the item use to the Method below: StartScene names it, and the Method does
    // the opening. The two have to match.
    constexpr std::string_view kScene = "DemoCamera_checkd111";
    const Path lock = SeaBed() / "checkd111";
    const Path crank = SeaBed() / "checkd112";
    const Script opens = {Hide(lock), Play("ChestOpen", SeaBed() / "chest_open"), Show(crank)};
    // The key is kept on use and spent in the Method, in the same script that opens the chest and
    // writes its entry. That entry has three states: taking the crank raises it from 1 to 2, so
    // the Restore asks for at least 1 to keep the lid open afterwards.
    return {
        ItemUse{.point = lock,
                .item = kChestKey,
                .keepsItem = true,
                .pointStays = true,
                .live = StartScene(kScene, 1),
                .refusal = Refuse("talk_map602")},
        Method{
            kScene,
            {Spend(kChestKey), opens, Sound("SE_Open"), Write(kChest, kChestOpen), Script(&Context::ReleaseCharacter)}},
        Restore{AtLeast(kChest, kChestOpen), opens},
        PickUp{.point = crank, .item = kCrank, .text = "talk_item603", .taken = kChest, .takenValue = kChestEmpty},
    };
}

}  // namespace

Area TowerReef() {
    return {
        .scene = "Standard06",
        .map = Map(),
        .stages = {6},
        .puzzles = {LooseWeights(), StairTower(), Monolith(), TotemButtons(), Balance(), RockDoor(), RockButtons()},
    };
}

// The same sea bed serves stages 1 and 6, which is why Tablets asks for the stage before it shows
// its points again.
Area ReefBed() {
    return {
        .scene = "Standard14",
        .map = SeaBed(),
        .stages = {1, 6},
        .underWater = true,
        .puzzles = {Tablets(), PickUp{.point = SeaBed() / "checkd109", .item = kSlate, .taken = kSlateTaken},
                    SunkenChest()},
    };
}

}  // namespace tide::puzzles::group1
