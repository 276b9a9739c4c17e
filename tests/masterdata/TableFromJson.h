#pragma once
// Builds a table from JSON text, through the same parser and reader the game's data files use.
#include <stdexcept>
#include <string>

#include "engine/Assets.h"
#include "masterdata/MasterTable.h"

namespace solvane::testing {

template <class T>
T TableFromJson(const std::string& text, const std::string& source = "test.json") {
    const auto doc = master_detail::MasterDocument::Parse(text, 256);
    if (!doc) throw std::invalid_argument("the test text nests too deep");
    T table;
    master_detail::ReadInto(table, *doc, source);
    table.OnLoaded();
    return table;
}

}  // namespace solvane::testing
