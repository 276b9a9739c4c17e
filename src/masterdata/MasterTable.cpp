#include "masterdata/MasterTable.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/Log.h"

namespace solvane {
namespace {

std::string Compose(const std::string& source, const std::string& location,
                    const std::string& problem) {
    if (location.empty()) return source + ": " + problem;
    return source + ": " + location + ": " + problem;
}

std::string Short(const engine::Json& j) {
    std::string text = j.dump();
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

const engine::Json* FieldReader::Take(std::string_view field) {
    taken_.emplace_back(field);
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(field);
    if (it == object_.end()) return nullptr;
    return &*it;
}

bool FieldReader::Has(std::string_view field) const {
    return object_.is_object() && object_.find(field) != object_.end();
}

void FieldReader::FailAt(const std::string& fieldPath, const std::string& problem) const {
    std::string location;
    if (row_ >= 0) {
        location = "row " + std::to_string(row_);
        if (!rowLabel_.empty()) location += " (" + rowLabel_ + ")";
    }
    if (!fieldPath.empty()) {
        if (!location.empty()) location += ", ";
        location += "field \"" + prefix_ + fieldPath + "\"";
    }
    throw MasterDataError(source_, location, problem);
}

void FieldReader::Fail(std::string_view field, std::string_view problem) const {
    FailAt(std::string(field), std::string(problem));
}

void FieldReader::FailWhole(std::string_view problem) const {
    if (!prefix_.empty()) {
        // A nested record is named by its path (the prefix without its trailing dot).
        FieldReader parent(object_, source_, row_, rowLabel_, {});
        parent.FailAt(prefix_.substr(0, prefix_.size() - 1), std::string(problem));
    }
    FailAt(std::string(), std::string(problem));
}

void FieldReader::CheckNoUnknownFields() const {
    if (!object_.is_object()) return;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (std::find(taken_.begin(), taken_.end(), it.key()) == taken_.end())
            FailAt(it.key(), "unknown field");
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

int32_t FieldReader::ReadInt(const engine::Json& j, const std::string& path) const {
    if (!j.is_number_integer()) FailAt(path, Found("an integer", j));
    if (j.is_number_unsigned() ? j.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)
                               : (j.get<int64_t>() < INT32_MIN || j.get<int64_t>() > INT32_MAX))
        FailAt(path, "the number " + j.dump() + " does not fit a 32-bit integer");
    return static_cast<int32_t>(j.get<int64_t>());
}

int64_t FieldReader::ReadLong(const engine::Json& j, const std::string& path) const {
    if (!j.is_number_integer()) FailAt(path, Found("an integer", j));
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        FailAt(path, "the number " + j.dump() + " does not fit a 64-bit integer");
    return j.get<int64_t>();
}

double FieldReader::ReadDouble(const engine::Json& j, const std::string& path) const {
    if (!j.is_number()) FailAt(path, Found("a number", j));
    return j.get<double>();
}

float FieldReader::ReadFloat(const engine::Json& j, const std::string& path) const {
    const double d = ReadDouble(j, path);
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        FailAt(path, "the number " + j.dump() + " does not fit a 32-bit float");
    return static_cast<float>(d);
}

bool FieldReader::ReadBool(const engine::Json& j, const std::string& path) const {
    if (!j.is_boolean()) FailAt(path, Found("true or false", j));
    return j.get<bool>();
}

std::string FieldReader::ReadString(const engine::Json& j, const std::string& path) const {
    if (j.is_null()) return {};
    if (!j.is_string()) FailAt(path, Found("a text", j));
    return j.get<std::string>();
}

void FieldReader::Read(std::string_view field, int32_t& out) {
    if (const auto* j = Take(field)) out = ReadInt(*j, std::string(field));
}
void FieldReader::Read(std::string_view field, int64_t& out) {
    if (const auto* j = Take(field)) out = ReadLong(*j, std::string(field));
}
void FieldReader::Read(std::string_view field, float& out) {
    if (const auto* j = Take(field)) out = ReadFloat(*j, std::string(field));
}
void FieldReader::Read(std::string_view field, double& out) {
    if (const auto* j = Take(field)) out = ReadDouble(*j, std::string(field));
}
void FieldReader::Read(std::string_view field, bool& out) {
    if (const auto* j = Take(field)) out = ReadBool(*j, std::string(field));
}
void FieldReader::Read(std::string_view field, std::string& out) {
    if (const auto* j = Take(field)) out = ReadString(*j, std::string(field));
}
void FieldReader::Read(std::string_view field, std::optional<std::string>& out) {
    if (const auto* j = Take(field)) {
        if (j->is_null())
            out.reset();
        else
            out = ReadString(*j, std::string(field));
    }
}

namespace master_detail {

std::pair<engine::JsonPtr, std::string> Open(std::string_view key) {
    const auto file = engine::Assets::Resolve(key);
    const std::string source = file ? file->string() : std::string(key);
    if (!engine::Assets::Exists(key))
        throw MasterDataError(source, {}, "the table asset is missing");
    auto doc = engine::Assets::TryLoadData(key);
    if (!doc) {
        // The asset store has logged the parse failure; say where it is once more for the caller.
        std::string detail = "not valid JSON";
        if (file) {
            std::ifstream in(*file, std::ios::binary);
            std::stringstream buffer;
            buffer << in.rdbuf();
            try {
                const auto ignored = engine::Json::parse(buffer.str());
                (void)ignored;
            } catch (const engine::Json::parse_error& e) {
                detail += std::string(": ") + e.what();
            }
        }
        MasterDataError error(source, {}, detail);
        error.alreadyLogged = true;
        throw error;
    }
    return {doc, source};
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
