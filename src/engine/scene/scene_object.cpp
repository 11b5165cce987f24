/*
 * Keeps the scene tree in order: who owns whom, which objects are shown, and how paths lead to
 * them. A parent owns its children through unique_ptr, and moving an object is a Detach followed
 * by an Adopt, after which the pose and the active flags must be brought up to date. Changes to
 * the tree or to an object's components also clear the world's mFoundByType. Lookups that must
 * succeed end in StandIn, which logs and still returns a usable object.
 */
#include "engine/scene/scene_object.h"

#include <cassert>

#include "engine/scene/world.h"

namespace tide {

SceneObject::SceneObject(World& world, std::string name) : mWorld(world), mName(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (std::exchange(mActiveSelf, active) != active) RefreshActive();
}

void SceneObject::RefreshActive() {
    // Callbacks may show, hide and move objects, so none runs until the flags are settled.
    std::vector<Handle<Component>> affected;
    const auto settle = [&affected](const auto& self, SceneObject& object) -> void {
        const bool active = object.mActiveSelf && object.mParent && object.mParent->mActive;
        // A child's flag depends only on its own switch and its parent's flag, so where an
        // object's flag stays the same, everything below it does too and can be skipped.
        if (std::exchange(object.mActive, active) == active) return;
        for (const auto& component : object.mComponents) affected.push_back(*component);
        for (const auto& child : object.mChildren) self(self, *child);
    };
    // The world's root has no parent, so settle would turn it off; the work starts at its children
    // instead.
    if (this == &mWorld.Root()) {
        for (const auto& child : mChildren) settle(settle, *child);
    } else {
        settle(settle, *this);
    }
    for (const Handle<Component>& component : affected) component->Refresh();
}

void SceneObject::Destroy(float delay) {
    if (!mParent) return;
    const double time = mWorld.Time() + delay;
    for (World::Destruction& pending : mWorld.mDestructions) {
        if (pending.object.Get() != this) continue;
        // Repeated calls can only bring the end forward. With 15 pending, a delay of 2 at time 11
        // gives 13, and a later delay of 10 changes nothing.
        pending.time = std::min(pending.time, time);
        return;
    }
    mWorld.mDestructions.push_back({this, time});
}

void SceneObject::KeepAcrossScenes() {
    if (SceneObject* parent = Parent()) return parent->KeepAcrossScenes();
    mKept = true;
}

// Top-level objects do have a parent, the world's root, but callers see null. Code in this class
// that must reach the root uses mParent.
SceneObject* SceneObject::Parent() const { return mParent == &mWorld.Root() ? nullptr : mParent; }

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    SceneObject& newParent = parent ? *parent : mWorld.Root();
    if (!mParent || mParent == &newParent) return;
    // The new parent must not be this object or lie below it, or the object would end up owning
    // itself.
    for (const SceneObject* above = &newParent; above; above = above->mParent) assert(above != this);

    // Taken before Detach, since all three are worked out through the old parent.
    const Vec3 position = Position(), euler = Euler(), scale = Scale();
    newParent.Adopt(Detach());
    // The cached world pose still belongs to the old parent. The setters below would not mark it
    // if the local values happened to come out unchanged.
    MarkMoved();
    if (keepWorldPose) {
        SetPosition(position);
        SetEuler(euler);
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
        SetLocalScale(scale / newParent.Scale());
    }
    // Comes last because it runs callbacks, which should find the tree and the pose settled.
    RefreshActive();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->mParent = this;
    mWorld.mFoundByType.clear();
    return *mChildren.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = mParent->mChildren;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Ownership is moved out before the erase, which would otherwise destroy this object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    mParent = nullptr;
    mWorld.mFoundByType.clear();
    return self;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeDescription& type) {
    component->mOwner = this;
    component->mType = &type;
    mWorld.mFoundByType.clear();
    return *mComponents.emplace_back(std::move(component));
}

std::string SceneObject::Path() const { return mParent ? mParent->Path() + "/" + mName : mName; }

SceneObject* SceneObject::Find(std::string_view path) const {
    if (path.starts_with('/')) return mWorld.Root().Find(path.substr(1));
    // This also ends the recursion: once the last name has matched, the rest is empty and the
    // match returns itself.
    if (path.empty()) return const_cast<SceneObject*>(this);

    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (name == ".") return Find(rest);
    if (name == "..") return mParent ? mParent->Find(rest) : nullptr;
    // Siblings may share a name, and the rest of the path may lie below any of them.
    for (const auto& child : mChildren) {
        if (child->mName != name) continue;
        if (SceneObject* found = child->Find(rest)) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::At(std::string_view path) const {
    SceneObject* found = Find(path);
    return found ? *found : StandIn(fmt::format("object '{}'", path), path.starts_with('/') ? &mWorld.Root() : this);
}

SceneObject& SceneObject::StandIn(std::string_view missing, const SceneObject* where) {
    World& world = World::Current();
    if (!where) {
        Log::ErrorOnce("Scene {}: a reference to a {} is empty", world.SceneName(), missing);
    } else if (where == &world.Root()) {
        Log::ErrorOnce("Scene {} has no {}", world.SceneName(), missing);
    } else if (where != world.mStandIn.get()) {  // What the stand-in stands for has been reported.
        Log::ErrorOnce("Scene {}: {} has no {}", world.SceneName(), where->Path(), missing);
    }
    return *world.mStandIn;
}

void SceneObject::Send(std::string_view method, const Argument& argument) {
    bool received = false;
    // `|=` still makes the call after one component has received it, so every component gets its
    // turn.
    ForEachComponent([&](Component& component) { received |= component.TryCall(method, argument); });
    if (!received) StandIn(fmt::format("method '{}'", method), this);
}

}  // namespace tide
