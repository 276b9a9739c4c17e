#pragma once
// Small helpers over lists, dictionaries and sets: debug texts, a look-up with a fallback, and
// random or first picks from sets (which enumerate in insertion order, so picks are repeatable
// under a seeded engine random source).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Random.h"
#include "foundation/Format.h"

namespace solvane {

namespace detail {
template <class T>
std::string ElementText(const T& v) {
    if constexpr (std::is_pointer_v<T>) {
        return v ? ElementText(*v) : std::string();
    } else if constexpr (requires {
                             v == nullptr;
                             typename T::element_type;
                         }) {  // smart pointers
        return v ? ElementText(*v) : std::string();
    } else {
        return FormatArg(v).ToString({});
    }
}
template <class T>
constexpr bool IsText = std::is_convertible_v<const T&, std::string_view>;
}  // namespace detail

class ArrayExtensions {
public:
    // The element at index, or none when index is outside the list.
    template <class List>
    static auto AtOrNull(List& list, int64_t index) -> decltype(&list[0]) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
        return &list[static_cast<std::size_t>(index)];
    }

    // "[1, 2, 3]"; texts are written in double quotes: ["a", "b"].
    template <class Collection>
    static std::string ToString(const Collection& c) {
        std::string out = "[";
        bool first = true;
        for (const auto& e : c) {
            if (!first) out += ", ";
            first = false;
            using E = std::decay_t<decltype(e)>;
            if constexpr (detail::IsText<E>) {
                out += '"';
                out += std::string_view(e);
                out += '"';
            } else {
                out += detail::ElementText(e);
            }
        }
        return out + "]";
    }
};

class DictionaryExtensions {
public:
    // The value under key, or defaultValue when there is none; nothing is inserted.
    template <class Map, class K, class V>
    static typename Map::mapped_type Get(const Map& self, const K& key, const V& defaultValue) {
        const auto it = self.find(key);
        if (it == self.end()) return defaultValue;
        return it->second;
    }

    // "{'1': 2, '3': 4}" in enumeration order; a none key or value is written as nothing.
    template <class Map>
    static std::string ToString(const Map& dictionary) {
        std::string out = "{";
        bool first = true;
        for (const auto& [k, v] : dictionary) {
            if (!first) out += ", ";
            first = false;
            out += '\'';
            out += detail::ElementText(k);
            out += "': ";
            out += detail::ElementText(v);
        }
        return out + "}";
    }
};

class EnumerableExtensions {
public:
    template <class Range, class Action>
    static void ForEach(Range&& source, Action&& action) {
        for (auto&& e : source) action(e);
    }
};

class HashSetExtensions {
public:
    // A uniformly chosen element (engine random source). An empty set throws std::out_of_range.
    template <class Set>
    static const typename Set::value_type& Choice(const Set& set) {
        if (set.empty()) throw std::out_of_range("Index is out of bound.");
        const std::int32_t k = engine::Random::Range(0, static_cast<std::int32_t>(set.size()));
        auto it = set.begin();
        std::advance(it, k);
        return *it;
    }
    // The first element in enumeration order. An empty set throws std::out_of_range.
    template <class Set>
    static const typename Set::value_type& First(const Set& set) {
        if (set.empty()) throw std::out_of_range("set must have at least one element.");
        return *set.begin();
    }
};

// The index of the first element equal to elementToFind, walking from index 0; -1 when none is.
template <class List, class T>
std::int32_t IndexOf(const List& self, const T& elementToFind) {
    std::int32_t i = 0;
    for (const auto& e : self) {
        if (e == elementToFind) return i;
        ++i;
    }
    return -1;
}

}  // namespace solvane
