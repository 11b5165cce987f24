/*
 * Applies small drawing changes from the engine's callbacks: a texture offset on each physics
 * step, a sorting order once at creation, a rotation each frame, and fog around one camera's
 * rendering. The components don't call one another. The fog component depends on its two callbacks
 * running as a pair, since the first stores what the second puts back.
 */
#include "player/field/appearance.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// The offset for this step. A cycle holds both 0 and 1, so it is one step longer than the count.
float Scroll(int& counter, int count) {
    // Keeps the division below away from zero, and leaves the counter as it is.
    if (count == 0) return 0;
    const int steps = std::abs(count);
    // A count of 4 gives 0, 0.25, 0.5, 0.75, 1 and then 0 again; -4 gives the same shares taken
    // from 1, so 1, 0.75 and on down to 0.
    const float share = float(counter) / steps;
    counter = counter < steps ? counter + 1 : 0;
    return count > 0 ? share : 1 - share;
}

}  // namespace

void UVScroller::Describe(TypeInfo<UVScroller>& type) {
    type.Field("scrollFrameU", &UVScroller::scrollFrameU).Field("scrollFrameV", &UVScroller::scrollFrameV);
}

void UVScroller::OnPhysicsStep() {
    // Each axis has its own counter, so U and V may run at different rates. Both advance even when
    // there is no renderer.
    const Vec2 offset{Scroll(mNowFrameU, scrollFrameU), Scroll(mNowFrameV, scrollFrameV)};
    if (Renderer* renderer = Owner().Get<Renderer>()) renderer->GetMaterial().textureOffset = offset;
}

void RenderSort::Describe(TypeInfo<RenderSort>& type) { type.Field("m_OrderInLayer", &RenderSort::m_OrderInLayer); }

void RenderSort::OnCreate() {
    if (Renderer* renderer = Owner().Get<Renderer>()) renderer->sortingOrder = m_OrderInLayer;
}

// Sets the world rotation afresh each frame, as a parent's turn would otherwise carry over to it.
void Billboard::OnLateFrame() { Owner().SetRotation(kNoRotation); }

void CameraBillboard::Describe(TypeInfo<CameraBillboard>& type) {
    type.Field("positionInFrontOfCamera", &CameraBillboard::positionInFrontOfCamera);
    type.Field("offset", &CameraBillboard::offset);
}

void CameraBillboard::OnFrame() {
    if (!TargetCamera) return;
    const SceneObject& eye = TargetCamera->Owner();
    const Vec3 forward = eye.Forward(), up = eye.Up();
    if (positionInFrontOfCamera) Owner().SetPosition(eye.Position() + forward * (TargetCamera->nearClip + offset));
    // Turned against the camera's view direction, not towards its position, so it stays parallel
    // to the picture even at the edge of the view.
    Owner().SetRotation(Facing(-forward, up));
}

void FogOnCamera::Describe(TypeInfo<FogOnCamera>& type) {
    type.Field("m_FogEndDistance", &FogOnCamera::m_FogEndDistance).Field("m_Color", &FogOnCamera::m_Color);
    type.Method("SetFogEndDistance", &FogOnCamera::SetFogEndDistance);
    type.Method("SetFogStartDistance", &FogOnCamera::SetFogStartDistance);
}

void FogOnCamera::OnBeforeCameraRender() {
    Fog& fog = GetSystem<RenderSystem>().fog;
    // Must be read before the next line overwrites the whole fog setting.
    revertFogState = fog.enabled;
    fog = {.enabled = true, .start = mStartDistance, .end = m_FogEndDistance, .color = m_Color};
    // Changes the copy in the render system only; m_Color keeps its own alpha.
    fog.color.a = 1;
}

// Puts back only the switch. Start, end and colour keep the values of this camera.
void FogOnCamera::OnAfterCameraRender() { GetSystem<RenderSystem>().fog.enabled = revertFogState; }

}  // namespace tide
