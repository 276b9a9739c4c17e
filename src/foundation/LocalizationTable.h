#pragma once
// A localization table: rows in designer order, kept as a data asset under data/localization/.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "foundation/LocalizationData.h"

namespace solvane {

struct LocalizationTable {
    std::vector<LocalizationData> rows;

    // Reads a table from its JSON document: {"rows": [{"key", "smart", "en", "ja", "ko",
    // "zh_cn", "zh_tw"}, ...]}. Only "key" is required; a missing text is "". A row with a
    // field of the wrong type is left out whole, with one error naming `source`, the row and
    // the field; a document without a "rows" list gives an empty table and one error.
    static LocalizationTable FromJson(const engine::Json& doc, std::string_view source);
    // The table of a data asset key ("localization/Common"); none when the asset is missing
    // or not JSON (the asset store logs that).
    static std::shared_ptr<const LocalizationTable> Load(std::string_view key);
};

}  // namespace solvane
