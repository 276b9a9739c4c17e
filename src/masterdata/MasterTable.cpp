/*
 * Turns the JSON of one table asset into typed fields and stops at the first fault with an error
 * naming the source, row and field. Open fetches the asset and yields a parsed document with its
 * source name; ReadInto wraps the root in a FieldReader, lets the asset read itself from it, then
 * rejects top-level keys that nobody read. A reader records the fields it hands out, so that
 * unknown-field check has to come after the reading. The checking helpers rely on FailAt throwing
 * and do not return after calling it. Location texts are put together from the chain of parent
 * readers only when something fails.
 */
#include "masterdata/MasterTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace solvane {
namespace {

// An empty location is dropped together with its separator, so a fault of a whole file reads
// "source: problem" and one in a row "source: row 3: problem".
std::string Compose(const std::string& source, const std::string& location,
                    const std::string& problem) {
    if (location.empty()) return source + ": " + problem;
    return source + ": " + location + ": " + problem;
}

// Appends the compact JSON text of a value, stopping soon after `limit` characters: a long value is
// cut to 40 characters in messages, so most of it need never be printed.
void AppendShort(const engine::Json& j, std::string& out, std::size_t limit) {
    // Nested values share one output, so this ends the recursion once the text is long enough. It
    // also keeps the subtraction below from wrapping around.
    if (out.size() > limit) return;
    if (j.is_string()) {
        // A prefix of the text is enough; one cut inside a character lies past the limit.
        const auto& text = j.get_ref<const std::string&>();
        // With an empty output and a limit of 40 this keeps 48 bytes. The opening quote plus those
        // bytes already exceed the limit, so Short is certain to cut the text and mark it with
        // dots.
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
        // Leaving the loop early still appends the closing brace, but by then the output is past
        // the limit, so Short cuts that brace away.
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
    // 37 characters plus the three dots make exactly 40; a text of 40 or fewer stays whole.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

}  // namespace

// The message is composed in the base class, which is initialised before the members, so the three
// texts are still intact when they are moved afterwards.
MasterDataError::MasterDataError(std::string source, std::string location, std::string problem)
    : std::runtime_error(Compose(source, location, problem)),
      source_(std::move(source)),
      location_(std::move(location)),
      problem_(std::move(problem)) {}

// Converts the general JSON object into a document this reader owns. The document and root used
// for reading both come from it, so it must be set up before them.
FieldReader::FieldReader(const engine::Json& object, const std::string& source, int row,
                         std::string rowLabel, std::string prefix)
    : owned_(std::make_unique<Doc>(Doc::FromJson(object))),
      doc_(*owned_),
      object_(owned_->Root()),
      source_(source),
      row_(row),
      rowLabel_(std::move(rowLabel)),
      prefix_(std::move(prefix)) {}

// Row -1 stands for "not inside a row": FailAt then leaves the row part out of the location.
FieldReader::FieldReader(const Doc& doc, const std::string& source)
    : doc_(doc), object_(doc.Root()), source_(source), row_(-1) {}

// A reader for a nested object or a row. It keeps pointers to its parent and row object instead of
// finished texts, so both must outlive it.
FieldReader::FieldReader(const Doc& doc, const Node& object, const std::string& source, int row,
                         const Node* rowObject, const FieldReader* parent, Path at)
    : doc_(doc),
      object_(object),
      source_(source),
      row_(row),
      rowObject_(rowObject),
      parent_(parent),
      at_(at) {}

FieldReader::~FieldReader() = default;

// A plain field gives "drops"; an element of a list gives "drops[2]".
std::string FieldReader::Path::Text() const {
    std::string text(field);
    if (index != kNoIndex) {
        text += '[';
        text += std::to_string(index);
        text += ']';
    }
    return text;
}

// Finds a field and marks it as read; an absent one returns null and leaves no trace. The search
// is given the member after the last one taken as its starting point, which suits rows that read
// their fields in file order.
const FieldReader::Node* FieldReader::Take(std::string_view field) {
    if (!object_.is_object()) return nullptr;
    const Node* found = doc_.Find(object_, field, cursor_ ? cursor_ : doc_.First(object_));
    if (!found) return nullptr;
    cursor_ = doc_.Next(*found);
    const std::string_view key = doc_.Key(*found);
    // The first kInlineTaken keys go into the fixed array and only further ones into the vector,
    // so small objects need no allocation here.
    if (takenCount_ < kInlineTaken)
        taken_[takenCount_] = key;
    else
        moreTaken_.push_back(key);
    // This counts reads, not distinct keys, and CheckNoUnknownFields compares it with the number
    // of keys.
    ++takenCount_;
    return found;
}

// Hands out a field as general JSON and marks it as read, so nothing inside it is checked here.
// Each value has its own allocation, which keeps earlier pointers valid while the list grows; they
// last as long as this reader.
const engine::Json* FieldReader::Raw(std::string_view field) {
    const Node* n = Take(field);
    if (!n) return nullptr;
    if (!raw_) raw_ = std::make_unique<std::vector<std::unique_ptr<engine::Json>>>();
    raw_->push_back(std::make_unique<engine::Json>(doc_.ToJson(*n)));
    return raw_->back().get();
}

bool FieldReader::WasTaken(std::string_view key) const {
    // Slots beyond the number taken hold no key yet, so the search must stop before them.
    const std::size_t inlineCount = std::min(takenCount_, kInlineTaken);
    return std::find(taken_.begin(), taken_.begin() + static_cast<std::ptrdiff_t>(inlineCount),
                     key) != taken_.begin() + static_cast<std::ptrdiff_t>(inlineCount) ||
           std::find(moreTaken_.begin(), moreTaken_.end(), key) != moreTaken_.end();
}

// Only looks: the field is not marked as read, so one that is tested but never read is still
// reported as unknown.
bool FieldReader::Has(std::string_view field) const {
    return doc_.Find(object_, field) != nullptr;
}

// Climbs to the outermost reader and adds one step per level, such as "drops[2]." followed by
// "reward.".
std::string FieldReader::Prefix() const {
    if (parent_) return parent_->Prefix() + at_.Text() + ".";
    return prefix_;
}

// The row's own object comes first, then the parent's answer, so a fault deep inside a row still
// names that row.
std::string FieldReader::RowLabel() const {
    if (rowObject_) return LabelOf(*rowObject_);
    if (parent_) return parent_->RowLabel();
    return rowLabel_;
}

// Always throws. A full location looks like: row 4 (key 12), field "drops[2].rate".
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
        FieldReader whole(doc_, object_, source_, row_, nullptr, nullptr, Path{});
        // The temporary reader has neither parent nor row object, so the path is not prefixed
        // twice; the label must therefore be copied over by hand.
        whole.rowLabel_ = RowLabel();
        whole.FailAt(Path{std::string_view(prefix).substr(0, prefix.size() - 1)},
                     std::string(problem));
    }
    FailAt(Path{}, std::string(problem));
}

void FieldReader::CheckNoUnknownFields() const {
    // Each field is read at most once, so as many fields read as keys means every key was read.
    if (!object_.is_object() || takenCount_ == object_.size()) return;
    // The first unknown key in key order, as the fault is reported for a general document.
    std::vector<std::string_view> keys;
    // Superseded members are passed over, so they are never reported as unknown.
    for (const Node* m = doc_.First(object_); m < doc_.End(object_); m = doc_.Next(*m))
        if (!m->superseded) keys.push_back(doc_.Key(*m));
    std::sort(keys.begin(), keys.end());
    for (const auto key : keys) {
        if (!WasTaken(key)) FailAt(Path{key}, "unknown field");
    }
}

std::string FieldReader::Found(std::string_view expected, const Node& n) const {
    const engine::Json j = doc_.ToJson(n);
    return "expected " + std::string(expected) + ", found " + j.type_name() + " " + Short(j);
}

std::string FieldReader::Dump(const Node& n) const {
    return doc_.ToJson(n).dump();
}

// Only a text or whole-number key names a row, as in "key 12"; otherwise the label is empty and
// FailAt omits the brackets.
std::string FieldReader::LabelOf(const Node& row) const {
    if (row.is_object()) {
        const Node* key = doc_.Find(row, "key");
        if (key && (key->is_string() || key->is_number_integer()))
            return "key " + Short(doc_.ToJson(*key));
    }
    return {};
}

int32_t FieldReader::ReadInt(const Node& j, const Path& path) const {
    if (!j.is_number_integer()) FailAt(path, Found("an integer", j));
    // Unsigned values are compared as unsigned, so one beyond the signed 64-bit range is caught
    // before it is read as signed. 2147483647 passes and 2147483648 fails.
    if (j.is_number_unsigned() ? j.AsUInt64() > static_cast<uint64_t>(INT32_MAX)
                               : (j.AsInt64() < INT32_MIN || j.AsInt64() > INT32_MAX))
        FailAt(path, "the number " + Dump(j) + " does not fit a 32-bit integer");
    return static_cast<int32_t>(j.AsInt64());
}

int64_t FieldReader::ReadLong(const Node& j, const Path& path) const {
    if (!j.is_number_integer()) FailAt(path, Found("an integer", j));
    // Only an unsigned value can exceed the range here, so signed ones need no check.
    if (j.is_number_unsigned() && j.AsUInt64() > static_cast<uint64_t>(INT64_MAX))
        FailAt(path, "the number " + Dump(j) + " does not fit a 64-bit integer");
    return j.AsInt64();
}

double FieldReader::ReadDouble(const Node& j, const Path& path) const {
    if (!j.is_number()) FailAt(path, Found("a number", j));
    return j.AsDouble();
}

// Refuses a magnitude beyond the float range, such as 1e39; digits lost to rounding are accepted.
float FieldReader::ReadFloat(const Node& j, const Path& path) const {
    const double d = ReadDouble(j, path);
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        FailAt(path, "the number " + Dump(j) + " does not fit a 32-bit float");
    return static_cast<float>(d);
}

bool FieldReader::ReadBool(const Node& j, const Path& path) const {
    if (!j.is_boolean()) FailAt(path, Found("true or false", j));
    return j.boolean;
}

// Null counts as an empty text, whereas the number and boolean readers refuse it.
std::string FieldReader::ReadString(const Node& j, const Path& path) const {
    if (j.is_null()) return {};
    if (!j.is_string()) FailAt(path, Found("a text", j));
    return std::string(doc_.Text(j));
}

// In all the Read overloads an absent field leaves the target untouched, so the value it had
// before remains as the default.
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
// Keeps three cases apart: absent changes nothing, null clears the value, and an empty text is
// stored as a text.
void FieldReader::Read(std::string_view field, std::optional<std::string>& out) {
    if (const auto* j = Take(field)) {
        if (j->is_null())
            out.reset();
        else
            out = ReadString(*j, Path{field});
    }
}

namespace master_detail {

namespace {
// Data files nest a few levels; one nested deeper is damaged or hostile and is refused.
constexpr int kMaxDataDepth = 256;

// Logs before building the error because the source is moved into it. The flag keeps
// LogMasterDataError from logging the same fault again.
[[noreturn]] void FailNotJson(std::string_view key, std::string source, const std::string& why) {
    engine::Log::ErrorF("asset {} ({}) is not valid JSON: {}", key, source, why);
    MasterDataError error(std::move(source), {}, "not valid JSON: " + why);
    error.alreadyLogged = true;
    throw error;
}
}  // namespace

// Returns the document and the name used in messages: the file path if known, otherwise the asset
// key. Raw text is parsed here; data the store has already parsed is only converted.
std::pair<MasterDocument, std::string> Open(std::string_view key) {
    auto report = engine::Assets::ReadDataReported(key);
    std::string source = report.file ? report.file->string() : std::string(key);
    if (!report.found) throw MasterDataError(std::move(source), {}, "the table asset is missing");
    if (report.text) {
        std::optional<MasterDocument> doc;
        try {
            // Bad syntax arrives as an exception, too deep nesting as an empty result; both end in
            // the same kind of error.
            doc = MasterDocument::Parse(*report.text, kMaxDataDepth);
        } catch (const engine::Json::exception& e) {
            FailNotJson(key, std::move(source), e.what());
        }
        if (!doc)
            FailNotJson(key, std::move(source),
                        "nested deeper than " + std::to_string(kMaxDataDepth) + " levels");
        return {std::move(*doc), std::move(source)};
    }
    if (!report.data) {
        // The asset store has logged the failure; the error carries the same detail.
        MasterDataError error(std::move(source), {},
                              report.failure.empty() ? "not valid JSON" : report.failure);
        error.alreadyLogged = true;
        throw error;
    }
    return {MasterDocument::FromJson(*report.data), std::move(source)};
}

// Checks the root's shape first, since Take finds nothing in a non-object and the table would
// otherwise just look empty.
void ReadInto(MasterAsset& asset, const MasterDocument& doc, const std::string& source) {
    FieldReader top(doc, source);
    if (!doc.Root().is_object())
        top.FailWhole("expected an object with \"rows\", found " +
                      std::string(doc.ToJson(doc.Root()).type_name()));
    asset.Read(top);
    top.CheckNoUnknownFields();
}

// The converted document lives only until this call ends, so an asset must copy what it keeps.
void ReadInto(MasterAsset& asset, const engine::Json& doc, const std::string& source) {
    ReadInto(asset, MasterDocument::FromJson(doc), source);
}

}  // namespace master_detail

void LogMasterDataError(const MasterDataError& e) {
    if (!e.alreadyLogged) engine::Log::Error(e.what());
}

}  // namespace solvane
