/*
 * Assembles the puzzles of a gorge, from a boulder ramp to the gate that leads out. They are
 * chained by items: the beam altar gives the turtle, the turtle wakes the stone head, and the
 * head's buttons give the lighter. The hammer frees the torch, the camp fire lights it, and the
 * burning torch lights the bonfires that give up the door handle. Progress is kept in entries, and
 * Restores replay the lasting part of a solved puzzle without its sounds and scenes.
 */
#include "puzzles/group2/group2.h"
#include "puzzles/script/context.h"
#include "puzzles/script/shapes.h"

namespace tide::puzzles::group2 {
namespace {

constexpr Entry kAltar{0, 0};  // 0, kAltarReached or kAltarSolved.
constexpr Entry kFriezeStep{4, 0};
constexpr Entry kPedestal{4, 1};
constexpr Entry kFriezePresses{4, 2};
constexpr Entry kCampFireLit{5, 0};
constexpr Entry kBonfire{11, 0};  // Nine, each 0 or its place in the order of lighting.
constexpr Entry kBonfiresLit{11, 9};
constexpr Entry kTurtleTaken{20, 0};
constexpr Entry kHammerTaken{20, 1};
constexpr Entry kLidBroken{20, 2};
constexpr Entry kTorchTaken{20, 3};
constexpr Entry kFriezeSolved{21, 0};
constexpr Entry kLighterTaken{21, 1};
constexpr Entry kTorchLit{21, 2};
constexpr Entry kBonfiresSolved{22, 0};
constexpr Entry kHandleTaken{22, 1};
constexpr Entry kDoorOpen{22, 2};

constexpr int kAltarReached = 1, kAltarSolved = 2;
constexpr float kAltarAnswer = 180, kAltarTolerance = 5;
constexpr int kAltarFrames = 61;  // A beam that only sweeps across the shrine does nothing.

constexpr int kLeastBoulderGap = 30, kBoulderGapSpread = 60;  // Frames.
constexpr float kBoulderSeconds = 5;

constexpr int kBonfireCount = 9;
constexpr int kWrongBonfireFrames = 46;

Path Map() { return Path("/BeachMap02"); }

Path Summit() { return Map() / "Gimic00"; }

// Boulders come down the ramp for as long as the character is on it, the first at once.
Puzzle Boulders() {
    const Path model = Summit() / "RollBallObject", source = Summit() / "fallnull";
    // The paths are captured by value, because the script runs long after this function has
    // returned.
    const auto dropInTime = [model, source](Context& context) {
        // Counts down before testing, so a counter at 0 drops a boulder on the first frame. With a
        // gap of 45, the next 45 frames return here and the 46th drops one.
        if (--context.work.GimmickCount >= 0) return;
        SceneObject& boulder = context.world.Copy(
            context.At(model), {.localPosition = context.At(source).Position(), .localRotation = kNoRotation});
        boulder.Show();
        // Each copy is removed after five seconds, or boulders would pile up for as long as the
        // character stays on the ramp.
        boulder.Destroy(kBoulderSeconds);
        context.work.GimmickCount = kLeastBoulderGap + context.world.GetRandom().Int(0, kBoulderGapSpread);
    };
    return {
        Zone{Anywhere("checko200"), Script(dropInTime, Objects({model, source}))},
        Zone{Summit() / "checko203", {Hide(Summit() / "checko203"), Talk("talk_map202")}},
    };
}

// The altar is pushed round until its beam rests on the shrine, which cracks open on the turtle.
Puzzle BeamAltar() {
    const Path altar = Summit() / "rollalter";
    const Path turtle = Summit() / "checku200";
    const Path seal = Summit() / "altarbefore", glow = seal / "aimed";
    const Path lens = altar / "lazer" / "lit";  // Whoever pushes from the beam's side has the shrine behind them.
    // Shared by the live solve and the Restore. The cracking sound is left out, so it is heard
    // just when the altar is solved.
    const Script cracks = {Hide({seal, glow, lens, altar / "lazer"}), Show({Summit() / "cracked", turtle})};
    // Holds with the yaw within 5 degrees of 180, roughly 175 to 185. It turns false once the
    // altar is solved, so the zone cannot light the glow again or start the count anew.
    const Condition onTarget = YawIsNear(altar, kAltarAnswer, kAltarTolerance) && !AtLeast(kAltar, kAltarSolved);
    // The zone writes kAltarReached just when the entry is 0; without that test, walking back in
    // would lower a solved altar from 2 to 1 and lose the solution.
    return {
        EveryFrame{Script(roteteGimicComera, Objects(altar / "rollalternull"))},
        Zone{Anywhere("checko201"),
             {If(Is(kAltar, 0), Write(kAltar, kAltarReached)), If(onTarget, Show({glow, lens}), Hide({glow, lens})),
              HeldFor(kAltarFrames, onTarget, {Write(kAltar, kAltarSolved), cracks, Show(Summit() / "soundcracked")})}},
        Restore{Is(kAltar, kAltarSolved), cracks},
        PickUp{.point = turtle, .item = kTurtle, .text = "talk_item202", .taken = kTurtleTaken},
    };
}

// A yard of five blocks guards the hammer, which breaks the lid over the torch.
Puzzle BlockYard() {
    const Path yard = Map() / "Gimic01";
    // The lid's change is the lasting part and its sound is the live part, so coming back to a
    // broken lid is silent.
    return {
        ResetButton{.point = yard / "checku240", .pieces = (yard / "rock/stone0#").Range(0, 4)},
        PickUp{.point = yard / "checkd202", .item = kHammer, .taken = kHammerTaken},
        ItemUse{.point = Summit() / "checku216",
                .item = kHammer,
                .done = kLidBroken,
                .lasting = {Hide(Summit() / "rockfuta"), Show(Summit() / "crackedfuta")},
                .live = Show(Summit() / "soundcracked")},
        PickUp{.point = Summit() / "checkd211", .item = kTorch, .text = "talk_item200", .taken = kTorchTaken},
    };
}

// The turtle on the pedestal wakes the stone head, whose eyes are two buttons.
Puzzle TurtlePedestal() {
    const Path site = Map() / "Gimic04";
    const Path point = site / "checku203", turtle = site / "stonestatue09";
    const Script placed = {Show(turtle), Hide(point)};
    const Script wakes = {Play("Map02_StoneStatue", site / "stonestatue"), Show(site / "stonestatue/checkg200")};
    const CameraScene scene{.name = "DemoCamera_checku203",
                            .camera = "Map02_Gimic04Camera",
                            .seconds = 1.5f,
                            .then = {wakes, Click(), Spend(kTurtle)}};
    // The entry is written at once, but the turtle leaves the hand in the scene's script, together
    // with the waking of the head.
    const Script place = If(Holding(kTurtle), {Write(kPedestal, kTurtlePlaced), placed, scene.After(1)}, Refuse());
    const Script takeBack = IfRoom({Hide({turtle, point}), Give(kTurtle), Write(kPedestal, kTurtleTakenBack)});
    // Once the entry is not 0, examining takes the turtle back, so it cannot be placed a second
    // time. Taking it back leaves the head awake: the first Restore covers both later states,
    // which needs kTurtleTakenBack to be above kTurtlePlaced. It also shows the turtle, so the
    // Restore that hides it has to come second.
    return {
        CheckPoint{.point = point, .onExamine = If(Is(kPedestal, 0), place, takeBack)},
        scene,
        Restore{AtLeast(kPedestal, kTurtlePlaced), {placed, wakes}},
        Restore{Is(kPedestal, kTurtleTakenBack), Hide(turtle)},
    };
}

// Six presses, as the suns and moons of the frieze run, give up the lighter.
Puzzle FriezeButtons() {
    const std::vector code = {0, 1, 0, 1, 1, 0};
    const int length = std::ssize(code);
    const Path statue = Map() / "Gimic04/stonestatue";
    const Path point = statue / "checkg200", lighter = statue / "checkd204";
    const Paths buttons = (point / "button0#").Range(0, 1);
    const Script solved = {Hide({point, buttons}), Show({statue / "Lighter", (statue / "button0#after").Range(0, 1)})};
    const CameraScene scene{.name = "DemoCamera_checkg200",
                            .camera = "Map02_Gimic04_01Camera",
                            .seconds = 1.35f,
                            .returnsBy = "PlayerCameraOn_checkg200",
                            .then = Play("Map02_StoneStatueOpen", statue)};
    // Solving hides the very point the character is working at, so the player's panel animation
    // and state are set to none here.
    const Script leavePanel([](Context& context) {
        context.player.SetCheckAnim(PanelKind::checkNo);
        context.player.SetCheckState(Player2::checkState::No);
    });
    const Script startOver = {Write(kFriezeStep, 0), Write(kFriezePresses, 0)};
    // kFriezeSolved must be written within the sixth press, because the test for a wrong answer
    // comes right after it.
    const Script solve = If(Is(kFriezeStep, length), {solved, leavePanel, Write(kFriezeSolved), scene.After(1)});
    const auto press = [&](int k) -> Script {
        // Every press is counted, but the step moves on just for a right one. Pressing 0, 0, 1, 0,
        // 1, 1 gives six presses and a step of 5, so the answer is wrong; six right ones out of
        // six are needed. The solved test spares the right sixth press, which also brings the
        // count to six.
        return {PushButton(buttons[k] / "button"), Increase(kFriezePresses),
                If(IsNextIn(code, kFriezeStep, k), {Increase(kFriezeStep), solve}),
                If(AtLeast(kFriezePresses, length) && Is(kFriezeSolved, 0), {startOver, WrongAnswer()})};
    };
    // The lighter can be picked up once the camera has returned, through the Method named by
    // returnsBy. The Restore has no camera to wait for and shows it directly.
    return {
        Panel{.point = point,
              .kind = PanelKind::check2s,
              .press = press,
              .forget = startOver,
              .forgets = Panel::Forgets::WhenAllHidden},
        scene,
        Method{scene.returnsBy, {ReturnCamera(), Show(lighter)}},
        Restore{Is(kFriezeSolved), {solved, scene.then, Show(lighter)}},
        PickUp{.point = lighter,
               .item = kLighter,
               .text = "talk_item201",
               .taken = kLighterTaken,
               .lasting = Hide(statue / "Lighter")},
    };
}

// The lighter starts the camp fire, and that the torch.
Puzzle CampFire() {
    const Path camp = Map() / "Gimic05";
    const Path flames = camp / "checkd206";
    // The torch changes hands when the item window closes, not when the fire is examined. A lit
    // camp fire shows its flames point again on restoring, so the Restore that hides it for a lit
    // torch is listed last.
    return {
        ItemUse{.point = camp / "checkd205",
                .item = kLighter,
                .done = kCampFireLit,
                .lasting = Show({flames, camp / "fire"}),
                .live = Talk("talk_map201"),
                .refusal = Talk("talk_map200")},
        CheckPoint{
            .point = flames,
            .onExamine = If(Holding(kTorch) && Is(kCampFireLit), OpenItemWindow(kBurningTorch), Refuse("talk_map201")),
            .onClose = {Hide(flames), Spend(kTorch), Give(kBurningTorch), Write(kTorchLit)}},
        Restore{Is(kTorchLit), Hide(flames)},
    };
}

// Five of nine bonfires, lit as the constellation runs, give up the door's handle. Any other five go out again.
Puzzle Bonfires() {
    // Bonfires by index, in the order to light them. Index 6 is checku223 and must be the second,
    // so its entry has to hold 2; index 8 is checku225 and has to hold 5.
    constexpr int kOrder[] = {0, 6, 4, 1, 8};
    const Path handle = Summit() / "checkd212";
    const Path bonfire = Summit() / "bonfires/checku#";
    const Paths points = bonfire.Range(217, 225), flames = (bonfire / "fire").Range(217, 225);
    const Script solved = {Hide(Summit() / "bonfires"), Show(Summit() / "bonfiresAfter")};
    const Script opens = {Show(handle), Play("Map02_StoneStatueOpen", Summit() / "statue/stonestatue")};
    const CameraScene scene{.name = "DemoCamera_checku217",
                            .camera = "Map02_Gimic01Camera",
                            .seconds = 3,
                            .then = {opens, Spend(kBurningTorch), Write(kBonfiresSolved)}};
    // Starts as an empty Condition, which has to count as true for the chain of tests to work.
    Condition inOrder;
    for (int place = 0; place < std::ssize(kOrder); ++place)
        inOrder = inOrder && Is(kBonfire + kOrder[place], place + 1);
    // Nothing is judged before the fifth flame. A wrong five starts a wait of 46 frames, which
    // leaves the last flame in view before they all go out.
    const Script judge =
        If(AtLeast(kBonfiresLit, std::ssize(kOrder)), If(inOrder, {solved, scene.After(1)}, BeginWait()));
    // The count lies right behind the nine places and is not part of the Fill, so it is cleared by
    // itself. Clearing one without the other would give wrong places on the next try.
    const Script startOver = {Fill(kBonfire, kBonfireCount), Write(kBonfiresLit, 0)};
    const auto light = [&](int k) -> Puzzle {
        // Must run after the count has gone up: the first bonfire then gets 1, and 0 keeps meaning
        // unlit. The index is captured by value, since the script runs later.
        const Script notePlace([k](Context& context) { context.Set(kBonfire + k, context.Get(kBonfiresLit)); });
        // The torch is kept because five fires need it, and the closing scene spends it. Lighting
        // the same bonfire again does nothing, so it cannot be counted twice.
        return ItemUse{.point = points[k],
                       .item = kBurningTorch,
                       .keepsItem = true,
                       .pointStays = true,
                       .live = If(Is(kBonfire + k, 0), {Increase(kBonfiresLit), notePlace, Show(flames[k]), judge}),
                       .refusal = Refuse("talk_map203"),
                       .onWait = AfterFrames(kWrongBonfireFrames, {Hide(flames), startOver})};
    };
    // No Restore here lights single flames again, so an unfinished try has its places and count
    // cleared to match the dark bonfires.
    return {
        RowOf(kBonfireCount, light),
        scene,
        Restore{Is(kBonfiresSolved), {solved, opens}},
        Restore{!Is(kBonfiresSolved), startOver},
        PickUp{.point = handle, .item = kDoorHandle, .taken = kHandleTaken},
    };
}

Puzzle WayOut() {
    const Path gate = Map() / "Gimic15";
    // The Restore without a condition clears the creature presses whether or not the gate is open,
    // so a half-entered answer is not carried over.
    return {
        HandleDoor{.point = gate / "checku232",
                   .handle = gate / "handle",
                   .door = gate / "Door/door",
                   .open = kDoorOpen,
                   .scene = "DemoCamera_checku232",
                   .camera = "Map02_Gimic15Camera",
                   .delay = 2},
        Restore{.then = Fill(kCreaturePresses, kCreatureCount)},
        Spare(ItemUse{.point = Anywhere("checku202"),
                      .item = kFullBucket,
                      .pointStays = true,
                      .live = {Play("Map02_WaterStart", Map() / "Gimic02/rock"), HideTouched()}}),
    };
}

}  // namespace

Area BoulderGorge() {
    return {
        .scene = "Standard02",
        .map = Map(),
        .stages = {2},
        .puzzles = {Boulders(), BeamAltar(), BlockYard(), TurtlePedestal(), FriezeButtons(), CampFire(), Bonfires(),
                    WayOut()},
    };
}

}  // namespace tide::puzzles::group2
