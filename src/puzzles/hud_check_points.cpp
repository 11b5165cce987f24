/*
 * Drives the puzzles of a map group: zones and motions first, then one step for the state the
 * character's check is in. An examination goes from GetStart, perhaps through GetWait, back to No,
 * and GetEnd follows up an item window. Changes made on the way are held together as one exchange,
 * which SettleExchange() closes when neither a window nor a called scene is outstanding. Rides
 * have their own entry point.
 */
#include <algorithm>

#include "core/sound/sound_manager.h"
#include "puzzles/areas.h"
#include "puzzles/script/context.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/hud/hud_paths.h"

namespace tide {
namespace {

using checkState = Player2::checkState;
using puzzles::Context;
using puzzles::Puzzle;
using puzzles::WaterFill;

constexpr float kWadingDepth = -0.2f;

// What goes on whatever the character is examining.
void RunGimmicks(const Puzzle& group, Context& context) {
    for (const puzzles::Script& step : group.everyFrame) step(context);

    // Off the zones the count returns to zero, so each visit starts afresh.
    if (context.player.GimmickState() == Player2::gimmickState::Off) context.work.GimmickCount = 0;
    if (context.player.GimmickState() == Player2::gimmickState::On) {
        // The loop goes on after a match because several zones may share a point, as those of
        // PushedBlocks() do.
        for (const puzzles::Zone& zone : group.zones) {
            if (zone.point.Name() == context.player.GimmickName()) zone.whileAt(context);
        }
    }

    const auto motion = std::ranges::find(group.motions, context.player.GimmickState2(), &puzzles::Motion::state);
    if (motion != group.motions.end()) motion->step(context);
}

// Takes the first fill for the item. If its condition fails the answer is null, and no later fill
// for that item is tried. The pointer leads into the group's own list.
const WaterFill* FillForSelectedItem(const Puzzle& group, Context& context) {
    const auto fill = std::ranges::find(group.fills, context.SelectedItem(), &WaterFill::item);
    return fill != group.fills.end() && fill->onlyIf(context) ? &*fill : nullptr;
}

// Offers below the depth and WithdrawWaterFill() withdraws above it. At exactly -0.2 neither acts,
// so the offer does not flicker.
void OfferWaterFill(const Puzzle& group, Context& context) {
    const WaterFill* fill = FillForSelectedItem(group, context);
    if (!fill || context.player.Owner().LocalPosition().y >= kWadingDepth) return;
    context.player.SetCheckState(checkState::Item);
    context.player.SetCheckAnim(Player2::checkAnimState::checkDown);
    context.player.SetObjectName(fill->name);
}

void WithdrawWaterFill(const Puzzle& group, Context& context) {
    if (FillForSelectedItem(group, context) && context.player.Owner().LocalPosition().y <= kWadingDepth) return;
    context.player.SetCheckState(checkState::No);
    context.player.SetCheckAnim(Player2::checkAnimState::checkDown);
}

// The flag is set and its old value tested in one step, so a further call within the same exchange
// does not begin another.
void BeginExchange(Context& context) {
    if (!std::exchange(context.work.inExchange, true)) context.game.BeginExchange();
}

// Finds the fill by the name that OfferWaterFill() gave the character. If none fits, the state is
// GetWait all the same, and ContinueWait() ends it when no window is open.
void UseWaterFill(const Puzzle& group, Context& context) {
    const auto fill = std::ranges::find(group.fills, context.player.ObjectName(), &WaterFill::name);
    context.player.SetCheckState(checkState::GetWait);
    if (fill == group.fills.end()) return;
    BeginExchange(context);
    context.Spend(fill->item);
    context.OpenItemWindow(fill->becomes, {});
}

void Examine(const Puzzle& group, Context& context) {
    // Must come before the point's script, which may begin a wait and would otherwise have its
    // state overwritten.
    context.player.SetCheckState(checkState::No);
    context.work.CheckCount = 0;
    if (const puzzles::CheckPoint* point = group.FindPoint(context.player.ObjectName())) {
        BeginExchange(context);
        point->onExamine(context);
    }
}

void ContinueWait(const Puzzle& group, Context& context, bool itemWindowOpen) {
    const puzzles::CheckPoint* point = group.FindPoint(context.player.ObjectName());
    if (point && !point->onWait.IsEmpty()) {
        point->onWait(context);
    } else if (!itemWindowOpen) {
        context.player.SetCheckState(checkState::No);  // Nothing else would ever end this wait.
    }
}

void Complete(const Puzzle& group, Context& context) {
    const puzzles::CheckPoint* point = group.FindPoint(context.player.ObjectName());
    // The player only looked at an item during a wait, which must still run to its end.
    const bool interrupted = point && point->onClose.IsEmpty() && !point->onWait.IsEmpty();
    // Set before onClose runs, so that script can still choose another state.
    context.player.SetCheckState(interrupted ? checkState::GetWait : checkState::No);
    if (point) point->onClose(context);
}

// Spares the counters in every state but No, since a running wait counts its frames and may keep
// an angle in them.
void ClearCountersAtRest(Context& context) {
    if (context.player.CheckState() != checkState::No) return;
    PuzzleWork& work = context.work;
    work.CheckCnt0 = work.CheckCnt1 = work.CheckCnt2 = work.CheckCount = 0;
    work.CheckVec = 0;
}

}  // namespace

void BeachGameGUIManager::CheckCheck0() { RunMapGroup(0); }

void BeachGameGUIManager::CheckCheck1() { RunMapGroup(1); }

void BeachGameGUIManager::CheckCheck2() { RunMapGroup(2); }

void BeachGameGUIManager::CheckCheck3() { RunMapGroup(3); }

void BeachGameGUIManager::RunMapGroup(int groupNo) {
    const Puzzle& group = puzzles::MapGroups()[groupNo].puzzles;
    Context context(*this);
    RunGimmicks(group, context);
    // In the first two groups pieces keep moving, on these counters, after the character has walked away.
    if (groupNo >= 2) ClearCountersAtRest(context);

    // Noted before the switch, so that an exchange begun in this very call can be told from one
    // carried over.
    const bool wasInExchange = mPuzzleWork.inExchange;
    // The state is read once, so a change made by a case is handled in the next call.
    switch (context.player.CheckState()) {
        case checkState::No: OfferWaterFill(group, context); break;
        case checkState::Item: WithdrawWaterFill(group, context); break;
        case checkState::UseItemSet: UseWaterFill(group, context); break;
        case checkState::GetStart: Examine(group, context); break;
        case checkState::GetWait: ContinueWait(group, context, TouchItemWindowFlg); break;
        case checkState::GetEnd:
            HideItemWindow();
            Complete(group, context);
            CheckItemDisp();
            break;
        case checkState::DispEnd: FinishItemDisplay(); break;
        case checkState::End: LeaveArea(); break;
        default: break;
    }
    SettleExchange(wasInExchange);
}

// A refusal begins and ends in one call, so the save flag keeps the value it had. An exchange that
// outlasted a call makes a save due. The flag is written after EndExchange(), so that value is the
// one that stands.
void BeachGameGUIManager::SettleExchange(bool beganEarlier) {
    if (!mPuzzleWork.inExchange || TouchItemWindowFlg || IsCallPending(mPuzzleWork.calledScene)) return;
    mPuzzleWork.inExchange = false;
    const bool isSaveDue = AutoSaveFlg || beganEarlier;  // A refusal has changed nothing.
    Game::Need().EndExchange();
    AutoSaveFlg = isSaveDue;
}

void BeachGameGUIManager::LeaveArea() {
    Game& game = Game::Need();
    // Leaves the End state, so the departure is not carried out again in the next call.
    Player().SetCheckState(checkState::EndFade);
    // Has to precede the save, which would otherwise record the stage being left.
    game.StageNo = puzzles::StageAfter(game.StageNo);
    game.ItemAllReset();  // Whoever quits at the window must find the next area as fresh as its button leaves it.
    game.Save();
    At("NextArea").Show();
    At(HudPath::kWarpButton).Hide();
    At(HudPath::kHintButton).Hide();
    SetPlayControlsActive(false);
    SoundManager::Need().StopBGM(SoundManager::BGMType::Primary);
}

void BeachGameGUIManager::RideCheck() {
    Context context(*this);
    if (context.player.RideState() == Player2::rideState::Ride0) {
        context.player.SetRideState(Player2::rideState::Anim);
        mPuzzleWork.CheckCnt0 = 0;
    } else if (context.player.RideState() == Player2::rideState::Anim) {
        // The ride steps of all groups run, whichever group the character is in.
        for (const puzzles::MapGroup& group : puzzles::MapGroups()) {
            for (const puzzles::Script& step : group.puzzles.rides) step(context);
        }
    }
}

}  // namespace tide
