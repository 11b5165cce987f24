/*
 * Builds the jungle temple's area out of puzzles that hand items on to one another. The shovel
 * digs up the turtle, the turtle bares the creature buttons, these give the scissors, and from
 * there the chain runs over bucket, water and lighter to the fire that melts the wax. Progress is
 * kept in the entries below, and the Restore blocks bring the scene back to match them. Puzzles
 * also touch through scene objects: one shows the point that another one works with, so a renamed
 * path has to change in both.
 */
#include "puzzles/group2/group2.h"
#include "puzzles/script/shapes.h"

namespace tide::puzzles::group2 {
namespace {

// RockHollow reads this as a condition: the bucket takes water while it is 0.
constexpr Entry kBucketBarred{1, 0};
constexpr Entry kShovelTaken{23, 0};
constexpr Entry kTurtleDugUp{23, 1};
constexpr Entry kTurtleTaken{23, 2};
// Climbs from 0 to kTurtlePlaced to kTurtleTakenBack and is not set back, which is why the
// restores can ask with AtLeast.
constexpr Entry kPedestal{23, 3};
constexpr Entry kBucketCutDown{24, 0};
constexpr Entry kBucketTaken{24, 1};
constexpr Entry kHollowFilled{24, 2};
constexpr Entry kLighterTaken{24, 3};
constexpr Entry kCreaturesSolved{26, 0};
constexpr Entry kScissorsTaken{26, 1};
constexpr Entry kFireLit{26, 2};
constexpr Entry kWaxTaken{26, 3};
constexpr Entry kWaxMelted{27, 0};
constexpr Entry kBirdTaken{27, 1};
constexpr Entry kDoorOpen{28, 1};

Path Map() { return Path("/BeachMap07"); }

Path Shrine() { return Map() / "Gimic12"; }

// Taking the turtle also reaches into the shrine: it shows checku242, the point where
// TurtlePedestal wants the turtle set down.
Puzzle BuriedTurtle() {
    const Path site = Map() / "Gimic02";
    return {
        PickUp{.point = site / "checkd214", .item = kShovel, .taken = kShovelTaken},
        ItemUse{.point = site / "checkd215",
                .item = kShovel,
                .done = kTurtleDugUp,
                .lasting = Show({site / "checkd216", site / "stone_statue"}),
                .live = Talk("talk_map004")},
        PickUp{.point = site / "checkd216",
               .item = kTurtle,
               .taken = kTurtleTaken,
               .lasting = Show(Shrine() / "checku242")},
    };
}

// The turtle on the pedestal bares four buttons. It is needed twice more, so it comes off again.
Puzzle TurtlePedestal() {
    // Used for the path and for BeginWaitAt, so that the wait begins at the very point whose
    // onWait records the turtle.
    constexpr std::string_view kPoint = "checku242";
    const Path point = Shrine() / kPoint, turtle = Shrine() / "stonestatue09";
    // checkg201 is the point of the CreatureButtons panel, so this is what opens the next puzzle.
    const Script placed = Show({turtle, Shrine() / "checkg201"});
    const Script turns = Play("Map02_StoneStatue01", Shrine() / "stonestatue");
    // The turtle is spent here, and the wait begun here then writes kTurtlePlaced. Until that is
    // done the entry still reads 0.
    const CameraScene scene{.name = "DemoCamera_checku242",
                            .camera = "Map06_Gimic12Camera",
                            .seconds = 1.5f,
                            .then = {turns, Click(), Spend(kTurtle), BeginWaitAt(kPoint)}};
    // Refuses without the turtle, and also once it has been taken back, since the entry is then 2
    // and not 0.
    const Script place = If(Is(kPedestal, 0) && Holding(kTurtle), {placed, scene.After(1)}, Refuse());
    // Taking the turtle back needs room for it; the item is given, and the entry raised to 2, when
    // the item window closes. At 2 both restores apply: the first shows the turtle and leaves the
    // statue turned, the second hides turtle and point again, so it has to have the last word.
    return {
        CheckPoint{.point = point,
                   .onExamine = If(Is(kPedestal, kTurtlePlaced), IfRoom({Click(), OpenItemWindow(kTurtle)}), place),
                   .onWait = If(Is(kPedestal, 0), {Write(kPedestal, kTurtlePlaced), EndWait()}),
                   .onClose = {Give(kTurtle), Hide({turtle, point}), Write(kPedestal, kTurtleTakenBack)}},
        scene,
        Restore{AtLeast(kPedestal, kTurtlePlaced), {placed, turns}},
        Restore{AtLeast(kPedestal, kTurtleTakenBack), Hide({turtle, point})},
    };
}

// Each button as often as its creature appears on the mural, in any order, gives up the scissors.
Puzzle CreatureButtons() {
    // The sum of the answer, 2 + 7 + 3 + 4. Change the answer and this must change with it, or the
    // judging comes at the wrong press.
    constexpr int kPressesInAll = 16;
    const Path statue = Shrine() / "stonestatue";
    // Two objects stand for the scissors: this point, which can be picked up, and the model
    // "sissors" under the statue. The model appears as soon as the answer is right, the point
    // after the camera has returned.
    const Path point = Shrine() / "checkg201", scissors = statue / "checkd217";
    const Script solved = {Hide({point, statue / "buttons"}), Show({statue / "buttonafter", statue / "sissors"})};
    const Script opens = Play("Map02_StoneStatueOpen", statue);
    const CameraScene scene{.name = "DemoCamera_checkg201",
                            .camera = "Map07_Gimic12Camera",
                            .seconds = 1.35f,
                            .returnsBy = "PlayerCameraOn_checkg201",
                            .then = {opens, Write(kCreaturesSolved)}};
    const auto press = [&](int k) -> Script {
        return {PushButton((statue / "buttons/button0#").Nth(k), "Map01_PushButton"), Increase(kCreaturePresses + k)};
    };
    const Script startOver = Fill(kCreaturePresses, kCreatureCount);
    // Judged when the sum is reached, by the count of each button. Presses of 3, 7, 3 and 3 also
    // make sixteen, but do not match, so all four counts go back to 0.
    const Script judge =
        If(Reads(kCreaturePresses, {2, 7, 3, 4}), {solved, scene.After(1)}, {WrongAnswer(), startOver});
    return {
        Panel{.point = point,
              .kind = PanelKind::check4,
              .press = press,
              .whileUp = If(SumReaches(kCreaturePresses, kCreatureCount, kPressesInAll), judge),
              .forget = startOver,
              .forgets = Panel::Forgets::WhenAllHidden},
        scene,
        Method{scene.returnsBy, {ReturnCamera(), Show(scissors)}},
        Restore{Is(kCreaturesSolved), {opens, solved, Show(scissors)}},
        PickUp{.point = scissors,
               .item = kScissors,
               .text = "talk_item700",
               .taken = kScissorsTaken,
               .lasting = Hide(statue / "sissors")},
    };
}

// The scissors cut the bucket down. Emptied into the rock's hollow, it floats the lighter up.
Puzzle RockHollow() {
    const Path bucket = Map() / "Gimic13/Bucket01";
    const Path site = Map() / "Gimic02";
    const Path hollow = site / "checku244", lighter = site / "checkd219";
    // The lighter's point is shown here, so it can be had once the hollow is filled.
    const Script fills = {Show(lighter), Play("Map02_WaterStart", site / "rock")};
    const CameraScene scene{.name = "DemoCamera_checku244",
                            .camera = "Map07_Gimic02Camera",
                            .seconds = 3.05f,
                            .then = Write(kHollowFilled)};
    // The use of the full bucket has no `done` entry of its own. The scene writes kHollowFilled at
    // its end, and the Restore therefore hides the hollow itself.
    return {
        ItemUse{.point = Map() / "Gimic13/checku243",
                .item = kScissors,
                .done = kBucketCutDown,
                .lasting = Show(bucket),
                .refusal = Refuse("talk_map700")},
        PickUp{.point = bucket / "checkd218",
               .item = kBucket,
               .text = "talk_item701",
               .taken = kBucketTaken,
               .lasting = Hide(bucket)},
        FillWithWater{.name = "checki201", .item = kBucket, .becomes = kFullBucket, .onlyIf = Is(kBucketBarred, 0)},
        ItemUse{.point = hollow,
                .item = kFullBucket,
                .live = {fills, Sound("SE_Swim"), scene.After(1)},
                .refusal = Refuse("talk_map701")},
        scene,
        Restore{Is(kHollowFilled), {Hide(hollow), fills}},
        PickUp{.point = lighter, .item = kLighter, .taken = kLighterTaken},
    };
}

// A lump of wax melts in the fire and leaves the bird.
Puzzle WaxInTheFire() {
    // Each step shows the point of the next: the lit fire shows checkd221 for the wax, and the
    // melted wax shows checkd222 with the bird. The wax itself lies elsewhere and does not depend
    // on the fire.
    const Path camp = Map() / "Gimic14";
    return {
        ItemUse{.point = camp / "checkd220",
                .item = kLighter,
                .done = kFireLit,
                .lasting = Show({camp / "fire", camp / "checkd221"}),
                .live = Talk("talk_map703"),
                .refusal = Talk("talk_map702")},
        PickUp{.point = Map() / "Gimic06/ruin00/checkd207", .item = kWax, .text = "talk_item704", .taken = kWaxTaken},
        ItemUse{.point = camp / "checkd221",
                .item = kWax,
                .done = kWaxMelted,
                .lasting = Show(camp / "checkd222"),
                .live = Talk("talk_map705"),
                .refusal = Refuse("talk_map703")},
        PickUp{.point = camp / "checkd222", .item = kBird, .text = "talk_item702", .taken = kBirdTaken},
        Spare(PickUp{.point = Anywhere("checkd210"), .item = kBird}),
    };
}

// Names the objects and leaves the behaviour to HandleDoor, which becomes a Puzzle in the return.
// The handle comes from the dials at the end of TempleCourt.
Puzzle WayOut() {
    const Path gate = Map() / "Gimic10";
    return HandleDoor{.point = gate / "checku231",
                      .handle = gate / "handle",
                      .door = gate / "door",
                      .open = kDoorOpen,
                      .scene = "DemoCamera_checku231",
                      .camera = "Map07_Gimic10Camera",
                      .delay = 1};
}

}  // namespace

Area JungleTemple() {
    return {
        .scene = "Standard07",
        .map = Map(),
        .stages = {7},
        .puzzles = {BuriedTurtle(), TurtlePedestal(), CreatureButtons(), RockHollow(), WaxInTheFire(), TempleCourt(),
                    WayOut()},
    };
}

}  // namespace tide::puzzles::group2
