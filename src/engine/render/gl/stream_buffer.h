#pragma once

#include <algorithm>
#include <cstring>
#include <span>

#include "engine/render/gl/gl_object.h"

namespace tide {

// A buffer for data that is drawn once. It is filled from front to back, so a write never waits for a draw.
class StreamBuffer {
public:
    // Binds the buffer to `target`, and gives the place of the items in it, in bytes.
    template <class T>
    std::size_t Append(GLenum target, std::span<const T> items) {
        glBindBuffer(target, mBuffer);
        const std::size_t size = items.size_bytes();
        if (mUsed + size > mCapacity) {
            mCapacity = std::max(kUsualCapacity, size);
            mUsed = 0;
            glBufferData(target, mCapacity, nullptr, GL_STREAM_DRAW);
        }
        constexpr GLbitfield kAccess = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT;
        if (void* memory = glMapBufferRange(target, mUsed, size, kAccess)) {
            std::memcpy(memory, items.data(), size);
            glUnmapBuffer(target);
        }
        return std::exchange(mUsed, mUsed + size);
    }

private:
    static constexpr std::size_t kUsualCapacity = 2 << 20;

    GlBuffer mBuffer;
    std::size_t mCapacity = 0;
    std::size_t mUsed = 0;
};

}  // namespace tide
