#pragma once

#include <vector>

#include "core/data/mission.h"

namespace tide {

class Camera;
class OwnCompanyAdsCirculation;

// One cup's stages on a ring that the player turns. A page is one slot, and the item in the centre slot is selected.
class RotationGUI : public Component {
public:
    struct RotationInfo {
        static void Describe(TypeInfo<RotationInfo>& type);

        Handle<SceneObject> RotationGUI;  // The item. Its button is on it or below it.
        int CurrentIndex = 0;             // Its slot,
        int DummyCurrentIndex = 0;        // and the slot as the selection sees it, which a long flick changes half-way.
        float Rotation = 0;               // The slot's angle.
    };
    enum class RotationPhase { Init, Update, End };
    // What a page adds to every slot. A left move brings the item on the left to the centre.
    enum class Turn { Right = -1, None, Left };

    static constexpr int kCentreSlot = 2;
    static constexpr float kPageAngle = 30;
    static constexpr float LastIndexRotation = -90, LastOneIndexRotation = -60, HideIndexRotation = 0;
    static constexpr float StartRotation[] = {-120, -150, -180, -210, -240, -270, -300};
    // In pixels of a screen 540 wide: the drag for a touch's first page and for each further one, and the release
    // speeds that add one page and two.
    static constexpr float FlickMoveResolution = 375, BasicMoveResolution = 175;
    static constexpr float FlickSpeedTypeA = 600, FlickSpeedTypeB = 1400;
    static constexpr float AddDamping = 6, FlickAddDamping = 6;  // Pages a second.
    static constexpr int OnePageNum = 1, TwoPageNum = 2;
    static constexpr float MAX_SWIPE_DAMPING = 1;

    static void Describe(TypeInfo<RotationGUI>& type);
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    // The selected stage; -1 while a released drag is completing.
    int GetMissionNum() const;
    // Item 0's for a number that has no item.
    RotationInfo GetSelectObject(int num) const;
    const std::vector<RotationInfo>& getRotationInfo() const { return m_RotationInfo; }
    // In the world. It is scaled with the ring, so that the ring fits any screen.
    float Radius() const;

    bool IsLeftMoveUpdate() const { return mMove == Turn::Left; }
    bool IsRightMoveUpdate() const { return mMove == Turn::Right; }
    bool IsAtRest() const { return !IsSwiping && mMove == Turn::None && mAddRotation == 0; }

    // These are ignored while a move runs.
    void StartMove(Turn turn, int pageNum);
    void LeftButtonPressed(int pageNum) { StartMove(Turn::Left, pageNum); }
    void RightButtonPressed(int pageNum) { StartMove(Turn::Right, pageNum); }

    void EnableTargetButton();
    void DisableTargetButton();

    bool IsSwiping = false;
    bool openFlag = false;  // A ring that starts without it hides itself.

private:
    // Slots and moves (rotation_gui.cpp).
    int Wrap(int slot) const;
    float SlotAngle(int slot) const;
    void ShiftSlots(int by);
    void StyleItems();
    void SetTargetPressScale(float scale);
    void PlaceItems();
    void StepMove();
    void BrakeFlick();
    void EndMove();

    // The finger (rotation_gui_touch.cpp).
    void JudgeTouchStart();
    void StepTouch();
    void Drag(float displacement);
    void Release(float displacement);
    void Glide();
    void StandStill();
    void SetSwipeDamping(float progress);
    void CompletePage();
    void FalseFlickMove();
    void SwipEnd();

    std::vector<RotationInfo> m_RotationInfo;  // In stage order.
    float m_Range = 250;
    float m_ScreenYMin = 0, m_ScreenYMax = 1;  // The band of the screen's height in which a drag may begin.
    Handle<Camera> GuiCamera;
    float moveLimit = 0.5f;  // A slow drag that is let go beyond this share of a page completes it.
    Mission::CupType type = Mission::CupType::Standard;
    Handle<OwnCompanyAdsCirculation> m_OwnCompanyAdsCirculation;

    float mAddRotation = 0;  // Added to every item's angle during a drag or a move.

    bool mIsInitPressed = false;    // The start of this touch has been judged,
    bool mIsPermit = false;         // and lay inside the band.
    bool mIsSiwpStartInit = false;  // This touch has begun to drag.
    bool mIsSwipReset = false;      // Its release is still to be dealt with.
    Turn mSwipe = Turn::None;
    float mSwipeDamping = 0;  // The share of the dragged page.
    float mTargetResolution = FlickMoveResolution;
    float mPressedTimer = 0;  // Seconds of holding since the last completed page.
    bool mIsGliding = false;  // The page completes by itself.
    bool mMoveFlg = false;    // Nothing is selected.
    bool mIsFlickCheck = false;
    int mFlickPages = 0;  // To follow the gliding one.

    Turn mMove = Turn::None;
    int mTargetPage = 1;
    RotationPhase mRotationPhase = RotationPhase::Init;
    float mRotationDamping = 0;  // The share of the move.
    float mDampingRate = 1;
    bool mIsDummyIndex = false;  // The selection has taken its half-way step.
};

}  // namespace tide
