#include "debug/DebugActions.h"

#include <optional>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UseCases.h"
#include "app/usecases/UseCase_Option.h"
#include "battle/World.h"
#include "debug/DebugCommands.h"
#include "engine/Application.h"
#include "engine/Object.h"
#include "foundation/ActionScript.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "items/RewardManager.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "platform/VendorManagers.h"
#include "save/LastUnforcusData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"
#include "story/commands/FeatureCommands.h"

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
}

}  // namespace solvane
