/*
 * Splits a script line into words, checks them against a usage and turns a command's outcome into
 * JSON. Arguments::Match compares the word count first and then each word through Fits, which
 * tests numeric places with the same ParseNumber that Arguments::Number later relies on.
 */
#include "playtest/command.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace tide {
namespace {

bool Fits(std::string_view word, std::string_view pattern) {
    // The added bars force a whole-word match: with the pattern on|off, the word "of" is sought as
    // |of| and not found.
    if (pattern.front() >= 'a') return fmt::format("|{}|", pattern).find(fmt::format("|{}|", word)) != pattern.npos;
    for (const std::string_view anyWord : {"PATH", "FILE", "SCENE", "HANDLER", "WORD"}) {
        if (pattern == anyWord) return true;
    }
    return Arguments::ParseNumber(word).has_value();
}

}  // namespace

Json Reply::ToJson() const {
    Json json = Json::Object({{"ok", !mError}});
    if (mError) json.Set("error", *mError);
    for (const auto& [key, value] : mMembers) json.Set(key, value);
    return json;
}

std::optional<float> Arguments::ParseNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool Arguments::Match(std::string_view usage) const {
    const bool repeats = usage.ends_with("...");
    const std::vector<std::string> patterns = SplitWords(usage.substr(0, usage.size() - (repeats ? 3 : 0)));
    if (repeats ? mWords.size() < patterns.size() : mWords.size() != patterns.size()) return false;
    for (std::size_t i = 0; i < mWords.size(); ++i) {
        // When the last pattern repeats, min holds the index there: for WORD... and three words,
        // each is tested against pattern 0.
        if (!Fits(mWords[i], patterns[std::min(i, patterns.size() - 1)])) return false;
    }
    return true;
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // The # is looked for only where a word would begin, so a#b stays one word.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

}  // namespace tide
