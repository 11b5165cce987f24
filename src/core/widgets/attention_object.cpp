/*
 * Adds a small change to the object's position and scale each frame, or toggles its picture at the
 * end of each cycle. OnStart records the pose that Reset and looping return to, so ReStart and
 * Reset need it to have run first. OnFrame keeps the time and lets EndCycle turn, rewind or stop
 * the motion before the frame's step is applied.
 */
#include "core/widgets/attention_object.h"

#include "engine/gui/graphic.h"
#include "engine/render/renderer.h"
#include "engine/scene/type_info.h"

namespace tide {

void AttentionObject::Describe(TypeInfo<AttentionObject>& type) {
    type.Field("attentionType", &AttentionObject::attentionType)
        .Field("loopType", &AttentionObject::loopType)
        .Field("loopTime", &AttentionObject::loopTime)
        .Field("AddHopUpMove", &AttentionObject::AddHopUpMove)
        .Field("AddHopUpScale", &AttentionObject::AddHopUpScale)
        .Field("AddShakeMove", &AttentionObject::AddShakeMove)
        .Field("moveRate", &AttentionObject::moveRate)
        .Field("scaleRate", &AttentionObject::scaleRate)
        .Field("allRate", &AttentionObject::allRate)
        .Field("switchFlg", &AttentionObject::switchFlg)
        .Field("signFlg", &AttentionObject::signFlg)
        .Field("stopFlg", &AttentionObject::stopFlg)
        .Field("timeCount", &AttentionObject::timeCount);
    type.Method("Stop", &AttentionObject::Stop)
        .Method("ReStart", &AttentionObject::ReStart)
        .Method("Reset", &AttentionObject::Reset);
}

void AttentionObject::OnStart() {
    startPosition = Owner().LocalPosition();
    startScale = Owner().LocalScale();
}

void AttentionObject::OnFrame() {
    if (stopFlg) return;
    timeCount += FrameTime();
    // Kept in a local because EndCycle sets timeCount back to 0, and the blink below still has to
    // know.
    const bool cycleEnded = timeCount >= loopTime;
    if (cycleEnded) EndCycle();

    SceneObject& object = Owner();
    // Read after EndCycle, so a ping-pong already steps backwards in the frame that ends its
    // cycle. At the default rates a 0.02 s frame moves a hop by 0.8 in x, about 80 over a
    // two-second cycle.
    const float step = float(signFlg) * allRate * FrameTime();
    switch (attentionType) {
        case ATTENTION_TYPE::HOP_UP:
            object.SetLocalPosition(object.LocalPosition() + AddHopUpMove * moveRate * step);
            object.SetLocalScale(object.LocalScale() + AddHopUpScale * scaleRate * step);
            break;
        case ATTENTION_TYPE::SHAKE:
            object.SetLocalPosition(object.LocalPosition() + AddShakeMove * moveRate * step);
            break;
        case ATTENTION_TYPE::ON_AND_OFF:
            // EndCycle has just flipped switchFlg from true to false, so the first cycle ends by
            // hiding the picture. Without a loop stopFlg is set by now and the picture stays as it
            // was.
            if (cycleEnded && !stopFlg) ShowPicture(switchFlg);
            break;
        case ATTENTION_TYPE::DETACH: break;
    }
}

void AttentionObject::EndCycle() {
    switchFlg = !switchFlg;
    switch (loopType) {
        case LoopKind::None: stopFlg = true; return;
        case LoopKind::Loop: ReturnToStart(); break;
        case LoopKind::PingPong: signFlg = -signFlg; break;
    }
    timeCount = 0;
}

void AttentionObject::Stop() {
    stopFlg = true;
    ShowPicture(false);
}

void AttentionObject::ReStart() {
    stopFlg = false;
    ShowPicture(true);
    Reset();
}

// Leaves stopFlg alone: a stopped object goes back to its start pose but stays stopped until
// ReStart.
void AttentionObject::Reset() {
    signFlg = 1;
    switchFlg = true;
    timeCount = 0;
    ReturnToStart();
}

void AttentionObject::ReturnToStart() {
    Owner().SetLocalPosition(startPosition);
    Owner().SetLocalScale(startScale);
}

// Switches the drawing components and not the object, so this component stays enabled while the
// picture is hidden.
void AttentionObject::ShowPicture(bool shown) {
    Owner().ForEachComponent([shown](Component& component) {
        if (dynamic_cast<Graphic*>(&component) || dynamic_cast<Renderer*>(&component)) component.SetEnabled(shown);
    });
}

}  // namespace tide
