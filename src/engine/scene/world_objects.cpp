/*
 * Creates and destroys the world's objects. Creation goes through an ObjectBuilder: Place builds
 * from a plan and applies the placement, then Finish completes the result, so changes to the new
 * object belong between the two. Destruction is queued and carried out by RunDestructions, which
 * Step calls at the end of a frame and LoadSceneNow after building. DestroyNow does the actual
 * work for both queued objects and whole scenes.
 */
#include "engine/scene/object_builder.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// Half a frame: a delay of whole frames must not slip to the next one by a rounding error.
constexpr double kDestructionTolerance = kFixedStep / 2;

std::string ScenePath(std::string_view name) { return fmt::format("Scenes/{}", name); }

// Without a parent the object becomes a root. Parts of the placement that are unset leave what the
// plan gave.
SceneObject& Place(ObjectBuilder& builder, std::shared_ptr<const ObjectPlan> plan, const Placement& placement) {
    SceneObject& object =
        builder.Build(std::move(plan), placement.parent ? *placement.parent : World::Current().Root());
    if (placement.localPosition) {
        object.SetLocalPosition(*placement.localPosition);
        builder.LeaveOffGround(object);
    }
    if (placement.localRotation) object.SetLocalRotation(*placement.localRotation);
    return object;
}

}  // namespace

bool World::HasScene(std::string_view name) {
    return mAssets.Has(ScenePath(name)) && mAssets.Load(ScenePath(name)).IsMap();
}

bool World::LoadSceneNow(std::string_view name) {
    const Data scene = mAssets.Load(ScenePath(name));
    // Checked before anything is destroyed, so a failed load leaves the old scene whole.
    if (!scene || !detail::ExpectMap(scene)) return false;

    DestroyRoots(false);
    RunSystems(&System::OnSceneUnloaded);
    // Those of the last two scenes stay: a retry, or a dive and the way back, is the likeliest next load.
    mAssets.ForgetUnused(2);
    // Set before building, so that code run during creation already sees the new name.
    mSceneName = name;

    ObjectBuilder builder(*this);
    for (const auto& plan : PlanScene(mAssets, scene)) builder.Build(plan, *mRoot);
    // Called once, after the last root is built, so the scene's objects exist together before they
    // are finished.
    builder.Finish(*mRoot);
    // A duplicate of a kept manager destroys itself when created, and must not live to see a frame.
    RunDestructions();
    return true;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    ObjectBuilder builder(*this);
    SceneObject& object = Place(builder, std::make_shared<ObjectPlan>(ObjectPlan{std::move(name)}), {parent});
    builder.Finish(object);
    return object;
}

SceneObject& World::Spawn(std::string_view prefab, const Placement& placement, const Data& parameters) {
    ObjectBuilder builder(*this);
    SceneObject& object = Place(builder, PlanPrefab(mAssets, prefab, parameters), placement);
    builder.Finish(object);
    return object;
}

SceneObject& World::Copy(const SceneObject& original, const Placement& placement) {
    if (!original.mPlan) return *mStandIn;
    ObjectBuilder builder(*this);
    SceneObject& object = Place(builder, original.mPlan, placement);
    // The copy follows the original's present switch, but its position and other values come from
    // the plan, not from the original's current state.
    object.mActiveSelf = original.mActiveSelf;
    builder.Finish(object);
    return object;
}

SceneObject* World::FindByName(std::string_view name) const {
    SceneObject* found = nullptr;
    mRoot->ForEachInTree([&](SceneObject& object) {
        // The walk goes on after a match, so the check on `found` is what keeps the first one.
        if (!found && object.Name() == name) found = &object;
    });
    return found;
}

void World::RunDestructions() {
    // Taking the list out first means that a removal queued during this loop waits for the next
    // run.
    for (const Handle<Component>& removal : std::exchange(mRemovals, {})) {
        Component* component = removal.Get();
        if (!component) continue;
        component->Retire();
        // This frees the component, so Retire has to come before it. The cache is cleared after it
        // because it may hold a pointer to the component.
        std::erase_if(component->Owner().mComponents, [&](const auto& held) { return held.get() == component; });
        mFoundByType.clear();
    }

    std::vector<SceneObject*> due;
    std::erase_if(mDestructions, [&](const Destruction& destruction) {
        if (!destruction.object) return true;
        // An object due in two frames is 1/60 s short after one, more than the tolerance of 1/120
        // s, and so waits; after two, a tiny rounding error no longer matters.
        if (destruction.time > Time() + kDestructionTolerance) return false;
        // Only collected here, since destroying objects may queue more and change the list during
        // the walk.
        due.push_back(destruction.object.Get());
        return true;
    });
    DestroyNow(due);
}

void World::DestroyNow(const std::vector<SceneObject*>& objects) {
    // All take their leave while all still exist.
    std::vector<Component*> components;
    for (SceneObject* top : objects) {
        top->ForEachInTree([&](SceneObject& object) {
            // Cleared throughout the trees before the first Retire, so no component retires while
            // part of the set still counts as active.
            object.mActive = false;
            object.ForEachComponent([&](Component& component) { components.push_back(&component); });
        });
    }
    for (Component* component : components) component->Retire();

    // One may lie below another, and go with it.
    for (const Handle<SceneObject>& object : std::vector<Handle<SceneObject>>(objects.begin(), objects.end())) {
        if (object) object->Detach();
    }
}

void World::DestroyRoots(bool keptToo) {
    std::vector<SceneObject*> doomed;
    for (const SceneObject* top : {mRoot.get(), mStandIn.get()}) {
        for (const auto& root : top->mChildren) {
            if (keptToo || !root->mKept) doomed.push_back(root.get());
        }
    }
    DestroyNow(doomed);
}

}  // namespace tide
