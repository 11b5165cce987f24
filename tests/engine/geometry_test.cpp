/*
 * Builds models, terrain, scatters and cliffs from short YAML texts and checks the meshes they
 * give. Everything that yields geometry is reached as a MeshSource: Pieces is what is drawn and
 * Solid is what things collide with. Both are built on demand, so a test must ask for them before
 * it looks for errors. Most terrain tests share kIsland and repeat its coordinates in their
 * checks.
 */
#include <map>

#include "engine/base/jobs.h"
#include "engine/geometry/model/model.h"
#include "engine/geometry/noise.h"
#include "engine/geometry/terrain/scatter.h"
#include "engine/geometry/terrain/terrain.h"
#include "support/world_test.h"

namespace tide {
namespace {

class GeometryTest : public WorldTest {
protected:
    // The path must lead to an object with a mesh source, since the pointer is used unchecked.
    MeshSource& SourceAt(std::string_view path) { return *At(path).Get<MeshSource>(); }

    // The text goes into a list, so it may hold several parts separated by commas.
    MeshSource& LoadPart(std::string_view part) {
        LoadObjects(fmt::format("- {{name: thing, Model: {{parts: [{}]}}}}", part));
        return SourceAt("/thing");
    }

    // The other objects are appended at the top level of the same document, so each has to begin
    // with "- " in the first column.
    Terrain& LoadTerrain(std::string_view features, std::string_view others = "") {
        LoadObjects(fmt::format("- name: land\n  Terrain: {{features: [{}]}}\n{}", features, others));
        return At("/land").Need<Terrain>();
    }

    // Builds all that is only built on demand, which is when its mistakes are reported.
    void BuildEverything() {
        for (MeshSource* source : GetWorld().FindAllByType<MeshSource>()) {
            source->Solid();
            for (const MeshPiece& piece : source->Pieces()) {
                for (const Vertex& vertex : piece.mesh->vertices) {
                    // One infinite or undefined coordinate spoils the whole dot product, so a
                    // single test covers all six. A failure leaves only this helper, not the test
                    // that called it.
                    ASSERT_TRUE(std::isfinite(glm::dot(vertex.position, vertex.normal))) << source->Owner().Path();
                }
            }
        }
    }
};

template <class Visitor>
void ForEachTriangle(const SolidMesh& solid, Visitor visit) {
    for (std::size_t i = 0; i < solid.indices.size(); i += 3) {
        visit(solid.points[solid.indices[i]], solid.points[solid.indices[i + 1]], solid.points[solid.indices[i + 2]]);
    }
}

// Right only for a closed surface that faces outward; the apex is off centre so that a hole shows.
float Volume(const SolidMesh& solid) {
    const Vec3 apex{3, 5, 7};
    float volume = 0;
    // Each triangle adds the signed volume of the tetrahedron it forms with the apex, positive
    // when it faces away from it. In a box of 1, 2, 3 each pair of opposite faces adds 2 wherever
    // the apex is, which makes 6.
    ForEachTriangle(solid, [&](Vec3 a, Vec3 b, Vec3 c) { volume += glm::dot(a - apex, glm::cross(b - a, c - a)) / 6; });
    return volume;
}

// Whether a face that looks up lies above the point.
bool IsRoofed(const SolidMesh& solid, Vec3 point) {
    bool roofed = false;
    ForEachTriangle(solid, [&](Vec3 a, Vec3 b, Vec3 c) {
        // Seen from above, the point must lie on the inner side of all three edges. Zero counts as
        // inside, so that a point on the seam between two triangles is not missed.
        const auto inside = [&](Vec3 from, Vec3 to) { return glm::cross(to - from, point - from).y >= 0; };
        // The small threshold leaves out upright and degenerate triangles, whose area seen from
        // above is next to nothing.
        roofed |= glm::cross(b - a, c - a).y > 1e-3f && a.y >= point.y && inside(a, b) && inside(b, c) && inside(c, a);
    });
    return roofed;
}

TEST_F(GeometryTest, SolidShapesAreClosedAndFaceOutward) {
    // Mirrored copies have to face outward as well, or their volume would be subtracted. The
    // mirrored box, also repeated around 2, counts four times. In the last row only the first box
    // is solid, and a scale of 2 makes it 8.
    const struct {
        const char* part;
        float volume;
    } cases[] = {
        {"{shape: Box, size: [1, 2, 3]}", 6},
        {"{shape: Box, position: [2, 0, 0], mirror: true, around: 2}", 4},
        {"{shape: Wedge, size: 2}", 4},
        {"{shape: Cylinder, radius: 1, height: 2, sides: 64}", 2 * kPi},
        {"{shape: Ball, size: 2, rows: 40}", 4 * kPi / 3},
        {"{shape: Torus, radius: 2, thickness: 1, steps: 64, sides: 64}", kPi * kPi},
        {"{shape: Tube, points: [[0, 0, 0], [1, 0, 0], [2, 0, 0]], radius: 1, sides: 64, mirror: true}", 4 * kPi},
        {"{shape: Extrude, outline: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2}", 6},
        {"{scale: 2, parts: [{shape: Box}, {shape: Box, solid: false}, {shape: Fern}]}", 8},
    };
    // One percent leaves room for round shapes made of flat sides.
    for (const auto& c : cases) EXPECT_NEAR(Volume(*LoadPart(c.part).Solid()), c.volume, c.volume * 0.01f) << c.part;
}

TEST_F(GeometryTest, EqualModelsShareOneMesh) {
    LoadObjects(R"(
- {name: a, Model: {parts: [{shape: Rock}]}}
- {name: b, Model: {parts: [{shape: Rock}]}, position: [5, 0, 0]}
- {name: other, Model: {parts: [{shape: Rock}], seed: 1}})");
    // The same mesh object, not just an equal one; where the model stands makes no difference to
    // it.
    EXPECT_EQ(SourceAt("/a").Pieces()[0].mesh, SourceAt("/b").Pieces()[0].mesh);
    EXPECT_EQ(SourceAt("/a").Solid(), SourceAt("/b").Solid());
    // Compares the points themselves: another seed must give another rock.
    EXPECT_NE(SourceAt("/a").Solid()->points, SourceAt("/other").Solid()->points);
}

// Those without are drawn with less work.
TEST_F(GeometryTest, ASectionKnowsWhetherItHasMoss) {
    LoadObjects(R"(
- {name: plain, Model: {parts: [{shape: Rock}]}}
- {name: mixed, Model: {parts: [{shape: Rock, moss: 0.6}, {shape: Box, position: [0, 2, 0], material: Unlit}]}})");
    // Keyed by shading, so the parts of a model under test need different shadings to be told
    // apart.
    const auto mossOf = [&](const char* path) {
        std::map<Shading, bool> mossy;
        for (const Mesh::Section& section : SourceAt(path).Pieces()[0].mesh->sections)
            mossy[section.material.shading] = section.mossy;
        return mossy;
    };
    EXPECT_EQ(mossOf("/plain"), (std::map<Shading, bool>{{Shading::Lit, false}}));
    EXPECT_EQ(mossOf("/mixed"), (std::map<Shading, bool>{{Shading::Lit, true}, {Shading::Unlit, false}}));
}

TEST_F(GeometryTest, AFaultyPartIsNamedAndTheRestIsBuilt) {
    const std::pair<const char*, const char*> cases[] = {
        {"{shape: Blob}", "Blob"},
        {"{shape: Box, sise: 2}", "sise"},
        {"{shape: Box, size: [1, 0, 1]}", "size"},
        {"{shape: Cylinder, sides: 0}", "sides"},
        {"{shape: Tube, points: [[0, 0, 0]]}", "points"},
        {"{shape: Lathe}", "profile"},
        {"{shape: Decal, texture: Texture/none.svg}", "none.svg"},
        {"{color: FFFFFF}", "shape"},
    };
    for (const auto& [part, word] : cases) {
        SCOPED_TRACE(part);
        // The sound box after the faulty part must still give its piece.
        EXPECT_EQ(LoadPart(std::string(part) + ", {shape: Box}").Pieces().size(), 1u);
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(word), std::string::npos) << errors[0];
        // The message also has to say which YAML file the mistake is in.
        EXPECT_NE(errors[0].find(".yaml:"), std::string::npos) << errors[0];
    }
}

// The tests below depend on these numbers. The plateau is centred on 0, 10 and measures 12 by 10,
// so its walls stand at x = -6 and 6 and at z = 5 and 15. The ramp climbs from 1 to 4.3 and meets
// the plateau at z = 5. The yard reaches 3.5 and 2.5 to each side of 12, -10.
constexpr std::string_view kIsland = R"(
      {kind: Island, circle: [0, 0, 30], height: 1, beach: 8},
      {kind: Bumps, height: 0.4},
      {kind: Plateau, rect: [0, 10, 12, 10], height: 4.3},
      {kind: Ramp, line: [[0, 1, -5], [0, 4.3, 5]], width: 3},
      {kind: Yard, rect: [12, -10, 7, 5], height: 1.15},
      {kind: Chasm, circle: [-14, -6, 4], height: -5})";

TEST_F(GeometryTest, TerrainKeepsLevelsExactAndWallsSteep) {
    Terrain& land = LoadTerrain(kIsland);
    Random random;
    for (int i = 0; i < 2000; ++i) {
        // Staying below 1 keeps the samples just off the edges.
        const float u = random.Float(-0.99f, 0.99f), v = random.Float(-0.99f, 0.99f);
        ASSERT_EQ(land.HeightAt(12 + 3.5f * u, -10 + 2.5f * v), 1.15f) << "yard " << u << " " << v;
        // z runs from about 7 to 15, clear of the front edge where the ramp arrives.
        ASSERT_EQ(land.HeightAt(6 * u, 11 + 4 * v), 4.3f) << "plateau " << u << " " << v;
        // 2.65 is the middle of 1 and 4.3, and 1.65 half their difference, so v = -1 gives 1 and v
        // = 1 gives 4.3.
        ASSERT_NEAR(land.HeightAt(1.4f * u, 5 * v), 2.65f + 1.65f * v, 0.02f) << "ramp " << u << " " << v;
        // A normal's y is the cosine of the slope, so a smaller value means steeper than 60
        // degrees. x is just outside the wall at 6.
        ASSERT_LT(land.SampleAt(6.25f, 10 + 5 * v).normal.y, CosDegrees(60)) << "wall " << v;
        ASSERT_NEAR(land.HeightAt(30 * SinDegrees(u * 180), 30 * CosDegrees(u * 180)), 0, 0.04f) << "shore " << u;
    }
    EXPECT_EQ(land.HeightAt(-14, -6), -5);
    EXPECT_NEAR(land.HeightAt(900, 0), land.floor, 0.2f);
}

TEST_F(GeometryTest, ALowWallHasNoWayUpWhateverItsOutline) {
    for (const char* region : {"rect: [1, 2, 9, 5], yaw: 17", "circle: [0, 0, 1.2]", "circle: [3, 1, 12], rough: 0.8",
                               "line: [[0, 0], [8, 1], [9, 9], [2, 7]], width: 1.5",
                               "outline: [[0, 0], [14, 1], [4, 4], [12, 12], [-3, 9]], rough: 0.5",
                               "outline: [[0, 0], [14, 1], [4, 4], [12, 12], [-3, 9]], smooth: false"}) {
        for (float edge : {0.15f, 0.5f}) {
            Terrain& land = LoadTerrain(fmt::format("{{kind: Plateau, height: -5.85, edge: {}, {}}}", edge, region));
            ForEachTriangle(*land.Solid(), [&](Vec3 a, Vec3 b, Vec3 c) {
                // Triangles that rise less than 0.2 are no part of the wall; this skips one
                // triangle, not the test.
                if (std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}) < 0.2f) return;
                // A face at 45 degrees has a normal with y = 0.707, above the limit of 0.682, and
                // would fail as a way up.
                EXPECT_LT(Normalized(glm::cross(b - a, c - a)).y, CosDegrees(47))
                    << region << " edge " << edge << " at " << a.x << ", " << a.z;
            });
        }
    }
}

TEST_F(GeometryTest, TerrainIsDrawnAsItCollidesAndWithinItsBudget) {
    Terrain& land = LoadTerrain(kIsland, "- {static: true, position: [6, 0, 5], Model: {footprint: 1}}");
    // No triangle of the ground may look down.
    ForEachTriangle(*land.Solid(), [](Vec3 a, Vec3 b, Vec3 c) { ASSERT_GE(glm::cross(b - a, c - a).y, 0); });
    int triangles = 0;
    for (const MeshPiece& piece : land.Pieces()) {
        const Mesh& mesh = *piece.mesh;
        triangles += mesh.TriangleCount();
        const auto ground =
            std::ranges::find(mesh.sections, Shading::Ground, [](auto& s) { return s.material.shading; });
        ASSERT_NE(ground, mesh.sections.end());
        // A section is a range within the index list that the whole mesh shares.
        for (std::size_t i = ground->firstIndex; i < ground->firstIndex + ground->indexCount; i += 3) {
            Vec3 middle{};
            for (int corner = 0; corner < 3; ++corner)
                middle += mesh.vertices[mesh.indices[i + corner]].position / 3.0f;
            // The corners alone could all lie on the ground while a large triangle cuts through a
            // rise, so its middle is tested.
            ASSERT_NEAR(land.HeightAt(middle.x, middle.z), middle.y, 0.04f);
        }
    }
    // Counts the triangles of all sections, not only those of the ground.
    EXPECT_LT(triangles, 12000);
}

TEST_F(GeometryTest, ScatterStandsOnTheGroundWithinItsLimits) {
    // The scatter stands at 2, 5, 0, and its regions are relative to that: the avoided patch
    // around -14, 10 lies around -12, 10 in the world.
    Terrain& land = LoadTerrain(kIsland, R"(
- {position: [-8, 0, -15], Model: {footprint: 3}}
- name: grass
  position: [2, 5, 0]
  Scatter: {models: [{shape: Tuft}], count: 600, region: {circle: [0, 0, 40]}, avoid: [{rect: [-14, 10, 8, 8]}], on: Turf})");
    const auto pieces = SourceAt("/grass").Pieces();
    EXPECT_EQ(pieces.size(), 600u);
    for (const MeshPiece& piece : pieces) {
        const Vec3 at = At("/grass").ToWorld(Vec3(piece.transform[3]));
        const auto within = [&](float x, float z, float halfX, float halfZ) {
            return std::abs(at.x - x) < halfX && std::abs(at.z - z) < halfZ;
        };
        // The scatter's own height of 5 must not lift the tufts off the ground.
        ASSERT_NEAR(at.y, land.HeightAt(at.x, at.z), 1e-3f);
        ASSERT_LT(glm::length(Flat(at)), 25) << "on the beach";
        ASSERT_FALSE(within(12, -10, 3.5f, 2.5f) || within(0, 0, 1.5f, 5)) << "in the yard or on the ramp";
        ASSERT_FALSE(within(-12, 10, 4, 4) || within(-8, -15, 2, 2)) << "in the avoided patch or under the prop";
        ASSERT_FALSE(within(6.25f, 10, 0.2f, 5)) << "on the wall";
    }
}

// A scene's scatters choose their spots side by side, once the models whose footprints they avoid are placed.
TEST_F(GeometryTest, ScattersArrangedTogetherPlaceAsAlone) {
    const std::string others = R"(
- {name: grass, Scatter: {models: [{shape: Tuft}], count: 300, region: {circle: [0, 0, 30]}, footprint: 0.5}}
- {name: rock, position: [-8, 0, -15], Model: {footprint: 3}}
- {name: tufts, Scatter: {models: [{shape: Tuft}], count: 200, region: {circle: [0, 0, 30]}, spacing: 1, seed: 4}})";
    // Loads the scene afresh for each way, so that no placements are left over from the other.
    const auto placements = [&](bool together) {
        LoadTerrain(kIsland, others);
        if (together) {
            Jobs jobs;
            // The jobs must have run before Pieces is asked for; otherwise the spots would be
            // chosen on demand, as in the run without jobs.
            for (MeshSource* source : GetWorld().FindAllByType<MeshSource>()) source->PlanPlacements(jobs);
            jobs.Run();
        }
        std::vector<Mat4> all;
        for (const char* name : {"/grass", "/tufts"}) {
            for (const MeshPiece& piece : SourceAt(name).Pieces()) all.push_back(piece.transform);
        }
        return all;
    };
    const std::vector<Mat4> alone = placements(false);
    // Guards against comparing two lists that are nearly empty.
    EXPECT_GT(alone.size(), 400u);
    EXPECT_EQ(placements(true), alone);
}

TEST_F(GeometryTest, CliffsLeaveNoGapAndNoLowPlace) {
    for (int seed = 0; seed < 6; ++seed) {
        LoadTerrain(
            kIsland,
            fmt::format("- {{name: wall, Cliffs: {{line: [[-20, -20], [25, -20], [25, 20]], top: 5, seed: {}}}}}",
                        seed));
        const SolidMesh& solid = *SourceAt("/wall").Solid();
        // The line is 45 long on its first leg and 40 on its second, 85 in all.
        for (float along = 0; along <= 85; along += 0.1f) {
            // On the second leg z is along - 65, from -20 at 45 to 20 at 85. The height is the
            // wall's top of 5, so a lower roof does not count.
            const Vec3 point = along < 45 ? Vec3(along - 20, 5, -20) : Vec3(25, 5, along - 65);
            ASSERT_TRUE(IsRoofed(solid, point)) << "seed " << seed << " at " << along;
        }
    }
}

TEST_F(GeometryTest, TheKitBuildsWithoutMistakes) {
    for (const std::string& prefab : GetWorld().GetAssets().List("Prefabs/Kit")) {
        // The size of the literal includes its closing zero, which makes up for the slash: 8
        // characters go, and "Prefabs/Kit/..." becomes "Kit/...".
        GetWorld().Spawn(prefab.substr(std::size("Prefabs")));
    }
    BuildEverything();
    for (const char* scene : {"KitBeach", "KitReef"}) {
        ASSERT_TRUE(GetWorld().LoadSceneNow(scene));
        BuildEverything();
    }
}

}  // namespace
}  // namespace tide
