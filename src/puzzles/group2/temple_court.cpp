/*
 * Builds the temple court's six puzzles, from its door to the dials that give up the way out's
 * handle. They are linked by items: the pedestals yield the weight for the seesaw, the drums yield
 * the fish, and fish, turtle and bird together earn the air tank. Each puzzle writes a solved or
 * open entry, or for the seesaw whether the weight is on it, and its Restore rebuilds the scene
 * from that. Drums move over many frames, with the target angle kept in the shared GimmickVec
 * while they do.
 */
#include "engine/animation/animator.h"
#include "puzzles/group2/group2.h"
#include "puzzles/script/context.h"
#include "puzzles/script/shapes.h"

namespace tide::puzzles::group2 {
namespace {

constexpr Entry kCourtOpen{7, 0};
constexpr Entry kDoorSlot{7, 1};  // Two, each with its statue or kNoStatue.
constexpr Entry kWeightOnSeesaw{8, 0};
constexpr Entry kDrumStep{10, 0};
constexpr Entry kDrumPresses{10, 1};  // Five.
constexpr Entry kDial{12, 0};         // Four, each one less than the digit it shows.
constexpr Entry kDialsSolved{12, 4};
constexpr Entry kPedestalsSolved{27, 2};
constexpr Entry kWeightTaken{27, 3};
constexpr Entry kDrumsSolved{28, 0};
constexpr Entry kFishTaken{28, 2};
constexpr Entry kPillarsSolved{29, 0};
constexpr Entry kPillarSlot{29, 1};  // Three, each with its statue or kNoStatue.
constexpr Entry kTankTaken{30, 0};
constexpr Entry kHandleTaken{30, 1};

// Slots store item numbers, so the mark for an empty one must not be the number of a statue. 0 is
// the shovel's, which fits no slot.
constexpr int kNoStatue = 0;
// Pairs the item in the bag with the name of the model that stands for it under a point or pillar.
struct Statue {
    int item;
    std::string_view model;
};
constexpr Statue kTurtleStatue{kTurtle, "stonestatue09"}, kBirdStatue{kBird, "stonestatue05"};
constexpr Statue kFishStatue{kFish, "stonestatue12"};

constexpr int kDoorOpeningFrames = 61;
constexpr float kPedestalTolerance = 0.15f;
// The pedestals must stay on their marks this long, so that one sliding across its mark does not
// count.
constexpr int kPedestalFrames = 31;
constexpr int kDrumCount = 5;
// A fifth of a full circle, one face of a drum.
constexpr float kDrumTurn = 72;
// Must divide kDrumTurn, or a drum would never land exactly on a face: 72 / 4 is 18 frames for a
// turn.
constexpr float kDrumStepAngle = 4;  // In a frame. The scene sets the drums at multiples of this.
// Smaller than a step, so a drum that is one step short is not taken for upright.
constexpr float kDrumTolerance = 1;
constexpr int kDialCount = 4;

Path Map() { return Path("/BeachMap07"); }

Path Court() { return Map() / "Gimic07"; }

// The turtle on one side of the door and the bird on the other open the court. Both can be taken along afterwards.
Puzzle CourtDoor() {
    const Paths points = (Court() / "checku#").Range(204, 205);
    const Script opens = Play("Map02_Gimic07Door", Court() / "ruin");
    // The wait is begun at the first of the two points whichever statue was placed last; it holds
    // for kDoorOpeningFrames.
    const CameraScene scene{.name = "DemoCamera_checku204",
                            .camera = "Map07_Gimic07DoorCamera",
                            .seconds = 1.35f,
                            .then = {Write(kCourtOpen), opens, BeginWaitAt("checku204")}};
    // Both points take either statue, so they can be placed the wrong way round; the door asks for
    // the turtle at 204 and the bird at 205. Either offer may complete the pair, hence the same
    // test on both. Once the court is open, the test for 0 keeps the scene from playing again, and
    // a point whose statue is taken back disappears.
    const auto slot = [&](int k) -> Puzzle {
        return {
            ItemSlot{.point = points[k],
                     .content = kDoorSlot + k,
                     .empty = kNoStatue,
                     .fits = {{kTurtle, points[k] / kTurtleStatue.model}, {kBird, points[k] / kBirdStatue.model}},
                     .afterTakeBack = If(Is(kCourtOpen), Hide(points[k])),
                     .afterOffer = If(Reads(kDoorSlot, {kTurtle, kBird}) && Is(kCourtOpen, 0), scene.After(1)),
                     .onWait = AfterFrames(kDoorOpeningFrames)},
            Restore{Is(kCourtOpen) && Is(kDoorSlot + k, kNoStatue), Hide(points[k])},
        };
    };
    return {RowOf(points.Count(), slot), scene, Restore{Is(kCourtOpen), opens}};
}

// Four pedestals pushed onto their marks raise the tower that holds the stone weight.
Puzzle BeamPedestals() {
    const Path zone = Court() / "checko202", tower = Court() / "tower";
    Paths pedestals, beams, glows;
    // One loop fills all three lists, so index k means the same side in each. The mark is a
    // sibling of the pedestal with "hit" added to its name: for "south" the glow is
    // ruin/southhit/lit.
    for (const std::string_view side : {"south", "north", "east", "west"}) {
        pedestals = {pedestals, Court() / "ruin" / side};
        beams = {beams, Court() / "ruin" / side / "body/RollAlter/Lazer"};
        glows = {glows, (Court() / "ruin" / side + "hit") / "lit"};
    }
    // The tolerance is too fine to judge by eye, so a mark glows while its pedestal counts. That cannot wait for the
    // zone, which the character does not notice while it pushes.
    const Condition isUnsolved([=](Context& context) {
        // Solving hides the zone together with the glows, so an absent or inactive zone means
        // there is nothing left to show. Without this test the next frame would light the glows
        // again.
        const SceneObject* yard = context.Find(zone);
        return yard && yard->IsActive();
    });
    // Looks at one pedestal at a time, with the same mark and tolerance as the zone, so a glow
    // agrees with what the zone will count.
    const Script showProgress = ForEach(pedestals.Count(), [&](int k) {
        return If(AllOnMarks(pedestals[k], "hit", kPedestalTolerance), Show(glows[k]), Hide(glows[k]));
    });
    const Script solved = {Hide({beams, glows, zone}), Show(tower / "checkd208"), Play("Map02_Gimic07Tower", tower)};
    return {
        EveryFrame{If(isUnsolved, showProgress)},
        Zone{zone, HeldFor(kPedestalFrames, AllOnMarks(pedestals, "hit", kPedestalTolerance),
                           {solved, CameraCut("Map07_Gimic07Camera", 1.5f), Write(kPedestalsSolved)})},
        ResetButton{.point = Court() / "checku241", .pieces = pedestals},
        Restore{Is(kPedestalsSolved), solved},
        PickUp{.point = tower / "checkd208",
               .item = kStoneWeight,
               .text = "talk_item703",
               .taken = kWeightTaken,
               .lasting = Hide(tower / "ball"),
               .live = Click()},
    };
}

// The weight holds the seesaw still, as a ramp.
Puzzle Seesaw() {
    const Path plate = Map() / "Gimic08/seasaw/plate_00";
    // Kinematic, the plate is no longer moved by physics. The Restore needs this as much as the
    // cube, or the ramp would tip after loading.
    const Script held = {Show(plate / "cube"), SetKinematic(plate, true)};
    const Script place =
        If(Holding(kStoneWeight), {Write(kWeightOnSeesaw), held, Spend(kStoneWeight), Click()}, Refuse());
    // All of it sits inside IfRoom: with a full bag the weight stays, and the plate stays fixed.
    // The entry goes back to 0, so the weight can be placed again.
    const Script takeBack = IfRoom(
        {Hide(plate / "cube"), Click(), Write(kWeightOnSeesaw, 0), Give(kStoneWeight), SetKinematic(plate, false)});
    return {
        CheckPoint{.point = Anywhere("checkd209"), .onExamine = If(Is(kWeightOnSeesaw, 0), place, takeBack)},
        Restore{Is(kWeightOnSeesaw), held},
    };
}

float NextFace(const SceneObject& drum) { return TurnedOn(Roll(drum), kDrumTurn); }

// GimmickVec holds the angle to reach, not the one the turn began at. Steps are fixed and nothing
// snaps at the end, so the drum must start on a multiple of the step; half a step of tolerance
// then only absorbs rounding. From 0 to 72 it returns true on the eighteenth call.
bool TurnDrum(Context& context, SceneObject& drum) {
    SetRoll(drum, Roll(drum) + kDrumStepAngle);
    return IsNear(Roll(drum), context.work.GimmickVec, kDrumStepAngle / 2);
}

// Five drums turn by fifths until they form one totem, which gives up the fish.
Puzzle TotemDrums() {
    const Path site = Map() / "Gimic08";
    const Path point = site / "checkg202", fish = site / "stoneobject/checku211";
    const Paths drums = (site / "piller/body0#").Range(0, kDrumCount - 1);
    const Script solved = {Hide({point, site / "piller"}), Show(site / "pillerafter")};
    const Script opens = {Show(fish), Play("HintPanelOpen", site / "stoneobject")};
    const CameraScene scene{.name = "DemoCamera_checkg202",
                            .camera = "Map07_Gimic08Camera",
                            .seconds = 2.05f,
                            .then = {opens, Write(kDrumsSolved)}};
    // A press aims the drum and starts the motion; the Motion below turns it and judges when it
    // arrives. The verdict comes from the drums' angles, not from the press counts.
    const auto press = [&](int k) {
        return StartMotion(gimmickState::On,
                           {Click(), Cycle(kDrumPresses + k, kDrumCount + 1), AimPiece(drums, k, NextFace)});
    };
    return {
        Panel{.point = point,
              .kind = PanelKind::check5,
              .press = press,
              .forget = Write(kDrumStep, 0),
              .forgets = Panel::Forgets::AtAnotherKind,
              .takesStrayPresses = true},
        Motion{.step = MovePiece(drums, TurnDrum, If(AllUpright(drums, kDrumTolerance), {solved, scene.After(1)}))},
        scene,
        Restore{Is(kDrumsSolved), {solved, opens}},
        PickUp{.point = fish, .item = kFish, .text = "talk_item702", .taken = kFishTaken},
    };
}

// Fish, turtle and bird on three of twelve pillars give up the air tank. Taking it raises the last ruin.
Puzzle StatuePillars() {
    const Path site = Map() / "Gimic06";
    const Path tank = site / "checku215";
    const Paths points = (site / "ruin01/checku#").Range(212, 214);
    // In the order of `points`: 212 fills piller03, 213 piller06 and 214 piller10. The answer
    // below follows the same order, fish, turtle, bird.
    const Paths pillars = {site / "ruin01/piller03", site / "ruin01/piller06", site / "ruin01/piller10"};
    const Script opens = {Show(tank), Play("HintPanelOpen", site / "stoneobject"), Hide(points)};
    const CameraScene scene{.name = "DemoCamera_checku212",
                            .camera = "Map07_Gimic06Camera",
                            .seconds = 2,
                            .then = {Write(kPillarsSolved), opens, Play("Map02_UpRuins", site / "stoneobject")}};
    const auto slot = [&](int k) -> Puzzle {
        // A statue's model exists on all three pillars. The script hides it on each of them,
        // pillar k included, so it has to run before the model on k is shown.
        const auto fit = [&](Statue statue) -> ItemSlot::Fit {
            return {statue.item, pillars[k] / statue.model,
                    ForEach(pillars.Count(), [&](int other) { return Hide(pillars[other] / statue.model); })};
        };
        return ItemSlot{.point = points[k],
                        .content = kPillarSlot + k,
                        .empty = kNoStatue,
                        .fits = {fit(kTurtleStatue), fit(kBirdStatue), fit(kFishStatue)},
                        .onlyIf = !Is(kPillarsSolved),
                        .refusal = Refuse("talk_map704"),
                        .afterOffer = If(Reads(kPillarSlot, {kFish, kTurtle, kBird}), scene.After(1))};
    };
    // A diver comes back right beside the ruin, and must not see it rise again.
    const auto finishRising = [](Context&, SceneObject& ruin) {
        ruin.Need<Animator>().CrossFade("Map02_UpRuins", 0, 1);
    };
    // The tank's lasting effect plays the ruin's rise, so the Restore that finishes the rise is
    // listed after it.
    return {
        RowOf(points.Count(), slot),
        scene,
        Restore{Is(kPillarsSolved), opens},
        PickUp{.point = tank,
               .item = kAirTank,
               .taken = kTankTaken,
               .lasting = Play("Map02_UpRuins", Map() / "Gimic11"),
               .live = CameraCut("Map07_Gimic11Camera", 2)},
        Restore{Is(kTankTaken), With(Map() / "Gimic11", finishRising)},
    };
}

// The digits 5, 6, 2 and 3, from far out under water, give up the door's handle.
Puzzle RuinDials() {
    const Path site = Map() / "Gimic11";
    const Path point = site / "Ruins/checkg203", handle = site / "checku230";
    const Paths buttons = (site / "Ruins/button0#").Range(0, kDialCount - 1);
    // Entries are one less than the digits, so 5, 6, 2, 3 is stored as 4, 5, 1, 2.
    const Condition showsAnswer = Reads(kDial, {4, 5, 1, 2});
    const Script lidOpens = {Play("Open", site / "Piller/Piller_futa"), Show(handle)};
    const Script buttonsGo = {Hide(buttons), Show(site / "Ruins/ButtonAfter")};
    const CameraScene scene{.name = "DemoCamera_checkg203",
                            .camera = "Map07_Gimic11_01Camera",
                            .seconds = 2,
                            .then = {lidOpens, buttonsGo, Discard(kAirTank), Write(kDialsSolved)}};
    // Nine digits without a zero: an entry of 0 stands for num_01 and 8 for num_09.
    const auto turn = [](int k, const Path& dial) { return TurnDial(kDial + k, (dial / "num_0#").Range(1, 9)); };
    // The same dials as points of their own: button 0 has checku226, button 3 has checku229. They
    // share the entries with the panel, but open the lid without the camera scene.
    const auto dialAsPoint = [&](int k) {
        const Path dial = (buttons[k] / "checku#").Nth(226 + k);
        return CheckPoint{
            .point = dial,
            .onExamine = If(!Is(kDialsSolved), {turn(k, dial), If(showsAnswer, {lidOpens, Write(kDialsSolved)})})};
    };
    // The Restore without a condition sets the four dials back to 0 whether or not they were
    // solved. kDialsSolved lies directly behind them and is spared because Fill stops after
    // kDialCount entries.
    return {
        Panel{.point = point,
              .kind = PanelKind::check4,
              .press = [&](int k) -> Script {
                  return {Click(), turn(k, buttons[k] / "button")};
              },
              .whileUp = If(showsAnswer, {Hide(point), scene.After(1)})},
        scene,
        Restore{Is(kDialsSolved), {lidOpens, Hide(point), buttonsGo}},
        Restore{.then = Fill(kDial, kDialCount)},
        PickUp{.point = handle, .item = kDoorHandle, .taken = kHandleTaken},
        Spare(RowOf(kDialCount, dialAsPoint)),
    };
}

}  // namespace

Puzzle TempleCourt() { return {CourtDoor(), BeamPedestals(), Seesaw(), TotemDrums(), StatuePillars(), RuinDials()}; }

}  // namespace tide::puzzles::group2
