#pragma once
// The asset store: assets addressed by string key. Data assets are JSON documents, parsed once
// and cached. A key resolves through the manifests (every "*.manifest.json" under data/ and
// assets/: {"assets": [{"key", "file", "kind", "labels"}]}) and otherwise to "<root>/<key>.json"
// under data/.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;
using JsonPtr = std::shared_ptr<const Json>;

class Assets {
public:
    // A parsed data asset, or none with one error log when the key is missing or the file is
    // not valid JSON.
    static JsonPtr LoadData(std::string_view key);
    // The same, without the error log on a missing key (for optional assets).
    static JsonPtr TryLoadData(std::string_view key);
    static bool Exists(std::string_view key);
    // The file of a key, if any.
    static std::optional<std::filesystem::path> Resolve(std::string_view key);

    // Roots default to <content root>/data and <content root>/assets.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();
    // Adds a data asset held in memory (tests, generated data); it wins over files.
    static void Put(std::string key, Json document);
    static void Remove(std::string_view key);
    // Forgets every cached document and re-reads the manifests on next use.
    static void ClearCache();
    // How many files were parsed since start (a cached asset is parsed once).
    static int ParseCount();
};

}  // namespace engine
