/*
 * Runs the cove's two machines that move over many frames, the shell pillars and the picture
 * discs. A press stores its aim in the shared work fields and the player, then starts a motion;
 * the motion's step moves one object a little at a time and, on arrival, ends the motion and
 * judges the whole set. A right answer swaps the moving parts for finished ones, starts a camera
 * scene and writes an entry for Restore. One motion has to end before the next is aimed, since
 * they share fields.
 */
#include "puzzles/group0/group0.h"
#include "puzzles/script/context.h"
#include "puzzles/script/shapes.h"

namespace tide::puzzles::group0 {
namespace {

constexpr Entry kShellsFitted{3, 0};      // 0 to 4.
// Must follow kShellsFitted directly, because SparePillarPoints reads {3, 0} to {3, 3} as one row.
constexpr Entry kSpareShellFitted{3, 1};  // Three.
constexpr Entry kPillarsSolved{3, 4};
// Follows {20, 0} to {20, 2} in wreck_cove.cpp, so a new entry has to be checked against both
// files.
constexpr Entry kDiscPanelSeen{20, 3};
constexpr Entry kDiscsSolved{22, 0};
constexpr Entry kDiscGemTaken{22, 1};

constexpr int kPillarCount = 4;
constexpr float kNotch = 0.5f;
constexpr float kTopNotch = 3 * kNotch;
constexpr float kPillarTolerance = 0.1f;
// Heights of 1, 1.5, 0 and 0.5. The tolerance of 0.1 absorbs the rounding of many small steps, yet
// is far less than a notch.
constexpr float kPillarAnswer[kPillarCount] = {2 * kNotch, 3 * kNotch, 0, kNotch};
constexpr float kPillarStep = 0.05f;  // In a frame.
constexpr float kNudgeStep = 0.025f;

constexpr int kDiscCount = 5;
constexpr float kDiscTurn = 72;
constexpr float kDiscSpeed = 120;  // Degrees a second.
constexpr float kDiscTolerance = 5;

Path PillarYard() { return Path("/BeachMap00/map_00/Gimic05"); }

Paths Pillars() { return (PillarYard() / "Piller00#").Range(0, kPillarCount - 1); }

Condition PillarsAtAnswer() {
    return AllOf(Pillars(), [](const SceneObject& pillar, int k) {
        return std::abs(Height(pillar) - kPillarAnswer[k]) < kPillarTolerance;
    });
}

Script ChestUnlocks() { return {Hide(PillarYard() / "chest_close"), Show(PillarYard() / "chest_open")}; }

Script ChestOpens() { return Play("ChestOpen", PillarYard() / "chest_open"); }

// One notch up, or from the top all the way down.
Script AimPillar(int k) {
    // CheckCount holds the direction and CheckVec the distance left: at height 1.5 they become -1
    // and 1.5, at 0.5 they become 0 and 0.5. The stored k picks the branch of the motion in
    // ShellPillars.
    return With(Pillars()[k], [k](Context& context, SceneObject& pillar) {
        const bool atTop = Height(pillar) > kTopNotch - kPillarTolerance;
        context.player.SetGimmicCheckID(k);
        context.work.CheckCount = atTop ? -1 : 0;
        context.work.CheckVec = atTop ? kTopNotch : kNotch;
    });
}

// True when it has gone the distance.
bool MovePillar(Context& context, SceneObject& pillar) {
    const bool sinks = context.work.CheckCount != 0;
    // A rise of 0.5 takes ten calls, a fall of 1.5 thirty. Rounding could leave a trace above 0
    // after the last one, so less than half a step counts as done.
    SetHeight(pillar, sinks ? std::max(Height(pillar) - kPillarStep, 0.0f) : Height(pillar) + kPillarStep);
    context.work.CheckVec -= kPillarStep;
    return context.work.CheckVec < kPillarStep / 2;
}

// One notch up; from the top it comes round from below. The half steps allow for rounding.
bool NudgePillar(Context& context, SceneObject& pillar) {
    // From 1.5 the first call jumps to -0.475 and nineteen more climb to 0, twenty calls like any
    // other notch. CheckVec counts up here, not down as in MovePillar, and has to start at 0.
    const float height = Height(pillar) + kNudgeStep;
    SetHeight(pillar, height > kTopNotch + kNudgeStep / 2 ? kNudgeStep - kNotch : height);
    context.work.CheckVec += kNudgeStep;
    return context.work.CheckVec > kNotch - kNudgeStep / 2;
}

// The four shell buttons go into the console one by one.
Puzzle ShellConsole() {
    const Path console = PillarYard() / "checku038";
    const Path button = PillarYard() / "button0#";
    // The last shell also trades the console for the panel that works the pillars.
    const auto fitted = [&](int k) -> Script {
        const Script complete = {Hide(console), Show(PillarYard() / "checkg001")};
        return {Show(button.Nth(k)), k == kPillarCount - 1 ? complete : Script()};
    };
    // Choose and the first-time talk need the count as it was before this shell, so Increase stays
    // last: with two fitted, fitted(2) shows button02 and the count becomes 3.
    return {
        ItemUse{.point = console,
                .item = kShellButton,
                .pointStays = true,
                .live = {Choose(kShellsFitted, Numbered(kPillarCount, fitted)),
                         If(Is(kShellsFitted, 0), Talk("talk_map002")), Click(), Increase(kShellsFitted)},
                .refusal = Refuse("talk_map000")},
        RowOf(kPillarCount,
              [&](int k) {
                  // A saved count of 2 replays fitted(0) and fitted(1), and leaves the console in
                  // place.
                  return Restore{AtLeast(kShellsFitted, k + 1), fitted(k)};
              }),
    };
}

// A socket of its own for each of the other three shells, and pillars that rise when they are examined.
Puzzle SparePillarPoints() {
    const struct {
        std::string_view point, button;
    } sockets[] = {{"checku032", "button03"}, {"checku039", "button01"}, {"checku040", "button02"}};
    const auto socket = [&](int k) -> Puzzle {
        // The socket's entry is written before the row is read, or the last shell would not count
        // itself. The row starts with the console's count, which has to be exactly 1.
        return ItemUse{.point = PillarYard() / sockets[k].point,
                       .item = kShellButton,
                       .live = {Show(PillarYard() / sockets[k].button), Click(), Write(kSpareShellFitted + k),
                                If(Reads(kShellsFitted, {1, 1, 1, 1}), Show(PillarYard() / "checkg001"))},
                       .refusal = Refuse("talk_map000")};
    };
    const auto nudge = [](int k) -> Puzzle {
        // Asking NudgePillar also moves the pillar by a step, so the question is repeated while
        // waiting until a full notch is done, and only then are the heights judged.
        return CheckPoint{.point = Anywhere("checku00#").Nth(k),
                          .onExamine = {BeginWait(), Script([](Context& context) { context.work.CheckVec = 0; })},
                          .onWait = If(Ask(Pillars()[k], NudgePillar),
                                       {EndWait(), If(PillarsAtAnswer(), {ChestUnlocks(), ChestOpens()})})};
    };
    return Spare({RowOf(std::ssize(sockets), socket), RowOf(kPillarCount, nudge)});
}

// Needs the object and target that aim stores. A disc at 288 is aimed at 0, where roll >= target
// would be true at once; there a roll under 180 shows that 0 has been crossed. Landing on the
// target itself keeps errors from adding up over many presses.
bool TurnDisc(Context& context) {
    SceneObject& disc = *context.player.GimmickObject();
    const float target = context.work.GimmickVec;
    const float roll = TurnedOn(Roll(disc), kDiscSpeed * context.world.FrameTime());
    const bool arrived = target == 0 ? roll < 180 : roll >= target;
    SetRoll(disc, arrived ? target : roll);
    return arrived;
}

}  // namespace

// Each button moves one of four pillars by a notch. At the heights of the sunken pillars they open the chest.
Puzzle ShellPillars() {
    const Path point = PillarYard() / "checkg001";
    // Leaves out the lid's movement, which waits for the scene during play; Restore has no scene
    // and adds ChestOpens itself.
    const Script solved = {Hide({point, Pillars()}), Show(PillarYard() / "PillerAfter"), ChestUnlocks()};
    const CameraScene scene{.name = "DemoCamera_chekg001",
                            .camera = "Map00_Gimic02Camera",
                            .seconds = 2,
                            .then = {ChestOpens(), Sound("SE_Open")}};
    const auto press = [](int k) {
        // The state has to be the one named in the Motion below, or the press would not drive it.
        return StartMotion(gimmickState::On3,
                           {AimPillar(k), PushButton((PillarYard() / "button0#/button").Nth(k), "RockButtonStart")});
    };
    const Script judge = If(PillarsAtAnswer(), {solved, scene.After(1), Write(kPillarsSolved)});
    const auto move = [&](int k) { return If(Ask(Pillars()[k], MovePillar), {EndMotion(), judge}); };
    return {
        ShellConsole(),
        Panel{.point = point, .kind = PanelKind::check4s, .press = press},
        Motion{gimmickState::On3,
               Choose([](Context& context) { return context.player.GimmicCheckID(); }, Numbered(kPillarCount, move))},
        scene,
        Restore{Is(kPillarsSolved), {solved, ChestOpens()}},
        SparePillarPoints(),
    };
}

// On the terrace five discs turn by fifths until they form one picture, which gives up the second gem.
Puzzle PictureDiscs() {
    const Path terrace("/BeachMap00/map_00/Gimic04");
    const Path point = terrace / "checkg004";
    const Path gem = terrace / "checku033";
    const Paths discs = (terrace / "stone0#").Range(0, kDiscCount - 1);
    // The gem comes into view with the finished picture, which is what makes the PickUp below
    // reachable.
    const Script solved = {Hide({point, discs}), Show({terrace / "Stone_After", gem}),
                           Play("Open", terrace / "gimic_stone_piller/Piller_futa")};
    const CameraScene scene{.name = "DemoCamera_chekg004", .camera = "Map00_Gimic04Camera", .seconds = 3};
    const auto aim = [](Context& context, SceneObject& disc) {
        context.player.SetGimmickObject(disc);
        context.work.GimmickVec = TurnedOn(Roll(disc), kDiscTurn);
    };
    return {
        Panel{.point = point,
              .kind = PanelKind::check5,
              .press =
                  [&](int k) {
                      return StartMotion(gimmickState::On, {Click(), With(discs[k], aim)});
                  },
              .whileUp = Write(kDiscPanelSeen),
              .takesStrayPresses = true},
        Motion{.step = If(Condition(TurnDisc), {EndMotion(), If(AllUpright(discs, kDiscTolerance),
                                                                {solved, scene.After(1), Write(kDiscsSolved)})})},
        scene,
        Restore{Is(kDiscsSolved), solved},
        PickUp{.point = gem, .item = kGreenGem, .text = "talk_item003", .taken = kDiscGemTaken},
    };
}

}  // namespace tide::puzzles::group0
