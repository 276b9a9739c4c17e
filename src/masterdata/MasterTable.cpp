#include "masterdata/MasterTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace solvane {
namespace {

std::string Compose(const std::string& source, const std::string& location,
                    const std::string& problem) {
    if (location.empty()) return source + ": " + problem;
    return source + ": " + location + ": " + problem;
}

// Appends the compact JSON text of a value, stopping soon after `limit` characters: a long value is
// cut to 40 characters in messages, so most of it need never be printed.
void AppendShort(const engine::Json& j, std::string& out, std::size_t limit) {
    if (out.size() > limit) return;
    if (j.is_string()) {
        // A prefix of the text is enough; one cut inside a character lies past the limit.
        const auto& text = j.get_ref<const std::string&>();
        const std::size_t keep = limit - out.size() + 8;
        if (text.size() <= keep) {
            out += j.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
        } else {
            std::string shown = engine::Json(text.substr(0, keep))
                                    .dump(-1, ' ', false, engine::Json::error_handler_t::replace);
            shown.pop_back();  // the closing quote: the text goes on
            out += shown;
        }
        return;
    }
    if (j.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = j.begin(); it != j.end() && out.size() <= limit; ++it) {
            if (!first) out += ',';
            first = false;
            out +=
                engine::Json(it.key()).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
            out += ':';
            AppendShort(it.value(), out, limit);
        }
        out += '}';
        return;
    }
    if (j.is_array()) {
        out += '[';
        bool first = true;
        for (auto it = j.begin(); it != j.end() && out.size() <= limit; ++it) {
            if (!first) out += ',';
            first = false;
            AppendShort(*it, out, limit);
        }
        out += ']';
        return;
    }
    out += j.dump();
}

std::string Short(const engine::Json& j) {
    std::string text;
    AppendShort(j, text, 40);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

}  // namespace

MasterDataError::MasterDataError(std::string source, std::string location, std::string problem)
    : std::runtime_error(Compose(source, location, problem)),
      source_(std::move(source)),
      location_(std::move(location)),
      problem_(std::move(problem)) {}

FieldReader::FieldReader(const engine::Json& object, const std::string& source, int row,
                         std::string rowLabel, std::string prefix)
    : object_(object),
      source_(source),
      row_(row),
      rowLabel_(std::move(rowLabel)),
      prefix_(std::move(prefix)) {}

FieldReader::FieldReader(const engine::Json& object, const std::string& source, int row,
                         const engine::Json* rowObject, const FieldReader* parent, Path at)
    : object_(object),
      source_(source),
      row_(row),
      rowObject_(rowObject),
      parent_(parent),
      at_(at) {}

std::string FieldReader::Path::Text() const {
    std::string text(field);
    if (index != kNoIndex) text += "[" + std::to_string(index) + "]";
    return text;
}

const engine::Json* FieldReader::Take(std::string_view field) {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(field);
    if (it == object_.end()) return nullptr;
    const std::string_view key = it.key();
    if (takenCount_ < kInlineTaken)
        taken_[takenCount_] = key;
    else
        moreTaken_.push_back(key);
    ++takenCount_;
    return &*it;
}

bool FieldReader::WasTaken(std::string_view key) const {
    const std::size_t inlineCount = std::min(takenCount_, kInlineTaken);
    return std::find(taken_.begin(), taken_.begin() + static_cast<std::ptrdiff_t>(inlineCount),
                     key) != taken_.begin() + static_cast<std::ptrdiff_t>(inlineCount) ||
           std::find(moreTaken_.begin(), moreTaken_.end(), key) != moreTaken_.end();
}

bool FieldReader::Has(std::string_view field) const {
    return object_.is_object() && object_.find(field) != object_.end();
}

std::string FieldReader::Prefix() const {
    if (parent_) return parent_->Prefix() + at_.Text() + ".";
    return prefix_;
}

std::string FieldReader::RowLabel() const {
    if (rowObject_) return LabelOf(*rowObject_);
    if (parent_) return parent_->RowLabel();
    return rowLabel_;
}

void FieldReader::FailAt(const Path& path, const std::string& problem) const {
    std::string location;
    if (row_ >= 0) {
        location = "row " + std::to_string(row_);
        const std::string label = RowLabel();
        if (!label.empty()) location += " (" + label + ")";
    }
    const std::string fieldPath = path.Text();
    if (!fieldPath.empty()) {
        if (!location.empty()) location += ", ";
        location += "field \"" + Prefix() + fieldPath + "\"";
    }
    throw MasterDataError(source_, location, problem);
}

void FieldReader::Fail(std::string_view field, std::string_view problem) const {
    FailAt(Path{field}, std::string(problem));
}

void FieldReader::FailWhole(std::string_view problem) const {
    const std::string prefix = Prefix();
    if (!prefix.empty()) {
        // A nested record is named by its path (the prefix without its trailing dot).
        FieldReader whole(object_, source_, row_, RowLabel(), {});
        whole.FailAt(Path{std::string_view(prefix).substr(0, prefix.size() - 1)},
                     std::string(problem));
    }
    FailAt(Path{}, std::string(problem));
}

void FieldReader::CheckNoUnknownFields() const {
    // Each field is read at most once, so as many fields read as keys means every key was read.
    if (!object_.is_object() || takenCount_ == object_.size()) return;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (!WasTaken(it.key())) FailAt(Path{it.key()}, "unknown field");
    }
}

std::string FieldReader::Found(std::string_view expected, const engine::Json& j) {
    return "expected " + std::string(expected) + ", found " + j.type_name() + " " + Short(j);
}

std::string FieldReader::LabelOf(const engine::Json& row) {
    if (row.is_object()) {
        auto it = row.find("key");
        if (it != row.end() && (it->is_string() || it->is_number_integer()))
            return "key " + Short(*it);
    }
    return {};
}

int32_t FieldReader::ReadInt(const engine::Json& j, const Path& path) const {
    if (!j.is_number_integer()) FailAt(path, Found("an integer", j));
    if (j.is_number_unsigned() ? j.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)
                               : (j.get<int64_t>() < INT32_MIN || j.get<int64_t>() > INT32_MAX))
        FailAt(path, "the number " + j.dump() + " does not fit a 32-bit integer");
    return static_cast<int32_t>(j.get<int64_t>());
}

int64_t FieldReader::ReadLong(const engine::Json& j, const Path& path) const {
    if (!j.is_number_integer()) FailAt(path, Found("an integer", j));
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        FailAt(path, "the number " + j.dump() + " does not fit a 64-bit integer");
    return j.get<int64_t>();
}

double FieldReader::ReadDouble(const engine::Json& j, const Path& path) const {
    if (!j.is_number()) FailAt(path, Found("a number", j));
    return j.get<double>();
}

float FieldReader::ReadFloat(const engine::Json& j, const Path& path) const {
    const double d = ReadDouble(j, path);
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        FailAt(path, "the number " + j.dump() + " does not fit a 32-bit float");
    return static_cast<float>(d);
}

bool FieldReader::ReadBool(const engine::Json& j, const Path& path) const {
    if (!j.is_boolean()) FailAt(path, Found("true or false", j));
    return j.get<bool>();
}

std::string FieldReader::ReadString(const engine::Json& j, const Path& path) const {
    if (j.is_null()) return {};
    if (!j.is_string()) FailAt(path, Found("a text", j));
    return j.get<std::string>();
}

void FieldReader::Read(std::string_view field, int32_t& out) {
    if (const auto* j = Take(field)) out = ReadInt(*j, Path{field});
}
void FieldReader::Read(std::string_view field, int64_t& out) {
    if (const auto* j = Take(field)) out = ReadLong(*j, Path{field});
}
void FieldReader::Read(std::string_view field, float& out) {
    if (const auto* j = Take(field)) out = ReadFloat(*j, Path{field});
}
void FieldReader::Read(std::string_view field, double& out) {
    if (const auto* j = Take(field)) out = ReadDouble(*j, Path{field});
}
void FieldReader::Read(std::string_view field, bool& out) {
    if (const auto* j = Take(field)) out = ReadBool(*j, Path{field});
}
void FieldReader::Read(std::string_view field, std::string& out) {
    if (const auto* j = Take(field)) out = ReadString(*j, Path{field});
}
void FieldReader::Read(std::string_view field, std::optional<std::string>& out) {
    if (const auto* j = Take(field)) {
        if (j->is_null())
            out.reset();
        else
            out = ReadString(*j, Path{field});
    }
}

namespace master_detail {

std::pair<engine::JsonPtr, std::string> Open(std::string_view key) {
    auto report = engine::Assets::LoadDataReported(key);
    std::string source = report.file ? report.file->string() : std::string(key);
    if (!report.found) throw MasterDataError(std::move(source), {}, "the table asset is missing");
    if (!report.data) {
        // The asset store has logged the failure; the error carries the same detail.
        MasterDataError error(std::move(source), {},
                              report.failure.empty() ? "not valid JSON" : report.failure);
        error.alreadyLogged = true;
        throw error;
    }
    return {std::move(report.data), std::move(source)};
}

void ReadInto(MasterAsset& asset, const engine::Json& doc, const std::string& source) {
    FieldReader top(doc, source, -1, {}, {});
    if (!doc.is_object())
        top.FailWhole("expected an object with \"rows\", found " + std::string(doc.type_name()));
    asset.Read(top);
    top.CheckNoUnknownFields();
}

}  // namespace master_detail

void LogMasterDataError(const MasterDataError& e) {
    if (!e.alreadyLogged) engine::Log::Error(e.what());
}

}  // namespace solvane
