/*
 * Breaks text into lines for a given width, one paragraph at a time. Split cuts a paragraph into
 * pieces wherever a rule allows a break, Fill packs the pieces into lines, and FillEvenly narrows
 * the width to even those lines out. BreakParagraph does this with phrases and, if they need
 * several lines, with whole clauses too, and picks between the two.
 */
#include "engine/gui/line_breaks.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace tide {
namespace {

constexpr std::u32string_view kNeverFirst =
    U" 　、。，．・：；？！ー〜～…‥）」』】〉》々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?!)";
constexpr std::u32string_view kNeverLast = U"（「『【〈《(";
constexpr std::u32string_view kEndsPhrase = U" 　、。，．・？！…）」』】";
constexpr std::u32string_view kEndsClause = U"、。？！";
// These begin words such as お金 more often than they end one.
constexpr std::u32string_view kHonorifics = U"おご";
constexpr int kBalancingSteps = 8;

struct Piece {
    std::string_view text;
    float width;          // With the spaces at its end,
    float widthAtTheEnd;  // and without them.
};

bool Holds(std::u32string_view set, char32_t letter) { return set.find(letter) != set.npos; }
bool IsHiragana(char32_t letter) { return letter >= U'ぁ' && letter <= U'ゖ'; }

// Reads the letter at `offset` and moves past it.
char32_t NextLetter(std::string_view text, std::size_t& offset) {
    // Decodes UTF-8: the leading ones of the first byte give the length. For あ, E3 81 82, the
    // length is 3 and the bits join to 0x3042. ASCII has no leading ones and is taken as it is.
    // Text that ends inside a letter stops the loop early.
    const std::uint8_t lead = text[offset++];
    const int length = std::countl_one(lead);
    char32_t letter = lead & (0x7F >> length);
    for (int i = 1; i < length && offset < text.size(); ++i) letter = letter << 6 | (text[offset++] & 0x3F);
    return letter;
}

bool MayBreakLetters(char32_t before, char32_t after) {
    return !Holds(kNeverFirst, after) && !Holds(kNeverLast, before);
}

// A Japanese phrase is a word and the hiragana that follow it.
bool MayBreakWords(char32_t before, char32_t after) {
    // 私は学校 may break after は, where hiragana gives way to another script.
    const bool particleEnds = IsHiragana(before) && !Holds(kHonorifics, before) && !IsHiragana(after);
    const bool isPunctuated = Holds(kEndsPhrase, before) || Holds(kNeverLast, after);
    // を is a break even when more hiragana follow. Spaces end a phrase but never begin one, so
    // they stay with the word before them.
    return MayBreakLetters(before, after) && (isPunctuated || before == U'を' || particleEnds);
}

bool MayBreakClauses(char32_t before, char32_t after) {
    return MayBreakLetters(before, after) && Holds(kEndsClause, before);
}

// For nothing but spaces the search gives npos, and npos + 1 wraps to 0, which leaves an empty
// text.
std::string_view TrimEnd(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

std::vector<Piece> Split(std::string_view text, bool (*mayBreak)(char32_t, char32_t), const MeasureText& measure) {
    std::vector<Piece> pieces;
    const auto add = [&](std::string_view piece) {
        pieces.push_back({piece, measure(piece), measure(TrimEnd(piece))});
    };
    std::size_t begin = 0;
    char32_t before = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t here = offset;
        const char32_t letter = NextLetter(text, offset);
        // At the start there is no letter before, so no break is tried.
        if (here > 0 && mayBreak(before, letter)) {
            add(text.substr(begin, here - begin));
            begin = here;
        }
        before = letter;
    }
    // Runs for empty text as well, so there is always at least one piece, and an empty paragraph
    // keeps its line.
    add(text.substr(begin));
    return pieces;
}

// A Japanese phrase that is too long for a line is split between letters. An English word stays whole.
std::vector<Piece> PiecesOf(std::string_view paragraph, float width, const MeasureText& measure) {
    const auto mayBreakJapanese = [](char32_t before, char32_t after) {
        // One of the two letters has to lie at or above the ideographic space, so two Latin
        // letters are never parted.
        return MayBreakLetters(before, after) && std::max(before, after) >= U'　';
    };
    std::vector<Piece> pieces;
    for (const Piece& word : Split(paragraph, MayBreakWords, measure)) {
        if (word.widthAtTheEnd <= width) {
            pieces.push_back(word);
        } else {
            std::ranges::copy(Split(word.text, mayBreakJapanese, measure), std::back_inserter(pieces));
        }
    }
    return pieces;
}

std::vector<std::string> Fill(const std::vector<Piece>& pieces, float width) {
    std::vector<std::string> lines;
    float used = 0;
    for (const Piece& piece : pieces) {
        // Spaces at the end of a line do not count: at width 100 with 55 used, a piece of 50 that
        // is 45 without its space still fits. A piece wider than the line gets its own line and
        // sticks out.
        if (lines.empty() || used + piece.widthAtTheEnd > width) {
            lines.emplace_back();
            used = 0;
        }
        lines.back() += piece.text;
        used += piece.width;
    }
    return lines;
}

// Finds the narrowest width that needs no more lines than the full width does.
std::vector<std::string> FillEvenly(const std::vector<Piece>& pieces, float width) {
    // Halves the range between a width that needs too many lines and one that does not. Pieces of
    // 30, 30, 30 and 10 at width 90 would fill lines of 90 and 10. Trial 45 needs three lines and
    // is refused, 67.5 needs two and is kept, and the lines become 60 and 40. `width` always holds
    // a width that works, so the last Fill cannot add a line.
    const std::size_t count = Fill(pieces, width).size();
    float tooNarrow = 0;
    for (int step = 0; count > 1 && step < kBalancingSteps; ++step) {
        const float trial = (tooNarrow + width) / 2;
        (Fill(pieces, trial).size() > count ? tooNarrow : width) = trial;
    }
    return Fill(pieces, width);
}

// Japanese reads best when it is broken at its punctuation, so that wins if it costs no extra line.
std::vector<std::string> BreakParagraph(std::string_view paragraph, float width, const MeasureText& measure) {
    std::vector<std::string> byWords = FillEvenly(PiecesOf(paragraph, width, measure), width);
    if (byWords.size() == 1) return byWords;
    const std::vector<Piece> clauses = Split(paragraph, MayBreakClauses, measure);
    // Clauses are not split any further, so a single one that is too wide rules them all out.
    const bool allFit = std::ranges::all_of(clauses, [&](const Piece& piece) { return piece.widthAtTheEnd <= width; });
    return allFit && Fill(clauses, width).size() <= byWords.size() ? FillEvenly(clauses, width) : byWords;
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, float width, const MeasureText& measure) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::string_view paragraph = text.substr(0, text.find('\n'));
        // Also drops the newline, which the last paragraph may lack. "a\n\nb" gives three lines,
        // but a newline at the very end adds none.
        text.remove_prefix(std::min(paragraph.size() + 1, text.size()));
        // Without a width only the newlines break, and spaces at the end stay.
        if (width <= 0) {
            lines.emplace_back(paragraph);
            continue;
        }
        for (const std::string& line : BreakParagraph(paragraph, width, measure)) {
            // Trimmed only now, because Fill needs the spaces between pieces that share a line.
            lines.emplace_back(TrimEnd(line));
        }
    }
    return lines;
}

}  // namespace tide
