#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/type_description.h"

namespace tide {

struct ObjectPlan;

// A node of the scene tree: a name, a pose and some components. The World owns it.
class SceneObject final : public Tracked {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject();

    World& GetWorld() const { return mWorld; }
    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    Layer GetLayer() const { return mLayer; }
    // Scenery that never moves or hides, which the renderer may merge.
    bool IsStatic() const { return mStatic; }

    // Its own switch, and whether it is shown given its ancestors' too.
    bool IsActiveSelf() const { return mActiveSelf; }
    bool IsActive() const { return mActive; }
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    // At the end of the frame, or of the frame in which `delay` seconds of game time have passed.
    void Destroy(float delay = 0);
    // This object's root survives scene loads.
    void KeepAcrossScenes();

    // Null for a root.
    SceneObject* Parent() const;
    // A null parent makes it a root. Its pose stays the same in the world, or else relative to the parent.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    int ChildCount() const { return int(mChildren.size()); }
    SceneObject& Child(int index) const { return *mChildren[index]; }
    // "/BeachMap00/map_00/Gimic04".
    std::string Path() const;

    // A path that begins with "/" starts at the scene's roots, any other here; "." and ".." work as for files.
    // Hidden objects are found too. Null if there is none.
    SceneObject* Find(std::string_view path) const;
    // For objects that the scene must hold: a missing one is logged once, and the result is an inert stand-in.
    SceneObject& At(std::string_view path) const;
    // Visits this object and all below it, parents first. The visitor must not rearrange the tree.
    template <class Visitor>
    void ForEachInTree(Visitor&& visit);

    // The first component of that class or interface, or null.
    template <class T>
    T* Get() const;
    // For components that the object must carry: a missing one is logged once, and the result is an inert stand-in.
    template <class T>
    T& Need() const;
    template <class T>
    std::vector<T*> GetAll() const;
    // On this object or, depth first, below it; on this object or above it.
    template <class T>
    T* GetInTree() const;
    template <class T>
    T* GetInAncestors() const;
    // If the object is shown, OnCreate runs inside this call, after `setUp`.
    template <class T, class SetUp = void (*)(T&)>
    T& Add(SetUp setUp = [](T&) {});
    // The visitor may add components.
    template <class Visitor>
    void ForEachComponent(Visitor&& visit) const;

    // Calls the described method on every component that has it, and logs if none has.
    void Send(std::string_view method, const Argument& argument = {});

    // The local position and angles read back exactly as they were set, the angles folded into [0, 360).
    Vec3 LocalPosition() const { return mLocalPosition; }
    Quat LocalRotation() const { return mLocalRotation; }
    Vec3 LocalEuler() const;
    Vec3 LocalScale() const { return mLocalScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 angles);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const;
    // The product of the local scales; true only while no ancestor is both turned and unevenly scaled.
    Vec3 Scale() const;
    const Mat4& WorldMatrix() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 angles);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class World;
    template <class T>
    friend T& StandInForEmptyHandle();

    // Logs what was missing and gives the hidden object, outside the tree, that absorbs the calls meant for it.
    static SceneObject& StandIn(std::string_view missing, const SceneObject* where);
    template <class T>
    static T& StandInComponent(const SceneObject* where);

    Component& Attach(std::unique_ptr<Component> component, const TypeDescription& type);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    // Brings mActive up to date in the whole subtree, and then runs the callbacks that are due.
    void RefreshActive();
    void MarkMoved();
    void UpdateWorldPose() const;
    bool IsAlignedWithWorld() const;

    World& mWorld;
    std::string mName;
    std::string mTag;
    Layer mLayer = Layer::Default;
    bool mStatic = false;
    bool mActiveSelf = true;
    bool mActive = false;
    bool mKept = false;

    SceneObject* mParent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::shared_ptr<const ObjectPlan> mPlan;  // What it was built from, for copies.

    Vec3 mLocalPosition{};
    Quat mLocalRotation = kNoRotation;
    Vec3 mLocalScale{1};
    mutable Vec3 mLocalEuler{};
    mutable bool mEulerIsStale = false;

    // A stale object has only stale descendants.
    mutable bool mWorldPoseIsStale = true;
    mutable Mat4 mWorldMatrix{1};
    mutable Quat mWorldRotation = kNoRotation;
};

template <class Visitor>
void SceneObject::ForEachInTree(Visitor&& visit) {
    visit(*this);
    for (const auto& child : mChildren) child->ForEachInTree(visit);
}

template <class Visitor>
void SceneObject::ForEachComponent(Visitor&& visit) const {
    for (std::size_t i = 0; i < mComponents.size(); ++i) visit(*mComponents[i]);
}

template <class T>
T* SceneObject::Get() const {
    for (const auto& component : mComponents) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T& SceneObject::Need() const {
    T* component = Get<T>();
    return component ? *component : StandInComponent<T>(this);
}

template <class T>
std::vector<T*> SceneObject::GetAll() const {
    std::vector<T*> matches;
    for (const auto& component : mComponents) {
        if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
}

template <class T>
T* SceneObject::GetInTree() const {
    if (T* match = Get<T>()) return match;
    for (const auto& child : mChildren) {
        if (T* match = child->GetInTree<T>()) return match;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetInAncestors() const {
    if (T* match = Get<T>()) return match;
    return mParent ? mParent->GetInAncestors<T>() : nullptr;
}

template <class T, class SetUp>
T& SceneObject::Add(SetUp setUp) {
    Component& component = Attach(std::make_unique<T>(), DescriptionOf<T>());
    setUp(static_cast<T&>(component));
    component.Refresh();
    return static_cast<T&>(component);
}

template <class T>
T& SceneObject::StandInComponent(const SceneObject* where) {
    static_assert(!std::is_abstract_v<T>, "There is no stand-in for an abstract class: use Get() and test it.");
    SceneObject& standIn = StandIn(TypeName<T>(), where);
    T* component = standIn.Get<T>();
    return component ? *component : standIn.Add<T>();
}

template <class T>
T& StandInForEmptyHandle() {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return SceneObject::StandIn("object", nullptr);
    } else {
        return SceneObject::StandInComponent<T>(nullptr);
    }
}

}  // namespace tide
