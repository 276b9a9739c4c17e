#include "game/GameRun.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

#include "actions/BarActions.h"
#include "actions/PlayerActions.h"
#include "actions/UpgradeActions.h"
#include "app/Main.h"
#include "app/ResourceManager.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/BarScreens.h"
#include "app/screens/BattleScreens.h"
#include "app/screens/ChestScreens.h"
#include "app/screens/PlayerAbilityScreens.h"
#include "app/screens/ReturnResultUI.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/RosterScreens.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/ShopScreens.h"
#include "app/usecases/UseCase_HandleFatalError.h"
#include "app/usecases/UseCase_Purchase.h"
#include "app/usecases/UseCase_RecommendItem.h"
#include "battle/BattleEvent.h"
#include "battle/BattleLogic.h"
#include "battle/Fighter.h"
#include "battle/World.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/ExecutionOrder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/ActionScript.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "game/BackupActions.h"
#include "game/GameScenes.h"
#include "game/PurchaseActions.h"
#include "game/StoreActions.h"
#include "growth/LevelLogic.h"
#include "items/ChestActions.h"
#include "masterdata/ChestSampleTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/ShopTable.h"
#include "masterdata/StageTable.h"
#include "missions/GiftActions.h"
#include "missions/MissionActions.h"
#include "modes/EventActions.h"
#include "modes/IGameMode.h"
#include "modes/RebirthRewards.h"
#include "run/RunEndActions.h"
#include "run/RunFlowSeams.h"
#include "save/FlagType.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "screens/dialogs/RecommendItemUI.h"
#include "screens/dialogs/ReturnResultUI.h"
#include "soldiers/BarLogic.h"
#include "story/StoryActions.h"
#include "ui/HudActions.h"
#include "ui/HudRoot.h"

#if SOLVANE_DEBUG_TOOLS
#include "debug/DebugActions.h"
#endif

namespace solvane {

namespace {

// `flag NAME` (development builds): sets the named progress flag and saves the player record.
void RegisterFlagVerb(ActionVerbs& verbs) {
    struct Named {
        const char* name;
        FlagType type;
    };
#define SOLVANE_FLAG_NAMED_(n, v) Named{#n, FlagType::n},
    static constexpr Named kFlags[] = {SOLVANE_FLAG_TYPE(SOLVANE_FLAG_NAMED_)};
#undef SOLVANE_FLAG_NAMED_
    const auto find = [](const std::string& name) -> const Named* {
        for (const Named& f : kFlags)
            if (name == f.name) return &f;
        return nullptr;
    };
    ActionVerb flag;
    flag.name = "flag";
    flag.usage = "NAME";
    flag.minArgs = flag.maxArgs = 1;
    flag.check = [find](const std::vector<std::string>& args) {
        if (!engine::Application::developmentBuild())
            return std::string("flag is for development builds only");
        return find(args[0]) ? std::string() : "no progress flag is named \"" + args[0] + "\"";
    };
    flag.ready = [](const ActionCall&) {
        SaveManager* save = Mgr::SaveOrNull();
        return save && save->IsAllLoaded();
    };
    flag.maxWaitFrames = 600;
    flag.waitFailure = [](const ActionCall&) {
        return std::string("the save records never loaded");
    };
    flag.run = [find](const ActionCall& call) {
        PlayData& play = Mgr::Save().Get<PlayData>(SaveRecordSlot::play);
        play.flag.SetOn(find(call.args[0])->type);
        play.Save(false);
    };
    verbs.Add(std::move(flag));
}

// "ID:AMOUNT" with a reward id and a whole positive amount; nothing when it is not.
std::optional<std::pair<int32_t, int64_t>> ParseRewardArg(const std::string& arg) {
    const size_t colon = arg.find(':');
    if (colon == std::string::npos) return std::nullopt;
    int32_t id = 0;
    int64_t amount = 0;
    const char* idEnd = arg.data() + colon;
    const char* end = arg.data() + arg.size();
    const auto idRead = std::from_chars(arg.data(), idEnd, id);
    const auto amountRead = std::from_chars(idEnd + 1, end, amount);
    if (idRead.ec != std::errc() || idRead.ptr != idEnd || amountRead.ec != std::errc() ||
        amountRead.ptr != end || amount <= 0)
        return std::nullopt;
    return std::pair{id, amount};
}

// The experience screen as a run end with four soldier kinds and the taps would show it. The
// rows name no soldier record, so a five-fold choice plays the same gains again.
void ShowSampleExpGain() {
    IExpGainUI& screen = Screens::Get<IExpGainUI>();
    screen.Clear();
    for (int i = 0; i < 4; ++i) {
        SoldierResultInfo r;
        r.Index = i;
        r.Contribution = BigInteger(400.0 - 90.0 * i);
        r.Damage = BigInteger(125000.0 / (i + 1));
        r.Attacked = 40 - 7 * i;
        r.CharaCount = 4 - i;
        r.OldLevel = 3 + 2 * i;
        r.OldExp = 4;
        r.OldAP = 2 + i;
        r.GainExp = 120 - 25 * i;
        int level = r.OldLevel, exp = r.OldExp + r.GainExp;
        while (exp >= LevelLogic::CalcLevelUpExp(level)) {
            exp -= LevelLogic::CalcLevelUpExp(level);
            ++level;
            r.GainAP += LevelLogic::CalcAPOnLevelUp(level);
        }
        r.NewLevel = level;
        r.LeftExp = exp;
        screen.AddRow(r);
    }
    screen.AddRow(SoldierResultInfo::GenerateTapResult(BigInteger(50), BigInteger(3456)));
    screen.Show();
    static OnePlayData sample;
    screen.UpdateUIAsync(sample).Forget();
}

// A whole number and nothing else.
bool ParseWholeNumber(const std::string& text, int32_t& value) {
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    return read.ec == std::errc() && read.ptr == end;
}

// The staged reveal as a god chest shows an artifact above the legend rarity.
void ShowSampleEpicReveal(int32_t rewardId) {
    IEpicUI& epic = Screens::Get<IEpicUI>();
    const MasterManager* master = Mgr::MasterOrNull();
    constexpr int kGodChestType = 6;
    if (master && kGodChestType < master->chestSampleTable.Count())
        epic.SetEachChestIcon(master->chestSampleTable.Item(kGodChestType).baseIconKey());
    epic.UpdateUI(rewardId, true, false);
    epic.Show();
    epic.AdjustmentHeader();
    Main* main = engine::Object::FindObjectOfType<Main>();
    epic.WaitForInputAsync(rewardId, main).Forget();
}

// The loss popup of the first stage's secret boss, the retry still offered.
void ShowSampleSecretBossLoss() {
    const MasterManager* master = Mgr::MasterOrNull();
    std::string bossKey = "shadow-knight";
    if (master && master->stageTable.Count() > 1) {
        const StageMaster& stage = master->stageTable.Item(1);
        if (stage.bosses.size() > 1) bossKey = stage.bosses[1].bossKey;
    }
    constexpr int32_t kRetryMinutes = 3;
    Screens::Get<SecretBossParts>().ShowLoseAsync(bossKey, true, -1, kRetryMinutes).Forget();
}

// The running mode of the scene's game, or null between runs.
IGameMode* RunningMode(Main*& main) {
    main = engine::Object::FindObjectOfType<Main>();
    return main && main->world ? main->world->currentMode : nullptr;
}

// The run's result screen as the run end fills it now (header, the rewards a return would pay),
// playing its sequence even under a script, so the script can tap into the count; it closes as
// the run end's does.
void ShowSampleResult() {
    Main* main = nullptr;
    IGameMode* mode = RunningMode(main);
    auto* screen = dynamic_cast<ReturnResultUI*>(Screens::Find<IReturnResultUI>());
    if (!mode || !mode->one() || !screen)
        throw ActionScriptError("dialog result: no run is under way");
    const RebirthRewards rewards = mode->CalculateResultRewards(mode->one()->dungeon.Depth(), true);
    screen->Clear();
    screen->SetHeaderText("return-result-title");
    screen->ResetRows();
    for (const auto& [rewardId, amount] : rewards.rewardIds)
        if (amount > 0.0) screen->AddRow(rewardId, amount);
    screen->playNextUnwatched = true;
    screen->UpdateUIAsync(*mode, rewards.firstRebirth, main, false, nullptr).Forget();
}

// The bar's level-up from level 2 to 6 with the rewards and party slots those levels bring.
void ShowSampleBarLevelUp() {
    IBarLevelUpUI& popup = Screens::Get<IBarLevelUpUI>();
    constexpr int32_t kFrom = 2, kTo = 6;
    popup.ClearUI();
    popup.SetLevel(kFrom, kTo);
    for (const auto& [rewardId, count] : BarLogic::CalcBarLevelRewards(kFrom, kTo))
        popup.AddReward(rewardId, BigInteger(count));
    popup.ShowAsync().Forget();
}

bool IsShopDialog(const std::string& kind) {
    return kind == "recommend" || kind == "daily-pack" || kind == "shop-confirm" ||
           kind == "buy-confirm";
}

// The shop's dialogs for shop entries given by id (unknown ids are logged and left out); their
// purchases go through the purchase flow as from the shop.
void ShowShopDialog(const std::vector<std::string>& args) {
    const MasterManager* masters = Mgr::MasterOrNull();
    std::vector<const ShopMaster*> entries;
    for (size_t i = 1; i < args.size(); ++i) {
        int32_t id = 0;
        ParseWholeNumber(args[i], id);
        const ShopMaster* m = masters ? masters->GetShopMaster(id) : nullptr;
        if (m)
            entries.push_back(m);
        else
            engine::Log::Error("dialog " + args[0] + ": no shop entry " + args[i]);
    }
    if (entries.empty()) return;
    Main* main = engine::Object::FindObjectOfType<Main>();
    UseCase_Purchase* purchase = main && main->useCase ? &main->useCase->purchase : nullptr;
    const std::function<void(const ShopMaster*)> buy = [purchase](const ShopMaster* m) {
        if (purchase) purchase->OnPurchaseClickedWithCallback(m, nullptr);
    };
    const ShopMaster& first = *entries.front();
    if (args[0] == "recommend") {
        // As a single-entry offer marks its card: popular, no backend data.
        std::vector<RecommendedData> records;
        for (const ShopMaster* m : entries)
            records.emplace_back(m, 1000, RecommendBadgeType::Popular, nullptr);
        IRecommendItemUI& popup = Screens::Get<IRecommendItemUI>();
        popup.Setup(records, buy);
        popup.UpdateRecommendType(RecommendType::None);
        // Shown as to a player, whoever can answer it: the window checks look at it.
        if (auto* shown = dynamic_cast<RecommendItemUI*>(&popup))
            shown->Show();
        else
            popup.ShowAsync().Forget();
    } else if (args[0] == "daily-pack") {
        IRecommendDailyPackBtn& button = Screens::Get<IRecommendDailyPackBtn>();
        button.UpdateUI(first);
        button.SetOnClick([buy, m = &first] { buy(m); });
        button.Show();
    } else if (args[0] == "shop-confirm") {
        IShopConfirmUI& confirm = Screens::Get<IShopConfirmUI>();
        // The answer is dropped: the dialog is only looked at.
        confirm.SetOnClick(first, [] {});
        if (purchase) confirm.UpdateUI(first, *purchase);
        confirm.Show();
    } else {
        Screens::Get<IBuyConfirmUI>()
            .ShowAsync(first.name(), first.priceType, first.price, first.rewardId, nullptr)
            .Forget();
    }
}

// `dialog KIND` (development builds): opens one of the shared dialogs with texts of the game's
// own, so a script can show it at a known frame: "confirm" (the yes/no question of a restore
// offer; its answer is dropped), "message" (the restore failure), "error" (the ads error with
// its inquiry button and a code) or "rewards ID:AMOUNT..." (the reward popup with those rewards,
// in order), "exp" (the experience screen of a run end with four soldier kinds and the taps,
// each gaining a few levels), "epic ID" (the staged reveal of the artifact ID from a god chest;
// its answer is dropped), "secret-lose" (the first secret boss's loss with the retry offered),
// "return" (the return confirmation as the power-up panel's return row opens it), "result" (the
// run's result now, its sequence played), "curtain" (the after-death curtain with its
// particles, lifting over 3 s), "status-up" (the banner of an attack rise from 120 to 150),
// "caution" (the boss caution banner) "bar-levelup" (the bar rising from level 2 to 6),
// "recommend ID..." (the recommendation popup offering those shop entries, shown as to a player
// at the window), "daily-pack ID" (the HUD's daily pack button showing
// that entry), "shop-confirm ID" (the shop's confirmation of that entry; its answer is dropped)
// or "buy-confirm ID" (the currency confirmation of that entry's price).
void RegisterDialogVerb(ActionVerbs& verbs) {
    ActionVerb dialog;
    dialog.name = "dialog";
    dialog.usage = "KIND [ID:AMOUNT...]";
    dialog.minArgs = 1;
    dialog.maxArgs = 9;
    dialog.check = [](const std::vector<std::string>& args) {
        if (!engine::Application::developmentBuild())
            return std::string("dialog is for development builds only");
        if (args[0] == "rewards") {
            if (args.size() < 2) return std::string("dialog rewards needs ID:AMOUNT pairs");
            for (size_t i = 1; i < args.size(); ++i)
                if (!ParseRewardArg(args[i])) return "not an ID:AMOUNT pair: \"" + args[i] + "\"";
            return std::string();
        }
        if (args[0] == "epic") {
            int32_t id = 0;
            if (args.size() != 2 || !ParseWholeNumber(args[1], id))
                return std::string("dialog epic needs one artifact id");
            return std::string();
        }
        if (IsShopDialog(args[0])) {
            const bool many = args[0] == "recommend";
            if (args.size() < 2 || (!many && args.size() != 2))
                return "dialog " + args[0] + (many ? " needs shop ids" : " needs one shop id");
            for (size_t i = 1; i < args.size(); ++i) {
                int32_t id = 0;
                if (!ParseWholeNumber(args[i], id)) return "not a shop id: \"" + args[i] + "\"";
            }
            return std::string();
        }
        // The loading screens show only at start-up, after a death or around a wait; those
        // kinds hold one on the screen until the run ends.
        static const std::vector<std::string> kPlain = {
            "confirm",     "message", "error",          "exp",           "secret-lose",
            "return",      "result",  "curtain",        "status-up",     "caution",
            "bar-levelup", "loading", "simple-loading", "assets-loading"};
        if (std::find(kPlain.begin(), kPlain.end(), args[0]) == kPlain.end())
            return "unknown dialog \"" + args[0] +
                   "\" (confirm, message, error, rewards, exp, epic, secret-lose, return, result, "
                   "curtain, status-up, caution, bar-levelup, loading, simple-loading, "
                   "assets-loading, recommend, daily-pack, shop-confirm, buy-confirm)";
        if (args.size() > 1) return "dialog " + args[0] + " takes no further words";
        return std::string();
    };
    dialog.ready = [](const ActionCall& call) {
        const std::string& kind = call.args[0];
        if (kind == "confirm") return Screens::Find<ISimpleConfirmUI>() != nullptr;
        if (kind == "message") return Screens::Find<MessageDialog>() != nullptr;
        if (kind == "rewards") return Screens::Find<IRewardGetUI>() != nullptr;
        if (kind == "exp") return Screens::Find<IExpGainUI>() != nullptr;
        if (kind == "epic") return Screens::Find<IEpicUI>() != nullptr;
        if (kind == "secret-lose") return Screens::Find<SecretBossParts>() != nullptr;
        if (kind == "loading") return Screens::Find<ILoadingUI>() != nullptr;
        if (kind == "simple-loading") return Screens::Find<ISimpleLoadingUI>() != nullptr;
        if (kind == "assets-loading") return Mgr::UIOrNull() && Mgr::UI().assetsLoadingUI;
        Main* main = nullptr;
        if (kind == "return")
            return RunningMode(main) && main->useCase && main->useCase->startGame.isStartGame &&
                   Screens::Find<IReturnConfirmUI>() != nullptr;
        if (kind == "result")
            return RunningMode(main) && main->useCase && main->useCase->startGame.isStartGame &&
                   Screens::Find<IReturnResultUI>() != nullptr;
        if (kind == "curtain") return Screens::Find<IAfterDeadDarken>() != nullptr;
        if (kind == "status-up") return Screens::Find<IBattleStatusUpUI>() != nullptr;
        if (kind == "caution") return HudRoot::Exists() && HudRoot::Instance()->cautionUI;
        if (kind == "bar-levelup") return Screens::Find<IBarLevelUpUI>() != nullptr;
        if (kind == "recommend") return Screens::Find<IRecommendItemUI>() != nullptr;
        if (kind == "daily-pack") return Screens::Find<IRecommendDailyPackBtn>() != nullptr;
        if (kind == "shop-confirm") return Screens::Find<IShopConfirmUI>() != nullptr;
        if (kind == "buy-confirm") return Screens::Find<IBuyConfirmUI>() != nullptr;
        return Screens::Find<IErrorWithInquiryUI>() != nullptr;
    };
    dialog.maxWaitFrames = 600;
    dialog.waitFailure = [](const ActionCall& call) {
        return "the scene has no " + call.args[0] + " dialog";
    };
    dialog.run = [](const ActionCall& call) {
        const std::string& kind = call.args[0];
        engine::Log::InfoF("action script: dialog {} at frame {}", kind, call.frame);
        if (kind == "confirm") {
            std::string title = MasterText::Get("can-restore-title");
            std::string message = MasterText::Get("can-restore-msg");
            std::string yes = MasterText::Get("btn-yes");
            std::string no = MasterText::Get("btn-no");
            auto asked = Screens::Get<ISimpleConfirmUI>().ConfirmAsync(
                std::move(title), std::move(message), std::move(yes), std::move(no));
            asked.Forget();
        } else if (kind == "message") {
            Screens::Get<MessageDialog>().Show("restore-failed", "restore-failed-msg");
        } else if (kind == "rewards") {
            IRewardGetUI& popup = Screens::Get<IRewardGetUI>();
            popup.ClearUI();
            for (size_t i = 1; i < call.args.size(); ++i) {
                const auto reward = ParseRewardArg(call.args[i]);
                popup.AddReward(reward->first, BigInteger(reward->second));
            }
            popup.Show();
        } else if (kind == "exp") {
            ShowSampleExpGain();
        } else if (kind == "epic") {
            int32_t id = 0;
            ParseWholeNumber(call.args[1], id);
            ShowSampleEpicReveal(id);
        } else if (kind == "secret-lose") {
            ShowSampleSecretBossLoss();
        } else if (kind == "loading") {
            Screens::Get<ILoadingUI>().Show();
        } else if (kind == "simple-loading") {
            // As the ad flow shows it: the annotation and the ad unit's status name.
            ISimpleLoadingUI& wait = Screens::Get<ISimpleLoadingUI>();
            wait.Show(MasterText::Get("loading-ads"));
            wait.UpdateStatusText("Loading");
        } else if (kind == "assets-loading") {
            // Part-way through the start-up's first pass.
            IAssetsLoadingUI* start = Mgr::UI().assetsLoadingUI;
            start->Show();
            start->UpdateText(MasterText::Get("loading-sprites"));
            start->SetProgress(60);
        } else if (kind == "return") {
            Main* main = nullptr;
            RunningMode(main);
            main->useCase->doReturn.OnReturnPanelShowAsync().Forget();
        } else if (kind == "result") {
            ShowSampleResult();
        } else if (kind == "curtain") {
            IAfterDeadDarken& curtain = Screens::Get<IAfterDeadDarken>();
            curtain.Show();
            curtain.ShowBlack();
            curtain.StartParticles();
            // Lifting as the after-death flow lifts it, so the picture shows the world under it.
            constexpr float kLiftSeconds = 3;
            curtain.FadeOutBlack(kLiftSeconds);
        } else if (kind == "status-up") {
            constexpr double kBefore = 120, kAfter = 150;
            Screens::Get<IBattleStatusUpUI>().ShowAndPlay(BattleStatusType::Atk, kBefore, kAfter);
        } else if (kind == "caution") {
            HudRoot::Instance()->cautionUI->Play();
        } else if (kind == "bar-levelup") {
            ShowSampleBarLevelUp();
        } else if (IsShopDialog(kind)) {
            ShowShopDialog(call.args);
        } else {
            Screens::Get<IErrorWithInquiryUI>().Show(
                "network-error-title", "not-available-ads-disconnected-server", "E-1001");
        }
    };
    verbs.Add(std::move(dialog));
}

// `type NAME TEXT`: writes a text into the shown input field named NAME, as if typed and
// committed (checked and cut by the field). `@FILE` takes the text from a file (its first line),
// so a run can hand a secret from one launch to the next without writing it into the log.
engine::InputField* ShownInputField(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    auto* field = go ? go->GetComponent<engine::InputField>() : nullptr;
    return field && field->isActiveAndEnabled() && field->IsInteractable() ? field : nullptr;
}

std::string TypedText(const std::string& arg) {
    if (arg.empty() || arg[0] != '@') return arg;
    std::ifstream in(arg.substr(1));
    if (!in) throw ActionScriptError("type: cannot read \"" + arg.substr(1) + "\"");
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

void RegisterTypeVerb(ActionVerbs& verbs) {
    ActionVerb type;
    type.name = "type";
    type.usage = "FIELD TEXT|@FILE";
    type.minArgs = 2;
    type.maxArgs = 2;
    type.ready = [](const ActionCall& call) { return ShownInputField(call.args[0]) != nullptr; };
    type.maxWaitFrames = 1800;
    type.waitFailure = [](const ActionCall& call) {
        return "no input field \"" + call.args[0] + "\" is shown";
    };
    type.run = [](const ActionCall& call) {
        engine::InputField* field = ShownInputField(call.args[0]);
        if (!field) throw ActionScriptError("no input field \"" + call.args[0] + "\" is shown");
        field->SetText(TypedText(call.args[1]));
        // A commit ends whatever the input method was composing.
        if (!engine::Input::compositionString().empty()) engine::Input::InjectComposition({});
    };
    verbs.Add(std::move(type));

    // `compose NAME TEXT`: the shown input field NAME takes the focus and the input method
    // composes TEXT in it, not committed (shown underlined after the caret, outside its text), as
    // a player typing with an input method sees it before choosing the characters.
    ActionVerb compose;
    compose.name = "compose";
    compose.usage = "FIELD TEXT";
    compose.minArgs = compose.maxArgs = 2;
    compose.ready = [](const ActionCall& call) { return ShownInputField(call.args[0]) != nullptr; };
    compose.maxWaitFrames = 1800;
    compose.waitFailure = [](const ActionCall& call) {
        return "no input field \"" + call.args[0] + "\" is shown";
    };
    compose.run = [](const ActionCall& call) {
        engine::InputField* field = ShownInputField(call.args[0]);
        if (!field) throw ActionScriptError("no input field \"" + call.args[0] + "\" is shown");
        if (!field->isFocused()) field->ActivateInputField();
        engine::Input::InjectComposition(call.args[1]);
    };
    verbs.Add(std::move(compose));
}

// `copy NAME FILE` (development builds): writes the text of the shown label NAME into FILE (one
// line, replacing the file), as a player copies an id off the screen; the text itself never
// reaches the log, so a secret such as the transfer key can go from one launch to the next
// (`type FIELD @FILE`).
engine::Text* ShownLabel(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    auto* label = go ? go->GetComponent<engine::Text>() : nullptr;
    return label && label->isActiveAndEnabled() ? label : nullptr;
}

void RegisterCopyVerb(ActionVerbs& verbs) {
    ActionVerb copy;
    copy.name = "copy";
    copy.usage = "LABEL FILE";
    copy.minArgs = copy.maxArgs = 2;
    copy.check = [](const std::vector<std::string>&) {
        return engine::Application::developmentBuild()
                   ? std::string()
                   : std::string("copy is for development builds only");
    };
    copy.ready = [](const ActionCall& call) { return ShownLabel(call.args[0]) != nullptr; };
    copy.maxWaitFrames = 1800;
    copy.waitFailure = [](const ActionCall& call) {
        return "no label \"" + call.args[0] + "\" is shown";
    };
    copy.run = [](const ActionCall& call) {
        const engine::Text* label = ShownLabel(call.args[0]);
        if (!label) throw ActionScriptError("no label \"" + call.args[0] + "\" is shown");
        const std::string& text = label->text();
        if (text.empty()) throw ActionScriptError("the label \"" + call.args[0] + "\" is empty");
        std::ofstream out(call.args[1], std::ios::binary | std::ios::trunc);
        out << text << '\n';
        out.close();
        if (!out) throw ActionScriptError("copy: cannot write \"" + call.args[1] + "\"");
        engine::Log::Info("copy: " + call.args[0] + " (" + std::to_string(text.size()) + " bytes)");
    };
    verbs.Add(std::move(copy));
}

// Every verb an action script may use. Each subsystem adds its verbs in its own file through
// one registration function, called here.
void RegisterActionVerbs(ActionVerbs& verbs) {
    RegisterRunEndActions(verbs);
    RegisterEventActions(verbs);
    RegisterHudActions(verbs);
    RegisterUpgradeActions(verbs);
    RegisterPlayerActions(verbs);
    RegisterFlagVerb(verbs);
    RegisterBarActions(verbs);
    RegisterChestActions(verbs);
    RegisterBackupActions(verbs);
    RegisterStoreActions(verbs);
    RegisterStoryActions(verbs);
    RegisterPurchaseActions(verbs);
    RegisterGiftActions(verbs);
    RegisterMissionActions(verbs);
    RegisterDialogVerb(verbs);
    RegisterTypeVerb(verbs);
    RegisterCopyVerb(verbs);
#if SOLVANE_DEBUG_TOOLS
    RegisterDebugActions(verbs);
#endif
}

// Plays the action script: each frame (1-based, as "ran N frames" counts them) runs the lines
// due. A line that fails stops the run.
class ScriptPlayer : public engine::Behaviour {
public:
    ActionScript* script = nullptr;
    // Owned by the run: the component is gone once the frames have run.
    std::string* failure = nullptr;

protected:
    void Update() override {
        if (!script || !failure || !failure->empty()) return;
        try {
            script->RunDue(engine::Time::frameCount() + 1);
        } catch (const std::exception& e) {
            *failure = e.what();
            std::fprintf(stderr, "action script: %s\n", failure->c_str());
            engine::Application::Quit();
        }
    }
};

// The figures of the run, read after every frame (the world is gone by the time the frames have
// run, so they live with the run, not with the report component).
struct Figures {
    int depth = 0;
    int deepest = 0;
    double coins = 0;
    int experience = 0;
    int runEnds = 0;
    // Treasures popped over every main scene of the run (a language change loads a new one).
    long treasures = 0;
    // A required app update blocked the game.
    bool updateBlocked = false;
    // The player's tap statistic.
    double taps = 0;
    // What the player holds (the rewards credited so far).
    double gems = 0;
    double diamonds = 0;
};

// Keeps the figures up to date after every frame. Kept across scene loads.
class RunReport : public engine::Behaviour {
public:
    Figures* figures = nullptr;

protected:
    void LateUpdate() override {
        if (!figures) return;
        figures->runEnds = SessionData::Current().returnCount;
        if (!World::Exists()) return;
        long& treasures = figures->treasures;
        if (Main* main = World::Instance()->main; main && main->useCase) {
            if (main != lastMain_) {
                treasureBase_ = treasures;
                lastMain_ = main;
            }
            treasures = treasureBase_ + main->useCase->adsTreasure.poppedCount;
            figures->updateBlocked =
                figures->updateBlocked || main->useCase->checkAppVersion.isBlocked();
        }
        if (SaveManager* save = Mgr::SaveOrNull(); save && save->IsAllLoaded()) {
            PlayData& play = save->Get<PlayData>(SaveRecordSlot::play);
            figures->taps = play.playStats.GetValue(PlayStatsCategory::MonsterTap);
            figures->gems = play.gem.Value();
            figures->diamonds = play.dia.Value();
        }
        IGameMode* mode = World::Instance()->currentMode;
        OnePlayData* one = mode ? mode->one() : nullptr;
        if (!one) return;
        figures->depth = one->dungeon.Depth();
        figures->deepest = std::max(figures->deepest, figures->depth);
        figures->coins = one->stats.coin.Value();
        figures->experience = static_cast<int>(one->stats.totalExp);
    }

private:
    const Main* lastMain_ = nullptr;
    long treasureBase_ = 0;
};

// Hears a start that failed: the reason goes to standard error at once, and a run without a
// window (where no player sees the boot-failure screen) ends.
struct StartFailureReport : StartFailureListener {
    void OnStartFailed(const std::string& reason) override {
        if (!failed && err) std::fprintf(err, "the game could not start: %s\n", reason.c_str());
        failed = true;
        if (!hasWindow) engine::Application::Quit();
    }
    std::FILE* err = nullptr;
    bool hasWindow = false;
    bool failed = false;
};

}  // namespace

struct GameRun::State {
    ActionVerbs verbs;
    ScriptButtons scriptButtons;
    std::optional<ActionScript> script;
    std::string scriptFailure;
    ScriptPlayer* player = nullptr;
    Figures figures;
    long kills = 0;
    long bossKills = 0;
    // Tap hits and the damage they dealt; the taps themselves are the player's statistic.
    long tapHits = 0;
    double tapDamage = 0;
    StartFailureReport startFailure;
    std::optional<engine::ScopedService<StartFailureListener>> startFailureSlot;
    BattleEventToken killCounter{};
    BattleEventToken tapCounter{};
    bool subscribed = false;
};

GameRun::GameRun() : state_(std::make_unique<State>()) {}

GameRun::~GameRun() {
    if (state_->subscribed) {
        BattleLogic::onFighterDead().Unsubscribe(state_->killCounter);
        BattleLogic::onFighterDefend().Unsubscribe(state_->tapCounter);
    }
    if (state_->script) {
        engine::Service<ScriptButtons>::Clear(&state_->scriptButtons);
        engine::Service<ActionVerbs>::Clear(&state_->verbs);
    }
}

void GameRun::RegisterScenes() {
    engine::ExecutionOrder::LoadDefault();
    RegisterGameFactories();
    RegisterGameScenes();
}

bool GameRun::CheckFolders(std::FILE* err) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path& root = engine::Application::contentRoot();
    if (!fs::is_directory(root / "data", ec)) {
        std::fprintf(err,
                     "the game's content is not in %s (it needs data/ and assets/ there); a "
                     "release build finds it beside its program, SOLVANE_ROOT names another "
                     "folder\n",
                     root.string().c_str());
        return false;
    }
    const fs::path& saves = engine::Application::persistentDataPath();
    if (!fs::is_directory(saves, ec)) {
        std::fprintf(err, "the save folder %s is not a folder\n", saves.string().c_str());
        return false;
    }
    if (::access(saves.c_str(), W_OK | X_OK) != 0) {
        std::fprintf(err, "the save folder %s cannot be written to\n", saves.string().c_str());
        return false;
    }
    return true;
}

void GameRun::LoadScript(const std::string& file) {
    RegisterActionVerbs(state_->verbs);
    state_->script = ActionScript::Load(file, state_->verbs);
    std::vector<std::string> pressed;
    for (const ActionCall& call : state_->script->pending())
        if (call.verb == "press" && !call.args.empty()) pressed.push_back(call.args[0]);
    state_->scriptButtons.SetNamed(std::move(pressed));
    engine::Service<ActionVerbs>::Set(&state_->verbs);
    engine::Service<ScriptButtons>::Set(&state_->scriptButtons);
}

void GameRun::Start(bool hasWindow, std::FILE* err) {
    State& s = *state_;
    s.startFailure.err = err;
    s.startFailure.hasWindow = hasWindow;
    s.startFailureSlot.emplace(&s.startFailure);
    s.killCounter = BattleLogic::onFighterDead().Subscribe([&s](Fighter& fighter) {
        s.kills += fighter.isMonster() ? 1 : 0;
        auto* monster = dynamic_cast<MonsterFighter*>(&fighter);
        s.bossKills += monster && monster->isBoss ? 1 : 0;
    });
    s.tapCounter = BattleLogic::onFighterDefend().Subscribe([&s](Fighter&, const DefendInfo& info) {
        if (info.damageType != DamageType::Tap) return;
        ++s.tapHits;
        s.tapDamage += info.damage.Value();
    });
    s.subscribed = true;

    engine::GameObject* reportObject = engine::GameObject::Create("RunReport");
    engine::Object::DontDestroyOnLoad(reportObject);
    reportObject->AddComponent<RunReport>()->figures = &s.figures;
    if (s.script) {
        s.player = reportObject->AddComponent<ScriptPlayer>();
        s.player->script = &*s.script;
        s.player->failure = &s.scriptFailure;
    }
    engine::SceneManager::LoadScene("Logo");
}

bool GameRun::startFailed() const {
    return state_->startFailure.failed;
}

bool GameRun::Finish(std::FILE* out, std::FILE* err) {
    const State& s = *state_;
    const Figures& f = s.figures;
    std::fprintf(out, "depth %d, kills %ld\n", f.depth, s.kills);
    std::fprintf(out, "coins %.0f, experience %d\n", f.coins, f.experience);
    std::fprintf(out, "gems %.0f, diamonds %.0f\n", f.gems, f.diamonds);
    std::fprintf(out, "boss alerts %ld, bosses defeated %ld\n", HudRoot::bossBarShows, s.bossKills);
    std::fprintf(out, "run ends %d, deepest depth %d\n", f.runEnds, f.deepest);
    std::fprintf(out, "taps %.0f, tap hits %ld, tap damage %.0f\n", f.taps, s.tapHits, s.tapDamage);
    std::fprintf(out, "treasures popped %ld\n", f.treasures);
    if (f.updateBlocked) std::fprintf(out, "blocked by a required update\n");
    if (!s.player) return true;
    bool scriptOk = s.scriptFailure.empty();
    for (const ActionCall& call : s.script->pending()) {
        std::fprintf(err, "action script: %s:%d: %s never ran (frame %lld not reached)\n",
                     s.script->source().c_str(), call.line, call.verb.c_str(),
                     static_cast<long long>(call.frame));
        scriptOk = false;
    }
    return scriptOk;
}

}  // namespace solvane
