#pragma once
// A dictionary kept for scene data as two parallel lists: before the data is written the lists
// are filled from the dictionary; after it was read the dictionary is rebuilt from them.
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/Format.h"
#include "foundation/OrderedMap.h"

namespace solvane {

template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue> {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    // The entries into the lists, in enumeration order.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [k, v] : *this) {
            keys.push_back(k);
            values.push_back(v);
        }
    }

    // The lists back into the dictionary, in list order. Lists of different lengths throw
    // std::runtime_error and a repeated key std::invalid_argument; either way the dictionary is
    // left empty.
    void OnAfterDeserialize() {
        this->clear();
        if (keys.size() != values.size())
            throw std::runtime_error(
                Format("There are {0} keys and {1} values after deserialization. Make sure that "
                       "both key and value types are serializable.",
                       static_cast<std::uint64_t>(keys.size()),
                       static_cast<std::uint64_t>(values.size())));
        try {
            for (std::size_t i = 0; i < keys.size(); ++i) this->Add(keys[i], values[i]);
        } catch (...) {
            this->clear();
            throw;
        }
    }
};

}  // namespace solvane
