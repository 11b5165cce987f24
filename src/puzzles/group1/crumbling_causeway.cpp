/*
 * Builds the causeway's area, with items leading from one puzzle to the next. The mural pillar
 * gives a rusty wrench and the dials a bucket; the barrel needs both and returns a clean wrench,
 * which the puzzle in causeway_cylinders.cpp trades for the hammer that breaks the rock. Entries
 * that mark something solved bring it back through Restore, while the floor switches and dials are
 * set afresh.
 */
#include "puzzles/group1/group1.h"
#include "puzzles/script/context.h"
#include "puzzles/script/shapes.h"

namespace tide::puzzles::group1 {
namespace {

constexpr Entry kFloorSwitch{0, 0};  // Six; the character presses them. -1 while up.
constexpr Entry kMuralStep{2, 0};
constexpr Entry kMuralSolved{2, 1};
constexpr Entry kMuralRightPresses{2, 2};
constexpr Entry kDial{4, 0};  // Four, each one less than the digit it shows.
constexpr Entry kRustyWrenchTaken{20, 0};
constexpr Entry kDialsSolved{20, 1};
constexpr Entry kBucketTaken{20, 2};
constexpr Entry kWrenchInBarrel{21, 0};
constexpr Entry kBarrelFilled{21, 1};
constexpr Entry kCleanWrenchTaken{21, 2};
constexpr Entry kRockBroken{26, 2};

constexpr int kFloorSwitchCount = 6;
constexpr int kDialCount = 4;
constexpr float kLeastAltarYaw = 45, kMostAltarYaw = 215;

Path Map() { return Path("/BeachMap01"); }

// Six switches among falling rocks count only when all are pressed in one visit.
Puzzle FloorSwitches() {
    const Path brink = Map() / "Gimic00/checko100";
    // The zone hides itself, so its talk is not repeated. This Restore has no condition: the six
    // switches are put back up at each load, and earlier presses are lost.
    return {
        Zone{brink, {Hide(brink), Talk("talk_map102")}},
        Restore{.then = Fill(kFloorSwitch, kFloorSwitchCount, -1)},
    };
}

// The tall pillar's buttons follow a mural. It is judged after five presses, and gives up the rusty wrench.
Puzzle MuralPillar() {
    const std::vector code = {2, 0, 3, 1, 2};
    const int length = std::ssize(code);
    const Path site = Map() / "Gimic02";
    const Path point = site / "checkg100";
    const Path wrench = site / "checku104";
    const Script lidOpens = {Show(wrench), Play("Open", site / "Piller/Piller_futa")};
    const CameraScene scene{
        .name = "DemoCamera_checkg100", .camera = "Map01_Gimic02Camera", .seconds = 2, .then = lidOpens};
    // kMuralStep counts the presses, right or wrong; kMuralRightPresses counts those that matched
    // their place in the code.
    const Script startOver = {Write(kMuralStep, 0), Write(kMuralRightPresses, 0)};
    const Script solve = If(Is(kMuralSolved, 0), {Hide(point), Write(kMuralSolved), scene.After(0.5f)});
    const auto press = [&](int k) -> Script {
        // A mistake shows only at the fifth press: 1, 0, 3, 1, 2 matches four times, and a count
        // of 4 instead of 5 brings the wrong answer and a fresh start.
        const Script wrong = {startOver, WrongAnswer()};
        const Script judge = k == code.back() ? If(Is(kMuralRightPresses, length), solve, wrong) : wrong;
        // The press is compared with the code before kMuralStep moves on, and counted before the
        // judge reads the count. With either order reversed a correct code would fail.
        return {PushButton((site / "pillerlong/button0#").Nth(k), "Map01_PushButtonGimic02"),
                If(IsNextIn(code, kMuralStep, k), Increase(kMuralRightPresses)),
                If(AtLeast(kMuralStep, length - 1), judge, Increase(kMuralStep))};
    };
    return {
        Panel{.point = point, .kind = PanelKind::check4, .press = press, .forget = startOver},
        scene,
        Restore{Is(kMuralSolved), {Hide(point), lidOpens}},
        PickUp{.point = wrench, .item = kRustyWrench, .text = "talk_item100", .taken = kRustyWrenchTaken},
        Spare(CheckPoint{.point = Anywhere("checku100"), .onExamine = BeginWait(), .onWait = EndWait()}),
    };
}

// The character pushes four altars round, between two stops, to see a digit on each.
Puzzle Altars() {
    const Paths altars = (Map() / "Gimic03/rollalter1#").Range(0, 3);
    // Copies the paths because it runs long after Altars has returned. It writes a yaw only when a
    // push has gone past a stop: 220 goes back to 215, while 90 is left untouched.
    const auto keepBetweenStops = [altars](Context& context) {
        if (context.game.DiveMode != Game::diveModeState::Land) return;
        for (const Path& path : altars) {
            SceneObject* altar = context.Find(path);
            if (!altar) continue;
            const float yaw = std::clamp(Yaw(*altar), kLeastAltarYaw, kMostAltarYaw);
            if (yaw != Yaw(*altar)) SetYaw(*altar, yaw);
        }
    };
    return EveryFrame{If(OnStage(1), Script(keepBetweenStops, Objects(altars)))};
}

// The altars' digits, 8, 2, 6 and 4, give up the bucket.
Puzzle DigitDials() {
    const Path site = Map() / "Gimic04";
    const Path point = site / "Ruins/checkg106";
    const Path bucket = site / "checku109";
    const Paths buttons = (site / "Ruins/button0#").Range(0, kDialCount - 1);
    // In stored form, one less than the digits: an entry of 7 shows num_08, since the dial's
    // pictures run from 1 to 9.
    const Condition showsAnswer = Reads(kDial, {7, 1, 5, 3});
    const Script lidOpens = {Play("Open", site / "Piller/Piller_futa"), Show(bucket)};
    const Script panelGoes = {Hide({point, buttons}), Show(site / "Ruins/Button_After")};
    const CameraScene scene{
        .name = "DemoCamera_checkg106", .camera = "Map01_Gimic04Camera", .seconds = 2, .then = lidOpens};
    // Nothing is judged here. The panel's whileUp tests the dials, so the digits can be set in any
    // order and with any number of presses.
    const auto press = [&](int k) -> Script {
        return {Click(), TurnDial(kDial + k, (buttons[k] / "button/num_0#").Range(1, 9))};
    };
    const auto dialAsPoint = [&](int k) {
        // Takes two Nth calls because the numbers differ: dial 0 is button00/checku105 and dial 3
        // is button03/checku108.
        const Path dial = ((site / "button0#").Nth(k) / "checku#").Nth(105 + k);
        return CheckPoint{.point = dial,
                          .onExamine = {TurnDial(kDial + k, (dial / "num_0#").Range(1, 9)),
                                        If(showsAnswer, {lidOpens, Write(kDialsSolved)})}};
    };
    // Fill resets the dials at each load, solved or not. The solution is remembered by
    // kDialsSolved alone, whose Restore hides the buttons.
    return {
        Panel{.point = point,
              .kind = PanelKind::check4,
              .press = press,
              .whileUp = If(showsAnswer, {scene.After(1), panelGoes, Write(kDialsSolved)})},
        scene,
        Restore{Is(kDialsSolved), {lidOpens, panelGoes}},
        Restore{.then = Fill(kDial, kDialCount)},
        PickUp{.point = bucket, .item = kBucket, .text = "talk_item101", .taken = kBucketTaken},
        Spare(RowOf(kDialCount, dialAsPoint)),
    };
}

// The wrench goes into the barrel, a bucket of sea water after it, and it floats up clean.
Puzzle Barrel() {
    // The points enforce the order: checku111, which takes the full bucket, is shown once the
    // rusty wrench is in, and checku112 once the water is. Picking up the clean wrench hides rench
    // as well as the point, so none is left behind in the barrel.
    const Path barrel = Map() / "Gimic05/WoddenBarrel";
    const Path wrench = barrel / "ita/rench";
    const Path afloat = barrel / "ita/checku112";
    return {
        FillWithWater{.name = "checki100", .item = kBucket, .becomes = kFullBucket},
        ItemUse{.point = barrel / "checku110",
                .item = kRustyWrench,
                .done = kWrenchInBarrel,
                .lasting = Show({barrel / "checku111", wrench}),
                .live = Talk("talk_map100")},
        ItemUse{.point = barrel / "checku111",
                .item = kFullBucket,
                .done = kBarrelFilled,
                .lasting = {Play("BarrelWaterStart", barrel), Show(afloat)},
                .refusal = Refuse("talk_map100")},
        PickUp{.point = afloat, .item = kCleanWrench, .taken = kCleanWrenchTaken, .atOnce = Hide({afloat, wrench})},
    };
}

// Uses the hammer from Cylinders and so ends the chain of items.
Puzzle CrackedRock() {
    return ItemUse{.point = Map() / "Gimic07/checku118",
                   .item = kHammer,
                   .done = kRockBroken,
                   .lasting = Show(Map() / "Gimic07/cracked_rock01")};
}

}  // namespace

// The stage number has to agree with OnStage(1) in Altars, or the altars would turn past their
// stops.
Area CrumblingCauseway() {
    return {
        .scene = "Standard01",
        .map = Map(),
        .stages = {1},
        .puzzles = {FloorSwitches(), MuralPillar(), Altars(), DigitDials(), Barrel(), Cylinders(), CrackedRock()},
    };
}

}  // namespace tide::puzzles::group1
