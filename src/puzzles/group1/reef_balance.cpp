/*
 * Runs a two-pan balance that uncovers an emblem once both pans hold equal, nonzero mass.
 * Examining a pan places or takes back weights, then Weigh stores the verdict and the bar's target
 * roll. Swing turns the bar towards it frame by frame, and the success script waits for the bar to
 * rest. Both pans share the verdict entry, so either one can finish the puzzle. The Restores
 * rebuild weights, tilt and opened shrine from the entries.
 */
#include "puzzles/group1/group1.h"
#include "puzzles/script/context.h"
#include "puzzles/script/shapes.h"

namespace tide::puzzles::group1 {
namespace {

constexpr Entry kRightPan{11, 0};  // Five slots, each with its own item or kNoItem.
constexpr Entry kLeftPan{11, 5};
constexpr Entry kVerdict{11, 10};
constexpr Entry kEmblemTaken{26, 0};

constexpr int kBothEmpty = -1, kBalanced = 0, kRightHeavier = 1, kLeftHeavier = 2;

struct Weight {
    int item, slot, mass;
};
// With one of each on the pans the masses total 70, so level means 35 a side: 22 + 13 against 5 +
// 30. Leaving a weight off gives no other match.
constexpr Weight kWeights[] = {{kLargeWeight, 0, 22}, {kSmallWeight, 1, 5}, {kMiddleWeight, 3, 13}, {kAirTank, 4, 30}};

constexpr float kTilt = 20;
constexpr float kSwingStep = 0.5f;  // Degrees in a frame.
constexpr int kLeastWeighingFrames = 60;

Path Bar() { return Path("/BeachMap06/Gimic11/balance00/bar"); }

int MassOn(const Context& context, Entry pan) {
    int mass = 0;
    // The large weight is item 0, so a 0 in slot 0 counts as 22, and an empty slot has to hold
    // kNoItem instead.
    for (const Weight& weight : kWeights) mass += context.Get(pan + weight.slot) == weight.item ? weight.mass : 0;
    return mass;
}

void Weigh(Context& context) {
    const int right = MassOn(context, kRightPan), left = MassOn(context, kLeftPan);
    context.work.CheckCnt1 = 0;
    if (right == left) {
        context.Set(kVerdict, right > 0 ? kBalanced : kBothEmpty);
        context.work.CheckVec = 0;
    } else {
        context.Set(kVerdict, right > left ? kRightHeavier : kLeftHeavier);
        context.work.CheckVec = right > left ? kTilt : -kTilt;
    }
}

// True once the bar is at rest and the player has had time to see it.
bool Swing(Context& context, SceneObject& bar) {
    const float target = context.work.CheckVec;
    // Measured before the step, so the frame that snaps the bar to its target still returns false.
    // From level to 20 takes 40 steps, and the 60-frame minimum decides; from -20 to 20 takes 80,
    // and the roll decides.
    const float toGo = AngleBetween(Roll(bar), target);
    SetRoll(bar, std::abs(toGo) <= kSwingStep ? target : Roll(bar) + std::copysign(kSwingStep, toGo));
    return ++context.work.CheckCnt1 >= kLeastWeighingFrames && toGo == 0;
}

// A weight in hand goes on the pan; an empty hand takes back as many as there are free slots for.
Puzzle Pan(const Path& point, const Path& tray, Entry pan, const Script& onBalanced) {
    Puzzle puzzle;
    Script place = Talk("talk_00");
    Script takeBack;
    for (const Weight& weight : kWeights) {
        const Entry slot = pan + weight.slot;
        const Path look = (tray / "item0100#").Nth(weight.item);
        // The script built so far becomes the else branch, so a held weight finds its own row, and
        // talk_00 is left for the rest, including a weight whose slot on this pan is already
        // filled.
        place = If(Holding(weight.item) && !Is(slot, weight.item),
                   {Show(look), Write(slot, weight.item), Spend(weight.item), Click()}, place);
        takeBack = {takeBack,
                    If(Is(slot, weight.item), IfRoom({Give(weight.item), Write(slot, kNoItem), Hide(look), Click()}))};
        puzzle.Add(Restore{Is(slot, weight.item), Show(look)});
    }
    const Condition isEmpty([pan](Context& context) { return MassOn(context, pan) == 0; });
    const Script use = If(EmptyHanded(), If(isEmpty, Talk("talk_map600"), takeBack), place);
    puzzle.Add(CheckPoint{.point = point,
                          .onExamine = If(!Is(kVerdict, kBalanced), {BeginWait(), use, Script(Weigh)}),
                          .onWait = If(Ask(Bar(), Swing), {EndWait(), If(Is(kVerdict, kBalanced), onBalanced)})});
    return puzzle;
}

}  // namespace

// 22 and 13 against 5 and the air tank give up the door's emblem.
Puzzle Balance() {
    const Path shrine("/BeachMap06/Gimic11/stoneobject");
    const Path right = Bar() / "checku115", left = Bar() / "checku116";
    const Script opens = {Show(shrine / "checku120"), Hide({right, left}), Play("HintPanelOpen", shrine)};
    const Script onBalanced = {opens, CameraCut("Map06_Gimic11Camera", 1.55f)};
    return {
        Pan(right, Bar() / "woodboxr", kRightPan, onBalanced),
        Pan(left, Bar() / "woodboxl", kLeftPan, onBalanced),
        Restore{Is(kVerdict, kRightHeavier), TurnTo(Bar(), kTilt)},
        Restore{Is(kVerdict, kLeftHeavier), TurnTo(Bar(), -kTilt)},
        Restore{Is(kVerdict, kBalanced), opens},
        PickUp{.point = shrine / "checku120", .item = kDoorEmblem, .text = "talk_item604", .taken = kEmblemTaken},
    };
}

}  // namespace tide::puzzles::group1
