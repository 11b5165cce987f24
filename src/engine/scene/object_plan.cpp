/*
 * Turns a scene or prefab file into a tree of ObjectPlans in which variables, prefabs and
 * overrides are already worked out. The prefabs that a scene names are loaded ahead in waves, then
 * a Planner walks the file. For each entry it starts from the prefab's plan, or from an empty one,
 * and applies the entry's keys on top in their written order. Names are looked up in a Scope that
 * ends at the palette: a prefab sees the palette, its parameters and its own `let`, but not the
 * variables of the file that uses it.
 */
#include "engine/scene/object_plan.h"

#include <fmt/core.h>

#include <cctype>
#include <set>

#include "engine/base/assets.h"
#include "engine/scene/read.h"
#include "engine/scene/scope.h"

namespace tide {
namespace {

using Plans = std::vector<std::shared_ptr<ObjectPlan>>;

constexpr std::string_view kPalette = "Data/Palette";

// The prefabs that a file names outright. One that a parameter chooses is read when the plan comes to it.
void ListPrefabs(const Data& data, std::vector<std::string>& paths) {
    for (const Data& item : data.IsList() ? data.Items() : std::span<const Data>()) ListPrefabs(item, paths);
    if (!data.IsMap()) return;
    for (const auto& [key, value] : data.Entries()) {
        if (key == "prefab" && value.IsScalar() && !value.HasVariables()) {
            paths.push_back(fmt::format("Prefabs/{}", value.Text()));
        } else {
            ListPrefabs(value, paths);
        }
    }
}

// Reads the prefabs that the scene names, those that they name, and so on, each generation side by side: parsing
// them one by one took a scene's load some 20 ms.
void LoadPrefabsAhead(Assets& assets, const Data& scene) {
    std::set<std::string> seen;
    std::vector<std::string> paths;
    ListPrefabs(scene, paths);
    while (!paths.empty()) {
        // Paths stay in `seen` for good, which ends the loop for prefabs that name each other: if
        // A names B and B names A, the waves are A, then B, then A again, which is erased and
        // leaves nothing to follow.
        std::erase_if(paths, [&](const std::string& path) { return !seen.insert(path).second; });
        assets.LoadAhead(paths);
        std::vector<std::string> named;
        for (const std::string& path : paths) {
            // A missing prefab is passed over here, as OpenPrefab reports it with the place that
            // asked for it.
            if (assets.Has(path)) ListPrefabs(assets.Load(path), named);
        }
        paths = std::move(named);
    }
}

// Merges one level deep: {a: 1, b: 2} changed by {b: 3, c: 4} gives {a: 1, b: 3, c: 4}, and a list
// or map inside is replaced whole. A null change leaves the base value as it was.
Data MergeFields(const Data& base, const Data& changes) {
    if (!base.IsMap() || !changes.IsMap()) return changes ? changes : base;
    std::vector<Data::Entry> merged(base.Entries().begin(), base.Entries().end());
    for (const Data::Entry& change : changes.Entries()) {
        const auto same = std::ranges::find(merged, change.key, &Data::Entry::key);
        if (same == merged.end()) {
            merged.push_back(change);
        } else if (change.value) {
            same->value = change.value;
        }
    }
    return changes.WithEntries(std::move(merged));
}

// For 'arm/hand' it finds the child 'arm' and looks for 'hand' below that. Of several children
// with the same name only the first is searched, even if the rest of the path exists under
// another.
ObjectPlan* FindBelow(ObjectPlan& plan, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& child : plan.children) {
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : FindBelow(*child, path.substr(slash + 1));
    }
    return nullptr;
}

void SetComponent(ObjectPlan& plan, const std::string& type, const Data& fields) {
    const auto same = std::ranges::find(plan.components, type, &Data::Entry::key);
    if (same == plan.components.end()) {
        plan.components.push_back({type, fields});
    } else {
        same->value = MergeFields(same->value, fields);
    }
}

// A known key with a null value is accepted and leaves the property alone. `yaw` writes only the y
// of the rotation, so when an object has both, the one written later decides y.
void SetProperty(ObjectPlan& plan, std::string_view key, const Data& value) {
    const auto set = [&](std::string_view name, auto& property) {
        if (key == name && value) Read(value, property, nullptr);
        return key == name;
    };
    const bool known = set("name", plan.name) || set("position", plan.position) || set("rotation", plan.rotation) ||
                       set("yaw", plan.rotation.y) || set("scale", plan.scale) || set("onGround", plan.onGround) ||
                       set("active", plan.active) || set("tag", plan.tag) || set("layer", plan.layer) ||
                       set("static", plan.isStatic) || set("loose", plan.loose);
    if (!known) value.Error(fmt::format("an object has no property '{}'", key));
}

class Planner {
public:
    explicit Planner(Assets& assets) : mAssets(assets) {
        // The palette is optional; without it there are no names that all files share.
        if (assets.Has(kPalette)) mGlobals.DefineAll(assets.Load(kPalette));
    }

    Plans Scene(const Data& scene) {
        for (const auto& [key, value] : scene.Entries()) {
            if (key != "let" && key != "objects") value.Error(fmt::format("a scene has no section '{}'", key));
        }
        Scope scope(&mGlobals);
        scope.DefineAll(scene["let"]);
        Plans roots;
        AddObjects(roots, scene["objects"], scope);
        return roots;
    }

    // `place` is where it was asked for.
    std::shared_ptr<ObjectPlan> Prefab(std::string_view name, const Data& arguments, const Data& place) {
        // Without a usable file the result is still a plan, empty but for its name, so callers
        // need not check for null.
        const Data* file = OpenPrefab(name, place);
        std::shared_ptr<ObjectPlan> plan = std::make_shared<ObjectPlan>();
        if (file) {
            // Holds the prefabs being planned at this moment, from the outermost in, for
            // OpenPrefab to notice one inside itself. It is taken off afterwards, so the same
            // prefab may be used twice side by side.
            mOpenPrefabs.emplace_back(name);
            plan = Object(*file, BindParameters(name, (*file)["params"], arguments));
            mOpenPrefabs.pop_back();
        }
        // 'props/Lamp' becomes 'Lamp'. With no slash rfind gives npos, and npos + 1 wraps to 0,
        // which keeps the whole name.
        if (!file || !(*file)["name"]) plan->name = name.substr(name.rfind('/') + 1);
        return plan;
    }

private:
    const Data* OpenPrefab(std::string_view name, const Data& place) {
        const std::string path = fmt::format("Prefabs/{}", name);
        if (!mAssets.Has(path)) {
            place.Error(fmt::format("there is no prefab '{}'", name));
        } else if (std::ranges::find(mOpenPrefabs, name) != mOpenPrefabs.end()) {
            place.Error(fmt::format("the prefab '{}' contains itself", name));
        } else if (const Data& file = mAssets.Load(path); file && detail::ExpectMap(file)) {
            return &file;
        }
        return nullptr;
    }

    Scope BindParameters(std::string_view prefab, const Data& parameters, const Data& arguments) const {
        for (const auto& [name, value] : arguments.Entries()) {
            if (std::ranges::count(parameters.Entries(), name, &Data::Entry::key) != 0) continue;
            value.Error(fmt::format("the prefab '{}' has no parameter '{}'", prefab, name));
        }
        Scope scope(&mGlobals);
        // Defaults are worked out in written order, so one can use the parameters before it: with
        // {width: 2, depth: $width} and an argument width of 5, depth is 5 too. A null argument
        // counts as not given.
        for (const auto& [name, fallback] : parameters.Entries()) {
            scope.Define(name, arguments[name] ? arguments[name] : scope.Substitute(fallback));
        }
        scope.DefineAll(mAssets.Load(fmt::format("Prefabs/{}", prefab))["let"]);
        return scope;
    }

    void AddObjects(Plans& plans, const Data& written, const Scope& scope) {
        // A prefab may be handed a list of objects as a parameter.
        const Data list = written.IsScalar() ? scope.Substitute(written) : written;
        if (!list || !detail::ExpectList(list)) return;
        for (const Data& object : list.Items()) {
            if (!detail::ExpectMap(object)) continue;
            scope.ForEachInstance(object, [&](const Scope& inner) {
                const std::shared_ptr<ObjectPlan> plan = Object(object, inner);
                // A loose object only groups: its children join the list in its place, and its own
                // position and components are dropped.
                if (plan->loose) {
                    plans.insert(plans.end(), plan->children.begin(), plan->children.end());
                } else {
                    plans.push_back(plan);
                }
            });
        }
    }

    std::shared_ptr<ObjectPlan> Object(const Data& object, const Scope& scope) {
        const Data& prefab = object["prefab"];
        // The prefab's name and arguments are substituted here, in the scope of the file that uses
        // it, because the prefab's own scope does not reach these variables.
        std::shared_ptr<ObjectPlan> plan =
            prefab ? Prefab(scope.Substitute(prefab).Text(), scope.Substitute(object["with"]), prefab)
                   : std::make_shared<ObjectPlan>();
        Apply(*plan, object, scope);
        return plan;
    }

    void Apply(ObjectPlan& plan, const Data& object, const Scope& scope) {
        for (const auto& [key, value] : object.Entries()) {
            // These keys are dealt with by Scope, Object and BindParameters.
            if (Scope::IsDirective(key) || key == "prefab" || key == "with" || key == "params") continue;
            if (key == "children") {
                AddObjects(plan.children, value, scope);
            } else if (key == "overrides") {
                // Overrides find only children that are planned by now: those of the prefab, and
                // those under a `children` key written earlier in this entry.
                ApplyOverrides(plan, value, scope);
            } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
                SetComponent(plan, key, scope.Substitute(value));
            } else {
                SetProperty(plan, key, scope.Substitute(value));
            }
        }
    }

    void ApplyOverrides(ObjectPlan& plan, const Data& overrides, const Scope& scope) {
        if (!detail::ExpectMap(overrides)) return;
        for (const auto& [written, changes] : overrides.Entries()) {
            const std::string path = scope.Substitute(changes.WithText(written)).Text();
            if (ObjectPlan* target = FindBelow(plan, path)) {
                // The target was planned for this one use of the prefab, so other uses keep their
                // values. Its changes are read like any object's keys and may add components or
                // children.
                Apply(*target, changes, scope);
            } else {
                changes.Error(fmt::format("there is no '{}' to override", path));
            }
        }
    }

    Assets& mAssets;
    Scope mGlobals;
    std::vector<std::string> mOpenPrefabs;
};

}  // namespace

Plans PlanScene(Assets& assets, const Data& scene) {
    LoadPrefabsAhead(assets, scene);
    return Planner(assets).Scene(scene);
}

std::shared_ptr<ObjectPlan> PlanPrefab(Assets& assets, std::string_view prefab, const Data& parameters) {
    return Planner(assets).Prefab(prefab, parameters, parameters);
}

}  // namespace tide
