#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/base/math.h"

namespace tide {

class Input;

enum class Key { Forward, Back, Left, Right, Action, Pause };

// Where the controls that keys stand in for are on the screen now; nothing while one cannot be touched.
struct KeyTargets {
    // The point at which a finger gives that deflection of the pad.
    std::function<std::optional<Vec2>(Vec2 deflection)> pad;
    std::function<std::optional<Vec2>()> action;
    std::function<std::optional<Vec2>()> pause;
};

// Lays fingers on the on-screen controls for the keys that are held.
class KeyFingers {
public:
    KeyFingers(Input& input, KeyTargets targets) : mInput(input), mTargets(std::move(targets)) {}

    void SetKey(Key key, bool down);
    void ReleaseAll() { mKeys = {}; }
    // Before each frame.
    void Update();

private:
    struct KeyState {
        bool held = false;
        bool struck = false;  // Since the last frame, so that the briefest stroke still counts.
    };
    struct Finger {
        int id;
        std::optional<Vec2> position;
    };

    bool IsDown(Key key) const { return mKeys[int(key)].held || mKeys[int(key)].struck; }
    std::optional<Vec2> Deflection() const;
    void UpdatePad();
    void UpdateButton(Finger& finger, Key key, const std::function<std::optional<Vec2>()>& target);
    void Lift(Finger& finger);

    Input& mInput;
    KeyTargets mTargets;
    std::array<KeyState, 6> mKeys{};
    // Below zero, where no real finger's id lies.
    Finger mPad{-2}, mAction{-3}, mPause{-4};
};

}  // namespace tide
