#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/geometry/mesh.h"
#include "engine/render/texture.h"

namespace tide {

class Data;
class SceneObject;
template <class T>
class TypeInfo;

// How a surface is drawn. Every renderer holds its own, so a change shows on that object alone.
struct Material {
    // Multiplies `color`. Whatever the shading, a surface is blended while the product's alpha is below 1.
    static constexpr std::string_view kMainColor = "_MainColor";
    // From 0 to 1: how far the surface is washed out to white.
    static constexpr std::string_view kWhiteActive = "_WhiteActive";

    static void Describe(TypeInfo<Material>& type);

    // White and 0 where the property was never set.
    Color ColorProperty(std::string_view name) const;
    float FloatProperty(std::string_view name) const;
    void SetProperty(std::string_view name, Color value);
    void SetProperty(std::string_view name, float value);
    // `color` times the main colour property.
    Vec4 Tint() const;

    Shading shading = Shading::Lit;
    Color color;
    TexturePtr texture;  // (0, 0) is its top left corner.
    Vec2 textureOffset{};
    bool twoSided = false;
    std::vector<std::pair<std::string, Color>> colors;
    std::vector<std::pair<std::string, float>> floats;
};

// A resource path, or {path: ..., repeats: true}. A missing picture is reported.
void Read(const Data& data, TexturePtr& value, SceneObject* owner);

}  // namespace tide
