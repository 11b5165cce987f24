/*
 * Fits trees of sprites to the screen by multiplying object positions and the sprites' own scales.
 * In most of these components one object at the top does the work for the scalers below it, since
 * a sprite's own scale does not pass to its children. The mark kept in OnceScaled stops a
 * component from being multiplied again when its own creation or start step comes later.
 * AutoScalePosition stands apart and moves its own object only.
 */
#include "core/screen/auto_scale_sprite.h"

#include "core/screen/app_info.h"
#include "core/utility.h"
#include "engine/gui/screen_camera.h"
#include "engine/gui/sprite.h"
#include "engine/physics/colliders.h"
#include "engine/scene/type_info.h"

namespace tide {
namespace {

// Scales the position and the sprite of each object in the tree whose T is not scaled yet, and hands that T on.
template <class T, class Then>
void ScaleUnscaledSprites(SceneObject& top, Vec2 factors, Then then) {
    top.ForEachInTree([&](SceneObject& object) {
        T* scaler = object.Get<T>();
        Sprite* sprite = object.Get<Sprite>();
        // An object needs both the component and a sprite to take part. The callback has to mark
        // the component, or a later walk would scale it again.
        if (!scaler || !sprite || scaler->IsScaling()) return;
        Scaling::ScaleLocalPosition(object, factors);
        Scaling::ScaleSprite(*sprite, factors);
        then(*scaler);
    });
}

void ScaleTopSprite(SceneObject& object, Vec2 ratio, Vec2 spriteFactors) {
    // The top sprite moves in world space by the full ratio, whatever factors its sprite gets.
    Scaling::ScalePosition(object, PositionScalingMode::Global, Vec3(ratio, 1));
    Scaling::ScaleSprite(object.Need<Sprite>(), spriteFactors);
}

// The centre and the size take separate factors, so that a collider's offset can follow the
// screen's axes while its size grows evenly with the sprite. Depth is left alone.
void ScaleBoxCollider(SceneObject& object, Vec2 centreFactors, Vec2 sizeFactors) {
    BoxCollider* box = object.Get<BoxCollider>();
    if (!box) return;
    box->SetCentre(box->Centre() * Vec3(centreFactors, 1));
    box->SetSize(box->Size() * Vec3(sizeFactors, 1));
}

}  // namespace

void AutoScaleSprite::Describe(TypeInfo<AutoScaleSprite>& type) {
    type.Field("viewCamera", &AutoScaleSprite::viewCamera).Field("mScaleXY", &AutoScaleSprite::mScaleXY);
}

void AutoScaleSprite::Scaling() {
    // A sprite below another one returns here unmarked, which leaves it for the walk started by
    // the top one.
    if (IsScaling() || !Scaling::IsTopSprite(Owner())) return;
    const Vec2 ratio = Scaling::Ratio(viewCamera);
    const Vec2 even(Scaling::Min(ratio));
    ScaleTopSprite(Owner(), ratio, mScaleXY ? ratio : even);
    // Marked before the walk, so that the walk cannot scale the top sprite twice.
    MarkScaled(ratio);
    // Local positions below the top take the even factor, which keeps the group's proportions.
    // With a ratio of (1.5, 1.2), the top moves by (1.5, 1.2) and a child's offset of (10, 10)
    // becomes (12, 12).
    ScaleUnscaledSprites<AutoScaleSprite>(Owner(), even, [&](AutoScaleSprite& below) { below.MarkScaled(ratio); });
}

void AutoScaleSpriteButton::Describe(TypeInfo<AutoScaleSpriteButton>& type) {
    type.Field("viewCamera", &AutoScaleSpriteButton::viewCamera);
}

void AutoScaleSpriteButton::Scaling() {
    if (IsScaling() || !Scaling::IsTopSprite(Owner())) return;
    const Vec2 ratio = Scaling::Ratio(viewCamera);
    const Vec2 even(Scaling::Min(ratio));
    ScaleTopSprite(Owner(), ratio, even);
    ScaleBoxCollider(Owner(), ratio, even);
    MarkScaled(ratio);
    ScaleUnscaledSprites<AutoScaleSpriteButton>(Owner(), even, [&](AutoScaleSpriteButton& below) {
        // A lower button was moved evenly, so its collider's centre is too.
        ScaleBoxCollider(below.Owner(), even, even);
        below.MarkScaled(even);
    });
}

void AutoScaleSpriteXY::Describe(TypeInfo<AutoScaleSpriteXY>& type) {
    type.Field("m_ChangeFlagXY", &AutoScaleSpriteXY::m_ChangeFlagXY)
        .Field("scalingMode", &AutoScaleSpriteXY::scalingMode);
}

void AutoScaleSpriteXY::ScalingXY() {
    if (IsScaling() || !Scaling::IsTopSprite(Owner())) return;
    const Vec2 ratio = Utility::GetResolutionScale();
    ScaleUnscaledSprites<AutoScaleSpriteXY>(Owner(), ratio, [&](AutoScaleSpriteXY& each) { each.MarkScaled(ratio); });
}

void AutoScaleSpriteXY::Scaling(bool isReset) {
    // A reset passes the mark but does not restore the old values; it multiplies the current ones.
    if (IsScaling() && !isReset) return;
    // The search starts at the parent, so this object's own component does not count. One further
    // up reaches this object through ScaleChildren.
    if (Owner().Parent() && Owner().Parent()->GetInAncestors<AutoScaleSpriteXY>()) return;

    const AppInfo& app = AppInfo::Need();
    // For a scale of (1.5, 1.2), Default moves by (1.5, 1.2) and sizes the sprite by 1.2, while
    // UseMax takes 1.5 for both. The children get 1.2 in every mode.
    const Vec2 even(scalingMode == ScalingMode::UseMax ? app.ResolutionScaleMax() : app.ResolutionScaleMin());
    const Vec2 scale = scalingMode == ScalingMode::Default ? app.ResolutionScale() : even;
    Scaling::ScaleLocalPosition(Owner(), scale);
    if (Sprite* sprite = Owner().Get<Sprite>()) {
        Scaling::ScaleSprite(*sprite, even);
        MarkScaled(scale);
    }
    ScaleChildren(Owner(), app.ResolutionScaleMin());
}

void AutoScaleSpriteXY::ScaleChildren(SceneObject& parent, float factor) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        AutoScaleSpriteXY* scaler = child.Get<AutoScaleSpriteXY>();
        // The descent ends at a child without the component; nothing beneath it is visited.
        if (!scaler) continue;
        Scaling::ScaleLocalPosition(child, Vec2(factor));
        if (Sprite* sprite = child.Get<Sprite>()) {
            Scaling::ScaleSprite(*sprite, Vec2(factor));
            scaler->MarkScaled(Vec2(factor));
        }
        ScaleChildren(child, factor);
    }
}

void AutoScalePosition::Describe(TypeInfo<AutoScalePosition>& type) {
    type.Method("ReScaling", &AutoScalePosition::ReScaling);
}

void AutoScalePosition::Scaling(bool isReset) {
    if (IsScaling() && !isReset) return;
    // Must come before the move, which reads the factors back through Scale(). They are zero until
    // marked and would send x and y to zero.
    MarkScaled(Utility::GetResolutionScale());
    Scaling::ScaleLocalPosition(Owner(), Scale());
}

}  // namespace tide
