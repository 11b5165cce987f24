#include "puzzles/group0/group0.h"
#include "puzzles/script/context.h"
#include "puzzles/script/shapes.h"

namespace tide::puzzles::group0 {
namespace {

constexpr Entry kSundialSlot{9, 0};     // Twelve, each with its gem or kNoItem.
constexpr Entry kEmblemStep{10, 0};     // Right presses so far.
constexpr Entry kEmblemPressed{10, 1};  // Five, each with the step at which it went down, or kNotPressed.
constexpr Entry kRuinHole{11, 0};       // Three, each with its gem or kNoItem.
constexpr Entry kRedGemTaken{25, 0};
constexpr Entry kGreenGemTaken{25, 1};
constexpr Entry kTabletTaken{25, 2};
constexpr Entry kStonesSolved{26, 0};
constexpr Entry kBlueGemTaken{26, 1};
constexpr Entry kSundialSolved{27, 0};
constexpr Entry kRuinRaised{27, 1};
constexpr Entry kDoorOpen{28, 0};
constexpr Entry kEmblemPanelSeen{28, 1};

constexpr int kStoneCount = 5;
constexpr float kStoneSinkStep = 0.005f;  // In a frame.
constexpr int kWrongStoneFrames = 11;
constexpr int kEmblemCount = 5;
constexpr int kNotPressed = -1;

Path Map() { return Path("/BeachMap05/map_05"); }

// Five stepping stones, trodden in the order of their pips, give up the blue gem. A wrong one brings them all back.
Puzzle SteppingStones() {
    const Path shoal = Map() / "Gimic08";
    const Path gem = shoal / "checku009";
    const Paths stones = (shoal / "stone_button_00#/ride0000#").Range(0, kStoneCount - 1);
    const Paths markers = (shoal / "stone_button_00#/after").Range(0, kStoneCount - 1);
    const Script lidOpens = {Show(gem), Play("Open", shoal / "gimic_stone_piller/Piller_futa")};
    const CameraScene scene{.name = "DemoCamera_checku009", .camera = "Map05_Gimic08Camera", .seconds = 2};

    const auto stepOff = [](int count) {
        return Script([count](Context& context) {
            context.player.SetRideState(Player2::rideState::End);
            context.player.SetRideCount(count);
        });
    };
    const auto sink = [](Context&, SceneObject& stone) { SetHeight(stone, Height(stone) - kStoneSinkStep); };
    const auto raise = [&](int k) {
        return With(stones[k], [](Context&, SceneObject& stone) { SetHeight(stone, 0); });
    };
    const Condition hasSunk([](Context& context) { return ++context.work.CheckCnt0 >= kWrongStoneFrames; });
    const Script startOver = {Click(), stepOff(0), Hide(markers), Show(stones), ForEach(kStoneCount, raise)};
    const auto standOn = [&](int k) -> Script {
        const Condition isNext([k](Context& context) { return context.player.RideCount() == k; });
        const Script solved = {lidOpens, scene.After(0.5f), Write(kStonesSolved)};
        const Script right = {stepOff(k + 1), Hide(stones[k]), Click(), k == kStoneCount - 1 ? solved : Script()};
        return {With(stones[k], sink), Show(markers[k]), If(isNext, right, If(hasSunk, startOver))};
    };
    // A check point ahead may take the stone's place in the character's notice; the ride must end all the same.
    const Condition isOnStone([](Context& context) { return context.player.CheckID() < kStoneCount; });
    const Script onStone =
        Choose([](Context& context) { return context.player.CheckID(); }, Numbered(kStoneCount, standOn));
    return {
        Ride{If(isOnStone, onStone, If(hasSunk, startOver))},
        scene,
        Restore{Is(kStonesSolved), {lidOpens, Show(markers), Hide(stones)}},
        PickUp{.point = gem, .item = kBlueGem, .text = "talk_item500", .taken = kBlueGemTaken},
    };
}

Puzzle Sandbars() {
    return {
        PickUp{.point = Map() / "Gimic07/checkd014", .item = kRedGem, .text = "talk_item500", .taken = kRedGemTaken},
        PickUp{
            .point = Map() / "Gimic07/checkd015", .item = kGreenGem, .text = "talk_item500", .taken = kGreenGemTaken},
        PickUp{.point = Map() / "Gimic13/checkd013",
               .item = kSundialTablet,
               .text = "talk_item501",
               .taken = kTabletTaken},
        Spare(PickUp{.point = Anywhere("checkd004"), .item = kSundialTablet}),
    };
}

// Takes any of the three gems, which shows as a child of `holder`.
Puzzle GemSlot(const Path& point, const Path& holder, Entry content, const Script& judge) {
    return ItemSlot{.point = point,
                    .content = content,
                    .empty = kNoItem,
                    .fits = {{kRedGem, holder / "red"}, {kGreenGem, holder / "green"}, {kBlueGem, holder / "blue"}},
                    .afterTakeBack = judge,
                    .afterOffer = judge,
                    .onRestore = Click()};
}

// Twelve slots in a ring. Red at three, green at six and blue at nine uncover the three holes at the ruin.
Puzzle Sundial() {
    const Script holesAppear = {
        Play("HintPanelOpen", Map() / "Gimic09/StoneObject"),
        Show({(Map() / "Gimic11/checku0#").Range(35, 37), (Map() / "Gimic11/hole0#").Range(35, 37)})};
    const CameraScene scene{
        .name = "DemoCamera_checku011",
        .camera = "Map05_Gimic09Camera",
        .seconds = 2,
        .then = {holesAppear, Write(kSundialSolved), Discard(kSundialTablet), Hide(Map() / "Gimic13/checkd013")}};
    const Script judge = If(Is(kSundialSlot + 3, kRedGem) && Is(kSundialSlot + 6, kGreenGem) &&
                                Is(kSundialSlot + 9, kBlueGem) && Is(kSundialSolved, 0),
                            scene.After(0.5f));
    const Paths slots = (Map() / "Gimic09/checku0#").Range(11, 22);
    return {
        RowOf(slots.Count(), [&](int k) { return GemSlot(slots[k], slots[k], kSundialSlot + k, judge); }),
        scene,
        Restore{Is(kSundialSolved), holesAppear},
    };
}

// The same three gems, in any order, raise a ruin. A rolling block and two pushed ones lead up it.
Puzzle SunkenRuin() {
    const Path site = Map() / "Gimic11";
    const Path ruin = site / "Ruins";
    const Paths points = (site / "checku0#").Range(35, 37);
    const Paths holes = (site / "hole0#").Range(35, 37);
    // What rises is only a model; the ruin that can be climbed takes its place once it has arrived.
    const Script rises = {Play("RuinObjectStart", site / "RuinObject"), CallAfter("Lv5RuinsON", 2.1f)};
    const CameraScene scene{.name = "DemoCamera_checku035",
                            .camera = "Map05_Gimic11Camera",
                            .seconds = 2.5f,
                            .then = {rises, Write(kRuinRaised), Hide(points)}};
    const Script judge =
        If(!Is(kRuinHole, kNoItem) && !Is(kRuinHole + 1, kNoItem) && !Is(kRuinHole + 2, kNoItem), scene.After(0.5f));
    return {
        RowOf(points.Count(), [&](int k) { return GemSlot(points[k], holes[k], kRuinHole + k, judge); }),
        scene,
        Method{"Lv5RuinsON", {Hide(site / "RuinObject"), Show(ruin)}},
        Restore{Is(kRuinRaised), rises},
        ResetButton{.point = ruin / "checku041",
                    .pieces = (ruin / "stone_01_0#").Range(3, 4),
                    .rollingBlocks = ruin / "checkr0001"},
    };
}

// Five emblem buttons stay down while they come in the order that is carved under water. The last opens the door.
Puzzle EmblemDoor() {
    const Path gate = Map() / "Gimic10";
    const Path point = gate / "checkg000";
    const Paths buttons = (gate / "Button/button_0#").Range(0, kEmblemCount - 1);
    const Script doorOpens = {Play("StoneDoorOpen", gate / "Ruin/StoneDoor"), Show(gate / "ButtonAfter"),
                              Hide({buttons, point})};
    const CameraScene scene{.name = "DemoCamera_checkg000", .camera = "Map05_Gimic10Camera", .seconds = 2};

    const auto isUp = [](int k) { return Is(kEmblemPressed + k, kNotPressed); };
    const auto popUp = [&](int k) {
        return If(!isUp(k), {Play("PanelButtonReset", buttons[k] / "button"), Write(kEmblemPressed + k, kNotPressed)});
    };
    const Script right = {Increase(kEmblemStep),
                          If(Is(kEmblemStep, kEmblemCount), {doorOpens, scene.After(0.5f), Write(kDoorOpen)})};
    const Script wrong = {ForEach(kEmblemCount, popUp), Write(kEmblemStep, 0)};
    const auto judge = [&](int k) -> Script {
        return {Script([k](Context& context) { context.Set(kEmblemPressed + k, context.Get(kEmblemStep)); }),
                If(IsNextIn({3, 1, 4, 2, 0}, kEmblemStep, k), right, wrong)};
    };
    const auto press = [&](int k) {
        const Script note([k](Context& context) {
            context.player.SetGimmicCheckID(k);
            context.work.CheckCount = 0;
        });
        return If(isUp(k),
                  StartMotion(gimmickState::On2, {PushButton(buttons[k] / "button", "PanelButtonStart"), note}));
    };
    const auto staysDown = [&](int k) { return Restore{!isUp(k), Play("PanelButtonStart", buttons[k] / "button")}; };
    const auto buttonAsPoint = [&](int k) {
        const Path own = buttons[k] / Anywhere("checku0#").Nth(26 + k).Text();
        return CheckPoint{.point = own,
                          .onExamine = If(isUp(k), {Play("PanelButtonStart", own), BeginWait()}),
                          .onWait = {EndWait(), judge(k)}};
    };
    return {
        Panel{.point = point, .kind = PanelKind::check5, .press = press, .whileUp = Write(kEmblemPanelSeen)},
        Motion{gimmickState::On2,
               {EndMotion(), Choose([](Context& context) { return context.player.GimmicCheckID(); },
                                    Numbered(kEmblemCount, judge))}},
        scene,
        RowOf(kEmblemCount, staysDown),
        Restore{Is(kDoorOpen), doorOpens},
        Spare(RowOf(kEmblemCount, buttonAsPoint)),
    };
}

}  // namespace

Area SundialLagoon() {
    return {
        .scene = "Standard05",
        .map = Map(),
        .stages = {5},
        .puzzles = {SteppingStones(), Sandbars(), Sundial(), SunkenRuin(), EmblemDoor()},
    };
}

// Both areas dive into one scene, which shows the clue of the area above.
Area Shallows() {
    const Path map("/BeachMap13");
    return {
        .scene = "Standard13",
        .map = map,
        .stages = {0, 5},
        .underWater = true,
        .puzzles = {Restore{OnStage(0), Show(map / "Gimic13/hint")}, Restore{OnStage(5), Show(map / "Gimic06/hint")}},
    };
}

}  // namespace tide::puzzles::group0
