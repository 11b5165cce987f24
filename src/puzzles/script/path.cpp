/*
 * Puts together object paths and flat lists of them from text, returning new values and leaving
 * the operands as they were.
 */
#include "puzzles/script/path.h"

namespace tide::puzzles {

Path::Path(std::string_view text) : mText(text) {}

Path Path::operator/(std::string_view child) const { return *this + "/" + child; }

Path Path::operator+(std::string_view suffix) const { return Path(mText + std::string(suffix)); }

// Each `#` is replaced, without padding: "row#/stone#" with 12 gives "row12/stone12".
Path Path::Nth(int number) const {
    Path result;
    for (const char letter : mText) result.mText += letter == '#' ? std::to_string(number) : std::string(1, letter);
    return result;
}

// Both ends are included; a `first` above `last` gives an empty list.
Paths Path::Range(int first, int last) const {
    Paths range;
    for (int number = first; number <= last; ++number) range.mPaths.push_back(Nth(number));
    return range;
}

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole text is the name. The
// view is valid only while this path lives.
std::string_view Path::Name() const { return std::string_view(mText).substr(mText.rfind('/') + 1); }

Paths::Paths(Path path) { mPaths.push_back(std::move(path)); }

Paths::Paths(std::initializer_list<Paths> lists) {
    for (const Paths& list : lists) mPaths.insert(mPaths.end(), list.begin(), list.end());
}

}  // namespace tide::puzzles
