#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/names.h"

namespace tide {

// The tool's answers. It only ever writes JSON.
class Json {
public:
    using Members = std::vector<std::pair<std::string, Json>>;

    Json(bool value) : mText(value ? "true" : "false") {}
    Json(int value) : mText(std::to_string(value)) {}
    Json(double value);
    Json(std::string_view value) : mKind(Kind::String), mText(value) {}
    Json(const std::string& value) : Json(std::string_view(value)) {}
    Json(const char* value) : Json(std::string_view(value)) {}
    Json(Vec3 value) : Json(List({value.x, value.y, value.z})) {}
    template <class E>
    requires std::is_enum_v<E> Json(E value) : Json(EnumName(value)) {}

    static Json List(std::vector<Json> items = {});
    static Json Object(Members members = {});

    void Append(Json item) { mItems.push_back(std::move(item)); }
    void Set(std::string key, Json value);

    // A scalar's text, without quotes.
    const std::string& Text() const { return mText; }
    const std::vector<Json>& Items() const { return mItems; }
    // By a dotted path such as "position.y" or "items.0". Null if there is none.
    const Json* Find(std::string_view path) const;

    // On one line.
    std::string Write() const;

private:
    enum class Kind { Plain, String, List, Object };
    explicit Json(Kind kind, std::vector<Json> items) : mKind(kind), mItems(std::move(items)) {}

    Kind mKind = Kind::Plain;
    std::string mText;
    std::vector<Json> mItems;
    std::vector<std::string> mKeys;  // Of an object's items.
};

}  // namespace tide
