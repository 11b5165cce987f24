/*
 * Splits an object's name into prefix, number and axis by fixed positions, and yields nothing if
 * digits are missing.
 */
#include "player/point_name.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace tide {
namespace {

constexpr std::size_t kPrefixLength = 6, kNumberLength = 3;

std::optional<int> DigitsAt(std::string_view text, std::size_t start, std::size_t count) {
    if (text.size() < start + count) return std::nullopt;
    int value = 0;
    for (const char digit : text.substr(start, count)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value;
}

}  // namespace

std::optional<PointName> PointName::Of(const SceneObject& point) {
    const std::string_view name = point.Name(), prefix = name.substr(0, kPrefixLength);
    const std::optional<int> number = DigitsAt(name, kPrefixLength, kNumberLength);
    // Other prefixes get a present 0, so the test below fails only for a rolling block without its
    // digit. "checkr3001" gives 300 and 1, "ride01006" gives "ride01" and 6.
    const std::optional<int> axis = prefix == "checkr" ? DigitsAt(name, kPrefixLength + kNumberLength, 1) : 0;
    if (number && axis) return PointName{prefix, *number, *axis};
    Log::ErrorOnce("{}: a {} is named by six characters and three digits, and a rolling block by one more",
                   point.Path(), point.Tag());
    return std::nullopt;
}

}  // namespace tide
