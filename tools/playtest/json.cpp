/*
 * Builds JSON values and writes them as one line of text. A scalar holds its text, while lists and
 * objects hold their items in a vector. An object's keys lie in a second vector, matched by index,
 * which is why Set extends both.
 */
#include "playtest/json.h"

#include <fmt/core.h>

namespace tide {
namespace {

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += static_cast<unsigned char>(c) < ' ' ? fmt::format("\\u{:04x}", int(c)) : std::string(1, c);
    }
    return quoted + '"';
}

}  // namespace

// Rounds to four decimals, so 1.23456 is written as 1.2346. Adding 0.0 turns a negative zero into
// a plain one, and infinities and NaN, which JSON cannot express, become null.
Json::Json(double value)
    : mText(std::isfinite(value) ? fmt::format("{}", std::round(value * 1e4) / 1e4 + 0.0) : "null") {}

Json Json::List(std::vector<Json> items) { return Json(Kind::List, std::move(items)); }

Json Json::Object(Members members) {
    Json object(Kind::Object, {});
    for (auto& [key, value] : members) object.Set(std::move(key), std::move(value));
    return object;
}

// Appends without looking for the key, so a key set twice is written twice and Find returns the
// first.
void Json::Set(std::string key, Json value) {
    mKeys.push_back(std::move(key));
    mItems.push_back(std::move(value));
}

const Json* Json::Find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        // A Vec3 is stored as a list, so its first three items also answer to x, y and z:
        // "position.y" finds item 1.
        const bool isAxis = i < 3 && name == std::string_view("xyz").substr(i, 1);
        if (mKind == Kind::Object ? name != mKeys[i] : name != std::to_string(i) && !isAxis) continue;
        return dot == path.npos ? &mItems[i] : mItems[i].Find(path.substr(dot + 1));
    }
    return nullptr;
}

std::string Json::Write() const {
    if (mKind == Kind::Plain) return mText;
    if (mKind == Kind::String) return Quote(mText);
    std::string inner;
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        inner += (i ? ", " : "") + (mKind == Kind::Object ? Quote(mKeys[i]) + ": " : "") + mItems[i].Write();
    }
    return mKind == Kind::Object ? "{" + inner + "}" : "[" + inner + "]";
}

}  // namespace tide
