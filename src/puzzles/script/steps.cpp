/*
 * Builds the steps and tests that puzzles are composed of. A step or test is a lambda that holds
 * copies of its arguments and touches the Context only when run, while the names it will look up
 * are listed as Needs during building. Larger words such as Cycle, Refuse and AfterFrames are put
 * together from smaller ones through If. The frame counters live in context.work and not in the
 * scripts: waits share CheckCount, and HeldFor uses GimmickCount.
 */
#include "puzzles/script/steps.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "puzzles/script/context.h"

namespace tide::puzzles {
namespace {

using checkState = Player2::checkState;

Needs Named(Need::Kind kind, std::string_view name) {
    // No name means no need, as for an item window that is opened without a text.
    if (name.empty()) return {};
    return {Need{.kind = kind, .name = std::string(name)}};
}

Script SetActive(const Paths& objects, bool active) {
    const auto setActive = [=](Context& context) {
        for (const Path& object : objects) context.At(object).SetActive(active);
    };
    return Script(setActive, Objects(objects));
}

}  // namespace

Script Show(const Paths& objects) { return SetActive(objects, true); }

Script Hide(const Paths& objects) { return SetActive(objects, false); }

// Which object this is becomes known only when the step runs, so no need can be listed for it.
Script HideTouched() {
    return Script([](Context& context) { context.player.RollObject()->Hide(); });
}

Script Play(std::string_view state, const Paths& objects) {
    Needs needs;
    // The state is looked up on each object's own animator, hence one need per object.
    for (const Path& object : objects) needs.insert({Need::Kind::State, object.Text(), std::string(state)});
    const auto play = [=](Context& context) {
        for (const Path& object : objects) context.At(object).Need<Animator>().Play(state);
    };
    return Script(play, needs);
}

Script Sound(std::string_view name) {
    return Script([=](Context&) { SoundManager::Need().PlaySE(name); }, Named(Need::Kind::Sound, name));
}

Script Click() { return Sound("SE_Set"); }

Script SetKinematic(const Path& body, bool kinematic) {
    return Script([=](Context& context) { context.At(body).Need<Body>().SetKinematic(kinematic); },
                  {Need{.kind = Need::Kind::Body, .path = body.Text()}});
}

Script Write(Entry entry, int value) {
    return Script([=](Context& context) { context.Set(entry, value); });
}

// The entries are worked out while building: from number 5 with a count of 3, it writes 5, 6 and
// 7. A count of 0 gives an empty script.
Script Fill(Entry first, int count, int value) {
    return ForEach(count, [=](int i) { return Write(first + i, value); });
}

Script Increase(Entry entry, int amount) {
    return Script([=](Context& context) { context.Set(entry, context.Get(entry) + amount); });
}

// With a count of 4 the entry goes 0, 1, 2, 3, 0. AtLeast, unlike Is, also brings a value beyond
// the range, such as 9, back to 0.
Script Cycle(Entry entry, int count) { return If(AtLeast(entry, count - 1), Write(entry, 0), Increase(entry)); }

Script Give(int item) {
    return Script([=](Context& context) { context.Give(item); });
}

Script Spend(int item) {
    return Script([=](Context& context) { context.Spend(item); });
}

Script Discard(int item) {
    return Script([=](Context& context) { context.Discard(item); });
}

Script IfRoom(const Script& script) {
    // The test has a side effect: it is RefuseIfInventoryFull that tells the player, so no other
    // branch is needed here.
    return If(Condition([](Context& context) { return !context.RefuseIfInventoryFull(); }), script);
}

Script OpenItemWindow(int item, std::string_view text) {
    return {BeginWait(),
            Script([=](Context& context) { context.OpenItemWindow(item, text); }, Named(Need::Kind::Text, text))};
}

Script Talk(std::string_view text) {
    return Script([=](Context& context) { context.Talk(text); }, Named(Need::Kind::Text, text));
}

Script TalkAtEnd(std::string_view text) {
    return Script([=](Context& context) { context.TalkAtEnd(text); }, Named(Need::Kind::Text, text));
}

Script Refuse(std::string_view emptyHandedText) { return If(EmptyHanded(), Talk(emptyHandedText), Talk("talk_00")); }

Script WrongAnswer() { return Talk("talk_map103"); }

Script BeginWait() {
    return Script([](Context& context) {
        // AfterFrames counts on from this value, so each wait has to start it at 0.
        context.work.CheckCount = 0;
        context.player.SetCheckState(checkState::GetWait);
    });
}

Script BeginWaitAt(std::string_view point) {
    return {Script([=](Context& context) { context.player.SetObjectName(point); }), BeginWait()};
}

Script EndWait() {
    return Script([](Context& context) { context.player.SetCheckState(checkState::No); });
}

Script AfterFrames(int frames, const Script& then) {
    // Asking is what counts: each run of the test adds 1 to CheckCount. With `frames` at 3, the
    // first two runs do nothing and the third ends the wait. A second AfterFrames in the same
    // onWait would advance the count twice a frame. EndWait comes before `then`, so that `then`
    // can begin another wait.
    return If(Condition([=](Context& context) { return ++context.work.CheckCount >= frames; }), {EndWait(), then});
}

Script CameraCut(std::string_view state, float seconds, std::string_view returnsBy) {
    return {Script([=](Context& context) { context.CutToCamera(state); }, Named(Need::Kind::CameraState, state)),
            CallAfter(returnsBy, seconds)};
}

Script CallAfter(std::string_view method, float seconds) {
    return Script([=](Context& context) { context.CallAfter(method, seconds); });
}

// The condition is asked once per run and picks one branch, but the needs of both are listed,
// since the outcome is not known while building.
Script If(const Condition& condition, const Script& then, const Script& otherwise) {
    return Script([=](Context& context) { (condition(context) ? then : otherwise)(context); },
                  condition.GetNeeds() + then.GetNeeds() + otherwise.GetNeeds());
}

// An empty choice keeps its index here, unlike an empty step in a list, so `choices` can have
// gaps.
Script Choose(std::function<int(Context&)> selector, std::vector<Script> choices) {
    Needs needs;
    for (const Script& choice : choices) needs.merge(choice.GetNeeds());
    const auto choose = [=](Context& context) {
        const int index = selector(context);
        // With three choices, the values 0 to 2 run one of them, and -1 or 3 does nothing.
        if (index >= 0 && index < std::ssize(choices)) choices[index](context);
    };
    return Script(choose, needs);
}

Script Choose(Entry entry, std::vector<Script> choices) {
    return Choose([=](Context& context) { return context.Get(entry); }, std::move(choices));
}

// `step` is called right here and not kept, so it can capture by reference, as in PutBack. The
// scripts that it returns outlive the call and need copies.
std::vector<Script> Numbered(int count, const std::function<Script(int)>& step) {
    std::vector<Script> steps;
    for (int i = 0; i < count; ++i) steps.push_back(step(i));
    return steps;
}

Script ForEach(int count, const std::function<Script(int)>& step) { return Script(Numbered(count, step)); }

// With `frames` at 3, two passes only count and the third runs `then`. The count is not cleared by
// that, so `then` runs again on each further pass until the condition fails or something resets
// the count. One failing pass starts over from 0.
Script HeldFor(int frames, const Condition& condition, const Script& then) {
    const Condition heldLongEnough([=](Context& context) { return ++context.work.GimmickCount >= frames; });
    const Script startOver([](Context& context) { context.work.GimmickCount = 0; });
    return If(condition, If(heldLongEnough, then), startOver);
}

Condition Is(Entry entry, int value) {
    return Condition([=](Context& context) { return context.Get(entry) == value; });
}

Condition AtLeast(Entry entry, int value) {
    return Condition([=](Context& context) { return context.Get(entry) >= value; });
}

// Stops at the first difference. From number 4, the values {2, 0, 1} ask that entries 4, 5 and 6
// hold 2, 0 and 1. An empty list always holds.
Condition Reads(Entry first, std::vector<int> values) {
    return Condition([=](Context& context) {
        for (int i = 0; i < std::ssize(values); ++i) {
            if (context.Get(first + i) != values[i]) return false;
        }
        return true;
    });
}

// Adds up the values, not the number of filled entries: 2, 0 and 1 reach a sum of 3. A larger
// total holds as well.
Condition SumReaches(Entry first, int count, int sum) {
    return Condition([=](Context& context) {
        int total = 0;
        for (int i = 0; i < count; ++i) total += context.Get(first + i);
        return total >= sum;
    });
}

// Only asks; moving `step` on is left to the caller. With the code {3, 1, 2} and `step` at 1,
// button 1 fits. At 3 the code is used up, and the range check turns every button down before
// `code` is indexed.
Condition IsNextIn(std::vector<int> code, Entry step, int button) {
    return Condition([=](Context& context) {
        const int index = context.Get(step);
        return index >= 0 && index < std::ssize(code) && code[index] == button;
    });
}

// Having the item is not enough: it has to be the selected one.
Condition Holding(int item) {
    return Condition([=](Context& context) { return context.SelectedItem() == item; });
}

// No selection reads as kNoItem, so a player who carries items but has selected none counts as
// empty-handed too.
Condition EmptyHanded() { return Holding(kNoItem); }

Condition OnStage(int stageNo) {
    return Condition([=](Context& context) { return context.game.StageNo == stageNo; });
}

}  // namespace tide::puzzles
