#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/system.h"

namespace tide {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position{};  // Pixels from the bottom left.
    TouchPhase phase = TouchPhase::Began;
};

// The fingers on the screen. The mouse and the keys arrive here as fingers too, so the game knows nothing else.
class Input : public System {
public:
    // In the order they came down. A lifted finger stays for one frame, as Ended.
    std::span<const Touch> Touches() const { return mTouches; }
    const Touch* FindTouch(int fingerId) const;

    // The primary pointer: the finger that came down when no other was on the screen.
    bool PointerWentDown() const;
    bool PointerIsHeld() const;
    bool PointerWentUp() const;
    // Its last position stays after it lifts.
    Vec2 PointerPosition() const { return mPointerPosition; }

    // While off, a finger that joins another is ignored.
    void SetMultiTouchEnabled(bool enabled) { mMultiTouch = enabled; }

    // From the window or a script; the game sees it in the next frame. A tap within one frame takes two to show.
    void FingerDown(int fingerId, Vec2 position);
    void FingerMove(int fingerId, Vec2 position);
    void FingerUp(int fingerId, Vec2 position);
    void LiftAllFingers();

    void BeginFrame() override;

private:
    // False if it has to wait for the next frame.
    bool Apply(const Touch& event);
    const Touch* Pointer() const;

    std::vector<Touch> mTouches;
    std::vector<Touch> mEvents;
    bool mHasPointer = false;
    int mPointerId = 0;
    Vec2 mPointerPosition{};
    bool mMultiTouch = true;
};

}  // namespace tide
