/*
 * Keeps an off-screen picture as a texture with a depth buffer and, if asked, a multisampled twin
 * for the world to be drawn in. Resolve brings the twin's colour down into the picture;
 * CopyToWindow and Read take from the picture alone, so with a twin they show the world only after
 * Resolve.
 */
#include "engine/render/gl/render_target.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace tide {
namespace {

constexpr int kSamples = 4;  // Every ES 3.0 device offers that many.

}  // namespace

// Leaves its framebuffer bound, and the constructors that use it attach their colour to that
// binding.
RenderTarget::Frame::Frame(int width, int height, int samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

RenderTarget::Multisampled::Multisampled(int width, int height) : frame(width, height, kSamples) {
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
}

RenderTarget::RenderTarget(int width, int height, bool multisampled)
    : mWidth(width), mHeight(height), mPicture(width, height, 0) {
    glBindTexture(GL_TEXTURE_2D, mColor);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mColor, 0);
    // Last, because it binds a framebuffer of its own: made earlier, it would have taken the
    // texture attached above.
    if (multisampled) mSamples.emplace(width, height);
}

void RenderTarget::Resolve() const {
    // Binds the picture for both drawing and reading. The bind below then changes only the reading
    // side, so whatever is drawn next still lands in the picture.
    glBindFramebuffer(GL_FRAMEBUFFER, mPicture.name);
    glViewport(0, 0, mWidth, mHeight);
    if (!mSamples) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mSamples->frame.name);
    // Samples can be resolved only between equal rectangles. Depth is not copied.
    glBlitFramebuffer(0, 0, mWidth, mHeight, 0, 0, mWidth, mHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// With a shader of the game's own: a software renderer compiles one for its blit at every launch, some 50 ms.
void RenderTarget::CopyToWindow(QuadBatch& quads, Rect where, Vec2 window) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, int(window.x), int(window.y));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, mColor);
    // At equal width a texel falls on a pixel and is taken as it is. A picture 640 wide shown 1280
    // wide is smoothed.
    const GLint filter = where.width == float(mWidth) ? GL_NEAREST : GL_LINEAR;
    for (const GLenum way : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, way, filter);
    // One unit is one pixel, with zero at the bottom left of the window.
    quads.Cover(mColor, where, glm::ortho<float>(0, window.x, 0, window.y, -1, 1));
}

Image RenderTarget::Read() const {
    Image image(mWidth, mHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mPicture.name);
    glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL gives the bottom row first, so rows are swapped from the outside in. With a height of 5,
    // rows 0 and 4 change places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < mHeight / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + mWidth, &image.At(0, mHeight - 1 - y));
    }
    return image;
}

}  // namespace tide
