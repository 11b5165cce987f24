#pragma once

#include "core/singleton.h"

namespace tide {

// Watches the primary pointer for drags and flicks. Distances are in screen pixels.
class TouchManager : public Singleton<TouchManager> {
public:
    // The directions lie as on a numeric keypad.
    static constexpr int kFlickUp = 8, kFlickDown = 2, kFlickLeft = 4, kFlickRight = 6, kNoFlick = 5;
    // How far a flick must travel on a screen of 960 by 540.
    static constexpr float PlayMax = 25, PlayMin = -25;

    static void Describe(TypeInfo<TouchManager>& type);
    void OnFrame() override;

    bool IsPressed() const { return mIsPressed; }
    // The horizontal drag. It keeps its last value after the release.
    float CurrentDiffX() const { return mCurrentDiffX; }
    // Later frames measure the drag from where the pointer is now.
    void SetCurrentDiffX(float value);
    // Of the last release; 0 before the first.
    int Direction() const { return mDirection; }
    bool IsFlick() const { return mIsFlick; }
    bool IsClick() const { return mIsClick; }

    void ClickOn();
    void ClickOff() { mIsClick = false; }
    void FlickOff();

private:
    void Press(Vec2 position);
    void Hold(Vec2 position);
    void Release(Vec2 position);
    void Flick(int direction, std::string_view name);

    bool mIsFlick = false;
    bool mIsClick = false;
    bool mIsPressed = false;
    Vec2 mTouchStartPos{};
    int mDirection = 0;
    float mCurrentDiffX = 0;
    Vec2 mScaleResolutionRate{1};
    float mSwipeTimer = 0;
};

}  // namespace tide
