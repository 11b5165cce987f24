/*
 * Turns a material or a section of a mesh into a Look, and a Look into the shader, uniforms and
 * fixed state of a draw call. The stage follows from the shading and the tint, and in turn decides
 * the shader's form, blending and depth writes. Apply sets culling, blending, offset and depth
 * writes either way, so no look inherits them from the one drawn before.
 */
#include "engine/render/gl/look.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/render/render_system.h"

namespace tide {
namespace {

Shader ShaderOf(Shading shading) {
    switch (shading) {
        case Shading::Lit:
        case Shading::Decal: return Shader::Prop;
        case Shading::Ground: return Shader::Ground;
        case Shading::Figure: return Shader::Figure;
        default: return Shader::Unlit;
    }
}

}  // namespace

Look Look::Of(const Mesh::Section& section, RenderSystem& textures) {
    const Finish& finish = section.material;
    Look look{finish.shading, finish.twoSided, nullptr, finish.mossEdge, finish.mossHeart};
    look.mossy = section.mossy;
    if (!finish.texture.empty()) {
        look.texture = textures.LoadTexture(finish.texture, {.repeats = finish.shading != Shading::Decal});
    }
    return look;
}

Look Look::Of(const Material& material) {
    const Finish plain;
    Look look{material.shading, material.twoSided, nullptr, plain.mossEdge, plain.mossHeart};
    look.Dress(material);
    return look;
}

// The tint multiplies what is there, so dressing twice tints twice, while the offset and whiteness
// are replaced.
void Look::Dress(const Material& material) {
    if (material.texture) texture = material.texture;
    tint *= material.Tint();
    textureOffset = material.textureOffset;
    whiteness = material.FloatProperty(Material::kWhiteActive);
}

Stage Look::GetStage() const {
    // Tested first, so a decal stays one however faint its tint. A Lit surface with an alpha of
    // 0.5 moves on to Blended.
    if (shading == Shading::Decal) return Stage::Decal;
    if (shading == Shading::Glass || shading == Shading::Additive || tint.a < 1) return Stage::Blended;
    return shading == Shading::Ground ? Stage::Ground : Stage::Opaque;
}

// Each distinct set of features is a program of its own, so flags that don't apply to this look
// are cleared to let more looks share one.
std::pair<Shader, Features> Look::ShaderFor(Features features) const {
    const Shader shader = ShaderOf(shading);
    features.textured = texture != nullptr;
    features.decal = GetStage() == Stage::Decal;
    // Only plain props have moss. The sea wets props and the ground, and decals too, but there are too few of those
    // to be worth a form of their own, which would hold on to a megabyte or two of the driver's.
    const bool isPlain = shader == Shader::Prop && !features.decal;
    features.bare = isPlain && !mossy;
    features.dry = features.dry && !features.submerged && (isPlain || shader == Shader::Ground);
    return {shader, features};
}

void Look::Apply(Gpu& gpu, Features features, const Mat4& toWorld) const {
    const Stage stage = GetStage();
    if (texture) glBindTexture(GL_TEXTURE_2D, gpu.NameOf(texture.get()));

    const auto [shader, form] = ShaderFor(features);
    const Program& program = gpu.programs.Use(shader, form);
    const glm::mat3 axes(toWorld);
    // The cross products give the inverse transpose times the determinant, which keeps normals
    // upright on unevenly scaled surfaces without a division. A scale of (2, 1, 1) gives (1, 2,
    // 2), in the same proportion as (1/2, 1, 1).
    const glm::mat3 normalToWorld(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                                  glm::cross(axes[0], axes[1]));
    glUniformMatrix4fv(program.toWorld, 1, GL_FALSE, &toWorld[0][0]);
    glUniformMatrix3fv(program.normalToWorld, 1, GL_FALSE, &normalToWorld[0][0]);
    glUniform4fv(program.tint, 1, &tint.x);
    const float covers = shading == Shading::Additive ? 0 : 1;
    glUniform4f(program.parameters, textureOffset.x, textureOffset.y, whiteness, covers);
    glUniform3fv(program.mossEdge, 1, &mossEdge.x);
    glUniform3fv(program.mossHeart, 1, &mossHeart.x);

    SetCapability(GL_CULL_FACE, !twoSided);
    // A negative determinant mirrors the mesh and so reverses its winding. The front face is
    // switched to match, or culling would take the wrong side.
    glFrontFace(glm::determinant(axes) < 0 ? GL_CCW : GL_CW);
    // These comparisons lean on the order of Stage: Decal and Blended come after Ground, and both
    // blend and leave the depth buffer unwritten.
    SetCapability(GL_BLEND, stage > Stage::Ground);
    SetCapability(GL_POLYGON_OFFSET_FILL, stage == Stage::Decal);
    glDepthMask(stage <= Stage::Ground);
}

}  // namespace tide
