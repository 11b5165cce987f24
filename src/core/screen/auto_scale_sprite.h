#pragma once

#include "core/screen/scaling.h"

// The components that fit sprites to the screen. They change a sprite's own scale, not its object's.
namespace tide {

class OnceScaled : public Component {
public:
    // The factors it was scaled by; zero until then.
    Vec2 Scale() const { return mScale; }
    bool IsScaling() const { return mIsScaling; }

protected:
    void MarkScaled(Vec2 scale) {
        mIsScaling = true;
        mScale = scale;
    }

private:
    bool mIsScaling = false;
    Vec2 mScale{};
};

// Moves its object with the screen's edges and scales its sprite evenly. Below another sprite it waits for the
// AutoScaleSprite above it.
class AutoScaleSprite : public OnceScaled {
public:
    static void Describe(TypeInfo<AutoScaleSprite>& type);
    void OnStart() override { Scaling(); }
    void Scaling();

private:
    Handle<ScreenCamera> viewCamera;
    bool mScaleXY = false;  // Stretch the sprite per axis.
};

// The same, together with the box collider.
class AutoScaleSpriteButton : public OnceScaled {
public:
    static void Describe(TypeInfo<AutoScaleSpriteButton>& type);
    void OnCreate() override { Scaling(); }
    void Scaling();

private:
    Handle<ScreenCamera> viewCamera;
};

class AutoScaleSpriteXY : public OnceScaled {
public:
    enum class ScalingMode { UseMin, UseMax, Default };

    static void Describe(TypeInfo<AutoScaleSpriteXY>& type);
    void OnCreate() override { m_ChangeFlagXY ? ScalingXY() : Scaling(false); }

    // Stretches positions and sprites per axis.
    void ScalingXY();
    // Scales sprites evenly, by AppInfo's scale.
    void Scaling(bool isReset);

private:
    static void ScaleChildren(SceneObject& parent, float factor);

    bool m_ChangeFlagXY = true;
    ScalingMode scalingMode = ScalingMode::Default;
};

// Only moves its object with the screen's edges.
class AutoScalePosition : public OnceScaled {
public:
    static void Describe(TypeInfo<AutoScalePosition>& type);
    void OnCreate() override { Scaling(false); }

    void Scaling(bool isReset);
    // Multiplies the position once more.
    void ReScaling() { Scaling(true); }
};

}  // namespace tide
