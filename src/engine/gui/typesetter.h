#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "engine/gui/compositing.h"
#include "engine/gui/text_style.h"

namespace tide {

// Sets words in the game's font, which is opened when it is first needed.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    // Shrinks the letters as far as it takes to fit `box`, in which a side of 0 sets no limit.
    TextLayout Lay(std::string_view text, const TextStyle& style, Vec2 box);
    // The layout fills `block` pixels in the middle of the image; around them is a margin for outline and shadow.
    Image Rasterise(const TextLayout& layout, const TextStyle& style, PixelCount block);

private:
    struct Fonts;

    Fonts* OpenFonts();
    float WidthInFontSizes(std::string_view text);

    std::unique_ptr<Fonts> mFonts;
    std::mutex mInUse;  // Pictures with words in them may be painted by jobs.
};

}  // namespace tide
