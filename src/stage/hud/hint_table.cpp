/*
 * Decides whether a hint row fits the present state of the puzzles, and how many of its offered
 * hints are open. Holds compares one gimmick entry itself or, for a negative cond, leaves it to
 * FixedTestHolds, which combines several entries of the same Game store. OpenedCount checks a
 * row's hints against the three values that Game remembers.
 */
#include "stage/hud/hint_table.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game/game.h"

namespace tide {
namespace {

constexpr int kShellButton = 1;
constexpr int kShellButtonCount = 4;
constexpr int kPillarCount = 4;

// Only an entry of exactly 1 counts; a slot holding 2 is passed over.
int CountOnes(const Game& game, int gimmick, int slots) {
    int count = 0;
    for (int slot = 0; slot < slots; ++slot) count += game.ItemGimicGet(gimmick, slot) == 1;
    return count;
}

int CountHeld(const Game& game, int item) {
    int count = 0;
    for (int slot = 0; slot < kItemSlotCount; ++slot) count += game.ItemNumberGet(slot) == item;
    return count;
}

// The states that take more than one comparison to recognise. The tens of a test's number are its stage.
bool FixedTestHolds(int test, const Game& game) {
    const auto G = [&game](int gimmick, int slot) { return game.ItemGimicGet(gimmick, slot); };
    switch (test) {
        case -1: return true;
        case -2: return CountHeld(game, kShellButton) + CountOnes(game, 3, kShellButtonCount) == kShellButtonCount;
        case -3: return CountOnes(game, 2, kPillarCount) == kPillarCount;
        case -11: return G(0, 6) == 1;
        case -12: return G(20, 0) == 1 && G(0, 6) == 1;
        case -13: return G(20, 0) == 1 && G(20, 2) == 1;
        case -15: return G(6, 0) > 0;
        case -23: return G(4, 1) > 0;
        case -25: return G(20, 1) == 1 && G(5, 0) == 1;
        case -26: return G(20, 2) == 1 && G(5, 0) == 1;
        case -50: return G(26, 1) == 1 && G(25, 0) == 1 && G(25, 1) == 1;
        case -73: return G(23, 3) > 0;
        // Slot 35 may hold any value but 0 here, while slots 27 and 34 must be exactly 1.
        case -90: return G(21, 27) == 1 && G(21, 34) == 1 && G(21, 35) != 0;
        case -91: return G(21, 17) == 1 && G(21, 15) == 1 && G(21, 37) == 1;
        case -92: return G(21, 15) == 1 && G(21, 37) == 0;
        default: return false;
    }
}

}  // namespace

std::string HintEntry::Key() const { return fmt::format("hint{:04}", Number()); }

// The last digit is the slot, so 1051 goes to slot 1. Hints offered together must therefore end in
// different digits from 0 to 2.
int HintEntry::MemorySlot() const {
    // It follows 9170 in its row, and must not push that one out of slot 0.
    constexpr int kSecondHintEndingInZero = 9030;
    return Number() == kSecondHintEndingInZero ? 1 : Number() % 10;
}

bool HintRow::Holds(const Game& game) const {
    return cond >= 0 ? game.ItemGimicGet(cond, slot) == value : FixedTestHolds(cond, game);
}

// The whole value is compared, flags included, so Game must remember 1041|T and not the bare 1041.
// A count above kHintsPerRow would read past the array.
int HintRow::OpenedCount(const Game& game) const {
    return int(std::count_if(hints.begin(), hints.begin() + count, [&game](HintEntry hint) {
        return hint.IsFree() || hint.value == game.HintOpen0 || hint.value == game.HintOpen1 ||
               hint.value == game.HintOpen2;
    }));
}

}  // namespace tide
