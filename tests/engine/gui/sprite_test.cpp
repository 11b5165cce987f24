/*
 * Paints sprites loaded from scene text and checks either the pixels of a picture or the order and
 * corners of the quads. Paint asks the Gui for its quads as they stand. PictureOf loads one object
 * at scale 2 and rasterises the texture of the first quad, so its pixel positions are twice the
 * sprite's own.
 */
#include "engine/gui/sprite.h"

#include <gmock/gmock.h>

#include "engine/gui/gui.h"
#include "engine/render/render_system.h"
#include "support/world_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

// Sprites/Samples/flag.svg is 40 x 20: 10 of red, and then blue.
class SpriteTest : public WorldTest {
protected:
    std::vector<Quad> Paint() {
        std::vector<Quad> quads;
        GetWorld().GetSystem<Gui>().Paint(quads);
        return quads;
    }
    Image PictureOf(std::string_view fields) {
        LoadObjects(fmt::format("- {{name: A, scale: 2, Sprite: {{collection: Samples, {}}}}}", fields));
        return Paint().at(0).texture->Paint();
    }
};

TEST_F(SpriteTest, IsRasterisedAtItsSizeOnScreen) {
    // The flag's 40 of width and 10 of red are doubled to 80 and 20. Stretching it to 120 widens
    // the red to 30, doubled to 60, but the sliced sprite keeps its red end at 10, doubled to 20.
    const struct {
        const char* fields;
        int width, redUpTo;
    } cases[] = {
        {"sprite: flag", 80, 20},
        {"sprite: flag, scale: [3, 1, 1]", 240, 60},
        {"sprite: flag, size: [120, 20]", 240, 60},
        {"sprite: sliced_flag, size: [120, 20]", 240, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        const Image image = PictureOf(c.fields);
        ASSERT_EQ(image.width, c.width);
        ASSERT_EQ(image.height, 40);
        EXPECT_EQ(image.At(c.redUpTo - 1, 20), kRed);
        EXPECT_EQ(image.At(c.redUpTo, 20), kBlue);
        EXPECT_EQ(image.At(c.width - 1, 20), kBlue);
    }
}

TEST_F(SpriteTest, LayersAreMirroredPlacedTintedAndWorded) {
    const Image image = PictureOf("sprite: badge_en");
    EXPECT_EQ(image.At(79, 39), kRed);
    EXPECT_EQ(image.At(2, 2), kGreen);
    EXPECT_EQ(image.At(2, 37), kBlue);
    EXPECT_NE(image.pixels, PictureOf("sprite: badge_jp").pixels);

    // Loaded by path, without a Sprite component and so without the object's scale of 2.
    const TexturePtr inTheWorld = GetWorld().GetSystem<RenderSystem>().LoadTexture("Sprites/Samples/badge_en");
    EXPECT_EQ(inTheWorld->Paint().At(1, 1), kGreen);
}

TEST_F(SpriteTest, IsPaintedByDepthAndThenInTreeOrder) {
    LoadObjects(R"(
- {name: Front, position: [1, 0, -1], Sprite: {sprite: white, size: 10, anchor: BottomLeft}}
- name: Parent
  position: [2, 0, 0]
  Sprite: {sprite: white, size: 10, anchor: BottomLeft}
  children:
    - {name: Child, position: [1, 0, 0], Sprite: {sprite: white, size: 10, anchor: BottomLeft}}
    - {name: Off, Sprite: {sprite: white, enabled: false}}
    - {name: Hidden, active: false, Sprite: {sprite: white}}
)");
    std::vector<float> lefts;
    // With this anchor the first corner is at 480 plus the world x: Parent 482, Child 2 + 1 = 483,
    // and Front 481 last because its smaller z is nearer. The disabled and the hidden sprite give
    // no quads.
    for (const Quad& quad : Paint()) lefts.push_back(quad.corners[0].x);
    EXPECT_THAT(lefts, ElementsAre(482, 483, 481));
}

TEST_F(SpriteTest, KeepsItsPictureWhileItIsBeingScaled) {
    LoadObjects("- {name: A, Sprite: {sprite: Samples/flag}}");
    const auto widthAfter = [&](float scale) {
        At("A").SetLocalScale(Vec3(scale));
        Step();
        return Paint().at(0).texture->Paint().width;
    };
    EXPECT_EQ(widthAfter(1), 40);
    EXPECT_EQ(widthAfter(1.1f), 40);
    // The picture is redrawn only once the scale has stood still for a frame: a new 1.2 still
    // shows 40, and the same 1.2 again gives 40 * 1.2 = 48.
    EXPECT_EQ(widthAfter(1.2f), 40);
    EXPECT_EQ(widthAfter(1.2f), 48);
}

TEST_F(SpriteTest, MistakesAreNamedAndChangeNothing) {
    LoadObjects("- {name: A, Sprite: {collection: Samples, sprite: flag}}");
    Sprite& sprite = At("A").Need<Sprite>();
    EXPECT_FALSE(sprite.SetSprite("flog"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("flog")));
    EXPECT_FALSE(sprite.SetSprite("holds_itself"));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("samples.yaml:")));
    EXPECT_EQ(sprite.SpriteName(), "flag");
}

}  // namespace
}  // namespace tide
