/*
 * Tests what drawing rests on: camera projection, textures and images, particle counts, skinning,
 * the water mesh, frustum and ground culling, SVG rasterising and letterboxing. The RenderTest
 * cases load YAML scenes into a world and step its frames, while the others call the geometry
 * classes directly, with shapes simple enough to work out by hand. The frustum test is one-sided:
 * a box may be kept needlessly, but one with a corner in view must not be dropped.
 */
#include <gmock/gmock.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <map>

#include "engine/base/random.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/geometry/noise.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/ground_heights.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/skin_renderer.h"
#include "engine/render/water_mesh.h"
#include "engine/render/world_painter.h"
#include "engine/scene/ground.h"
#include "support/world_test.h"

namespace tide {
namespace {

using RenderTest = WorldTest;
using testing::ElementsAre;
using testing::HasSubstr;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01f; }

TEST_F(RenderTest, CamerasConvertBetweenScreenAndWorld) {
    LoadObjects(R"(
- {name: east, position: [0, 2, 0], yaw: 90, Camera: {fieldOfView: 90}}
- {name: flat, position: [0, 0, -10], Camera: {orthographic: true, halfHeight: 270}}
- {name: inset, Camera: {fieldOfView: 90, viewport: [0.5, 0.5, 0.5, 0.5]}}
)");
    // The screen is 960 by 540 with y counted from the bottom, and the third number is the
    // distance along the camera's forward axis. East looks along x, so its right is -z: the second
    // point is 10 ahead, 10 up and 5 right. A field of 90 spans 10 each way at that distance, so
    // it lands at 480 + 5 / 10 * 270 = 615 and at the top edge, 540. Flat maps one unit to one
    // pixel, and inset's centre is (720, 405), so its point lies on the lower edge of the inset.
    const struct {
        const char* camera;
        Vec3 world, screen;
    } cases[] = {
        {"/east", {10, 2, 0}, {480, 270, 10}},
        {"/east", {10, 12, -5}, {615, 540, 10}},
        {"/flat", {-100, 50, 5}, {380, 320, 15}},
        {"/inset", {0, -4, 4}, {720, 270, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.camera);
        const Camera& camera = At(c.camera).Need<Camera>();
        EXPECT_THAT(camera.WorldToScreen(c.world), IsNear(c.screen));
        EXPECT_THAT(camera.ScreenToWorld(c.screen), IsNear(c.world));
    }
}

TEST_F(RenderTest, MissingPicturesAreReportedOnlyWhenNeeded) {
    RenderSystem& system = GetWorld().GetSystem<RenderSystem>();
    // Asking for a picture that is not there gives null and logs nothing. An object that names it,
    // as below, gets the message, with the line it stands on.
    EXPECT_EQ(system.FindTexture("Texture/none"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre());

    LoadObjects("- {name: thing, Renderer: {materials: [{texture: Texture/none}]}}");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("Test.yaml:2"), HasSubstr("Texture/none"))));
    EXPECT_TRUE(Image::FromBitmap("not a picture").IsEmpty());
}

TEST_F(RenderTest, ParticlesLiveOutTheirTimeAfterTheSystemStops) {
    LoadObjects(R"(
- {name: puff, ParticleSystem: {emitters: [{burst: 5, life: 0.5}]}}
- {name: stream, ParticleSystem: {playsWhenShown: false, emitters: [{rate: 20, life: 1}]}}
)");
    const ParticleSystem& puff = At("/puff").Need<ParticleSystem>();
    ParticleSystem& stream = At("/stream").Need<ParticleSystem>();
    EXPECT_EQ(puff.LiveCount(), 5);
    EXPECT_EQ(stream.LiveCount(), 0);

    // Two seconds outlast both lives, so puff's particles are gone and stream has settled at rate
    // times life, 20 * 1.
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
        stream.Play();  // As the character does: it must not restart.
        Step();
    }
    EXPECT_EQ(puff.LiveCount(), 0);
    EXPECT_NEAR(stream.LiveCount(), 20, 1);

    stream.Stop();
    StepSeconds(0.5f);
    EXPECT_NEAR(stream.LiveCount(), 10, 1);
    // With time standing still the particles must not age, however many frames pass: the ten left
    // after half their life are still there two seconds later.
    GetWorld().SetTimeScale(0);
    StepSeconds(2);
    EXPECT_NEAR(stream.LiveCount(), 10, 1);
    GetWorld().SetTimeScale(1);
    // The youngest particles had half a second left, so 0.6 outlasts them by a tenth.
    StepSeconds(0.6f);
    EXPECT_EQ(stream.LiveCount(), 0);
}

TEST_F(RenderTest, SkinFollowsItsBonesByWeight) {
    LoadObjects("- {name: arm, position: [5, 0, 0], children: [{name: elbow, position: [0, 1, 0]}]}");
    SkinRenderer& skin = At("/arm").Add<SkinRenderer>();
    // The second bone carries a move down by 1, which takes a vertex from the arm's space into the
    // elbow's before the elbow's own pose is applied. Without it the elbow's offset would count
    // twice.
    skin.bones = {{At("/arm")}, {At("/arm/elbow"), Compose(kDown, kNoRotation, Vec3(1))}};
    const Vertex hand{.position = {0, 2, 0}};
    // Both vertices are the same hand, so they differ only by weights: the first follows bone 1
    // alone, the second bones 0 and 1 by half each.
    const MeshPart part{.mesh = std::make_shared<Mesh>(Mesh{.vertices = {hand, hand}}),
                        .weights = std::make_shared<std::vector<SkinWeights>>(
                            std::vector<SkinWeights>{{{1}, {1}}, {{0, 1}, {0.5f, 0.5f}}})};

    At("/arm/elbow").SetLocalEuler({90, 0, 0});
    std::vector<Vertex> posed;
    skin.Pose(part, posed);
    // In the elbow's space the hand is at (0, 1, 0). The turn by 90 about x makes that (0, 0, 1),
    // and the elbow stands at (5, 1, 0).
    EXPECT_THAT(posed[0].position, IsNear(Vec3(5, 1, 1)));
    EXPECT_THAT(posed[0].normal, IsNear(kForward));
    // Halfway between where the arm alone would leave it, (5, 2, 0), and where the elbow takes it,
    // (5, 1, 1).
    EXPECT_THAT(posed[1].position, IsNear(Vec3(5, 1.5f, 0.5f)));
}

// The surface is cut only where land is near, and the map of shores holds the depth and the gap to rock finely.
TEST(WaterMeshTest, CoversTheWaterWithoutCracksOrWaste) {
    // An island round the origin: the depth is negative on land, 0 at 30 m, and grows by 0.2 a
    // metre until it levels off at 6, which is 60 m out.
    constexpr float kIslandRadius = 30, kSlope = 0.2f, kHorizon = 1024;
    const DepthAt depthAt = [](Vec2 point) { return std::min((glm::length(point) - kIslandRadius) * kSlope, 6.0f); };
    Waterline waterline({});
    MeshBuilder rock;
    // The block reaches 2 m each way from its centre, so the rock meets the water between x = 48
    // and x = 52.
    rock.Block(glm::translate(Mat4(1), {50, 0, 0}), Vec3(2), 0, Vec3(0.5f));
    waterline.Trace(rock.Build(), Mat4(1));
    const WaterSurface surface = BuildOpenWater({}, depthAt, waterline, false);
    const Mesh& mesh = surface.mesh;
    EXPECT_LT(mesh.TriangleCount(), 2000);

    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edgeUses;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        // Pairs each corner with the next one of its triangle, the last with the first: index 5
        // goes with 3. The smaller index comes first, so both neighbours of an edge count under
        // the same key.
        ++edgeUses[std::minmax(mesh.indices[i], mesh.indices[i / 3 * 3 + (i + 1) % 3])];
    }
    for (const auto& [edge, uses] : edgeUses) {
        const Vec2 middle = Flat(mesh.vertices[edge.first].position + mesh.vertices[edge.second].position) / 2.0f;
        // An edge used once is allowed where the surface ends, over land or at the outer border.
        // Anywhere else it means that two triangles meet without sharing their vertices.
        const bool isRim = depthAt(middle) < 0 || std::max(std::abs(middle.x), std::abs(middle.y)) == kHorizon;
        ASSERT_TRUE(uses == 2 || isRim) << "a crack at " << middle.x << ", " << middle.y;
    }
    // A triangle that is partly dry is at most some 4 m from the water.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        Vec2 middle{};
        for (std::size_t j = i; j < i + 3; ++j) middle += Flat(mesh.vertices[mesh.indices[j]].position) / 3.0f;
        // On this slope -1.2 is the height of the land 6 m inside the shore, (24 - 30) * 0.2.
        ASSERT_GT(depthAt(middle), -6 * kSlope) << "waste at " << middle.x << ", " << middle.y;
    }

    ASSERT_TRUE(surface.shores);
    const auto sampleAt = [&](const ShoreMap& map, Vec2 point) {
        // Takes the nearest node and does not blend, so the points asked for below must lie on
        // nodes for the exact comparison to hold. In a sample x is the depth and y the distance to
        // the rock.
        const glm::ivec2 node(glm::round(point / ShoreSquare::kSpacing));
        EXPECT_TRUE(map.square.Contains(node));
        return map.samples[map.square.IndexOf(node)];
    };
    // Where the bed lies level short of the deepest colour, it is blended between fewer questions, and as deep.
    const DepthAt shallower = [&](Vec2 point) { return std::min(depthAt(point), 5.0f); };
    const std::optional<ShoreMap> level = BuildOpenWater({}, shallower, waterline, false).shores;
    ASSERT_TRUE(level);
    // The last point is 54.58 m out and 4.92 deep, just short of where the second bed turns level,
    // so a blend reaching across that edge would show.
    for (const Vec2 point : {Vec2(30.5f, 0), Vec2(0, -45), Vec2(-100, 80), Vec2(-100.5f, 80.5f), Vec2(54.5f, 3)}) {
        EXPECT_FLOAT_EQ(sampleAt(*surface.shores, point).x, depthAt(point)) << point.x << ", " << point.y;
        EXPECT_FLOAT_EQ(sampleAt(*level, point).x, shallower(point)) << point.x << ", " << point.y;
    }
    // The distance is negative inside the rock: its face is at x = 52, so 51 gives -1, 53 gives 1
    // and 51.5 gives -0.5. At 60 the rock is 8 m off, and the value stops at the reach.
    EXPECT_NEAR(sampleAt(*surface.shores, {51, 0}).y, -1, 0.01f);
    EXPECT_NEAR(sampleAt(*surface.shores, {53, 0}).y, 1, 0.01f);
    EXPECT_NEAR(sampleAt(*surface.shores, {51.5f, 1}).y, -0.5f, 0.01f);
    EXPECT_EQ(sampleAt(*surface.shores, {60, 0}).y, Waterline::kReach);
}

// What the frustum says must agree with the corners in clip space: a triangle that it wrongly leaves out is a hole.
TEST(FrustumTest, HoldsAndTouchesAgreeWithClipSpace) {
    const Mat4 worldToClip =
        glm::perspectiveLH_NO(1.0f, 16.0f / 9.0f, 0.3f, 200.0f) * glm::lookAtLH(Vec3(2, 3, -5), Vec3(10, 0, 30), kUp);
    const Frustum frustum(worldToClip);
    const auto inside = [&](Vec3 point) {
        const Vec4 clip = worldToClip * Vec4(point, 1);
        // This projection keeps depth between -w and w like the other two axes, so one test serves
        // all three. Behind the eye w is negative and nothing passes.
        return glm::all(glm::lessThanEqual(glm::abs(Vec3(clip)), Vec3(clip.w)));
    };
    // A fixed seed gives the same boxes on each run, so a failure can be repeated.
    Random random(7);
    int held = 0, straddling = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vec3 centre(random.Float(-60, 60), random.Float(-20, 20), random.Float(-20, 220));
        const Vec3 half(random.Float(0.1f, 8), random.Float(0.1f, 8), random.Float(0.1f, 8));
        const Bounds box{centre - half, centre + half};
        int corners = 0;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number pick the sign on each axis: corner 5 is +x, -y, +z.
            corners += inside(centre + half * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1));
        }
        // Checked in one direction: Holds may say no to a box that is inside, but a yes must mean
        // that all eight corners are.
        if (frustum.Holds(box)) {
            ASSERT_EQ(corners, 8) << centre.x << ", " << centre.y << ", " << centre.z;
            ++held;
        }
        // One corner in view is enough to demand a touch, from the box and from the sphere round
        // it. A box with no corner in view is left open, since it may still cross the frustum.
        if (corners > 0) {
            ASSERT_TRUE(frustum.Touches(box));
            ASSERT_TRUE(frustum.Touches(centre, glm::length(half)));
            straddling += corners < 8;
        }
        ASSERT_TRUE(!inside(centre) || frustum.Touches(centre, 0));
    }
    // Without enough boxes of both kinds the assertions in the loop would pass by never being
    // reached.
    EXPECT_GT(held, 50);
    EXPECT_GT(straddling, 50);
    // The point is 2 m behind the eye along z, which is 1.94 against the direction of view. With
    // the near plane 0.3 ahead the gap is 2.24, so a radius of 1.9 falls short and 2.3 reaches it.
    EXPECT_FALSE(frustum.Touches(Vec3(2, 3, -7), 1.9f));  // Behind the eye.
    EXPECT_TRUE(frustum.Touches(Vec3(2, 3, -7), 2.3f));
}

// A ridge 5 m high along x at z = 10, on flat land.
struct Ridge final : Ground {
    // Falls evenly to 0 at z = 7 and z = 13; at 11.5 it is 5 * (1 - 0.5) = 2.5.
    float HeightAt(float, float z) override { return 5 * std::max(0.0f, 1 - std::abs(z - 10) / 3); }
};

TEST(GroundHeightsTest, TellWhatAHillHidesFromTheEye) {
    Ridge ridge;
    const GroundHeights heights(ridge, {{-20, 0, -20}, {20, 0, 30}});
    // What counts is the height of the line of sight where it crosses z = 10. In the first case it
    // is 1.5 there, under the crest of 5; from an eye at 20 it is 10.5 and passes over.
    const struct {
        Vec3 eye, point;
        bool isHidden;
    } cases[] = {
        {{0, 2, 0}, {0, 1, 20}, true},      // Behind the ridge.
        {{0, 2, 0}, {0, -1, 13}, true},     // Sunk into its far side.
        {{0, 2, 0}, {0, 1, 5}, false},      // Before it.
        {{0, 20, 0}, {0, 1, 20}, false},    // Looked down on from high above.
        {{0, 2, 0}, {0, 5.2f, 10}, false},  // Standing on its crest.
        {{0, 2, 0}, {-8, 1, -15}, false},   // Away from it.
        {{0, 2, 60}, {0, 1, 80}, false},    // Beyond the ground that is known.
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(heights.Hides(cases[i].eye, cases[i].point), cases[i].isHidden) << "case " << i;
    }
}

TEST(GroundHeightsTest, TellWhenAHillHidesAWholeBox) {
    Ridge ridge;
    const GroundHeights heights(ridge, {{-20, 0, -20}, {20, 0, 30}});
    const Vec3 eye(0, 2, 0);
    // The line from the eye over the crest climbs 0.3 a metre: it is 6.8 high at z = 16 and 8 at z
    // = 20. A top at 1 stays below it and one at 9 does not. In the last case the eye, at a height
    // of 2, is under the ridge, which is 3.33 high at z = 9, and then nothing may be called
    // hidden.
    const struct {
        Vec3 eye;
        Bounds box;
        bool isHidden;
    } cases[] = {
        {eye, {{-3, 0, 16}, {3, 1, 20}}, true},         // Behind the ridge.
        {eye, {{-3, 0, 16}, {3, 9, 20}}, false},        // Its top rises over the ridge.
        {eye, {{-3, 0, 12}, {3, 1, 14}}, true},         // Down its far side.
        {eye, {{-3, 0, 7.5f}, {3, 3, 12}}, false},      // A wall against it, whose box takes in the ridge.
        {eye, {{-3, 0, -2}, {3, 1, 20}}, false},        // Round the eye.
        {{0, 2, 9}, {{-3, 0, 16}, {3, 1, 20}}, false},  // From within the ridge.
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(heights.HidesWhole(cases[i].eye, cases[i].box), cases[i].isHidden) << "case " << i;
    }
}

// A large drawing is rasterised in bands of rows, which must make up the drawing made whole. The whole one drifts
// along its long slanting edges by a fraction of a pixel, so they differ a little there; a band a row out of place
// doubles that.
TEST(SvgTest, LargeDrawingsMadeInBandsMatchTheWhole) {
    // The second box starts away from the origin, so the bands must keep the drawing's own offset
    // as well as their rows.
    for (const char* box : {"0 0 600 700", "-50 40 600 700"}) {
        SCOPED_TRACE(box);
        const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}">
  <circle cx="300" cy="380" r="240" stroke="#2aa9a6" stroke-width="60" fill="none"/>
  <path d="M40 60L560 690M560 90L60 700" stroke="#fff6e2" stroke-width="9" stroke-linecap="round"/>
  <rect x="250" y="120" width="100" height="500" fill="#ffd66e" fill-opacity="0.6"/>
</svg>)",
                                            box);
        const Image banded = Image::FromSvg(svg), whole = Image::FromSvg(svg, 600, 700);
        ASSERT_EQ(banded.width, 600);
        ASSERT_EQ(banded.height, 700);
        ASSERT_EQ(whole.pixels.size(), banded.pixels.size());
        int difference = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
            const Pixel a = whole.pixels[i], b = banded.pixels[i];
            difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
        }
        // The sum runs over four channels of every pixel, so this allows a mean difference of less
        // than one step in 255.
        EXPECT_LT(float(difference) / float(4 * whole.pixels.size()), 1.0f);
    }
}

TEST(LetterboxTest, CentresThePictureAndKeepsItsShape) {
    // The smaller of the two ratios sets the scale. For 1920 by 1200 it is 2, which leaves 120
    // rows, 60 on each side; for 1000 by 270 it is 0.5, which leaves 520 columns, 260 on each
    // side.
    for (const auto& [window, expected] :
         {std::pair(Vec2(1920, 1200), Vec4(0, 60, 1920, 1080)), std::pair(Vec2(1000, 270), Vec4(260, 0, 480, 270))}) {
        const Rect box = Letterbox({960, 540}, window);
        EXPECT_EQ(Vec4(box.x, box.y, box.width, box.height), expected);
    }
}

}  // namespace
}  // namespace tide
