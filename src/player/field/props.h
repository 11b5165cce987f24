#pragma once

#include "engine/scene/component.h"

// Things that stand still until they are disturbed.
namespace tide {

class Animator;
class ClipPlayer;

// Plays its clip when the character bumps into it.
class PushGimic : public Component {
public:
    void OnStart() override;
    void OnContactBegin(const Contact& contact) override;

private:
    Handle<ClipPlayer> mClip;
};

// Turns about its own z, at a stroke, when the character bumps into it.
class RollGimic : public Component {
public:
    static void Describe(TypeInfo<RollGimic>& type);

    void StartRolling();
    // A turn takes no time, so there is never one to stop.
    void StopRolling() {}

    void OnContactBegin(const Contact& contact) override;

private:
    float rollSpeed = 2.5f;
    float rotation = 90;  // Degrees for each unit of `rollSpeed`.
};

// A sand castle that can be broken once.
class Castle : public Component {
public:
    static void Describe(TypeInfo<Castle>& type);

    // False if it was broken already.
    bool CastleBreak();
    bool BreakFlg() const { return mBreakFlag; }

    void OnCreate() override;

private:
    Handle<Animator> mAnimator;
    bool mBreakFlag = false;
};

// How far from a thing it counts as touched.
class StageObjectCollision : public Component {
public:
    static void Describe(TypeInfo<StageObjectCollision>& type);

    float CheckLength() const { return checkLength; }

private:
    float checkLength = 1;
};

}  // namespace tide
