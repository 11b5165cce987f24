/*
 * Fits whole objects to the screen by multiplying their position and scale, or their canvas
 * rectangle, by the screen ratio. Each component fetches a ratio, turns it into factors through
 * the helper templates, and applies them to its owner when it is created or started. The factors
 * multiply whatever values are there and nothing records that it was done, so a second run would
 * scale the object again.
 */
#include "core/screen/auto_scale_object.h"

#include "core/utility.h"
#include "engine/gui/canvas.h"
#include "engine/gui/screen_camera.h"
#include "engine/scene/type_info.h"

namespace tide {
namespace {

// Each component numbers its modes differently, but these four mean the same in all of them.
template <class Mode>
bool Is3D(Mode mode) {
    return mode == Mode::UseMin3D || mode == Mode::UseMax3D;
}

template <class Mode>
Vec3 PositionFactors(Mode mode, Vec2 ratio) {
    // Positions follow each axis even where the scale is even. A ratio of (1.5, 1.2) gives (1.5,
    // 1.2, 1.5) in a 3D mode and (1.5, 1.2, 1.125) in the others.
    return {ratio, Is3D(mode) ? ratio.x : Scaling::kShallowDepth};
}

template <class Mode>
Vec3 EvenScaleFactors(Mode mode, Vec2 ratio) {
    // Modes other than these two take the larger ratio, UseIndividual and UseBoth among them;
    // their callers put the plain ratio in place of x and y.
    const bool usesMin = mode == Mode::UseMin || mode == Mode::UseMin3D;
    const float even = usesMin ? Scaling::Min(ratio) : Scaling::Max(ratio);
    if (Is3D(mode)) return Vec3(even);
    return {even, even, usesMin ? Scaling::kShallowDepth : Scaling::kDeepDepth};
}

}  // namespace

void AutoScale3DGUI::Describe(TypeInfo<AutoScale3DGUI>& type) {
    type.Field("viewCamera", &AutoScale3DGUI::viewCamera)
        .Field("scalingMode", &AutoScale3DGUI::scalingMode)
        .Field("positionScalingMode", &AutoScale3DGUI::positionScalingMode);
}

void AutoScale3DGUI::Fit(bool perAxis, bool keepsDepth) {
    const Vec2 ratio = Scaling::Ratio(viewCamera);
    Vec3 position = PositionFactors(scalingMode, ratio);
    Vec3 scale = EvenScaleFactors(scalingMode, ratio);
    // Only x and y are replaced. Depth still comes from the mode.
    if (perAxis) scale = {ratio, scale.z};
    // A factor of 1 leaves the depth of both position and scale as it was.
    if (keepsDepth) position.z = scale.z = 1;
    Scaling::ScalePosition(Owner(), positionScalingMode, position);
    Owner().SetLocalScale(Owner().LocalScale() * scale);
}

void AutoScale3DGUIXY::Describe(TypeInfo<AutoScale3DGUIXY>& type) {
    type.Inherit<AutoScale3DGUI>().Field("ZScaleFlag", &AutoScale3DGUIXY::ZScaleFlag);
}

void AutoScaleRectGui::Describe(TypeInfo<AutoScaleRectGui>& type) {
    type.Field("viewCamera", &AutoScaleRectGui::viewCamera)
        .Field("scalingMode", &AutoScaleRectGui::scalingMode)
        .Field("positionScalingMode", &AutoScaleRectGui::positionScalingMode)
        .Field("scalingCenter", &AutoScaleRectGui::scalingCenter);
}

void AutoScaleRectGui::OnCreate() {
    const CanvasRect* rect = Owner().Get<CanvasRect>();
    if (!rect) return;
    const Vec2 ratio = Scaling::Ratio(viewCamera);
    Vec3 scale = EvenScaleFactors(scalingMode, ratio);
    if (scalingMode == ScalingMode::UseIndividual) scale = {ratio, scale.z};
    Owner().SetLocalScale(Owner().LocalScale() * scale);

    const float side = scalingCenter == ScalingCenter::Left ? 1 : scalingCenter == ScalingCenter::Right ? -1 : 0;
    // Reads the local scale just set above, so it must come after it. With a width of 200, an
    // original scale of 1, an even factor of 1.2 and a ratio of 1.5, the shift is 100 * (1.2 -
    // 1.5) = -30. Left adds -30, Right adds 30 and Center adds nothing, which makes up for the 30
    // missing on each side.
    const float edgeShift = rect->size.x / 2 * (Owner().LocalScale().x - ratio.x);
    Scaling::ScalePosition(Owner(), positionScalingMode, PositionFactors(scalingMode, ratio), {side * edgeShift, 0, 0});
}

void AutoScaleRectScrollGui::Describe(TypeInfo<AutoScaleRectScrollGui>& type) {
    type.Field("viewCamera", &AutoScaleRectScrollGui::viewCamera)
        .Field("scalingMode", &AutoScaleRectScrollGui::scalingMode)
        .Field("positionScalingMode", &AutoScaleRectScrollGui::positionScalingMode)
        .Field("scalingCenter", &AutoScaleRectScrollGui::scalingCenter);
}

void AutoScaleRectScrollGui::OnCreate() {
    const Vec2 ratio = Scaling::Ratio(viewCamera);
    // The object moves even if it has no rectangle, whereas AutoScaleRectGui then does nothing.
    Scaling::ScalePosition(Owner(), positionScalingMode, PositionFactors(scalingMode, ratio));
    if (CanvasRect* rect = Owner().Get<CanvasRect>()) {
        rect->size *= scalingMode == ScalingMode::UseBoth ? ratio : Vec2(EvenScaleFactors(scalingMode, ratio));
    }
}

void ScrollVerticalAutoScaleWidth::Describe(TypeInfo<ScrollVerticalAutoScaleWidth>& type) {
    type.Field("m_RectTrans", &ScrollVerticalAutoScaleWidth::m_RectTrans);
}

void ScrollVerticalAutoScaleWidth::OnCreate() {
    // A rectangle assigned beforehand wins over the object's own. With neither, nothing is
    // resized.
    if (!m_RectTrans) m_RectTrans = Owner().Get<CanvasRect>();
    if (m_RectTrans) m_RectTrans->size *= Utility::GetResolutionScale();
}

}  // namespace tide
