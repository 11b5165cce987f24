#pragma once

#include <string_view>
#include <vector>

#include "puzzles/script/script.h"

// The words that puzzles are written in. Names and texts are literals: the scripts keep views of them.
namespace tide::puzzles {

// The scene.
Script Show(const Paths& objects);
Script Hide(const Paths& objects);
// The point that was examined, wherever it is.
Script HideTouched();
Script Play(std::string_view state, const Paths& objects);
Script Sound(std::string_view name);
// The sound of something clicking into place.
Script Click();
Script SetKinematic(const Path& body, bool kinematic);

// The gimmick store.
Script Write(Entry entry, int value = 1);
// `count` entries from `first` on.
Script Fill(Entry first, int count, int value = 0);
Script Increase(Entry entry, int amount = 1);
// One up, and from `count` - 1 back to 0.
Script Cycle(Entry entry, int count);

// The inventory and the windows.
Script Give(int item);
Script Spend(int item);
// For an item that has served its purpose without being used anywhere.
Script Discard(int item);
// Runs `script` if a slot is free, and otherwise says that none is.
Script IfRoom(const Script& script);
// The point's `onClose` runs when the player has closed the window.
Script OpenItemWindow(int item, std::string_view text = {});
Script Talk(std::string_view text);
// A window that never closes.
Script TalkAtEnd(std::string_view text);
// The answer to a wrong item, or `emptyHandedText` if none is selected.
Script Refuse(std::string_view emptyHandedText = "talk_01");
Script WrongAnswer();

// Waiting: the character stands still and the point's `onWait` runs in every frame, until EndWait.
Script BeginWait();
// From a camera scene, by when the character may have noticed another point.
Script BeginWaitAt(std::string_view point);
Script EndWait();
// For `onWait`: ends the wait in its frame number `frames`, and runs `then`.
Script AfterFrames(int frames, const Script& then = {});

// Cuts to the demo camera, which plays `state`, and calls `returnsBy` after `seconds`.
Script CameraCut(std::string_view state, float seconds, std::string_view returnsBy = "PlayerCameraOn");
Script CallAfter(std::string_view method, float seconds);

// Control.
Script If(const Condition& condition, const Script& then, const Script& otherwise = {});
// The choice whose index is the selector's value; nothing for any other value.
Script Choose(std::function<int(Context&)> selector, std::vector<Script> choices);
Script Choose(Entry entry, std::vector<Script> choices);
// step(0) to step(count - 1), as a list or one after the other.
std::vector<Script> Numbered(int count, const std::function<Script(int)>& step);
Script ForEach(int count, const std::function<Script(int)>& step);
// For a zone: runs `then` once the condition has held for that many frames running.
Script HeldFor(int frames, const Condition& condition, const Script& then);

Condition Is(Entry entry, int value = 1);
Condition AtLeast(Entry entry, int value);
// The entries from `first` on hold these values.
Condition Reads(Entry first, std::vector<int> values);
Condition SumReaches(Entry first, int count, int sum);
// The entry `step` is an index into `code`, and `button` stands there.
Condition IsNextIn(std::vector<int> code, Entry step, int button);
Condition Holding(int item);
Condition EmptyHanded();
Condition OnStage(int stageNo);

}  // namespace tide::puzzles
