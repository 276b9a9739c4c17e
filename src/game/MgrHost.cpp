/*
 * Builds the game's managers, wires them together and publishes them as services for the rest of
 * the program. CreateManagers fills one Managers object, whose members are handed out as raw
 * pointers, and picks the server: scripted, hosted over HTTP or embedded. Update then drives that
 * server once per call. OnDestroy withdraws services and hooks while the objects still exist; the
 * memory itself goes with the host. The choices in MgrState, such as the scripted server or the
 * backend URL, have to be made before CreateManagers runs.
 */
#include "app/MgrHost.h"

#include "app/DefineManager.h"
#include "app/FontManager.h"
#include "app/ResourceManager.h"
#include "app/ScreenManager.h"
#include "app/SessionManager.h"
#include "app/UIManager.h"
#include "battle/WorldBgObjectManager.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/TaskScheduler.h"
#include "engine/audio/AudioMixer.h"
#include "foundation/LocalizationTable.h"
#include "foundation/scene/LocalizationManager.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "items/RewardManager.h"
#include "masterdata/GameConfig.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterTable.h"
#include "platform/AnalyticsManager.h"
#include "platform/CrashReportManager.h"
#include "platform/SaveSecrets.h"
#include "platform/SecureKeyStore.h"
#include "platform/VendorManagers.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/HttpBackendClient.h"
#include "save/SaveManager.h"
#include "save/SaveServices.h"
#include "server/BackendSeed.h"
#include "server/BackendServerManager.h"
#include "server/ScriptedServerManager.h"
#include "story/talk/StoryCharaViewLoader.h"

namespace solvane {

namespace {

// The build's receipt key; none when the settings file has none or cannot be read (the save
// layer reports that file's faults itself).
std::string StoreReceiptKey() {
    // The embedded backend and the local store both take their key from here, so the two hold the
    // same value.
    try {
        return platform::SaveSecrets::StoreReceiptKey();
    } catch (const std::exception&) {
        return {};
    }
}

// Picks the server in a fixed order: the scripted flag wins over a backend URL, and the embedded
// backend is used when neither is set. It reads the config, so the config table has to be loaded
// first.
std::unique_ptr<ServerManager> MakeServer(const GameConfig& config) {
    if (MgrState::Get().useScriptedServer) return std::make_unique<ScriptedServerManager>();
    const std::filesystem::path folder = MgrHost::BackendFolder();
    // A hosted backend keeps the operators' data itself; the device id stays in its folder.
    if (const std::string& url = MgrState::Get().backendUrl; !url.empty()) {
        // The error code overload keeps a folder that cannot be made from throwing here; the
        // result is not looked at.
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        platform::HttpBackendClient::Options options;
        options.answerEachFrame = MgrState::Get().backendAnswersEachFrame;
        return std::make_unique<BackendServerManager>(
            std::make_unique<platform::HttpBackendClient>(url, options),
            platform::EmbeddedBackend::DeviceIdIn(folder));
    }
    // The backend gets its keys and the operators' data while this function still owns it. After
    // the move below only the server manager can reach it.
    auto backend = std::make_unique<platform::EmbeddedBackend>(folder);
    backend->SetFunctionKey(config.cloudFunctionKey);
    backend->SetReceiptKey(StoreReceiptKey());
    // The operators' data (title data, catalogue, news), the same for both titles of the build.
    const BackendDataReader read = [](const std::string& name) -> std::optional<nlohmann::json> {
        // A missing document becomes nullopt, so the seeding code can tell it from an empty one.
        engine::JsonPtr doc = engine::Assets::TryLoadData("backend/" + name);
        if (!doc) return std::nullopt;
        return *doc;
    };
    // A title id left empty in the config is skipped; for the others the requests run in the order
    // BackendSeedRequests gives them.
    for (const std::string* title : {&config.ReleaseBackendTitleId, &config.DebugBackendTitleId})
        if (!title->empty())
            for (const BackendOperatorRequest& request : BackendSeedRequests(*title, read))
                backend->Operate(request.op, request.fields);
    return std::make_unique<BackendServerManager>(std::move(backend),
                                                  platform::EmbeddedBackend::DeviceIdIn(folder));
}

}  // namespace

// Gives a sibling of the save folder, not a child, so deleting the save folder leaves the
// backend's data in place. A data path of /data/game gives /data/game-backend. A non-empty
// SOLVANE_BACKEND_DIR replaces the whole path.
std::filesystem::path MgrHost::BackendFolder() {
    if (const char* dir = std::getenv("SOLVANE_BACKEND_DIR"); dir && *dir) return dir;
    std::filesystem::path data = engine::Application::persistentDataPath();
    // A path with a trailing slash has an empty filename. Without this step /data/game/ would give
    // /data/game/-backend, inside the save folder.
    if (data.filename().empty()) data = data.parent_path();
    return data.parent_path() / (data.filename().string() + "-backend");
}

// Owns the managers in one heap block, so the addresses given to services and hooks stay put.
// Members are destroyed in reverse order of declaration: crashReport holds a pointer to analytics
// and has to stay below it.
struct MgrHost::Managers {
    GameConfig config;
    ScreenManager screen;
    ResourceManager res;
    MasterManager master;
    UIManager ui;
    SaveManager save;
    SessionManager session;
    // The working client on the embedded backend; the stand-in when the state asks for it.
    std::unique_ptr<ServerManager> server;
    // The device's key store, beside the device id (in memory with the scripted stand-in).
    std::unique_ptr<platform::SecureKeyStore> keys;
    DefineManager define;
    IAPManager iap;
    NotificationManager notification;
    AdsManager ads;
    AttributionManager attribution;
    GameServicesManager gameServices;
    AnalyticsManager analytics;
    CrashReportManager crashReport;
    FontManager font;
    WorldBgObjectManager worldBgObject;
    AbilityManager ability;
    CharaManager chara;
    RewardManager reward;
    StoryCharaViewLoader storyCharaViews;
};

MgrHost::MgrHost() = default;
// Defined here because destroying managers_ needs the complete Managers type, which only this file
// has.
MgrHost::~MgrHost() = default;

// Runs once; a second call returns at the first line. The order matters: the config is read before
// the server is made from it, and file paths are set before the data behind them is loaded.
void MgrHost::CreateManagers() {
    if (managers_) return;
    managers_ = std::make_unique<Managers>();
    Managers& m = *managers_;
    // Without a config table the defaults of GameConfig stay in force.
    if (auto config = TryLoadTable<GameConfig>()) m.config = *config;
    m.analytics.file = engine::Application::persistentDataPath() / "analytics.jsonl";
    m.gameServices.file = engine::Application::persistentDataPath() / "game-services.json";
    m.attribution.analytics = &m.analytics;
    m.attribution.developmentBuild = m.config.development;
    m.crashReport.folder = engine::Application::persistentDataPath() / "crash-reports";
    m.crashReport.analytics = &m.analytics;
    // A task failure nobody awaited is logged as before and leaves a crash report.
    engine::TaskScheduler::SetUnobservedExceptionHandler(
        [crash = &m.crashReport](std::exception_ptr e) {
            std::string what = "unknown exception in a task";
            try {
                // An exception_ptr gives up its message only when rethrown. Something not derived
                // from std::exception keeps the general text above.
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                what = ex.what();
            } catch (...) {
            }
            engine::Log::Exception(what);
            crash->WriteReport("task", what);
        });
    m.notification.file = engine::Application::persistentDataPath() / "notifications.json";
    // Reads from the file path set just above, so the two lines cannot be swapped.
    m.notification.Load();
    m.iap.store.file = engine::Application::persistentDataPath() / "store-transactions.json";
    m.iap.store.receiptKey = StoreReceiptKey();
    {
        engine::JsonPtr products = engine::Assets::TryLoadData("store/products");
        m.iap.store.LoadProducts(products.get());
    }
    Mgr::SetConfig(&m.config);
    Mgr::SetScreen(&m.screen);
    Mgr::SetRes(&m.res);
    // The background sets the game's scenes registered, one per mode.
    m.res.FillBgTemplates();
    Mgr::SetMaster(&m.master);
    Mgr::SetUI(&m.ui);
    Mgr::SetSave(&m.save);
    Mgr::SetSession(&m.session);
    // Made before the key store, which follows the same scripted flag and, for a real backend, the
    // same folder.
    m.server = MakeServer(m.config);
    Mgr::SetServer(m.server.get());
    m.keys = MgrState::Get().useScriptedServer
                 ? std::make_unique<platform::SecureKeyStore>()
                 : std::make_unique<platform::SecureKeyStore>(MgrHost::BackendFolder());
    engine::Service<platform::SecureKeyStore>::Set(m.keys.get());
    // The save layer's error events go to the backend's event log.
    SaveServices::writeErrorEvent = [](const std::string& text) {
        if (ServerManager* server = Mgr::ServerOrNull()) server->WriteErrorEvent(text);
    };
    Mgr::SetDefine(&m.define);
    m.define.LoadRaritySprites();
    m.define.LoadIconSprites();
    StoryCharaViews::SetLoader(&m.storyCharaViews);
    Mgr::SetIAP(&m.iap);
    Mgr::SetNotification(&m.notification);
    Mgr::SetAds(&m.ads);
    Mgr::SetMixser(&engine::AudioMixer::main());
    Mgr::SetAttribution(&m.attribution);
    Mgr::SetGameServices(&m.gameServices);
    Mgr::SetAnalytics(&m.analytics);
    Mgr::SetCrashReport(&m.crashReport);
    Mgr::SetFont(&m.font);
    // The background sets stand under a child of the registry, so they outlive scene loads.
    m.worldBgObject.bgLocate = engine::GameObject::Create("BgLocate", transform())->transform();
    Mgr::SetWorldBgObject(&m.worldBgObject);
    // Both are filled from the master tables during the main scene's set-up.
    Mgr::SetAbility(&m.ability);
    Mgr::SetChara(&m.chara);
    // The one reward manager every grant goes through.
    m.reward.Setup();
    // Unlike the error event hook, this one captures a pointer into Managers, so OnDestroy has to
    // clear it before the managers are freed.
    SaveServices::crashReportLog = [analytics = &m.analytics](const std::string& line) {
        analytics->AddCrashReportLog(line);
    };

    // The texts: every table of the localization folder, on a child object of the registry.
    auto* localObject = engine::GameObject::Create("LocalizationManager", transform());
    auto* local = localObject->AddComponent<LocalizationManager>();
    // A table that does not load is left out and the rest are still added, in this order.
    for (const char* table :
         {"localization/Common", "localization/Master", "localization/UniqueSoldier",
          "localization/Hud", "localization/Upgrades", "localization/Toasts", "localization/Chest",
          "localization/Roster", "localization/Backup", "localization/Store", "localization/Units",
          "localization/Missions", "localization/Events"})
        if (auto loaded = LocalizationTable::Load(table)) local->tables.push_back(loaded);
    // Published only once its tables are in, so nobody gets a half-filled manager through Mgr.
    Mgr::SetLocal(local);
}

void MgrHost::Update() {
    // Updates can come before CreateManagers has run, hence both checks.
    if (managers_ && managers_->server) managers_->server->OnFrame();
}

// Withdraws what CreateManagers published. managers_ is not reset here, so the objects live on
// until the host's destructor and the pointers passed below are still valid.
void MgrHost::OnDestroy() {
    if (!managers_) return;
    Managers& m = *managers_;
    engine::Service<GameConfig>::Clear(&m.config);
    engine::Service<ScreenManager>::Clear(&m.screen);
    engine::Service<ResourceManager>::Clear(&m.res);
    engine::Service<MasterManager>::Clear(&m.master);
    engine::Service<UIManager>::Clear(&m.ui);
    engine::Service<SaveManager>::Clear(&m.save);
    engine::Service<SessionManager>::Clear(&m.session);
    engine::Service<ServerManager>::Clear(m.server.get());
    engine::Service<platform::SecureKeyStore>::Clear(m.keys.get());
    SaveServices::writeErrorEvent = nullptr;
    engine::Service<DefineManager>::Clear(&m.define);
    engine::Service<IStoryCharaViewLoader>::Clear(&m.storyCharaViews);
    engine::Service<IAPManager>::Clear(&m.iap);
    engine::Service<NotificationManager>::Clear(&m.notification);
    engine::Service<AdsManager>::Clear(&m.ads);
    engine::Service<AttributionManager>::Clear(&m.attribution);
    engine::Service<GameServicesManager>::Clear(&m.gameServices);
    engine::Service<AnalyticsManager>::Clear(&m.analytics);
    engine::Service<CrashReportManager>::Clear(&m.crashReport);
    // Comes after the service is cleared, so Mgr no longer hands out a crash reporter that is
    // being torn down.
    m.crashReport.Teardown();
    // The handler holds a pointer to m.crashReport; left in place, a task failing after the host
    // is gone would write through a dangling pointer.
    engine::TaskScheduler::SetUnobservedExceptionHandler({});
    engine::Service<FontManager>::Clear(&m.font);
    engine::Service<WorldBgObjectManager>::Clear(&m.worldBgObject);
    engine::Service<RewardManager>::Clear(&m.reward);
    SaveServices::crashReportLog = nullptr;
}

}  // namespace solvane
