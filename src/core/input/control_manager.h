#pragma once

#include "core/input/analog_key.h"
#include "engine/scene/type_info.h"

namespace tide {

// The pad as the stage HUD reads it. Both values run from -1 to 1.
class ControlManager : public Component {
public:
    static void Describe(TypeInfo<ControlManager>& type) { type.Field("Anlogpad", &ControlManager::Anlogpad); }

    // Forward is positive.
    float HighPercentage() const { return Anlogpad->MovePos().y; }
    // Right is positive.
    float WidthPercentage() const { return Anlogpad->MovePos().x; }

    Handle<AnalogKey> Anlogpad;
};

}  // namespace tide
