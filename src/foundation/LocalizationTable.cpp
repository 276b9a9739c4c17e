/*
 * Builds a localization table from a JSON document, row by row and in document order. Load fetches
 * the document and hands it to FromJson, which passes each entry to ReadRow, which in turn uses
 * ReadText for the language fields. A bad row is logged and dropped while the rest of the table
 * still loads.
 */
#include "foundation/LocalizationTable.h"

#include <optional>

#include "engine/Log.h"

namespace solvane {
namespace {

// Reads one text field into `out`; false (with one error) when it is there but not a text.
bool ReadText(const engine::Json& row, const char* field, std::string& out, std::string_view source,
              std::size_t index) {
    auto it = row.find(field);
    // Absent and null both count as success and leave `out` untouched, which for a fresh row means
    // an empty text.
    if (it == row.end() || it->is_null()) return true;
    if (!it->is_string()) {
        engine::Log::ErrorF("{}: row {}: the field \"{}\" is not a text; the row is left out",
                            source, index, field);
        return false;
    }
    out = it->get<std::string>();
    return true;
}

std::optional<LocalizationData> ReadRow(const engine::Json& row, std::string_view source,
                                        std::size_t index) {
    if (!row.is_object()) {
        engine::Log::ErrorF("{}: row {} is not an object; the row is left out", source, index);
        return std::nullopt;
    }
    LocalizationData data;
    auto key = row.find("key");
    if (key == row.end() || !key->is_string()) {
        engine::Log::ErrorF(
            "{}: row {}: the field \"key\" is missing or not a text; the row is left out", source,
            index);
        return std::nullopt;
    }
    data.key = key->get<std::string>();
    auto smart = row.find("smart");
    // Absent or null keeps the default of false; a number such as 1 is refused, not converted.
    if (smart != row.end() && !smart->is_null()) {
        if (!smart->is_boolean()) {
            engine::Log::ErrorF(
                "{}: row {}: the field \"smart\" is not true or false; the row is left out", source,
                index);
            return std::nullopt;
        }
        data.smart = smart->get<bool>();
    }
    // The chain stops at the first bad field, so a row with several of them logs a single error.
    if (!ReadText(row, "en", data.en, source, index) ||
        !ReadText(row, "ja", data.ja, source, index) ||
        !ReadText(row, "ko", data.ko, source, index) ||
        !ReadText(row, "zh_cn", data.zh_cn, source, index) ||
        !ReadText(row, "zh_tw", data.zh_tw, source, index))
        return std::nullopt;
    return data;
}

}  // namespace

LocalizationTable LocalizationTable::FromJson(const engine::Json& doc, std::string_view source) {
    LocalizationTable table;
    auto rows = doc.is_object() ? doc.find("rows") : doc.end();
    if (!doc.is_object() || rows == doc.end() || !rows->is_array()) {
        engine::Log::ErrorF("{}: a localization table needs a \"rows\" list", source);
        return table;
    }
    table.rows.reserve(rows->size());
    for (std::size_t i = 0; i < rows->size(); ++i) {
        // The index passed on is the position in the document, not in the table: if row 1 is
        // dropped, document row 2 lands in rows[1], but its errors still say row 2.
        if (auto row = ReadRow((*rows)[i], source, i)) table.rows.push_back(std::move(*row));
    }
    return table;
}

std::shared_ptr<const LocalizationTable> LocalizationTable::Load(std::string_view key) {
    engine::JsonPtr doc = engine::Assets::LoadData(key);
    if (!doc) return nullptr;
    // A document that loads but has no usable rows still gives a non-null, empty table, so null
    // means only that there was no document.
    return std::make_shared<const LocalizationTable>(FromJson(*doc, key));
}

}  // namespace solvane
