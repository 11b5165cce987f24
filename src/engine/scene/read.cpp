/*
 * Turns the scalars, lists and maps of scene data into typed values, with an overload for each
 * kind of target. Numbers pass through Parse, and the vector overloads share ReadVector, which
 * hands the items of a list back to the float overload. Data of the wrong form is reported through
 * Expected, which names both what was wanted and what was found. ExpectList and ExpectMap let the
 * header's container templates check the form before they touch any element.
 */
#include "engine/scene/read.h"

#include <fmt/core.h>

#include <charconv>

namespace tide {
namespace {

void Expected(const Data& data, std::string_view what) {
    const std::string found = data.IsScalar() ? fmt::format("'{}'", data.Text())
                              : data.IsList() ? fmt::format("a list of {}", data.Items().size())
                              : data.IsMap()  ? "a map"
                                              : "nothing";
    data.Error(fmt::format("expected {}, found {}", what, found));
}

// The number must take up the whole text: "12" passes, while "12px", " 12" and an out-of-range
// number fail. `value` is written only on success. The isfinite test is needed because from_chars
// accepts "inf" and "nan" for a float.
template <class Number, class... Base>
bool Parse(std::string_view text, Number& value, Base... base) {
    Number parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed, base...);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(double(parsed))) return false;
    value = parsed;
    return true;
}

template <class Vector>
void ReadVector(const Data& data, Vector& value) {
    // A lone 2 read into a Vec3 gives (2, 2, 2). A list must have exactly one item per axis, and
    // an item that is no number leaves just its own axis as it was.
    if (float all = 0; Parse(data.Text(), all)) {
        value = Vector(all);
    } else if (detail::ExpectList(data, Vector::length())) {
        for (int i = 0; i < Vector::length(); ++i) Read(data.Items()[i], value[i], nullptr);
    }
}

}  // namespace

void Read(const Data& data, bool& value, SceneObject*) {
    const std::string& text = data.Text();
    if (text != "true" && text != "false" && text != "1" && text != "0") return Expected(data, "true or false");
    value = text == "true" || text == "1";
}

void Read(const Data& data, int& value, SceneObject*) {
    // 1.5 is refused rather than cut to 1, because parsing stops at the point and leaves text
    // over.
    if (!Parse(data.Text(), value)) Expected(data, "a whole number");
}

void Read(const Data& data, float& value, SceneObject*) {
    if (!Parse(data.Text(), value)) Expected(data, "a number");
}

void Read(const Data& data, std::string& value, SceneObject*) {
    if (!data.IsScalar()) return Expected(data, "a text");
    value = data.Text();
}

void Read(const Data& data, Vec2& value, SceneObject*) { ReadVector(data, value); }
void Read(const Data& data, Vec3& value, SceneObject*) { ReadVector(data, value); }
void Read(const Data& data, Vec4& value, SceneObject*) { ReadVector(data, value); }

void Read(const Data& data, Color& value, SceneObject*) {
    if (const std::size_t count = data.Items().size(); count == 3 || count == 4) {
        // Alpha starts at 1, so a list of three channels gives an opaque colour.
        Vec4 channels(1);
        for (std::size_t i = 0; i < count; ++i) Read(data.Items()[i], channels[int(i)], nullptr);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    std::string_view hex = data.Text();
    if (hex.starts_with('#')) hex.remove_prefix(1);
    unsigned bits = 0;
    if ((hex.size() != 6 && hex.size() != 8) || !Parse(hex, bits, 16)) return Expected(data, "a colour");
    // Eight digits end in alpha: FF800080 splits into the colour FF8000 and the alpha 128 / 255,
    // about 0.5.
    value = hex.size() == 6 ? Color::FromHex(bits) : Color::FromHex(bits >> 8, float(bits & 255) / 255);
}

void Read(const Data& data, Rect& value, SceneObject*) {
    // Starts from the present numbers, so that writing them back after a failed read changes
    // nothing.
    Vec4 numbers(value.x, value.y, value.width, value.height);
    ReadVector(data, numbers);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Read(const Data& data, LayerMask& value, SceneObject*) {
    // Cleared first, so the names replace the old mask. A lone name is walked as a list of one.
    value = {};
    for (const Data& name : data.IsList() ? data.Items() : std::span(&data, 1)) value = value | ReadAs<Layer>(name);
}

void Read(const Data& data, Data& value, SceneObject*) { value = data; }

void Read(const Data& data, Handle<SceneObject>& value, SceneObject* owner) {
    if (!data.IsScalar() || !owner) return Expected(data, "the path of an object");
    // An empty path is caught here because Find would answer it with the owner itself.
    value = data.Text().empty() ? nullptr : owner->Find(data.Text());
    if (!value && !data.Text().empty()) {
        data.Error(fmt::format("there is no object '{}' from {}", data.Text(), owner->Path()));
    }
}

namespace detail {

void ReportUnknown(const Data& data, std::string_view what) { Expected(data, fmt::format("a name of {}", what)); }

void ReportMissingComponent(const Data& data, std::string_view type) {
    data.Error(fmt::format("'{}' has no {}", data.Text(), type));
}

bool ExpectList(const Data& data, std::optional<std::size_t> length) {
    if (data.IsList() && (!length || data.Items().size() == *length)) return true;
    Expected(data, length ? fmt::format("a list of {}", *length) : "a list");
    return false;
}

bool ExpectMap(const Data& data) {
    if (!data.IsMap()) Expected(data, "a map");
    return data.IsMap();
}

}  // namespace detail
}  // namespace tide
