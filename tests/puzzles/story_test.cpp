/*
 * Plays each area of the game from its first move to its last and checks that what was achieved
 * survives a reload. A test hands Play a scene, a list of moves and the paths that may differ;
 * Play makes each move, notes how the map looks, reloads and compares. The kind of a move follows
 * from the start of its point's name, so the names in the lists steer the control flow. Afterwards
 * the tests look at the recorded progress and at what is still carried, mostly nothing.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/animation/animator.h"
#include "puzzles/group0/group0.h"
#include "puzzles/group1/group1.h"
#include "puzzles/group2/group2.h"
#include "puzzles/group3/group3.h"
#include "puzzles/puzzle_test.h"
#include "puzzles/script/pieces.h"

namespace tide {
namespace {

using namespace puzzles;

// Plays an area's puzzles in order, reloading after each move: what the player achieved must look the same afterwards.
// It runs once with every named object shown at first and once with all hidden, so that both kinds of change show.
class StoryTest : public PuzzleTest, public testing::WithParamInterface<bool> {
protected:
    // One step of a story. The fields after `point` are optional: `presses` matters only for a
    // "checkg" panel and `item` only for the other points that are examined. `arrange` runs first
    // and puts pieces where the move needs them.
    struct Move {
        std::string_view point;  // Or a scene, to dive or to surface.
        int item = kNoItem;
        std::vector<int> presses;
        std::function<void()> arrange;
        bool midPuzzle = false;  // A load starts that puzzle over.
    };
    using Look = std::map<std::string, std::string>;

    // `mayDiffer` holds parts of the paths of what is rightly not brought back.
    void Play(std::string_view scene, const std::vector<Move>& moves, std::vector<std::string_view> mayDiffer) {
        // The parameter picks the starting visibility. It is set before Start, and Make reads it
        // again to decide whether a point has to be active.
        mObjectsStartShown = GetParam();
        mMayDiffer = std::move(mayDiffer);
        Start(scene);
        for (const Move& move : moves) {
            SCOPED_TRACE(move.point);
            Make(move);
            // Without the comparison there is no reload either, so the next move carries on from
            // the unfinished puzzle.
            if (move.midPuzzle) continue;
            const Look played = CurrentLook();
            Reload();
            // The paths found after the reload lead the comparison. One that was not there before
            // makes `at` throw, which fails the test as well.
            for (const auto& [path, look] : CurrentLook()) EXPECT_EQ(look, played.at(path)) << path;
        }
    }

    void SetYawOf(std::string_view piece, float yaw) { SetYaw(Piece(piece), yaw); }

private:
    void Make(const Move& move) {
        // A scene move ends here, without `arrange` or PlayOut. Play still reloads and compares
        // after it, so entering a scene is tested like a move.
        if (move.point.starts_with("Standard")) return Enter(move.point);
        if (move.arrange) move.arrange();
        // Checked only in the run where objects start shown: there a hidden point must have been
        // hidden by an earlier move. A made-up name such as "stones" finds no object and passes
        // by.
        if (const SceneObject* point = GetWorld().FindByName(move.point); point && mObjectsStartShown) {
            EXPECT_TRUE(point->IsActive()) << "An earlier move has hidden it.";
        }
        // The two longer prefixes have to be tested before plain "check", which would match them
        // too. A name with none of the three, such as "stones", does no more than its `arrange`
        // and the PlayOut below.
        if (move.point.starts_with("checkg")) {
            StandAtPanel(move.point);
            Press(move.presses);
            EXPECT_TRUE(Hud().warpFlg()) << "It is not solved.";
        } else if (move.point.starts_with("checko")) {
            StandAtZone(move.point);
            Step(60);
        } else if (move.point.starts_with("check")) {
            Examine(move.point, move.item);
            // Any of these three talks in answer to the examine fails the move, so a story can't
            // go on past a point that did not accept it.
            EXPECT_THAT(TakeTalk(), testing::Not(testing::AnyOf("talk_00", "talk_01", "talk_full")));
        }
        PlayOut();
    }

    // Describes each object under /BeachMap by its own active flag and its animator's state. An
    // object that is on and has no animator gives "true " with nothing after the space. The own
    // flag is used, so hiding a parent changes the parent's entry and not those of its children.
    Look CurrentLook() {
        StepSeconds(2.2f);  // For the lagoon's ruin to arrive.
        Look look;
        GetWorld().Root().ForEachInTree([&](SceneObject& object) {
            const std::string path = object.Path();
            const auto isNamed = [&](std::string_view part) { return path.find(part) != path.npos; };
            // `isNamed` looks for the part anywhere in the path. A part that ends in a slash, such
            // as "Stone03/", therefore excuses what lies below that object but not the object
            // itself.
            if (!path.starts_with("/BeachMap") || std::ranges::any_of(mMayDiffer, isNamed)) return;
            const Animator* animator = object.Get<Animator>();
            const std::string_view state = animator ? animator->CurrentState() : "";
            // A state with "Button" in its name is left blank, as a press need not be the same
            // after a reload. The active flag of such an object is still compared.
            const bool isPress = state.find("Button") != state.npos;
            look[path] = fmt::format("{} {}", object.IsActiveSelf(), isPress ? "" : state);
        });
        return look;
    }

    std::vector<std::string_view> mMayDiffer;
};

// Writes out repeated presses in the order given: {{2, 4}, {0, 2}} becomes 2, 2, 2, 2, 0, 0. A
// button may come twice, as in {{0, 3}, {1, 6}, {0, 4}}, where the order of the runs matters.
std::vector<int> Times(std::initializer_list<std::pair<int, int>> buttonsAndCounts) {
    std::vector<int> presses;
    for (const auto& [button, count] : buttonsAndCounts) presses.insert(presses.end(), count, button);
    return presses;
}

// The shell button is used four times at one point, with a reload after each, so every stage in
// between has to be kept and not just the last.
TEST_P(StoryTest, WreckCove) {
    using namespace group0;
    Play("Standard00",
         {{"checkd001"},
          {"checkd011", kShovel},
          {"checkd006"},
          {"checkd007"},
          {"checkd008"},
          {"checkd000", kShovel},
          {"checkd005"},
          {"checku038", kShellButton},
          {"checku038", kShellButton},
          {"checku038", kShellButton},
          {"checku038", kShellButton},
          {.point = "checkg001", .presses = Times({{2, 4}, {0, 2}, {1, 3}, {3, 1}})},
          {"checku034"},
          {"checku031", kHammer},
          {"checkd003"},
          {"checku004", kGreenGem},
          {.point = "checkg004", .presses = Times({{3, 5}})},
          {"checku033"},
          {"checku004"},
          {"checku006", kGreenGem},
          {"checku005", kGreenGem}},
         {});
    EXPECT_EQ(Get(23, 2), 1);
    EXPECT_EQ(Carried(), Items());
}

TEST_P(StoryTest, SundialLagoon) {
    using namespace group0;
    // Treads on the five stones in order, 0 to 4, with a step of the world after each. It is one
    // move, so no reload falls between two stones.
    const auto treadStones = [&] {
        for (int stone = 0; stone < 5; ++stone) StepOnStone(stone), Step();
    };
    // Blue and green go first to 017 and 020 and then the other way round, with examines that use
    // no item in between. Both placings are thus put through a reload before the three gems are
    // used at 035, 036 and 037.
    Play("Standard05",
         {{.point = "stones", .arrange = treadStones},
          {"checku009"},
          {"checkd013"},
          {"checkd014"},
          {"checkd015"},
          {"checku014", kRedGem},
          {"checku017", kBlueGem},
          {"checku020", kGreenGem},
          {"checku017"},
          {"checku020"},
          {"checku017", kGreenGem},
          {"checku020", kBlueGem},
          {"checku014"},
          {"checku017"},
          {"checku020"},
          {"checku035", kBlueGem},
          {"checku036", kRedGem},
          {"checku037", kGreenGem},
          {.point = "checkg000", .presses = {3, 4, 3, 3, 1, 4, 2, 0}}},
         {"Gimic11/checku03", "/red", "/green", "/blue"});
    EXPECT_EQ(Get(27, 1), 1);
    EXPECT_EQ(Get(28, 0), 1);
    EXPECT_EQ(Carried(), Items());
}

TEST_P(StoryTest, CrumblingCauseway) {
    using namespace group1;
    // checku117 opens a puzzle that a load would start over, so it is marked `midPuzzle` and the
    // presses on checkg105 follow directly. The first reload after it comes when that panel is
    // solved.
    Play("Standard01",
         {{.point = "checkg100", .presses = {2, 0, 3, 1, 2}},
          {"checku104"},
          {.point = "checkg106", .presses = Times({{0, 7}, {1, 10}, {2, 5}, {3, 3}})},
          {"checku109"},
          {"checku110", kRustyWrench},
          {"checki100", kBucket},
          {"checku111", kFullBucket},
          {"checku112"},
          {"checkd102", kCleanWrench},
          {.point = "checku117", .midPuzzle = true},
          {.point = "checkg105", .presses = Times({{0, 2}, {1, 2}, {2, 3}})},
          {"checkd106"},
          {"checku118", kHammer}},
         {"/num_"});
    EXPECT_EQ(Get(26, 2), 1);
    EXPECT_EQ(Carried(), Items());
}

TEST_P(StoryTest, TowerReef) {
    using namespace group1;
    // The story goes back and forth between Standard06 and Standard14, so what was done in one
    // scene must also outlast a stay in the other. The slate is the one item still carried at the
    // end.
    Play("Standard06",
         {{"checkd107"},
          {"checkd100"},
          {.point = "checkg101", .presses = {0, 0, 0, 1, 0, 1, 0}},
          {.point = "checkg102", .presses = {1, 1, 0, 0, 1}},
          {.point = "checkg103", .presses = {0, 1, 0, 1, 1}},
          {"checkd108"},
          {"Standard14"},
          {"checku103"},
          {"checkd105"},
          {"checkd109"},
          {"Standard06"},
          {.point = "checkg107", .presses = {0, 1, 2, 1, 0, 2}},
          {"checku102"},
          {"Standard14"},
          {"checkd111", kChestKey},
          {"checkd112"},
          {"Standard06"},
          {"checku113", kCrank},
          {.point = "checkg104", .presses = {2, 4, 1, 2, 4, 0, 3, 1}},
          {"checku114"},
          {"checku115", kLargeWeight},
          {"checku116", kAirTank},
          {"checku115", kMiddleWeight},
          {"checku116", kSmallWeight},
          {"checku120"},
          {"checku121", kDoorEmblem}},
         {"checku103", "checkd105", "checku113"});
    EXPECT_EQ(Get(26, 1), 1);
    EXPECT_EQ(Carried(), Items{kSlate});
}

TEST_P(StoryTest, BoulderGorge) {
    using namespace group2;
    // A load would put the lit fires back to the start, so these moves skip it. The four fires are
    // lit in one go, and the reload comes only after the burning torch has been used at checku225.
    const auto light = [](std::string_view point) {
        return Move{.point = point, .item = kBurningTorch, .midPuzzle = true};
    };
    // The roller is turned to 184 degrees before the player steps into the zone, since `arrange`
    // runs ahead of the rest of the move.
    Play("Standard02",
         {{.point = "checko201", .arrange = [&] { SetYawOf("Gimic00/rollalter", 184); }},
          {"checku200"},
          {"checku203", kTurtle},
          {.point = "checkg200", .presses = {0, 1, 0, 1, 1, 0}},
          {"checkd204"},
          {"checkd205", kLighter},
          {"checkd202"},
          {"checku216", kHammer},
          {"checkd211"},
          {"checkd206", kTorch},
          light("checku217"),
          light("checku223"),
          light("checku221"),
          light("checku218"),
          {"checku225", kBurningTorch},
          {"checkd212"},
          {"checku232", kDoorHandle}},
         {"soundcracked", "bonfires/"});
    EXPECT_EQ(Get(22, 2), 1);
    EXPECT_EQ(Carried(), Items());
}

TEST_P(StoryTest, JungleTemple) {
    using namespace group2;
    // Turtle and bird are each used at more than one place. The examines of 242, 204 and 205
    // without an item come between those uses, so their order in the list has to stay.
    Play("Standard07",
         {{"checkd214"},
          {"checkd215", kShovel},
          {"checkd216"},
          {"checku242", kTurtle},
          {.point = "checkg201", .presses = Times({{3, 4}, {1, 7}, {0, 2}, {2, 3}})},
          {"checkd217"},
          {"checku242"},
          {"checku243", kScissors},
          {"checkd218"},
          {"checki201", kBucket},
          {"checku244", kFullBucket},
          {"checkd219"},
          {"checkd220", kLighter},
          {"checkd207"},
          {"checkd221", kWax},
          {"checkd222"},
          {"checku204", kTurtle},
          {"checku205", kBird},
          {"checku204"},
          {"checku205"},
          {"checko202"},
          {"checkd208"},
          {"checkd209", kStoneWeight},
          {.point = "checkg202", .presses = Times({{4, 5}})},
          {"checku211"},
          {"checku212", kFish},
          {"checku213", kTurtle},
          {"checku214", kBird},
          {"checku215"},
          {.point = "checkg203", .presses = Times({{0, 4}, {1, 5}, {2, 1}, {3, 2}})},
          {"checku230"},
          {"checku231", kDoorHandle}},
         {"/num_", "Gimic06/stoneobject", "204/stonestatue", "205/stonestatue"});
    EXPECT_EQ(Get(28, 1), 1);
    EXPECT_EQ(Carried(), Items());
}

TEST_P(StoryTest, MirrorHeights) {
    using namespace group3;
    const auto aimMirrors = [&] {
        SetYawOf("Gimic01/mirror/mirror03", -140);
        SetYawOf("Gimic01/mirror/mirror02", -4);
    };
    // Lifts two of the blocks to height 1 for the first visit to checko303. The second visit,
    // after a reload, arranges nothing.
    const auto takeTwoOffMarks = [&] {
        for (const auto block : {"Stone03", "Stone04"}) SetHeight(Piece("Gimic02/Pushpuzzle").At(block), 1);
    };
    // The same mark is examined three times, and each time is a move of its own with a reload
    // behind it.
    const Move middleMark{"checku302"};
    // The stones themselves are still compared: "Stone03/" and "Stone04/" excuse only what is
    // below them.
    Play("Standard03",
         {{"checko300"},
          {"checkd300"},
          {"checku300", kMirror},
          {.point = "checko302", .arrange = aimMirrors},
          {"checku301"},
          {"checku301"},
          middleMark,
          middleMark,
          middleMark,
          {"checku303"},
          {"checku310"},
          {"checku311", kHammer},
          {.point = "checko303", .arrange = takeTwoOffMarks},
          {"checko303"}},
         {"Spotlight", "/mark_", "Stone03/", "Stone04/"});
    EXPECT_EQ(Get(21, 41), 1);
    EXPECT_EQ(Get(1, 4), 2);
    EXPECT_EQ(Carried(), Items());
}

TEST_P(StoryTest, SunsetDunes) {
    using namespace group3;
    Play("Standard08",
         {{"checkd301"},
          {"checku320", kOrb},
          {"checku321"},
          {"checku322", kCrowbar},
          {"checku323"},
          {"checki306", kBlankParchment},
          {.point = "checkg301", .presses = Times({{0, 4}, {3, 6}, {1, 5}, {2, 2}})},
          {"checkd302"},
          {"checkd303", kDuneChestKey},
          {"checkd304"},
          {"checkd322", kShovel},
          {"checkd305", kShovel},
          {"checkd306"},
          {"checku312", kHammer}},
         {});
    EXPECT_EQ(Get(21, 11), 1);
    EXPECT_EQ(Carried(), Items());
}

TEST_P(StoryTest, LastHarbour) {
    using namespace group3;
    // Standard16 and Standard17 are visited in between, and the list ends with a return to
    // Standard09, because the ending below is played there.
    Play("Standard09",
         {{"checkd308"},
          {.point = "checkg305", .presses = Times({{2, 4}})},
          {"checku329"},
          {"checkd307"},
          {"checki309", kPot},
          {"checku324", kFullPot},
          {"checku330", kLighter},
          {"Standard16"},
          {"checkd318"},
          {"Standard09"},
          {"checku330", kSealedBottle},
          {"checku332"},
          {.point = "checkg302", .presses = Times({{3, 5}, {0, 1}, {1, 2}, {2, 4}, {4, 3}})},
          {"checku333"},
          {"Standard16"},
          {"checkd309", kSunkenChestKey},
          {"checkd310"},
          {"Standard09"},
          {"checku334", kDoorHandle},
          {"checkd314"},
          {"checkd315"},
          {"checkd317", kCloth},
          {.point = "checkg303", .presses = Times({{0, 3}, {1, 6}, {0, 4}})},
          {"checkd311"},
          {"checkd312", kTile},
          {.point = "checkg304", .presses = Times({{0, 8}, {1, 5}, {2, 1}, {3, 4}})},
          {"checkd313"},
          {"Standard17"},
          {"checkd320"},
          {"Standard09"}},
         {"/mark0"});
    // The last move was a scene, for which Make does not call PlayOut, so it is done here before
    // the first examine.
    PlayOut();

    // The key alone brings only a talk. The same examine is repeated after the fuel can has been
    // used, and then it leads to the ending.
    Examine("checku351", kBoatKey);
    EXPECT_EQ(TakeTalk(), "talk_map903");
    Examine("checkd316", kFuelCan);
    // Gives the ending scene an empty object list. It has to be there before the examine that
    // starts the switch to it.
    GetWorld().GetAssets().Provide("Scenes/EndingDemo", "objects: []");
    Examine("checku351", kBoatKey);
    EXPECT_TRUE(At("/BeachGameGUI/TalkEnd").IsActive());
    // The fuel can is used up, while the boat key stays in hand along with the air tank.
    EXPECT_EQ(Carried(), (Items{kAirTank, kBoatKey}));
    EXPECT_TRUE(StepUntil([&] { return GetWorld().SceneName() == "EndingDemo"; }));
}

INSTANTIATE_TEST_SUITE_P(, StoryTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Shown" : "Hidden"; });

}  // namespace
}  // namespace tide
