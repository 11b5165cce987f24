/*
 * Builds scene objects from plans in two passes. Build makes the tree of objects with their
 * components, and only queues the fields and the objects that stand on the ground. Finish then
 * fills in the fields, sets the heights and lastly refreshes the top object, which lets the
 * callbacks run. That order lets a field refer to an object built after its own, and has the
 * Ground's fields set before it is asked for heights.
 */
#include "engine/scene/object_builder.h"

#include "engine/scene/ground.h"
#include "engine/scene/world.h"

namespace tide {

SceneObject& ObjectBuilder::Build(std::shared_ptr<const ObjectPlan> plan, SceneObject& parent) {
    SceneObject& object = parent.Adopt(std::make_unique<SceneObject>(mWorld, plan->name));
    object.mPlan = plan;
    object.mTag = plan->tag;
    // What the plan leaves open comes from the parent, whose own values are settled by now, as
    // Build works downwards.
    object.mLayer = plan->layer.value_or(parent.mLayer);
    object.mStatic = plan->isStatic.value_or(parent.mStatic);
    object.mActiveSelf = plan->active;
    object.SetLocalPosition(plan->position);
    object.SetLocalEuler(plan->rotation);
    object.SetLocalScale(plan->scale);
    if (plan->onGround) mOnGround.push_back(&object);

    for (const auto& [type, fields] : plan->components) AddComponents(object, type, fields);
    for (const auto& child : plan->children) Build(child, object);
    return object;
}

void ObjectBuilder::AddComponents(SceneObject& object, const std::string& type, const Data& fields) {
    const ComponentRegistry::Entry* entry = mWorld.Components().Find(type);
    if (!entry) return fields.Error(fmt::format("there is no component '{}'", type));
    // A map stands for one component, a list of two maps for two of the same type.
    for (const Data& one : fields.IsList() ? fields.Items() : std::span(&fields, 1)) {
        mPending.push_back({&object.Attach(entry->create(), entry->describe()), one});
    }
}

void ObjectBuilder::SetFields(Component& component, const Data& fields) {
    Data own = fields;
    if (const Data& enabled = fields["enabled"]) {
        component.SetEnabled(ReadAs(enabled, true));
        std::vector<Data::Entry> others(fields.Entries().begin(), fields.Entries().end());
        std::erase_if(others, [](const Data::Entry& entry) { return entry.key == "enabled"; });
        own = fields.WithEntries(std::move(others));
    }
    // ReadFields gets an untyped address, so it must be that of the whole object; the Component
    // base may lie further in when a class has several bases.
    component.Type().ReadFields(dynamic_cast<void*>(&component), own, &component.Owner());
}

void ObjectBuilder::StandOnGround() {
    if (mOnGround.empty()) return;
    Ground* ground = mWorld.FindByType<Ground>();
    if (!ground) return Log::ErrorOnce("{} is onGround, but the scene has no terrain", mOnGround.front()->Path());
    for (SceneObject* object : mOnGround) {
        Vec3 position = object->Position();
        // The planned y counts from the ground: with ground at 12 and y at 0.5 the object stands
        // at 12.5.
        position.y = ground->HeightAt(position.x, position.z) + object->LocalPosition().y;
        object->SetPosition(position);
    }
}

void ObjectBuilder::Finish(SceneObject& top) {
    for (const PendingFields& pending : mPending) SetFields(*pending.component, pending.fields);
    StandOnGround();
    top.RefreshActive();
}

}  // namespace tide
