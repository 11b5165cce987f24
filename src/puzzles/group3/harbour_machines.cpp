#include "puzzles/group3/group3.h"
#include "puzzles/script/context.h"
#include "puzzles/script/shapes.h"

namespace tide::puzzles::group3 {
namespace {

constexpr Entry kTurningBar{14, 0};  // 0, one more than the bar's number, or kBarsSolved.
constexpr Entry kGearPhase{15, 0};   // Which of the three runs of turns this is, or kGearSolved.
constexpr Entry kGearTurns{15, 1};   // Three: one for each run.
constexpr Entry kGearState{15, 4};
constexpr Entry kGearPresses{15, 5};
constexpr Entry kDamOpen{21, 22};
constexpr Entry kChestKeyTaken{21, 23};
constexpr Entry kTileTaken{21, 31};
constexpr Entry kLighterTaken{21, 37};

constexpr int kBarCount = 4, kBarsSolved = 5;
constexpr float kBarTurn = 90;
constexpr float kBarSpeed = 90;  // Degrees a second.
constexpr int kBarTolerance = 10;

constexpr int kStoneCount = 5;
constexpr float kLevels[] = {0, 0.35f, 0.7f, 1.05f, 1.4f};
constexpr int kStoneAnswer[kStoneCount] = {1, 2, 4, 0, 3};
constexpr float kStoneStep = 0.05f;  // In a frame. The scene sets the stones at multiples of this.

constexpr int kGearSolved = 3;
constexpr int kUnsettled = 0, kAtRest = 1, kTurningBack = 2, kTurningOn = 3;
constexpr float kTooth = 45;
constexpr float kGearSpeed = 60;  // Degrees a second.
constexpr int kGearPressesInAll = 13;

Path Map() { return Path("/BeachMap09"); }

// GimmickVec is where the turn began. True when it is over.
bool TurnBar(Context& context, SceneObject& bar) {
    const float start = context.work.GimmickVec;
    const float yaw = TurnedOn(Yaw(bar), kBarSpeed * context.world.FrameTime());
    const bool isOver = std::abs(AngleBetween(start, yaw)) > kBarTurn;
    SetYaw(bar, isOver ? TurnedOn(start, kBarTurn) : yaw);
    return isOver;
}

// The level above, or from the top the ground.
float NextLevel(const SceneObject& stone) {
    for (int level = 1; level < std::ssize(kLevels); ++level) {
        if (Height(stone) < kLevels[level] - kStoneStep) return kLevels[level];
    }
    return kLevels[0];
}

bool MoveStone(Context& context, SceneObject& stone) {
    const float target = context.work.GimmickVec;
    const float height = Height(stone) + (target == 0 ? -kStoneStep : kStoneStep);
    const bool arrived = std::abs(height - target) < kStoneStep / 10;
    SetHeight(stone, arrived ? target : height);
    return arrived;
}

// A gear that was left in mid-turn goes to the nearest tooth.
void SettleGear(Context&, SceneObject& gear) { SetRoll(gear, kTooth * std::round(Roll(gear) / kTooth)); }

// GimmickVec is where the turn began. True when it is over.
bool TurnGear(Context& context, SceneObject& gear) {
    const float direction = context.Get(kGearState) == kTurningOn ? 1 : -1;
    const float start = context.work.GimmickVec;
    const float roll = Roll(gear) + direction * kGearSpeed * context.world.FrameTime();
    const bool isOver = std::abs(AngleBetween(start, roll)) >= kTooth;
    SetRoll(gear, isOver ? start + direction * kTooth : roll);
    return isOver;
}

Script NoteStart(const Path& piece, float (*angleOf)(const SceneObject&)) {
    return With(piece, [angleOf](Context& context, SceneObject& object) { context.work.GimmickVec = angleOf(object); });
}

// They swell under a finger, and look ready again when the gear is.
Script ShrinkScreenButtons() {
    constexpr float kRestingScale = 0.8f;
    return Script([buttons = Path("/BeachGameGUI/Main/Button_2yoko/0#").Range(0, 1)](Context& context) {
        for (const Path& button : buttons) context.At(button).SetLocalScale(Vec3(kRestingScale));
    });
}

}  // namespace

// Each button turns a bar by a quarter. All in one line, they give up the lighter.
Puzzle LineOfBars() {
    const Path site = Map() / "Gimic10";
    const Path point = site / "checkg305", lighter = site / "checku329";
    const Paths buttons = (site / "button0#").Range(0, kBarCount - 1);
    const Paths bars = (site / "Piller0#/bar").Range(0, kBarCount - 1);
    const Script solved = {Hide({point, buttons, (site / "Piller0#").Range(0, kBarCount - 1)}),
                           Show(site / "Buttonafter")};
    const Script lidOpens = {Show(lighter), Play("Open", site / "Piller/Piller_futa")};
    const CameraScene scene{.name = "DemoCamera_checkg305",
                            .camera = "Map09_Gimic10",
                            .seconds = 1.5f,
                            .then = {lidOpens, Sound("SE_Slide"), Write(kTurningBar, kBarsSolved)}};
    const auto press = [&](int k) -> Script {
        return {If(Is(kTurningBar, 0), {Write(kTurningBar, k + 1), NoteStart(bars[k], Yaw)}),
                PushButton(buttons[k] / "button")};
    };
    const Condition inLine = AllOf(bars, [](const SceneObject& bar, int) { return int(Yaw(bar)) <= kBarTolerance; });
    const auto turn = [&](int k) {
        return If(Ask(bars[k], TurnBar), {Write(kTurningBar, 0), If(inLine, {solved, scene.After(1)})});
    };
    return {
        Panel{.point = point,
              .kind = PanelKind::check4,
              .press = press,
              .whileUp =
                  Choose([](Context& context) { return context.Get(kTurningBar) - 1; }, Numbered(kBarCount, turn))},
        scene,
        Restore{Is(kTurningBar, kBarsSolved), {lidOpens, solved}},
        // The dunes' spare bars give up a point of the same name.
        PickUp{.point = Anywhere(lighter.Name()), .item = kLighter, .taken = kLighterTaken},
        Restore{Is(kLighterTaken), Hide(lighter)},
    };
}

// Five stones at the heights in the bottle's message open the dam, and give up the sunken chest's key.
Puzzle DamStones() {
    const Path site = Map() / "Gimic11";
    const Path point = site / "checkg302", key = site / "checku333";
    const Paths stones = (site / "ruins/Stone0#").Range(0, kStoneCount - 1);
    const Script solved = {Hide({point, site / "ruins"}), Show(site / "ruinsafter")};
    const Script opens = {Play("Map03_Dam", site / "dam"), Play("Open", site / "Piller/Piller_futa"), Show(key)};
    const CameraScene scene{.name = "DemoCamera_checkg302",
                            .camera = "Map09_Gimic11",
                            .seconds = 7.3f,
                            .then = {opens, Discard(kMessage), Write(kDamOpen)}};
    const auto press = [&](int k) {
        return StartMotion(gimmickState::On,
                           {PushButton((site / "ruins/button0#/button").Nth(k)), AimPiece(stones, k, NextLevel)});
    };
    const Condition atAnswer =
        AllOf(stones, [](const SceneObject& stone, int k) { return Height(stone) == kLevels[kStoneAnswer[k]]; });
    return {
        Panel{.point = point, .kind = PanelKind::check5, .press = press, .takesStrayPresses = true},
        Motion{.step = MovePiece(stones, MoveStone, If(atAnswer, {solved, scene.After(1)}))},
        scene,
        Restore{Is(kDamOpen), {opens, solved}},
        PickUp{.point = key, .item = kSunkenChestKey, .taken = kChestKeyTaken},
    };
}

// Like a safe's: three teeth back, six on and four back give up the mosaic's tile.
Puzzle CombinationGear() {
    const Path site = Map() / "Gimic15";
    const Path point = site / "checkg303", gear = site / "gear", tile = site / "checkd311";
    const Paths buttons = (site / "button0#").Range(0, 1);
    const Script solved = {Hide({point, buttons}), Show(site / "Buttonafter")};
    const Script opens = {Play("Map03_Gimic15Futa", site / "ruin"), Show(tile), Hide(site / "atari")};
    const CameraScene scene{.name = "DemoCamera_checkg303",
                            .camera = "Map09_Gimic15Camera",
                            .seconds = 1.5f,
                            .then = {opens, Sound("SE_Open")}};

    const auto countIn = [](int run) -> Script { return {Write(kGearPhase, run), Increase(kGearTurns + run)}; };
    const Script counting[] = {Choose(kGearPhase, {countIn(0), countIn(2), countIn(2)}),
                               Choose(kGearPhase, {countIn(1), countIn(1)})};
    const auto press = [&](int k) {
        return If(Is(kGearState, kAtRest),
                  {Write(kGearState, k == 0 ? kTurningBack : kTurningOn), NoteStart(gear, Roll), counting[k],
                   Increase(kGearPresses), PushButton(buttons[k] / "button")});
    };
    const Condition unsolved = !AtLeast(kGearPhase, kGearSolved);
    const Script startOver = {Write(kGearPhase, 0), Fill(kGearTurns, 3), Write(kGearState, kUnsettled),
                              Write(kGearPresses, 0)};
    const Script judge = {
        If(Is(kGearPhase, 2) && Reads(kGearTurns, {3, 6, 4}), {Write(kGearPhase, kGearSolved), solved, scene.After(1)}),
        If(AtLeast(kGearPresses, kGearPressesInAll) && unsolved, {WrongAnswer(), startOver})};
    const Script settle = {With(gear, SettleGear), Write(kGearState, kAtRest)};
    const Script turn = If(Ask(gear, TurnGear), {Write(kGearState, kAtRest), ShrinkScreenButtons(), judge});
    return {
        Panel{.point = point,
              .kind = PanelKind::check2s,
              .press = press,
              .whileUp = If(Is(kGearState, kUnsettled), settle, If(!Is(kGearState, kAtRest), turn)),
              .forget = If(unsolved, startOver)},
        scene,
        Restore{Is(kGearPhase, kGearSolved), {opens, solved}},
        PickUp{.point = tile, .item = kTile, .taken = kTileTaken, .lasting = Hide(site / "tile")},
    };
}

}  // namespace tide::puzzles::group3
