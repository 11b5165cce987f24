/*
 * Ties the life of an OpenGL name to a C++ object: made on construction, deleted on destruction,
 * and movable but not copyable, so that no name is deleted twice. Construction and destruction
 * both call OpenGL and need its context to be current.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace tide {

// Owns one OpenGL name.
template <void (*create)(GLsizei, GLuint*), void (*destroy)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { create(1, &mName); }
    // Leaves 0 behind, which the glDelete functions ignore.
    GlObject(GlObject&& other) noexcept : mName(std::exchange(other.mName, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        // The old name goes to `other`, whose destructor deletes it.
        std::swap(mName, other.mName);
        return *this;
    }
    ~GlObject() { destroy(1, &mName); }

    // Lends the name to OpenGL calls; ownership stays here.
    operator GLuint() const { return mName; }

private:
    GLuint mName = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }
// An offset into the bound buffer, as OpenGL wants it.
inline const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace tide
