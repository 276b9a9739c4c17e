/*
 * Connects the debug commands, the debug panel and the action scripts to the running game.
 * LiveDebugCommandContext gathers record pointers and callbacks from the managers, the world and
 * the use cases, with AddStateSeams adding the second half. LiveDebugPanelServices does the like
 * for the panel and builds a command context on request, while RegisterDebugActions offers the
 * commands and the console as script verbs. Parts that are absent leave their entries unset or
 * turn their callbacks into no-ops. The captured pointers are borrowed, so a context is good only
 * as long as the scene and records it was built from.
 */
#include "debug/DebugActions.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/Bar.h"
#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UseCases.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_Option.h"
#include "app/usecases/UseCase_ViewBar.h"
#include "battle/BattleLogic.h"
#include "battle/CharaViews.h"
#include "battle/Fighter.h"
#include "battle/PlayerPools.h"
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
#include "foundation/SolvaneConst.h"
#include "foundation/TimeSpan.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "items/RewardManager.h"
#include "masterdata/GameConfig.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "platform/SecureKeyStore.h"
#include "platform/VendorManagers.h"
#include "presentation/DamageTextView.h"
#include "run/RunFlowSeams.h"
#include "save/BarData.h"
#include "save/CachedData.h"
#include "save/ConsumeData.h"
#include "save/LastUnforcusData.h"
#include "save/LimitedEventData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SeasonalShopData.h"
#include "save/SessionData.h"
#include "save/UniqueSoldierIndexData.h"
#include "save/UserData.h"
#include "screens/dialogs/SimpleConfirmUI.h"
#include "server/ServerManager.h"
#include "soldiers/BarLogic.h"
#include "story/StoryAssets.h"
#include "story/StoryCatalogue.h"
#include "story/commands/FeatureCommands.h"
#include "story/commands/ScenarioCommands.h"
#include "ui/OverlayUI.h"
#include "ui/ToastManager.h"

namespace solvane {

namespace {

// The bar place; none while the scene has no bar.
Bar* DebugBarPlace(Main& main) {
    // The cast gives null both for a missing bar and for a place that is not a Bar, so callers
    // need a single test.
    PlaceRoot* places = main.placeRoot;
    return places ? dynamic_cast<Bar*>(places->GetPlace(PlaceType::Bar)) : nullptr;
}

// The records, clock, flows and views the state commands reach.
void AddStateSeams(DebugCommandContext& c, Main& main) {
    // Get is called only for slots that HasRecord confirms; the context members of the other slots
    // keep their defaults. The save callbacks hold the record's address, so they must not outlive
    // the record.
    SaveManager* save = Mgr::SaveOrNull();
    if (save) {
        c.saveAll = [save] { save->SaveAll(false); };
        if (save->HasRecord(SaveRecordSlot::cache))
            c.cache = &save->Get<CachedData>(SaveRecordSlot::cache);
        if (save->HasRecord(SaveRecordSlot::limited)) {
            LimitedEventData* limited = &save->Get<LimitedEventData>(SaveRecordSlot::limited);
            c.limited = limited;
            c.saveLimited = [limited] { limited->Save(false); };
        }
        if (save->HasRecord(SaveRecordSlot::seasonalShopData))
            c.seasonalShop = &save->Get<SeasonalShopData>(SaveRecordSlot::seasonalShopData);
        if (save->HasRecord(SaveRecordSlot::consume))
            c.consume = &save->Get<ConsumeData>(SaveRecordSlot::consume);
        if (save->HasRecord(SaveRecordSlot::bar)) {
            BarData* bar = &save->Get<BarData>(SaveRecordSlot::bar);
            c.bar = bar;
            c.saveBar = [bar] { bar->Save(false); };
        }
        if (save->HasRecord(SaveRecordSlot::uniqueSoldierIndex)) {
            auto* index = &save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
            c.uniqueIndex = index;
            c.saveUniqueIndex = [index] { index->Save(false); };
        }
    }
    c.session = &SessionData::Current();
    // The server is looked up when the callback runs, not when the context is built. Without one
    // the answer is DateTime::MinValue, which a caller must not take for a real time.
    c.clockNow = [] {
        ServerManager* server = Mgr::ServerOrNull();
        return server ? server->serverTimeNow() : DateTime::MinValue;
    };
    // The offset is added to serverTime(): 3600 sets the clock an hour past it and -60 a minute
    // before it. Without a server nothing happens.
    c.moveClock = [](double seconds) {
        if (ServerManager* server = Mgr::ServerOrNull())
            server->SetDebugServerTime(server->serverTime() + TimeSpan::FromSeconds(seconds));
    };
    c.toast = [](const std::string& message) {
        if (ToastManager* toast = Mgr::ToastOrNull()) toast->ShowMsg(message, 2.0f);
    };
    c.toastMiddle = [](const std::string& message) {
        if (ToastManager* toast = Mgr::ToastMiddleOrNull()) toast->ShowMsg(message, 2.0f);
    };
    // The callbacks copy this pointer and ask for the bar on each call, so they also find a bar
    // that appears after the context was built.
    Main* scene = &main;
    if (UseCases* u = main.useCase) {
        c.startTimeAttack = [u] { u->timeAttack.Test_StartTimeAttack(); };
        c.showTimeAttackResult = [u](int32_t left) {
            // Forget starts the flow without waiting for it, so the callback returns before the
            // result screen has finished. The login bonus below works the same way.
            u->timeAttack.ShowResultAndReceiveRewardsAsync(left).Forget();
        };
        c.receiveSpecialLoginBonus = [u] {
            u->viewSpecialLoginBonus.ReceiveLoginRewardAsync().Forget();
        };
        // Takes the route of a long tap on index 0, so the command runs the same handler as the
        // player's gesture.
        c.switchAutoFirstSkill = [u] { u->useSkill.OnLongTap(0); };
        c.resetSeasonalMission = [u] { u->mission.ResetSeasonalMissionDataForDebug(); };
        c.recreateSeasonalShopRows = [u] { u->viewSeasonalShopMenuMenu.RecreateRows(); };
        c.goToBar = [u] { u->changePlace.ChangeAnotherPlace(PlaceType::Bar); };
        c.setNextTutorialDraw = [u] { u->recruit.SetNextTutorialDraw(); };
        c.showNextRecruitScreen = [u] { u->debug.ShowDebugSetNextRecruitUI(); };
    }
    c.setAdsRecruitNotification = [] { BarLogic::SetAdsRecruitNotification(); };
    c.reloadViewBar = [scene] {
        if (Bar* bar = DebugBarPlace(*scene)) {
            if (bar->viewBar) bar->viewBar->UpdateBarListUI();
            bar->UpdatePlayerView();
        }
    };
    c.setBarPlayerView = [scene] {
        if (Bar* bar = DebugBarPlace(*scene)) bar->SetPlayerViewUI();
    };
    c.updateRebirthFooterUnlock = [] {
        if (auto* footer = Screens::Find<IRebirthMenuFooterBtnUI>()) footer->UpdateUnlock();
    };
    c.resetSophieEvent = [] { events::SophieEventClear::ResetSofiaEvent(); };
    World* world = main.world;
    // Empties the slots of the run record only. Views already standing on the lane stay there
    // until returnUniqueViews takes them back.
    c.clearRunUniquePlayers = [world] {
        IGameMode* mode = world ? world->currentMode : nullptr;
        if (OnePlayData* one = mode ? mode->one() : nullptr)
            for (auto& player : one->chara.uniquePlayers) player.reset();
    };
    c.returnUniqueViews = [world] {
        if (world && world->uniquePlayerPool) world->uniquePlayerPool->ReturnAll();
    };
    // Works on the party from GetCurrentFormingData, which may be the mode's own or the saved main
    // one. A soldier of that party without a view on the lane is passed over.
    c.killPartyUniqueSoldiers = [world] {
        UniqueSoldierFormingData* forming = world ? world->GetCurrentFormingData() : nullptr;
        // A party is found only through a world, so once `forming` is set the world pointer needs
        // no test of its own.
        if (!forming || !world->uniquePlayerPool) return;
        for (int32_t slot = 0; slot < SolvaneConst::MaxFormingSoldierNum; ++slot) {
            const int32_t id = (*forming)[slot];
            // An id of -1 marks an empty party slot.
            if (id == -1) continue;
            UniquePlayerView* view = world->uniquePlayerPool->Find(id);
            if (!view) continue;
            Fighter& fighter = view->fighterRef();
            fighter.ExecuteDead();
            // Raised by hand after ExecuteDead, so the listeners meet a fighter whose death has
            // already been carried out.
            BattleLogic::onFighterDead().Invoke(fighter);
        }
    };
    c.playDamageNumbers = [world](const std::vector<BigInteger>& values) {
        WorldCanvas* canvas = world ? world->canvas : nullptr;
        Fighter* you = world ? world->You() : nullptr;
        if (!canvas || !canvas->damageTextPool || !you) return;
        // All the numbers start from one point: the hero's view if there is one, otherwise the
        // hero's x on the lane with y and z at 0.
        const engine::Vector3 at =
            you->view ? you->view->position() : engine::Vector3{you->x, 0, 0};
        for (const BigInteger& value : values) {
            auto* text = canvas->damageTextPool->Rent<DamageTextView>();
            // When the pool lends nothing the loop ends, so the values still left are not shown.
            if (!text) break;
            text->Play(value, at, DamageEffectType::Normal, 1.0f,
                       canvas->GetDamageCanvas(DamageEffectType::Normal));
        }
    };
    // The root UI's message window; the scene builds the OK-only message dialog for it.
    c.showMessage = [](const std::string& title, const std::string& message) {
        // The message window is preferred and the dialog is used only when no window is found.
        // With neither, the early return keeps the closing log line from reporting a message that
        // nobody saw.
        if (MessageUI* window = engine::Object::FindObjectOfType<MessageUI>(true)) {
            window->UpdateUI(title, message, "", std::nullopt, engine::TextAnchor::MiddleCenter,
                             {});
            window->Show();
        } else if (auto* dialog = engine::Object::FindObjectOfType<MessageDialogUI>(true)) {
            dialog->UpdateUI(title, message, std::nullopt, std::nullopt, nullptr, nullptr);
            // The qualified name runs OverlayUI's own Show, bypassing any function of that name in
            // the dialog class.
            dialog->OverlayUI::Show();
        } else {
            engine::Log::Warning("ShowSecretData: no message window in the scene");
            return;
        }
        engine::Log::Info("message window: " + title);
    };
    // A missing key store also reads as an empty string, so the result alone does not tell whether
    // a store was there.
    c.secureGet = [](const std::string& key) {
        auto* keys = engine::Service<platform::SecureKeyStore>::Find();
        return keys ? keys->Get(key) : std::string();
    };
    c.secureRemove = [](const std::string& key) {
        if (auto* keys = engine::Service<platform::SecureKeyStore>::Find()) keys->Remove(key);
    };
    // Abort ends the process at once without running destructors or exit handlers, so changes not
    // yet saved are lost.
    c.crash = [] { std::abort(); };
}

}  // namespace

// Record pointers are fixed at this call, while many callbacks look up their manager when they
// run. A context built before a run starts has no `one` even after the run begins, so build a new
// one for each use, as the debug verb and the panel do.
DebugCommandContext LiveDebugCommandContext(Main& main) {
    DebugCommandContext c;
    SaveManager* save = Mgr::SaveOrNull();
    if (save && save->HasRecord(SaveRecordSlot::play)) {
        PlayData* play = &save->Get<PlayData>(SaveRecordSlot::play);
        c.play = play;
        // The two callbacks save the same record and differ only in the flag handed to Save.
        c.savePlay = [play] { play->Save(false); };
        c.savePlayWithBackup = [play] { play->Save(true); };
    }
    if (save && save->HasRecord(SaveRecordSlot::last))
        c.last = &save->Get<LastUnforcusData>(SaveRecordSlot::last);
    World* world = main.world;
    IGameMode* mode = world ? world->currentMode : nullptr;
    // Run data is offered only when a mode is current, the save manager reports run data and the
    // mode has a record. maxDepth is copied at this moment and does not follow later progress.
    if (mode && save && save->HasOneData() && mode->one()) {
        OnePlayData* one = mode->one();
        c.one = one;
        c.saveOne = [one] { one->Save(false); };
        c.maxDepth = mode->maxDepth();
    }
    if (world) c.setPortalX = [world](float x) { world->SetPortalX(x); };
    if (MasterManager* master = Mgr::MasterOrNull()) {
        // The event rows and the ability map are pointers into the master tables, valid as long as
        // those tables, while the soldier count is a plain copy.
        c.events = &master->gameEventTable.rows;
        c.soldierKinds = master->playerTable.Count();
        c.soldierAbilities = &master->soldierAbilityTable.playerIndex2abilities;
        c.master = master;
    }
    // Reads currentMode when the reward is given, so a mode change after the context was built is
    // respected. With no world or mode the reward is added with a null mode.
    c.addReward = [world](int32_t rewardId, const BigInteger& amount) {
        if (RewardManager* rewards = Mgr::RewardOrNull())
            rewards->AddReward(rewardId, amount, world ? world->currentMode : nullptr);
    };
    // The ability cache is renewed first, so that UpdateAll runs with the new values in place.
    // Without a mode only the character update takes place.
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
    // An empty optional says that the time is not known yet, either because there is no server or
    // because its time was never fetched. clockNow, in contrast, gives a DateTime in every case.
    c.serverTimeNow = []() -> std::optional<DateTime> {
        ServerManager* server = Mgr::ServerOrNull();
        if (!server || !server->hasServerTimeFetched()) return std::nullopt;
        return server->serverTimeNow();
    };
    AddStateSeams(c, main);
    return c;
}

// Reads nothing from the game yet: each service looks up its managers when it is called, so the
// panel can be built before records or a mode exist. The Main object must outlive the returned
// services.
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
        // Only a StoryCatalogue can list its stories. A null pointer or another kind of story
        // object fails the cast and gives an empty list.
        if (auto* catalogue = dynamic_cast<events::StoryCatalogue*>(scene->story))
            for (const auto& story : catalogue->stories())
                if (story) keys.push_back(story->StoryKey());
        return keys;
    };
    s.playStory = [scene](const std::string& key) {
        auto* catalogue = dynamic_cast<events::StoryCatalogue*>(scene->story);
        events::IStoryAssets* story = catalogue ? catalogue->FindStoryAssets(key) : nullptr;
        // A story can only have come from a catalogue, so this one test also covers the use of
        // `catalogue` below.
        if (!story) return;
        TalkUIBase* talk = scene->ui ? scene->ui->talkUI() : nullptr;
        auto play = catalogue->Play(*story, talk, false, true);
        // The story plays on by itself; the callback returns without waiting for its end.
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
        // Needs both a successful lookup and a non-null row, so an id whose entry is empty counts
        // as unknown.
        return master && master->TryGetReward(id, found) && found;
    };
    // Grants the reward, shows it, then refreshes what depends on it. The amount passes through
    // double, which holds every 32-bit integer exactly, so no value is rounded.
    s.receiveReward = [scene](int32_t id, int32_t amount) {
        const BigInteger value(static_cast<double>(amount));
        scene->ReceiveReward(id, value, true);
        UseCases* u = scene->useCase;
        if (u) u->receiveReward.ShowSingleRewardGetUI(id, value);
        // The grant's abilities count at once.
        World* world = scene->world;
        IGameMode* mode = world ? world->currentMode : nullptr;
        // The equipment cache is renewed before UpdateAll, so the characters are updated with the
        // granted item already counted.
        if (AbilityManager* ability = Mgr::AbilityOrNull(); ability && mode)
            ability->UpdateAllEquipCache(*mode);
        if (CharaManager* chara = Mgr::CharaOrNull()) chara->UpdateAll();
        // Tested a second time because the two cache steps above must run even without use cases,
        // and these two follow them.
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
    // Built anew on every request, so the panel's commands see the records and the mode as they
    // stand at that moment.
    s.commandContext = [scene] { return LiveDebugCommandContext(*scene); };
    return s;
}

// Deletes the save files, drops the run data and reloads the active scene. Deletion is not all or
// nothing: a file that cannot be removed is logged and the loop goes on with the next.
void ResetAllDebugData() {
    // The files of the save folder itself; what lies in its sub-folders stays.
    std::error_code error;
    const std::filesystem::path& folder = engine::Application::persistentDataPath();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // An entry whose type cannot be read counts as not regular, so it is skipped and not
        // deleted.
        if (!entry.is_regular_file(error)) continue;
        std::filesystem::remove(entry.path(), error);
        if (error)
            engine::Log::Error("ResetAllData: " + entry.path().string() + ": " + error.message());
    }
    // Deleting files does not touch records already in memory, so the run data is unregistered
    // before the scene loads again.
    if (SaveManager* save = Mgr::SaveOrNull()) save->UnRegisterOnePlayData();
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

// Both verbs have the same shape: `check` judges the arguments, `ready` tells whether the game has
// come far enough, `maxWaitFrames` bounds that wait, `waitFailure` words its failure and `run`
// does the work.
void RegisterDebugActions(ActionVerbs& verbs) {
    ActionVerb debug;
    debug.name = "debug";
    debug.usage = "NAME";
    // Exactly one argument, which is what lets `check` and `run` read args[0] without testing the
    // size.
    debug.minArgs = debug.maxArgs = 1;
    // An empty string accepts the call and any other text is the reason for refusing it. The build
    // test comes first, so other builds get that message even for a misspelt name.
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
    // Counted in frames, not seconds: at 60 frames a second this is ten seconds, and longer on a
    // slow machine.
    debug.maxWaitFrames = 600;
    debug.waitFailure = [](const ActionCall&) {
        return std::string("the main scene and the save records never stood");
    };
    debug.run = [](const ActionCall& call) {
        Main* main = engine::Object::FindObjectOfType<Main>();
        // The scene object is looked up afresh here, and a missing one becomes a script error
        // instead of a null dereference.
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
    // The console's commands are registered as their owners start (the cheat object with the
    // main scene) and work on the running game, so a line waits until the game has started (the
    // records loaded and a mode running); an unknown name is found only when the line runs.
    console.ready = [](const ActionCall&) {
        SaveManager* save = Mgr::SaveOrNull();
        Main* main = engine::Object::FindObjectOfType<Main>();
        return save && save->IsAllLoaded() && main && main->world && main->world->currentMode;
    };
    // Twice the limit of the debug verb, about 20 seconds at 60 frames a second; this verb also
    // waits for a running mode.
    console.maxWaitFrames = 1200;
    console.waitFailure = [](const ActionCall&) {
        return std::string("the game never started (no save records or no running mode)");
    };
    console.run = [](const ActionCall& call) {
        std::string line;
        // Joins the words with single spaces, adding none before the first: "give", "5" becomes
        // "give 5".
        for (const auto& word : call.args) line += (line.empty() ? "" : " ") + word;
        // Execute answers false for a name it does not know, and the error quotes only the first
        // word because that is the command's name.
        if (!DebugConsole::Instance().Execute(line))
            throw ActionScriptError("no console command is named \"" + call.args[0] + "\"");
    };
    verbs.Add(std::move(console));
}

}  // namespace solvane
