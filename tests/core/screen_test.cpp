/*
 * Loads small scenes on a chosen screen and checks how far objects, sprites, rects and colliders
 * are scaled to it, and which text page or sprite name a language gives. The scaling tests share
 * kTallScreen, whose factors are 2 across and 3 up; as the two differ, a mixed-up axis or a wrong
 * choice between the smaller and the larger factor shows in the result. Each test starts its own
 * world before it looks anything up.
 */
#include "core/screen/auto_scale_sprite.h"
#include "core/screen/auto_text_setter.h"
#include "core/screen/sprite_localization.h"
#include "core/utility.h"
#include "engine/gui/canvas.h"
#include "engine/physics/colliders.h"
#include "support/managers_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

MATCHER_P(IsNear, expected, testing::PrintToString(std::array{expected.x, expected.y, expected.z})) {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    // The tolerance is on the distance over all three axes together; it lets 1.333333 stand for
    // 4/3.
    return glm::distance(Vec3(arg), Vec3(expected)) < 1e-3f;
}

using ScreenTest = ManagersTest;

// Twice as wide as the design, and three times as high.
const DeviceProfile kTallScreen{.screenWidth = 1920, .screenHeight = 1620};

TEST_F(ScreenTest, EachComponentFitsItsObjectOnce) {
    // In the UseMax rows of AutoScaleRectGui the object grows by 3 on a screen that is only 2
    // times as wide, and one edge is held in place. The left edge, 10 - 50 = -40, belongs at -80,
    // which is 70 - 150. With scalingCenter Right it is the right edge: 60 belongs at 120, which
    // is -30 + 150.
    const struct {
        const char* component;
        // A row that leaves out the last two expects the sprite scale to stay 1 and the rect to
        // stay 100 by 100.
        Vec3 position, objectScale, spriteScale{1}, rect{100, 100, 0};
    } cases[] = {
        {"AutoScale3DGUI: {}", {20, 30, 9}, {2, 2, 1.125f}},
        {"AutoScale3DGUI: {scalingMode: UseMax3D}", {20, 30, 16}, {3, 3, 3}},
        {"AutoScale3DGUIXY: {scalingMode: UseMax}", {20, 30, 9}, {2, 3, 1.333333f}},
        {"AutoScale3DGUIXY: {ZScaleFlag: true}", {20, 30, 8}, {2, 3, 1}},
        {"AutoScalePosition: {}", {20, 30, 8}, Vec3(1)},
        {"AutoScaleSprite: {}", {20, 30, 8}, Vec3(1), {2, 2, 1}},
        {"AutoScaleSprite: {mScaleXY: true}", {20, 30, 8}, Vec3(1), {2, 3, 1}},
        {"AutoScaleSpriteXY: {}", {20, 30, 8}, Vec3(1), {2, 3, 1}},
        {"AutoScaleSpriteXY: {m_ChangeFlagXY: false}", {20, 30, 8}, Vec3(1), {2, 2, 1}},
        {"AutoScaleSpriteXY: {m_ChangeFlagXY: false, scalingMode: UseMax}", {30, 30, 8}, Vec3(1), {3, 3, 1}},
        {"AutoScaleRectGui: {scalingMode: UseMax}", {70, 30, 9}, {3, 3, 1.333333f}},
        {"AutoScaleRectGui: {scalingMode: UseMax, scalingCenter: Right}", {-30, 30, 9}, {3, 3, 1.333333f}},
        {"AutoScaleRectGui: {scalingMode: UseIndividual}", {20, 30, 9}, {2, 3, 1.333333f}},
        {"AutoScaleRectScrollGui: {scalingMode: UseMin3D}", {20, 30, 16}, Vec3(1), Vec3(1), {200, 200, 0}},
        {"ScrollVerticalAutoScaleWidth: {}", {10, 10, 8}, Vec3(1), Vec3(1), {200, 300, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        // The component's text is an argument, not part of the format string, so its braces are
        // single while those around it are doubled.
        Start(fmt::format("- {{name: It, position: [10, 10, 8], Sprite: {{}}, CanvasRect: {{}}, {}}}", c.component),
              kTallScreen);
        // Coming back from hidden must not scale a second time, which would take x from 20 to 40.
        At("It").Hide(), At("It").Show(), Step();
        EXPECT_THAT(At("It").Position(), IsNear(c.position));
        EXPECT_THAT(At("It").LocalScale(), IsNear(c.objectScale));
        EXPECT_THAT(At("It").Need<Sprite>().Scale(), IsNear(c.spriteScale));
        EXPECT_THAT(Vec3(At("It").Need<CanvasRect>().size, 0), IsNear(c.rect));
    }
}

// Group has no sprite, so the search for the top one has to pass through it to reach Sign.
TEST_F(ScreenTest, ASpriteBelowAnotherIsScaledEvenlyByTheTopOne) {
    Start(R"(
- name: Sign
  Sprite: {}
  AutoScaleSprite: {}
  children: [{name: Group, children: [{name: Star, position: [10, 10, 0], Sprite: {}, AutoScaleSprite: {}}]}]
- name: Button
  Sprite: {}
  BoxCollider: {centre: [10, 10, 0], size: [10, 10, 1]}
  AutoScaleSpriteButton: {}
)",
          kTallScreen);
    At("Sign").Need<AutoScaleSprite>().Scaling();
    SceneObject& star = At("Sign/Group/Star");
    // Star moves by the even factor 2 on both axes, from 10, 10 to 20, 20 and not to 20, 30,
    // though its own component still answers 2, 3.
    EXPECT_THAT(star.LocalPosition(), IsNear(Vec3(20, 20, 0)));
    EXPECT_THAT(star.Need<Sprite>().Scale(), IsNear(Vec3(2, 2, 1)));
    EXPECT_EQ(star.Need<AutoScaleSprite>().Scale(), Vec2(2, 3));
    // The centre follows each axis, 10 * 2 and 10 * 3, while the size grows evenly by 2.
    EXPECT_THAT(At("Button").Need<BoxCollider>().Centre(), IsNear(Vec3(20, 30, 0)));
    EXPECT_THAT(At("Button").Need<BoxCollider>().Size(), IsNear(Vec3(20, 20, 1)));
}

TEST_F(ScreenTest, TheGuiCameraIsLookedUpAgainInTheNextScene) {
    Start();
    EXPECT_EQ(Utility::GetResolutionScale(), Vec2(1));
    // This camera's native size is half the 960 by 540 design, so the scale doubles; a camera
    // remembered from the first scene would still give 1.
    LoadObjects("- {name: GUICamera, ScreenCamera: {nativeResolution: [480, 270]}}");
    EXPECT_EQ(Utility::GetResolutionScale(), Vec2(2));
}

TEST_F(ScreenTest, TextsComeByPageInTheSystemLanguage) {
    Start(R"(
- {name: Book, Label: {}, AutoTextSetter: {textFileName: test_book, pageNum: 3}}
- {name: Ring, CanvasLabel: {}, AutoTextSetter: {textFileName: test_book, pageNum: 3, isLoop: true}}
)",
          {.language = Language::Japanese});
    const auto turn = [&](std::string_view name, std::string_view method) {
        At(name).Send(method);
        return At(name).Need<Label>().Text();
    };
    // Without isLoop the pages stop at both ends; with it, the first page leads back to the third
    // and the third on to the first.
    EXPECT_EQ(turn("Book", "PrevPage"), "一");
    EXPECT_EQ(turn("Book", "NextPage"), "二");
    EXPECT_EQ(turn("Book", "NextPage"), "三");
    EXPECT_EQ(turn("Book", "NextPage"), "三");
    EXPECT_TRUE(At("Book").Need<AutoTextSetter>().IsLasPage());
    EXPECT_EQ(turn("Ring", "PrevPage"), "三");
    EXPECT_EQ(turn("Ring", "NextPage"), "一");

    // Each load that finds no text says so.
    for (int load = 0; load < 2; ++load) At("Book").Need<AutoTextSetter>().LoadText(7);
    // A page without text empties the label instead of leaving the last page on it.
    EXPECT_EQ(At("Book").Need<Label>().Text(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("Missing:Text/jp/test_book_7", "Missing:Text/jp/test_book_7"));
}

TEST_F(ScreenTest, OnlyTheOtherLanguagesSuffixIsSwapped) {
    Restart({.language = Language::Other});
    for (auto [name, expected] : {std::pair{"sign_jp", "sign_en"}, {"sign_en", "sign_en"}, {"jp", "jp"}}) {
        std::string localized;
        // The return value says whether the name was changed, but the output is filled in either
        // way. "jp" has no underscore before it and stays as it is. The std::string makes this
        // compare text, not pointers.
        EXPECT_EQ(SpriteLocalization::MakeLocalizedSpriteName(name, localized), std::string(name) != expected);
        EXPECT_EQ(localized, expected);
    }
}

}  // namespace
}  // namespace tide
