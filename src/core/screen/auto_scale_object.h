#pragma once

#include "core/screen/scaling.h"

// The components that fit a whole object to the screen, children and all.
namespace tide {

class CanvasRect;

// Moves with the screen's edges and scales evenly.
class AutoScale3DGUI : public Component {
public:
    using PositionScalingMode = tide::PositionScalingMode;
    enum class ScalingMode { UseMin, UseMax, UseMin3D, UseMax3D };

    static void Describe(TypeInfo<AutoScale3DGUI>& type);
    void OnStart() override { Fit(false, false); }

protected:
    void Fit(bool perAxis, bool keepsDepth);

private:
    Handle<ScreenCamera> viewCamera;
    ScalingMode scalingMode = ScalingMode::UseMin;
    PositionScalingMode positionScalingMode = PositionScalingMode::Global;
};

// Stretches per axis.
class AutoScale3DGUIXY : public AutoScale3DGUI {
public:
    static void Describe(TypeInfo<AutoScale3DGUIXY>& type);
    void OnStart() override { Fit(true, ZScaleFlag); }

private:
    bool ZScaleFlag = false;  // Leave z alone.
};

// For a canvas element: the edge named by `scalingCenter` ends where stretching would have put it.
class AutoScaleRectGui : public Component {
public:
    using PositionScalingMode = tide::PositionScalingMode;
    using ScalingCenter = tide::ScalingCenter;
    enum class ScalingMode { UseMin, UseMax, UseMin3D, UseMax3D, UseIndividual };

    static void Describe(TypeInfo<AutoScaleRectGui>& type);
    void OnCreate() override;

private:
    Handle<ScreenCamera> viewCamera;
    ScalingMode scalingMode = ScalingMode::UseMin;
    PositionScalingMode positionScalingMode = PositionScalingMode::Local;
    ScalingCenter scalingCenter = ScalingCenter::Left;
};

// Resizes the canvas rectangle instead of scaling the object.
class AutoScaleRectScrollGui : public Component {
public:
    using PositionScalingMode = tide::PositionScalingMode;
    using ScalingCenter = tide::ScalingCenter;
    enum class ScalingMode { UseMin, UseMax, UseBoth, UseMin3D, UseMax3D };

    static void Describe(TypeInfo<AutoScaleRectScrollGui>& type);
    void OnCreate() override;

private:
    Handle<ScreenCamera> viewCamera;
    ScalingMode scalingMode = ScalingMode::UseMin;
    PositionScalingMode positionScalingMode = PositionScalingMode::Local;
    ScalingCenter scalingCenter = ScalingCenter::Left;  // Has no effect here.
};

class ScrollVerticalAutoScaleWidth : public Component {
public:
    static void Describe(TypeInfo<ScrollVerticalAutoScaleWidth>& type);
    void OnCreate() override;

private:
    Handle<CanvasRect> m_RectTrans;  // Its own, if empty.
};

}  // namespace tide
