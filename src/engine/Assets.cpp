#include "engine/Assets.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/Log.h"

namespace engine {
namespace {

struct ManifestEntry {
    std::filesystem::path file;
    std::string kind;
    std::vector<std::string> labels;
};

struct AssetState {
    std::optional<std::vector<std::filesystem::path>> roots;
    bool manifestsRead = false;
    std::unordered_map<std::string, ManifestEntry> manifest;
    std::unordered_map<std::string, JsonPtr> cache;
    std::unordered_map<std::string, JsonPtr> memory;
    int parseCount = 0;
};

AssetState& State() {
    static AssetState s;
    return s;
}

void ReadManifests() {
    auto& s = State();
    if (s.manifestsRead) return;
    s.manifestsRead = true;
    for (const auto& root : Assets::Roots()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(root, ec)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const auto& p = it->path();
            const std::string name = p.filename().string();
            if (name.size() < 14 || name.substr(name.size() - 14) != ".manifest.json") continue;
            std::ifstream in(p, std::ios::binary);
            Json doc = Json::parse(in, nullptr, false);
            if (doc.is_discarded() || !doc.is_object() || !doc.contains("assets") || !doc["assets"].is_array()) {
                Log::ErrorF("asset manifest {} is not valid", p.string());
                continue;
            }
            for (const auto& e : doc["assets"]) {
                if (!e.is_object() || !e.contains("key") || !e["key"].is_string() || !e.contains("file") ||
                    !e["file"].is_string()) {
                    Log::ErrorF("asset manifest {}: an entry without key or file", p.string());
                    continue;
                }
                ManifestEntry entry;
                entry.file = p.parent_path() / e["file"].get<std::string>();
                entry.kind = e.value("kind", std::string("data"));
                if (e.contains("labels") && e["labels"].is_array())
                    for (const auto& l : e["labels"])
                        if (l.is_string()) entry.labels.push_back(l.get<std::string>());
                s.manifest[e["key"].get<std::string>()] = std::move(entry);
            }
        }
    }
}

bool SafeKey(std::string_view key) {
    // Keys are relative asset names; they never leave the asset roots.
    if (key.empty() || key.front() == '/') return false;
    if (key.find("..") != std::string_view::npos) return false;
    if (key.find('\0') != std::string_view::npos) return false;
    return true;
}

JsonPtr Load(std::string_view key, bool logMissing) {
    auto& s = State();
    std::string k(key);
    if (auto it = s.memory.find(k); it != s.memory.end()) return it->second;
    if (auto it = s.cache.find(k); it != s.cache.end()) return it->second;
    auto file = Assets::Resolve(key);
    if (!file) {
        if (logMissing) Log::ErrorF("asset not found: \"{}\"", k);
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::ErrorF("asset {} cannot be read: {}", k, file->string());
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    ++s.parseCount;
    try {
        auto doc = std::make_shared<const Json>(Json::parse(buffer.str()));
        s.cache[k] = doc;
        return doc;
    } catch (const Json::parse_error& e) {
        Log::ErrorF("asset {} ({}) is not valid JSON: {}", k, file->string(), e.what());
        return nullptr;
    }
}

}  // namespace

JsonPtr Assets::LoadData(std::string_view key) { return Load(key, true); }
JsonPtr Assets::TryLoadData(std::string_view key) { return Load(key, false); }

bool Assets::Exists(std::string_view key) {
    auto& s = State();
    if (s.memory.count(std::string(key))) return true;
    return Resolve(key).has_value();
}

std::optional<std::filesystem::path> Assets::Resolve(std::string_view key) {
    if (!SafeKey(key)) return std::nullopt;
    ReadManifests();
    auto& s = State();
    if (auto it = s.manifest.find(std::string(key)); it != s.manifest.end()) return it->second.file;
    for (const auto& root : Roots()) {
        auto p = root / (std::string(key) + ".json");
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

void Assets::SetRoots(std::vector<std::filesystem::path> roots) {
    State().roots = std::move(roots);
    ClearCache();
}

const std::vector<std::filesystem::path>& Assets::Roots() {
    auto& s = State();
    if (!s.roots) s.roots = std::vector<std::filesystem::path>{Application::contentRoot() / "data",
                                                               Application::contentRoot() / "assets"};
    return *s.roots;
}

void Assets::Put(std::string key, Json document) {
    State().memory[std::move(key)] = std::make_shared<const Json>(std::move(document));
}

void Assets::Remove(std::string_view key) {
    auto& s = State();
    s.memory.erase(std::string(key));
    s.cache.erase(std::string(key));
}

void Assets::ClearCache() {
    auto& s = State();
    s.cache.clear();
    s.manifest.clear();
    s.manifestsRead = false;
}

int Assets::ParseCount() { return State().parseCount; }

}  // namespace engine
