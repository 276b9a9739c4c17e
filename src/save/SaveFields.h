#pragma once
// Reading and writing a record's saved fields under their names. A field missing from a file
// keeps the value the record was constructed with (files of earlier versions lack later fields);
// a field of the wrong kind throws, which fails the load as a damaged file does.
#include <string>

#include <nlohmann/json.hpp>

namespace solvane {

using Json = nlohmann::json;

template <class T>
void WriteField(Json& data, const char* name, const T& value) {
    data[name] = value;
}

template <class T>
void ReadField(const Json& data, const char* name, T& value) {
    auto it = data.find(name);
    if (it == data.end() || it->is_null()) return;
    value = it->template get<T>();
}

}  // namespace solvane
