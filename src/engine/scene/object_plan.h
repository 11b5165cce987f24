#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/math.h"
#include "engine/scene/layer.h"

namespace tide {

class Assets;

// An object of a scene file with its prefabs, variables and repetitions written out.
struct ObjectPlan {
    std::string name;
    Vec3 position{};
    Vec3 rotation{};
    Vec3 scale{1};
    bool onGround = false;
    bool active = true;
    bool loose = false;  // In a list of objects, its children take its place.
    std::string tag;
    std::optional<Layer> layer;  // Empty: as the parent.
    std::optional<bool> isStatic;
    std::vector<Data::Entry> components;  // Class name, and the fields or a list of them.
    std::vector<std::shared_ptr<ObjectPlan>> children;
};

std::vector<std::shared_ptr<ObjectPlan>> PlanScene(Assets& assets, const Data& scene);
std::shared_ptr<ObjectPlan> PlanPrefab(Assets& assets, std::string_view prefab, const Data& parameters);

}  // namespace tide
