#pragma once
// Builds a table from JSON text, through the same reader the game's data assets use.
#include <string>

#include "engine/Assets.h"
#include "masterdata/MasterTable.h"

namespace solvane::testing {

template <class T>
T TableFromJson(const std::string& text, const std::string& source = "test.json") {
    const auto doc = engine::Json::parse(text);
    T table;
    master_detail::ReadInto(table, doc, source);
    table.OnLoaded();
    return table;
}

}  // namespace solvane::testing
