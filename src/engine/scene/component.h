#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace tide {

class SceneObject;
class TypeDescription;
class World;
template <class T>
class TypeInfo;

// What a call by name may carry. A method that takes nothing ignores it.
using Argument = std::variant<std::monostate, int, float, std::string, Handle<SceneObject>>;

struct Contact {
    SceneObject& other;  // The object that carries the other collider.
    Vec3 point{};
    Vec3 normal{};  // From the other collider towards this one.
};

// One behaviour of a scene object. A component that scenes set up, or that is called by name, lists its fields and
// methods in `static void Describe(TypeInfo<T>&)` (see type_info.h) and is added to the ComponentRegistry.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Owner() const { return *mOwner; }
    World& GetWorld() const;
    // Defined in world.h.
    template <class T>
    T& GetSystem() const;
    const TypeDescription& Type() const { return *mType; }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Between OnEnable and OnDisable: enabled, on an object that is shown.
    bool IsRunning() const { return mRunning; }
    // Takes the component off its object at the end of the frame.
    void Remove();

    // Seconds of game time in this frame: 1/60 times the time scale.
    float FrameTime() const;

    // The owner's Find and At.
    SceneObject* Find(std::string_view path) const;
    SceneObject& At(std::string_view path) const;

    // Calls a described method; one that returns a Routine is started. False if there is none of that name.
    bool TryCall(std::string_view method, const Argument& argument = {});
    // The same, but a missing method is logged.
    void Call(std::string_view method, const Argument& argument = {});
    // Calls a described method after `seconds` of game time, even if the object is hidden by then.
    void CallAfter(std::string_view method, float seconds);
    void CancelCalls(std::string_view method);
    bool IsCallPending(std::string_view method) const;

    // The first step runs inside this call. Routines stop when the object is hidden, and do not start while it is.
    void StartRoutine(std::string_view name, Routine routine);
    void StartRoutine(std::string_view method) { Call(method); }
    // Stops every routine that was started under this name.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // The engine's callbacks. The defaults of those that repeat take the component off the engine's list, so an
    // override must not call them.

    // Once, when the object is first shown; the fields and all other objects of the scene exist by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first frame in which it runs.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() { mWanted.physicsStep = false; }
    virtual void OnFrame() { mWanted.frame = false; }
    virtual void OnLateFrame() { mWanted.lateFrame = false; }
    virtual void OnImmediateGui() { mWanted.immediateGui = false; }
    virtual void OnDisable() {}
    // Only after OnCreate.
    virtual void OnDestroy() {}

    // The owner or an ancestor moved. It comes once until the owner's world pose is next read; only take note here.
    virtual void OnMoved() {}

    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnTriggerExit(SceneObject& /*other*/) {}
    // A finger came down on the owner's collider.
    virtual void OnPointerPress() {}

    // On a camera's object, around its drawing; on a drawn object, before it is drawn.
    virtual void OnBeforeCameraRender() {}
    virtual void OnAfterCameraRender() {}
    virtual void OnBeforeObjectRender() {}

    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class SceneObject;
    friend class World;

    struct WantedCallbacks {
        bool physicsStep = true, frame = true, lateFrame = true, immediateGui = true;
    };

    // Runs the callbacks that the owner's visibility and the enabled flag now call for.
    void Refresh();
    void Retire();

    SceneObject* mOwner = nullptr;
    const TypeDescription* mType = nullptr;
    WantedCallbacks mWanted;
    bool mEnabled = true;
    bool mCreated = false;
    bool mRunning = false;
    bool mStarted = false;
    bool mRetired = false;
};

}  // namespace tide
