#pragma once

#include "engine/render/gl/gpu.h"
#include "engine/render/material.h"

namespace tide {

class RenderSystem;

// When in a picture a surface is drawn.
enum class Stage {
    Opaque,
    Ground,  // After what stands on it, which hides much of it.
    Hidden,  // Opaque scenery with a hill or a bank before it, which hides most of it. No look has it.
    Decal,
    Blended,
};

// All that one draw call needs to know of a surface.
struct Look {
    static Look Of(const Mesh::Section& section, RenderSystem& textures);
    static Look Of(const Material& material);

    // Takes on the material's colours and offset, and its texture if it has one.
    void Dress(const Material& material);
    Stage GetStage() const;
    bool CanCastShadow() const { return GetStage() <= Stage::Ground; }
    // The shader and the form of it that Apply draws with.
    std::pair<Shader, Features> ShaderFor(Features features) const;
    // Makes it the one that is drawn with.
    void Apply(Gpu& gpu, Features features, const Mat4& toWorld) const;

    bool operator==(const Look&) const = default;

    Shading shading = Shading::Lit;
    bool twoSided = false;
    TexturePtr texture;
    Vec3 mossEdge{}, mossHeart{};
    Vec4 tint{1};
    Vec2 textureOffset{};
    float whiteness = 0;
    bool mossy = true;
};

}  // namespace tide
