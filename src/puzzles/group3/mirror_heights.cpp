#include "puzzles/group3/group3.h"
#include "puzzles/script/context.h"
#include "puzzles/script/shapes.h"

namespace tide::puzzles::group3 {
namespace {

constexpr Entry kMarksSolved{1, 0};
constexpr Entry kMark{1, 1};          // Three, each from 0 to 3.
constexpr Entry kDoorsOpen{1, 4};     // Of the two behind the pushed blocks.
constexpr Entry kTilesTrodden{2, 0};  // The character counts them.
constexpr Entry kMirrorTaken{20, 0};
constexpr Entry kMirrorPlaced{20, 1};
constexpr Entry kWallLit{20, 2};
constexpr Entry kJumpsBehind{21, 38};  // From then on the character starts past them.
constexpr Entry kPillarsSolved{21, 39};
constexpr Entry kHammerTaken{21, 40};
constexpr Entry kRockBroken{21, 41};

constexpr float kMarkTolerance = 0.2f;
constexpr float kCatchesLight = 60, kAimsTrue = 5;  // Degrees either way.
constexpr float kRubbleSeconds = 3;
constexpr int kBlockCount = 5, kBlocksForFirstDoor = 3;

Path Map() { return Path("/BeachMap03"); }

Path Cave() { return Map() / "Gimic01"; }

// Past the jumps, five pillars pushed onto their marks open the cave.
Puzzle Pillars() {
    const Path site = Map() / "Gimic00";
    const Path zone = site / "checko300";
    const Script opens = Play("Map02_SlideDoor", site / "Door/door");
    const CameraScene scene{.name = "DemoCamera_checko300",
                            .camera = "Map03_Gimic00Camera",
                            .seconds = 2.5f,
                            .then = {opens, Write(kPillarsSolved)}};
    const Paths pillars = (site / "stonepiller0#").Range(0, 4);
    const Condition isHere([=](Context& context) { return context.Find(zone) != nullptr; });
    // This cannot wait for the zone, which the character does not notice while it pushes.
    const auto burnsOnItsMark = [&](int k) {
        return If(AllOnMarks(pillars[k], "null", kMarkTolerance), Show(pillars[k] / "lit"), Hide(pillars[k] / "lit"));
    };
    return {
        Zone{Anywhere("checko306"), Write(kJumpsBehind)},
        EveryFrame{If(isHere, ForEach(pillars.Count(), burnsOnItsMark))},
        Zone{zone, If(AllOnMarks(pillars, "null", kMarkTolerance), {Hide(zone), scene.After(1)})},
        scene,
        Restore{Is(kPillarsSolved), {opens, Hide(zone)}},
    };
}

// Only a fright, once in every visit.
Puzzle RockFall() {
    const Path rubble = Cave() / "fallrocks_cracked";
    const auto fall = [rubble](Context& context) {
        context.player.GimmickObject()->Hide();
        SceneObject* rocks = context.Find(rubble);  // Gone if another zone has set them off before.
        if (!rocks) return;
        rocks->Show();
        rocks->Destroy(kRubbleSeconds);
    };
    return Zone{Anywhere("checko301"),
                {Hide(Cave() / "fallrocks"), Show(Cave() / "fallsound"), Script(fall, Objects(rubble))}};
}

// A rolling block and a pushed one reach the mirror that is missing from its frame.
Puzzle MissingMirror() {
    const Path frame = Cave() / "checku300";
    return {
        ResetButton{.point = Cave() / "checku304", .pieces = Cave() / "stone", .rollingBlocks = Cave() / "checkr0000"},
        PickUp{.point = Cave() / "checkd300", .item = kMirror, .taken = kMirrorTaken, .atOnce = Show(frame)},
        ItemUse{.point = frame,
                .item = kMirror,
                .done = kMirrorPlaced,
                .lasting = {Show(Cave() / "mirror/mirror00/bar/mirror"), Hide(Cave() / "atari")},
                .live = Click(),
                .refusal = Refuse("talk_map300")},
    };
}

Paths MarkPoints() {
    return {Cave() / "mark/button00/checku301", Cave() / "mark/button01/checku302", Cave() / "mark/button02/checku303"};
}

// The beam goes from mirror 3 down to mirror 0, and from there to the wall that shows the marks. Mirror 1 is fixed.
Puzzle Mirrors() {
    const Path mirror = Cave() / "mirror/mirror0#";
    const Path light = mirror / "Spotlight";
    const auto catches = [&](int k, float yaw) { return YawIsNear(mirror.Nth(k), yaw, kCatchesLight); };
    const auto aims = [&](int k, float yaw) { return YawIsNear(mirror.Nth(k), yaw, kAimsTrue); };
    const auto shines = [&](int k, const Condition& lit, const Script& onward) {
        return If(lit, {Show(light.Nth(k)), onward}, Hide(light.Range(0, k)));
    };
    const Script wallShowsMarks = {Play("Map03_Gimic01Hint", Cave() / "hint"), Show(MarkPoints())};
    const Script ontoWall =
        If(aims(0, -4) && Is(kWallLit, 0), {wallShowsMarks, CameraCut("Map03_Gimic01HintCamera", 2), Write(kWallLit)});
    const Script fromMirror0 = shines(0, Is(kMirrorPlaced) && catches(0, 30), ontoWall);
    const Script fromMirror1 = shines(1, aims(2, -4), fromMirror0);
    const Script fromMirror2 = shines(2, aims(3, -140) && catches(2, 35), fromMirror1);
    return {
        Zone{Anywhere("checko302"), shines(3, catches(3, 170), fromMirror2)},
        Restore{Is(kWallLit), wallShowsMarks},
    };
}

// The marks 2, 3 and 1 give up the hammer, for the rock that bars the way on.
Puzzle MarkButtons() {
    const Path hammer = Cave() / "checku310", rock = Cave() / "checku311";
    const Paths buttons = (Cave() / "mark/button0#").Range(0, 2);
    const Script opens = {Play("Open", Cave() / "Piller/Piller_futa"), Hide(buttons),
                          Show({(Cave() / "mark/button0#after").Range(0, 2), hammer, rock})};
    const CameraScene scene{.name = "DemoCamera_checku301",
                            .camera = "Map03_Gimic01Camera",
                            .seconds = 1,
                            .then = {opens, Write(kMarksSolved)}};
    const auto button = [&](int k) {
        const Script turn = {TurnDial(kMark + k, (buttons[k] / "button/mark_0#").Range(0, 3)), Click()};
        return CheckPoint{.point = MarkPoints()[k],
                          .onExamine = If(!Is(kMarksSolved), {turn, If(Reads(kMark, {2, 3, 1}), scene.After(1))})};
    };
    return {
        RowOf(buttons.Count(), button),
        scene,
        Restore{Is(kMarksSolved), opens},
        PickUp{.point = hammer, .item = kHammer, .taken = kHammerTaken},
        ItemUse{.point = rock,
                .item = kHammer,
                .done = kRockBroken,
                .lasting = {Hide(Cave() / "rock"), Show(Cave() / "cracked")}},
    };
}

Path BlockYard() { return Map() / "Gimic02"; }

Path Block(int k) { return (BlockYard() / "Pushpuzzle/Stone0#").Nth(k); }

Paths BlockMarks() { return (BlockYard() / "Pushpuzzle/hit0#").Range(0, kBlockCount - 1); }

Condition IsOnAnyMark(int k) {
    const auto test = [block = Block(k), marks = BlockMarks()](Context& context) {
        return std::any_of(marks.begin(), marks.end(),
                           [&](const Path& mark) { return IsOn(context.At(block), context.At(mark), kMarkTolerance); });
    };
    return Condition(test, Objects({Block(k), BlockMarks()}));
}

Condition BlocksOnMarks(int count) {
    std::vector<Condition> tests;
    for (int k = 0; k < kBlockCount; ++k) tests.push_back(IsOnAnyMark(k));
    return Condition([=](Context& context) {
        return std::ranges::count_if(tests, [&](const Condition& isOnMark) { return isOnMark(context); }) == count;
    });
}

Script LightUp(int k) { return {Show(Block(k) / "after"), Hide(Block(k) / "before")}; }

// Opens when `end` blocks are on marks. Those from `first` on come into play for it, and have their own reset button.
Puzzle BlockDoor(int number, std::string_view sceneName, int first, int end, const Script& alsoOnOpening) {
    const Script opens = {Play("Map03_Gimic02Down", (BlockYard() / "Pushpuzzle/door0#/stone").Nth(number)),
                          alsoOnOpening};
    const CameraScene scene{.name = sceneName,
                            .camera = "Map03_Gimic02Camera",
                            .seconds = 2,
                            .then = {opens, Write(kDoorsOpen, number + 1)}};
    Paths blocks;
    Script putOnMarks;
    for (int k = first; k < end; ++k) {
        const auto putOnMark = [mark = BlockMarks()[k]](Context& context, SceneObject& block) {
            block.SetPosition(context.At(mark).Position());
        };
        blocks = {blocks, Block(k)};
        putOnMarks = {putOnMarks, With(Block(k), putOnMark), LightUp(k)};
    }
    return {
        Zone{BlockYard() / "checko303", If(Is(kDoorsOpen, number) && BlocksOnMarks(end), scene.After(1))},
        scene,
        Restore{AtLeast(kDoorsOpen, number + 1), {opens, putOnMarks}},
        ResetButton{.point = (BlockYard() / "checku#").Nth(305 + number), .pieces = blocks},
    };
}

// Any three blocks on any marks open the first door, and then all five the second.
Puzzle PushedBlocks() {
    const Path zone = BlockYard() / "checko303";
    const auto showWhetherOnMark = [](int k) {
        return If(IsOnAnyMark(k), LightUp(k), {Hide(Block(k) / "after"), Show(Block(k) / "before")});
    };
    return {
        Zone{zone, ForEach(kBlockCount, showWhetherOnMark)},
        BlockDoor(0, "DemoCamera_checko303a", 0, kBlocksForFirstDoor, {}),
        BlockDoor(1, "DemoCamera_checko303b", kBlocksForFirstDoor, kBlockCount, Hide(zone)),
    };
}

// The tiles all stand again after a load, so their count starts over.
Puzzle FallingTiles() { return Restore{.then = Write(kTilesTrodden, 0)}; }

}  // namespace

Area MirrorHeights() {
    return {
        .scene = "Standard03",
        .map = Map(),
        .stages = {3},
        .puzzles = {Pillars(), RockFall(), MissingMirror(), Mirrors(), MarkButtons(), PushedBlocks(), FallingTiles()},
    };
}

}  // namespace tide::puzzles::group3
