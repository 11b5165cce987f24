#pragma once

#include "engine/scene/component.h"

namespace tide {

class Sprite;

// Switches vibration on and off, on devices that have it. In a stage it shows only while the demo camera runs a demo.
// It does not save.
class VibrationSwitch : public Component {
public:
    static void Describe(TypeInfo<VibrationSwitch>& type);

    void SwitchVibration();

    void OnEnable() override;
    void OnFrame() override;

private:
    void ShowSetting();

    Handle<Sprite> mButton;
};

}  // namespace tide
