#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

// Small changes to how a thing is drawn.
namespace tide {

class Camera;

// Scrolls its renderer's texture once across in so many physics steps. 0 stands still; a negative count runs backwards.
class UVScroller : public Component {
public:
    static void Describe(TypeInfo<UVScroller>& type);

    void OnPhysicsStep() override;

private:
    int scrollFrameU = 0, scrollFrameV = 0;
    int mNowFrameU = 0, mNowFrameV = 0;
};

// Gives its renderer a sorting order, once.
class RenderSort : public Component {
public:
    static void Describe(TypeInfo<RenderSort>& type);

    int OrderInLayer() const { return m_OrderInLayer; }

    void OnCreate() override;

private:
    int m_OrderInLayer = 0;
};

// Stays square to the world, however its parent turns.
class Billboard : public Component {
public:
    void OnLateFrame() override;
};

// Faces a camera, and may hang just in front of its lens.
class CameraBillboard : public Component {
public:
    static void Describe(TypeInfo<CameraBillboard>& type);

    void OnFrame() override;

    Handle<Camera> TargetCamera;

private:
    bool positionInFrontOfCamera = false;
    float offset = 0.001f;  // Beyond the near plane.
};

// Linear fog for the camera on its object alone.
class FogOnCamera : public Component {
public:
    static void Describe(TypeInfo<FogOnCamera>& type);

    void SetFogEndDistance(float fogDistance) { m_FogEndDistance = fogDistance; }
    void SetFogStartDistance(float fogDistance) { mStartDistance = fogDistance; }
    void SetFogColor(Color color) { m_Color = color; }

    void OnBeforeCameraRender() override;
    void OnAfterCameraRender() override;

private:
    float m_FogEndDistance = 50;
    Color m_Color;
    float mStartDistance = 0;
    bool revertFogState = false;
};

}  // namespace tide
