/*
 * Supplies the ratio and the multiplications that the scaling components build on; each call works
 * on the current values, so guarding against repeats is up to the caller.
 */
#include "core/screen/scaling.h"

#include "core/utility.h"
#include "engine/gui/screen_camera.h"
#include "engine/gui/sprite.h"
#include "engine/scene/type_info.h"

namespace tide::Scaling {

Vec2 Ratio(Handle<ScreenCamera> viewCamera) {
    if (!viewCamera) return Utility::GetResolutionScale();
    return viewCamera->TargetResolution() / viewCamera->NativeResolution();
}

void ScalePosition(SceneObject& object, PositionScalingMode mode, Vec3 factors, Vec3 offset) {
    if (mode == PositionScalingMode::Global) {
        // The offset is not scaled: 10 * 1.5 - 30 gives -15.
        object.SetPosition(object.Position() * factors + offset);
    } else {
        object.SetLocalPosition(object.LocalPosition() * factors + offset);
    }
}

void ScaleSprite(Sprite& sprite, Vec2 factors) { sprite.SetScale(sprite.Scale() * Vec3(factors, 1)); }

bool IsTopSprite(const SceneObject& object) {
    // Searching from the parent keeps the object's own sprite from counting.
    return object.Get<Sprite>() && !(object.Parent() && object.Parent()->GetInAncestors<Sprite>());
}

}  // namespace tide::Scaling
