#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/touch_area.h"

namespace tide {

class Button;

// A listener is dropped when the component that added it is destroyed.
class ButtonEvent {
public:
    void Add(Component& owner, std::function<void(Button&)> listener);
    // A method of `owner` that takes the button, or nothing.
    template <class T, class... Args>
    void Add(T& owner, void (T::*method)(Args...)) {
        Add(owner, [&owner, method](Button& button) { (owner.*method)(static_cast<Args>(button)...); });
    }
    void Raise(Button& button) const;

private:
    struct Listener {
        Handle<Component> owner;
        std::function<void(Button&)> call;
    };
    std::vector<Listener> mListeners;
};

// A button that one finger at a time holds. It runs on unscaled time, so it works while the game is paused.
class Button : public TouchArea {
public:
    // Release is a finger that lifts while still on the button.
    enum class Moment { Release, Press };

    static void Describe(TypeInfo<Button>& type);

    // Held by no finger, and not in its wait after a press.
    bool IsReady() const;
    bool IsHeld() const { return mFinger.has_value(); }
    // Where its finger is or last was, in screen pixels.
    Vec2 FingerPosition() const { return mFingerPosition; }

    ButtonEvent pressed;
    ButtonEvent repeated;  // While it is held.
    ButtonEvent released;  // However the press ends, even by the button being hidden.
    ButtonEvent clicked;   // Together with the handler.

    // The method called on `target` or, without one, on the root above the button. It is given the button's object,
    // unless `argument` is set.
    Handle<SceneObject> target;
    std::string handler;
    std::optional<int> argument;
    Moment callOn = Moment::Release;

    float pressScale = 1.1f;       // A factor on the object's scale while it is held.
    float pressScaleTime = 0.06f;  // Seconds to swell, and to shrink back.
    float waitAfterPress = 0;      // Seconds after a click in which it takes no finger.
    int repeatFrames = 1;

    void OnFrame() override;
    void OnDisable() override;

private:
    friend class Gui;

    void Press(int finger, Vec2 position);
    void Hold(Vec2 position);
    void Release(bool onButton);
    void Click();
    void SetSwell(float swell);

    std::optional<int> mFinger;
    Vec2 mFingerPosition{};
    int mHeldFrames = 0;
    double mReadyTime = 0;
    float mSwell = 0;  // 0 at rest, 1 at the press scale.
    Vec3 mRestScale{1};
    Vec3 mSwollenScale{1};
};

}  // namespace tide
