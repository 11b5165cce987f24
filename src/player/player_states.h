#pragma once

namespace tide {

// The enumerations of Player2, which inherits them: write Player2::checkState::Find. Their order matters, as code
// asks for "Check or later".
struct PlayerStates {
    enum class PlayerState {
        NONE = -1,  // Not yet created in a scene.
        Wait,       // Stands until the HUD moves it on.
        Standby,
        StartDush,
        Dush,  // On land: running, walking, pushing, climbing.
        Swim,
        Jump,
        JumpCatch,  // From here to SwimmingCatchEnd: the race.
        RunningCatch,
        SwimmingCatch,
        JumpCatchEnd,
        RunningCatchEnd,
        SwimmingCatchEnd,
        Result,
    };

    enum class FaceType { Default, Happy, Happier, Bad };
    enum class HandType { Hand00, Hand01 };
    enum class TexNum { Tex00, Tex01, Tex02 };

    // The hand-over of a check point between the character, the HUD and the puzzles.
    enum class checkState {
        No,
        Find,        // A point lies ahead.
        Item,        // The HUD found that the selected item can be used here.
        UseItem,     // The action button was pressed in Item,
        UseItemSet,  // a second ago.
        Check,       // The action button was pressed in Find.
        Roll,        // The same, at a rolling block.
        GetStart,    // Examined: the puzzle's handler takes over.
        GetWait,     // A handler's window is open.
        GetEnd,      // The item window was closed in GetWait.
        DispEnd,     // A window was closed in any other state.
        Gimmick,
        End,      // The area's exit was found.
        EndFade,  // The area is being left.
    };

    // What a point is for: an animation, or from check4 on a panel of that many buttons ("s" in a row).
    enum class checkAnimState {
        checkNo,
        checkUp,
        checkDown,
        checkJump,
        rollRight,
        rollLeft,
        check4,
        check2,
        check5,
        check2s,
        check3,
        check4s,
    };

    enum class gimmickState { Off, On, On2, On3 };
    // Ride0 is a stepping stone, which the HUD takes through Anim to End; Ride1 is a rock that will fall.
    enum class rideState { No, Ride0, Anim, Ride1, End };
    // The character sets Start over a fall zone; the rest is the HUD's.
    enum class retryState { No, Start, ToDive, Wait, Wait2, WaitDive };
    // In ToDive the action button dives. The last two are the HUD's.
    enum class diveState { Swim, ToDive, Dive, ToUnderWater, ToUnderWater2, ToLand };
    enum class downState { Run, Down, ToRun };
    // ToSwim wades into deep water; ToStandingSwim arrives in it upright.
    enum class swimState { Run, ToSwim, ToStandingSwim, Swim, ToRun };
    enum class climbState { Run, Ready, Climb, ToRun };

    enum class ConditionType { VeryGood, Good, Def, Bad, VeryBad, ConditionNum };
};

}  // namespace tide
