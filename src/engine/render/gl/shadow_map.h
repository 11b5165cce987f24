#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/drawables.h"

namespace tide {

// The sun's shadows for a whole area, in one depth texture that is drawn when the scene loads. After that only the
// patches are drawn again in which a loose thing has come, gone or moved: a roaming camera costs nothing, nor does a
// puzzle piece at rest, and every pixel needs one look-up.
class ShadowMap {
public:
    // Where shadows are needed.
    struct Coverage {
        std::optional<Rect> area;  // In x and z; without one, wherever there is ground.
        float floor;               // Not below this height.
    };

    ShadowMap(Gpu& gpu, Drawables& drawables) : mGpu(gpu), mDrawables(drawables) {}

    // Changes the bound framebuffer and viewport.
    void Update(Vec3 toSun, Vec3 eye, LayerMask seen, const Coverage& coverage);

    // To texture coordinates and depth.
    Mat4 WorldToMap() const;
    Vec2 TexelSize() const { return 1.0f / Vec2(mCapacity); }
    float MetresPerTexel() const { return mMetresPerTexel; }

private:
    // In texels; `high` is exclusive.
    struct Patch {
        glm::ivec2 low, high;

        bool Overlaps(const Patch& other) const {
            return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
        }
    };
    struct Caster {
        std::uint64_t key;
        Patch patch;
        const LooseItem* item;  // Only during the update that listed it.

        bool operator<(const Caster& other) const { return key < other.key; }
    };

    void Fit(const Coverage& coverage);
    void MakeTexture();
    Patch PatchOf(const Bounds& bounds) const;
    void ListCasters(Vec3 eye, LayerMask seen, bool afresh);
    void MarkStale(Patch patch);
    // Clears the patch first if asked.
    void RedrawInPlace(Patch patch, bool clear);
    // Those of mApart, which need a target of that size.
    void RedrawApart(glm::ivec2 size);
    void Redraw(Patch patch);

    Gpu& mGpu;
    Drawables& mDrawables;
    GlTexture mTexture;
    GlFramebuffer mFrame;
    glm::ivec2 mSize{};  // The corner of the texture in use.
    glm::ivec2 mCapacity{};
    GlRenderbuffer mApartDepth;  // Where a patch is drawn, before it is copied into the map.
    GlFramebuffer mApartFrame;
    glm::ivec2 mApartSize{};
    float mMetresPerTexel = 0;
    Mat4 mWorldToClip{1};
    Vec3 mToSun{};
    int mSceneryRevision = -1;

    std::vector<Caster> mCasters, mLastCasters, mChanged;
    std::vector<std::uint64_t> mKeys, mLastKeys;  // Of all loose things that could cast.
    std::vector<Patch> mStale;
    std::vector<std::pair<Patch, glm::ivec2>> mApart;  // Each with its corner in the target apart.
};

}  // namespace tide
