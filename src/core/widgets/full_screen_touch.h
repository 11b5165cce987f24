#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tide {

class AttentionObject;

// "Touch to go on": takes a press on its object's TouchArea, but only once the wait is over.
class FullScreenTouch : public Component {
public:
    static void Describe(TypeInfo<FullScreenTouch>& type);
    void OnFrame() override;
    void OnPointerPress() override;

    void ResetWaitCount() { waitCount = 0; }

private:
    Handle<AttentionObject> attentionObject;  // The prompt, gone from each press until the next wait is over.
    float waitTime = 2;
    Handle<SceneObject> Object;
    std::string Message;
    std::string soundString;

    float waitCount = 0;
};

}  // namespace tide
