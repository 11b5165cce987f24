/*
 * Queues finger events as they come and turns them into touches once a frame. BeginFrame drops the
 * touches that ended, marks the rest stationary and then lets Apply work through the queue in
 * order. Between two calls of BeginFrame the touches stand still, so all readers in a frame see
 * the same.
 */
#include "engine/device/input.h"

namespace tide {

const Touch* Input::FindTouch(int fingerId) const {
    const auto touch = std::ranges::find(mTouches, fingerId, &Touch::fingerId);
    return touch == mTouches.end() ? nullptr : &*touch;
}

const Touch* Input::Pointer() const { return mHasPointer ? FindTouch(mPointerId) : nullptr; }
bool Input::PointerWentDown() const { return Pointer() && Pointer()->phase == TouchPhase::Began; }
bool Input::PointerIsHeld() const { return Pointer() && Pointer()->phase != TouchPhase::Ended; }
bool Input::PointerWentUp() const { return Pointer() && Pointer()->phase == TouchPhase::Ended; }

void Input::FingerDown(int fingerId, Vec2 position) { mEvents.push_back({fingerId, position, TouchPhase::Began}); }
void Input::FingerMove(int fingerId, Vec2 position) { mEvents.push_back({fingerId, position, TouchPhase::Moved}); }
void Input::FingerUp(int fingerId, Vec2 position) { mEvents.push_back({fingerId, position, TouchPhase::Ended}); }

// Presses still in the queue are forgotten and never show. A release for a touch that has already
// ended finds no finger in the next frame and is dropped.
void Input::LiftAllFingers() {
    mEvents.clear();
    for (const Touch& touch : mTouches) FingerUp(touch.fingerId, touch.position);
}

void Input::BeginFrame() {
    // Before the erase, because PointerWentUp looks for the ended touch in the list.
    if (PointerWentUp()) mHasPointer = false;
    std::erase_if(mTouches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : mTouches) touch.phase = TouchPhase::Stationary;

    // An event that must wait holds back the later ones of its finger, and no others.
    std::vector<int> waitingFingers;
    // With a press and a release queued together, the press is applied and the release finds it in
    // Began and waits. In the next frame the touch is Stationary, so the release goes through.
    std::erase_if(mEvents, [&](const Touch& event) {
        if (std::ranges::count(waitingFingers, event.fingerId) == 0 && Apply(event)) return true;
        waitingFingers.push_back(event.fingerId);
        return false;
    });
    if (const Touch* pointer = Pointer()) mPointerPosition = pointer->position;
}

bool Input::Apply(const Touch& event) {
    const auto touch = std::ranges::find(mTouches, event.fingerId, &Touch::fingerId);
    if (touch == mTouches.end()) {
        // Moves and releases of a finger that is not down are used up without effect, as are
        // presses that multi-touch being off rules out.
        if (event.phase != TouchPhase::Began || (!mMultiTouch && !mTouches.empty())) return true;
        if (mTouches.empty()) {
            mHasPointer = true;
            mPointerId = event.fingerId;
        }
        mTouches.push_back(event);
        return true;
    }
    // Every press and release is seen for a whole frame, and a press where it landed.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    touch->position = event.position;
    // Several moves in one frame merge into the last position.
    touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    return true;
}

}  // namespace tide
