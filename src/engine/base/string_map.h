#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace tide {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// A map that is searched by string_view without allocating. Its order is arbitrary: let nothing depend on it.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace tide
