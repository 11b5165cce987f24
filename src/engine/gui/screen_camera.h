#pragma once

#include "engine/scene/component.h"

namespace tide {

// The GUI's view: the origin is the screen's centre and one unit is one pixel, whatever the screen's size. Screens
// are designed for the native resolution, and fitted to the target by whoever lays them out.
// A Camera on the same object is set up to see the same, for rays and conversions.
class ScreenCamera : public Component {
public:
    static void Describe(TypeInfo<ScreenCamera>& type);

    // Both may be asked before the camera's own creation.
    Vec2 NativeResolution() const { return nativeResolution; }
    Vec2 TargetResolution() const;

    void OnCreate() override;

private:
    Vec2 nativeResolution{960, 540};
};

}  // namespace tide
