#pragma once
// The asset store: assets addressed by string key and by label.
//
// A key resolves through the manifests (every "*.manifest.json" under the roots:
// {"assets": [{"key", "file", "kind", "labels"}]}, "file" relative to the manifest; kinds
// "data", "sprite", "audio", "template"; a template entry needs no file). Without a manifest
// entry a data key resolves to "<root>/<key>.json", a sprite key to "<root>/<key>.png" and an
// audio key to "<root>/<key>.ogg" / ".wav" (the first root that has it). Templates are C++
// builders registered under their key; the store only looks them up.
//
// Data assets are JSON documents, parsed once and cached however often they are loaded. Sprites
// and audio clips are handles (key and file) here; the window back end reads their pixels and
// samples. A missing key logs one error and gives none. Main thread only.
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Task.h"

namespace engine {

using Json = nlohmann::json;
using JsonPtr = std::shared_ptr<const Json>;

enum class AssetKind { Data, Sprite, Audio, Template };

// "data", "sprite", "audio", "template".
std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> ParseAssetKind(std::string_view name);

// One loaded asset.
struct Asset {
    std::string key;
    AssetKind kind = AssetKind::Data;
    std::filesystem::path file;  // empty for data held in memory and for templates
    JsonPtr data;                // data assets: the parsed document
    std::any builder;            // templates: what was registered under the key
};

// What a load hands out; give it back with Assets::Release. The asset itself stays valid while
// the handle is held.
using AssetHandle = std::shared_ptr<const Asset>;

// Where an asset of a label lives, before it is loaded.
struct AssetLocation {
    std::string key;
    AssetKind kind = AssetKind::Data;
    std::filesystem::path file;
};

// A data document with what a caller needs to report on it.
struct DataLoadReport {
    JsonPtr data;                               // none when the load failed
    bool found = false;                         // whether an asset of the key exists
    std::optional<std::filesystem::path> file;  // the file of the key, if any
    std::string failure;                        // why an existing asset gave no document
};

// A data asset's text, for a caller that parses it itself (nothing is parsed or cached). A
// document held in memory or already loaded comes as `data` instead of `text`.
struct DataTextReport {
    std::optional<std::string> text;
    JsonPtr data;
    bool found = false;
    std::optional<std::filesystem::path> file;
    std::string failure;
};

class Assets {
public:
    // --- data documents ---
    // A parsed data asset, or none with one error log when the key is missing or the file is
    // not valid JSON.
    static JsonPtr LoadData(std::string_view key);
    // The same, without the error log on a missing key (for optional assets).
    static JsonPtr TryLoadData(std::string_view key);
    // The same as TryLoadData, resolving the key once and telling where the document came from
    // and why it failed ("not valid JSON: ..."); the store logs the failure as TryLoadData does.
    static DataLoadReport LoadDataReported(std::string_view key);
    // The same resolution and reports, giving the file's text instead of a parsed document.
    static DataTextReport ReadDataReported(std::string_view key);
    static bool Exists(std::string_view key);
    // The file of a key, if any.
    static std::optional<std::filesystem::path> Resolve(std::string_view key);

    // --- assets of every kind, by handle ---
    // The asset of the key, of whatever kind its manifest entry gives (data without one).
    static AssetHandle Load(std::string_view key);
    // The asset of the key as that kind; another kind gives none with an error log.
    static AssetHandle Load(std::string_view key, AssetKind kind);
    static AssetHandle Load(const AssetLocation& location) {
        return Load(location.key, location.kind);
    }
    // The same as a task: completes at once when the asset is loaded already, otherwise in the
    // next frame's update.
    static Task<AssetHandle> LoadAsync(std::string key,
                                       std::optional<AssetKind> kind = std::nullopt);
    // Gives back one load of the asset. When every load of a key is given back the store
    // forgets it (a data asset is parsed again at its next load). Null handles are ignored.
    static void Release(const AssetHandle& handle);
    // Loads of the key not given back yet.
    static int HandleCount(std::string_view key);

    // --- labels ---
    // The manifest entries carrying the label, in manifest order (manifests by path), of the
    // kind when one is given.
    static std::vector<AssetLocation> LocationsOfLabel(
        std::string_view label, std::optional<AssetKind> kind = std::nullopt);
    static Task<std::vector<AssetLocation>> LocationsOfLabelAsync(
        std::string label, std::optional<AssetKind> kind = std::nullopt);
    // Loads every asset of the label, one load each to release. After each asset it calls
    // onAssetLoaded(loaded, total) (1/total .. total/total, failures included) and waits one
    // frame after every tenth, so a large label never holds one frame long. An asset that
    // fails to load logs its error and is left out of the result.
    static Task<std::vector<AssetHandle>> LoadLabelAsync(
        std::string label, std::function<void(int, int)> onAssetLoaded = {},
        std::optional<AssetKind> kind = std::nullopt);

    // --- templates ---
    // Registers the builder of a template key (the scene layer decides what a builder is);
    // registering a key again replaces the builder.
    static void RegisterTemplate(std::string key, std::any builder);
    static void UnregisterTemplate(std::string_view key);
    // The builder registered under the key as type B, or null (no error log).
    template <class B>
    static const B* TemplateBuilder(std::string_view key) {
        const std::any* b = FindTemplate(key);
        return b ? std::any_cast<B>(b) : nullptr;
    }

    // --- roots, memory assets and caches ---
    // Roots default to <content root>/data and <content root>/assets.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();
    // Adds a data asset held in memory (tests, generated data); it wins over files.
    static void Put(std::string key, Json document);
    static void Remove(std::string_view key);
    // Forgets every cached asset (a data asset is read again at its next load). The manifests
    // stay indexed: they are read once per set of roots, at the first look-up.
    static void ClearCache();
    // Forgets every cached asset and the manifest index, so that the manifests are read again at
    // the next look-up: for a manifest written, changed or removed under the same roots.
    // SetRoots does this too.
    static void RereadManifests();
    // How many files were parsed since start (a cached asset is parsed once).
    static int ParseCount();

private:
    static const std::any* FindTemplate(std::string_view key);
};

}  // namespace engine
