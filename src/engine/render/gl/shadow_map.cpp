#include "engine/render/gl/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/geometry/noise.h"

namespace tide {
namespace {

// Land wider than 37 m has texels coarser than the finest. At 4096 the largest areas' shadows were no sharper to the
// eye, and the map held 14 MB more.
constexpr int kLargestSize = 3072;
constexpr int kSizeStep = 512;
constexpr float kFinestTexel = 0.012f;  // Metres.
constexpr int kBorder = 4;              // Texels that stay clear, so that all beyond the map is sunlit.
constexpr float kLargestArea = 120;     // Metres across.
constexpr float kPlainArea = 30;        // Without any ground.
constexpr float kHeadroom = 3;          // For what stands on the scenery.
constexpr float kSunwardReach = 100;    // For cliffs outside the area.
constexpr float kLowestSun = 0.1f;      // The sine of its height.
constexpr float kSmallestCaster = 0.2f;
constexpr float kMovingCasterRange = 22;  // Further off, things have no shadow while they move.
constexpr int kLargestApart = 1024;       // Texels across; a larger patch is drawn in the map itself.
constexpr int kApartStep = 128;

// Slides every point along the sunlight down to y = 0, and gives that x and z and the distance from the sun. The
// map's texels so lie square on the ground, in the world's own axes, whatever the sun's height and bearing.
Mat4 SunSpace(Vec3 toSun) {
    const Vec2 slide = Flat(toSun) / std::max(toSun.y, kLowestSun);
    return {{1, 0, -toSun.x, 0}, {-slide, -toSun.y, 0}, {0, 1, -toSun.z, 0}, {0, 0, 0, 1}};
}

// Round the ground above `floor`.
Rect LandOf(const MergedMesh& scenery, float floor) {
    Bounds land;
    scenery.ForEachChunk([&](const Bounds& chunk, bool isGround) {
        if (!isGround || chunk.max.y < floor) return;
        land.Include(glm::clamp(chunk.min, -kLargestArea, kLargestArea));
        land.Include(glm::clamp(chunk.max, -kLargestArea, kLargestArea));
    });
    if (land.IsEmpty()) land = {Vec3(-kPlainArea / 2), Vec3(kPlainArea / 2)};
    const Vec2 size = glm::min(Flat(land.Size()), kLargestArea), corner = Flat(land.Centre()) - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

// What needs shadows, in the sun's space: the scenery within the area and above `floor`.
Bounds ReceiversOf(const MergedMesh& scenery, Rect area, float floor, const Mat4& toSunSpace) {
    const Vec3 low(area.x, floor, area.y), high(area.x + area.width, kSunwardReach, area.y + area.height);
    Bounds receivers;
    scenery.ForEachChunk([&](const Bounds& chunk, bool) {
        const Bounds inside{glm::max(chunk.min, low), glm::min(chunk.max, high)};
        if (glm::any(glm::greaterThan(inside.min, inside.max))) return;
        const Bounds seen = Transformed(inside, toSunSpace);
        receivers.Include(seen.min);
        receivers.Include(seen.max);
    });
    if (receivers.IsEmpty()) receivers = Transformed({{low.x, 0, low.z}, {high.x, 0, high.z}}, toSunSpace);
    return {receivers.min - kHeadroom, receivers.max + kHeadroom};
}

}  // namespace

// The map is the corner of its texture that this area uses.
Mat4 ShadowMap::WorldToMap() const {
    const Vec3 half(0.5f * Vec2(mSize) / Vec2(mCapacity), 0.5f);
    return Compose(half, kNoRotation, half) * mWorldToClip;
}

void ShadowMap::Update(Vec3 toSun, Vec3 eye, LayerMask seen, const Coverage& coverage) {
    const bool refit = toSun != mToSun || mSceneryRevision != mDrawables.GetScenery().Revision();
    if (refit) {
        mToSun = toSun;
        mSceneryRevision = mDrawables.GetScenery().Revision();
        Fit(coverage);
    }
    // A rehearsal draws nothing, so the next update draws the whole map.
    if (mGpu.rehearsal) mSceneryRevision = -1;
    ListCasters(eye, seen, refit);
    for (const Bounds& vacated : mDrawables.GetScenery().Vacated()) MarkStale(PatchOf(vacated));
    if (refit) MarkStale({{0, 0}, mSize});
    if (mStale.empty()) return;

    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.2f, 2);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    if (refit) {
        glBindFramebuffer(GL_FRAMEBUFFER, mFrame);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // The patches that go apart are laid out in rows.
    mApart.clear();
    glm::ivec2 corner{}, used{};
    for (const Patch& patch : mStale) {
        const glm::ivec2 size = patch.high - patch.low;
        if (corner.x + size.x > kLargestApart) corner = {0, used.y};
        if (refit || glm::any(glm::greaterThan(corner + size, glm::ivec2(kLargestApart)))) {
            RedrawInPlace(patch, !refit);
            continue;
        }
        mApart.push_back({patch, corner});
        used = glm::max(used, corner + size);
        corner.x += size.x;
    }
    if (!mApart.empty()) RedrawApart(used);
    mStale.clear();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::RedrawInPlace(Patch patch, bool clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, mFrame);
    glViewport(0, 0, mSize.x, mSize.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(patch.low.x, patch.low.y, patch.high.x - patch.low.x, patch.high.y - patch.low.y);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    Redraw(patch);
    glDisable(GL_SCISSOR_TEST);
}

// A software renderer goes over every tile of its target whenever it is handed a batch of drawing, and the map has
// thousands of them. The patches are drawn side by side into a target of a few, and copying them is copying memory.
void ShadowMap::RedrawApart(glm::ivec2 size) {
    if (glm::any(glm::greaterThan(size, mApartSize))) {
        mApartSize = (glm::max(size, mApartSize) + kApartStep - 1) / kApartStep * kApartStep;
        glBindRenderbuffer(GL_RENDERBUFFER, mApartDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, mApartSize.x, mApartSize.y);
        glBindFramebuffer(GL_FRAMEBUFFER, mApartFrame);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mApartDepth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, mApartFrame);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [patch, corner] : mApart) {
        // The map's own view, moved so that the patch lies at its corner: the texels come out the same.
        const glm::ivec2 shift = corner - patch.low, extent = patch.high - patch.low;
        glViewport(shift.x, shift.y, mSize.x, mSize.y);
        glScissor(corner.x, corner.y, extent.x, extent.y);
        Redraw(patch);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mFrame);
    for (const auto& [patch, corner] : mApart) {
        const glm::ivec2 end = corner + patch.high - patch.low;
        glBlitFramebuffer(corner.x, corner.y, end.x, end.y, patch.low.x, patch.low.y, patch.high.x, patch.high.y,
                          GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
}

void ShadowMap::Fit(const Coverage& coverage) {
    const MergedMesh& scenery = mDrawables.GetScenery().Merged();
    const Mat4 toSunSpace = SunSpace(mToSun);
    const Rect area = coverage.area ? *coverage.area : LandOf(scenery, coverage.floor);
    const Bounds box = ReceiversOf(scenery, area, coverage.floor, toSunSpace);
    mWorldToClip =
        glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z - kSunwardReach, box.max.z) * toSunSpace;

    const Vec2 wanted = Vec2(box.Size()) / kFinestTexel;
    if (mCapacity == glm::ivec2()) MakeTexture();
    mSize = glm::min((glm::ivec2(wanted) / kSizeStep + 1) * kSizeStep, mCapacity);
    const Vec2 texel = Vec2(box.Size()) / Vec2(mSize);
    mMetresPerTexel = std::max(texel.x, texel.y);
}

void ShadowMap::MakeTexture() {
    // One texture of the largest size for all areas, each using a corner of it: a software renderer was seen to keep
    // a replaced map's storage for good, and the largest areas need all of it anyway.
    GLint supported = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &supported);
    mCapacity = glm::ivec2(std::min(kLargestSize, supported));
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, mTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, mCapacity.x, mCapacity.y, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
    glBindFramebuffer(GL_FRAMEBUFFER, mFrame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, mTexture, 0);
}

ShadowMap::Patch ShadowMap::PatchOf(const Bounds& bounds) const {
    const Bounds clip = Transformed(bounds, mWorldToClip);
    const auto texel = [&](Vec2 point) {
        return glm::ivec2(glm::clamp(point * 0.5f + 0.5f, 0.0f, 1.0f) * Vec2(mSize));
    };
    return {texel(clip.min) - 1, texel(clip.max) + 2};
}

void ShadowMap::ListCasters(Vec3 eye, LayerMask seen, bool afresh) {
    std::swap(mCasters, mLastCasters);
    std::swap(mKeys, mLastKeys);
    mCasters.clear();
    mKeys.clear();

    for (const LooseItem& item : mDrawables.Loose()) {
        if (!item.exposure.castsShadow || !seen.Has(item.exposure.layer) || !item.look.CanCastShadow()) continue;
        if (glm::length(item.bounds.Size()) < kSmallestCaster) continue;
        const std::uint64_t key = item.pose + std::hash<const Mesh*>()(item.mesh->get()) * 31 + item.firstIndex;
        mKeys.push_back(key);
        const bool moved = !afresh && !std::ranges::binary_search(mLastKeys, key);
        if (moved && DistanceTo(item.bounds, eye) > kMovingCasterRange) continue;
        mCasters.push_back({key, PatchOf(item.bounds), &item});
    }
    std::ranges::sort(mKeys);
    std::sort(mCasters.begin(), mCasters.end());

    mChanged.clear();
    std::set_symmetric_difference(mCasters.begin(), mCasters.end(), mLastCasters.begin(), mLastCasters.end(),
                                  std::back_inserter(mChanged));
    for (const Caster& caster : mChanged) MarkStale(caster.patch);
}

void ShadowMap::MarkStale(Patch patch) {
    patch = {glm::max(patch.low, kBorder), glm::min(patch.high, mSize - kBorder)};
    if (patch.low.x >= patch.high.x || patch.low.y >= patch.high.y) return;
    const auto overlaps = [&](const Patch& other) { return patch.Overlaps(other); };
    for (auto other = mStale.begin(); (other = std::ranges::find_if(mStale, overlaps)) != mStale.end();) {
        patch = {glm::min(patch.low, other->low), glm::max(patch.high, other->high)};
        mStale.erase(other);
    }
    mStale.push_back(patch);
}

void ShadowMap::Redraw(Patch patch) {
    const Vec2 low = Vec2(patch.low) / Vec2(mSize) * 2.0f - 1.0f, high = Vec2(patch.high) / Vec2(mSize) * 2.0f - 1.0f;
    const Frustum frustum(glm::orthoLH_NO(low.x, high.x, low.y, high.y, -1.0f, 1.0f) * mWorldToClip);
    const GLint toClip = mGpu.programs.Use(Shader::Depth).toWorld;
    glUniformMatrix4fv(toClip, 1, GL_FALSE, &mWorldToClip[0][0]);
    glDisable(GL_CULL_FACE);
    mDrawables.GetScenery().Merged().DrawCasters(mGpu, frustum, mToSun);

    for (const Caster& caster : mCasters) {
        if (!caster.patch.Overlaps(patch)) continue;
        const LooseItem& item = *caster.item;
        const Mat4 matrix = mWorldToClip * item.toWorld;
        glUniformMatrix4fv(toClip, 1, GL_FALSE, &matrix[0][0]);
        SetCapability(GL_CULL_FACE, !item.look.twoSided);
        const bool isGround = item.look.shading == Shading::Ground;
        glFrontFace(isGround ? GL_CCW : GL_CW);
        mDrawables.Draw(item, Vec4(item.look.twoSided ? Vec3(0) : isGround ? -mToSun : mToSun, 0));
    }
}

}  // namespace tide
