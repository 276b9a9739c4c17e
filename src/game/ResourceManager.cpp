/*
 * Loads the game's assets by type and hands out the background set for a mode or an event. The
 * ResTraits specialisations tell the shared ResLoader how a key becomes a sprite, clip, JSON
 * document or template. LoadAssetsAsync runs the four types one after another and reports to the
 * loading UI if there is one. FillBgTemplates has to run before GetBgManager can find a mode's
 * set.
 */
#include "app/ResourceManager.h"

#include "engine/Log.h"
#include "engine/Template.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/MasterManager.h"
#include "masterdata/types/EnumInfo.h"
#include "platform/AnalyticsManager.h"
#include "presentation/BackgroundSets.h"

namespace solvane {

ResPtr<engine::Sprite> ResTraits<engine::Sprite>::Load(std::string_view key) {
    return SpriteLoader::Load(key);
}

ResPtr<engine::AudioClip> ResTraits<engine::AudioClip>::Load(std::string_view key) {
    return engine::AudioClip::Load(key);
}

ResPtr<engine::Json> ResTraits<engine::Json>::Load(std::string_view key) {
    // The manager logs a missing asset itself; a damaged one the store logs as it parses.
    return engine::Assets::TryLoadData(key);
}

ResPtr<engine::Template> ResTraits<engine::Template>::Load(std::string_view key) {
    return engine::Templates::Find(key);
}

// Made on first use, so callers go through this method and not the field, which may still be null.
ResLoader& ResourceManager::Loader() {
    if (!loader) loader = std::make_unique<ResLoader>();
    return *loader;
}

void ResourceManager::LogLoadFailure(const std::string& path, const char* typeName) {
    engine::Log::ErrorF("リソースのロードに失敗: \"{}\"({})", path, typeName);
}

void ResourceManager::OnLoadingProgress(int progress, int total) {
    // A total of zero would divide by zero. The result is a percentage: 3 of 12 gives 25.
    if (!assetsLoadingUI || total <= 0) return;
    assetsLoadingUI->SetProgress(static_cast<float>(progress) / static_cast<float>(total) * 100.0f);
}

namespace {

void CrashLog(const std::string& line) {
    if (auto* analytics = Mgr::AnalyticsOrNull()) analytics->AddCrashReportLog(line);
}

void LoadingText(IAssetsLoadingUI* ui, const char* key) {
    if (!ui) return;
    auto* local = Mgr::LocalOrNull();
    // Before the localization manager exists, the raw key is shown in place of the text.
    ui->UpdateText(local ? local->Get(key) : std::string(key));
}

}  // namespace

// Takes the label by value because the coroutine reads it after suspending. The progress lambda
// keeps this, so the manager has to outlive the task. The log line before each stage shows in a
// crash report how far loading got.
engine::Task<> ResourceManager::LoadAssetsAsync(std::string label, ResType resType) {
    auto progress = [this](int loaded, int total) { OnLoadingProgress(loaded, total); };
    CrashLog("LoadAssetsAsync sprites.");
    LoadingText(assetsLoadingUI, "loading-sprites");
    co_await Loader().LoadAssetsAsync<engine::Sprite>(label, resType, progress);
    // Gives the engine a frame between stages, so the screen can update before the next batch.
    co_await engine::Tasks::DelayFrame(1);
    CrashLog("LoadAssetsAsync audioclips.");
    LoadingText(assetsLoadingUI, "loading-audioclips");
    co_await Loader().LoadAssetsAsync<engine::AudioClip>(label, resType, progress);
    co_await engine::Tasks::DelayFrame(1);
    CrashLog("LoadAssetsAsync textassets.");
    LoadingText(assetsLoadingUI, "loading-scriptableobjects");
    co_await Loader().LoadAssetsAsync<engine::Json>(label, resType, progress);
    co_await engine::Tasks::DelayFrame(1);
    CrashLog("LoadAssetsAsync gameobjects.");
    LoadingText(assetsLoadingUI, "loading-gameobjects");
    co_await Loader().LoadAssetsAsync<engine::Template>(label, resType, progress);
    co_await engine::Tasks::DelayFrame(1);
    CrashLog("LoadAssetsAsync end.");
}

std::string ResourceManager::BgTemplateKey(GameModeType modeType) {
    return std::string("bg/set/") + EnumName(modeType);
}

// Stores one template per mode at the index equal to the enum value. A mode without a set keeps an
// invalid template in its slot, as leaving it out would shift the later ones.
void ResourceManager::FillBgTemplates() {
    std::vector<engine::Template> found;
    bool any = false;
    // Stops at the first undefined value, so the enum has to start at 0 and have no gaps.
    for (int value = 0; IsDefined<GameModeType>(value); ++value) {
        found.push_back(engine::Templates::Find(BgTemplateKey(static_cast<GameModeType>(value))));
        any = any || found.back().valid();
    }
    // When nothing was found, the earlier list stays as it was.
    if (any) gameModeType2bgTemplate = std::move(found);
}

// An eventId of -1 asks for the mode's own set; other ids ask for the event's set and ignore
// modeType. Failures are logged and fall back to the first mode's set, or to an invalid template
// when the list is empty.
engine::Template ResourceManager::GetBgManager(GameModeType modeType, int eventId) {
    const engine::Template first =
        gameModeType2bgTemplate.empty() ? engine::Template{} : gameModeType2bgTemplate.front();
    if (eventId == -1) {
        const int index = static_cast<int>(modeType);
        // With two sets in the list, mode value 2 is out of range and gets the first set.
        if (index < 0 || index >= static_cast<int>(gameModeType2bgTemplate.size())) {
            engine::Log::ErrorF("ModeType に対応する BgManager が存在しない:{}",
                                EnumName(modeType));
            return first;
        }
        return gameModeType2bgTemplate[static_cast<std::size_t>(index)];
    }
    const GameEventMaster* event = MasterManager::Current().gameEventTable.Find(eventId);
    const std::string key = event ? event->bgKey() : std::string();
    // An event's set is made from its own generated tile the first time the event is played.
    if (event) RegisterEventBackgroundSet(key, event->gameModeType);
    // An unknown event leaves the key empty; the loader is then not asked and the fallback below
    // applies.
    engine::Template found =
        key.empty() ? engine::Template{} : Loader().LoadTemplate<engine::Template>(key);
    if (found) return found;
    engine::Log::ErrorF("対応する eventBg リソースが見つかりません: {}", key);
    return first;
}

}  // namespace solvane
