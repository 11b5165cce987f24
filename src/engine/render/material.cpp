/*
 * Keeps a material's named colours and numbers in small lists of pairs, and reads textures from
 * scene data. Reading and setting a property both go through one linear search by name, which
 * suits a handful of entries.
 */
#include "engine/render/material.h"

#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

template <class Properties>
auto FindProperty(Properties& properties, std::string_view name) {
    return std::ranges::find_if(properties, [&](const auto& property) { return property.first == name; });
}

template <class T>
T ValueOf(const std::vector<std::pair<std::string, T>>& properties, std::string_view name) {
    const auto found = FindProperty(properties, name);
    // An unset name gives the type's default value and adds nothing to the list.
    return found != properties.end() ? found->second : T{};
}

template <class T>
void Assign(std::vector<std::pair<std::string, T>>& properties, std::string_view name, T value) {
    // Overwriting the entry found keeps a name from standing twice, where the search would stop at
    // the first.
    if (const auto found = FindProperty(properties, name); found != properties.end()) {
        found->second = value;
    } else {
        properties.emplace_back(name, value);
    }
}

}  // namespace

void Material::Describe(TypeInfo<Material>& type) {
    type.Field("shading", &Material::shading).Field("color", &Material::color).Field("twoSided", &Material::twoSided);
    type.Field("texture", &Material::texture).Field("textureOffset", &Material::textureOffset);
    type.Field("colors", &Material::colors).Field("floats", &Material::floats);
}

Color Material::ColorProperty(std::string_view name) const { return ValueOf(colors, name); }
float Material::FloatProperty(std::string_view name) const { return ValueOf(floats, name); }
void Material::SetProperty(std::string_view name, Color value) { Assign(colors, name, value); }
void Material::SetProperty(std::string_view name, float value) { Assign(floats, name, value); }

// The alphas multiply too: 0.5 and 0.5 give 0.25.
Vec4 Material::Tint() const { return color.Rgba() * ColorProperty(kMainColor).Rgba(); }

void Read(const Data& data, TexturePtr& value, SceneObject*) {
    const std::string& path = (data.IsMap() ? data["path"] : data).Text();
    value = World::Current().GetSystem<RenderSystem>().FindTexture(path, {.repeats = ReadAs(data["repeats"], false)});
    // An empty path means that no picture is wanted, so it is not reported; the value is then
    // whatever FindTexture gave.
    if (!value && !path.empty()) data.Error(fmt::format("there is no picture \"{}\"", path));
}

}  // namespace tide
