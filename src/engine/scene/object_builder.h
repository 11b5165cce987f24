#pragma once

#include <memory>
#include <vector>

#include "engine/base/data.h"
#include "engine/scene/object_plan.h"

namespace tide {

class Component;
class SceneObject;
class World;

// Turns plans into objects. They stay asleep until Finish, so that fields can refer to objects later in the file.
class ObjectBuilder {
public:
    explicit ObjectBuilder(World& world) : mWorld(world) {}

    SceneObject& Build(std::shared_ptr<const ObjectPlan> plan, SceneObject& parent);
    // Sets the fields, stands objects on the ground and runs the creation callbacks of all that is below `top`.
    void Finish(SceneObject& top);
    // For an object that is placed by code and not by its plan.
    void LeaveOffGround(const SceneObject& object) { std::erase(mOnGround, &object); }

private:
    struct PendingFields {
        Component* component;
        Data fields;
    };

    void AddComponents(SceneObject& object, const std::string& type, const Data& fields);
    static void SetFields(Component& component, const Data& fields);
    void StandOnGround();

    World& mWorld;
    std::vector<PendingFields> mPending;
    std::vector<SceneObject*> mOnGround;
};

}  // namespace tide
