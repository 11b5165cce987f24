/*
 * Holds the stage progress in memory and turns it into the stage file's bytes and back. A compact
 * table is laid out at compile time into offsets within one flat store, and Entries hands out the
 * span that lookups, resets and transfers work on. Saving and loading run through the same
 * templates, so both follow one field order. Loading then replaces numbers that are out of range,
 * one by one.
 */
#include "core/save/progress.h"

#include <initializer_list>
#include <span>

#include "core/save/binary.h"

namespace tide {
namespace {

constexpr int kMapGroupCount = 4;
constexpr int kHighestGimic = 30;
constexpr int kHighestItem = 99;  // Item sprites are named with two digits.
constexpr float kFarthestPosition = 10'000;

// The arrays numbered `first` to `last` of a group, which are all alike.
struct GimicFamily {
    // {0, 20, 23, 4} stands for four arrays in group 0, numbered 20 to 23, with four entries each.
    int group, first, last, length;
    int initial = 0;
};

// clang-format off
constexpr GimicFamily kGimicFamilies[] = {
    {0, 0, 0, 1}, {0, 1, 2, 4}, {0, 3, 3, 5}, {0, 4, 4, 1}, {0, 6, 6, 2}, {0, 9, 9, 12, -1}, {0, 10, 10, 6, -1},
    {0, 11, 11, 3, -1}, {0, 20, 23, 4}, {0, 25, 28, 4},

    {1, 0, 0, 7, -1}, {1, 2, 2, 3}, {1, 4, 4, 4}, {1, 6, 6, 1}, {1, 8, 8, 3}, {1, 9, 9, 2}, {1, 10, 10, 1},
    {1, 11, 11, 11, -1}, {1, 12, 12, 6}, {1, 20, 24, 4}, {1, 25, 25, 5}, {1, 26, 26, 3},

    {2, 0, 1, 1}, {2, 4, 4, 3}, {2, 5, 5, 1}, {2, 7, 7, 3}, {2, 8, 8, 6}, {2, 10, 10, 6}, {2, 11, 11, 11},
    {2, 12, 12, 5}, {2, 20, 30, 4},

    {3, 0, 0, 1}, {3, 1, 1, 5}, {3, 2, 2, 1}, {3, 4, 4, 4}, {3, 7, 7, 5}, {3, 13, 14, 5}, {3, 15, 15, 6},
    {3, 20, 20, 5}, {3, 21, 21, 50},
};
// clang-format on

// Where an array lies in the store. One that does not exist has no length.
struct GimicArray {
    int start = 0, length = 0, initial = 0;
};

struct GimicLayout {
    GimicArray arrays[kMapGroupCount][kHighestGimic + 1];
    int entryCount = 0;
};

// The starts are running totals in table order: in group 0, array 0 takes entry 0, array 1 entries
// 1 to 4 and array 2 entries 5 to 8. Reordering the table moves entries in memory only, as
// TransferBlock sets the file's order.
constexpr GimicLayout kLayout = [] {
    GimicLayout layout{};
    for (const GimicFamily& family : kGimicFamilies) {
        for (int gimic = family.first; gimic <= family.last; ++gimic) {
            layout.arrays[family.group][gimic] = {layout.entryCount, family.length, family.initial};
            layout.entryCount += family.length;
        }
    }
    return layout;
}();

template <class Store>
auto Entries(Store& store, int group, int gimic) {
    // A number beyond the table, or a gap within it, gives an empty span, so callers need only
    // compare their entry number with its size.
    const bool exists = group != kNoMapGroup && gimic >= 0 && gimic <= kHighestGimic;
    const GimicArray array = exists ? kLayout.arrays[group][gimic] : GimicArray();
    return std::span(store).subspan(array.start, array.length);
}

}  // namespace

int MapGroupOf(int stageNo) {
    constexpr int kGroups[] = {0, 1, 2, 3, kNoMapGroup, 0, 1, 2, 3, 3};
    return stageNo >= 0 && stageNo < std::ssize(kGroups) ? kGroups[stageNo] : kNoMapGroup;
}

Progress::Progress() {
    // A new row in the table needs a new count in the header as well; otherwise the spans would
    // not fit the store.
    static_assert(kLayout.entryCount == kGimicEntryCount);
    itemNumber.fill(kNoItem);
    // All groups, because ItemAllReset later resets just the current one and some arrays start at
    // -1.
    for (int group = 0; group < kMapGroupCount; ++group) ResetGimics(group);
}

int Progress::AirTankItem() const {
    constexpr int kAirTanks[kMapGroupCount] = {kNoItem, 5, 12, 9};
    return MapGroup() == kNoMapGroup ? kNoItem : kAirTanks[MapGroup()];
}

int Progress::ItemNumberGet(int no) const { return no >= 0 && no < kItemSlotCount ? itemNumber[no] : kNoItem; }

void Progress::ItemNumberSet2(int no, int value) {
    // The limit here is the whole array, so slot 5 is accepted, although ItemNumberGet gives
    // kNoItem for it.
    if (no >= 0 && no < std::ssize(itemNumber)) itemNumber[no] = value;
}

int Progress::ItemGimicGet(int gimic, int no) const {
    const auto entries = Entries(mGimics, MapGroup(), gimic);
    return no >= 0 && no < std::ssize(entries) ? entries[no] : -1;
}

void Progress::StoreGimic(int gimic, int no, int value) {
    const auto entries = Entries(mGimics, MapGroup(), gimic);
    if (no >= 0 && no < std::ssize(entries)) entries[no] = value;
}

void Progress::ItemAllReset() {
    itemNumber.fill(kNoItem);
    HintOpen0 = HintOpen1 = HintOpen2 = kNoHint;
    HintOpenCnt = kHintCounterStart;
    // A stage without a map group loses its items and hints but keeps its warp points.
    if (MapGroup() == kNoMapGroup) return;
    ResetGimics(MapGroup());
    if (MapGroup() == 0) GimicPos00 = GimicPos01 = {};
    WarpPointFlg = WarpPointFlgOrg = 0;
}

void Progress::ResetGimics(int group) {
    for (int gimic = 0; gimic <= kHighestGimic; ++gimic) {
        auto entries = Entries(mGimics, group, gimic);
        if (group == 2 && gimic == 8) entries = entries.first(1);  // The rest is scratch: never reset, never stored.
        std::fill(entries.begin(), entries.end(), kLayout.arrays[group][gimic].initial);
    }
    if (group == 0) Entries(mGimics, 0, 10)[0] = 0;  // Unlike the five entries after it.
}

template <class Self, class Stream>
void Progress::TransferHeader(Self& self, Stream& stream) {
    stream(self.StageNo, self.HintOpen0, self.HintOpen1, self.HintOpen2, self.HintOpenCnt,
           std::span(self.itemNumber).first(kItemSlotCount));
}

// Self is const for a writer and not for a reader, and the spans follow suit. The order of the
// calls below is the file format: moving one would load existing files into the wrong entries.
template <class Self, class Stream>
void Progress::TransferBlock(Self& self, Stream& stream) {
    const int group = self.MapGroup();
    const auto array = [&](int gimic) { return Entries(self.mGimics, group, gimic); };
    const auto whole = [&](std::initializer_list<int> gimics) {
        for (int gimic : gimics) stream(array(gimic));
    };
    // Entry 0 of each, then entry 1 of each, and so on.
    const auto interleaved = [&](std::initializer_list<int> gimics) {
        // The first array's length counts for the whole list, so arrays listed together must be
        // equally long, as those with four entries are here.
        for (std::size_t no = 0; no < array(*gimics.begin()).size(); ++no) {
            for (int gimic : gimics) stream(array(gimic)[no]);
        }
    };
    switch (group) {
        case 0:
            whole({0});
            interleaved({1, 2, 20, 21, 22, 23, 25, 26, 27, 28});
            whole({3, 4, 6, 9});
            // In the file, entries 1 to 5 of array 10 come before its entry 0.
            stream(array(10).subspan(1), array(10)[0], array(11));
            for (auto* position : {&self.GimicPos00, &self.GimicPos01}) stream(position->x, position->y, position->z);
            break;
        case 1:
            whole({0, 2, 4, 6, 8, 9, 10, 11, 12});
            interleaved({20, 21, 22, 23, 24});
            whole({25, 26});
            break;
        case 2:
            whole({0, 1, 4, 5, 7});
            stream(array(8)[0]);
            whole({10, 11, 12});
            interleaved({20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30});
            break;
        case 3: whole({0, 1, 2, 4, 7, 13, 14, 15, 20, 21}); break;
        // Without a map group the block is empty: even the warp points are left out.
        default: return;
    }
    stream(self.WarpPointFlg, self.WarpPointFlgOrg);
}

void Progress::SaveProgress(BinaryWriter& writer) const {
    TransferHeader(*this, writer);
    GimicSave(writer);
}

void Progress::LoadProgress(BinaryReader& reader) {
    // This must come first, since it sets StageNo, by which GimicLoad chooses the block to read.
    TransferHeader(*this, reader);
    for (int* hint : {&HintOpen0, &HintOpen1, &HintOpen2}) KeepWithin(*hint, kNoHint, kLargestStoredCount, kNoHint);
    KeepWithin(HintOpenCnt, -kLargestStoredCount, kLargestStoredCount, kHintCounterStart);
    // 99 is kept, while 100 or -2 empties the slot.
    for (int& item : itemNumber) KeepWithin(item, kNoItem, kHighestItem, kNoItem);
    GimicLoad(reader);
}

void Progress::GimicSave(BinaryWriter& writer) const { TransferBlock(*this, writer); }

void Progress::GimicLoad(BinaryReader& reader) {
    TransferBlock(*this, reader);
    // The fallback is 0 even for arrays that start at -1. The check covers the whole store,
    // including groups that this file did not fill.
    for (int& entry : mGimics) KeepWithin(entry, -kLargestStoredCount, kLargestStoredCount, 0);
    for (Vec3* position : {&GimicPos00, &GimicPos01}) {
        // Each axis is judged alone: an x of 20,000 becomes 0 while y and z stay.
        for (int axis = 0; axis < 3; ++axis) KeepWithin((*position)[axis], -kFarthestPosition, kFarthestPosition, 0.0f);
    }
}

}  // namespace tide
