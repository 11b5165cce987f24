/*
 * Turns one finger on the pad into a deflection within the unit circle. OnFrame or the TouchArea
 * handler picks the finger, and Track stores its id and starts the routine that moves the knob
 * each frame until the finger is gone. While mTouchFlg is set, both ignore other fingers. EndTouch
 * centres the knob, but movePos keeps its last value until an OnFrame that finds no finger clears
 * it.
 */
#include "core/input/analog_key.h"

#include "core/utility.h"
#include "engine/device/input.h"
#include "engine/gui/gui.h"
#include "engine/gui/sprite.h"
#include "engine/gui/touch_area.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

constexpr std::string_view kPadTag = "AnalogPad";
// Registers, starts and stops the routine, so all three must use this one name.
constexpr std::string_view kChaseRoutine = "UpdateChaseTouchPoint";
constexpr float kReach = 1.5f;  // The knob may hang over the base's rim.

bool IsDown(const Touch& touch) { return touch.phase != TouchPhase::Ended; }

}  // namespace

void AnalogKey::Describe(TypeInfo<AnalogKey>& type) {
    type.Field("analogPad", &AnalogKey::analogPad)
        .Field("analogKey", &AnalogKey::analogKey)
        .Field("GuiCamera", &AnalogKey::GuiCamera);
    type.Method("TouchArea", &AnalogKey::TouchArea)
        .Method("TouchAnalogKey", &AnalogKey::TouchAnalogKey)
        .Method("EndTouch", &AnalogKey::EndTouch)
        .Method(kChaseRoutine, &AnalogKey::UpdateChaseTouchPoint);
}

void AnalogKey::OnStart() {
    mStartPoint = Knob().Position();
    // Half the difference of the two diagonals, stretched by kReach: 200 and 80 give 60 * 1.5 =
    // 90.
    mMaxMoveRadius = (glm::length(analogPad->BoundsSize()) - glm::length(analogKey->BoundsSize())) / 2 * kReach;
    if (mMaxMoveRadius <= 0) Log::Error("{}: the pad's knob must be smaller than its base", Owner().Path());
    if (!GuiCamera) GuiCamera = Utility::GuiCameraObject().Need<Camera>();
}

void AnalogKey::OnFrame() {
    if (mTouchFlg) return;
    for (const Touch& touch : GetSystem<Input>().Touches()) {
        if (IsDown(touch) && IsOnPad(touch.position)) return Track(touch);
    }
    movePos = {};
}

void AnalogKey::OnDisable() {
    // A flag left set would make OnFrame ignore every later finger.
    if (mTouchFlg) EndTouch();
}

Vec2 AnalogKey::Position() const { return Normalized(Knob().LocalPosition()); }

void AnalogKey::TouchArea(SceneObject& /*source*/) {
    if (mTouchFlg) return;
    const auto touches = GetSystem<Input>().Touches();
    if (const auto first = std::ranges::find_if(touches, IsDown); first != touches.end()) Track(*first);
}

void AnalogKey::EndTouch() {
    StopRoutine(kChaseRoutine);
    Knob().SetLocalPosition({});
    mTouchFlg = false;
}

// Asked of the GUI, so that a window over the pad shields it.
bool AnalogKey::IsOnPad(Vec2 screenPoint) const {
    // The qualifier is needed, since inside this class plain TouchArea names the button handler.
    const tide::TouchArea* target = GetSystem<Gui>().TargetAt(screenPoint);
    return target && target->Owner().Tag() == kPadTag;
}

Vec2 AnalogKey::ScreenPointFor(Vec2 deflection) const {
    const SceneObject* base = Knob().Parent();
    if (!base || !GuiCamera) return {};  // Before its first frame.
    // The reverse of MoveKnobTo: a deflection of (1, 0) gives the point one full radius to the
    // right of the base's centre.
    return GuiCamera->WorldToScreen(base->ToWorld({deflection * mMaxMoveRadius, 0}));
}

void AnalogKey::Track(const Touch& touch) {
    mTouchstackId = touch.fingerId;
    mTouchFlg = true;
    StartRoutine(kChaseRoutine);
}

// On a desktop too it follows a finger and not the mouse: the keys are fingers, and a running jump takes two.
Routine AnalogKey::UpdateChaseTouchPoint() {
    // Looked up by id again each frame; a finger that has vanished ends the loop just as a lifted
    // one does.
    while (const Touch* touch = GetSystem<Input>().FindTouch(mTouchstackId)) {
        if (!IsDown(*touch)) break;
        MoveKnobTo(touch->position);
        co_await NextFrame();
    }
    EndTouch();
}

void AnalogKey::MoveKnobTo(Vec2 screenPosition) {
    // Keeps a pad with a bad radius still, and the division below away from zero.
    if (mMaxMoveRadius <= 0) return;
    SceneObject& knob = Knob();
    knob.SetPosition(GuiCamera->ScreenToWorld(Vec3(screenPosition, 0)));
    Vec2 offset = knob.LocalPosition();  // Without z, or the camera's distance would use up the radius.
    // Limited by length and not by axis, which keeps the direction: with a radius of 90, (120,
    // 160) becomes (54, 72) and movePos (0.6, 0.8).
    if (glm::length(offset) > mMaxMoveRadius) offset = glm::normalize(offset) * mMaxMoveRadius;
    knob.SetLocalPosition({offset, mStartPoint.z});
    movePos = knob.LocalPosition() / mMaxMoveRadius;
}

SceneObject& AnalogKey::Knob() const { return analogKey->Owner(); }

}  // namespace tide
