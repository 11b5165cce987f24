/*
 * Expands each quad into four corners in a stream buffer and draws them as indexed triangles with
 * blending on. Draw and Cover both go through Begin, which uploads the corners, points the layout
 * at them and sets the state; only then are textures bound and indices sent. Blending stays on,
 * and culling and depth writes off, once they return.
 */
#include "engine/render/gl/quad_batch.h"

namespace tide {
namespace {

// The attributes' slots in Shaders/surface.glsl.
constexpr GLuint kPositionSlot = 0, kColorSlot = 2, kUvSlot = 4;

}  // namespace

void QuadBatch::UploadCorners(std::span<const Quad> quads) {
    mCorners.clear();
    for (const Quad& quad : quads) {
        const float alpha = Clamp01(quad.tint.a);
        // The colour is multiplied by its alpha, and additive lowers only the alpha that is
        // stored. A tint with alpha 0.5 and additive 1 gives half the colour with alpha 0.
        const Bytes4 color = ToBytes({quad.tint.Rgb() * alpha, alpha * (1 - quad.additive)});
        const Vec2 from = quad.uvTopLeft, to = quad.uvBottomRight;
        // In the order of the quad's corners: bottom left, bottom right, top right, top left.
        const Vec2 uvs[] = {{from.x, to.y}, to, {to.x, from.y}, from};
        for (int i = 0; i < 4; ++i) mCorners.push_back({quad.corners[i], color, uvs[i]});
    }

    glBindVertexArray(mLayout);
    const std::size_t start = mStream.Append<Corner>(GL_ARRAY_BUFFER, mCorners);
    const auto attribute = [&](GLuint slot, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(slot);
        // The corners may begin anywhere in the stream, so each offset counts from start. Bytes
        // are normalized, 255 becoming 1.
        glVertexAttribPointer(slot, size, type, type != GL_FLOAT, sizeof(Corner), BufferOffset(start + offset));
    };
    attribute(kPositionSlot, 3, GL_FLOAT, offsetof(Corner, position));
    attribute(kColorSlot, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color));
    attribute(kUvSlot, 2, GL_FLOAT, offsetof(Corner, uv));
}

void QuadBatch::Begin(std::span<const Quad> quads, const Mat4& toClip) {
    UploadCorners(quads);
    glUniformMatrix4fv(mGpu.programs.Use(Shader::Quad).toWorld, 1, GL_FALSE, &toClip[0][0]);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
}

void QuadBatch::Draw(std::span<const Quad> quads, const Mat4& toClip) {
    if (quads.empty()) return;
    Begin(quads, toClip);
    for (std::size_t i = 0; i < quads.size(); ++i) {
        for (int corner : {0, 1, 2, 0, 2, 3}) mIndices.push_back(i * 4 + corner);
        // Textures A, A, B give two draws: twelve indices for the first two quads, then six that
        // begin at corner 8.
        if (i + 1 < quads.size() && quads[i + 1].texture == quads[i].texture) continue;
        glBindTexture(GL_TEXTURE_2D, mGpu.NameOf(quads[i].texture));
        mGpu.Draw(mIndices);
        mIndices.clear();
    }
}

void QuadBatch::Cover(GLuint texture, Rect where, const Mat4& toClip) {
    Quad quad = Quad::Covering(where);
    quad.uvTopLeft = {0, 1};
    quad.uvBottomRight = {1, 0};
    Begin({&quad, 1}, toClip);
    glBindTexture(GL_TEXTURE_2D, texture);
    constexpr std::uint32_t kCorners[] = {0, 1, 2, 0, 2, 3};
    mGpu.Draw(kCorners);
}

}  // namespace tide
