/*
 * Describes three areas as data: the harbour with its puzzles and two stretches of sea bed. Each
 * function in the unnamed namespace returns one Puzzle put together from points, items and
 * scripts, and the area functions at the end collect them. Progress lives in Entry values that one
 * step writes and a condition or a Restore reads, so several results are named once as a Script
 * and used both in play and after a load. Items and shown points link the puzzles: the chest on
 * the sea bed leads to the handle for HarbourDoor(), and Mosaic() yields the fuel for TheBoat().
 */
#include "puzzles/group3/group3.h"
#include "puzzles/script/context.h"
#include "puzzles/script/shapes.h"

namespace tide::puzzles::group3 {
namespace {

// The button number is added to this, so it stands for {13, 1} to {13, 4}, and no other entry may
// be put there.
constexpr Entry kMosaicMark{13, 1};  // Four, each from 0 to 5.
constexpr Entry kTankTaken{21, 15};
constexpr Entry kPotTaken{21, 16};
constexpr Entry kPotPlaced{21, 17};
constexpr Entry kBottleTaken{21, 18};
constexpr Entry kHearth{21, 19};  // The sum of kFire and kBottle, for those that are there.
constexpr Entry kBottleOpenedByHand{21, 20};
constexpr Entry kMessageTaken{21, 21};
constexpr Entry kChestOpened{21, 24};
constexpr Entry kHandleTaken{21, 25};
constexpr Entry kDoorOpen{21, 26};
constexpr Entry kBoatKeyTaken{21, 27};
constexpr Entry kHatchOpen{21, 28};
constexpr Entry kClothTaken{21, 29};
constexpr Entry kSlabWiped{21, 30};
constexpr Entry kTilePlaced{21, 32};
constexpr Entry kTowerDown{21, 33};
constexpr Entry kFuelTaken{21, 34};
constexpr Entry kBoatFuelled{21, 35};
constexpr Entry kBoatKeyTried{21, 36};

// Distinct powers of two, so that the sum tells what is there: 0 for nothing, 1 for the fire, 2
// for the bottle, 3 for both. A third part would have to be 4.
constexpr int kFire = 1, kBottle = 2;
constexpr int kFramesToBoil = 30, kFramesToUnseal = 90;

Path Map() { return Path("/BeachMap09"); }

Path Quay() { return Map() / "Gimic14"; }

Path Boat() { return Quay() / "boat/boat"; }

// Two blocks reach the air tank. Taking it wakes the line of bars.
Puzzle AirTank() {
    const Path site = Map() / "Gimic11";
    return {
        ResetButton{.point = site / "checku335", .pieces = (site / "Stones0#").Range(0, 1)},
        PickUp{.point = site / "checkd308",
               .item = kAirTank,
               .taken = kTankTaken,
               .lasting = Show(Map() / "Gimic10/checkg305")},
    };
}

// A pot of sea water on the hearth, then fire and the bottle in either order, free the message inside.
Puzzle Hearth() {
    const Path site = Map() / "Gimic09";
    // These points come into play one after the other: the stand takes the full pot and shows the
    // hearth, the hearth takes lighter and bottle, and the message appears as the hearth is
    // hidden.
    const Path stand = site / "checku324", hearth = site / "checku330", message = site / "checku332";
    const Path fire = site / "fire", bottle = site / "bottle";
    const Script boils = Play("Map03_HeatBottole", bottle);
    const Script unsealed = {Show(message), Hide(hearth)};
    // Spending the item keeps a part from being added twice. Fire counted twice would make 1 + 1 =
    // 2, which reads as the bottle alone.
    const auto add = [](int item, const Path& look, int part) -> Script {
        return {Show(look), Spend(item), Increase(kHearth, part)};
    };
    // Equality, not "at least", so that the animation is not started anew in each later frame of
    // the wait. Examine() sets the count to zero beforehand.
    const Condition startsToBoil([](Context& context) { return context.work.CheckCount == kFramesToBoil; });
    // At the hearth the sum is tested after the part has been added, so the examination that
    // brings it to 3 also begins the wait. The sum is thus complete before the 90 frames have
    // passed, and a Restore that finds 3 goes straight to the freed message. The Restores compare
    // exact sums, so at most one of them applies.
    return {
        PickUp{.point = site / "checkd307", .item = kPot, .taken = kPotTaken, .lasting = Show(stand)},
        FillWithWater{.name = "checki309", .item = kPot, .becomes = kFullPot},
        ItemUse{
            .point = stand,
            .item = kFullPot,
            .done = kPotPlaced,
            .lasting = Show({site / "pot", hearth}),
            .refusal = If(Holding(kPot), Talk("talk_map905"), If(Holding(kLighter), Talk("talk_map908"), Refuse()))},
        CheckPoint{
            .point = hearth,
            .onExamine = {If(Holding(kLighter), add(kLighter, fire, kFire),
                             If(Holding(kSealedBottle), add(kSealedBottle, bottle, kBottle), Refuse("talk_map906"))),
                          If(Is(kHearth, kFire + kBottle), BeginWait())},
            .onWait = {AfterFrames(kFramesToUnseal, {unsealed, Talk("talk_map900")}), If(startsToBoil, boils)}},
        Restore{Is(kHearth, kFire), Show(fire)},
        Restore{Is(kHearth, kBottle), Show(bottle)},
        Restore{Is(kHearth, kFire + kBottle), {Show({fire, bottle}), boils, unsealed}},
        Spare(ItemUse{.point = site / "checku331",
                      .item = kSealedBottle,
                      .done = kBottleOpenedByHand,
                      .lasting = Show({bottle, message})}),
        PickUp{.point = message,
               .item = kMessage,
               .text = "talk_item900",
               .taken = kMessageTaken,
               .lasting = {Hide(bottle), Show(Map() / "Gimic11/checkg302")}},
    };
}

// The handle from the sunken chest opens the way to the quay.
Puzzle HarbourDoor() {
    // Kept as a bare name because BeginWaitAt() is given the name, while the other uses need the
    // path below the gate.
    constexpr std::string_view kPoint = "checku334";
    const Path gate = Map() / "Gimic12";
    const Script handleTurns = {Show(gate / "handle"), Play("Map01_Gimic10Handle", gate / "handle")};
    const Script opens = {Play("Map02_SlideDoor", gate / "door"), Hide(gate / kPoint)};
    // The handle is spent here and not on use, which is why the ItemUse below keeps the item.
    const CameraScene scene{.name = "DemoCamera_checku334",
                            .camera = "Map09_Gimic12Camera",
                            .seconds = 2.05f,
                            .then = {Sound("SE_Slide"), BeginWaitAt(kPoint), Spend(kDoorHandle)}};
    // Using the handle turns it and calls the scene a frame later. The scene ends by beginning a
    // wait at the same point, and that wait slides the door open and writes kDoorOpen. The point
    // has to stay until then, because a wait is carried on through the point it belongs to; only
    // the opening hides it.
    return {
        ItemUse{.point = gate / kPoint,
                .item = kDoorHandle,
                .keepsItem = true,
                .pointStays = true,
                .live = {handleTurns, scene.After(1)},
                .onWait = AfterFrames(1, {opens, Write(kDoorOpen)})},
        scene,
        Restore{Is(kDoorOpen), {handleTurns, opens}},
    };
}

// The cloth from the boat's hatch wipes a slab that shows how to turn the gear.
Puzzle DustySlab() {
    const Path hatch = Quay() / "checkd314", cloth = Quay() / "checkd315";
    // Hiding the hatch's own point is what keeps it from being opened a second time.
    const Script hatchOpens = {Play("Map03_OpenHatch", Boat()), Show(cloth), Hide(hatch)};
    // The point checkd316 is where TheBoat() takes the fuel can. Both the cloth here and the can
    // in Mosaic() show it, so it is there whichever of them is picked up first.
    return {
        CheckPoint{.point = hatch, .onExamine = {hatchOpens, Write(kHatchOpen)}},
        Restore{Is(kHatchOpen), hatchOpens},
        PickUp{.point = cloth,
               .item = kCloth,
               .taken = kClothTaken,
               .lasting = {Show(Quay() / "checkd316"), Hide(Boat() / "cloth")}},
        ItemUse{.point = Quay() / "checkd317",
                .item = kCloth,
                .done = kSlabWiped,
                .lasting = {Play("Map03_Gimic01Hint", Quay() / "hint"), Show(Map() / "Gimic15/checkg303")},
                .refusal = Refuse("talk_map901")},
    };
}

// The tile completes a mosaic. Its marks 2, 5, 1 and 4 bring down the tower with the fuel can.
Puzzle Mosaic() {
    const Path site = Map() / "Gimic13";
    const Path point = site / "checkg304", tower = site / "tower";
    // A Range includes both its ends, so 0 to 3 gives four paths. Button k turns pillar k, and the
    // two lists must keep the same order.
    const Paths buttons = (site / "button0#").Range(0, 3), pillars = (site / "piller0#").Range(0, 3);
    const Script solved = {Hide({point, buttons, pillars}), Show(site / "Buttonafter")};
    const Script comesDown = {Show(tower / "checkd313"), Play("Map03_TowerDown", tower)};
    // The tower's entry is written only when the scene ends, together with the fall itself.
    const CameraScene scene{.name = "DemoCamera_checkg304",
                            .camera = "Map09_Gimic13Camera",
                            .seconds = 1.5f,
                            .then = {comesDown, Sound("SE_Slide"), Write(kTowerDown)}};
    const auto press = [&](int k) -> Script {
        return {PushButton(buttons[k] / "button"), TurnDial(kMosaicMark + k, (pillars[k] / "mark0#").Range(0, 5))};
    };
    // The marks are compared while the panel is up, with no button to confirm them. A wrong set is
    // not cleared: from 2, 5, 1, 3 one more press of the last button gives 4 and solves it. After
    // a load the tower comes down again under a short camera cut.
    return {
        ItemUse{.point = site / "checkd312",
                .item = kTile,
                .done = kTilePlaced,
                .lasting = Show({site / "tile", point, buttons}),
                .live = Click()},
        Panel{.point = point,
              .kind = PanelKind::check4s,
              .press = press,
              .whileUp = If(Reads(kMosaicMark, {2, 5, 1, 4}), {solved, scene.After(1)})},
        Panel{.point = point, .kind = PanelKind::check4, .press = press},  // That panel may still be lingering.
        scene,
        Restore{Is(kTowerDown), {solved, comesDown, CameraCut("Map09_Gimic15Camera", 1.3f)}},
        PickUp{.point = tower / "checkd313",
               .item = kFuelCan,
               .text = "talk_item901",
               .taken = kFuelTaken,
               .lasting = {Hide(tower / "gascan"), Show(Quay() / "checkd316")}},
    };
}

// Two zones lift the character aboard and back ashore.
Puzzle Gangway(std::string_view zone, const Path& landing) {
    // RunGimmicks() repeats a zone's step for as long as the character is noted there, so the
    // character is put on the landing spot until the zone lets go of it.
    return Zone{Anywhere(zone), With(landing, [](Context& context, SceneObject& spot) {
                    context.player.Owner().SetLocalPosition(spot.Position());
                })};
}

// With fuel in the tank, the key ends the game.
Puzzle TheBoat() {
    constexpr float kSecondsToEnding = 3;
    // The call of the ending is delayed by three seconds, so that the lamp and the talk come
    // first.
    const Script castOff = {Play("BoatOK", Boat() / "lamp"), TalkAtEnd("talk_map904"),
                            CallAfter("Ending", kSecondsToEnding)};
    const Script sputter = {Play("BoatError", Boat() / "lamp"), Talk("talk_map903")};
    // The key is kept and its point stays, because it may be tried before there is fuel. With
    // kBoatFuelled at 0 the boat sputters, and after the can has been used the same key casts off.
    // kBoatKeyTried is written in either case.
    return {
        Gangway("checko304", Quay() / "ridenull"),
        Gangway("checko305", Quay() / "backnull"),
        ItemUse{.point = Quay() / "checkd316",
                .item = kFuelCan,
                .done = kBoatFuelled,
                .lasting = Show(Boat() / "gascan"),
                .live = Click(),
                .refusal = Refuse("talk_map907")},
        ItemUse{.point = Anywhere("checku351"),
                .item = kBoatKey,
                .keepsItem = true,
                .pointStays = true,
                .live = {Write(kBoatKeyTried), If(Is(kBoatFuelled, 0), sputter, castOff)},
                .refusal = Refuse("talk_map902")},
        Spare(PickUp{.point = Anywhere("checkd319"), .item = kBoatKey}),
    };
}

}  // namespace

// The sea beds below belong to stage 9 as well but are areas of their own. What is found there
// comes back as items: the bottle for Hearth(), the handle for HarbourDoor() and the boat key for
// TheBoat().
Area LastHarbour() {
    return {
        .scene = "Standard09",
        .map = Map(),
        .stages = {9},
        .puzzles = {AirTank(), LineOfBars(), Hearth(), DamStones(), HarbourDoor(), DustySlab(), CombinationGear(),
                    Mosaic(), TheBoat()},
    };
}

// Opening the chest shows the point of the handle, so the chest has to come first. The bottle does
// not depend on it.
Area OpenSeaBed() {
    const Path bed("/BeachMap03/Gimic20");
    return {
        .scene = "Standard16",
        .map = bed,
        .stages = {9},
        .underWater = true,
        .puzzles = {PickUp{.point = bed / "checkd318", .item = kSealedBottle, .taken = kBottleTaken},
                    ItemUse{.point = bed / "checkd309",
                            .item = kSunkenChestKey,
                            .keepsItem = true,
                            .done = kChestOpened,
                            .lasting = {Play("ChestOpen", bed / "chest_open"), Show(bed / "checkd310")},
                            .live = {Sound("SE_Open"), Discard(kSunkenChestKey)},
                            .refusal = Refuse("talk_map602")},
                    PickUp{.point = bed / "checkd310", .item = kDoorHandle, .taken = kHandleTaken}},
    };
}

// The dunes dive here too. A key for every dive would fill the inventory with things that cannot be put down.
Area HarbourBed() {
    const Path bed("/BeachMap03/Gimic21");
    // One entry serves both stages, so a key taken during stage 8 counts as taken in stage 9 too.
    return {
        .scene = "Standard17",
        .map = bed,
        .stages = {8, 9},
        .underWater = true,
        .puzzles = PickUp{.point = bed / "checkd320", .item = kBoatKey, .taken = kBoatKeyTaken},
    };
}

}  // namespace tide::puzzles::group3
