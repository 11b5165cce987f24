/*
 * Checks where text is broken into lines, and how a label fits its text into a box. The line break
 * test measures width in letters, so its expectations do not depend on a font.
 */
#include <gmock/gmock.h>

#include "engine/gui/label.h"
#include "engine/gui/line_breaks.h"
#include "support/world_test.h"

namespace tide {
namespace {

float CountLetters(std::string_view text) {
    // UTF-8 continuation bytes look like 10xxxxxx and are skipped, so the three bytes of 宝 count
    // as one letter.
    return float(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

TEST(LineBreakTest, BreaksWhereAReaderExpects) {
    // A width of 0 means no limit, and a word wider than the limit overflows rather than splits.
    // あいうえ would fit in 4, but 。 may not start a line, so え moves down with it.
    const struct {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"no limit at all", 0, {"no limit at all"}},
        {"one\n\ntwo\n", 10, {"one", "", "two"}},
        {"no word is left alone", 18, {"no word is", "left alone"}},
        {"an unbreakable word", 5, {"an", "unbreakable", "word"}},
        {"宝箱の鍵を見つけた。", 8, {"宝箱の鍵を", "見つけた。"}},
        {"短い動画を見て、このヒントを開きますか？", 16, {"短い動画を見て、", "このヒントを開きますか？"}},
        {"あいうえ。おかきく", 4, {"あいう", "え。", "おかきく"}},
        {"アイウキャク", 4, {"アイウ", "キャク"}},
        {"漢字「鍵穴」", 4, {"漢字", "「鍵穴」"}},
    };
    for (const auto& c : cases) EXPECT_EQ(BreakLines(c.text, c.width, CountLetters), c.lines) << c.text;
}

using LabelTest = WorldTest;

TEST_F(LabelTest, WrapsAndThenShrinksToStayInItsBox) {
    LoadObjects("- {name: Words, Label: {box: [200, 60], fontSize: 20}}");
    Label& label = At("Words").Need<Label>();
    const std::pair<const char*, bool> cases[] = {
        {"Two lines will do for these words.", false},
        {"But these are far too many words for the two lines that the box has room for.", true},
        {"Donaudampfschifffahrtsgesellschaft", true},
        {"この文章は長すぎるので、文字を小さくしないと箱に入りません。", true},
    };
    for (const auto& [text, shrinks] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.Shrinkage() < 1, shrinks) << text;
        // The lower bound catches text that was shrunk much further than the box demands.
        EXPECT_THAT(label.Bounds().width, testing::AllOf(testing::Gt(120), testing::Le(200))) << text;
        EXPECT_LE(label.Bounds().height, 60) << text;
    }
}

}  // namespace
}  // namespace tide
