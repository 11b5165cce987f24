#pragma once

#include "engine/scene/component.h"

namespace tide {

// Shrinks and goes when anything enters its trigger.
class Jellyfish : public Component {
public:
    static void Describe(TypeInfo<Jellyfish>& type);

    void StartSinking();

    void OnTriggerEnter(SceneObject&) override { StartSinking(); }
    void OnFrame() override;

private:
    float scaleSpeed = 2.5f;
    bool isScaling = false;
};

// Bobs just under the sea's surface, wherever it was put, and pulses to and fro along z about its start.
class JellyfishMove : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    float Timer = 0;    // Seconds.
    int MoveId = 0;     // Odd while it heads for -z.
    int MoveTimer = 0;  // Frames that it may still spend beyond its start.
    Vec3 MoveVec{};
    Vec3 InitPos{};
};

}  // namespace tide
