/*
 * Reads the GL state of a draw back into a plain value, and later sets the same state up on helper
 * contexts to make the draw there. Note gathers the values, Perform deals them out by program and
 * starts a thread for each helper, and MakeAll and Make replay them into small targets.
 * WarmShaders uses the same helpers to build programs, with no draws. Both wait for their threads
 * before they return, which is why the threads may hold references to locals.
 */
#include "engine/render/gl/rehearsal.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <thread>
#include <utility>

#include "engine/device/window.h"
#include "engine/render/gl/gl_object.h"

namespace tide {
namespace {

GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GLfloat Float(GLenum name) {
    GLfloat value = 0;
    glGetFloatv(name, &value);
    return value;
}

GLint AttachmentValue(GLenum point, GLenum name) {
    GLint value = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, point, name, &value);
    return value;
}

// Where a noted draw's framebuffer has its colour and depth: `draw` is a Rehearsal::Draw, or a const one.
template <class Draw>
auto AttachmentsOf(Draw& draw) {
    // The pairs hold pointers into the draw, so a loop that copies the pairs still writes to the
    // draw itself. Note and Make both go through this list, which keeps their attachment points
    // alike.
    return std::array{std::pair(GLenum(GL_COLOR_ATTACHMENT0), &draw.color),
                      std::pair(GLenum(GL_DEPTH_ATTACHMENT), &draw.depth)};
}

// The sized format of the texture attached at `point`, from the sizes that ES 3.0 tells.
GLint TextureFormat(GLenum point) {
    if (point == GL_DEPTH_ATTACHMENT) {
        const GLint bits = AttachmentValue(point, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
        // 16 bits or fewer give the 16-bit format, 24 bits the 24-bit one, and 32 bits the float
        // one.
        return bits <= 16 ? GL_DEPTH_COMPONENT16 : bits <= 24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT32F;
    }
    return AttachmentValue(point, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE) > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

// A helper's render targets, one of each kind that its draws go into.
class Rehearsal::Targets {
public:
    // A type of GL_NONE attaches nothing, and the point stays empty as it was in the noted
    // framebuffer.
    void Attach(GLenum point, const Attachment& attachment) {
        if (attachment.type == GL_TEXTURE) {
            glFramebufferTexture2D(GL_FRAMEBUFFER, point, GL_TEXTURE_2D, Find(mTextures, attachment), 0);
        } else if (attachment.type == GL_RENDERBUFFER) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, Find(mRenderbuffers, attachment));
        }
    }

private:
    static constexpr GLsizei kSide = 4;  // Texels: the draws cover none.

    static void Make(const GlTexture& texture, const Attachment& attachment) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, attachment.format, kSide, kSide);
    }
    static void Make(const GlRenderbuffer& renderbuffer, const Attachment& attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        // Zero samples, as noted from a plain renderbuffer, give plain storage here too.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, attachment.samples, attachment.format, kSide, kSide);
    }
    template <class Object>
    static GLuint Find(std::map<Attachment, Object>& made, const Attachment& attachment) {
        // The key is the type, format and samples together, so draws into the same kind of target
        // share one object. Storage is given only when the entry is fresh, since a texture's
        // storage from glTexStorage2D cannot be set twice.
        const auto [entry, fresh] = made.try_emplace(attachment);
        if (fresh) Make(entry->second, attachment);
        return entry->second;
    }

    std::map<Attachment, GlTexture> mTextures;
    std::map<Attachment, GlRenderbuffer> mRenderbuffers;
};

void Rehearsal::Note() {
    if (Integer(GL_DRAW_FRAMEBUFFER_BINDING) == 0) return;
    // Zeroed, because the whole value is compared below: fields that are not read, such as those
    // of a disabled attribute, must be equal for two draws to count as the same.
    Draw draw{};
    draw.program = Integer(GL_CURRENT_PROGRAM);
    glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, kFrameBlock, &draw.frameBlock);
    for (auto [point, attachment] : AttachmentsOf(draw)) {
        attachment->type = AttachmentValue(point, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE);
        if (attachment->type == GL_TEXTURE) attachment->format = TextureFormat(point);
        if (attachment->type != GL_RENDERBUFFER) continue;
        // Only the bound renderbuffer can be asked for its format and samples. The painter's
        // binding is put back afterwards, so that noting a draw leaves its state as it was.
        const GLint bound = Integer(GL_RENDERBUFFER_BINDING);
        glBindRenderbuffer(GL_RENDERBUFFER, AttachmentValue(point, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME));
        glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT, &attachment->format);
        glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &attachment->samples);
        glBindRenderbuffer(GL_RENDERBUFFER, bound);
    }
    for (GLuint slot = 0; Attribute & attribute : draw.attributes) {
        // These read the vertex array that is bound now, so the mesh must be bound before Note is
        // called.
        const auto value = [&](GLenum name, GLint& to) { glGetVertexAttribiv(slot, name, &to); };
        value(GL_VERTEX_ATTRIB_ARRAY_ENABLED, attribute.enabled);
        if (attribute.enabled) {
            value(GL_VERTEX_ATTRIB_ARRAY_SIZE, attribute.size);
            value(GL_VERTEX_ATTRIB_ARRAY_TYPE, attribute.type);
            value(GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, attribute.normalized);
            value(GL_VERTEX_ATTRIB_ARRAY_STRIDE, attribute.stride);
            value(GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, attribute.buffer);
            glGetVertexAttribPointerv(slot, GL_VERTEX_ATTRIB_ARRAY_POINTER, &attribute.offset);
        }
        ++slot;
    }
    // Asking for each unit's texture means making that unit active, so the painter's own is
    // remembered and restored.
    const GLint unit = Integer(GL_ACTIVE_TEXTURE);
    for (GLenum number = 0; GLint & texture : draw.textures) {
        glActiveTexture(GL_TEXTURE0 + number++);
        texture = Integer(GL_TEXTURE_BINDING_2D);
    }
    glActiveTexture(unit);
    // Stored in the order of kCapabilities, by which Make sets them again.
    std::ranges::transform(kCapabilities, draw.capabilities.begin(), glIsEnabled);
    std::ranges::transform(std::array{GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA},
                           draw.blend.begin(), Integer);
    draw.depthFunction = Integer(GL_DEPTH_FUNC);
    draw.frontFace = Integer(GL_FRONT_FACE);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &draw.depthMask);
    draw.offsetFactor = Float(GL_POLYGON_OFFSET_FACTOR);
    draw.offsetUnits = Float(GL_POLYGON_OFFSET_UNITS);
    // Each distinct state is kept once. Buffers and offsets are part of it, so the same look on
    // meshes in two buffers is noted twice, while draws that differ only in uniform values count
    // as one.
    if (std::ranges::find(mDraws, draw) == mDraws.end()) mDraws.push_back(draw);
}

// Defined here, where SharedContext is a complete type, as the vector of helpers needs.
Rehearsal::Rehearsal() = default;
Rehearsal::~Rehearsal() = default;

std::span<SharedContext> Rehearsal::Helpers(Window& window, std::size_t count) {
    // One core is left for the calling thread: 8 give at most 7 helpers. The count may be reported
    // as 0, which the cast turns into -1 and the maximum into 1; unsigned, it would wrap to a huge
    // number.
    const std::size_t most = std::max(int(std::thread::hardware_concurrency()) - 1, 1);
    count = std::min(count, most);
    // Only the missing ones are made: with 2 kept and 5 wanted, 3 are asked for.
    if (mHelpers.size() < count) {
        for (SharedContext& made : window.ShareContexts(int(count - mHelpers.size())))
            mHelpers.push_back(std::move(made));
    }
    // The window may have given fewer than asked, or none, so callers go by the size of the span.
    // A later call that adds helpers may move them, and the span is then no longer valid.
    return std::span(mHelpers).first(std::min(count, mHelpers.size()));
}

void Rehearsal::WarmShaders(const Programs& programs, std::span<const ShaderForm> forms, Window& window) {
    const std::vector<ShaderForm> lacking = programs.Lacking(forms);
    if (lacking.size() < 2) return;  // One alone gains nothing: the painter would wait for it all the same.
    const std::span<SharedContext> helpers = Helpers(window, lacking.size());
    std::vector<std::jthread> threads;
    for (std::size_t helper = 0; helper < helpers.size(); ++helper) {
        threads.emplace_back([&, helper] {
            // A helper that cannot enter its context skips its share, and the painter compiles
            // those forms when it needs them.
            if (!helpers[helper].Enter()) return;
            // Each helper takes every so many forms, starting at its own number: with 5 forms and
            // 2 helpers, one builds 0, 2 and 4, the other 1 and 3. No form is built twice, and no
            // lock is needed.
            for (std::size_t i = helper; i < lacking.size(); i += helpers.size()) {
                std::string error;  // Told when the drawing thread builds it.
                glDeleteProgram(programs.Build(lacking[i], error).name);
            }
            helpers[helper].Leave();
        });
    }
}

int Rehearsal::Perform(Window& window) {
    // Taken out whole, so that the next rehearsal starts empty. The pointers below refer to this
    // list, which must not change until the threads are done.
    const std::vector<Draw> noted = std::exchange(mDraws, {});
    std::map<GLint, std::vector<const Draw*>> byProgram;
    for (const Draw& draw : noted) byProgram[draw.program].push_back(&draw);
    const std::span<SharedContext> contexts = Helpers(window, byProgram.size());
    // Also the way out when nothing was noted, since no helpers are then asked for. The maximum
    // below needs at least one entry.
    if (contexts.empty()) return 0;

    // The programs with most draws first, each to the helper with fewest so far.
    std::vector<std::vector<const Draw*>> shares(contexts.size());
    std::vector<const std::vector<const Draw*>*> programs;
    for (const auto& [program, draws] : byProgram) programs.push_back(&draws);
    // For example, programs with 5, 3, 2 and 2 draws on two helpers: 5 goes to the first, 3 and 2
    // to the second, and on the tie at 5 the last 2 goes to the first, for 7 and 5.
    std::ranges::sort(programs, std::greater(), &std::vector<const Draw*>::size);
    for (const std::vector<const Draw*>* draws : programs) {
        std::vector<const Draw*>& share = *std::ranges::min_element(shares, {}, &std::vector<const Draw*>::size);
        share.insert(share.end(), draws->begin(), draws->end());
    }

    // What this context made and changed for the frame is to be seen by the others.
    glFlush();
    // One slot for each helper, starting at zero, so the threads write their results without a
    // lock.
    std::vector<int> made(contexts.size());
    std::vector<Duration> slowest(contexts.size());
    {
        // The threads are joined where this block ends, so the results are complete when they are
        // summed up below.
        std::vector<std::jthread> helpers;
        for (std::size_t helper = 0; helper < contexts.size(); ++helper) {
            helpers.emplace_back(
                [&, helper] { made[helper] = MakeAll(contexts[helper], shares[helper], slowest[helper]); });
        }
    }
    mSlowest = std::ranges::max(slowest);
    return std::reduce(made.begin(), made.end());
}

// The driver compiles a draw's forms as it is made.
int Rehearsal::MakeAll(SharedContext& context, const std::vector<const Draw*>& draws, Duration& slowest) {
    if (!context.Enter()) return 0;
    {
        // Three times the first vertex: a triangle with no inside.
        const GlBuffer nothing;
        // The buffer, the targets and all else made in this block are deleted at its end, while
        // the context is still current.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, nothing);
        constexpr GLuint kIndices[3] = {};
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof kIndices, kIndices, GL_STATIC_DRAW);
        Targets targets;
        for (const Draw* draw : draws) {
            const auto start = std::chrono::steady_clock::now();
            Make(*draw, nothing, targets);
            // This is how long the calls took to return, with any compiling the driver does within
            // them. Work it has queued is waited for only after the loop, and is not counted.
            slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
        }
        glFinish();
    }
    context.Leave();
    return int(draws.size());
}

void Rehearsal::Make(const Draw& draw, GLuint nothing, Targets& targets) {
    // Vertex arrays and framebuffers are not shared between contexts, so both are built anew for
    // each draw. Buffers, textures and programs are shared, and their noted names hold here.
    const GlVertexArray layout;
    glBindVertexArray(layout);
    // The index buffer's binding belongs to the vertex array, so the one that MakeAll bound does
    // not reach this new layout.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, nothing);
    for (GLuint slot = 0; const Attribute& attribute : draw.attributes) {
        if (attribute.enabled) {
            // The attribute pointer takes the buffer that is bound when it is set, so the buffer
            // comes first.
            glBindBuffer(GL_ARRAY_BUFFER, attribute.buffer);
            glEnableVertexAttribArray(slot);
            glVertexAttribPointer(slot, attribute.size, attribute.type, attribute.normalized, attribute.stride,
                                  attribute.offset);
        }
        ++slot;
    }
    const GlFramebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Before the textures: a target made here is bound to the active unit, and would push out a
    // noted texture if that were already in place.
    for (auto [point, attachment] : AttachmentsOf(draw)) targets.Attach(point, *attachment);
    // A draw that had only a depth buffer writes no colour here either.
    const GLenum output = draw.color.type == GL_NONE ? GL_NONE : GL_COLOR_ATTACHMENT0;
    glDrawBuffers(1, &output);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlock, draw.frameBlock);
    for (GLenum number = 0; GLint texture : draw.textures) {
        glActiveTexture(GL_TEXTURE0 + number++);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    for (std::size_t i = 0; i < std::size(kCapabilities); ++i) SetCapability(kCapabilities[i], draw.capabilities[i]);
    glBlendFuncSeparate(draw.blend[0], draw.blend[1], draw.blend[2], draw.blend[3]);
    glDepthFunc(draw.depthFunction);
    glFrontFace(draw.frontFace);
    glDepthMask(draw.depthMask);
    glPolygonOffset(draw.offsetFactor, draw.offsetUnits);
    glUseProgram(draw.program);
    // The null pointer is an offset, the start of the index buffer bound above.
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
}

}  // namespace tide
