/*
 * Reads the fields of a data map with fallbacks and limits, and remembers which keys were asked
 * for. On destruction it reports every entry that nobody asked for, which catches misspelt names,
 * so all reading must be done by then.
 */
#include "engine/geometry/fields.h"

#include <fmt/core.h>

namespace tide {

Fields::~Fields() {
    if (mAbandoned) return;
    for (const Data::Entry& entry : mMap.Entries()) {
        if (std::find(mAsked.begin(), mAsked.end(), entry.key) != mAsked.end()) continue;
        entry.value.Error(fmt::format("{} has no field \"{}\"", mKind, entry.key));
    }
}

const Data& Fields::operator[](std::string_view key) {
    mAsked.push_back(key);
    return mMap[key];
}

// Only x is returned, but Size checks all three components.
float Fields::Length(std::string_view key, float fallback) { return Size(key, Vec3(fallback)).x; }

Vec3 Fields::Size(std::string_view key, Vec3 fallback) {
    const Vec3 size = Get(key, fallback);
    // The fallback itself passes unchecked, so it may be 0 or less.
    if (size == fallback || (size.x > 0 && size.y > 0 && size.z > 0)) return size;
    mMap[key].Error(fmt::format("\"{}\" must be above 0", key));
    return fallback;
}

int Fields::Count(std::string_view key, int fallback, int least, int most) {
    const int count = Get(key, fallback);
    // With a fallback of 0 and limits of 3 to 64, a 0 passes, while a 2 is reported and becomes 0.
    if (count == fallback || (count >= least && count <= most)) return count;
    mMap[key].Error(fmt::format("\"{}\" must be from {} to {}", key, least, most));
    return fallback;
}

bool Fields::HasEnough(std::string_view key, std::size_t count, std::size_t least) const {
    if (count < least) Error(fmt::format("{} needs \"{}\" with at least {} entries", mKind, key, least));
    return count >= least;
}

}  // namespace tide
