/*
 * Breaks text into lines that fit a box, and draws such a layout as an image. Lay works in the
 * text's own units with a font that stays at one size, and Rasterise sets a second font to the
 * size in pixels, so drawing does not disturb measuring. Both hold mInUse throughout, because the
 * fonts are shared and change as they are used; the helpers rely on that lock. The fonts are
 * opened at the first use.
 */
#include "engine/gui/typesetter.h"

#include <SDL_ttf.h>

#include "engine/base/log.h"
#include "engine/gui/line_breaks.h"
#include "engine/scene/type_info.h"

namespace tide {
namespace {

// From Debian's fonts-mplus.
constexpr const char* kFontFile = "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf";
// Widths are measured at this size and divided by it: 320 pixels are 2.5 font sizes, or 50 units
// at a font size of 20.
constexpr int kMeasuringSize = 128;
// SDL_ttf takes whole points. At 9 dots an inch a point is an eighth of a pixel.
constexpr int kDotsPerInch = 9;
constexpr float kPointsPerPixel = 72.0f / kDotsPerInch;
// In font sizes: from the baseline up to the middle of capitals and kana, and the room left for accents and tails.
constexpr float kBaselineToMiddle = 0.37f;
constexpr float kOverhang = 0.15f;
constexpr float kShrinkStep = 0.95f;
// With steps of 0.95 that makes 24 tries at most, the last at about 0.31.
constexpr float kSmallestShrink = 0.3f;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font OpenFont() {
    Font font(TTF_OpenFont(kFontFile, kMeasuringSize), TTF_CloseFont);
    // Hinting would make a line's length depend on the resolution.
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return font;
}

// Rendered in white, as the colour is given when the line is drawn onto the page.
Image RenderLine(TTF_Font* font, const std::string& line, int outline) {
    if (TTF_GetFontOutline(font) != outline) TTF_SetFontOutline(font, outline);  // It empties the glyph cache.
    return Image::FromSurface(TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}));
}

}  // namespace

void TextStyle::Describe(TypeInfo<TextStyle>& type) {
    type.Field("fontSize", &TextStyle::fontSize).Field("ink", &TextStyle::ink).Field("align", &TextStyle::align);
    type.Field("lineSpacing", &TextStyle::lineSpacing);
    type.Field("outline", &TextStyle::outline).Field("outlineColor", &TextStyle::outlineColor);
    type.Field("shadow", &TextStyle::shadow).Field("shadowColor", &TextStyle::shadowColor);
}

// The order of the members matters: the library is started before the fonts open, and shut down
// after they close.
struct Typesetter::Fonts {
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    } library;
    Font measuring = OpenFont();
    Font drawing = OpenFont();
};

Typesetter::Typesetter() = default;
// Defined here, where Fonts is a complete type, as destroying mFonts needs it.
Typesetter::~Typesetter() = default;

Typesetter::Fonts* Typesetter::OpenFonts() {
    // Kept even if a font failed to open, so opening is tried once and later calls return null
    // straight away.
    if (!mFonts) mFonts = std::make_unique<Fonts>();
    if (mFonts->measuring && mFonts->drawing) return mFonts.get();
    Log::ErrorOnce("Cannot open the font {}: install fonts-mplus", kFontFile);
    return nullptr;
}

float Typesetter::WidthInFontSizes(std::string_view text) {
    int width = 0;
    // Without a font the width stays 0, which Rasterise takes as nothing to draw.
    if (Fonts* fonts = OpenFonts()) TTF_SizeUTF8(fonts->measuring.get(), std::string(text).c_str(), &width, nullptr);
    return float(width) / kMeasuringSize;
}

// Tries ever smaller fonts until the text fits, breaking the lines anew each time since smaller
// letters may need fewer. A side of 0 sets no limit. If nothing fits, the last and smallest try is
// returned and sticks out of the box.
TextLayout Typesetter::Lay(std::string_view text, const TextStyle& style, Vec2 box) {
    const std::lock_guard lock(mInUse);
    TextLayout layout;
    const MeasureText measure = [&](std::string_view piece) { return WidthInFontSizes(piece) * layout.fontSize; };
    for (float shrink = 1; shrink > kSmallestShrink; shrink *= kShrinkStep) {
        // Must come before BreakLines, as `measure` reads the font size from the layout.
        layout.fontSize = style.fontSize * shrink;
        layout.lines = BreakLines(text, box.x, measure);
        layout.size = {0, layout.lines.size() * layout.fontSize * style.lineSpacing};
        for (const std::string& line : layout.lines) layout.size.x = std::max(layout.size.x, measure(line));
        if ((box.x <= 0 || layout.size.x <= box.x) && (box.y <= 0 || layout.size.y <= box.y)) break;
    }
    return layout;
}

Image Typesetter::Rasterise(const TextLayout& layout, const TextStyle& style, PixelCount block) {
    const std::lock_guard lock(mInUse);
    Fonts* fonts = OpenFonts();
    // A layout without width would be divided by below.
    if (!fonts || layout.size.x <= 0) return {};
    // The smaller ratio, so letters keep their shape: a 100x28 layout in a 200x84 block gets 2,
    // not 3.
    const float density = std::min(block.x / layout.size.x, block.y / layout.size.y);
    const float fontPixels = std::max(layout.fontSize * density, 1.0f);
    TTF_Font* font = fonts->drawing.get();
    // 24.3 pixels are 194.4 points, rounded to 194, which is 24.25 pixels.
    TTF_SetFontSizeDPI(font, int(std::lround(fontPixels * kPointsPerPixel)), kDotsPerInch, kDotsPerInch);

    const int outline = int(std::ceil(style.outline * density));
    const int shadow = int(std::ceil(style.shadow * density));
    // The same on all four sides, so the block stays in the middle of the page, where
    // RasteriseWhole expects it. An outline of 3, a shadow of 2 and letters of 30 pixels make 3 +
    // 2 + 5 = 10.
    const int margin = outline + shadow + int(std::ceil(fontPixels * kOverhang));
    Image page(block.x + 2 * margin, block.y + 2 * margin);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        // An empty line has nothing to render but keeps its share of the height.
        if (layout.lines[i].empty()) continue;
        const Image rim = outline > 0 ? RenderLine(font, layout.lines[i], outline) : Image();
        // Rendered after the rim, so the font is back to no outline when its ascent is read below.
        const Image letters = RenderLine(font, layout.lines[i], 0);
        // Each line is centred in an equal strip of the block: for 3 lines in 84 pixels the first
        // middle is at 14, and letters of 20 pixels put the baseline at 21.4.
        const float baseline = (i + 0.5f) * block.y / layout.lines.size() + kBaselineToMiddle * fontPixels;
        // The alignment's number counts halves of the spare width: with 60 to spare, Left, Centre
        // and Right start at 0, 30 and 60. The enum must keep that order.
        const PixelCount place(margin + (block.x - letters.width) * int(style.align) / 2,
                               margin + int(std::lround(baseline)) - TTF_FontAscent(font));
        if (shadow > 0)
            DrawOver(page, outline > 0 ? rim : letters, place - outline + PixelCount(0, shadow), style.shadowColor);
        // The rim reaches out by `outline` on each side, so it starts that much further up and
        // left. Shadow, rim and letters are drawn in this order, each covering the one before.
        DrawOver(page, rim, place - outline, style.outlineColor);
        DrawOver(page, letters, place, style.ink);
    }
    return page;
}

}  // namespace tide
