#pragma once
// Asset loading by key: one cache of everything loaded (ResLoader), kept for the whole process,
// and the manager the game loads through (Mgr::Res()): by key with an error log on failure, the
// preload of a label in four passes with progress, and the background set of a mode or event.
//
// Asset types: engine::Sprite (sprites), engine::AudioClip (audio clips), engine::Json (data
// assets) and engine::Template (scene object templates). The store's own key check runs on every
// load; a key that fails it is a failed load like a missing one.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Assets.h"
#include "engine/Task.h"
#include "engine/Tasks.h"
#include "engine/Template.h"
#include "engine/audio/AudioDevice.h"
#include "engine/world/Sprite.h"
#include "masterdata/types/GameModeType.h"

namespace solvane {

// The lifetime tag of a cached asset. A tag only: nothing releases cached assets.
enum class ResType : std::int32_t { Persistent = 1, Mode = 16 };

template <class T>
struct ResTraits;
template <>
struct ResTraits<engine::Sprite> {
    using Ptr = engine::SpritePtr;
    static constexpr engine::AssetKind kind = engine::AssetKind::Sprite;
    static constexpr const char* name = "Sprite";
    static Ptr Load(std::string_view key);
};
template <>
struct ResTraits<engine::AudioClip> {
    using Ptr = engine::AudioClipPtr;
    static constexpr engine::AssetKind kind = engine::AssetKind::Audio;
    static constexpr const char* name = "AudioClip";
    static Ptr Load(std::string_view key);
};
template <>
struct ResTraits<engine::Json> {
    using Ptr = engine::JsonPtr;
    static constexpr engine::AssetKind kind = engine::AssetKind::Data;
    static constexpr const char* name = "TextAsset";
    static Ptr Load(std::string_view key);
};
template <>
struct ResTraits<engine::Template> {
    // A template is a value; an invalid one is "nothing".
    using Ptr = engine::Template;
    static constexpr engine::AssetKind kind = engine::AssetKind::Template;
    static constexpr const char* name = "GameObject";
    static Ptr Load(std::string_view key);
};

template <class T>
using ResPtr = typename ResTraits<T>::Ptr;

class ResLoader {
public:
    struct Entry {
        std::any object;  // a ResPtr<T> (possibly empty: a failed load is cached too)
        ResType type = ResType::Mode;
    };

    template <class T>
    ResPtr<T> Load(const std::string& path, ResType type = ResType::Mode) {
        auto found = path2loadedObj_.find(path);
        if (found != path2loadedObj_.end()) {
            const auto* cached = std::any_cast<ResPtr<T>>(&found->second.object);
            return cached ? *cached : ResPtr<T>{};
        }
        ResPtr<T> loaded = ResTraits<T>::Load(path);
        path2loadedObj_.emplace(path, Entry{loaded, type});
        return loaded;
    }
    template <class T>
    ResPtr<T> Load(const engine::AssetLocation& location, ResType type) {
        return Load<T>(location.key, type);
    }
    template <class T>
    ResPtr<T> LoadTemplate(const std::string& path, ResType type = ResType::Mode) {
        return Load<T>(path, type);
    }
    // Loads every asset of type T under the label, in label order, calling onAssetLoaded(i + 1,
    // total) after each and waiting one frame after assets 1, 11, 21, ...
    template <class T>
    engine::Task<> LoadAssetsAsync(std::string label, ResType resType,
                                   std::function<void(int, int)> onAssetLoaded);
    // The locations of the assets of type T under the label.
    template <class T>
    static std::vector<engine::AssetLocation> LoadResourceLocations(std::string_view label) {
        return engine::Assets::LocationsOfLabel(label, ResTraits<T>::kind);
    }

    // The lifetime a key was first loaded with, if cached.
    const Entry* Find(const std::string& key) const {
        auto found = path2loadedObj_.find(key);
        return found == path2loadedObj_.end() ? nullptr : &found->second;
    }
    std::size_t size() const { return path2loadedObj_.size(); }

private:
    std::unordered_map<std::string, Entry> path2loadedObj_;
};

// The start-up loading screen, as far as the preload and the start-up reach it.
class IAssetsLoadingUI {
public:
    virtual ~IAssetsLoadingUI() = default;
    virtual void SetProgress(float percent) = 0;
    virtual void UpdateText(const std::string& text) = 0;
    virtual void Show() {}
    virtual void Hide() {}
};

class ResourceManager {
public:
    // A new, empty cache (the registry's one-time set-up).
    void Setup() { loader = std::make_unique<ResLoader>(); }

    template <class T>
    ResPtr<T> Load(const std::string& path, ResType type = ResType::Mode) {
        ResPtr<T> result = Loader().Load<T>(path, type);
        if (!result) LogLoadFailure(path, ResTraits<T>::name);
        return result;
    }
    template <class T>
    ResPtr<T> LoadTemplate(const std::string& path, ResType type = ResType::Mode) {
        ResPtr<T> result = Loader().LoadTemplate<T>(path, type);
        if (!result) LogLoadFailure(path, ResTraits<T>::name);
        return result;
    }
    // The preload of a label: sprites, audio clips, data assets, templates.
    engine::Task<> LoadAssetsAsync(std::string label, ResType resType);
    void OnLoadingProgress(int progress, int total);

    // The background-set template of a mode (eventId -1) or of an event.
    engine::Template GetBgManager(GameModeType modeType, int eventId);
    // The template key under which the scene registers a mode's background set.
    static std::string BgTemplateKey(GameModeType modeType);
    // Fills `gameModeType2bgTemplate` from the registered templates, one per mode value from 0;
    // left empty when the scene registered none.
    void FillBgTemplates();

    ResLoader& Loader();

    std::unique_ptr<ResLoader> loader;
    // Scene data: the background-set templates by mode value.
    std::vector<engine::Template> gameModeType2bgTemplate;
    engine::Template hardVolumeTemplate;
    // The loading screen the preload reports to (none: nothing shown).
    IAssetsLoadingUI* assetsLoadingUI = nullptr;

private:
    static void LogLoadFailure(const std::string& path, const char* typeName);
};

template <class T>
engine::Task<> ResLoader::LoadAssetsAsync(std::string label, ResType resType,
                                          std::function<void(int, int)> onAssetLoaded) {
    const std::vector<engine::AssetLocation> locations = LoadResourceLocations<T>(label);
    const int total = static_cast<int>(locations.size());
    for (int i = 0; i < total; ++i) {
        Load<T>(locations[static_cast<std::size_t>(i)], resType);
        if (onAssetLoaded) onAssetLoaded(i + 1, total);
        if (i % 10 == 0) co_await engine::Tasks::DelayFrame(1);
    }
}

}  // namespace solvane
