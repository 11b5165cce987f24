#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tide {

class Button;

// Plays a sound when a button is pressed and when it is released. An empty name plays none.
class ButtonSoundEvent : public Component {
public:
    static void Describe(TypeInfo<ButtonSoundEvent>& type);
    void OnStart() override;

    std::string buttonDownSoundName, buttonUpSoundName;

private:
    Handle<Button> parent;  // Its own object's, if empty.
};

}  // namespace tide
