#include "engine/render/gl/gpu.h"

#include "engine/base/jobs.h"
#include "engine/render/gl/rehearsal.h"
#include "engine/render/mipmap.h"

namespace tide {
namespace {

constexpr std::uint32_t kIndicesPerFlush = 5000 * 3;
constexpr std::size_t kMostSlicesInWork = 6;

// Sampled like most sprites, with no mipmap and sides that are no power of two, so that on a software renderer the
// plain panels of the GUI share the sprites' compiled shader.
Image PlainWhite() { return Image(3, 3, {255, 255, 255, 255}); }

}  // namespace

Painting Prepare(Image image, Sampling sampling) {
    if (image.IsEmpty()) image = Image(1, 1);
    Painting painting{std::move(image)};
    if (sampling.mipMapped) painting.smaller = SmallerLevels(painting.image);
    return painting;
}

GlTexture Upload(const Painting& painting, Sampling sampling) {
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    if (painting.image.IsEmpty()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 0, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    } else {
        // Room for every level at once: given one by one, they took a software renderer a third longer.
        const auto levels = GLsizei(1 + painting.smaller.size());
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, painting.image.width, painting.image.height);
        for (GLint level = 0; level < levels; ++level) {
            const Image& image = level == 0 ? painting.image : painting.smaller[level - 1];
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            image.pixels.data());
        }
    }
    // Blending between levels would double the cost of every sample on a software renderer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipMapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return texture;
}

GlTexture Upload(Image image, Sampling sampling) { return Upload(Prepare(std::move(image), sampling), sampling); }

Gpu::Gpu(const Assets& assets) : programs(assets), mWhite(Upload(PlainWhite(), {.mipMapped = false})) {}

Gpu::~Gpu() {
    for (const GLsync slice : mSlicesInWork) glDeleteSync(slice);
}

bool Gpu::Has(const Texture* texture) const {
    // An expired entry is that of an earlier texture at the same address.
    const auto found = mTextures.find(texture);
    return found != mTextures.end() && !found->second.source.expired();
}

GLuint Gpu::NameOf(const Texture* texture) {
    if (!texture) return mWhite;
    if (Has(texture)) return mTextures.at(texture).copy;
    const auto painted = mPainted.extract(texture);
    const Sampling sampling = texture->GetSampling();
    GlTexture copy = painted ? Upload(painted.mapped(), sampling) : Upload(texture->Paint(), sampling);
    Entry<Texture, GlTexture> entry{texture->weak_from_this(), std::move(copy)};
    return mTextures.insert_or_assign(texture, std::move(entry)).first->second.copy;
}

void Gpu::Plan(const Texture* texture, Jobs& jobs) {
    if (!texture || Has(texture) || mPainted.contains(texture)) return;
    jobs.Add(
        [texture, &painting = mPainted[texture]] { painting = Prepare(texture->Paint(), texture->GetSampling()); });
}

GpuMesh& Gpu::MeshOf(const std::shared_ptr<const Mesh>& mesh) {
    const auto found = mMeshes.find(mesh.get());
    if (found != mMeshes.end() && !found->second.source.expired()) return found->second.copy;
    return mMeshes.insert_or_assign(mesh.get(), Entry<Mesh, GpuMesh>{mesh, GpuMesh(*mesh)}).first->second.copy;
}

void Gpu::Sweep() {
    const auto isGone = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(mTextures, isGone);
    std::erase_if(mMeshes, isGone);
}

void Gpu::Draw(std::uint32_t firstIndex, std::uint32_t indexCount) {
    if (rehearsal) return rehearsal->Note();
    stats.triangles += indexCount / 3;
    // A software renderer transforms triangles on this thread, and its other threads fill no pixel before a flush.
    // Handing the work over in slices lets the two overlap.
    const std::uint32_t slice = mIsSoftware ? kIndicesPerFlush : indexCount;
    for (std::uint32_t done = 0; done < indexCount; done += slice) {
        const std::uint32_t count = std::min(slice, indexCount - done);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset((firstIndex + done) * sizeof(std::uint32_t)));
        ++stats.drawCalls;
        mUnflushed += count;
        if (mIsSoftware && mUnflushed >= kIndicesPerFlush) Flush();
    }
}

// The driver keeps a megabyte for good for each slice that was ever waiting at once.
void Gpu::Flush() {
    mUnflushed = 0;
    mSlicesInWork.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    if (mSlicesInWork.size() <= kMostSlicesInWork) return;
    glClientWaitSync(mSlicesInWork.front(), 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(mSlicesInWork.front());
    mSlicesInWork.pop_front();
}

void Gpu::Draw(std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    if (rehearsal) return rehearsal->Note();
    Draw(mIndexStream.Append(GL_ELEMENT_ARRAY_BUFFER, indices) / sizeof(std::uint32_t), indices.size());
}

}  // namespace tide
