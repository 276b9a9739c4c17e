#pragma once
// Master tables: the designer data, shipped as JSON data assets.
//
// Format (one file per table): data/master/<TableName>.json holds {"rows": [ {...}, ... ]}.
// Each row is an object whose keys are the row class's field names exactly as the code names
// them (camelCase, misspellings included: they are keys). Enumerations are written as their
// numbers. A field left out keeps the row's default (none, 0, false, or the default the class
// gives); run-time-only fields are never written.
//
// Writing a row class:
//
//     struct PackContent {
//         int shopId = 0;
//         int rewardId = 0;
//         void Read(FieldReader& r) { r.Read("shopId", shopId); r.Read("rewardId", rewardId); }
//     };
//
// A row reads each of its asset fields once with FieldReader::Read (the unknown-field check counts
// the fields read); a derived row calls its base's Read first. Read understands int32_t, int64_t,
// float, double, bool, std::string (null gives the empty text), std::optional<std::string> (null
// gives none), enumerations (checked against their member table, see EnumInfo.h), std::vector of
// any of these, and nested records with a Read(FieldReader&) member (and vectors of them).
//
// Writing a table class:
//
//     class MaterialTable : public MasterTable<MaterialMaster> {
//     public:
//         static constexpr std::string_view AssetKey = "master/MaterialTable";
//         const MaterialMaster* Find(std::string_view key) const {
//             return FirstWhere([&](const MaterialMaster& r) { return r.key == key; });
//         }
//     };
//     MaterialTable t = LoadTable<MaterialTable>();        // throws MasterDataError
//
// A table with designer fields beside `rows` overrides Read(FieldReader&) (and reads "rows" itself
// or calls the base); a table that builds caches when its asset is loaded overrides OnLoaded().
// A data asset that is not a list of rows derives from MasterAsset directly.
//
// Errors. Any fault of the asset (missing file, invalid JSON, a field of the wrong type, a number
// out of range, an unknown enumeration number, an unknown field) raises one MasterDataError whose
// text names the file, the row (position in "rows", with its key when it has one) and the field,
// for example:
//     data/master/ShopTable.json: row 3 (key "pack_a"), field "price": expected an integer, found
//     string "12"
// Nothing of a failed load is kept: the table is only assigned once every row has been read.
// TryLoadTable logs that one text as an error and returns none instead of throwing.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Assets.h"
#include "engine/FlatJson.h"
#include "masterdata/types/EnumInfo.h"

namespace solvane {

class MasterDataError : public std::runtime_error {
public:
    MasterDataError(std::string source, std::string location, std::string problem);
    // The file (or the asset key when no file backs it).
    const std::string& source() const { return source_; }
    // "row 3 (key \"x\"), field \"price\"", or empty for a fault of the whole file.
    const std::string& location() const { return location_; }
    const std::string& problem() const { return problem_; }
    // True when the asset store has already logged this fault (invalid JSON).
    bool alreadyLogged = false;

private:
    std::string source_, location_, problem_;
};

class FieldReader;

namespace master_detail {
// A master file is parsed into a flat document and read into rows from there.
using MasterDocument = engine::FlatJson;
}  // namespace master_detail

template <class T>
concept MasterRecord = requires(T t, FieldReader& r) {
    t.Read(r);
};

class FieldReader {
    using Doc = master_detail::MasterDocument;
    using Node = Doc::Node;

public:
    // A reader over one JSON object. `row` is the position in the table's rows (-1 for the top
    // level of the asset); `prefix` is prepended to field names in messages ("packContents[1].").
    FieldReader(const engine::Json& object, const std::string& source, int row,
                std::string rowLabel, std::string prefix);
    // A reader over the top-level object of a parsed master file.
    FieldReader(const Doc& doc, const std::string& source);
    ~FieldReader();
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    void Read(std::string_view field, int32_t& out);
    void Read(std::string_view field, int64_t& out);
    void Read(std::string_view field, float& out);
    void Read(std::string_view field, double& out);
    void Read(std::string_view field, bool& out);
    void Read(std::string_view field, std::string& out);
    void Read(std::string_view field, std::optional<std::string>& out);

    template <class E>
    requires std::is_enum_v<E>
    void Read(std::string_view field, E& out) {
        if (const auto* j = Take(field)) out = ReadEnum<E>(*j, Path{field});
    }

    template <MasterRecord T>
    void Read(std::string_view field, T& out) {
        if (const auto* j = Take(field)) ReadRecord(*j, Path{field}, out);
    }

    template <class T>
    void Read(std::string_view field, std::vector<T>& out) {
        const auto* j = Take(field);
        if (!j) return;
        if (j->is_null()) {
            out.clear();
            return;
        }
        if (!j->is_array()) FailAt(Path{field}, Found("an array", *j));
        std::vector<T> items;
        items.reserve(j->size());
        std::size_t i = 0;
        for (const Node* e = doc_.First(*j); e < doc_.End(*j); e = doc_.Next(*e), ++i) {
            items.push_back(T{});
            ReadElement(*e, Path{field, i}, items.back());
        }
        out = std::move(items);
    }

    // The top-level "rows" list of a table: each element is one row, reported as "row N".
    template <MasterRecord T>
    void ReadRows(std::string_view field, std::vector<T>& out) {
        const auto* j = Take(field);
        if (!j) FailWhole("the table has no \"" + std::string(field) + "\" list");
        if (!j->is_array()) FailAt(Path{field}, Found("an array", *j));
        std::vector<T> rows;
        rows.reserve(j->size());
        int i = 0;
        for (const Node* e = doc_.First(*j); e < doc_.End(*j); e = doc_.Next(*e), ++i) {
            rows.push_back(T{});
            if (!e->is_object())
                FieldReader(doc_, *e, source_, i, nullptr, nullptr, Path{})
                    .FailWhole(Found("an object", *e));
            FieldReader sub(doc_, *e, source_, i, e, nullptr, Path{});
            rows.back().Read(sub);
            sub.CheckNoUnknownFields();
        }
        out = std::move(rows);
    }

    bool Has(std::string_view field) const;
    // The raw value of a field (marked as read), for shapes the typed readers do not cover.
    const engine::Json* Raw(std::string_view field);
    // Raises the error for a field of this object.
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
    // Raises the error for this object as a whole.
    [[noreturn]] void FailWhole(std::string_view problem) const;
    // Raises the error for the first key of the object that no Read asked for.
    void CheckNoUnknownFields() const;

    const std::string& source() const { return source_; }

private:
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
    // Where a value sits in this reader's object: a field, or one element of a list field. Made
    // into text only for an error.
    struct Path {
        std::string_view field;
        std::size_t index = kNoIndex;
        std::string Text() const;
    };

    // A reader for a row (rowObject: the row, named by its key when it fails) or for a record
    // nested at `at` in `parent`; both labels are composed only when an error is raised.
    FieldReader(const Doc& doc, const Node& object, const std::string& source, int row,
                const Node* rowObject, const FieldReader* parent, Path at);

    const Node* Take(std::string_view field);
    [[noreturn]] void FailAt(const Path& path, const std::string& problem) const;
    std::string Prefix() const;
    std::string RowLabel() const;
    bool WasTaken(std::string_view key) const;
    std::string Found(std::string_view expected, const Node& j) const;
    std::string Dump(const Node& j) const;
    std::string LabelOf(const Node& row) const;

    int32_t ReadInt(const Node& j, const Path& path) const;
    int64_t ReadLong(const Node& j, const Path& path) const;
    double ReadDouble(const Node& j, const Path& path) const;
    float ReadFloat(const Node& j, const Path& path) const;
    bool ReadBool(const Node& j, const Path& path) const;
    std::string ReadString(const Node& j, const Path& path) const;

    template <class E>
    E ReadEnum(const Node& j, const Path& path) const {
        if (!j.is_number_integer()) FailAt(path, Found("an enumeration number", j));
        const int64_t v = j.is_number_unsigned() && j.AsUInt64() > static_cast<uint64_t>(INT64_MAX)
                              ? INT64_MAX
                              : j.AsInt64();
        if (!IsDefined<E>(v)) FailAt(path, "unknown enumeration number " + Dump(j));
        return static_cast<E>(static_cast<int32_t>(v));
    }

    template <class T>
    void ReadRecord(const Node& j, const Path& path, T& out) const {
        if (!j.is_object()) FailAt(path, Found("an object", j));
        FieldReader sub(doc_, j, source_, row_, nullptr, this, path);
        out.Read(sub);
        sub.CheckNoUnknownFields();
    }

    template <class T>
    void ReadElement(const Node& j, const Path& path, T& out) const {
        if constexpr (std::is_same_v<T, int32_t>)
            out = ReadInt(j, path);
        else if constexpr (std::is_same_v<T, int64_t>)
            out = ReadLong(j, path);
        else if constexpr (std::is_same_v<T, float>)
            out = ReadFloat(j, path);
        else if constexpr (std::is_same_v<T, double>)
            out = ReadDouble(j, path);
        else if constexpr (std::is_same_v<T, bool>)
            out = ReadBool(j, path);
        else if constexpr (std::is_same_v<T, std::string>)
            out = ReadString(j, path);
        else if constexpr (std::is_enum_v<T>)
            out = ReadEnum<T>(j, path);
        else if constexpr (MasterRecord<T>)
            ReadRecord(j, path, out);
        else
            static_assert(sizeof(T) == 0, "FieldReader cannot read this element type");
    }

    // A reader made over a general document owns the flat copy it reads.
    std::unique_ptr<Doc> owned_;
    const Doc& doc_;
    const Node& object_;
    const std::string& source_;
    int row_;
    const Node* rowObject_ = nullptr;
    const FieldReader* parent_ = nullptr;
    Path at_;
    std::string rowLabel_;
    std::string prefix_;
    // Where the next field is looked for first: rows list their fields in the order they read
    // them, so the member after the last one read is usually the next asked for.
    const Node* cursor_ = nullptr;
    // Values handed out by Raw, as general documents.
    std::unique_ptr<std::vector<std::unique_ptr<engine::Json>>> raw_;
    // The keys of the object that were read, as views of the document's keys. Rows have a few
    // dozen fields at most, so they fit the inline part; the check for unknown fields compares
    // only the count unless it differs from the object's size.
    static constexpr std::size_t kInlineTaken = 24;
    std::array<std::string_view, kInlineTaken> taken_{};
    std::vector<std::string_view> moreTaken_;
    std::size_t takenCount_ = 0;
};

// Base of every data asset read from the master folder.
class MasterAsset {
public:
    virtual ~MasterAsset() = default;
    // Reads the asset's fields from its top-level object.
    virtual void Read(FieldReader& doc) = 0;
    // Called once after a successful read (caches built when the asset is loaded).
    virtual void OnLoaded() {}
};

// A table of rows with the list operations every table shares. Rows keep the designers' order and
// are shared by reference; a table never changes its rows after loading.
template <class RowT>
class MasterTable : public MasterAsset {
public:
    using Row = RowT;

    std::vector<RowT> rows;

    void Read(FieldReader& doc) override { doc.ReadRows("rows", rows); }

    // The row at a position; outside 0 .. Count() - 1 raises std::out_of_range.
    const RowT& Item(int index) const { return rows.at(CheckedIndex(index)); }
    RowT& Item(int index) { return rows.at(CheckedIndex(index)); }
    const RowT& operator[](int index) const { return Item(index); }
    RowT& operator[](int index) { return Item(index); }

    int Count() const { return static_cast<int>(rows.size()); }
    // Whether that very row (by address) belongs to this table.
    bool Contains(const RowT& row) const { return IndexOf(row) >= 0; }
    int IndexOf(const RowT& row) const {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (&rows[i] == &row) return static_cast<int>(i);
        return -1;
    }
    int LastIndexOf(const RowT& row) const { return IndexOf(row); }
    template <class F>
    void ForEach(F&& action) const {
        for (const auto& r : rows) action(r);
    }
    template <class P>
    bool Exists(P&& predicate) const {
        for (const auto& r : rows)
            if (predicate(r)) return true;
        return false;
    }

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
    auto begin() { return rows.begin(); }
    auto end() { return rows.end(); }

    // Finder helpers: the first row satisfying the predicate, or none; every such row in order.
    template <class P>
    const RowT* FirstWhere(P&& predicate) const {
        for (const auto& r : rows)
            if (predicate(r)) return &r;
        return nullptr;
    }
    template <class P>
    RowT* FirstWhere(P&& predicate) {
        for (auto& r : rows)
            if (predicate(r)) return &r;
        return nullptr;
    }
    template <class P>
    std::vector<const RowT*> AllWhere(P&& predicate) const {
        std::vector<const RowT*> out;
        for (const auto& r : rows)
            if (predicate(r)) out.push_back(&r);
        return out;
    }
    // The row at a position, or none outside the rows (for the Get finders that allow it).
    const RowT* At(int index) const {
        return index >= 0 && index < Count() ? &rows[static_cast<std::size_t>(index)] : nullptr;
    }

private:
    static std::size_t CheckedIndex(int index) {
        if (index < 0)
            throw std::out_of_range("table index " + std::to_string(index) + " is out of range");
        return static_cast<std::size_t>(index);
    }
};

namespace master_detail {
// The parsed file of a key and the name to report for it; throws MasterDataError.
std::pair<MasterDocument, std::string> Open(std::string_view key);
void ReadInto(MasterAsset& asset, const engine::Json& doc, const std::string& source);
void ReadInto(MasterAsset& asset, const MasterDocument& doc, const std::string& source);
}  // namespace master_detail

// Reads the asset under `key` into a new table; throws MasterDataError on any fault.
template <class T>
T LoadTable(std::string_view key) {
    auto [doc, source] = master_detail::Open(key);
    T table;
    master_detail::ReadInto(table, doc, source);
    table.OnLoaded();
    return table;
}

// The same under the table's own key (T::AssetKey, "master/<TableName>").
template <class T>
T LoadTable() {
    return LoadTable<T>(T::AssetKey);
}

// Reads the asset into an existing table, replacing it only when the whole asset is sound.
template <class T>
void LoadTableInto(T& table, std::string_view key) {
    table = LoadTable<T>(key);
}

// The same as LoadTable, but a fault is logged as one error and gives none.
void LogMasterDataError(const MasterDataError& e);
template <class T>
std::optional<T> TryLoadTable(std::string_view key) {
    try {
        return LoadTable<T>(key);
    } catch (const MasterDataError& e) {
        LogMasterDataError(e);
        return std::nullopt;
    }
}
template <class T>
std::optional<T> TryLoadTable() {
    return TryLoadTable<T>(T::AssetKey);
}

}  // namespace solvane
