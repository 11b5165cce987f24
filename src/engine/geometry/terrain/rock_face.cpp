#include "engine/geometry/terrain/rock_face.h"

#include "engine/geometry/noise.h"
#include "engine/geometry/terrain/landscape.h"

namespace tide {
namespace {

constexpr float kStratumHeight = 1.3f;
constexpr Vec3 kStrata[] = {{1, 1, 1}, {0.92f, 0.92f, 0.97f}, {1.05f, 1.08f, 1.09f}, {0.96f, 0.95f, 0.96f}};
// Outcrops do not collide, so they stand out no farther than the character's own girth hides.
constexpr float kOutcropDepth = 0.36f;
// In square metres, for a radius of 1.
constexpr float kAreaPerOutcrop = 3.4f;

using Face = std::vector<Vec3>;

// The part of a convex face where `level` is not negative.
template <class Level>
Face Where(const Face& face, Level level) {
    Face kept;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vec3 from = face[i], to = face[(i + 1) % face.size()];
        const float before = level(from), after = level(to);
        if (before >= 0) kept.push_back(from);
        if ((before >= 0) != (after >= 0)) kept.push_back(glm::mix(from, to, before / (before - after)));
    }
    return kept;
}

// Turf hangs down each edge that leaves the rim, by a length that the neighbour across that edge agrees on.
// Gives the rock that is left below.
Face AddFringe(MeshBuilder& mesh, const Face& face, float rimLevel, Vec3 color) {
    Face turf, rock;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vec3 from = face[i], to = face[(i + 1) % face.size()];
        (from.y > rimLevel ? turf : rock).push_back(from);
        if ((from.y > rimLevel) == (to.y > rimLevel)) continue;
        const Vec3 rim = from.y > to.y ? from : to, foot = from.y > to.y ? to : from;
        const float hang = Lerp(0.1f, 0.55f, ValueNoise(Flat(rim + foot) * 1.3f));
        turf.push_back(glm::mix(rim, foot, std::min(0.6f, hang / (rim.y - foot.y))));
        rock.push_back(turf.back());
    }
    mesh.Polygon(turf, color);
    return rock;
}

void AddStrata(MeshBuilder& mesh, Face face, Vec3 color) {
    // They dip a little, and all that is under the sea is one.
    const auto stratum = [](Vec3 p) { return (p.y + 0.7f * ValueNoise(Flat(p) * 0.4f)) / kStratumHeight; };
    if (face.empty()) return;
    const float lowest = stratum(std::ranges::min(face, {}, stratum));
    for (int i = std::max(0, int(lowest)); face.size() >= 3; ++i) {
        mesh.Polygon(Where(face, [&](Vec3 p) { return i + 1 - stratum(p); }), color * kStrata[i % std::size(kStrata)]);
        face = Where(face, [&](Vec3 p) { return stratum(p) - (i + 1); });
    }
}

void AddOutcrop(MeshBuilder& mesh, const Face& face, float bottom, float top, Vec3 color) {
    Random& random = mesh.random;
    const Vec3 normal = glm::cross(face[1] - face[0], face[2] - face[0]);
    const float radius = std::min((top - bottom) * 0.36f, 1.7f) * random.Float(0.7f, 1.15f);
    if (radius < 0.35f || random.Float() * kAreaPerOutcrop * radius * radius > glm::length(normal) / 2) return;
    // On the line from the lowest corner to the highest, where it stays clear of the rim.
    Face rising = face;
    std::ranges::sort(rising, {}, [](Vec3 corner) { return corner.y; });
    const float highest = 1 - (radius * 0.9f + 0.25f) / (top - bottom);
    const Vec3 centre = glm::mix(rising[0], rising[2], random.Float(0.05f, highest));
    const Mat4 place = Compose(centre, Facing(normal), {radius * 1.15f, radius * 0.8f, kOutcropDepth});
    mesh.Rock(place * Turned(random.Float(0, 360), kForward), color * kStrata[random.Int(0, std::size(kStrata))], 11);
}

}  // namespace

void AddRockFace(MeshBuilder& mesh, const std::array<Vertex, 3>& corners, const GroundPalette& palette) {
    mesh.brush.material = {};
    mesh.brush.grain = 0.8f;
    const auto [low, high] = std::ranges::minmax(corners, {}, [](const Vertex& corner) { return corner.position.y; });
    const float bottom = low.position.y, top = high.position.y;
    const Face face{corners[0].position, corners[1].position, corners[2].position};
    const bool fringed = high.moss > 0.5f && top > bottom;
    AddStrata(mesh, fringed ? AddFringe(mesh, face, (bottom + top) / 2, palette.turfHeart.Rgb()) : face,
              palette.rock.Rgb());
    if (mesh.brush.detail >= 1) AddOutcrop(mesh, face, bottom, top, palette.rock.Rgb());
}

}  // namespace tide
