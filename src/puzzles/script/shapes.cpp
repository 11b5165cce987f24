/*
 * Expands the recurring kinds of point into the rows of a Puzzle. Where a change lasts, the same
 * script goes into the point's handler and into the Restore, so that play and loading agree. The
 * entry that Record writes is the one that RestoreIf tests, and both come out empty when the point
 * has no entry. Motions are spread over frames: StartMotion and AimPiece leave their data in the
 * player's state and in context.work, where MovePiece picks it up.
 */
#include "puzzles/script/shapes.h"

#include "puzzles/script/context.h"

namespace tide::puzzles {
namespace {

Script Record(const std::optional<Entry>& entry, int value = 1) { return entry ? Write(*entry, value) : Script(); }

Puzzle RestoreIf(const std::optional<Entry>& entry, int value, const Script& lasting) {
    return entry ? Puzzle(Restore{Is(*entry, value), lasting}) : Puzzle();
}

Script PutBack(const Paths& pieces, bool anglesToo) {
    return ForEach(pieces.Count(), [&](int i) {
        // Piece and marker are copied, since the script runs after `pieces` and `i` are gone. A
        // piece "rock" goes to the marker "rocknull".
        const auto putBack = [anglesToo, piece = pieces[i], marker = pieces[i] + "null"](Context& context) {
            context.At(piece).SetLocalPosition(context.At(marker).LocalPosition());
            if (anglesToo) context.At(piece).SetLocalEuler(context.At(marker).LocalEuler());
        };
        return Script(putBack, Objects({pieces[i], pieces[i] + "null"}));
    });
}

}  // namespace

PickUp::operator Puzzle() const {
    const Script gone = point.IsRooted() ? Hide(point) : Script();
    // The item that is given up goes first, so that its slot counts as free.
    const Script examine = {replaces ? Discard(*replaces) : Script(), IfRoom({atOnce, OpenItemWindow(item, text)})};
    // A rooted point is hidden by its path, now and on load; another is hidden through
    // HideTouched, which the restore cannot repeat. Give and `live` are left out of the restore,
    // and it tests the same takenValue that Record writes.
    return {
        CheckPoint{
            .point = point,
            .onExamine = examine,
            .onClose = {point.IsRooted() ? gone : HideTouched(), Give(item), Record(taken, takenValue), lasting, live}},
        RestoreIf(taken, takenValue, {atOnce, gone, lasting}),
    };
}

ItemUse::operator Puzzle() const {
    // Whatever has to survive a load belongs in here, as the restore runs nothing else. Spend and
    // `live` stay outside and run only on use.
    const Script changes = {pointStays ? Script() : Hide(point), lasting};
    const Script use = {keepsItem ? Script() : Spend(item), changes, Record(done), live};
    return {
        CheckPoint{.point = point, .onExamine = If(onlyIf, If(Holding(item), use, refusal)), .onWait = onWait},
        RestoreIf(done, 1, changes),
    };
}

ItemSlot::operator Puzzle() const {
    Script offer = refusal;
    Script clear;
    Puzzle puzzle;
    for (const Fit& fit : fits) {
        // Each pass keeps the offer so far as its fallback: with fits A and B, B is tested first,
        // then A, and `refusal` comes last.
        offer = If(Holding(fit.item), {Spend(fit.item), Write(content, fit.item), Show(fit.look), Click()}, offer);
        // Every look is hidden, but only the fit whose number is in `content` gives its item back.
        clear = {clear, Hide(fit.look), If(Is(content, fit.item), {Give(fit.item), fit.onTakeBack})};
        puzzle.Add(Restore{Is(content, fit.item), {Show(fit.look), onRestore}});
    }
    // The entry is emptied after `clear`, which reads it to know what to give back. With a full
    // inventory none of this runs, and the item stays in the slot.
    const Script takeBack = IfRoom({clear, Write(content, empty), Click(), afterTakeBack});
    puzzle.Add(CheckPoint{.point = point,
                          .onExamine = If(onlyIf, If(Is(content, empty), {offer, afterOffer}, takeBack)),
                          .onWait = onWait});
    return puzzle;
}

ResetButton::operator Puzzle() const {
    return CheckPoint{.point = point,
                      .onExamine = {PushButton(button.value_or(point / "button"), "Map01_PushButtonGimic08"),
                                    PutBack(pieces, false), PutBack(rollingBlocks, true)}};
}

// Finds the scene by name: the Method that the conversion below returns carries the same one.
Script CameraScene::After(float delay) const { return StartScene(name, delay); }

CameraScene::operator Puzzle() const { return Method{name, {then, CameraCut(camera, seconds, returnsBy)}}; }

FillWithWater::operator Puzzle() const {
    return {
        WaterFill{.name = name, .item = item, .becomes = becomes, .onlyIf = onlyIf},
        CheckPoint{.point = Anywhere(name), .onClose = {Give(becomes), Record(done), lasting}},
        RestoreIf(done, 1, lasting),
    };
}

Script StartScene(std::string_view method, float delay) {
    return Script([=](Context& context) { context.StartScene(method, delay); });
}

Script ReturnCamera() {
    return Script([](Context& context) { context.ReturnCamera(); });
}

// The state doubles as a lock: a press while it is not Off does nothing, so EndMotion has to run
// before another motion can start.
Script StartMotion(gimmickState state, const Script& start) {
    const Condition atRest([](Context& context) { return context.player.GimmickState2() == gimmickState::Off; });
    return If(atRest, {Script([=](Context& context) { context.player.SetGimmickState2(state); }), start});
}

Script EndMotion() {
    return Script([](Context& context) { context.player.SetGimmickState2(gimmickState::Off); });
}

// The target is worked out once, at the press, from the piece as it is then. `k` is fixed while
// the script is built and has to be a valid index.
Script AimPiece(const Paths& pieces, int k, float (*targetOf)(const SceneObject&)) {
    return With(pieces[k], [=](Context& context, SceneObject& piece) {
        context.work.GimmickCount = 0;
        context.work.GimmickWork = k;
        context.work.GimmickVec = targetOf(piece);
    });
}

Script MovePiece(const Paths& pieces, const std::function<bool(Context&, SceneObject&)>& move,
                 const Script& onArrival) {
    // One branch is built per piece, and GimmickWork picks among them at each run. `move` is asked
    // as a condition but does the moving itself.
    return Choose([](Context& context) { return context.work.GimmickWork; }, Numbered(pieces.Count(), [&](int k) {
                      // The state goes to Off before onArrival, so a motion that onArrival starts
                      // is not cancelled.
                      return If(Ask(pieces[k], move), {EndMotion(), onArrival});
                  }));
}

Script PushButton(const Path& button, std::string_view state) { return {Play(state, button), Click()}; }

}  // namespace tide::puzzles
