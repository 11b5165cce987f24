/*
 * Sets up a Camera on the same object, if there is one, to see the screen at one unit to the
 * pixel.
 */
#include "engine/gui/screen_camera.h"

#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace tide {

void ScreenCamera::Describe(TypeInfo<ScreenCamera>& type) {
    type.Field("nativeResolution", &ScreenCamera::nativeResolution);
}

Vec2 ScreenCamera::TargetResolution() const { return GetSystem<Device>().ScreenSize(); }

void ScreenCamera::OnCreate() {
    Camera* camera = Owner().Get<Camera>();
    if (!camera) return;
    camera->orthographic = true;
    // Half the screen's pixels, so a height of 1080 shows 540 units above the centre and 540
    // below.
    camera->halfHeight = TargetResolution().y / 2;
    camera->layers = Layer::Gui;
    camera->backdrop = Backdrop::Keep;
}

}  // namespace tide
