/*
 * Empties SDL's event queue into Input and KeyFingers. Touches and the mouse become finger events
 * at once, in the pixels of the game's screen, while keys only change a state that PressKeys turns
 * into fingers before each frame. When the game loses the front, all keys and fingers are let go,
 * and touches and clicks are ignored until it returns. Poll stores the picture and the window size
 * before it handles anything, because every position is converted with them.
 */
#include "engine/device/window_events.h"

#include <SDL.h>

#include "engine/device/input.h"

namespace tide {
namespace {

// Below zero, where no touch's masked id lies, and apart from the ids that KeyFingers uses.
constexpr int kMouseFinger = -1;

// By their place on the keyboard, so that WASD lies together in any layout.
constexpr struct {
    SDL_Scancode code;
    Key key;
} kKeys[] = {
    {SDL_SCANCODE_W, Key::Forward},    {SDL_SCANCODE_UP, Key::Forward},  {SDL_SCANCODE_S, Key::Back},
    {SDL_SCANCODE_DOWN, Key::Back},    {SDL_SCANCODE_A, Key::Left},      {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_D, Key::Right},      {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_SPACE, Key::Action},
    {SDL_SCANCODE_ESCAPE, Key::Pause},
};

}  // namespace

WindowEvents::WindowEvents(Input& input, KeyTargets targets, Vec2 screenSize)
    : mInput(input), mKeys(input, std::move(targets)), mScreenSize(screenSize) {
    // Otherwise the first finger on a touch screen would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // With text input on, an input method could take the strokes for itself.
    SDL_StopTextInput();
}

void WindowEvents::Poll(Rect picture, Vec2 windowSize) {
    mPicture = picture;
    mWindowSize = windowSize;
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: mClosed = true; break;
        case SDL_APP_WILLENTERBACKGROUND: SetInFront(false); break;
        case SDL_APP_DIDENTERFOREGROUND: SetInFront(true); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetInFront(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetInFront(true);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        default: HandleFinger(event);
    }
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
    if (!mInFront) return;
    // SDL gives a touch as a fraction of the window and the mouse in window coordinates, so only
    // the touch is scaled: 0.5 across a window 1280 wide is 640. The mask cuts SDL's 64-bit id to
    // an int that is never negative.
    const auto touch = [&](void (Input::*action)(int, Vec2)) {
        const Vec2 point = Vec2(event.tfinger.x, event.tfinger.y) * mWindowSize;
        (mInput.*action)(int(event.tfinger.fingerId & INT32_MAX), ToScreen(point));
    };
    const auto click = [&](void (Input::*action)(int, Vec2)) {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        (mInput.*action)(kMouseFinger, ToScreen({event.button.x, event.button.y}));
    };
    switch (event.type) {
        case SDL_FINGERDOWN: return touch(&Input::FingerDown);
        case SDL_FINGERMOTION: return touch(&Input::FingerMove);
        case SDL_FINGERUP: return touch(&Input::FingerUp);
        case SDL_MOUSEBUTTONDOWN: return click(&Input::FingerDown);
        case SDL_MOUSEBUTTONUP: return click(&Input::FingerUp);
        // Sent with no button held as well; Input drops the moves of a finger that is not down.
        case SDL_MOUSEMOTION: return mInput.FingerMove(kMouseFinger, ToScreen({event.motion.x, event.motion.y}));
    }
}

void WindowEvents::HandleKey(const SDL_Event& event) {
    // A held key repeats its down event, which SetKey does not count as a new stroke.
    for (const auto& binding : kKeys) {
        if (binding.code == event.key.keysym.scancode) mKeys.SetKey(binding.key, event.type == SDL_KEYDOWN);
    }
}

void WindowEvents::SetInFront(bool inFront) {
    mInFront = inFront;
    if (inFront) return;
    // What is let go elsewhere is never reported here.
    mKeys.ReleaseAll();
    // KeyFingers lifts its own fingers again at its next update, and Input drops that second
    // release.
    mInput.LiftAllFingers();
}

Vec2 WindowEvents::ToScreen(Vec2 windowPoint) const {
    // SDL counts y from the top, the picture and the screen from the bottom. In a 2000x1200 window
    // with the picture at (40, 60), 1920x1080 in size, the point (1000, 870) becomes (1000, 330),
    // then (960, 270) within the picture, and (480, 135) on a 960x540 screen. Points beside the
    // picture land outside the screen and are not clamped.
    const Vec2 fromBottomLeft(windowPoint.x, mWindowSize.y - windowPoint.y);
    return (fromBottomLeft - Vec2(mPicture.x, mPicture.y)) / Vec2(mPicture.width, mPicture.height) * mScreenSize;
}

}  // namespace tide
