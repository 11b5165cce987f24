/*
 * Tells how high the waves stand, plans the water's surface and adds glints to the open sea.
 * PlanSurface gathers the scenery and readies the ground at once, then returns a function that
 * builds the surface later. That function holds `this` and, for open water, bare mesh pointers, so
 * the sea and those meshes must outlive it. Glints are not stored between frames: AddQuads works
 * them out afresh from the time and the camera's place.
 */
#include "engine/render/sea.h"

#include "engine/geometry/mesh_source.h"
#include "engine/geometry/noise.h"
#include "engine/render/render_system.h"
#include "engine/scene/ground.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

constexpr float kGlintSpacing = 3;  // Metres.
constexpr int kGlintCells = 11;     // To each side of the camera.
constexpr float kGlintPeriod = 3.1f;
constexpr float kGlintShare = 0.3f;   // Of the period, for which a glint shines.
constexpr float kGlintSize = 0.014f;  // Radians.
constexpr float kPoolBank = 2;        // How steeply a pool's water deepens from its rim.

struct PlacedMesh {
    const Mesh* mesh;
    Mat4 toWorld;
};

std::vector<PlacedMesh> ListScenery(const World& world) {
    std::vector<PlacedMesh> scenery;
    for (MeshSource* source : world.GetSystem<ShownMeshes>().All()) {
        // The matrix is copied here and not looked at again, so a thing that moved would leave its
        // waterline behind.
        if (!source->Owner().IsStatic()) continue;
        for (const MeshPiece& piece : source->Pieces()) {
            scenery.push_back({piece.mesh.get(), source->Owner().WorldMatrix() * piece.transform});
        }
    }
    return scenery;
}

}  // namespace

void Sea::Describe(TypeInfo<Sea>& type) {
    type.Field("size", &Sea::size).Field("round", &Sea::round).Field("depth", &Sea::depth).Field("swell", &Sea::swell);
}

float Sea::HeightAt(Vec3 point) const {
    // The two trains of waves in sea.glsl.
    const float time = float(std::fmod(GetWorld().UnscaledTime(), kTimeWrap));
    // The two weights add up to 1, so the height stays within `swell` of the sea's level.
    const float wave = std::sin(glm::dot(Flat(point), Vec2(0.31f, 0.42f)) - time * 1.5f) * 0.6f +
                       std::sin(glm::dot(Flat(point), Vec2(-0.52f, 0.33f)) - time * 1.9f) * 0.4f;
    return Owner().Position().y + wave * swell;
}

std::function<WaterSurface()> Sea::PlanSurface() const {
    const Vec3 centre = Owner().Position();
    Ground* ground = GetWorld().FindByType<Ground>();
    const DepthAt depthAt = [=, this](Vec2 point) {
        // Ground 3 metres down under a `depth` of 10 gives 3; land above the level gives a
        // negative depth.
        return ground ? std::min(centre.y - ground->HeightAt(point.x, point.y), depth) : depth;
    };
    depthAt({});  // The first question lays the ground out, which no job may do.
    if (!IsPool()) {
        return [=, this, scenery = ListScenery(GetWorld())] {
            Waterline waterline(centre);
            for (const auto& [mesh, toWorld] : scenery) waterline.Trace(*mesh, toWorld);
            return BuildOpenWater(centre, depthAt, waterline, swell > 0);
        };
    }
    const DepthAt poolDepthAt = [=, this](Vec2 point) {
        // Folds the four quarters of the pool into one. In a round pool of 8 by 4 metres, a point
        // 2 metres out along the length counts as (1 - 0.5) * 2 = 1 metre from the rim, so at most
        // 2 metres deep. Outside the rim the result is negative.
        const Vec2 local = glm::abs(Flat(Owner().ToLocal(Raised(point, centre.y)))), half = size / 2.0f;
        const float toRim = round ? (1 - glm::length(local / half)) * std::min(half.x, half.y)
                                  : std::min(half.x - local.x, half.y - local.y);
        return std::min(depthAt(point), toRim * kPoolBank);
    };
    return [=, this] { return BuildPoolWater(Owner().WorldMatrix(), size, poolDepthAt); };
}

void Sea::AddQuads(const Viewing& viewing, std::vector<Quad>& quads) {
    const View& view = viewing.view;
    const float level = Owner().Position().y;
    if (IsPool() || viewing.sparkle <= 0 || view.position.y < level) return;

    // Each cell of a fixed grid glints now and then. The land hides those that lie under it.
    const Texture* glint = GlintPicture();
    const glm::ivec2 middle(Flat(view.position) / kGlintSpacing);
    for (int z = middle.y - kGlintCells; z <= middle.y + kGlintCells; ++z) {
        for (int x = middle.x - kGlintCells; x <= middle.x + kGlintCells; ++x) {
            const std::int64_t cell = x * 7919 + z * 104729;
            // Each cell starts at its own point of the period, so that they do not all glint
            // together.
            const float cycles = viewing.time / kGlintPeriod + Random(cell).Float();
            // Runs from 0 to 1 while the glint shines: 4.15 cycles give 0.5, its brightest, and
            // 4.6 give 2, which is skipped.
            const float progress = glm::fract(cycles) / kGlintShare;
            if (progress >= 1) continue;

            // Seeded with the whole cycles as well, so the spot holds still during one glint and
            // moves for the next.
            Random random(cell * 31 + int(cycles));
            const Vec3 spot = Raised(Vec2{x + random.Float(), z + random.Float()} * kGlintSpacing, level);
            const float distance = glm::distance(spot, view.position);
            // Growing with distance keeps its apparent size: 0.14 at 10 metres. From about 16
            // metres the cap takes over.
            const float radius = std::min(distance * kGlintSize, 0.22f) * std::sin(progress * kPi) * random.Float(0.5f);
            const float strength = viewing.sparkle * SmoothStep(6, 10, distance);
            quads.push_back(Quad::Around(spot + kUp * radius, view.rotation * kRight * radius,
                                         view.rotation * kUp * radius, glint, {1, 1, 0.94f, strength}));
        }
    }
}

void Sea::ListPictures(std::vector<const Texture*>& pictures) {
    if (!IsPool()) pictures.push_back(GlintPicture());
}

const Texture* Sea::GlintPicture() {
    // Held by the sea, so that the bare pointers in the quads stay good and the cache does not
    // drop the picture.
    if (!mGlintPicture) mGlintPicture = GetSystem<RenderSystem>().LoadTexture("Texture/Effects/star");
    return mGlintPicture.get();
}

}  // namespace tide
