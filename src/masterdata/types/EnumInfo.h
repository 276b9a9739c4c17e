#pragma once
// Member tables for the game's shared enumerations.
//
// Every enumeration that designers write into tables or whose member names end up in
// localization keys is declared with SOLVANE_ENUM (or SOLVANE_FLAGS_ENUM for bit sets) from an
// X-macro list of (name, value) pairs:
//
//     #define SOLVANE_RARITY_TYPE(X) X(Trash, 0) X(Useful, 1) ...
//     SOLVANE_ENUM(RarityType, SOLVANE_RARITY_TYPE)
//
// This declares `enum class RarityType : int32_t` and an EnumInfo<RarityType> member table, from
// which come:
//   EnumName(v)       the member name ("Legend"); a value without a member gives its decimal
//                     digits; in a flags enumeration an unnamed combination gives the names of its
//                     parts joined by ", " ("Soldier, Archer")
//   EnumNameLower(v)  the same in lower case ("legend")
//   IsDefined(v)      whether a member has that value (flags: whether it is a combination of
//                     members' bits)
// Table loading uses IsDefined to reject unknown numbers. Enumerations without a table (types
// owned by a higher subsystem, only forward-declared here) load any 32-bit number, and so do open
// vocabularies declared with SOLVANE_OPEN_ENUM: their listed members give names, yet any number
// is a valid value (the list grows with the features that use it).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace solvane {

struct EnumMember {
    int32_t value;
    std::string_view name;
};

// Primary template: an enumeration without a member table.
template <class E>
struct EnumInfo {
    static constexpr bool known = false;
    static constexpr bool flags = false;
    static constexpr bool open = true;
};

namespace enum_detail {
std::string Decimal(int64_t v);
std::string Lower(std::string_view s);
std::string FlagsName(const EnumMember* members, std::size_t count, int64_t value);
}  // namespace enum_detail

template <class E>
constexpr int32_t ToInt(E v) {
    return static_cast<int32_t>(v);
}

template <class E>
bool IsDefined(int64_t value) {
    using Info = EnumInfo<E>;
    if constexpr (!Info::known || Info::open) {
        return value >= INT32_MIN && value <= INT32_MAX;
    } else if constexpr (Info::flags) {
        if (value < INT32_MIN || value > INT32_MAX) return false;
        int64_t all = 0;
        for (const auto& m : Info::members) all |= static_cast<uint32_t>(m.value);
        return (static_cast<uint32_t>(value) & ~static_cast<uint32_t>(all)) == 0;
    } else {
        for (const auto& m : Info::members)
            if (m.value == value) return true;
        return false;
    }
}

template <class E>
bool IsDefined(E v) {
    return IsDefined<E>(static_cast<int64_t>(ToInt(v)));
}

template <class E>
std::string EnumName(E v) {
    using Info = EnumInfo<E>;
    const int32_t value = ToInt(v);
    if constexpr (Info::known) {
        for (const auto& m : Info::members)
            if (m.value == value) return std::string(m.name);
        if constexpr (Info::flags)
            return enum_detail::FlagsName(Info::members, std::size(Info::members), value);
    }
    return enum_detail::Decimal(value);
}

template <class E>
std::string EnumNameLower(E v) {
    return enum_detail::Lower(EnumName(v));
}

}  // namespace solvane

#define SOLVANE_ENUM_VALUE_(name, value) name = value,
#define SOLVANE_ENUM_MEMBER_(name, value) ::solvane::EnumMember{value, #name},

// Declares the enumeration and its member table; use inside namespace solvane.
#define SOLVANE_ENUM(Type, LIST)                                              \
    enum class Type : int32_t { LIST(SOLVANE_ENUM_VALUE_) };                  \
    template <>                                                               \
    struct EnumInfo<Type> {                                                   \
        static constexpr bool known = true;                                   \
        static constexpr bool flags = false;                                  \
        static constexpr bool open = false;                                   \
        static constexpr EnumMember members[] = {LIST(SOLVANE_ENUM_MEMBER_)}; \
    };

#define SOLVANE_OPEN_ENUM(Type, LIST)                                         \
    enum class Type : int32_t { LIST(SOLVANE_ENUM_VALUE_) };                  \
    template <>                                                               \
    struct EnumInfo<Type> {                                                   \
        static constexpr bool known = true;                                   \
        static constexpr bool flags = false;                                  \
        static constexpr bool open = true;                                    \
        static constexpr EnumMember members[] = {LIST(SOLVANE_ENUM_MEMBER_)}; \
    };

#define SOLVANE_FLAGS_ENUM(Type, LIST)                                        \
    enum class Type : int32_t { LIST(SOLVANE_ENUM_VALUE_) };                  \
    template <>                                                               \
    struct EnumInfo<Type> {                                                   \
        static constexpr bool known = true;                                   \
        static constexpr bool flags = true;                                   \
        static constexpr bool open = false;                                   \
        static constexpr EnumMember members[] = {LIST(SOLVANE_ENUM_MEMBER_)}; \
    };
