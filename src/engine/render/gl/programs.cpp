/*
 * Builds shader programs on demand, one for each pair of shader and features, and keeps them until
 * the end. Use goes through Compile, which builds only what is not there yet, while Lacking tells
 * which forms could be compiled ahead. Build joins the shared sources with the shader's own,
 * compiles the text once for each stage, links it, and has Connect look up the uniforms.
 */
#include "engine/render/gl/programs.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/names.h"

namespace tide {
namespace {

using InfoLog = std::array<char, 2048>;

// The file is named after the enumerator with a small first letter, as in "Shaders/prop.glsl" for
// Prop.
std::string FileOf(Shader shader) {
    std::string name(EnumName(shader));
    name[0] = char(std::tolower(name[0]));
    return fmt::format("Shaders/{}.glsl", name);
}

// Must come before all other text, since GLSL wants #version first. VERTEX is 1 for one stage and
// 0 for the other, so a single source can serve both.
std::string Preamble(GLenum stage, Features features) {
    return fmt::format(
        "#version 300 es\n#define VERTEX {:d}\n#define SUBMERGED {:d}\n#define LAMPS {:d}\n#define SOFT_SHADOWS {:d}\n"
        "#define TEXTURED {:d}\n#define DECAL {:d}\n#define BARE {:d}\n#define DRY {:d}\n",
        stage == GL_VERTEX_SHADER, features.submerged, features.lamps, features.softShadows, features.textured,
        features.decal, features.bare, features.dry);
}

void Attach(GLuint program, GLenum stage, const std::string& source, InfoLog& log) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Written only on failure, so an empty log means that both stages compiled. If both fail, the
    // later one's message stays.
    if (!compiled) glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks it for deletion: it lives on while attached, until DetachShaders lets go of it.
    glDeleteShader(shader);
}

// Frees what the compiler made of the sources, which is far larger than the linked program.
void DetachShaders(GLuint program) {
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) glDetachShader(program, shader);
}

Program Connect(GLuint name) {
    const auto uniform = [&](const char* text) { return glGetUniformLocation(name, text); };
    // glUniform1i acts on the program in use, so this must come first. It also means that
    // compiling changes the current program.
    glUseProgram(name);
    glUniform1i(uniform("picture"), kPictureUnit);
    glUniform1i(uniform("noiseMap"), kNoiseUnit);
    glUniform1i(uniform("shadowMap"), kShadowUnit);
    // A shader that doesn't use the block has none to bind.
    if (const GLuint block = glGetUniformBlockIndex(name, "Frame"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(name, block, kFrameBlock);
    }
    return {name,
            uniform("toWorld"),
            uniform("normalToWorld"),
            uniform("tint"),
            uniform("parameters"),
            uniform("mossEdge"),
            uniform("mossHeart"),
            uniform("shoreFrame")};
}

}  // namespace

// Needs the GL context to be current still. Failed builds have the name 0, which glDeleteProgram
// ignores.
Programs::~Programs() {
    for (const auto& [key, program] : mPrograms) glDeleteProgram(program.name);
}

const Program& Programs::Use(Shader shader, Features features) {
    Compile(shader, features);
    const Program& program = mPrograms.at({shader, features});
    glUseProgram(program.name);
    return program;
}

bool Programs::Compile(Shader shader, Features features) {
    const auto [entry, fresh] = mPrograms.try_emplace({shader, features});
    if (fresh) {
        std::string error;
        // A failed build stays in the map with the name 0, so its error is logged once and it is
        // not tried again at each draw. The result is true all the same.
        entry->second = Build(entry->first, error);
        if (!entry->second.name) Log::Error("{}", error);
    }
    return fresh;
}

std::vector<ShaderForm> Programs::Lacking(std::span<const ShaderForm> forms) const {
    std::vector<ShaderForm> lacking;
    for (const ShaderForm& form : forms) {
        // A form asked for twice is listed once, at its first place.
        if (!mPrograms.contains(form) && std::ranges::find(lacking, form) == lacking.end()) lacking.push_back(form);
    }
    return lacking;
}

Program Programs::Build(ShaderForm form, std::string& error) const {
    const std::string files[] = {"Shaders/frame.glsl", "Shaders/surface.glsl", FileOf(form.first)};
    std::string source;
    for (int number = 0; const std::string& file : files) {
        const std::optional<std::string> text = mAssets.ReadFile(file);
        if (!text) {
            error = fmt::format("The shader {} is missing", file);
            return {};
        }
        // Restarts the line count for each file, so that the compiler's messages give the file's
        // number and the line within it.
        source += fmt::format("#line 1 {}\n{}\n", number++, *text);
    }

    const GLuint name = glCreateProgram();
    InfoLog log{};
    for (GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER})
        Attach(name, stage, Preamble(stage, form.second) + source, log);
    glLinkProgram(name);
    DetachShaders(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return Connect(name);

    // A compile error is the cause of the failed link, so the linker's log is fetched only if
    // there is none.
    if (!log[0]) glGetProgramInfoLog(name, log.size(), nullptr, log.data());
    error = fmt::format("The shader {} does not compile (file 0 is {}, 1 is {}): {}", files[2], files[0], files[1],
                        log.data());
    glDeleteProgram(name);
    return {};
}

}  // namespace tide
