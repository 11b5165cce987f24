/*
 * Holds three independent components: one sets a sprite's alpha from the world's clock, one shows
 * and hides two windows on request, and one connects a canvas to a camera found by name at
 * creation.
 */
#include "core/widgets/small_widgets.h"

#include "engine/gui/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace tide {

void SpriteAlphaSet::Describe(TypeInfo<SpriteAlphaSet>& type) { type.Field("AlphaRate", &SpriteAlphaSet::AlphaRate); }

// Derived from the world's time and not from a counter of its own, so sprites with equal rates
// blink in step. At rate 0.5, second 3 gives 1.5, which folds back to 0.5.
void SpriteAlphaSet::OnFrame() { Owner().Need<Sprite>().SetAlpha(PingPong(float(GetWorld().Time()) * AlphaRate, 1)); }

void PauseMenu::Describe(TypeInfo<PauseMenu>& type) {
    type.Field("retryWindow", &PauseMenu::retryWindow).Field("retireWindow", &PauseMenu::retireWindow);
    type.Method("OpenRetryWindow", &PauseMenu::OpenRetryWindow)
        .Method("CloseRetryWindow", &PauseMenu::CloseRetryWindow)
        .Method("OpenRetireWindow", &PauseMenu::OpenRetireWindow)
        .Method("CloseRetireWindow", &PauseMenu::CloseRetireWindow);
}

// The windows are used without a check, so both handles must be set in the scene.
void PauseMenu::OpenRetryWindow() { retryWindow->Show(); }
void PauseMenu::CloseRetryWindow() { retryWindow->Hide(); }
void PauseMenu::OpenRetireWindow() { retireWindow->Show(); }
void PauseMenu::CloseRetireWindow() { retireWindow->Hide(); }

void FindCamera::Describe(TypeInfo<FindCamera>& type) { type.Field("cameraName", &FindCamera::cameraName); }

void FindCamera::OnCreate() {
    // Looked up once, so the camera's object must exist by the time this one is created; a later
    // arrival is not picked up.
    if (SceneObject* object = GetWorld().FindByName(cameraName)) {
        Owner().Need<GuiCanvas>().SetCamera(&object->Need<Camera>());
    } else {
        Log::Error("{}: there is no camera named \"{}\"", Owner().Path(), cameraName);
    }
}

}  // namespace tide
