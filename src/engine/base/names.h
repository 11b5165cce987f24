#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of types and enumerators as the source spells them, read out of the compiler's function signatures.
namespace tide {
namespace detail {

// "... [with T = tide::Game; ...]" gives "Game". A value with no enumerator prints as a cast, and gives nothing.
constexpr std::string_view LastName(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 2);
    signature = signature.substr(0, signature.find_first_of(";]"));
    if (signature.starts_with('(') && !signature.starts_with("(anonymous")) return {};
    return signature.substr(signature.rfind(':') + 1);
}

template <auto value>
constexpr std::string_view ValueName() {
    return LastName(__PRETTY_FUNCTION__);
}

inline constexpr int kLowestEnumerator = -1;
inline constexpr int kEnumeratorCount = 48;

template <class E>
inline constexpr auto kEnumNames = []<int... i>(std::integer_sequence<int, i...>) {
    return std::array{ValueName<static_cast<E>(i + kLowestEnumerator)>()...};
}
(std::make_integer_sequence<int, kEnumeratorCount>());

}  // namespace detail

template <class T>
constexpr std::string_view TypeName() {
    return detail::LastName(__PRETTY_FUNCTION__);
}

// For an `enum class` with values from -1 to 46; any other value has an empty name.
template <class E>
constexpr std::string_view EnumName(E value) {
    const int index = static_cast<int>(value) - detail::kLowestEnumerator;
    return index >= 0 && index < detail::kEnumeratorCount ? detail::kEnumNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int i = 0; i < detail::kEnumeratorCount && !name.empty(); ++i) {
        if (detail::kEnumNames<E>[i] == name) return static_cast<E>(i + detail::kLowestEnumerator);
    }
    return std::nullopt;
}

}  // namespace tide
