#pragma once

#include "engine/base/math.h"
#include "engine/device/key_fingers.h"

union SDL_Event;

namespace tide {

// Turns what happens to the window into fingers, and tells whether the game is in front.
class WindowEvents {
public:
    WindowEvents(Input& input, KeyTargets targets, Vec2 screenSize);

    // Handles all that is waiting. `picture` is where the game's screen lies in a window of `windowSize`.
    void Poll(Rect picture, Vec2 windowSize);
    // Before each frame.
    void PressKeys() { mKeys.Update(); }

    bool IsClosed() const { return mClosed; }
    bool IsInFront() const { return mInFront; }

private:
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void SetInFront(bool inFront);
    // From the window's pixels, counted from its top left.
    Vec2 ToScreen(Vec2 windowPoint) const;

    Input& mInput;
    KeyFingers mKeys;
    Vec2 mScreenSize;
    Rect mPicture;
    Vec2 mWindowSize{};
    bool mClosed = false;
    bool mInFront = true;
};

}  // namespace tide
