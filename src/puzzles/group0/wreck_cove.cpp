/*
 * Builds the cove's area as data: each function returns a Puzzle put together from ready-made
 * shapes, and the last one gathers them into an Area. Progress lives in numbered entries, written
 * during play and read by Restore to bring the scene back. Items tie the puzzles together: the
 * pillars' chest yields the hammer and the hammer a green gem. The cove gives two such gems and
 * GemDoor takes both, so the one lent to the socket has to come out again.
 */
#include "puzzles/group0/group0.h"
#include "puzzles/script/context.h"
#include "puzzles/script/shapes.h"

namespace tide::puzzles::group0 {
namespace {

constexpr Entry kShovelTaken{0, 0};
// The index k is added to the entry, so the three castles take {1, 0} to {1, 2} and the big one
// has to start at {1, 3}.
constexpr Entry kSmallCastleBuilt{1, 0};  // Three.
constexpr Entry kBigCastleBuilt{1, 3};
constexpr Entry kShellTaken{2, 0};  // Four.
constexpr Entry kSocket{4, 0};      // kGemIn or kGemBackOut, once it has been used.
constexpr Entry kHoleFilled{6, 0};  // Two.
constexpr Entry kHammerTaken{20, 0};
constexpr Entry kRockBroken{20, 1};
constexpr Entry kRockGemTaken{20, 2};
constexpr Entry kSocketLook{21, 0};  // The same as kSocket.
constexpr Entry kYardClosed{21, 1};
constexpr Entry kHoleLook{23, 0};  // Two.
constexpr Entry kDoorOpen{23, 2};

constexpr int kGemIn = 1;
constexpr int kGemBackOut = 2;

Path Map() { return Path("/BeachMap00/map_00"); }

// The shovel builds three small sand castles for fun, and a big one that turns up the last of four shell buttons.
Puzzle SandCastles() {
    const Path beach = Map() / "Gimic02";
    const Path small = beach / "castle0#";
    const auto smallCastle = [&](int k) -> Puzzle {
        return ItemUse{.point = (small / "checkd01#").Nth(k),
                       .item = kShovel,
                       .keepsItem = true,
                       .done = kSmallCastleBuilt + k,
                       .lasting = {Show(small.Nth(k) / "obj_castle"), Hide(small.Nth(k) / "castle")},
                       .live = Talk("talk_map003")};
    };
    // Shell 0 sits under the big castle's obj_castle and comes into view with it. The place in
    // this list picks the shell's entry, so a new order would mix up the shells in existing saves.
    const Paths shells = {beach / "castle/obj_castle/checkd005", (beach / "checkd00#").Range(6, 8)};
    const auto shell = [&](int k) -> Puzzle {
        return PickUp{.point = shells[k], .item = kShellButton, .text = "talk_item001", .taken = kShellTaken + k};
    };
    // The small castles set keepsItem and the big one does not: it uses up the shovel, and hides
    // the three small points too, built or not.
    return {
        PickUp{.point = Map() / "Gimic01/checkd001", .item = kShovel, .text = "talk_item000", .taken = kShovelTaken},
        RowOf(3, smallCastle),
        ItemUse{.point = beach / "castle/checkd000",
                .item = kShovel,
                .done = kBigCastleBuilt,
                .lasting = {Show(beach / "castle/obj_castle"), Hide((small / "checkd01#").Range(0, 2))},
                .live = Talk("talk_map004")},
        RowOf(shells.Count(), shell),
    };
}

// The hammer from the pillars' chest breaks a rock with a gem inside.
Puzzle CrackedRock() {
    // Each step uncovers the next: the hammer lies under chest_open, which ChestUnlocks shows, and
    // the gem under cracked_rock01.
    const Path rock = Map() / "Gimic06";
    return {
        PickUp{.point = Map() / "Gimic05/chest_open/checku034",
               .item = kHammer,
               .text = "talk_item002",
               .taken = kHammerTaken},
        ItemUse{.point = rock / "checku031",
                .item = kHammer,
                .done = kRockBroken,
                .lasting = Show(rock / "cracked_rock01"),
                .refusal = Refuse("talk_map005")},
        PickUp{.point = rock / "cracked_rock01/checkd003",
               .item = kGreenGem,
               .text = "talk_item004",
               .taken = kRockGemTaken},
    };
}

// The gem in the socket raises a stone for good, and can be taken out again.
Puzzle GemSocket() {
    const Path socket = Map() / "Gimic04/checku004";
    const Path gem = socket / "green";
    const Script stoneRises = Play("Map00_Gimic04Up", Map() / "Gimic04/stone");
    const CameraScene scene{
        .name = "DemoCamera_cheku004", .camera = "Map00_Gimic04SlideCamera", .seconds = 1.4f, .then = stoneRises};
    // Hiding the gem and giving it back stay together inside IfRoom, so that it cannot leave the
    // socket without reaching the player.
    const Script takeBack =
        IfRoom({Hide(gem), Click(), Give(kGreenGem), Write(kSocket, kGemBackOut), Write(kSocketLook, kGemBackOut)});
    // The test for 0 must come before kSocket is written, or the scene would never start. A gem
    // taken out leaves kGemBackOut, not 0, so putting it in again skips the scene.
    const Script place = {If(Is(kSocket, 0), {Click(), scene.After(0.5f), Write(kYardClosed)}), Spend(kGreenGem),
                          Show(gem), Write(kSocket, kGemIn), Write(kSocketLook, kGemIn)};
    return {
        CheckPoint{.point = socket,
                   .onExamine = If(Is(kSocket, kGemIn), takeBack, If(Holding(kGreenGem), place, Refuse()))},
        scene,
        Restore{Is(kSocketLook, kGemIn), Show(gem)},
        Restore{Is(kSocketLook, kGemBackOut), Hide(gem)},
        Restore{Is(kYardClosed), stoneRises},
    };
}

// Two blocks are pushed together into steps. They alone, of all pushed things, are where they were left after a load.
Puzzle StepBlocks() {
    const Paths blocks = (Map() / "Gimic04/stone_01_0#").Range(0, 1);
    // Copies the paths because it runs every frame, long after StepBlocks has returned. Off land,
    // or when a block is not found, the last stored position stays.
    const auto remember = [blocks](Context& context) {
        if (context.game.DiveMode != Game::diveModeState::Land) return;
        if (const SceneObject* block = context.Find(blocks[0])) context.game.GimicPos00 = block->LocalPosition();
        if (const SceneObject* block = context.Find(blocks[1])) context.game.GimicPos01 = block->LocalPosition();
    };
    return {
        EveryFrame{If(OnStage(0), Script(remember))},
        ResetButton{.point = Map() / "Gimic04/checku007", .pieces = blocks},
    };
}

// A gem in each of two holes opens the way out. They stay there.
Puzzle GemDoor() {
    const Path gate = Map() / "Gimic12";
    const Script doorOpens = Play("Map02_SlideDoor", gate / "Door/door");
    const CameraScene scene{.name = "DemoCamera_checku005",
                            .camera = "Map00_Gimic12Camera",
                            .seconds = 1.45f,
                            .then = {doorOpens, Write(kDoorOpen)}};
    // The point stays, so onlyIf is what stops a hole taking a second gem. Each hole writes its
    // own entry and then looks at the other, 1 - k, so the second one filled starts the scene:
    // hole 1 first finds {6, 0} still 0, then hole 0 finds {6, 1} set.
    const auto hole = [&](int k) -> Puzzle {
        return ItemUse{.point = Anywhere("checku00#").Nth(5 + k),
                       .item = kGreenGem,
                       .pointStays = true,
                       .onlyIf = Is(kHoleFilled + k, 0),
                       .done = kHoleLook + k,
                       .lasting = Show((gate / "hole0#/green").Nth(k)),
                       .live = {Click(), Write(kHoleFilled + k), If(!Is(kHoleFilled + (1 - k), 0), scene.After(0.5f))},
                       .refusal = Refuse("talk_map001")};
    };
    return {RowOf(2, hole), scene, Restore{Is(kDoorOpen), doorOpens}};
}

}  // namespace

// The stage number has to agree with OnStage(0) in StepBlocks, or the blocks' positions would not
// be stored.
Area WreckCove() {
    return {
        .scene = "Standard00",
        .map = Map(),
        .stages = {0},
        .puzzles = {SandCastles(), ShellPillars(), CrackedRock(), GemSocket(), StepBlocks(), PictureDiscs(), GemDoor()},
    };
}

}  // namespace tide::puzzles::group0
