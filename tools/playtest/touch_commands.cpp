/*
 * Plays the part of a person's fingers by feeding Input and stepping the world so that it can
 * respond. Tap checks that a touch would really land on the object before it sends one, and both
 * `tap` and `press` go through it, the latter after waiting for a button with the given handler.
 * `touch` sends a single raw event and steps no frame, so several fingers can act within one
 * frame.
 */
#include "engine/device/input.h"
#include "engine/gui/button.h"
#include "engine/gui/gui.h"
#include "engine/scene/world.h"
#include "playtest/fingers.h"
#include "playtest/playtester.h"

namespace tide {
namespace {

constexpr int kTapFrames = 2;
constexpr float kButtonPatience = 15;  // Seconds.

Reply StepFrames(Playtester& tester, const Arguments& arguments) {
    tester.Step(arguments.Whole(0));
    return {};
}

Reply TouchScreen(Playtester& tester, const Arguments& arguments) {
    const std::string& phase = arguments.Word(1);
    // Whatever is neither down nor up is a move; the usage in the table names just these three.
    const auto action = phase == "down" ? &Input::FingerDown : phase == "up" ? &Input::FingerUp : &Input::FingerMove;
    (tester.GetWorld().GetSystem<Input>().*action)(arguments.Whole(0), arguments.Pair(2));
    return {};
}

Reply TapPath(Playtester& tester, const Arguments& arguments) {
    const SceneObject* object = FindObject(tester.GetWorld(), arguments.Word(0));
    return object ? Tap(tester, *object) : Reply::Failure("there is no object {}", arguments.Word(0));
}

Reply Press(Playtester& tester, const Arguments& arguments) {
    const std::string& handler = arguments.Word(0);
    if (!tester.StepUntil([&] { return FindButton(tester, handler) != nullptr; }, kButtonPatience)) {
        return Reply::Failure("no button with the handler {} came up", handler);
    }
    // Looked up anew, which cannot give null: no frame has passed since the condition found the
    // button.
    return Tap(tester, *FindButton(tester, handler));
}

Reply Drag(Playtester& tester, const Arguments& arguments) {
    Input& input = tester.GetWorld().GetSystem<Input>();
    const Vec2 from = arguments.Pair(0), to = arguments.Pair(2);
    const int frames = arguments.Whole(4);
    input.FingerDown(kTapFinger, from);
    // Each step lets the world see the last position before the next is set. With 4 frames the
    // finger goes to 1/4, 1/2, 3/4 and the end; with 0 the loop, and so the division, is passed
    // over.
    for (int frame = 1; frame <= frames; ++frame) {
        tester.Step();
        input.FingerMove(kTapFinger, glm::mix(from, to, float(frame) / float(frames)));
    }
    // Shows the world the finger at its end point before it lifts.
    tester.Step();
    input.FingerUp(kTapFinger, to);
    tester.Step();
    return {};
}

template <bool paused>
Reply PauseApplication(Playtester& tester, const Arguments&) {
    // Fingers are lifted before the world hears of the pause, so that none is still down when it
    // does.
    if (paused) tester.GetWorld().GetSystem<Input>().LiftAllFingers();
    tester.GetWorld().NotifyApplicationPause(paused);
    return {};
}

constexpr Command kCommands[] = {
    {"step", "N", Command::Kind::Play, StepFrames},
    {"touch", "ID down|move|up X Y", Command::Kind::Play, TouchScreen},
    {"tap", "PATH", Command::Kind::Play, TapPath},
    {"press", "HANDLER", Command::Kind::Play, Press},
    {"drag", "X Y X Y FRAMES", Command::Kind::Play, Drag},
    {"background", "", Command::Kind::Play, PauseApplication<true>},
    {"foreground", "", Command::Kind::Play, PauseApplication<false>},
};

}  // namespace

std::span<const Command> TouchCommands() { return kCommands; }

Reply Tap(Playtester& tester, const SceneObject& object) {
    const Handle<TouchArea> area = object.Get<TouchArea>();
    // Taken now, because the object may be destroyed during the steps below and the messages still
    // need its path.
    const std::string path = object.Path();
    if (!area) return Reply::Failure("{} is no button", path);
    // A button ignores a finger for a moment after a press; a person would not be that quick.
    const auto isReady = [&] {
        // An area that has gone, or one without a Button, ends the wait at once; the check after
        // it sorts out the former.
        return !area || !area->Owner().Get<Button>() || area->Owner().Get<Button>()->IsReady();
    };
    if (area->IsRunning() && !tester.StepUntil(isReady, 1)) return Reply::Failure("{} is held", path);
    // Asked again because the wait may have stepped frames in which the area was destroyed or
    // switched off.
    if (!area || !area->IsRunning()) return Reply::Failure("{} is hidden or disabled", path);

    const Vec2 point = area->ScreenRect().Centre();
    const TouchArea* target = tester.GetWorld().GetSystem<Gui>().TargetAt(point);
    // Something else may lie over the centre and would take the touch, so the tap is refused and
    // names what is in the way.
    if (target != area.Get()) {
        return Reply::Failure("the touch meant for {} goes to {}", path, target ? target->Owner().Path() : "nothing");
    }
    Input& input = tester.GetWorld().GetSystem<Input>();
    input.FingerDown(kTapFinger, point);
    // The finger stays down for two frames and two more follow its release, so a tap takes four
    // frames after any wait.
    tester.Step(kTapFrames);
    input.FingerUp(kTapFinger, point);
    tester.Step(kTapFrames);
    return {};
}

// If several pressable buttons share the handler, the first in the Gui's order is taken.
SceneObject* FindButton(Playtester& tester, std::string_view handler) {
    for (const Button* button : tester.GetWorld().GetSystem<Gui>().PressableButtons()) {
        if (button->handler == handler) return &button->Owner();
    }
    return nullptr;
}

}  // namespace tide
