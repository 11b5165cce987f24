#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"

namespace tide {

template <class T>
class TypeInfo;

enum class TextAlign { Left, Centre, Right };

// Lengths are in the units of whatever holds the text.
struct TextStyle {
    static void Describe(TypeInfo<TextStyle>& type);

    float fontSize = 20;
    Color ink;
    TextAlign align = TextAlign::Centre;
    float lineSpacing = 1.4f;  // In font sizes.
    float outline = 0;
    Color outlineColor = Color::FromHex(0x000000);
    float shadow = 0;  // How far below the letters it falls.
    Color shadowColor = Color::FromHex(0x000000, 0.3f);
};

// Text broken into lines. It does not depend on the screen's resolution.
struct TextLayout {
    std::vector<std::string> lines;
    float fontSize = 0;
    Vec2 size{};
};

}  // namespace tide
