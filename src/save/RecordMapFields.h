#pragma once
// Dictionaries whose values are nested records (with WriteFields / ReadFields): saved as a list of
// [key, object] pairs, bounded like every other collection read from a file. A null value in the
// file becomes a new record.
#include <algorithm>
#include <cstddef>
#include <string>

#include "save/RecordFields.h"

namespace solvane {

template <class Map>
void WriteRecordMap(Json& data, const char* name, const Map& map) {
    Json list = Json::array();
    for (const auto& [key, record] : map) {
        Json o = Json::object();
        record.WriteFields(o);
        list.push_back(Json::array({Json(key), std::move(o)}));
    }
    data[name] = std::move(list);
}

template <class Map>
void ReadRecordMap(const Json& data, const char* name, Map& map) {
    using Key = typename Map::key_type;
    using Record = typename Map::mapped_type;
    auto it = data.find(name);
    if (it == data.end()) return;
    Map result;
    if (!it->is_null()) {
        if (!it->is_array()) throw SavedFieldError(std::string("field ") + name + " is not a list");
        if (it->size() > kMaxSavedEntries) record_detail::WarnTruncated(name, it->size());
        const std::size_t n = std::min(it->size(), kMaxSavedEntries);
        for (std::size_t i = 0; i < n; ++i) {
            const Json& pair = (*it)[i];
            if (!pair.is_array() || pair.size() != 2 || !(pair[1].is_object() || pair[1].is_null()))
                throw SavedFieldError(std::string("field ") + name +
                                      " holds an entry that is not a [key, record] pair");
            Record record;
            if (pair[1].is_object()) record.ReadFields(pair[1]);
            result.insert_or_assign(pair[0].template get<Key>(), std::move(record));
        }
    }
    map = std::move(result);
}

}  // namespace solvane
