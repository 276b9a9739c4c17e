#pragma once
// Bit tests on flags enumerations (FighterType, FighterCategory, FighterVariationType, ...).
#include <type_traits>

namespace solvane {

// Whether the two sets of flags share a bit.
template <class E>
requires std::is_enum_v<E>
constexpr bool SharesBit(E a, E b) {
    using U = std::underlying_type_t<E>;
    return (static_cast<U>(a) & static_cast<U>(b)) != 0;
}

template <class E>
requires std::is_enum_v<E>
constexpr E BitOr(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));
}

}  // namespace solvane
