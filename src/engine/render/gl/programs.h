#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/render/gl/gl_object.h"

namespace tide {

class Assets;

// Each is the file Shaders/<name>.glsl, in lower case.
enum class Shader { Depth, Prop, Ground, Figure, Unlit, Sky, Sea, Quad };

// What a shader may be compiled with. A software renderer runs both sides of every branch, so these are not uniforms.
struct Features {
    bool submerged = false;
    bool lamps = false;
    bool softShadows = false;
    bool textured = false;
    bool decal = false;
    // For surfaces with no moss, and those that lie wholly above the sea's reach: the work that would change nothing
    // on them is left out.
    bool bare = false;
    bool dry = false;

    auto operator<=>(const Features&) const = default;
};

// The slots that every shader agrees on.
enum TextureUnit { kPictureUnit, kNoiseUnit, kShadowUnit };
inline constexpr GLuint kFrameBlock = 0;

// A shader in one of its forms.
using ShaderForm = std::pair<Shader, Features>;

struct Program {
    GLuint name = 0;
    GLint toWorld = -1, normalToWorld = -1, tint = -1, parameters = -1, mossEdge = -1, mossHeart = -1, shoreFrame = -1;
};

// Compiles the shaders as they are asked for, in the settings that a scene uses: compiling all in their plain form
// up front held the title back for forms that it does not draw with.
class Programs {
public:
    explicit Programs(const Assets& assets) : mAssets(assets) {}
    Programs(const Programs&) = delete;
    ~Programs();

    const Program& Use(Shader shader, Features features = {});
    // Compiles that form unless it has it. True if it had to.
    bool Compile(Shader shader, Features features);

    // Of those forms, the ones that it has not compiled, each once.
    std::vector<ShaderForm> Lacking(std::span<const ShaderForm> forms) const;
    // On any thread whose context shares this one's objects. An error is told in `error`.
    Program Build(ShaderForm form, std::string& error) const;

private:
    const Assets& mAssets;
    std::map<ShaderForm, Program> mPrograms;
};

}  // namespace tide
