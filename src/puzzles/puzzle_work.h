#pragma once

#include <string_view>

namespace tide {

// What the puzzles keep from one frame to the next. None of it is saved. The player works one puzzle at a time, so
// they all share these few values.
struct PuzzleWork {
    int GimmickCount = 0;  // Frames, for the zone that the character stands in.
    int GimmickWork = 0;   // Which piece a panel has set moving.
    float GimmickVec = 0;  // Its target, or where it started.

    int CheckCount = 0;  // Frames of a point's wait; for the cove's pillars, the direction.
    float CheckVec = 0;  // A distance still to go, a target angle or a timer.
    int CheckCnt0 = 0, CheckCnt1 = 0, CheckCnt2 = 0;
    float CheckCntF0 = 0, CheckCntF1 = 0, CheckCntF2 = 0;  // The cylinders' targets. The first is a timer too.
    int CheckFinish = 0;                                   // One bit for each cylinder that has arrived.

    int placeInCode = 0;  // Where the button just pressed comes in the code of a five-button panel.

    bool inExchange = false;       // From examining a point until all that follows from it is recorded.
    std::string_view calledScene;  // The camera scene that was called for last.
};

}  // namespace tide
