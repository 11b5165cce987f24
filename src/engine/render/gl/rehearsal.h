#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <chrono>
#include <span>
#include <vector>

#include "engine/render/gl/programs.h"

namespace tide {

class SharedContext;
class Window;

using Duration = std::chrono::steady_clock::duration;

// Whether rehearsing pays: it does while the driver takes long over the ways of drawing that are new to it, as one
// does that has kept nothing on disk from an earlier run. Where it has, a rehearsal would cost a scene's load some
// 100 to 200 ms for nothing, most of it in making the contexts. Until anything is known, it is taken to pay.
struct CompileSpeed {
    Duration slow = std::chrono::milliseconds(40);  // A draw that takes longer had its forms compiled anew.
    bool isSlow = true;

    // The slowest draw of a rehearsal, or of a frame drawn without one.
    void NoteRehearsed(Duration slowest) { isSlow = slowest > slow; }
    void NoteDrawn(Duration taken) { isSlow |= taken > slow; }
};

// A frame drawn twice, the first time only noted. The noted draws are then made on contexts that share the window's
// objects, shading no pixel, with all of one shader's on one context so that no shader is used by two threads at once.
// A driver that compiles a shader for each way it is drawn, as one that draws on the processor does in a scene's first
// frame, so compiles side by side what it would compile one after another. It keeps what it compiled on disk, where
// the frame drawn for real finds it. Draws into the window are left out: a helper has a surface of its own.
// A helper draws into render targets of its own, of the same kinds and formats: the driver keeps its state for a
// shared render target in the object itself, and two contexts that draw into one at once corrupt its memory.
class Rehearsal {
public:
    Rehearsal();
    ~Rehearsal();

    // Compiles those of the shaders' forms that the painter lacks side by side on the helpers, and throws them away:
    // the driver keeps what it compiled on disk, where the painter's own compile finds it in a millisecond, not ten. A
    // program linked on a helper and kept would hold on to some megabytes more.
    void WarmShaders(const Programs& programs, std::span<const ShaderForm> forms, Window& window);
    // Notes the state in which the bound mesh would now be drawn, unless it is drawn into the window.
    void Note();
    // Returns once every draw noted is made, with how many were.
    int Perform(Window& window);
    // Of the last Perform.
    Duration SlowestDraw() const { return mSlowest; }

private:
    static constexpr GLuint kAttributes = 8;  // More than any mesh has.
    static constexpr GLenum kCapabilities[] = {GL_BLEND,        GL_CULL_FACE, GL_DEPTH_TEST, GL_POLYGON_OFFSET_FILL,
                                               GL_SCISSOR_TEST, GL_DITHER};

    struct Attribute {
        GLint enabled, size, type, normalized, stride, buffer;
        void* offset;
        bool operator==(const Attribute&) const = default;
    };
    struct Attachment {
        GLint type, format, samples;
        auto operator<=>(const Attachment&) const = default;
    };
    class Targets;
    // What the painter may change between draws. The driver's compiled forms depend on some of it.
    struct Draw {
        GLint program, frameBlock;
        Attachment color, depth;  // Of the framebuffer, whose name means nothing to another context.
        std::array<Attribute, kAttributes> attributes;
        std::array<GLint, kShadowUnit + 1> textures;
        std::array<GLboolean, std::size(kCapabilities)> capabilities;
        std::array<GLint, 4> blend;
        GLint depthFunction, frontFace;
        GLboolean depthMask;
        GLfloat offsetFactor, offsetUnits;
        bool operator==(const Draw&) const = default;
    };

    // That many helpers, or as many as there are cores to spare and contexts that the window can share.
    std::span<SharedContext> Helpers(Window& window, std::size_t count);
    // On a helper's own thread. Gives how many were made, and the longest that one took.
    static int MakeAll(SharedContext& context, const std::vector<const Draw*>& draws, Duration& slowest);
    static void Make(const Draw& draw, GLuint nothing, Targets& targets);

    std::vector<SharedContext> mHelpers;  // Made once they are needed, and kept until the rehearsal ends.
    std::vector<Draw> mDraws;
    Duration mSlowest{};
};

}  // namespace tide
