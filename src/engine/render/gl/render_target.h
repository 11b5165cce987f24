#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/quad_batch.h"
#include "engine/render/image.h"

namespace tide {

// A picture to draw into.
class RenderTarget {
public:
    RenderTarget(int width, int height, bool multisampled);

    Rect Whole() const { return {0, 0, float(mWidth), float(mHeight)}; }
    // Where the world is drawn.
    GLuint SceneBuffer() const { return (mSamples ? mSamples->frame : mPicture).name; }
    // Ends the drawing of the world, and leaves the picture bound for the flat things that go on top.
    void Resolve() const;
    // Covers `where` in a window of the given size with the picture.
    void CopyToWindow(QuadBatch& quads, Rect where, Vec2 window) const;
    Image Read() const;

private:
    // A depth buffer, and room for a colour.
    struct Frame {
        Frame(int width, int height, int samples);

        GlFramebuffer name;
        GlRenderbuffer depth;
    };

    struct Multisampled {
        Multisampled(int width, int height);

        Frame frame;
        GlRenderbuffer color;
    };

    int mWidth, mHeight;
    Frame mPicture;
    GlTexture mColor;  // The picture's, a texture so that the window can be covered with it.
    std::optional<Multisampled> mSamples;
};

}  // namespace tide
