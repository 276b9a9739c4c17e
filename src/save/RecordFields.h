#pragma once
// Field helpers for the records saved inside other records: bounded lists, insertion-ordered sets
// and dictionaries. A saved dictionary is a list of [key, value] pairs so that its order and its
// non-text keys survive the round trip.
//
// Everything read from a file is bounded: a list, set or dictionary longer than
// kMaxSavedEntries keeps its first kMaxSavedEntries entries (with one warning), so a crafted
// file cannot make the game hold or walk an unbounded collection.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "foundation/OrderedMap.h"
#include "save/SaveFields.h"

namespace solvane {

// A saved field of the wrong shape: the file fails to load as a damaged one does.
class SavedFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Far above every table's row count and every collection the game grows in play.
inline constexpr std::size_t kMaxSavedEntries = 100000;

namespace record_detail {
inline void WarnTruncated(const char* name, std::size_t size) {
    engine::Log::WarningF("saved field \"{}\" has {} entries; only the first {} are kept", name,
                          size, kMaxSavedEntries);
}
}  // namespace record_detail

// Where a field is present and null, the part was missing when it was written.
inline bool IsNullField(const Json& data, const char* name) {
    auto it = data.find(name);
    return it != data.end() && it->is_null();
}

template <class T>
void ReadList(const Json& data, const char* name, std::vector<T>& list) {
    auto it = data.find(name);
    if (it == data.end()) return;
    if (it->is_null()) {
        list.clear();
        return;
    }
    if (!it->is_array()) throw SavedFieldError(std::string("field ") + name + " is not a list");
    std::vector<T> result;
    const std::size_t n = std::min(it->size(), kMaxSavedEntries);
    if (it->size() > kMaxSavedEntries) record_detail::WarnTruncated(name, it->size());
    result.reserve(n);
    for (std::size_t i = 0; i < n; ++i) result.push_back((*it)[i].template get<T>());
    list = std::move(result);
}

template <class K>
void WriteSet(Json& data, const char* name, const OrderedSet<K>& set) {
    Json a = Json::array();
    for (const auto& k : set) a.push_back(k);
    data[name] = std::move(a);
}

template <class K>
void ReadSet(const Json& data, const char* name, OrderedSet<K>& set) {
    auto it = data.find(name);
    if (it == data.end()) return;
    OrderedSet<K> result;
    if (!it->is_null()) {
        if (!it->is_array()) throw SavedFieldError(std::string("field ") + name + " is not a list");
        if (it->size() > kMaxSavedEntries) record_detail::WarnTruncated(name, it->size());
        const std::size_t n = std::min(it->size(), kMaxSavedEntries);
        for (std::size_t i = 0; i < n; ++i) result.insert((*it)[i].template get<K>());
    }
    set = std::move(result);
}

template <class K, class V>
void WriteMap(Json& data, const char* name, const OrderedMap<K, V>& map) {
    Json a = Json::array();
    for (const auto& [k, v] : map) a.push_back(Json::array({Json(k), Json(v)}));
    data[name] = std::move(a);
}

template <class K, class V>
void ReadMap(const Json& data, const char* name, OrderedMap<K, V>& map) {
    auto it = data.find(name);
    if (it == data.end()) return;
    OrderedMap<K, V> result;
    if (!it->is_null()) {
        if (!it->is_array()) throw SavedFieldError(std::string("field ") + name + " is not a list");
        if (it->size() > kMaxSavedEntries) record_detail::WarnTruncated(name, it->size());
        const std::size_t n = std::min(it->size(), kMaxSavedEntries);
        for (std::size_t i = 0; i < n; ++i) {
            const Json& pair = (*it)[i];
            if (!pair.is_array() || pair.size() != 2)
                throw SavedFieldError(std::string("field ") + name +
                                      " holds an entry that is not a pair");
            result.insert_or_assign(pair[0].template get<K>(), pair[1].template get<V>());
        }
    }
    map = std::move(result);
}

// A nested record with WriteFields / ReadFields: written as an object; a null one in the file is
// replaced by a new record (the repair of a missing part).
template <class R>
void WriteRecord(Json& data, const char* name, const R& record) {
    Json o = Json::object();
    record.WriteFields(o);
    data[name] = std::move(o);
}

template <class R>
void ReadRecord(const Json& data, const char* name, R& record) {
    auto it = data.find(name);
    if (it == data.end()) return;
    if (it->is_null()) {
        record = R();
        return;
    }
    if (!it->is_object()) throw SavedFieldError(std::string("field ") + name + " is not an object");
    record.ReadFields(*it);
}

// A list of nested records; a null entry becomes a new record, which is what Validate would do.
template <class R>
void WriteRecordList(Json& data, const char* name, const std::vector<R>& list) {
    Json a = Json::array();
    for (const auto& r : list) {
        Json o = Json::object();
        r.WriteFields(o);
        a.push_back(std::move(o));
    }
    data[name] = std::move(a);
}

template <class R>
void ReadRecordList(const Json& data, const char* name, std::vector<R>& list) {
    auto it = data.find(name);
    if (it == data.end()) return;
    std::vector<R> result;
    if (!it->is_null()) {
        if (!it->is_array()) throw SavedFieldError(std::string("field ") + name + " is not a list");
        if (it->size() > kMaxSavedEntries) record_detail::WarnTruncated(name, it->size());
        const std::size_t n = std::min(it->size(), kMaxSavedEntries);
        result.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const Json& e = (*it)[i];
            if (e.is_null()) continue;
            if (!e.is_object())
                throw SavedFieldError(std::string("field ") + name +
                                      " holds an entry that is not an object");
            result[i].ReadFields(e);
        }
    }
    list = std::move(result);
}

// --- One field list per record ---------------------------------------------------------------
// A record names its saved fields once, in `template <class V> void Fields(V& v)`, and both the
// writer and the reader below walk that list:
//   v("name", field)          a plain value (a missing or null entry keeps the field)
//   v.List / v.Set / v.Map    bounded collections (see ReadList, ReadSet, ReadMap)
//   v.Record / v.RecordList   nested records; v.RecordMap a dictionary of nested records
//   v.Enum("name", field)     an enumeration saved as its number
//   v.OptionalList / v.Optional   a list or value that may be absent (saved as null)
//   v.Custom("name", write, read) a field with a shape of its own: write() gives the JSON,
//                             read(data) reads it from the record's object
//   v.AfterRead(f)            runs f once every field has been read (drops caches)
// The writer only reads the record; WriteFieldsOf takes a const record for that reason.

class SavedFieldWriter {
public:
    static constexpr bool kReading = false;
    explicit SavedFieldWriter(Json& data) : data_(data) {}

    template <class T>
    void operator()(const char* name, const T& value) {
        WriteField(data_, name, value);
    }
    template <class T>
    void List(const char* name, const std::vector<T>& list) {
        WriteField(data_, name, list);
    }
    template <class K>
    void Set(const char* name, const OrderedSet<K>& set) {
        WriteSet(data_, name, set);
    }
    template <class M>
    void Map(const char* name, const M& map) {
        WriteMap(data_, name, map);
    }
    template <class R>
    void Record(const char* name, const R& record) {
        WriteRecord(data_, name, record);
    }
    template <class R>
    void RecordList(const char* name, const std::vector<R>& list) {
        WriteRecordList(data_, name, list);
    }
    template <class M>
    void RecordMap(const char* name, const M& map) {
        Json list = Json::array();
        for (const auto& [key, record] : map) {
            Json o = Json::object();
            record.WriteFields(o);
            list.push_back(Json::array({Json(key), std::move(o)}));
        }
        data_[name] = std::move(list);
    }
    template <class E>
    void Enum(const char* name, const E& value) {
        WriteField(data_, name, static_cast<std::int32_t>(value));
    }
    template <class T>
    void OptionalList(const char* name, const std::optional<std::vector<T>>& list) {
        if (list)
            WriteField(data_, name, *list);
        else
            data_[name] = nullptr;
    }
    template <class T>
    void Optional(const char* name, const std::optional<T>& value) {
        if (value)
            data_[name] = *value;
        else
            data_[name] = nullptr;
    }
    template <class W, class R>
    void Custom(const char* name, W&& write, R&& /*read*/) {
        data_[name] = write();
    }
    template <class F>
    void AfterRead(F&& /*f*/) {}

private:
    Json& data_;
};

class SavedFieldReader {
public:
    static constexpr bool kReading = true;
    explicit SavedFieldReader(const Json& data) : data_(data) {}

    template <class T>
    void operator()(const char* name, T& value) {
        ReadField(data_, name, value);
    }
    template <class T>
    void List(const char* name, std::vector<T>& list) {
        ReadList(data_, name, list);
    }
    template <class K>
    void Set(const char* name, OrderedSet<K>& set) {
        ReadSet(data_, name, set);
    }
    template <class M>
    void Map(const char* name, M& map) {
        ReadMap(data_, name, map);
    }
    template <class R>
    void Record(const char* name, R& record) {
        ReadRecord(data_, name, record);
    }
    template <class R>
    void RecordList(const char* name, std::vector<R>& list) {
        ReadRecordList(data_, name, list);
    }
    // A null value in the file becomes a new record.
    template <class M>
    void RecordMap(const char* name, M& map) {
        using Key = typename M::key_type;
        using R = typename M::mapped_type;
        auto it = data_.find(name);
        if (it == data_.end()) return;
        M result;
        if (!it->is_null()) {
            if (!it->is_array())
                throw SavedFieldError(std::string("field ") + name + " is not a list");
            if (it->size() > kMaxSavedEntries) record_detail::WarnTruncated(name, it->size());
            const std::size_t n = std::min(it->size(), kMaxSavedEntries);
            for (std::size_t i = 0; i < n; ++i) {
                const Json& pair = (*it)[i];
                if (!pair.is_array() || pair.size() != 2 ||
                    !(pair[1].is_object() || pair[1].is_null()))
                    throw SavedFieldError(std::string("field ") + name +
                                          " holds an entry that is not a [key, record] pair");
                R record;
                if (pair[1].is_object()) record.ReadFields(pair[1]);
                result.insert_or_assign(pair[0].template get<Key>(), std::move(record));
            }
        }
        map = std::move(result);
    }
    template <class E>
    void Enum(const char* name, E& value) {
        auto v = static_cast<std::int32_t>(value);
        ReadField(data_, name, v);
        value = static_cast<E>(v);
    }
    template <class T>
    void OptionalList(const char* name, std::optional<std::vector<T>>& list) {
        auto it = data_.find(name);
        if (it == data_.end()) return;
        if (it->is_null()) {
            list.reset();
            return;
        }
        std::vector<T> read;
        ReadList(data_, name, read);
        list = std::move(read);
    }
    template <class T>
    void Optional(const char* name, std::optional<T>& value) {
        auto it = data_.find(name);
        if (it == data_.end()) return;
        value = it->is_null() ? std::nullopt : std::optional<T>(it->template get<T>());
    }
    template <class W, class R>
    void Custom(const char* /*name*/, W&& /*write*/, R&& read) {
        read(data_);
    }
    template <class F>
    void AfterRead(F&& f) {
        f();
    }

private:
    const Json& data_;
};

// The record's fields into `data`, and back.
template <class R>
void WriteFieldsOf(const R& record, Json& data) {
    SavedFieldWriter writer(data);
    const_cast<R&>(record).Fields(writer);  // the writer changes nothing
}

template <class R>
void ReadFieldsOf(R& record, const Json& data) {
    SavedFieldReader reader(data);
    record.Fields(reader);
}

}  // namespace solvane
