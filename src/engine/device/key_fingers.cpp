#include "engine/device/key_fingers.h"

#include "engine/device/input.h"

namespace tide {
namespace {

// Sideways deflection costs running speed, and all of it would stop the character.
constexpr Vec2 kTurnWhileRunning{0.45f, 0.89f};
constexpr Vec2 kTurnWhileBacking{0.7f, -0.7f};
// Just below the middle: the least push forward would start a walk.
constexpr Vec2 kTurnOnTheSpot{0.99f, -0.05f};

}  // namespace

void KeyFingers::SetKey(Key key, bool down) {
    KeyState& state = mKeys[int(key)];
    state.struck = state.struck || (down && !state.held);
    state.held = down;
}

void KeyFingers::Update() {
    UpdatePad();
    UpdateButton(mAction, Key::Action, mTargets.action);
    UpdateButton(mPause, Key::Pause, mTargets.pause);
    for (KeyState& key : mKeys) key.struck = false;
}

std::optional<Vec2> KeyFingers::Deflection() const {
    const int forward = IsDown(Key::Forward) - IsDown(Key::Back);
    const int side = IsDown(Key::Right) - IsDown(Key::Left);
    if (side == 0) return forward == 0 ? std::nullopt : std::optional(Vec2(0, forward));
    return (forward > 0 ? kTurnWhileRunning : forward < 0 ? kTurnWhileBacking : kTurnOnTheSpot) * Vec2(side, 1);
}

void KeyFingers::UpdatePad() {
    const std::optional<Vec2> deflection = Deflection();
    const std::optional<Vec2> position = deflection ? mTargets.pad(*deflection) : std::nullopt;
    if (!position) return Lift(mPad);
    // Full deflection lies beyond the pad's rim, so the finger lands in the middle and slides out.
    if (!mPad.position) mInput.FingerDown(mPad.id, *mTargets.pad({0, kTurnOnTheSpot.y}));
    if (mPad.position != position) mInput.FingerMove(mPad.id, *position);
    mPad.position = position;
}

void KeyFingers::UpdateButton(Finger& finger, Key key, const std::function<std::optional<Vec2>()>& target) {
    const KeyState state = mKeys[int(key)];
    if (state.struck || !state.held) Lift(finger);
    if (!state.struck) return;
    finger.position = target();
    if (finger.position) mInput.FingerDown(finger.id, *finger.position);
}

void KeyFingers::Lift(Finger& finger) {
    if (finger.position) mInput.FingerUp(finger.id, *finger.position);
    finger.position.reset();
}

}  // namespace tide
