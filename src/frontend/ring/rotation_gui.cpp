/*
 * Keeps a ring's items in numbered slots, places them on a circle and animates whole-page moves.
 * OnFrame places the items and then advances either a running move or the finger's drag, never
 * both in one frame. Both of them turn the ring through mAddRotation and finish with ShiftSlots,
 * which turns the angle gained into new slot numbers. The selection is whichever item has
 * kCentreSlot as its DummyCurrentIndex, so the buttons are restyled whenever that index changes.
 */
#include "frontend/ring/rotation_gui.h"

#include "core/game/game.h"
#include "engine/gui/button.h"
#include "engine/render/camera.h"
#include "services/promotion/own_company_ads_circulation.h"

namespace tide {
namespace {

constexpr float kCentrePressScale = 1.1f, kCentrePressTime = 0.05f, kCentreWait = 0.3f;
// How fast the second half of a flick's move loses speed, per second, and the share that it keeps.
constexpr float kOnePageBrake = 10, kTwoPageBrake = 3.5f, kSlowestRate = 0.15f;

Button& ButtonOf(const RotationGUI::RotationInfo& item) { return *Handle(item.RotationGUI->GetInTree<Button>()); }

}  // namespace

void RotationGUI::RotationInfo::Describe(TypeInfo<RotationInfo>& type) {
    type.Field("RotationGUI", &RotationInfo::RotationGUI);
}

void RotationGUI::Describe(TypeInfo<RotationGUI>& type) {
    using T = RotationGUI;
    type.Field("m_RotationInfo", &T::m_RotationInfo).Field("m_Range", &T::m_Range).Field("type", &T::type);
    type.Field("m_ScreenYMin", &T::m_ScreenYMin).Field("m_ScreenYMax", &T::m_ScreenYMax);
    type.Field("GuiCamera", &T::GuiCamera).Field("moveLimit", &T::moveLimit).Field("openFlag", &T::openFlag);
    type.Field("m_OwnCompanyAdsCirculation", &T::m_OwnCompanyAdsCirculation);
    type.Method("LeftButtonPressed", &T::LeftButtonPressed).Method("RightButtonPressed", &T::RightButtonPressed);
    // CallAfter in the touch code looks these two up by name, so the strings there and here must
    // agree.
    type.Method("FalseFlickMove", &T::FalseFlickMove).Method("SwipEnd", &T::SwipEnd);
}

void RotationGUI::OnCreate() {
    for (int i = 0; RotationInfo & item : m_RotationInfo) item.CurrentIndex = i++;
    const Game& game = Game::Need();
    // Brings the current stage to the centre if this is its cup's ring, and item 0 otherwise. With
    // StageNo 3 the shift is -1, which takes item 3 from slot 3 to slot 2.
    ShiftSlots(kCentreSlot - (type == game.SelectCupType ? game.StageNo : 0));
    PlaceItems();
}

void RotationGUI::OnEnable() { m_OwnCompanyAdsCirculation->Change(); }

void RotationGUI::OnStart() {
    m_OwnCompanyAdsCirculation->Change();
    if (!openFlag) Owner().Hide();
}

void RotationGUI::OnFrame() {
    Game::Need().BannerTimeCounter += FrameTime();
    // Placed before the step, so a change of angle made below is seen in the next frame.
    PlaceItems();
    JudgeTouchStart();
    if (mMove != Turn::None) {
        StepMove();
    } else {
        StepTouch();
    }
}

int RotationGUI::GetMissionNum() const {
    const auto selected = std::ranges::find(m_RotationInfo, kCentreSlot, &RotationInfo::DummyCurrentIndex);
    // No item can be in the centre slot when the ring has fewer than three, and that also gives
    // -1.
    return mMoveFlg || selected == m_RotationInfo.end() ? -1 : int(selected - m_RotationInfo.begin());
}

RotationGUI::RotationInfo RotationGUI::GetSelectObject(int num) const {
    if (m_RotationInfo.empty()) return {};
    return m_RotationInfo[num >= 0 && num < std::ssize(m_RotationInfo) ? num : 0];
}

float RotationGUI::Radius() const { return m_Range * Owner().Scale().x; }

void RotationGUI::EnableTargetButton() { SetTargetPressScale(kCentrePressScale); }

void RotationGUI::DisableTargetButton() { SetTargetPressScale(1); }

void RotationGUI::SetTargetPressScale(float scale) {
    for (const RotationInfo& item : m_RotationInfo) {
        if (item.DummyCurrentIndex == kCentreSlot) ButtonOf(item).pressScale = scale;
    }
}

// The remainder of a negative number is negative in C++, hence the second step: with 9 items, -1
// becomes 8 and 9 becomes 0. The callers loop over the items, so the count is not 0 here.
int RotationGUI::Wrap(int slot) const {
    const int count = int(m_RotationInfo.size());
    return (slot % count + count) % count;
}

float RotationGUI::SlotAngle(int slot) const {
    // Slots 0 to 6 run from -120 in steps of -30, with the centre at -180. The last two slots
    // continue the row on the other side of slot 0, at -90 and -60. Further slots between them
    // wait together at 0, the back of the ring.
    if (slot < std::ssize(StartRotation)) return StartRotation[slot];
    const int last = int(m_RotationInfo.size()) - 1;
    return slot == last ? LastIndexRotation : slot == last - 1 ? LastOneIndexRotation : HideIndexRotation;
}

void RotationGUI::ShiftSlots(int by) {
    for (RotationInfo& item : m_RotationInfo) {
        item.DummyCurrentIndex = item.CurrentIndex = Wrap(item.CurrentIndex + by);
        item.Rotation = SlotAngle(item.CurrentIndex);
    }
    // The new slots already contain the turn, so the added angle has to go in the same step or the
    // ring would jump. After a left page an item at -150 - 30 becomes one in slot 2 at -180 + 0.
    mAddRotation = 0;
    StyleItems();
}

void RotationGUI::StyleItems() {
    for (const RotationInfo& item : m_RotationInfo) {
        const bool isCentre = item.DummyCurrentIndex == kCentreSlot;
        Button& button = ButtonOf(item);
        button.pressScale = isCentre ? kCentrePressScale : 1;
        button.pressScaleTime = isCentre ? kCentrePressTime : 0;
        button.waitAfterPress = isCentre ? kCentreWait : 0;
        // Undoes any scaling that a press has left on an item which is now leaving the centre.
        button.Owner().SetLocalScale(Vec3(1));
    }
}

void RotationGUI::PlaceItems() {
    const Vec3 centre = Owner().Position();
    const float yaw = Owner().Euler().y, radius = Radius();
    for (const RotationInfo& item : m_RotationInfo) {
        const float angle = glm::radians(yaw + item.Rotation + mAddRotation);
        // The height is left at 0 here; RingPerspective raises the visible part to the ring's own
        // height.
        item.RotationGUI->SetPosition({centre.x + std::sin(angle) * radius, 0, centre.z + std::cos(angle) * radius});
        item.RotationGUI->Show();
    }
}

void RotationGUI::StartMove(Turn turn, int pageNum) {
    // StepMove divides by the page count, so it must be at least 1.
    if (mMove != Turn::None || pageNum < 1) return;
    mMove = turn;
    mTargetPage = pageNum;
}

void RotationGUI::StepMove() {
    if (mRotationPhase == RotationPhase::End) return EndMove();
    // EndMove leaves the phase at Update, so this frame of waiting happens on the ring's first
    // move.
    if (std::exchange(mRotationPhase, RotationPhase::Update) == RotationPhase::Init) return;

    // The overshoot is cut to exactly 1 and drawn for a frame before EndMove shifts the slots. Two
    // pages to the left thus reach -60 degrees first.
    if (mRotationDamping > 1) {
        mRotationDamping = 1;
        mRotationPhase = RotationPhase::End;
    }
    mAddRotation = -kPageAngle * float(int(mMove) * mTargetPage) * mRotationDamping;
    if (mIsFlickCheck) BrakeFlick();
    // Dividing by the pages keeps the speed at so many pages a second: unbraked, one page takes
    // about 1/6 s and two take 1/3 s.
    mRotationDamping +=
        FrameTime() * (mIsFlickCheck ? mDampingRate * FlickAddDamping : AddDamping) / float(mTargetPage);
}

void RotationGUI::BrakeFlick() {
    const bool isLong = mTargetPage == TwoPageNum;
    if (mRotationDamping > 0.5f) {
        // At 60 frames a second a one-page flick loses about 0.17 a frame, so it reaches the
        // slowest rate after six frames.
        mDampingRate = std::max(mDampingRate - (isLong ? kTwoPageBrake : kOnePageBrake) * FrameTime(), kSlowestRate);
    }
    // The flag is tested last, since exchange sets it: earlier in the condition it would be used
    // up before half-way. The selection advances one slot here, and EndMove brings it level with
    // the real slots.
    if (!isLong || mRotationDamping < 0.5f || std::exchange(mIsDummyIndex, true)) return;
    for (RotationInfo& item : m_RotationInfo) item.DummyCurrentIndex = Wrap(item.DummyCurrentIndex + int(mMove));
    StyleItems();
}

void RotationGUI::EndMove() {
    ShiftSlots(int(std::exchange(mMove, Turn::None)) * mTargetPage);
    mIsDummyIndex = false;
    mRotationDamping = 0;
    mDampingRate = 1;
    mRotationPhase = RotationPhase::Update;
}

}  // namespace tide
