/*
 * Describes the dunes as a chain of puzzles in which each find opens the next: the orb yields a
 * crowbar, then come a parchment, a key, a shovel and at last the hammer for the gate. Each
 * function returns one Puzzle as data, and the area at the end lists them. Presses and results are
 * kept in Entry values, while the wheel and the bars use the shared work field CheckVec for a
 * moment's timing or aim. What is solved under a camera scene is written as that scene ends, and a
 * Restore repeats its effect after a load.
 */
#include "puzzles/group3/group3.h"
#include "puzzles/script/context.h"
#include "puzzles/script/shapes.h"

namespace tide::puzzles::group3 {
namespace {

constexpr Entry kWheelTurning{4, 0};  // kStopped, kForwards or kBackwards.
// Runs from 0 to 2 and returns to 0 with the third press, which is judged at once and never
// stored.
constexpr Entry kWheelDigitCount{4, 1};
constexpr Entry kWheelDigit{4, 2};   // Two.
constexpr Entry kRunePresses{7, 0};  // Four.
constexpr Entry kRunePhase{7, 4};    // How many of the runs of presses have come in order.
constexpr Entry kOrbTaken{21, 0};
constexpr Entry kOrbPlaced{21, 1};
constexpr Entry kCrowbarTaken{21, 2};
constexpr Entry kBarrelOpened{21, 3};
constexpr Entry kParchmentTaken{21, 4};
constexpr Entry kKeyTaken{21, 5};
constexpr Entry kRunesSolved{21, 6};
constexpr Entry kChestOpened{21, 7};
constexpr Entry kShovelTaken{21, 8};
constexpr Entry kBigCastleBuilt{21, 9};
constexpr Entry kHammerTaken{21, 10};
constexpr Entry kDoorBroken{21, 11};
constexpr Entry kParchmentWetted{21, 12};
constexpr Entry kSmallCastleBuilt{21, 13};  // Two.

constexpr int kStopped = 0, kForwards = 1, kBackwards = 2;
// A full turn therefore takes nine seconds.
constexpr float kWheelSpeed = 40;  // Degrees a second.
constexpr float kSecondsPerRumble = 1;
// The total is 4 + 6 + 5 + 2, the lengths of the runs in RuneButtons(), and must change with them.
constexpr int kRuneCount = 4, kRunePressesInAll = 17;

Path Map() { return Path("/BeachMap08"); }

// 0, 0, 1 sets the great wheel turning one way and 1, 0, 1 the other, until any other three presses or until the
// character walks off. Nothing judges it: its notch is the way to the orb.
Puzzle StoneWheel() {
    const Path site = Map() / "Gimic04";
    // Setting CheckVec back to zero starts the count of seconds to the next rumble.
    const Script rumble = {Sound("SE_Slide"), Script([](Context& context) { context.work.CheckVec = 0; })};
    // Looks only at the two stored presses. That the third was button 1 is settled in the press
    // below.
    const Script setTurning =
        If(Reads(kWheelDigit, {0, 0}), {Write(kWheelTurning, kForwards), rumble},
           If(Reads(kWheelDigit, {1, 0}), {Write(kWheelTurning, kBackwards), rumble}, Write(kWheelTurning, kStopped)));
    const auto press = [&](int k) -> Script {
        // The count chooses the slot, so it may go up only after the digit is written: at 0 the
        // press goes to the first slot, at 1 to the second.
        const Script note = {Choose(kWheelDigitCount, {Write(kWheelDigit, k), Write(kWheelDigit + 1, k)}),
                             Increase(kWheelDigitCount)};
        // For 1, 0, 1 the slots hold 1 and 0 when button 1 comes third, and the wheel turns
        // backwards. Button 0 as the third press stops it whatever went before.
        const Script third = {k == 1 ? setTurning : Write(kWheelTurning, kStopped), Write(kWheelDigitCount, 0)};
        return {If(AtLeast(kWheelDigitCount, 2), third, note), PushButton((site / "button0#/button").Nth(k))};
    };
    const auto turn = [&](float speed) {
        // Moves the wheel by the time the frame took, so its speed does not hang on the frame
        // rate, and answers whether more than a second has gathered since the last rumble.
        const auto advance = [speed](Context& context, SceneObject& wheel) {
            SetRoll(wheel, Roll(wheel) + speed * context.world.FrameTime());
            context.work.CheckVec += context.world.FrameTime();
            return context.work.CheckVec > kSecondsPerRumble;
        };
        // Asking the question is what turns the wheel; the answer only decides about the sound.
        return If(Ask(site / "circle", advance), rumble);
    };
    // Leaving stops the wheel and drops a half-entered code. The stored digits need no clearing,
    // since both are written again before they are next read.
    return {
        Panel{.point = Anywhere("checkg300"),
              .kind = PanelKind::check2s,
              .press = press,
              .whileUp = If(Is(kWheelTurning, kForwards), turn(kWheelSpeed),
                            If(Is(kWheelTurning, kBackwards), turn(-kWheelSpeed))),
              .forget = {Write(kWheelTurning, kStopped), Write(kWheelDigitCount, 0)}},
        PickUp{.point = site / "checkd301", .item = kOrb, .taken = kOrbTaken, .live = Click()},
    };
}

// The orb on the altar gives up the crowbar, which opens a barrel with a parchment in it.
Puzzle OrbAltar() {
    const Path site = Map() / "Gimic05", barrel = Map() / "Gimic06/WoddenBarrel";
    const Script opens = {Play("HintPanelOpen", site / "stoneobject"), Show(site / "checku321")};
    // The orb is spent here, so the altar below keeps the item. The sphere is already shown on
    // use, before the camera moves.
    const CameraScene scene{.name = "DemoCamera_checku320",
                            .camera = "Map08_Gimic05Camera",
                            .seconds = 1.5f,
                            .then = {Spend(kOrb), opens, Write(kOrbPlaced)}};
    return {
        ItemUse{.point = site / "checku320",
                .item = kOrb,
                .keepsItem = true,
                .live = {Show(site / "alter00/sphere"), Click(), scene.After(1)}},
        scene,
        Restore{Is(kOrbPlaced), {Show(site / "alter00/sphere"), Hide(site / "checku320"), opens}},
        PickUp{.point = site / "checku321", .item = kCrowbar, .taken = kCrowbarTaken},
        ItemUse{.point = barrel / "checku322",
                .item = kCrowbar,
                .done = kBarrelOpened,
                .lasting = Show(barrel / "checku323")},
        PickUp{
            .point = barrel / "checku323", .item = kBlankParchment, .text = "talk_item800", .taken = kParchmentTaken},
    };
}

// Sea water brings out the writing: button 0 four times, 3 six times, 1 five times and 2 twice give up a key.
Puzzle RuneButtons() {
    const Path site = Map() / "Gimic07";
    const Path point = site / "checkg301", key = site / "checkd302";
    const Paths buttons = (site / "button0#").Range(0, kRuneCount - 1);
    const Script solved = {Hide({point, buttons}), Show(site / "ButtonAfter")};
    const Script opens = {Show(key), Play("Map02_StoneStatueOpen", site / "stonestatue")};
    const CameraScene scene{.name = "DemoCamera_checkg301",
                            .camera = "Map08_Gimic07Camera",
                            .seconds = 1.5f,
                            .then = {opens, Sound("SE_Slide"), Write(kRunesSolved)}};
    // Running totals for buttons 0 to 3, not the length of each run: after button 0 four times and
    // button 3 six times they read 4, 0, 0, 6.
    const std::vector<int> countsAfterRun[] = {{4, 0, 0, 0}, {4, 0, 0, 6}, {4, 5, 0, 6}, {4, 5, 2, 6}};
    const int lastRun = std::ssize(countsAfterRun) - 1;
    // The phase proves the order, which totals alone cannot. If button 1 is pressed once before
    // the sixth press of button 3, the totals pass from 4, 1, 0, 5 to 4, 1, 0, 6 and never match
    // the second row, so the phase stays at 1.
    const auto hasFinished = [&](int run) { return Is(kRunePhase, run) && Reads(kRunePresses, countsAfterRun[run]); };
    // Judged on the seventeenth press, right or wrong, so no earlier mistake is given away.
    const Script judge =
        If(hasFinished(lastRun), {solved, scene.After(1)}, {WrongAnswer(), Fill(kRunePresses, kRuneCount)});
    // Raising the phase makes its own condition false, so a finished run counts once although the
    // totals stay the same until the next press. Only the first three runs raise it; the fourth is
    // tested by the judge.
    return {
        FillWithWater{.name = "checki306",
                      .item = kBlankParchment,
                      .becomes = kWetParchment,
                      .done = kParchmentWetted,
                      .lasting = Show(point)},
        Panel{.point = point,
              .kind = PanelKind::check4,
              .press = [&](int k) -> Script {
                  return {PushButton(buttons[k], "Map01_PushButton"), Increase(kRunePresses + k)};
              },
              .whileUp = {ForEach(lastRun, [&](int run) { return If(hasFinished(run), Increase(kRunePhase)); }),
                          If(SumReaches(kRunePresses, kRuneCount, kRunePressesInAll), judge)},
              .forget = {Fill(kRunePresses, kRuneCount), Write(kRunePhase, 0)},
              .forgets = Panel::Forgets::WhenNotUp},
        scene,
        Restore{Is(kRunesSolved), {solved, opens}},
        PickUp{.point = key, .item = kDuneChestKey, .taken = kKeyTaken, .replaces = kWetParchment},
    };
}

// A rolling block and a pushed one reach the chest with the shovel.
Puzzle HighChest() {
    const Path site = Map() / "Gimic08";
    // The shovel's point is shown by the opened chest, and the onlyIf turns the key away once the
    // chest's entry is written.
    return {
        ResetButton{.point = Anywhere("checku307"),
                    .button = site / "button/button",
                    .pieces = site / "Stonegimic",
                    .rollingBlocks = site / "checkr0001"},
        ItemUse{.point = site / "checkd303",
                .item = kDuneChestKey,
                .onlyIf = Is(kChestOpened, 0),
                .done = kChestOpened,
                .lasting = {Show(site / "checkd304"), Play("ChestOpen", site / "chest_open")},
                .live = Sound("SE_Open"),
                .refusal = Refuse("talk_map602")},
        PickUp{.point = site / "checkd304", .item = kShovel, .taken = kShovelTaken},
    };
}

// Two small sand castles are for fun. The big one turns up the hammer, for the way out.
Puzzle SandCastles() {
    const Path site = Map() / "Gimic08", gate = Map() / "Gimic16";
    // Listed one by one because folder and point number change together, which a single pattern
    // cannot give.
    const Paths smallPoints = {site / "castle00/checkd321", site / "castle01/checkd322"};
    // Keeps the shovel, which the big castle still needs.
    const auto smallCastle = [&](int k) -> Puzzle {
        const Path plot = (site / "castle0#").Nth(k);
        return ItemUse{.point = smallPoints[k],
                       .item = kShovel,
                       .keepsItem = true,
                       .done = kSmallCastleBuilt + k,
                       .lasting = {Show(plot / "castle"), Hide(plot / "sand")},
                       .live = Talk("talk_map003")};
    };
    // The big castle uses up the shovel, so it also hides the points of small castles that could
    // no longer be built. The hammer lies below the castle's own object.
    return {
        RowOf(smallPoints.Count(), smallCastle),
        ItemUse{.point = site / "checkd305",
                .item = kShovel,
                .done = kBigCastleBuilt,
                .lasting = {Show(site / "castle"), Hide(smallPoints)},
                .live = Talk("talk_map004")},
        PickUp{.point = site / "castle/checkd306", .item = kHammer, .taken = kHammerTaken},
        ItemUse{.point = gate / "checku312",
                .item = kHammer,
                .done = kDoorBroken,
                .lasting = {Hide(gate / "door"), Show(gate / "cracked")}},
    };
}

// Like the harbour's line of bars, but each is examined to turn it by a quarter, a degree in a frame.
Puzzle SpareBars() {
    // Static, so that the lambda in the judge can read it without a capture.
    static constexpr float kAnswer[] = {0, 180, 180, 90};
    // Half of the one-degree step, so that a turning bar cannot jump over its target.
    constexpr float kTolerance = 0.5f;
    const Path site = Map() / "Gimic10";
    const Paths bars = (site / "Piller0#/bar").Range(0, 3);
    // Fixes the target once, at the start of the turn. CheckVec keeps it because
    // ClearCountersAtRest() leaves the counters alone during a wait.
    const auto aim = [](Context& context, SceneObject& bar) { context.work.CheckVec = FoldAngle(Yaw(bar) + 90); };
    const auto turn = [](Context& context, SceneObject& bar) {
        SetYaw(bar, Yaw(bar) + 1);
        return IsNear(Yaw(bar), context.work.CheckVec, kTolerance);
    };
    const Script judge =
        If(AllOf(bars, [](const SceneObject& bar, int k) { return IsNear(Yaw(bar), kAnswer[k], kTolerance); }),
           {Show(site / "checku329"), Play("Open", site / "Piller/Piller_futa")});
    // Examining a bar sets its target and begins a wait, and each frame of the wait turns it by a
    // degree, about ninety in all. When it arrives the wait ends and all four bars are compared
    // with the answer, so they may be set in whatever order. Bar 0 belongs to checku325, bar 3 to
    // checku328.
    return Spare(RowOf(bars.Count(), [&](int k) {
        return CheckPoint{.point = Anywhere("checku#").Nth(325 + k),
                          .onExamine = {Play("Map01_PushButtonGimic08", (site / "Piller0#/button0#/button").Nth(k)),
                                        With(bars[k], aim), BeginWait()},
                          .onWait = If(Ask(bars[k], turn), {EndWait(), judge})};
    }));
}

}  // namespace

// HarbourBed() names stage 8 too, but is a separate area with its own scene.
Area SunsetDunes() {
    return {
        .scene = "Standard08",
        .map = Map(),
        .stages = {8},
        .puzzles = {StoneWheel(), OrbAltar(), RuneButtons(), HighChest(), SandCastles(), SpareBars()},
    };
}

}  // namespace tide::puzzles::group3
