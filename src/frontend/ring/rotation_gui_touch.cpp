/*
 * Turns a touch into drags, taps and flicks of the ring. JudgeTouchStart decides at the moment of
 * pressing whether the touch counts; StepTouch then feeds Drag while it is held and Release once
 * when it ends. A released page either falls back or completes through Glide, and a flick adds a
 * move of one or two pages after that. CompletePage is the common end of a page, dragged or
 * gliding, and clears the touch distance so that the next page starts from zero.
 */
#include "core/input/touch_manager.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"
#include "frontend/ring/rotation_gui.h"

namespace tide {
namespace {

constexpr float kReferenceWidth = 540;
constexpr float kTapSlop = 4;  // Reference pixels. A finger never taps quite still.
// Seconds.
constexpr float kLongestFlick = 0.23f;
constexpr float kSwipeEndDelay = 0.1f;
constexpr float kOnePageFlickLock = 0.6f, kTwoPageFlickLock = 0.8f;

}  // namespace

void RotationGUI::JudgeTouchStart() {
    const bool isPressed = TouchManager::Need().IsPressed();
    // Judged on the first pressed frame alone. The verdict outlasts the release, which StepTouch
    // still has to handle.
    if (std::exchange(mIsInitPressed, isPressed) || !isPressed) return;
    const Vec3 pointer = GuiCamera->ScreenToWorld({GetSystem<Input>().PointerPosition(), 0});
    const float y = GuiCamera->WorldToViewport(pointer).y;
    mIsPermit = m_ScreenYMin <= y && y <= m_ScreenYMax;
}

void RotationGUI::StepTouch() {
    // A page that has been let go pays no heed to the next touch, which would otherwise strand it half-way.
    if (mIsGliding) return Glide();
    if (!mIsPermit) return;

    const TouchManager& touch = TouchManager::Need();
    // Makes the thresholds independent of the screen: 200 pixels on a screen 1080 wide count as
    // 100.
    const float displacement = touch.CurrentDiffX() * kReferenceWidth / GetSystem<Device>().ScreenSize().x;
    if (touch.IsPressed() && !mIsFlickCheck) {
        Drag(displacement);
        mPressedTimer += FrameTime();
        mIsSwipReset = true;
    } else if (!touch.IsPressed() && std::exchange(mIsSwipReset, false)) {
        Release(displacement);
        mIsSiwpStartInit = false;
    }
}

void RotationGUI::Drag(float displacement) {
    if (std::abs(displacement) <= kTapSlop) return StandStill();
    IsSwiping = true;
    mSwipe = displacement > 0 ? Turn::Left : Turn::Right;
    // CompletePage lowers the distance for further pages of the same touch, so a new touch has to
    // restore it. A drag of 150 is then 0.4 of the first page.
    if (!std::exchange(mIsSiwpStartInit, true)) mTargetResolution = FlickMoveResolution;
    SetSwipeDamping(std::abs(displacement) / mTargetResolution);
}

void RotationGUI::Release(float displacement) {
    if (std::abs(displacement) <= kTapSlop) return StandStill();
    if (mPressedTimer <= kLongestFlick) {
        const float speed = std::abs(displacement) / mPressedTimer;
        const float toPixels = GetSystem<Device>().ScreenSize().x / kReferenceWidth;
        Log::Info("フリック扱い:{}", displacement * toPixels);
        Log::Info("フリック速度:{}", speed * toPixels);
        // 150 reference pixels in 0.2 s are 750 a second and add one page; 300 are 1500 and add
        // two. These follow the page under the finger, so the ring turns two or three in total.
        mFlickPages = speed > FlickSpeedTypeB ? TwoPageNum : speed >= FlickSpeedTypeA ? OnePageNum : 0;
        mIsFlickCheck = mFlickPages > 0;
    }
    // A slower release needs more than moveLimit: at 0.5 of the first page, that is a drag beyond
    // 187.5.
    IsSwiping = mMoveFlg = mIsGliding = mIsFlickCheck || mSwipeDamping > moveLimit;
    if (mIsGliding) return Glide();
    SetSwipeDamping(0);
}

void RotationGUI::Glide() {
    // In every frame, since a SwipEnd from earlier in the touch may come due meanwhile.
    IsSwiping = true;
    if (!mIsFlickCheck) mMoveFlg = true;
    SetSwipeDamping(mSwipeDamping + AddDamping * FrameTime());
}

void RotationGUI::StandStill() {
    SetSwipeDamping(0);
    CallAfter("SwipEnd", kSwipeEndDelay);
}

void RotationGUI::SetSwipeDamping(float progress) {
    mSwipeDamping = progress;
    // The sign is reversed because slot angles fall as slot numbers rise: 0.4 of a left page is
    // -12 degrees.
    mAddRotation = -kPageAngle * float(int(mSwipe)) * progress;
    if (progress >= MAX_SWIPE_DAMPING) CompletePage();
}

void RotationGUI::CompletePage() {
    ShiftSlots(int(mSwipe));
    TouchManager::Need().SetCurrentDiffX(0);
    mPressedTimer = mSwipeDamping = 0;
    mTargetResolution = BasicMoveResolution;
    mIsGliding = mMoveFlg = false;
    if (const int pages = std::exchange(mFlickPages, 0)) {
        // StepTouch runs only while no move does, so this start is not refused.
        StartMove(mSwipe, pages);
        // The lock outlasts the braked move, which takes roughly 0.4 s for one page and 0.6 s for
        // two. Until it ends StepTouch accepts no drag.
        CallAfter("FalseFlickMove", pages == OnePageNum ? kOnePageFlickLock : kTwoPageFlickLock);
    }
    CallAfter("SwipEnd", kSwipeEndDelay);
}

void RotationGUI::FalseFlickMove() {
    mIsFlickCheck = false;
    // Forgets the distance a finger covered during the lock, which would otherwise turn the ring
    // at once.
    TouchManager::Need().SetCurrentDiffX(0);
}

// Comes with a delay, so IsAtRest stays false just after a drag and SliderIconPressed ignores the
// press that ends it.
void RotationGUI::SwipEnd() { IsSwiping = mMoveFlg = false; }

}  // namespace tide
