#pragma once

namespace tide {

// A part of the engine that lives as long as the World: physics, the GUI, the mixer, the device.
// World::Step calls the hooks in the order in which they stand here, on the systems in the order they were added.
class System {
public:
    virtual ~System() = default;

    // Touches and button presses.
    virtual void BeginFrame() {}
    // After the components' OnPhysicsStep; not while the time scale is 0.
    virtual void StepPhysics() {}
    // Tweens and animators: after the routines, before the components' OnLateFrame.
    virtual void Animate() {}
    virtual void EndFrame() {}
    // The old scene's objects are gone, and the new one's do not exist yet.
    virtual void OnSceneUnloaded() {}
};

}  // namespace tide
