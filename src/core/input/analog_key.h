#pragma once

#include "engine/scene/component.h"

namespace tide {

class Camera;
class Sprite;
struct Touch;

// The on-screen analog pad. It follows the first finger that lies on a TouchArea tagged "AnalogPad", and no other,
// until that finger lifts.
class AnalogKey : public Component {
public:
    static void Describe(TypeInfo<AnalogKey>& type);
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    // The knob's offset as a share of the radius; x and y lie within the unit circle.
    Vec3 MovePos() const { return movePos; }
    bool TouchFlg() const { return mTouchFlg; }
    // The knob's direction from the centre.
    Vec2 Position() const;
    float MaxMoveRadius() const { return mMaxMoveRadius; }
    float sqrMaxMoveRadius() const { return mMaxMoveRadius * mMaxMoveRadius; }
    bool IsOnPad(Vec2 screenPoint) const;
    // Where a finger gives that deflection.
    Vec2 ScreenPointFor(Vec2 deflection) const;

    // Button handlers. The first catches the first finger that is down, wherever it is.
    void TouchArea(SceneObject& source);
    void TouchAnalogKey() {}
    void EndTouch();

private:
    void Track(const Touch& touch);
    Routine UpdateChaseTouchPoint();
    void MoveKnobTo(Vec2 screenPosition);
    SceneObject& Knob() const;

    Handle<Sprite> analogPad;  // The base.
    Handle<Sprite> analogKey;  // The knob, which rests at its local origin.
    Handle<Camera> GuiCamera;  // If empty, that of the object "GUICamera".

    bool mTouchFlg = false;
    int mTouchstackId = 0;
    Vec3 mStartPoint{};
    float mMaxMoveRadius = 0;
    Vec3 movePos{};
};

}  // namespace tide
