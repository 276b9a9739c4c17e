/*
 * Finds assets by key, loads them once and shares them from a cache. A load that misses the cache
 * looks the key up in the memory documents, the manifests, and then the template registry or the
 * files named after it. One AssetState carries all of this: the roots decide which manifests are
 * read, and the first lookup that needs them fills the index. Calls that change a source also drop
 * the cached assets it may have produced. Loads by handle are counted and given back with Release,
 * while document loads pin their entry.
 */
#include "engine/Assets.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/FlatJson.h"
#include "engine/JsonDepth.h"
#include "engine/Log.h"
#include "engine/Tasks.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One accepted manifest entry. The file is already joined to the manifest's folder and is empty
// only for a template listed without one.
struct ManifestEntry {
    std::string key;
    fs::path file;
    AssetKind kind = AssetKind::Data;
    std::vector<std::string> labels;
};

// Release removes an entry only when its count is back at zero and it is not pinned. An asset can
// be both: a document read with LoadData and also loaded by handle stays after the last handle is
// given back.
struct CacheEntry {
    AssetHandle asset;
    int handles = 0;      // loads by handle not given back yet
    bool pinned = false;  // loaded as a plain data document: kept until the cache is cleared
};

// The roots stay unset until they are first needed, so the content root can still be chosen before
// that. manifestIndex holds positions in manifest, so an entry may be replaced in place, but
// removing or reordering entries would make the index point to the wrong ones. memory and
// templates hold what the program itself supplied and survive a cache clear.
struct AssetState {
    std::optional<std::vector<fs::path>> roots;
    bool manifestsRead = false;
    std::vector<ManifestEntry> manifest;  // in manifest order
    std::unordered_map<std::string, std::size_t> manifestIndex;
    std::unordered_map<std::string, CacheEntry> cache;
    std::unordered_map<std::string, JsonPtr> memory;
    std::unordered_map<std::string, std::any> templates;
    int parseCount = 0;
};

AssetState& State() {
    static AssetState s;
    return s;
}

bool SafeKey(std::string_view key) {
    // Keys are relative asset names; they never leave the asset roots.
    if (key.empty() || key.front() == '/' || key.front() == '\\') return false;
    // Two dots are refused anywhere, not only as a path part, so the key a..b is refused too.
    if (key.find("..") != std::string_view::npos) return false;
    if (key.find('\0') != std::string_view::npos) return false;
    if (key.find(':') != std::string_view::npos) return false;
    return true;
}

// A manifest's file names stay inside the manifest's folder tree: relative, and no ".." part.
bool SafeRelativeFile(std::string_view file) {
    if (file.empty() || file.find('\0') != std::string_view::npos) return false;
    if (file.front() == '/') return false;
    // Walks the parts between slashes. In a/../b they start at 0, 2 and 5, and the second is
    // refused, while a..b is a single part and passes. Without a further slash the end of the text
    // closes the last part, and the next start lies beyond the size, which ends the loop.
    for (std::size_t at = 0; at <= file.size();) {
        const std::size_t slash = std::min(file.find('/', at), file.size());
        if (file.substr(at, slash - at) == "..") return false;
        at = slash + 1;
    }
    return true;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Missing lets a search by name go on to the next root. Unreadable ends it, so a damaged file is
// reported instead of being silently replaced by one of the same name elsewhere.
enum class FileRead { Read, Missing, Unreadable };
FileRead ReadWholeFile(const fs::path& file, std::string& text);

// Manifests are read once per set of roots, into the index below; nothing recurses over a
// manifest's values, so no nesting limit applies to it.
void ReadManifest(const fs::path& p) {
    using Node = FlatJson::Node;
    auto& s = State();
    std::string text;
    ReadWholeFile(p, text);  // a file that cannot be read is reported as not valid below
    std::optional<FlatJson> parsed;
    // A parse error leaves parsed empty, and the check below then reports it like a document
    // without an assets array.
    try {
        parsed = FlatJson::Parse(text, std::numeric_limits<int>::max());
    } catch (const Json::exception&) {
    }
    const Node* assets =
        parsed && parsed->Root().is_object() ? parsed->Find(parsed->Root(), "assets") : nullptr;
    if (!assets || !assets->is_array()) {
        Log::ErrorF("asset manifest {} is not valid", p.string());
        return;
    }
    const FlatJson& doc = *parsed;
    const fs::path folder = p.parent_path();
    // A bad entry is logged and skipped by itself, so the rest of the manifest still counts.
    for (const Node* e = doc.First(*assets); e < doc.End(*assets); e = doc.Next(*e)) {
        const Node* key = e->is_object() ? doc.Find(*e, "key") : nullptr;
        if (!key || !key->is_string()) {
            Log::ErrorF("asset manifest {}: an entry without key", p.string());
            continue;
        }
        ManifestEntry entry;
        entry.key = doc.Text(*key);
        if (!SafeKey(entry.key)) {
            Log::ErrorF("asset manifest {}: the key \"{}\" is not a valid asset key", p.string(),
                        entry.key);
            continue;
        }
        // Without a kind the entry is a data asset. A kind that is given but unknown drops the
        // entry instead of falling back to data.
        if (const Node* kindNode = doc.Find(*e, "kind")) {
            auto kind = kindNode->is_string() ? ParseAssetKind(doc.Text(*kindNode)) : std::nullopt;
            if (!kind) {
                Log::ErrorF("asset manifest {}: \"{}\" has an unknown kind", p.string(), entry.key);
                continue;
            }
            entry.kind = *kind;
        }
        const Node* file = doc.Find(*e, "file");
        // Only a template may leave out its file; if it names one, that file must pass the same
        // check as for the other kinds.
        if (file || entry.kind != AssetKind::Template) {
            if (!file || !file->is_string() || !SafeRelativeFile(doc.Text(*file))) {
                Log::ErrorF("asset manifest {}: \"{}\" has no valid file", p.string(), entry.key);
                continue;
            }
            entry.file = folder / doc.Text(*file);
        }
        // Labels are optional: anything but an array is ignored, and so are elements that are not
        // texts.
        if (const Node* labels = doc.Find(*e, "labels"); labels && labels->is_array())
            for (const Node* l = doc.First(*labels); l < doc.End(*labels); l = doc.Next(*l))
                if (l->is_string()) entry.labels.emplace_back(doc.Text(*l));

        if (auto it = s.manifestIndex.find(entry.key); it != s.manifestIndex.end()) {
            Log::WarningF(
                "asset manifest {}: the key \"{}\" is defined again; the later entry wins",
                p.string(), entry.key);
            // Replacing in place keeps the position of the first definition, so the positions in
            // the index stay right.
            s.manifest[it->second] = std::move(entry);
        } else {
            // The index copies the key and notes the coming position before the entry is moved
            // away. With three entries stored, the new one gets position 3.
            s.manifestIndex.emplace(entry.key, s.manifest.size());
            s.manifest.push_back(std::move(entry));
        }
    }
}

// Every "*.manifest.json" below a folder. readdir gives each entry's type, so the walk costs no
// stat per entry; links to folders are not followed.
void FindManifests(const std::string& folder, std::vector<fs::path>& out, int depth) {
    // The root is depth 0, so folders down to depth 64 are read. The limit bounds both the
    // recursion and the folders open at once, since each level stays open while its subfolders are
    // walked.
    if (depth > 64) return;
    DIR* dir = ::opendir(folder.c_str());
    // A folder that is absent or cannot be opened simply adds no manifests.
    if (!dir) return;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name == "." || name == "..") continue;
        std::string path = folder;
        if (path.empty() || path.back() != '/') path += '/';
        path += name;
        bool folderEntry = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN) {  // file systems that do not say
            // lstat describes a link itself and not its target, so a link to a folder is not
            // entered here either.
            struct stat info {};
            folderEntry = ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        }
        if (folderEntry)
            FindManifests(path, out, depth + 1);
        else if (EndsWith(name, ".manifest.json"))
            out.emplace_back(std::move(path));
    }
    ::closedir(dir);
}

void ReadManifests() {
    auto& s = State();
    if (s.manifestsRead) return;
    // Stays set even when no manifest was found or valid, so later lookups do not walk the folders
    // again.
    s.manifestsRead = true;
    // Later entries replace earlier ones, so a key listed in the manifests of two roots comes from
    // the last root. Files found by name go the other way: there the first root wins.
    for (const auto& root : Assets::Roots()) {
        std::vector<fs::path> files;
        FindManifests(root.native(), files, 0);
        // Directory order differs between machines; label order must not.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) ReadManifest(f);
    }
}

// The pointer leads into the manifest vector and is valid only until the manifests are dropped for
// rereading.
const ManifestEntry* FindManifest(const std::string& key) {
    ReadManifests();
    auto& s = State();
    auto it = s.manifestIndex.find(key);
    return it == s.manifestIndex.end() ? nullptr : &s.manifest[it->second];
}

// Tries all extensions in one root before the next, so a .wav in the first root is preferred to an
// .ogg in the second. Callers check the key with SafeKey beforehand, because joining an absolute
// key would discard the root.
std::optional<fs::path> FindFile(const std::string& key,
                                 std::initializer_list<std::string_view> extensions) {
    for (const auto& root : Assets::Roots()) {
        for (auto ext : extensions) {
            auto p = root / (key + std::string(ext));
            std::error_code ec;
            if (fs::is_regular_file(p, ec)) return p;
        }
    }
    return std::nullopt;
}

// Reading a data file: open, fstat and one read into a buffer of the size fstat gives.
// Non-blocking, so that a pipe or device put where a file belongs cannot hang the game.

FileRead ReadWholeFile(const fs::path& file, std::string& text) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Unreadable;
    struct stat info {};
    FileRead result = FileRead::Read;
    if (::fstat(fd, &info) != 0) {
        result = FileRead::Unreadable;
    } else if (!S_ISREG(info.st_mode)) {
        result = FileRead::Missing;  // a folder or device of that name is no data file
    } else {
        text.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        // One read may return less than asked for, so each goes on from done. With a size of 100,
        // a read of 60 followed by one of 0 leaves a text of 60 bytes. A call interrupted by a
        // signal is repeated.
        while (done < text.size()) {
            const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) result = FileRead::Unreadable;
            if (n <= 0) break;  // a file cut short meanwhile is read as far as it goes
            done += static_cast<std::size_t>(n);
        }
        text.resize(done);
    }
    ::close(fd);
    return result;
}

// The data file named after a key, found by reading it: the open is the existence test, so a
// file costs no stat before it is read. The text is left empty for a file that is there but
// cannot be read (its load then reports that).
std::optional<fs::path> FindAndReadDataFile(const std::string& key,
                                            std::optional<std::string>& text) {
    for (const auto& root : Assets::Roots()) {
        auto p = root / (key + ".json");
        std::string read;
        switch (ReadWholeFile(p, read)) {
            case FileRead::Read:
                text = std::move(read);
                return p;
            case FileRead::Unreadable:
                return p;
            case FileRead::Missing:
                break;
        }
    }
    return std::nullopt;
}

// Where a key lives: memory, manifest, template registry, then the files named after it.
// A data file found by name is read on the way (into `text`, when given).
std::optional<AssetLocation> Locate(const std::string& key, std::optional<AssetKind> wanted,
                                    std::optional<std::string>* text = nullptr) {
    auto& s = State();
    // Memory comes first, so a document given to Put hides a manifest entry or file of the same
    // key. Its location carries no file; Build fetches the document by key again.
    if (s.memory.count(key)) return AssetLocation{key, AssetKind::Data, {}};
    // The manifest alone decides the kind here. The wanted kind only steers the search by name
    // below, and LoadAsset compares the two afterwards.
    if (const auto* e = FindManifest(key)) return AssetLocation{key, e->kind, e->file};
    const AssetKind kind = wanted.value_or(AssetKind::Data);
    std::optional<fs::path> file;
    switch (kind) {
        case AssetKind::Data:
            file = text ? FindAndReadDataFile(key, *text) : FindFile(key, {".json"});
            break;
        case AssetKind::Sprite:
            file = FindFile(key, {".png"});
            break;
        case AssetKind::Audio:
            file = FindFile(key, {".ogg", ".wav"});
            break;
        case AssetKind::Template:
            if (s.templates.count(key)) return AssetLocation{key, AssetKind::Template, {}};
            return std::nullopt;
    }
    if (!file) return std::nullopt;
    return AssetLocation{key, kind, *file};
}

// Data assets nest a few levels; a document nested far deeper is damaged or hostile, and is
// refused while parsing: printing or copying it would recurse that deep and overflow the stack.
constexpr int kMaxDataDepth = 256;

void Fail(std::string* failure, std::string text) {
    if (failure) *failure = std::move(text);
}

JsonPtr ParseFile(const std::string& key, const fs::path& file, std::string* failure,
                  std::optional<std::string> preread) {
    std::string text;
    if (preread)
        text = std::move(*preread);
    else if (ReadWholeFile(file, text) != FileRead::Read) {
        Log::ErrorF("asset {} cannot be read: {}", key, file.string());
        Fail(failure, "cannot be read");
        return nullptr;
    }
    // Counted before parsing, so a document that turns out to be invalid counts too.
    ++State().parseCount;
    try {
        // An empty result means the depth limit was exceeded, while broken syntax arrives as an
        // exception. Both end in null with the reason logged and passed on.
        auto doc = ParseJsonWithinDepth(text, kMaxDataDepth);
        // The cache hands this same document to every caller, so it is shared as const.
        if (doc) return std::make_shared<const Json>(std::move(*doc));
        const std::string why = "nested deeper than " + std::to_string(kMaxDataDepth) + " levels";
        Log::ErrorF("asset {} ({}) is not valid JSON: {}", key, file.string(), why);
        Fail(failure, "not valid JSON: " + why);
    } catch (const Json::exception& e) {
        Log::ErrorF("asset {} ({}) is not valid JSON: {}", key, file.string(), e.what());
        Fail(failure, std::string("not valid JSON: ") + e.what());
    }
    return nullptr;
}

// Turns a location into an asset without touching the cache or its counts, and returns null when
// the source cannot be used. The text in preread saves a second read of a file found by name. A
// manifest file comes without it, because Locate does not open those, and ParseFile then reads it.
AssetHandle Build(const AssetLocation& loc, std::string* failure,
                  std::optional<std::string> preread) {
    auto& s = State();
    auto asset = std::make_shared<Asset>();
    asset->key = loc.key;
    asset->kind = loc.kind;
    asset->file = loc.file;
    switch (loc.kind) {
        case AssetKind::Data:
            if (auto it = s.memory.find(loc.key); it != s.memory.end()) {
                asset->data = it->second;
            } else {
                asset->data = ParseFile(loc.key, loc.file, failure, std::move(preread));
                if (!asset->data) return nullptr;
            }
            break;
        case AssetKind::Sprite:
        case AssetKind::Audio: {
            // Sprites and audio are only checked for existence. The asset carries the path, and
            // nothing is decoded here.
            std::error_code ec;
            if (!fs::is_regular_file(loc.file, ec)) {
                Log::ErrorF("asset {} cannot be read: {}", loc.key, loc.file.string());
                return nullptr;
            }
            break;
        }
        case AssetKind::Template: {
            auto it = s.templates.find(loc.key);
            if (it == s.templates.end()) {
                Log::ErrorF("asset not found: \"{}\" (no template builder is registered)", loc.key);
                return nullptr;
            }
            // The asset takes its own copy of the builder, so registering another one does not
            // affect handles already given out.
            asset->builder = it->second;
            break;
        }
    }
    return asset;
}

// Handle raises the count, while Document and Probe pin the entry. Probe also keeps quiet about a
// missing key, but a wrong kind or a damaged document is still logged.
enum class Use { Handle, Document, Probe };

// The one place where the cache is filled: it finds or builds the entry, then records how it is
// used. A failed load is not cached, so the next call starts over. For data loads, failure gets a
// reason when something was found but could not be used, and stays untouched when nothing was
// found. LoadDataReported depends on that difference.
AssetHandle LoadAsset(std::string_view keyView, std::optional<AssetKind> wanted, Use use,
                      std::string* failure = nullptr) {
    auto& s = State();
    const bool logMissing = use != Use::Probe;
    std::string key(keyView);
    auto cached = s.cache.find(key);
    if (cached == s.cache.end()) {
        std::optional<AssetLocation> loc;
        std::optional<std::string> text;
        // A refused key leaves loc empty and is treated like one that was not found.
        if (SafeKey(key)) loc = Locate(key, wanted, &text);
        if (!loc) {
            if (logMissing) Log::ErrorF("asset not found: \"{}\"", key);
            return nullptr;
        }
        // Compared before Build, so an asset of the wrong kind is neither parsed nor cached.
        if (wanted && loc->kind != *wanted) {
            Fail(failure, std::string("is a ") + std::string(AssetKindName(loc->kind)) + " asset");
            Log::ErrorF("asset \"{}\" is a {} asset, not {}", key, AssetKindName(loc->kind),
                        AssetKindName(*wanted));
            return nullptr;
        }
        auto asset = Build(*loc, failure, std::move(text));
        if (!asset) return nullptr;
        cached = s.cache.emplace(key, CacheEntry{asset}).first;
    } else if (wanted && cached->second.asset->kind != *wanted) {
        Fail(failure, std::string("is a ") +
                          std::string(AssetKindName(cached->second.asset->kind)) + " asset");
        Log::ErrorF("asset \"{}\" is a {} asset, not {}", key,
                    AssetKindName(cached->second.asset->kind), AssetKindName(*wanted));
        return nullptr;
    }
    if (use == Use::Handle)
        ++cached->second.handles;
    else
        cached->second.pinned = true;
    return cached->second.asset;
}

}  // namespace

std::string_view AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Data:
            return "data";
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::Audio:
            return "audio";
        case AssetKind::Template:
            return "template";
    }
    // Reached only by a value outside the enumerators.
    return "data";
}

std::optional<AssetKind> ParseAssetKind(std::string_view name) {
    // Compares with the names AssetKindName gives, so both directions stay in step. Case matters:
    // "Sprite" is unknown.
    for (auto k : {AssetKind::Data, AssetKind::Sprite, AssetKind::Audio, AssetKind::Template})
        if (AssetKindName(k) == name) return k;
    return std::nullopt;
}

// The document is pinned, so the caller has nothing to release.
JsonPtr Assets::LoadData(std::string_view key) {
    auto a = LoadAsset(key, AssetKind::Data, Use::Document);
    return a ? a->data : nullptr;
}

JsonPtr Assets::TryLoadData(std::string_view key) {
    auto a = LoadAsset(key, AssetKind::Data, Use::Probe);
    return a ? a->data : nullptr;
}

DataLoadReport Assets::LoadDataReported(std::string_view key) {
    DataLoadReport report;
    auto a = LoadAsset(key, AssetKind::Data, Use::Probe, &report.failure);
    if (a) {
        report.data = a->data;
        report.found = true;
        // A document held in memory is reported under the file of its key, when there is one.
        if (!a->file.empty())
            report.file = a->file;
        else
            report.file = Resolve(key);
        return report;
    }
    // An empty reason means the key led to nothing; every other failed data load has filled it in.
    report.found = !report.failure.empty();
    if (report.found) report.file = Resolve(key);
    return report;
}

// A successful report carries either the raw text or the parsed document, so callers must handle
// both. Text found by name is neither parsed nor cached: a second call reads the file again, and
// broken JSON in it is left for the caller to discover.
DataTextReport Assets::ReadDataReported(std::string_view key) {
    auto& s = State();
    std::string k(key);
    // A data file found by name is read as it is found; everything else (memory, the cache,
    // manifests, faults) goes the way of a parsed load, which reports it.
    if (!s.cache.count(k) && !s.memory.count(k) && SafeKey(k) && !FindManifest(k)) {
        std::optional<std::string> text;
        auto file = FindAndReadDataFile(k, text);
        if (!file) return {};
        // A file that is there but could not be read has no text and goes on to the parsed load,
        // which tries once more and reports the fault.
        if (text) {
            DataTextReport report;
            report.text = std::move(text);
            report.found = true;
            report.file = std::move(file);
            return report;
        }
    }
    auto parsed = LoadDataReported(key);
    DataTextReport report;
    report.data = std::move(parsed.data);
    report.found = parsed.found;
    report.file = std::move(parsed.file);
    report.failure = std::move(parsed.failure);
    return report;
}

// Answers without loading anything. A manifest entry counts even if its file is gone, and a search
// by name looks only for a .json file.
bool Assets::Exists(std::string_view key) {
    auto& s = State();
    std::string k(key);
    if (s.memory.count(k) || s.templates.count(k)) return true;
    if (!SafeKey(k)) return false;
    return FindManifest(k) != nullptr || Resolve(key).has_value();
}

// Looks at manifests and files only, so a document held in memory yields the file it hides, if
// there is one.
std::optional<fs::path> Assets::Resolve(std::string_view key) {
    if (!SafeKey(key)) return std::nullopt;
    std::string k(key);
    if (const auto* e = FindManifest(k)) {
        // A template listed without a file ends the search; its key is not tried as a file name.
        if (e->file.empty()) return std::nullopt;
        return e->file;
    }
    return FindFile(k, {".json"});
}

// Each successful load by handle has to be matched by one Release.
AssetHandle Assets::Load(std::string_view key) {
    return LoadAsset(key, std::nullopt, Use::Handle);
}

AssetHandle Assets::Load(std::string_view key, AssetKind kind) {
    return LoadAsset(key, kind, Use::Handle);
}

Task<AssetHandle> Assets::LoadAsync(std::string key, std::optional<AssetKind> kind) {
    // Only a load that misses the cache waits for a frame, and the reading then happens in one go.
    // The key is a copy because it has to last through the wait.
    if (!State().cache.count(key)) co_await Tasks::Yield(FramePhase::BeforeUpdate);
    co_return LoadAsset(key, kind, Use::Handle);
}

void Assets::Release(const AssetHandle& handle) {
    if (!handle) return;
    auto& s = State();
    auto it = s.cache.find(handle->key);
    // The pointers are compared because the key may by now belong to a newer asset, whose count
    // this handle must not lower.
    if (it == s.cache.end() || it->second.asset != handle || it->second.handles <= 0) {
        Log::WarningF("asset \"{}\" was released more often than it was loaded", handle->key);
        return;
    }
    // After two loads the first release leaves a count of 1, and the second removes the entry
    // unless it is pinned. The asset itself lives on while anyone still holds a handle.
    if (--it->second.handles == 0 && !it->second.pinned) s.cache.erase(it);
}

// Zero does not mean unloaded: a pinned document may be cached without any handles.
int Assets::HandleCount(std::string_view key) {
    auto& s = State();
    auto it = s.cache.find(std::string(key));
    return it == s.cache.end() ? 0 : it->second.handles;
}

// Only manifest entries carry labels, so memory documents and files found by name do not appear.
// The result follows manifest order, and the files are not checked for existence.
std::vector<AssetLocation> Assets::LocationsOfLabel(std::string_view label,
                                                    std::optional<AssetKind> kind) {
    ReadManifests();
    std::vector<AssetLocation> result;
    for (const auto& e : State().manifest) {
        if (kind && e.kind != *kind) continue;
        if (std::find(e.labels.begin(), e.labels.end(), label) == e.labels.end()) continue;
        result.push_back(AssetLocation{e.key, e.kind, e.file});
    }
    return result;
}

Task<std::vector<AssetLocation>> Assets::LocationsOfLabelAsync(std::string label,
                                                               std::optional<AssetKind> kind) {
    co_return LocationsOfLabel(label, kind);
}

Task<std::vector<AssetHandle>> Assets::LoadLabelAsync(std::string label,
                                                      std::function<void(int, int)> onAssetLoaded,
                                                      std::optional<AssetKind> kind) {
    const auto locations = LocationsOfLabel(label, kind);
    const int total = static_cast<int>(locations.size());
    std::vector<AssetHandle> loaded;
    for (int i = 0; i < total; ++i) {
        if (auto h = Load(locations[static_cast<std::size_t>(i)])) loaded.push_back(std::move(h));
        // A failed load is missing from the result but still counts as progress, so the callback
        // does reach the total.
        if (onAssetLoaded) onAssetLoaded(i + 1, total);
        // Gives way to a frame after every tenth asset. With 25 assets that is after 10 and 20;
        // with 20 it is only after 10, as nothing remains to load after the last.
        if ((i + 1) % 10 == 0 && i + 1 < total) co_await Tasks::Yield(FramePhase::BeforeUpdate);
    }
    co_return loaded;
}

void Assets::RegisterTemplate(std::string key, std::any builder) {
    auto& s = State();
    s.cache.erase(key);  // a cached template would keep the old builder
    s.templates[std::move(key)] = std::move(builder);
}

// A manifest entry of this key stays, but loading it fails until a builder is registered again.
void Assets::UnregisterTemplate(std::string_view key) {
    auto& s = State();
    s.templates.erase(std::string(key));
    s.cache.erase(std::string(key));
}

// The pointer stays good while other templates are added, and ends when this key is unregistered.
const std::any* Assets::FindTemplate(std::string_view key) {
    auto& s = State();
    auto it = s.templates.find(std::string(key));
    return it == s.templates.end() ? nullptr : &it->second;
}

void Assets::SetRoots(std::vector<fs::path> roots) {
    State().roots = std::move(roots);
    // The index and the cached assets came from the old roots and must go with them; memory
    // documents and templates stay.
    RereadManifests();
}

const std::vector<fs::path>& Assets::Roots() {
    auto& s = State();
    // Data comes before assets, so a file present in both is taken from data.
    if (!s.roots)
        s.roots = std::vector<fs::path>{Application::contentRoot() / "data",
                                        Application::contentRoot() / "assets"};
    return *s.roots;
}

void Assets::Put(std::string key, Json document) {
    auto& s = State();
    // Without this, LoadAsset would go on returning the cached asset. Handles already given out
    // keep the old document.
    s.cache.erase(key);
    s.memory[std::move(key)] = std::make_shared<const Json>(std::move(document));
}

// Undoes Put: the next load finds the manifest entry or file again.
void Assets::Remove(std::string_view key) {
    auto& s = State();
    s.memory.erase(std::string(key));
    s.cache.erase(std::string(key));
}

// Drops the pins and handle counts along with the entries. Manifests, memory documents and
// templates remain, so the next load builds the asset afresh.
void Assets::ClearCache() {
    State().cache.clear();
}

void Assets::RereadManifests() {
    auto& s = State();
    s.cache.clear();  // a cached asset may have been found through an entry that changes
    s.manifest.clear();
    s.manifestIndex.clear();
    // Nothing is read here; the next lookup that needs the manifests does it.
    s.manifestsRead = false;
}

// Cache hits and memory documents add nothing, and clearing the cache does not reset the count, so
// a difference between two calls shows how many parses were tried in between.
int Assets::ParseCount() {
    return State().parseCount;
}

}  // namespace engine
