#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system.h"

namespace tide {

class Scheduler;

inline constexpr int kFramesPerSecond = 60;
// The length of a frame, and of a physics step.
inline constexpr float kFixedStep = 1.0f / kFramesPerSecond;

// Where a new object appears. What is left out stays as its description has it.
struct Placement {
    SceneObject* parent = nullptr;
    std::optional<Vec3> localPosition;
    std::optional<Quat> localRotation;
};

// The objects of the running scene, the systems that serve them, and the frame that advances both.
class World {
public:
    explicit World(std::vector<std::string> assetRoots);
    ~World();

    // There is one world at a time.
    static World& Current();

    Assets& GetAssets() { return mAssets; }
    ComponentRegistry& Components() { return mRegistry; }
    Random& GetRandom() { return mRandom; }

    // Systems outlive every object, and are destroyed last to first.
    template <class T, class... Args>
    T& AddSystem(Args&&... args);
    template <class T>
    T& GetSystem() const;

    // One frame: see docs/architecture.md for its order.
    void Step();
    // Runs OnImmediateGui on all that want it.
    void RunImmediateGui();
    void NotifyApplicationPause(bool paused);

    std::int64_t Frame() const { return mFrame; }
    // From 0 to 1. A change takes effect on FrameTime() in the next frame.
    float TimeScale() const { return mTimeScale; }
    void SetTimeScale(float scale) { mTimeScale = Clamp01(scale); }
    float FrameTime() const { return mFrameTime; }
    // Seconds since the world began, with and without the time scale.
    double Time() const { return mScaledFrames / kFramesPerSecond; }
    double UnscaledTime() const { return double(mFrame) / kFramesPerSecond; }

    // Whether "Scenes/" + name exists and can be read.
    bool HasScene(std::string_view name);
    // Replaces the scene at the end of the frame. A missing or broken one is logged, and the old scene stays.
    void LoadScene(std::string_view name) { mPendingScene = name; }
    // The same at once; never from inside a frame.
    bool LoadSceneNow(std::string_view name);
    const std::string& SceneName() const { return mSceneName; }

    // Each runs the creation callbacks before it returns.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Builds "Prefabs/" + prefab, with a map of its parameters if any. A missing one is logged and gives an empty
    // object.
    SceneObject& Spawn(std::string_view prefab, const Placement& placement = {}, const Data& parameters = {});
    // Builds another object as the scene file described `original`; it is shown if the original's own switch is on.
    SceneObject& Copy(const SceneObject& original, const Placement& placement = {});

    // The nameless parent of the roots.
    SceneObject& Root() const { return *mRoot; }
    SceneObject* Find(std::string_view path) const { return mRoot->Find(path); }
    SceneObject& At(std::string_view path) const { return mRoot->At(path); }
    // The first object of that name at any depth, or null. It searches the whole tree.
    SceneObject* FindByName(std::string_view name) const;
    // The first component of that class or interface in the tree's order, hidden ones too, or null. It is cached.
    template <class T>
    T* FindByType();
    template <class T>
    std::vector<T*> FindAllByType() const;

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class SceneObject;

    struct TypedPointer {
        const std::type_info* type;
        void* pointer;
    };
    struct Destruction {
        Handle<SceneObject> object;
        double time;
    };
    // The components that still want one of the repeating callbacks, in the order they started.
    struct Roster {
        void (Component::*callback)();
        bool Component::WantedCallbacks::*wanted;
        std::vector<Handle<Component>> members;
    };

    static const TypedPointer* Lookup(const std::vector<TypedPointer>& pointers, const std::type_info& type);
    void* SystemOfType(const std::type_info& type) const;
    void RunStarts();
    void Run(Roster& roster);
    void RunSystems(void (System::*hook)());
    void RunDestructions();
    void DestroyNow(const std::vector<SceneObject*>& objects);
    void DestroyRoots(bool keptToo);

    Assets mAssets;
    ComponentRegistry mRegistry;
    Random mRandom;
    std::vector<std::unique_ptr<System>> mSystems;
    std::vector<TypedPointer> mSystemsByType;
    std::unique_ptr<Scheduler> mScheduler;
    std::unique_ptr<SceneObject> mRoot;
    std::unique_ptr<SceneObject> mStandIn;
    std::vector<TypedPointer> mFoundByType;  // Emptied whenever a component comes or goes.

    std::vector<Handle<Component>> mAwaitingStart;
    Roster mPhysicsStepRoster, mFrameRoster, mLateFrameRoster, mImmediateGuiRoster;
    std::vector<Destruction> mDestructions;
    std::vector<Handle<Component>> mRemovals;

    std::int64_t mFrame = 0;
    double mScaledFrames = 0;
    float mTimeScale = 1;
    float mFrameTime = kFixedStep;
    float mPhysicsStepsOwed = 0;
    std::string mSceneName;
    std::optional<std::string> mPendingScene;
};

template <class T, class... Args>
T& World::AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *system;
    mSystemsByType.push_back({&typeid(T), &added});
    mSystems.push_back(std::move(system));
    return added;
}

template <class T>
T& World::GetSystem() const {
    return *static_cast<T*>(SystemOfType(typeid(T)));
}

template <class T>
T* World::FindByType() {
    if (const TypedPointer* known = Lookup(mFoundByType, typeid(T))) return static_cast<T*>(known->pointer);
    T* found = mRoot->GetInTree<T>();
    mFoundByType.push_back({&typeid(T), found});
    return found;
}

template <class T>
std::vector<T*> World::FindAllByType() const {
    std::vector<T*> all;
    mRoot->ForEachInTree([&](SceneObject& object) {
        for (T* match : object.GetAll<T>()) all.push_back(match);
    });
    return all;
}

template <class T>
T& Component::GetSystem() const {
    return GetWorld().template GetSystem<T>();
}

}  // namespace tide
