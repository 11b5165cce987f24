/*
 * Compares the mipmap levels computed by SmallerLevels with those the OpenGL driver generates for
 * the same picture. Scribble supplies the picture; DriversLevels uploads it, has the driver fill
 * in the smaller levels and reads each one back. The GL calls need a current context, so the
 * unseen window has to be opened before them and stay open until the test ends.
 */
#include "engine/render/mipmap.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <random>

#include "engine/device/window.h"

namespace tide {
namespace {

Image Scribble(int width, int height) {
    // Seeded from the size alone, so a failing size gives the same noise on each run.
    std::mt19937 random(width * 31 + height);
    Image image(width, height);
    for (Pixel& pixel : image.pixels) {
        pixel = {std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
    }
    return image;
}

// What the driver makes of the picture, read back level by level.
std::vector<Image> DriversLevels(const Image& image) {
    GLuint texture = 0, frame = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    std::vector<Image> levels;
    // Sides halve, rounding down but not below 1, until both are 1: 5 x 4 gives 2 x 2 and then 1 x
    // 1. Level 0 is the picture itself and is left out.
    for (int level = 1, width = image.width, height = image.height; width > 1 || height > 1; ++level) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        Image& read = levels.emplace_back(width, height);
        // OpenGL ES has no call to read a texture back directly, so each level is attached to a
        // framebuffer and read from there.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, read.pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &frame);
    glDeleteTextures(1, &texture);
    return levels;
}

TEST(MipmapTest, LevelsAreTheDriversOwnBitForBit) {
    std::string error;
    const std::unique_ptr<Window> window = Window::OpenUnseen(error);
    ASSERT_TRUE(window) << error;
    // Odd sides too, at the first level or further down (100 is 25 at the third), and long thin ones.
    for (const auto& [width, height] :
         {std::pair(256, 128), std::pair(384, 6), std::pair(1, 16), std::pair(3, 3), std::pair(5, 4), std::pair(7, 9),
          std::pair(100, 100), std::pair(175, 11), std::pair(1400, 320)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const Image image = Scribble(width, height);
        const std::vector<Image> levels = SmallerLevels(image), expected = DriversLevels(image);
        // Has to hold before the loop, which indexes both lists by the same number.
        ASSERT_EQ(levels.size(), expected.size());
        for (std::size_t level = 0; level < expected.size(); ++level) {
            EXPECT_EQ(levels[level].width, expected[level].width) << "level " << level + 1;
            EXPECT_EQ(levels[level].height, expected[level].height) << "level " << level + 1;
            EXPECT_EQ(levels[level].pixels, expected[level].pixels) << "level " << level + 1;
        }
    }
    EXPECT_THAT(SmallerLevels(Image(1, 1)), testing::IsEmpty());
}

}  // namespace
}  // namespace tide
