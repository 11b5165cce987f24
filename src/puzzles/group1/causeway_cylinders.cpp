/*
 * Covers two stages on one site: a wrench undoes a bolted plate, and the panel under it turns
 * three cylinders until they stand upright and give up the hammer. A press gives each cylinder a
 * target and clears the arrival bits; the motion then turns them frame by frame and judges once
 * the three bits are set. CheckCntF0 serves first as the bolts' timer and later as a cylinder's
 * target, which works because the panel is shown only when the plate goes.
 */
#include <array>

#include "puzzles/group1/group1.h"
#include "puzzles/script/context.h"
#include "puzzles/script/shapes.h"

namespace tide::puzzles::group1 {
namespace {

constexpr Entry kBoltTurns{6, 0};  // One for each of four bolts, and a fifth that lifts the plate.
constexpr Entry kCylindersSolved{22, 0};
constexpr Entry kHammerTaken{22, 1};

constexpr int kBoltCount = 4;
constexpr float kSecondsPerBolt = 1;

// The pointers to members give each cylinder its own pair of work fields, so Aim and Turn need no
// separate cases.
struct Cylinder {
    int turn;  // Degrees for each press that moves it.
    float start;
    float PuzzleWork::*target;
    int PuzzleWork::*wholeTarget;
};
// From the starts, two presses of button 0, two of button 1 and three of button 2 solve it: the
// cylinders move five, five and four times, and 225 - 5 * 45, 300 - 5 * 60 and -240 + 4 * 60 are
// all 0.
constexpr std::array kCylinders = {
    Cylinder{-45, 225, &PuzzleWork::CheckCntF0, &PuzzleWork::CheckCnt0},
    Cylinder{-60, 300, &PuzzleWork::CheckCntF1, &PuzzleWork::CheckCnt1},
    Cylinder{60, -240, &PuzzleWork::CheckCntF2, &PuzzleWork::CheckCnt2},
};
constexpr int kCylinderCount = std::ssize(kCylinders);
constexpr int kLeftAloneBy[kCylinderCount] = {1, 0, 2};  // Each button turns the other two.
constexpr int kAllArrived = (1 << kCylinderCount) - 1;
constexpr float kSpeed = 45;  // Degrees a second.
constexpr float kTolerance = 5;
constexpr int kGrid = 5;  // Targets are whole multiples of this.

Path Site() { return Path("/BeachMap01/Gimic06"); }

Paths Buttons() { return (Site() / "button_0#").Range(0, kCylinderCount - 1); }

// One use of the wrench undoes all four bolts, a second apart, and bares the three buttons.
Puzzle BoltedPlate() {
    const Path plate = Site() / "checkd102";
    const auto unscrew = [&](int k) { return Play("Map01_Brad", (plate / "brad0#/brad").Nth(k)); };
    const Script plateLifts = {Hide(plate), Show({Site() / "checkg105", Buttons()})};
    const Script startTimer([](Context& context) { context.work.CheckCntF0 = kSecondsPerBolt; });
    // Going back to GetStart runs the live part again, which restarts the timer and takes the next
    // bolt.
    const Script examineAgainInTime([](Context& context) {
        context.work.CheckCntF0 -= context.world.FrameTime();
        if (context.work.CheckCntF0 < 0) context.player.SetCheckState(Player2::checkState::GetStart);
    });
    const Script notBelowZero = If(!AtLeast(kBoltTurns, 0), Write(kBoltTurns, 0));  // A damaged save must not stall.
    // The wrench is spent here and not before, since keepsItem has to hold on to it through five
    // passes.
    const Script finish = {EndWait(), plateLifts, Script(&Context::DropActionButton), Spend(kCleanWrench)};
    // With the count at 0 to 3 a bolt turns; at 4 Choose has none left, and the pass raises the
    // count to 5 and lifts the plate, a second after the last bolt. The end is tested after
    // Increase for that reason.
    return {
        ItemUse{.point = plate,
                .item = kCleanWrench,
                .keepsItem = true,
                .pointStays = true,
                .live = {BeginWait(), startTimer, notBelowZero, Choose(kBoltTurns, Numbered(kBoltCount, unscrew)),
                         Increase(kBoltTurns), If(AtLeast(kBoltTurns, kBoltCount + 1), finish)},
                .refusal = Talk("talk_map101"),
                .onWait = examineAgainInTime},
        RowOf(kBoltCount,
              [&](int k) {
                  return Restore{AtLeast(kBoltTurns, k + 1), unscrew(k)};
              }),
        Restore{AtLeast(kBoltTurns, kBoltCount + 1), plateLifts},
    };
}

// A turning cylinder gets a whole target on the grid, so small errors do not build up: 180.2 - 45
// rounds to 135. One left alone gets its own roll, which Turn finds reached on the first frame.
void Aim(PuzzleWork& work, const Cylinder& cylinder, float roll, bool turns) {
    work.*cylinder.wholeTarget = int(std::nearbyint(turns ? roll + cylinder.turn : roll));
    work.*cylinder.target = turns ? FoldAngle(work.*cylinder.wholeTarget / kGrid * kGrid) : roll;
}

void Turn(Context& context, SceneObject& object, int k) {
    PuzzleWork& work = context.work;
    // A turn of 45 degrees ends before one of 60, so a cylinder that has arrived holds still while
    // the others go on.
    if (work.CheckFinish & 1 << k) return;
    const float direction = kCylinders[k].turn < 0 ? -1 : 1;
    const float target = work.*kCylinders[k].target;
    const float roll = Roll(object) + direction * kSpeed * context.world.FrameTime();
    // A target that seems to lie half a circle or more behind is really ahead, across 0.
    const float overshoot = direction * (roll - target);
    // For the first cylinder, which turns down, roll 224 with target 180 gives -44 and it goes on;
    // 179.5 gives 0.5 and it stops on 180. Roll -0.5 with target 315 gives 315.5, so it goes on.
    const bool arrived = overshoot >= 0 && overshoot < 180;
    SetRoll(object, arrived ? target : roll);
    if (arrived) work.CheckFinish |= 1 << k;
}

Script LogRolls(const Paths& cylinders) {
    return Script([cylinders](Context& context) {
        const PuzzleWork& work = context.work;
        Log::Debug("CheckCntF0:{} {} 1:{} {} 2:{} {}", work.CheckCntF0, Roll(context.At(cylinders[0])), work.CheckCntF1,
                   Roll(context.At(cylinders[1])), work.CheckCntF2, Roll(context.At(cylinders[2])));
    });
}

}  // namespace

// Each button turns two of three cylinders. All upright, they open on the hammer.
Puzzle Cylinders() {
    const Path point = Site() / "checkg105";
    const Path hammer = Site() / "Cylinder/woodenplate01/checkd106";
    const Paths cylinders = (Site() / "Cylinder/cylinder0#").Range(0, kCylinderCount - 1);
    const Script solved = {Hide({point, cylinders, Buttons()}),
                           Show({Site() / "Cylinder_After", Site() / "Button_After"})};
    // Kept apart from solved because in play it waits for the scene, while Restore runs both at
    // once.
    const Script opens = {Show(hammer), Play("Map01_CilinderOpen", Site() / "Cylinder")};
    const CameraScene scene{.name = "DemoCamera_checkg105",
                            .camera = "Map01_Gimic06Camera",
                            .seconds = 2,
                            .then = {opens, Sound("SE_Open")}};

    const auto press = [&](int button) {
        const auto aim = [&](int k) {
            return With(cylinders[k], [k, button](Context& context, SceneObject& cylinder) {
                // The cylinder left alone is aimed as well; without a fresh target its bit might
                // not be set and the motion would not end.
                Aim(context.work, kCylinders[k], Roll(cylinder), k != kLeftAloneBy[button]);
                context.work.CheckFinish = 0;
            });
        };
        return StartMotion(gimmickState::On, {ForEach(kCylinderCount, aim), PushButton(Buttons()[button] / "button")});
    };
    const auto turn = [&](int k) {
        return With(cylinders[k], [k](Context& context, SceneObject& cylinder) { Turn(context, cylinder, k); });
    };
    const Condition allArrived([](Context& context) { return context.work.CheckFinish == kAllArrived; });
    const Script judge = If(AllUpright(cylinders, kTolerance), {solved, scene.After(0.5f), Write(kCylindersSolved)});
    // Returns the cylinders to the table's starts, from which the button presses can be counted
    // again.
    const Script turnBack = ForEach(kCylinderCount, [&](int k) { return TurnTo(cylinders[k], kCylinders[k].start); });
    return {
        BoltedPlate(),
        Panel{.point = point, .kind = PanelKind::check3, .press = press},
        Motion{.step = {ForEach(kCylinderCount, turn), If(allArrived, {LogRolls(cylinders), EndMotion(), judge})}},
        CheckPoint{.point = Anywhere("checku117"),
                   .onExamine = {turnBack, PushButton(Site() / "pillerlong/button", "Map01_PushButtonGimic02")}},
        scene,
        Restore{Is(kCylindersSolved), {opens, solved}},
        PickUp{.point = hammer, .item = kHammer, .taken = kHammerTaken},
    };
}

}  // namespace tide::puzzles::group1
