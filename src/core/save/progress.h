#pragma once

#include <array>

#include "engine/base/math.h"

namespace tide {

class BinaryReader;
class BinaryWriter;

inline constexpr int kNoItem = -1;
inline constexpr int kItemSlotCount = 5;
inline constexpr int kNoMapGroup = -1;

// Stages 0 and 5 are group 0, 1 and 6 group 1, 2 and 7 group 2, and 3, 8 and 9 group 3. Others have none.
int MapGroupOf(int stageNo);

// Where the player stands in the adventure: all that the stage file holds. Game is one.
class Progress {
public:
    static constexpr int kNoHint = -1;
    static constexpr int kHintCounterStart = 100;

    Progress();

    int MapGroup() const { return MapGroupOf(StageNo); }

    // The current map group's air tank; kNoItem where there is none.
    int AirTankItem() const;
    bool IsAirTank(int item) const { return item != kNoItem && item == AirTankItem(); }

    // kNoItem for an empty slot, and for any number but 0 to 4.
    int ItemNumberGet(int no) const;
    // Unlike Game::ItemNumberSet it asks for no auto-save.
    void ItemNumberSet2(int no, int value);
    // Entry `no` of the current map group's array `gimic`; -1 where there is no such entry.
    int ItemGimicGet(int gimic, int no) const;
    // Empties the inventory and the hints, and resets the current map group's gimmicks and warp points.
    void ItemAllReset();

    // The stage file after its version.
    void SaveProgress(BinaryWriter& writer) const;
    void LoadProgress(BinaryReader& reader);
    // The block of the current map group that ends it.
    void GimicSave(BinaryWriter& writer) const;
    void GimicLoad(BinaryReader& reader);

    int StageNo = 0;
    int HintOpen0 = kNoHint, HintOpen1 = kNoHint, HintOpen2 = kNoHint;  // The hints opened in this area.
    int HintOpenCnt = kHintCounterStart;
    Vec3 GimicPos00{}, GimicPos01{};  // Stored for map group 0 only.
    int WarpPointFlg = 0, WarpPointFlgOrg = 0;

protected:
    // Does nothing where there is no such entry.
    void StoreGimic(int gimic, int no, int value);

private:
    static constexpr int kGimicEntryCount = 304;

    template <class Self, class Stream>
    static void TransferHeader(Self& self, Stream& stream);
    template <class Self, class Stream>
    static void TransferBlock(Self& self, Stream& stream);
    void ResetGimics(int group);

    std::array<int, kItemSlotCount + 1> itemNumber;  // The last is never read.
    std::array<int, kGimicEntryCount> mGimics{};     // The arrays of all four groups, end to end.
};

}  // namespace tide
