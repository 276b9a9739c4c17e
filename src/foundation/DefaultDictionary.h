#pragma once
// A dictionary whose read never fails: reading a missing key stores a default value under it
// (zero, the masked zero, an empty list, a default record) and returns it, so counters and
// groupings are read and updated in one expression:
//
//     counts[kind] = counts[kind] + 1;
//     category2list[category].push_back(row);
//
// Entries enumerate in insertion order. In JSON a dictionary is an array of [key, value] pairs
// in that order, so any key kind (masked numbers, tuples, enumerations) round-trips.
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "foundation/OrderedMap.h"

namespace solvane {

template <class TKey, class TValue, class Hash = KeyHash<TKey>>
class DefaultDictionary : public OrderedMap<TKey, TValue, Hash> {
    using Base = OrderedMap<TKey, TValue, Hash>;

public:
    DefaultDictionary() = default;
    DefaultDictionary(std::initializer_list<typename Base::value_type> init) : Base(init) {}
    DefaultDictionary(const DefaultDictionary& other) = default;
    DefaultDictionary(DefaultDictionary&&) noexcept = default;
    DefaultDictionary& operator=(const DefaultDictionary&) = default;
    DefaultDictionary& operator=(DefaultDictionary&&) noexcept = default;

    // Inserts a default value when the key is missing.
    TValue& operator[](const TKey& key) { return Base::try_emplace(key).first->second; }
};

// [[key, value], ...] in enumeration order.
template <class BasicJsonType, class K, class V, class H, class E>
void to_json(BasicJsonType& j, const OrderedMap<K, V, H, E>& map) {
    j = BasicJsonType::array();
    for (const auto& [k, v] : map)
        j.push_back(BasicJsonType::array({BasicJsonType(k), BasicJsonType(v)}));
}

// A repeated key keeps the last value; anything but an array of pairs throws the JSON library's
// type error.
template <class BasicJsonType, class K, class V, class H, class E>
void from_json(const BasicJsonType& j, OrderedMap<K, V, H, E>& map) {
    OrderedMap<K, V, H, E> result;
    for (const auto& pair : j.template get_ref<const typename BasicJsonType::array_t&>()) {
        if (!pair.is_array() || pair.size() != 2)
            throw BasicJsonType::type_error::create(
                302, "dictionary entry must be a [key, value] pair", &pair);
        result.insert_or_assign(pair[0].template get<K>(), pair[1].template get<V>());
    }
    map = std::move(result);
}

template <class BasicJsonType, class K, class V, class H>
void to_json(BasicJsonType& j, const DefaultDictionary<K, V, H>& map) {
    to_json(j, static_cast<const OrderedMap<K, V, H>&>(map));
}
template <class BasicJsonType, class K, class V, class H>
void from_json(const BasicJsonType& j, DefaultDictionary<K, V, H>& map) {
    from_json(j, static_cast<OrderedMap<K, V, H>&>(map));
}

}  // namespace solvane
