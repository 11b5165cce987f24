#include "engine/physics/body.h"
#include "puzzles/group0/group0.h"
#include "puzzles/group1/group1.h"
#include "puzzles/group2/group2.h"
#include "puzzles/group3/group3.h"
#include "puzzles/puzzle_test.h"
#include "puzzles/script/pieces.h"

namespace tide {
namespace {

using namespace puzzles;
using CheckPointTest = PuzzleTest;

TEST_F(CheckPointTest, APickUpIsTakenWhenItsWindowCloses) {
    Start("Standard00");
    Examine("checkd001");
    Step(30);
    // Thirty frames pass with the window still open, which shows that the pick-up waits for the
    // player and is not on a timer. The hands stay empty until then.
    EXPECT_EQ(Player().CheckState(), checkState::GetWait);
    EXPECT_EQ(Carried(), Items());

    Hud().CloseItemGUI();
    Step();
    EXPECT_EQ(Player().CheckState(), checkState::No);
    EXPECT_FALSE(Piece("Gimic01/checkd001").IsActive());
    EXPECT_FALSE(At("/BeachGameGUI/Main/WindowItem").IsActive());
    // The test does not save after Start, so the shovel and the entry can be in the file only
    // because the game wrote both when the window closed.
    EXPECT_EQ(Carried(Saved()), Items{group0::kShovel});
    EXPECT_EQ(Saved().ItemGimicGet(0, 0), 1);
}

TEST_F(CheckPointTest, AWrongItemIsRefusedAndKept) {
    const struct {
        std::string_view scene, point;
        int item;
        std::string_view talk;
    } cases[] = {
        {"Standard00", "checkd000", kNoItem, "talk_01"},
        {"Standard00", "checkd000", group0::kHammer, "talk_00"},
        {"Standard00", "checku005", kNoItem, "talk_map001"},
        {"Standard05", "checku014", group0::kSundialTablet, "talk_00"},
        {"Standard01", "checkd102", group1::kRustyWrench, "talk_map101"},
        {"Standard06", "checku115", kNoItem, "talk_map600"},
        {"Standard02", "checkd206", group2::kTorch, "talk_00"},  // The fire is not lit yet.
        {"Standard09", "checku324", group3::kPot, "talk_map905"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        // A row without an item needs an empty list. With {kNoItem} the last comparison would
        // fail, because Carried stops at the first kNoItem and returns nothing.
        const Items items = c.item == kNoItem ? Items() : Items{c.item};
        Start(c.scene, items);
        Examine(c.point, c.item);
        // The talk has to be read before PlayOut, which closes any open talk and drops its key.
        EXPECT_EQ(TakeTalk(), c.talk);
        PlayOut();
        EXPECT_EQ(Carried(), items);
    }
}

TEST_F(CheckPointTest, WithFullHandsThingsStayWhereTheyAre) {
    // The same number in each slot keeps the rows short, and the comparison at the end still shows
    // any item that was added, removed or replaced.
    const Items full = {9, 9, 9, 9, 9};
    const struct {
        std::string_view scene, point;
        Entry entry;
        int value;
    } cases[] = {
        {"Standard00", "checkd001", {0, 0}, 0},
        {"Standard00", "checku004", {4, 0}, 1},
        {"Standard05", "checku014", {9, 3}, group0::kRedGem},
        {"Standard06", "checkd108", {23, 2}, 0},
        {"Standard06", "checku115", {11, 4}, group1::kAirTank},
        {"Standard02", "checku203", {4, 1}, 1},
        {"Standard07", "checku242", {23, 3}, 1},
        {"Standard07", "checku205", {7, 2}, group2::kBird},
        {"Standard07", "checkd209", {8, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        Start(c.scene, full);
        // The entry is what the point has on offer. Some entries hold an item number, as {9, 3}
        // does with kRedGem, and others a plain 0 or 1. It has to be unchanged afterwards, or the
        // thing would be gone from the point without reaching the hands.
        Set(c.entry.gimic, c.entry.no, c.value);
        Examine(c.point);
        EXPECT_EQ(TakeTalk(), "talk_full");
        PlayOut();
        EXPECT_EQ(Get(c.entry.gimic, c.entry.no), c.value);
        EXPECT_TRUE(GetWorld().FindByName(c.point)->IsActive());
        EXPECT_EQ(Carried(), full);
    }

    // The parchment lies in slot 2 and nothing is selected. It leaves, the two items behind it
    // move up to slots 2 and 3, and the key goes into slot 4, so the order of the result matters
    // as well as its content.
    Start("Standard08", {9, 9, group3::kWetParchment, 9, 9});
    Examine("checkd302");
    PlayOut();
    EXPECT_EQ(Carried(), (Items{9, 9, 9, 9, group3::kDuneChestKey})) << "A swap needs no free slot.";
}

// Holds the trades and starts them. Begin returns after the first frame of a trade, and each test
// decides what happens to it from there.
class ExchangeTest : public PuzzleTest {
protected:
    struct Exchange {
        std::string_view scene, point;
        int item;
        Entry bought;  // It is 1 afterwards.
        // Entries to set before the point is examined. Only the checku005 row has one: {6, 1} at
        // 1.
        std::vector<std::pair<Entry, int>> given;
    };

    // The extra entries go in between Start, which resets the items and loads the scene, and
    // Examine, which already runs a frame of the trade.
    void Begin(const Exchange& exchange, const Items& items) {
        Start(exchange.scene, items);
        for (const auto& [entry, value] : exchange.given) Set(entry.gimic, entry.no, value);
        Examine(exchange.point, exchange.item);
    }

    const std::vector<Exchange> kExchanges = {
        {"Standard00", "checku005", group0::kGreenGem, {23, 2}, {{{6, 1}, 1}}},
        {"Standard06", "checku113", group1::kCrank, {24, 0}},
        {"Standard14", "checkd111", group1::kChestKey, {9, 1}},
        {"Standard02", "checku203", group2::kTurtle, {4, 1}},
        {"Standard02", "checku232", group2::kDoorHandle, {22, 2}},
        {"Standard07", "checku242", group2::kTurtle, {23, 3}},
        {"Standard07", "checku244", group2::kFullBucket, {24, 2}},
        {"Standard08", "checku320", group3::kOrb, {21, 1}},
        {"Standard08", "checki306", group3::kBlankParchment, {21, 12}},
        {"Standard09", "checku334", group3::kDoorHandle, {21, 26}},
    };
};

// Saves in each frame of a trade, as if the player could quit at any moment. A file with both the
// item and the purchase would duplicate something, and one with neither would lose it.
TEST_F(ExchangeTest, EverySaveHoldsEitherTheItemOrWhatItBought) {
    for (const Exchange& exchange : kExchanges) {
        SCOPED_TRACE(exchange.point);
        const auto isBought = [&] { return Saved().ItemGimicGet(exchange.bought.gimic, exchange.bought.no) == 1; };
        Begin(exchange, {exchange.item});
        // The loop ends once a save contains the purchase. The limit of 150 frames turns a trade
        // that does not complete into a failed expectation below instead of an endless loop.
        for (int frame = 0; frame < 150 && !isBought(); ++frame) {
            // For the checki row the window is closed at frame 10, so the saves of frames 0 to 9
            // cover the time before that, and later ones the rest of the trade.
            if (frame == 10 && exchange.point.starts_with("checki")) Hud().CloseItemGUI();
            GetGame().Save();
            // Comparing two truth values with NE is an exclusive or: the hands hold exactly the
            // item, or the entry is 1, but not both and not neither.
            ASSERT_NE(Carried(Saved()) == Items{exchange.item}, isBought()) << "In frame " << frame;
            Step();
        }
        EXPECT_TRUE(isBought());
        EXPECT_NE(Carried(Saved()), Items{exchange.item});
    }
}

TEST_F(ExchangeTest, LeavingInTheMiddleGivesTheItemBack) {
    for (const Exchange& exchange : kExchanges) {
        SCOPED_TRACE(exchange.point);
        Begin(exchange, {exchange.item});
        // Reload enters the same area again without resetting the items, so what is checked is how
        // the game itself undoes a trade that was cut off after one frame.
        Reload();
        EXPECT_EQ(Carried(), Items{exchange.item});
        EXPECT_EQ(Get(exchange.bought.gimic, exchange.bought.no), 0);
    }
}

TEST_F(ExchangeTest, SelectingAnotherItemMeanwhileDoesNotLoseIt) {
    constexpr int kOther = 9;
    for (const Exchange& exchange : kExchanges) {
        SCOPED_TRACE(exchange.point);
        Begin(exchange, {kOther, exchange.item});
        // The traded item is in slot 1 and the selection now moves to slot 0. A trade that looked
        // up the selection again at its end would take kOther instead.
        Select(kOther);
        PlayOut();
        // What was bought may follow in a later slot, so only slot 0 is compared. With empty hands
        // at() throws, which fails the test too.
        EXPECT_EQ(Carried().at(0), kOther);
        EXPECT_EQ(std::ranges::count(Carried(), exchange.item), 0);
    }
}

TEST_F(CheckPointTest, TheBucketIsOfferedOnlyInWaterAndIsWhatGetsFilled) {
    using namespace group1;
    Start("Standard01", {kHammer, kBucket});
    Select(kBucket);
    // The four heights run in order and each depends on the one before. At -0.2 on the way down
    // there is no offer, at -0.21 it appears, back at -0.2 it stays, and at -0.19 it goes. The
    // same height thus gives two results, which keeps the offer from flickering at the edge.
    const std::pair<float, checkState> wading[] = {
        {-0.2f, checkState::No}, {-0.21f, checkState::Item}, {-0.2f, checkState::Item}, {-0.19f, checkState::No}};
    for (const auto& [height, state] : wading) {
        SetHeight(Player().Owner(), height);
        Step();
        EXPECT_EQ(Player().CheckState(), state) << height;
    }

    Select(kHammer);  // While the character is bending down.
    Player().SetCheckState(checkState::UseItemSet);
    Step();
    PlayOut();
    // The hammer was selected when the use began, yet the bucket in slot 1 is the one that became
    // full.
    EXPECT_EQ(Carried(), (Items{kHammer, kFullBucket}));
}

TEST_F(CheckPointTest, TheExitSavesTheNextAreaFresh) {
    // The number is the StageNo that the file holds after the exit.
    const std::pair<std::string_view, int> exits[] = {{"Standard00", 5}, {"Standard05", 1}, {"Standard01", 6},
                                                      {"Standard06", 2}, {"Standard02", 7}, {"Standard07", 3},
                                                      {"Standard03", 8}, {"Standard08", 9}, {"Standard09", 9}};
    for (const auto& [scene, next] : exits) {
        SCOPED_TRACE(scene);
        Start(scene, {2});
        // These leftovers differ from the values expected below, so anything carried over into the
        // next area would show.
        Set(20, 0, 1);
        GetGame().HintOpen0 = 12;
        GetGame().WarpPointFlg = 3;
        Player().SetCheckState(checkState::End);
        Step(5);
        const Progress saved = Saved();
        EXPECT_EQ(saved.StageNo, next);
        EXPECT_EQ(Carried(saved), Items());
        EXPECT_EQ(saved.ItemGimicGet(20, 0), 0);
        EXPECT_EQ(saved.HintOpen0, Progress::kNoHint);
        EXPECT_EQ(saved.WarpPointFlg, 0);
        EXPECT_TRUE(At("/BeachGameGUI/NextArea").IsActive());
    }
}

// Spare points too, with each item until one is taken, and from a store that holds nonsense.
TEST_F(CheckPointTest, NoPointOrButtonLeavesTheCharacterStuck) {
    constexpr int kItemCount = 21, kGimicCount = 31, kLongestArray = 50;
    for (const MapGroup& group : MapGroups()) {
        for (const Area& area : group.areas) {
            for (const std::optional<int> nonsense : {std::optional<int>(), {-1'000'000}, {1'000'000}}) {
                SCOPED_TRACE(fmt::format("{} with {}", area.scene, nonsense.value_or(0)));
                Start(area.scene);
                // One counter runs over both indices: 123 is gimic 2, number 23. Without a
                // nonsense value the loop does not run at all.
                for (int i = 0; nonsense && i < kGimicCount * kLongestArray; ++i) {
                    Set(i / kLongestArray, i % kLongestArray, *nonsense);
                }
                // The scene is loaded again so that its puzzles start from the values just
                // written.
                Reload();
                for (const CheckPoint& point : area.puzzles.points) {
                    if (point.point.Name().starts_with("checki") || point.point.Name() == "checku351") continue;
                    for (int item = kNoItem; item < kItemCount; ++item) {
                        // Slot 0 gets the item under trial and the rest are emptied, so that gains
                        // from an earlier try cannot fill the hands or be selected by mistake.
                        for (int slot = 0; slot < kItemSlotCount; ++slot)
                            GetGame().ItemNumberSet2(slot, slot ? kNoItem : item);
                        Examine(point.point.Name(), item);
                        // Any talk counts as a refusal. The first try without one ends the row,
                        // since the point may have changed by then.
                        const bool wasRefused = !TakeTalk().empty();
                        if (Player().CheckState() != checkState::No || Hud().warpFlg()) PlayOut();
                        if (!wasRefused) break;
                    }
                }
                for (const auto& panel : area.puzzles.panels) {
                    StandAtPanel(panel.point.Name());
                    Press({0, 1});
                    PlayOut();
                }
                for (const Zone& zone : area.puzzles.zones) {
                    StandAtZone(zone.point.Name());
                    PlayOut();
                }
            }
        }
    }
}

TEST_F(CheckPointTest, TheBalanceKeepsASecondCopyAndFinishesWeighingAfterALookAtAnItem) {
    using namespace group1;
    Start("Standard06", {kSmallWeight, kSmallWeight, kAirTank, kLargeWeight, kMiddleWeight});
    const SceneObject& bar = Piece("Gimic11/balance00/bar");
    const auto put = [&](std::string_view pan, int item) { Examine(pan, item), PlayOut(); };
    put("checku116", kSmallWeight);
    put("checku116", kSmallWeight);
    EXPECT_EQ(Carried(), (Items{kSmallWeight, kAirTank, kLargeWeight, kMiddleWeight}));
    // The bar hangs at 340, that is 20 degrees below zero. The second small weight was not taken
    // and is still carried.
    EXPECT_EQ(Roll(bar), 340);
    put("checku115", kLargeWeight);
    put("checku115", kMiddleWeight);
    EXPECT_EQ(Roll(bar), 20);

    Piece("Gimic11/stoneobject/checku120").Hide();
    Examine("checku116", kAirTank);
    // Opens the window in mid-weighing. PlayOut closes it, and the tank must still bring the bar
    // from 20 to 0.
    Hud().ItemWindowOpen(kSmallWeight);
    Step(5);
    PlayOut();
    EXPECT_EQ(Roll(bar), 0);
    EXPECT_TRUE(Piece("Gimic11/stoneobject/checku120").IsActive());
}

TEST_F(CheckPointTest, BonfiresInAWrongOrderGoOutAgain) {
    Start("Standard02", {group2::kBurningTorch});
    for (const auto point : {"checku217", "checku217", "checku223", "checku221", "checku225", "checku218"}) {
        Examine(point, group2::kBurningTorch);
    }
    // The frame count is exact: after 45 frames the last fire still burns, and the next frame puts
    // it out and clears the entry.
    Step(45);
    EXPECT_TRUE(Piece("Gimic00/bonfires/checku218/fire").IsActive());
    Step();
    EXPECT_FALSE(Piece("Gimic00/bonfires/checku218/fire").IsActive());
    EXPECT_EQ(Get(11, 9), 0);
    EXPECT_EQ(Player().CheckState(), checkState::No);
    EXPECT_EQ(Carried(), Items{group2::kBurningTorch});
}

TEST_F(CheckPointTest, TheSeesawIsHeldExactlyWhileTheWeightLiesOnIt) {
    const auto isHeld = [&] { return Piece("Gimic08/seasaw/plate_00").Need<Body>().IsKinematic(); };
    Start("Standard07", {group2::kStoneWeight});
    Examine("checkd209", group2::kStoneWeight);
    EXPECT_TRUE(isHeld());
    // The body of a newly loaded scene has to be held again from the stored progress, because no
    // one puts the weight down this time.
    Reload();
    EXPECT_TRUE(isHeld());
    Examine("checkd209");
    EXPECT_FALSE(isHeld());
    EXPECT_EQ(Carried(), Items{group2::kStoneWeight});
}

TEST_F(CheckPointTest, AResetButtonPutsBlocksBackOnTheirMarkers) {
    Start("Standard03");
    for (const auto marker : {"Gimic01/stonenull", "Gimic01/checkr0000null"}) {
        // Blocks and markers both start at the origin, so the markers are moved first. Otherwise a
        // button that did nothing would pass.
        Piece(marker).SetLocalPosition({1, 2, 3});
        SetRoll(Piece(marker), 90);
    }
    Examine("checku304");
    EXPECT_EQ(Piece("Gimic01/stone").LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(Piece("Gimic01/checkr0000").LocalPosition(), Vec3(1, 2, 3));
    // Both blocks take the position of their marker, but only checkr0000 takes its roll as well.
    EXPECT_EQ(Roll(Piece("Gimic01/stone")), 0);
    EXPECT_EQ(Roll(Piece("Gimic01/checkr0000")), 90);
}

TEST_F(CheckPointTest, TheBoatKeyIsFoundOnlyOnceFromTheDunes) {
    Start("Standard08");
    // Enter keeps the stage and the progress of the start in Standard08, where a second Start
    // would reset the items. Reload then loads Standard17 again.
    Enter("Standard17");
    Examine("checkd320");
    PlayOut();
    Reload();
    EXPECT_FALSE(Piece("checkd320").IsActive());
}

}  // namespace
}  // namespace tide
