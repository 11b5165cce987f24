#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

using MeasureText = std::function<float(std::string_view)>;

// Splits UTF-8 text at its newlines, and further so that no line is wider than `width` (0 for no limit). English
// breaks between words and Japanese between phrases, never before closing punctuation or a small kana nor after an
// opening bracket. The lines of a paragraph come out about equally long, so that no word is left alone at the end.
std::vector<std::string> BreakLines(std::string_view text, float width, const MeasureText& measure);

}  // namespace tide
