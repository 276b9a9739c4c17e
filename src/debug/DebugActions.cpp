#include "debug/DebugActions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UseCases.h"
#include "app/usecases/UseCase_Option.h"
#include "battle/World.h"
#include "debug/DebugCommands.h"
#include "debug/DebugConsole.h"
#include "debug/DebugPanelUI.h"
#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/Service.h"
#include "foundation/ActionScript.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "items/RewardManager.h"
#include "masterdata/GameConfig.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "platform/VendorManagers.h"
#include "run/RunFlowSeams.h"
#include "save/LastUnforcusData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UserData.h"
#include "server/ServerManager.h"
#include "story/StoryAssets.h"
#include "story/StoryCatalogue.h"
#include "story/commands/FeatureCommands.h"
#include "ui/ToastManager.h"

namespace solvane {

DebugCommandContext LiveDebugCommandContext(Main& main) {
    DebugCommandContext c;
    SaveManager* save = Mgr::SaveOrNull();
    if (save && save->HasRecord(SaveRecordSlot::play)) {
        PlayData* play = &save->Get<PlayData>(SaveRecordSlot::play);
        c.play = play;
        c.savePlay = [play] { play->Save(false); };
        c.savePlayWithBackup = [play] { play->Save(true); };
    }
    if (save && save->HasRecord(SaveRecordSlot::last))
        c.last = &save->Get<LastUnforcusData>(SaveRecordSlot::last);
    World* world = main.world;
    IGameMode* mode = world ? world->currentMode : nullptr;
    if (mode && save && save->HasOneData() && mode->one()) {
        OnePlayData* one = mode->one();
        c.one = one;
        c.saveOne = [one] { one->Save(false); };
        c.maxDepth = mode->maxDepth();
    }
    if (world) c.setPortalX = [world](float x) { world->SetPortalX(x); };
    if (MasterManager* master = Mgr::MasterOrNull()) {
        c.events = &master->gameEventTable.rows;
        c.soldierKinds = master->playerTable.Count();
        c.soldierAbilities = &master->soldierAbilityTable.playerIndex2abilities;
        c.master = master;
    }
    c.addReward = [world](int32_t rewardId, const BigInteger& amount) {
        if (RewardManager* rewards = Mgr::RewardOrNull())
            rewards->AddReward(rewardId, amount, world ? world->currentMode : nullptr);
    };
    c.rebuildSoldiers = [world] {
        IGameMode* current = world ? world->currentMode : nullptr;
        if (AbilityManager* ability = Mgr::AbilityOrNull(); ability && current)
            ability->UpdateSoldierAbilityCache(*current);
        if (CharaManager* chara = Mgr::CharaOrNull()) chara->UpdateAll();
    };
    if (UseCases* u = main.useCase) {
        c.refreshEvents = [u] { u->gameEvent.OnServerStatusUpdated(); };
        c.reflectArtifact = [u] { u->openChest.ReflectArtifact(); };
        c.startLogin = [u] { u->login.LoginAsync(false).Forget(); };
    }
    if (SolvaneUI* ui = main.ui) c.updateFooterUnlock = [ui] { ui->UpdateFooterUnlock(); };
    c.notification = Mgr::NotificationOrNull();
    c.attribution = Mgr::AttributionOrNull();
    c.ads = Mgr::AdsOrNull();
    c.server = Mgr::ServerOrNull();
    if (save && save->HasRecord(SaveRecordSlot::user)) c.user = &save->user();
    Main* scene = &main;
    c.startAppReview = [scene] {
        events::AppReview::PlayAppReviewAsync(scene, engine::CancellationToken()).Forget();
    };
    c.openStoreUrl = [] { UseCase_Option::OpenStoreURL(); };
    c.serverTimeNow = []() -> std::optional<DateTime> {
        ServerManager* server = Mgr::ServerOrNull();
        if (!server || !server->hasServerTimeFetched()) return std::nullopt;
        return server->serverTimeNow();
    };
    return c;
}

DebugPanelServices LiveDebugPanelServices(Main& main) {
    DebugPanelServices s;
    Main* scene = &main;
    s.userId = [] {
        SaveManager* save = Mgr::SaveOrNull();
        return save && save->HasRecord(SaveRecordSlot::user) ? save->user().userId : std::string();
    };
    s.titleId = [] {
        GameConfig* config = Mgr::ConfigOrNull();
        return config ? config->PlayTitleId() : std::string();
    };
    s.storyKeys = [scene] {
        std::vector<std::string> keys;
        if (auto* catalogue = dynamic_cast<events::StoryCatalogue*>(scene->story))
            for (const auto& story : catalogue->stories())
                if (story) keys.push_back(story->StoryKey());
        return keys;
    };
    s.playStory = [scene](const std::string& key) {
        auto* catalogue = dynamic_cast<events::StoryCatalogue*>(scene->story);
        events::IStoryAssets* story = catalogue ? catalogue->FindStoryAssets(key) : nullptr;
        if (!story) return;
        TalkUIBase* talk = scene->ui ? scene->ui->talkUI() : nullptr;
        auto play = catalogue->Play(*story, talk, false, true);
        play.Forget();
    };
    s.rewardIds = [] {
        std::vector<int32_t> ids;
        if (MasterManager* master = Mgr::MasterOrNull())
            for (const RewardBase* reward : master->Debug_GetAllRewards())
                if (reward) ids.push_back(reward->rewardId);
        return ids;
    };
    s.hasReward = [](int32_t id) {
        const RewardBase* found = nullptr;
        MasterManager* master = Mgr::MasterOrNull();
        return master && master->TryGetReward(id, found) && found;
    };
    s.receiveReward = [scene](int32_t id, int32_t amount) {
        const BigInteger value(static_cast<double>(amount));
        scene->ReceiveReward(id, value, true);
        UseCases* u = scene->useCase;
        if (u) u->receiveReward.ShowSingleRewardGetUI(id, value);
        // The grant's abilities count at once.
        World* world = scene->world;
        IGameMode* mode = world ? world->currentMode : nullptr;
        if (AbilityManager* ability = Mgr::AbilityOrNull(); ability && mode)
            ability->UpdateAllEquipCache(*mode);
        if (CharaManager* chara = Mgr::CharaOrNull()) chara->UpdateAll();
        if (u) {
            u->battleUnique.OnReflectUniqueAbility();
            u->openChest.ReflectArtifact();
        }
    };
    s.toast = [](const std::string& message) {
        if (ToastManager* toast = Mgr::ToastMiddleOrNull()) toast->ShowMsg(message, 2.0f);
    };
    s.youDead = [] {
        if (auto* end = engine::Service<UseCase_Return_OnYouDead>::Find())
            end->OnYouDead(false, false);
    };
    s.resetAllData = [] { ResetAllDebugData(); };
    s.initDebugConsole = [] { DebugConsole::Instance().Init(); };
    s.commandContext = [scene] { return LiveDebugCommandContext(*scene); };
    return s;
}

void ResetAllDebugData() {
    // The files of the save folder itself; what lies in its sub-folders stays.
    std::error_code error;
    const std::filesystem::path& folder = engine::Application::persistentDataPath();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        std::filesystem::remove(entry.path(), error);
        if (error)
            engine::Log::Error("ResetAllData: " + entry.path().string() + ": " + error.message());
    }
    if (SaveManager* save = Mgr::SaveOrNull()) save->UnRegisterOnePlayData();
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void RegisterDebugActions(ActionVerbs& verbs) {
    ActionVerb debug;
    debug.name = "debug";
    debug.usage = "NAME";
    debug.minArgs = debug.maxArgs = 1;
    debug.check = [](const std::vector<std::string>& args) {
        if (!engine::Application::developmentBuild())
            return std::string("debug is for development builds only");
        for (const auto& command : DebugCommands())
            if (command.name == args[0]) return std::string();
        return "no debug command is named \"" + args[0] + "\"";
    };
    // The panel is reachable once the main scene stands and the records are loaded.
    debug.ready = [](const ActionCall&) {
        SaveManager* save = Mgr::SaveOrNull();
        return save && save->IsAllLoaded() && engine::Object::FindObjectOfType<Main>();
    };
    debug.maxWaitFrames = 600;
    debug.waitFailure = [](const ActionCall&) {
        return std::string("the main scene and the save records never stood");
    };
    debug.run = [](const ActionCall& call) {
        Main* main = engine::Object::FindObjectOfType<Main>();
        if (!main) throw ActionScriptError("no main scene");
        DebugCommandContext context = LiveDebugCommandContext(*main);
        ExecuteDebugCommand(call.args[0], context);
    };
    verbs.Add(std::move(debug));

    ActionVerb console;
    console.name = "console";
    console.usage = "LINE";
    console.minArgs = 1;
    console.maxArgs = 64;
    console.check = [](const std::vector<std::string>&) {
        if (!engine::Application::developmentBuild())
            return std::string("console is for development builds only");
        return std::string();
    };
    // The console's commands are registered as their owners start, so an unknown name is found
    // only when the line runs.
    console.run = [](const ActionCall& call) {
        std::string line;
        for (const auto& word : call.args) line += (line.empty() ? "" : " ") + word;
        if (!DebugConsole::Instance().Execute(line))
            throw ActionScriptError("no console command is named \"" + call.args[0] + "\"");
    };
    verbs.Add(std::move(console));
}

}  // namespace solvane
