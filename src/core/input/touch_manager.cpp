/*
 * Turns the pointer's state in each frame into a swipe distance, a flick direction and a click
 * flag. Press sets the start point and opens a short flick window, Hold measures the distance from
 * that start, and Release picks a direction if the window is still open. ClickOff and FlickOff are
 * called by name after a delay, so they must stay registered in Describe.
 */
#include "core/input/touch_manager.h"

#include "engine/device/device.h"
#include "engine/device/input.h"

namespace tide {
namespace {

constexpr Vec2 kReferenceScreen{960, 540};
constexpr float kFlickSeconds = 0.25f;
constexpr float kClickSeconds = 0.2f;
// A swipe this quick counts for no more than this far, so that it cannot spin a ring past its neighbour.
constexpr float kFastSwipeSeconds = 0.18f;
constexpr float kFastSwipeLimit = 280;

}  // namespace

void TouchManager::Describe(TypeInfo<TouchManager>& type) {
    type.Method("ClickOn", &TouchManager::ClickOn)
        .Method("ClickOff", &TouchManager::ClickOff)
        .Method("FlickOff", &TouchManager::FlickOff);
}

void TouchManager::OnFrame() {
    // Comes before the handlers, which scale their limits by it: a 1920 by 1080 screen gives 2 on
    // both axes.
    mScaleResolutionRate = GetSystem<Device>().ScreenSize() / kReferenceScreen;
    const Input& input = GetSystem<Input>();
    // Separate tests in this order, so that a press and release within one frame are both handled,
    // the release measuring from the new start.
    if (input.PointerWentDown()) Press(input.PointerPosition());
    if (input.PointerIsHeld()) Hold(input.PointerPosition());
    if (input.PointerWentUp()) Release(input.PointerPosition());
}

void TouchManager::SetCurrentDiffX(float value) {
    mCurrentDiffX = value;
    // Moving the start here makes the next Hold measure from this point, replacing `value`.
    mTouchStartPos = GetSystem<Input>().PointerPosition();
}

void TouchManager::ClickOn() {
    mIsClick = true;
    CallAfter("ClickOff", kClickSeconds);
}

void TouchManager::FlickOff() {
    mDirection = kNoFlick;
    mIsFlick = false;
}

void TouchManager::Press(Vec2 position) {
    mIsFlick = mIsPressed = true;
    mTouchStartPos = position;
    CallAfter("FlickOff", kFlickSeconds);
}

void TouchManager::Hold(Vec2 position) {
    mSwipeTimer += FrameTime();
    mCurrentDiffX = position.x - mTouchStartPos.x;
    const float limit = kFastSwipeLimit * mScaleResolutionRate.x;
    // On a screen 1920 wide the limit is 560 pixels; once the time is over, the full distance
    // counts at once.
    if (mSwipeTimer <= kFastSwipeSeconds) mCurrentDiffX = std::clamp(mCurrentDiffX, -limit, limit);
    // A single pixel of movement is enough to cancel the click.
    if (position != mTouchStartPos) mIsClick = false;
}

void TouchManager::Release(Vec2 position) {
    mSwipeTimer = 0;
    mIsPressed = false;
    // FlickOff has already closed the window, so the pointer was held too long for a flick.
    if (!mIsFlick) {
        Log::Info("Long Touch");
        mDirection = kNoFlick;
        return;
    }
    const Vec2 moved = position - mTouchStartPos;
    if (std::abs(moved.x) > std::abs(moved.y)) {
        if (moved.x > PlayMax * mScaleResolutionRate.x) Flick(kFlickRight, "Right");
        if (moved.x < PlayMin * mScaleResolutionRate.x) Flick(kFlickLeft, "Left");
    } else if (std::abs(moved.y) > std::abs(moved.x)) {
        if (moved.y > PlayMax * mScaleResolutionRate.y) Flick(kFlickUp, "Up");
        if (moved.y < PlayMin * mScaleResolutionRate.y) Flick(kFlickDown, "Down");
    } else {
        // Equal on both axes, as when the pointer has not moved at all.
        FlickOff();
    }
}

void TouchManager::Flick(int direction, std::string_view name) {
    // Readable only until the FlickOff set by the press: a release after 0.1 s leaves about 0.15
    // s.
    mDirection = direction;
    Log::Info("Flick : {}", name);
}

}  // namespace tide
