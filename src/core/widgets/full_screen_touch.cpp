/*
 * Counts the seconds since the last accepted press and ignores presses until waitTime is reached.
 * An accepted press sends the message, restarts the wait, hides the prompt and plays the sound if
 * one is named.
 */
#include "core/widgets/full_screen_touch.h"

#include "core/sound/sound_manager.h"
#include "core/widgets/attention_object.h"

namespace tide {

void FullScreenTouch::Describe(TypeInfo<FullScreenTouch>& type) {
    type.Field("attentionObject", &FullScreenTouch::attentionObject)
        .Field("waitTime", &FullScreenTouch::waitTime)
        .Field("Object", &FullScreenTouch::Object)
        .Field("Message", &FullScreenTouch::Message)
        .Field("soundString", &FullScreenTouch::soundString);
    type.Method("ResetWaitCount", &FullScreenTouch::ResetWaitCount);
}

void FullScreenTouch::OnFrame() {
    waitCount += FrameTime();
    // The StopFlg test makes this happen once per wait; restarting a running prompt every frame
    // would hold it at its start pose.
    if (attentionObject && waitCount >= waitTime && attentionObject->StopFlg()) attentionObject->ReStart();
}

void FullScreenTouch::OnPointerPress() {
    if (waitCount < waitTime) return;
    Object->Send(Message);
    ResetWaitCount();
    if (attentionObject) attentionObject->Stop();
    if (!soundString.empty()) SoundManager::Need().PlaySE(soundString);
}

}  // namespace tide
