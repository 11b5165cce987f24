#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/image.h"

namespace tide {

// A picture to draw into.
class RenderTarget {
public:
    RenderTarget(int width, int height, bool multisampled);

    Rect Whole() const { return {0, 0, float(mWidth), float(mHeight)}; }
    // Where the world is drawn.
    GLuint SceneBuffer() const { return (mSamples ? *mSamples : mPicture).frame; }
    // Ends the drawing of the world, and leaves the picture bound for the flat things that go on top.
    void Resolve() const;
    void CopyToWindow(Rect where) const;
    Image Read() const;

private:
    struct Buffers {
        Buffers(int width, int height, int samples);

        GlFramebuffer frame;
        GlRenderbuffer color, depth;
    };

    int mWidth, mHeight;
    Buffers mPicture;
    std::optional<Buffers> mSamples;
};

}  // namespace tide
