#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tide {

class Game;

// One hint or skip: its number and its flags, in the one integer that the stage file stores.
struct HintEntry {
    static constexpr int kFree = 1 << 16;      // Open without a video.
    static constexpr int kTextOnly = 1 << 17;  // Has no picture.
    static constexpr int kSkip = 1 << 18;      // Solves the puzzle instead.

    int value = 0;

    constexpr int Number() const { return value & 0xFFFF; }
    constexpr bool IsFree() const { return (value & kFree) != 0; }
    constexpr bool IsTextOnly() const { return (value & kTextOnly) != 0; }
    constexpr bool IsSkip() const { return (value & kSkip) != 0; }
    // "hint0050": the name of its text and of its picture.
    std::string Key() const;
    // Which of the game's three slots for opened hints remembers it.
    int MemorySlot() const;
};

inline constexpr int kHintsPerRow = 3;

// The hints for one state of an area's puzzles.
struct HintRow {
    int cond;  // A gimmick whose entry `slot` must be `value`; or, when negative, one of the fixed tests.
    int slot;
    int value;
    int count;  // How many of the hints are offered.
    std::array<HintEntry, kHintsPerRow> hints;

    bool Holds(const Game& game) const;
    // How many of those offered are free or have been bought.
    int OpenedCount(const Game& game) const;
};

// The latest state first; the last row always holds. Empty for a stage that has no puzzles.
std::span<const HintRow> HintTableOf(int stage);

// What a skip writes into the gimmick store, and the text that asks about it (empty: the window's own).
struct SkipEffect {
    int number;
    int gimmick;
    int slot;
    int value;
    std::string_view confirmText;
};

const SkipEffect* FindSkip(HintEntry entry);

}  // namespace tide
