/*
 * Renders small scenes through the real OpenGL ES path and checks single pixels of the result. The
 * fixture opens an unseen window, whose context the painter needs, and then creates the painter;
 * Picture draws a frame and reads it back, and Seen finds the pixel where a world point appears.
 * The tests cover camera order and fog, shadows, materials, particle pictures, lamps and the
 * shores of the sea. The later ones also cover rehearsing, where the shaders of a scene's first
 * frame are compiled on other contexts.
 */
#include "engine/render/world_painter.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/device/window.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/skin_renderer.h"
#include "support/world_test.h"

namespace tide {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// Draws real pictures, 160 by 90, with no display.
class WorldPainterTest : public WorldTest {
protected:
    void SetUp() override {
        // The picture is set to 160 by 90 before the painter exists; the fixed pixel positions in
        // the tests rest on that size.
        Restart({.screenWidth = 160, .screenHeight = 90});
        std::string error;
        mWindow = Window::OpenUnseen(error);
        ASSERT_TRUE(mWindow) << error;
        mPainter = WorldPainter::Create(GetWorld(), error);
        ASSERT_TRUE(mPainter) << error;
    }

    // Draws without stepping the world, so no game time passes between two pictures.
    Image Picture() {
        mPainter->Draw();
        return mPainter->ReadPicture();
    }

    // Needs an object named camera at the root of the scene. It draws anew on each call, so a
    // change made just before is already in the picture.
    Pixel Seen(Vec3 point) {
        const Vec3 pixel = At("/camera").Need<Camera>().WorldToScreen(point);
        const Image picture = Picture();
        // The camera counts rows from the bottom and the image from the top: of 90 rows, 45
        // becomes 44.
        return picture.At(int(pixel.x), picture.height - 1 - int(pixel.y));
    }

    // Declared before the painter, so it is destroyed after it and the context outlives what was
    // made in it.
    std::unique_ptr<Window> mWindow;
    std::unique_ptr<WorldPainter> mPainter;
};

struct RedFog : Component {
    void OnBeforeCameraRender() override {
        ++pictures;
        GetSystem<RenderSystem>().fog = {true, 0, 1, {1, 0, 0}};
    }
    // The fog belongs to the whole render system, so it has to be switched off again or the next
    // camera would draw with it.
    void OnAfterCameraRender() override { GetSystem<RenderSystem>().fog.enabled = false; }

    int pictures = 0;
};

TEST_F(WorldPainterTest, CamerasDrawByDepthWithTheirOwnFogAndCoveredOnesAreSkipped) {
    LoadObjects(R"(
- {name: inset, Camera: {depth: 2, viewport: [0, 0, 0.5, 1]}}
- {name: camera, Camera: {depth: 1}}
- {name: covered, Camera: {depth: 0}}
- {name: wall, position: [0, 0, 4], Model: {parts: [{shape: Box, size: [10, 10, 1], color: 00FF00, material: Unlit}]}}
)");
    const RedFog &covered = At("/covered").Add<RedFog>(), &middle = At("/camera").Add<RedFog>();
    const Image picture = Picture();
    // The inset covers the left half and draws after the fogged camera, so it shows the wall in
    // its own green. Column 120 belongs to the fogged camera alone.
    EXPECT_EQ(picture.At(40, 45), kGreen);
    EXPECT_EQ(picture.At(120, 45), kRed);
    EXPECT_EQ(middle.pictures, 1);
    // The camera above it fills the screen, so this one is passed over entirely and not even its
    // callbacks run.
    EXPECT_EQ(covered.pictures, 0);
}

TEST_F(WorldPainterTest, ShadowsFollowWhatMovesAndHidesEvenIfItWasStatic) {
    for (const char* isStatic : {"false", "true"}) {
        SCOPED_TRACE(isStatic);
        LoadObjects(fmt::format(R"(
- {{name: camera, position: [0, 12, 0], rotation: [90, 0, 0], Camera: {{}}}}
- {{name: sun, rotation: [45, 90, 0], Environment: {{}}}}
- {{name: floor, static: true, Model: {{parts: [{{shape: Box, size: [24, 0.1, 24], color: FFFFFF}}]}}}}
- {{name: slab, static: {}, position: [0, 3, 0], Model: {{parts: [{{shape: Box, size: [2, 0.2, 2], color: FFFFFF}}]}}}}
)",
                                isStatic));
        // The sun shines along x and down at 45 degrees, so a slab 3 m up throws its shadow 3 m to
        // the side, at x = 3. The floor is white, and a red value below 190 counts as shade.
        const auto isShaded = [&](float x, float z) { return Seen({x, 0, z}).r < 190; };
        EXPECT_TRUE(isShaded(3, 0));
        EXPECT_FALSE(isShaded(3, 4));

        At("/slab").SetPosition({0, 3, 4});
        EXPECT_FALSE(isShaded(3, 0));
        EXPECT_TRUE(isShaded(3, 4));

        // Turned half round, the light goes towards -x, and the shadow changes sides while the
        // slab stays at z = 4.
        At("/sun").SetEuler({45, 270, 0});
        EXPECT_TRUE(isShaded(-3, 4));
        // Hiding must take the shadow away as well, even from a slab marked static, whose shadow
        // might otherwise be kept from an earlier frame.
        At("/slab").Hide();
        EXPECT_FALSE(isShaded(-3, 4));
    }
}

// Each lands in a patch of its own, and those are drawn side by side before they are copied into the map.
TEST_F(WorldPainterTest, ShadowsOfThingsThatMoveTogetherEachLandWhereTheyShould) {
    LoadObjects(R"(
- {name: camera, position: [0, 12, 0], rotation: [90, 0, 0], Camera: {}}
- {name: sun, rotation: [45, 90, 0], Environment: {}}
- {name: floor, static: true, Model: {parts: [{shape: Box, size: [24, 0.1, 24], color: FFFFFF}]}}
- {name: near, position: [0, 3, -4], Model: {parts: [{shape: Box, size: [2, 0.2, 2], color: FFFFFF}]}}
- {name: far, position: [0, 3, 4], Model: {parts: [{shape: Box, size: [2, 0.2, 2], color: FFFFFF}]}}
)");
    const auto isShaded = [&](float x, float z) { return Seen({x, 0, z}).r < 190; };
    EXPECT_TRUE(isShaded(3, -4));
    EXPECT_TRUE(isShaded(3, 4));

    // Both slabs move by 4 before the next picture is drawn, so their shadows go from x = 3 to x =
    // -1 within one frame. Checking the two rows apart shows a shadow that landed in the other's
    // place.
    At("/near").SetPosition({-4, 3, -4});
    At("/far").SetPosition({-4, 3, 4});
    for (const float z : {-4.0f, 4.0f}) {
        SCOPED_TRACE(z);
        EXPECT_FALSE(isShaded(3, z));
        EXPECT_TRUE(isShaded(-1, z));
        EXPECT_FALSE(isShaded(-5, z));
    }
}

// A figure's shadow is cast by a coarser copy of it, which is never seen.
TEST_F(WorldPainterTest, AStandInCastsTheShadowAndIsNotSeen) {
    LoadObjects(R"(
- {name: camera, position: [0, 12, 0], rotation: [90, 0, 0], Camera: {}}
- {name: sun, rotation: [45, 90, 0], Environment: {}}
- {name: floor, static: true, Model: {parts: [{shape: Box, size: [24, 0.1, 24], color: FFFFFF}]}}
- {name: figure}
)");
    const auto slab = [](Vec3 at, bool isSeen) {
        MeshBuilder mesh;
        mesh.Block(glm::translate(Mat4(1), at), {1, 0.1f, 1}, 0, Vec3(0.2f));
        // The two flags are opposites here: the part that is seen casts nothing, and the part that
        // casts is not drawn. They lie 8 m apart so that each can be checked by itself.
        return MeshPart{.mesh = std::make_shared<Mesh>(mesh.Build()), .castsShadow = !isSeen, .isSeen = isSeen};
    };
    At("/figure").Add<SkinRenderer>().SetBuilder([&] {
        return std::vector{slab({0, 3, -4}, true), slab({0, 3, 4}, false)};
    });
    const auto isShaded = [&](float x, float z) { return Seen({x, 0, z}).r < 190; };
    EXPECT_LT(Seen({0, 3, -4}).r, 100);
    EXPECT_FALSE(isShaded(3, -4));
    // The view passes through the unseen part to the lit floor behind it. Its shadow falls 3 m
    // aside and does not darken this spot.
    EXPECT_GT(Seen({0, 3, 4}).r, 190);
    EXPECT_TRUE(isShaded(3, 4));
}

TEST_F(WorldPainterTest, ARendererDressesTheModelBesideIt) {
    LoadObjects(R"(
- {name: camera, Camera: {backdrop: Color, background: 0000FF}}
- {name: box, static: true, position: [0, 0, 4], Renderer: {}, Model: {parts: [{shape: Box, color: FFFFFF, material: Unlit}]}}
)");
    const Vec3 box = At("/box").Position();
    Renderer& renderer = At("/box").Need<Renderer>();
    // Red multiplies the box's white. The box is static, so a material changed after loading must
    // still reach the picture.
    renderer.GetMaterial().color = {1, 0, 0};
    EXPECT_EQ(Seen(box), kRed);

    // The renderer's red stays and this white adds nothing but its alpha: half red over the blue
    // backdrop gives about 128 in both channels.
    renderer.GetMaterial().SetProperty(Material::kMainColor, Color{1, 1, 1, 0.5f});
    EXPECT_NEAR(Seen(box).r, 128, 2);
    EXPECT_NEAR(Seen(box).b, 128, 2);

    renderer.SetEnabled(false);
    EXPECT_EQ(Seen(box), kBlue);
}

TEST_F(WorldPainterTest, AViewOfTheWorldIsPaintedUprightAndNeedsNoCamera) {
    LoadObjects(
        "- {name: roof, position: [0, 3, 4], Model: {parts: [{shape: Box, size: [6, 6, 1], color: FF0000, "
        "material: Unlit}]}}");
    // The view has no position given, so it looks ahead from the origin, where the box fills the
    // upper half from y = 0. Row 0 is the top of an image, so row 4 shows the box and row 28 the
    // backdrop.
    const Image picture = mPainter->PaintView({.lens = {.backdrop = Backdrop::Color, .background = {0, 0, 1}}}, 32, 32);
    EXPECT_EQ(picture.At(16, 4), kRed);
    EXPECT_EQ(picture.At(16, 28), kBlue);
}

// Scaled into the middle of a window of another shape, between black bars.
TEST_F(WorldPainterTest, ThePictureLiesUprightInTheWindow) {
    LoadObjects(R"(
- {name: camera, Camera: {}}
- {name: top, position: [0, 2.5, 4], Model: {parts: [{shape: Box, size: [20, 5, 1], color: FF0000, material: Unlit}]}}
- {name: bottom, position: [0, -2.5, 4], Model: {parts: [{shape: Box, size: [20, 5, 1], color: 00FF00, material: Unlit}]}}
)");
    ASSERT_EQ(mWindow->Size(), Vec2(64, 64));
    mPainter->Draw();
    mPainter->Present(64, 64);
    // The picture is 64 by 36, from 14 up, as the window counts its rows.
    const auto windowAt = [](int y) {
        Pixel pixel;
        // Framebuffer 0 is the window itself, and glReadPixels counts its rows from the bottom.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(32, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel;
    };
    EXPECT_EQ(windowAt(5), kBlack);
    // The picture takes rows 14 to 49, and its middle is at 32. Row 20 therefore lies in the lower
    // half and row 44 in the upper; green and red would change places if it were upside down. Rows
    // 5 and 58 fall in the bars.
    EXPECT_EQ(windowAt(20), kGreen);
    EXPECT_EQ(windowAt(44), kRed);
    EXPECT_EQ(windowAt(58), kBlack);
}

// A picture painted when a splash is first seen would cost that frame several milliseconds.
TEST_F(WorldPainterTest, TheScenesParticlePicturesArePaintedBeforeTheyAreSeen) {
    LoadObjects(R"(
- {name: camera, Camera: {}}
- {name: splash, active: false, position: [0, 0, 4], ParticleSystem: {emitters: [{burst: 5, life: 9}]}}
)");
    int paints = 0;
    // The recipe is given before the first draw of the scene, since it is then that the pictures
    // are painted.
    At("/splash").Need<ParticleSystem>().emitters[0].picture = Texture::FromRecipe("drop", [&] {
        ++paints;
        return Image(4, 4, {255, 255, 255, 255});
    });
    Picture();
    // The splash is still hidden here, so the painting did not wait for it to be seen; showing it
    // must not paint it a second time.
    EXPECT_EQ(paints, 1);

    At("/splash").Show();
    Picture();
    EXPECT_EQ(paints, 1);
}

TEST_F(WorldPainterTest, EveryShaderCompilesInEverySetting) {
    for (const char* sky : {"Storm", "Underwater"}) {
        for (const PaintQuality quality : {PaintQuality(), PaintQuality::Best()}) {
            // Puts the sky, the sea, land, a lamp, a mural and a figure in one scene, so that a
            // single frame needs the shaders of all of them. It is loaded again for each quality,
            // four times in all.
            LoadObjects(fmt::format(R"(
- {{name: camera, position: [0, -1, -5], Camera: {{}}}}
- prefab: Sky/{}
- {{name: water, Sea: {{}}, Terrain: {{}}, Lamp: {{}}}}
- prefab: Kit/Mural
- prefab: Figure/Body
)",
                                    sky));
            mPainter->SetQuality(quality);
            // A pixel in the middle that is not black shows that something was drawn, and the
            // errors are read after the frame, as drawing is what compiles the shaders.
            EXPECT_NE(Picture().At(80, 45), kBlack);
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        }
    }
}

// More lamps than the shaders take lie nearer, over the camera and out of the picture: the one within it must still
// light the box below it.
TEST_F(WorldPainterTest, ALampLightsWhatIsNearItInThePicture) {
    // These hang 2 m above the camera, which looks down, while the lamp in the picture is about 12
    // m from it. Chosen by distance to the camera alone, they would crowd it out.
    std::string above;
    for (int i = 0; i < 7; ++i) {
        above +=
            fmt::format("- {{position: [{}, 14, 0], Lamp: {{color: 00FF00, range: 1, halo: 0, flicker: 0}}}}\n", i);
    }
    LoadObjects(R"(
- {name: camera, position: [0, 12, 0], rotation: [90, 0, 0], Camera: {}}
- {name: lit, position: [3, 0, 0], Model: {parts: [{shape: Box, size: [1, 0.2, 1], color: 808080}]}}
- {name: unlit, position: [-3, 0, 0], Model: {parts: [{shape: Box, size: [1, 0.2, 1], color: 808080}]}}
- {name: lamp, position: [3, 0.5, 0], Lamp: {color: FF0000, brightness: 3, range: 2.5, halo: 0, flicker: 0}}
)" + above);
    const Pixel near = Seen({3, 0.2f, 0}), far = Seen({-3, 0.2f, 0});
    EXPECT_GT(near.r, far.r + 20);
    // The seven lamps are green and reach only 1 m, so neither box may gain any green from them.
    // The one lamp within reach is red, and its box lies 6 m from the other.
    EXPECT_EQ(near.g, far.g);
}

// Rehearsed, the first frame of a scene compiles its shaders on other contexts: it must still draw all it would have,
// shadows and shores among them, and compile nothing wrong.
TEST_F(WorldPainterTest, AFirstFrameRehearsedElsewhereIsDrawnAsOneThatIsNot) {
    // Loads the whole scene afresh and draws it once, so each call gives the first frame of a new
    // scene.
    const auto firstPicture = [&] {
        LoadObjects(R"(
- {name: camera, position: [0, 6, -6], rotation: [40, 0, 0], Camera: {}}
- prefab: Sky/Storm
- {name: sun, rotation: [45, 90, 0], Environment: {}}
- {name: water, position: [0, -0.5, 0], Sea: {}, Terrain: {}, Lamp: {}}
- {name: floor, static: true, Model: {parts: [{shape: Box, size: [8, 0.4, 8], color: FFFFFF}]}}
- {name: slab, position: [0, 2, 0], Model: {parts: [{shape: Box, size: [2, 0.2, 2], color: FFFFFF}]}}
- prefab: Kit/Mural
- prefab: Figure/Body
)");
        return Picture();
    };
    mPainter->RehearseOn(*mWindow);
    const Image rehearsed = firstPicture();
    // Makes sure that shaders really were compiled elsewhere; otherwise the comparison below would
    // set two plain frames side by side.
    EXPECT_GT(mPainter->Stats().rehearsed, 20);

    std::string error;
    // The scene is the same but the painter is new, so it has none of the shaders of the first and
    // has not been told to rehearse.
    mPainter = WorldPainter::Create(GetWorld(), error);
    const Image plain = firstPicture();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    int differing = 0;
    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) differing += plain.At(x, y) != rehearsed.At(x, y);
    }
    // The two pictures must agree in every pixel, with no tolerance: a single thing left out of
    // the rehearsed frame counts.
    EXPECT_EQ(differing, 0);
}

// Where the sea cannot reach, things are drawn without the work of its shores: a box that stands 0.2 m above the water
// is drawn with it, and one 0.3 m above without. It must look the same.
TEST_F(WorldPainterTest, ThingsOutOfTheSeasReachLookAsTheyWouldWithinIt) {
    const auto face = [&](float seaLevel) {
        LoadObjects(fmt::format(R"(
- {{name: camera, position: [0, 1.5, -4], rotation: [12, 0, 0], Camera: {{}}}}
- prefab: Sky/Storm
- {{name: sun, rotation: [45, 160, 0], Environment: {{}}}}
- {{name: water, position: [0, {}, 0], Sea: {{}}}}
- {{name: box, static: true, position: [0, 0.8, 0], Model: {{parts: [{{shape: Box, size: [1.2, 1.2, 1.2], color: D08040, moss: 0.5, grain: 1}}]}}}}
)",
                                seaLevel));
        const Camera& camera = At("/camera").Need<Camera>();
        // Two opposite corners of a patch on the front of the box, which stands at z = -0.6. Only
        // this patch is compared, because the water round the box does differ between the two
        // levels.
        const Vec3 low = camera.WorldToScreen({-0.4f, 0.6f, -0.6f}), high = camera.WorldToScreen({0.4f, 1.3f, -0.6f});
        const Image picture = Picture();
        std::vector<Pixel> pixels;
        for (int y = int(low.y); y < int(high.y); ++y) {
            // The patch is walked from the bottom up, as the camera counts, and each row is turned
            // over for the image.
            for (int x = int(low.x); x < int(high.x); ++x) pixels.push_back(picture.At(x, picture.height - 1 - y));
        }
        return pixels;
    };
    // The bottom of the box is at 0.8 - 0.6 = 0.2, so a sea at 0 leaves 0.2 m below it and a sea
    // at -0.1 leaves 0.3.
    const std::vector<Pixel> within = face(0), beyond = face(-0.1f);
    // Two empty patches would be equal as well, so the patch has to hold a fair number of pixels.
    EXPECT_GT(within.size(), 200u);
    EXPECT_EQ(within, beyond);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// Only the first frame of a scene, even when no camera draws the world, as behind a menu; and only while the driver is
// slow to compile. What counts as slow is chosen here: an hour is never, and no time at all is always.
TEST_F(WorldPainterTest, TheFirstFrameOfASceneIsRehearsedWhileTheDriverIsSlow) {
    GetWorld().GetSystem<RenderSystem>().overlay = [](std::vector<Quad>& quads) {
        quads.push_back(Quad::Covering({10, 10, 20, 20}, nullptr, {1, 0, 0}));
    };
    constexpr std::string_view kBox = "- {name: box, Model: {parts: [{shape: Box}]}}\n";
    const std::string seen = fmt::format("{}- {{name: camera, position: [0, 1, -4], Camera: {{}}}}", kBox);
    // One painter goes through all the scenes, and what it has learnt of the driver carries over,
    // so their order matters. The third scene starts with the driver taken for quick and so is not
    // rehearsed, but its first frame finds every compile slower than no time at all. The fourth
    // and fifth are then rehearsed, the fifth without a camera.
    const struct {
        std::chrono::milliseconds slow;
        std::string_view objects;
        std::vector<bool> rehearsed;  // Each frame of the scene.
    } scenes[] = {
        {std::chrono::hours(1), kBox, {true, false, false}},  // Until the driver is known to be quick.
        {std::chrono::hours(1), kBox, {false, false}},
        {std::chrono::milliseconds(0), seen, {false, false}},  // Its first frame finds the driver slow.
        {std::chrono::milliseconds(0), seen, {true, false}},
        {std::chrono::milliseconds(0), kBox, {true, false}},
    };
    for (const auto& scene : scenes) {
        // Sets the limit for the coming scene but does not clear what is known: the second scene,
        // with the same limit as the first, is no longer rehearsed.
        mPainter->RehearseOn(*mWindow, scene.slow);
        LoadObjects(std::string(scene.objects));
        for (const bool rehearsed : scene.rehearsed) {
            mPainter->Draw();
            // The count is that of the frame just drawn, so it must be back at 0 on the second
            // frame of a scene.
            EXPECT_EQ(mPainter->Stats().rehearsed > 0, rehearsed);
        }
    }
}

// Uses the plain WorldTest, which does not go through the fixture that opens a window. Create must
// then return nothing and say in the error what it needs.
TEST_F(WorldTest, PaintingWithoutAContextIsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(WorldPainter::Create(GetWorld(), error));
    EXPECT_THAT(error, testing::HasSubstr("OpenGL ES 3.0"));
}

}  // namespace
}  // namespace tide
