#include "engine/render/gl/render_target.h"

namespace tide {
namespace {

constexpr int kSamples = 4;  // Every ES 3.0 device offers that many.

}  // namespace

RenderTarget::Buffers::Buffers(int width, int height, int samples) {
    const auto attach = [&](GLuint buffer, GLenum point, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

RenderTarget::RenderTarget(int width, int height, bool multisampled)
    : mWidth(width), mHeight(height), mPicture(width, height, 0) {
    if (multisampled) mSamples.emplace(width, height, kSamples);
}

void RenderTarget::Resolve() const {
    glBindFramebuffer(GL_FRAMEBUFFER, mPicture.frame);
    glViewport(0, 0, mWidth, mHeight);
    if (!mSamples) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mSamples->frame);
    glBlitFramebuffer(0, 0, mWidth, mHeight, 0, 0, mWidth, mHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::CopyToWindow(Rect where) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mPicture.frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, mWidth, mHeight, int(where.x), int(where.y), int(where.x + where.width),
                      int(where.y + where.height), GL_COLOR_BUFFER_BIT, where.width == mWidth ? GL_NEAREST : GL_LINEAR);
}

Image RenderTarget::Read() const {
    Image image(mWidth, mHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mPicture.frame);
    glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int y = 0; y < mHeight / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + mWidth, &image.At(0, mHeight - 1 - y));
    }
    return image;
}

}  // namespace tide
