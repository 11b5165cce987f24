#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace tide {

// Moves, swells or blinks its object in a cycle, to draw the eye.
class AttentionObject : public Component {
public:
    enum class ATTENTION_TYPE { HOP_UP, ON_AND_OFF, SHAKE, DETACH };

    static void Describe(TypeInfo<AttentionObject>& type);
    void OnStart() override;
    void OnFrame() override;

    // Also hides the picture, which the end of a cycle that does not loop does not.
    void Stop();
    void ReStart();
    void Reset();
    bool StopFlg() const { return stopFlg; }

private:
    void EndCycle();
    void ReturnToStart();
    void ShowPicture(bool shown);

    ATTENTION_TYPE attentionType = ATTENTION_TYPE::HOP_UP;
    LoopKind loopType = LoopKind::None;
    float loopTime = 2;  // Seconds.
    // Changes per second.
    Vec3 AddHopUpMove{40, -40, 0};
    Vec3 AddHopUpScale{0.5f, 0.5f, 1};
    Vec3 AddShakeMove{40, 0, 0};
    float moveRate = 1, scaleRate = 1, allRate = 1;

    Vec3 startPosition{}, startScale{};
    bool switchFlg = true;  // What the blink shows next.
    int signFlg = 1;
    bool stopFlg = false;
    float timeCount = 0;
};

}  // namespace tide
