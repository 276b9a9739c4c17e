/*
 * Joins the game to the HUD's displays: battle, modes and use cases call the root, which passes
 * the call on to the part concerned and skips it when that part is absent. The root registers
 * itself as the battle HUD and the depth progress parts when it wakes; Setup later hands it the
 * main object and wires the header buttons. Full screens are found through the Screens registry at
 * the moment of use. The boss-defeat steps reach the scene's root through its singleton, and
 * questions go to a dialog or are answered without one.
 */
#include "ui/HudRoot.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/GameDisplay.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/ArtifactScreen.h"
#include "app/screens/BarScreens.h"
#include "app/screens/ItemEffectScreen.h"
#include "app/screens/MenuScreens.h"
#include "app/screens/PlayStatsScreen.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/Screens.h"
#include "battle/BattleView.h"
#include "battle/Fighter.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "foundation/ScriptButtons.h"
#include "foundation/TextTemplate.h"
#include "foundation/Utils.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/StageTable.h"
#include "ui/HudCommon.h"
#include "ui/MainHud.h"
#include "ui/MyButton.h"
#include "ui/ToastManager.h"

namespace solvane {

void DefendModeUI::Awake() {
    // The first one to wake takes the place; a second does not replace it.
    if (!Screens::Find<IDefendModeUI>()) Screens::Set<IDefendModeUI>(this);
}

void DefendModeUI::OnDestroy() {
    Screens::Clear<IDefendModeUI>(this);
}

void ModeUI::Show() {
    hud::SetActiveIfDiffers(gameObject(), true);
}

void ModeUI::Hide() {
    hud::SetActiveIfDiffers(gameObject(), false);
}

void DefendModeUI::SetShown(bool shown) {
    if (shown)
        Show();
    else
        Hide();
}

void DefendModeUI::ShowFood(const BigInteger& amount) {
    if (!foodUI) return;
    // The currency type is set on each call, so the display needs no earlier setup to show the
    // right kind.
    foodUI->UpdateCurrency(CurrencyType::Food);
    foodUI->UpdateUI(amount);
}

void DefendModeUI::ShowMedal(const BigInteger& amount) {
    if (!medalUI) return;
    medalUI->UpdateCurrency(CurrencyType::Medal);
    medalUI->UpdateUI(amount);
}

void DefendModeUI::Setup(const CurrencyMaster* medal) {
    // Without a medal row the effects keep what they had.
    if (!medal) return;
    for (IPerfectVfx* effect : passWaveEffects)
        if (effect) effect->Setup(*medal);
}

void DefendModeUI::PlayPassWaveEffect(int32_t index, int32_t medals, int32_t wave) {
    // An index outside the list plays nothing: with three effects, 0 to 2 play, while -1 and 3 are
    // ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= passWaveEffects.size()) return;
    if (IPerfectVfx* effect = passWaveEffects[static_cast<std::size_t>(index)])
        effect->Play(medals, wave);
}

void DefendModeUI::SetWaveShown(bool shown) {
    hud::SetActiveIfDiffers(waveUI, shown);
}

void DefendModeUI::SetNextWave(int32_t wave) {
    if (waveUI) waveUI->SetNextWave(wave);
}

void DefendModeUI::UpdateNextWave(float leftSecs) {
    if (waveUI) waveUI->UpdateNextWave(leftSecs);
}

// Keeps both localized patterns so that the countdown does not look them up at each update. It
// must run before the two methods below, which fill the kept patterns, and again for a change of
// language to show.
void DefendWaveUI::TakeFormats() {
    waveFormat_ = hud::Localized("defend-wave");
    nextWaveFormat_ = hud::Localized("defend-wave-next");
}

void DefendWaveUI::SetNextWave(int32_t nextWave) {
    hud::SetText(waveText, TextTemplate::Format(waveFormat_, {nextWave}));
    // A wave number being set ends the countdown, so its text goes; UpdateNextWave brings it back
    // when the next countdown runs.
    hud::SetActiveIfDiffers(nextWaveText, false);
}

void DefendWaveUI::UpdateNextWave(float leftSecs) {
    const std::string left = Utils::GetLeftSecsStr(TimeSpan::FromSeconds(leftSecs));
    hud::SetText(nextWaveText, TextTemplate::Format(nextWaveFormat_, {left}));
    hud::SetActiveIfDiffers(nextWaveText, true);
}

void HudRoot::ShowTalkBadge() {
    if (talkBtn) talkBtn->ShowBadge();
}

engine::Canvas* HudRoot::canvas() {
    // Looked up when first needed and then kept, so callers need not wait for some setup step.
    if (!canvas_) canvas_ = GetComponent<engine::Canvas>();
    return canvas_.get();
}

engine::RectTransform* HudRoot::rectTransform() {
    if (!rect_) rect_ = GetComponent<engine::RectTransform>();
    return rect_.get();
}

void HudRoot::Setup(Main* main) {
    // Kept for later calls such as AddSeasonalMissionProgress. A null main is allowed: the steps
    // here that read from it are then skipped.
    main_ = main;
    if (engine::Canvas* c = canvas(); c && main && main->mainCam) c->SetWorldCamera(main->mainCam);
    if (UpperBtnUI* b = upperBtns()) b->Setup();
    if (winUI) winUI->Setup(main);
    if (mainGoalUI) mainGoalUI->Clear();
    if (stageDispUI) stageDispUI->Setup(main);
    // The depth checker gets the normal mode's display directly and can write to it without going
    // through this class.
    if (normalUI && normalUI->depthDisplay && main && main->depthChecker)
        main->depthChecker->depthDisplay = normalUI->depthDisplay;
    // The statistics, item-effect and artifact buttons show their screens directly.
    if (UpperBtnUI* b = upperBtns(); b && b->playstats && b->playstats->btn) {
        // Clears the button first so that a second Setup does not leave two listeners, each
        // showing the screen on one tap. Listeners added elsewhere before this are lost as well.
        b->playstats->btn->onClick.RemoveAllListeners();
        b->playstats->btn->onClick.AddListener([] {
            // The screen is looked up at the tap, not here, so one registered after Setup is still
            // found and one that has gone is not called.
            if (IPlayStatsUI* stats = Screens::Find<IPlayStatsUI>()) stats->Show();
        });
    }
    if (IItemEffectUI* effects = Screens::Find<IItemEffectUI>()) effects->Setup();
    if (UpperBtnUI* b = upperBtns(); b && b->itemEffect && b->itemEffect->btn) {
        b->itemEffect->btn->onClick.RemoveAllListeners();
        b->itemEffect->btn->onClick.AddListener([] {
            if (IItemEffectUI* effects = Screens::Find<IItemEffectUI>()) effects->Show();
        });
    }
    if (UpperBtnUI* b = upperBtns(); b && b->artifact && b->artifact->btn) {
        b->artifact->btn->onClick.RemoveAllListeners();
        b->artifact->btn->onClick.AddListener([] {
            if (IArtifactUI* artifacts = Screens::Find<IArtifactUI>()) artifacts->Show();
        });
    }
    if (privacyPolicy) privacyPolicy->Setup();
    // The screens that need the main object (epic, secret-boss reward, experience gain, quit)
    // are not built yet: they are skipped.
}

void HudRoot::PlayStatsUIUpdate(int32_t row) {
    if (IPlayStatsUI* stats = Screens::Find<IPlayStatsUI>()) stats->UpdateRow(row);
}

void HudRoot::OnUpdate() {
    if (stageDispUI) stageDispUI->OnUpdate();
}

void HudRoot::OnIndicatorLowUpdate() {
    if (indicator) indicator->OnLowUpdate();
}

void HudRoot::LockStageDisp() {
    SetStageDispLock(true);
}

bool HudRoot::IsStageDispLocked() const {
    // Without a stage display the answer is false, even after LockStageDisp: the lock lives in the
    // display, not here.
    return stageDispUI && stageDispUI->isLock;
}

void HudRoot::SetStageDispLock(bool locked) {
    if (stageDispUI) stageDispUI->isLock = locked;
}

// The place names the UI types it wants, and each group gets the same list and the world to act
// on.
void HudRoot::OnPlaceChanged(IPlace& place, World* world) {
    const std::vector<TarvoUIType>& shown = place.GetActiveTarvoUIsInThisPlace();
    for (TarvoUIGroup* group : tarvoUiGroups)
        if (group) group->OnPlaceChanged(shown, world);
}

void HudRoot::OnBossAlert(const StageBossMaster& stageBoss) {
    if (ICautionUI* caution = GetCautionUI(&stageBoss)) caution->Play();
}

ICautionUI* HudRoot::GetCautionUI(const StageBossMaster* boss) const {
    // Index 0, or no boss row at all, gives the ordinary warning; a boss with another index gives
    // the secret one.
    if (boss && boss->index != 0) return secretCautionUI;
    return cautionUI;
}

IFastBtn* HudRoot::fastBtn() {
    return upper ? upper->fastBtn : nullptr;
}

void HudRoot::ResetMenuScrollRectPositions() {
    if (MainMenuUI* menu = Screens::Find<MainMenuUI>()) menu->ResetScrollRectPositions();
}

void HudRoot::UpdateFooterUnlock() {
    if (MainMenuUI* menu = Screens::Find<MainMenuUI>()) menu->UpdateFooterUnlock();
}

void HudRoot::ShowLoading() {
    if (auto* loading = Screens::Find<ILoadingUI>()) loading->Show();
}

// The two mode HUDs exclude each other: with `defend` true the defend HUD shows and the normal one
// hides, and the reverse with false.
void HudRoot::ShowDefendHud(bool defend) {
    if (defendUI) defendUI->SetShown(defend);
    if (normalUI) {
        if (defend)
            normalUI->Hide();
        else
            normalUI->Show();
    }
}

void HudRoot::UpdateHeaderCurrencies(const BigInteger& coin, const BigInteger& gem,
                                     const BigInteger& dia, const BigInteger& emerald) {
    if (headerCoinUI) headerCoinUI->UpdateUI(coin);
    if (CurrencyUI* g = headerGemUI()) g->UpdateUI(gem);
    if (CurrencyUI* d = headerDiaUI()) d->UpdateUI(dia);
    if (CurrencyUI* e = headerEmeraldUI()) e->UpdateUI(emerald);
}

void HudRoot::UpdateHeaderCurrency(CurrencyType type, const BigInteger& amount) {
    // The header has displays for these four kinds. Another type, such as Food or Medal, which the
    // defend HUD shows, finds none and changes nothing.
    CurrencyUI* display = type == CurrencyType::Coin      ? headerCoinUI
                          : type == CurrencyType::Gem     ? headerGemUI()
                          : type == CurrencyType::Dia     ? headerDiaUI()
                          : type == CurrencyType::Emerald ? headerEmeraldUI()
                                                          : nullptr;
    if (display) display->UpdateUI(amount);
}

void HudRoot::SetupRewardButtons(std::array<std::function<void()>, 5> actions) {
    if (RewardBtnUI* r = rewardBtnUI()) r->Setup(actions);
}

void HudRoot::SetupIndicator(Main* main) {
    if (indicator) indicator->Setup(main);
}

void HudRoot::SetStageDispGameMode(IGameMode* mode) {
    if (stageDispUI) stageDispUI->SetGameMode(mode);
}

void HudRoot::CheckAllStageDisp() {
    if (stageDispUI) stageDispUI->CheckAll();
}

void HudRoot::HideAllOverlays() {
    if (overlayStackUI) overlayStackUI->HideAll();
}

void HudRoot::Awake() {
    // The base class goes first because it settles which root is the singleton. A second root is
    // then not registered, and a place already taken by another object is left alone.
    SceneSingleton<HudRoot>::Awake();
    if (IsSingletonInstance() && !Screens::Find<BattleHud>()) Screens::Set<BattleHud>(this);
    if (IsSingletonInstance() && !Screens::Find<DepthProgressParts>())
        Screens::Set<DepthProgressParts>(this);
}

void HudRoot::OnDestroy() {
    Screens::Clear<BattleHud>(this);
    Screens::Clear<DepthProgressParts>(this);
    Screens::Clear<ISkillPanel>(skillPanel);
}

void HudRoot::AddSeasonalMissionProgress(int32_t category, int32_t added) {
    // Progress reported before Setup has given the main object is dropped, not kept for later.
    if (main_ && main_->useCase)
        main_->useCase->mission.AddSeasonalMissionProgress(category, added);
}

void HudRoot::PowerUpPortal(int32_t count) {
    if (auto* portal = engine::Service<UseCase_PowerUp_Portal>::Find())
        portal->PowerUpPortal(count);
}

void HudRoot::BossHpUIShow(int32_t bossIndex, const BigInteger& hp, const BigInteger& maxHp,
                           bool isSecret) {
    // Counted before the test for a bar, so the number tells how often a bar was asked for, even
    // where there is none to show.
    ++bossBarShows;
    if (!bossHpUI) return;
    // Filled before it is shown, so the bar does not appear with the last boss's values.
    bossHpUI->Setup(bossIndex, std::string(), hp, maxHp, isSecret);
    bossHpUI->Show();
}

void HudRoot::BossHpUIHide() {
    if (bossHpUI) bossHpUI->Hide();
}

void HudRoot::OnKillShown(const BigInteger& runCoin, int32_t depth) {
    if (headerCoinUI) headerCoinUI->UpdateUI(runCoin);
    if (normalUI && normalUI->depthDisplay) normalUI->depthDisplay->UpdateUI(depth);
}

void HudRoot::UpdateRewardButtons() {
    if (RewardBtnUI* r = rewardBtnUI()) r->UpdateAll();
}

void HudRoot::HideBossHp() {
    if (bossHpUI) bossHpUI->Hide();
}

void HudRoot::ShowFirstDeadHelp() {
    // Starts the help and does not wait for it, so the caller goes on at once.
    if (indicator && indicator->firstDeadHelpUI) indicator->firstDeadHelpUI->Show().Forget();
}

void HudRoot::PlayMonsterTapHelp(Fighter& attacker) {
    engine::Transform* parent = monsterTapHelpParent.get();
    // A fighter's view need not be a scene component. The cast gives null when it is not one, or
    // when there is no view, and then the finger has nothing to follow.
    auto* followed = dynamic_cast<engine::Component*>(attacker.view);
    if (!monsterTapHelpTemplate || !parent || !followed) return;
    // Makes a new hint on each call; limiting it to the first attack is up to the caller.
    if (auto* help = engine::Object::Instantiate<WorldTapHelpUI>(monsterTapHelpTemplate, parent))
        help->Play(followed->transform());
}

// --- boss defeat ------------------------------------------------------------------------------

namespace {

// Asks whether a root exists before taking it, so the boss-defeat steps can run without a HUD and
// simply do nothing.
HudRoot* SceneRoot() {
    return HudRoot::Exists() ? HudRoot::Instance() : nullptr;
}

// Searches the rows in order and takes the first match; an index not in the table gives an empty
// name.
std::string MonsterName(int32_t monsterIndex) {
    for (const MonsterParamMaster& row : MasterManager::Current().monsterTable.rows)
        if (row.index == monsterIndex) return row.name();
    return {};
}

}  // namespace

// Shows the victory banner and finishes when it is no longer showing. Without a root or a banner
// it finishes at once, so the defeat sequence goes on without a HUD.
engine::Task<> HudBossDefeatParts::ShowWinAsync(int32_t monsterIndex, int32_t depth,
                                                bool isSecret) {
    HudRoot* root = SceneRoot();
    WinUI* shown = root ? root->winUI : nullptr;
    if (!shown) co_return;
    shown->Show(MonsterName(monsterIndex), depth, isSecret);
    // A banner gone with its scene ends the wait.
    engine::WeakRef<WinUI> win = shown;
    // Holds the banner weakly and by value because it is asked again and again during the wait. As
    // a named local it lives in the coroutine's frame until the wait is over.
    const std::function<bool()> showing = [win] {
        const WinUI* w = win.get();
        return w && w->IsShowing();
    };
    co_await engine::Tasks::WaitWhile(showing);
}

// Finishes at once without a root, a main object or its use cases; otherwise it lasts until the
// time attack's own ending is done.
engine::Task<> HudBossDefeatParts::EndTimeAttackAsync() {
    HudRoot* root = SceneRoot();
    Main* main = root ? root->main() : nullptr;
    if (!main || !main->useCase) co_return;
    engine::Task<> end = main->useCase->timeAttack.EndTimeAttackAsync();
    co_await end;
}

void HudBossDefeatParts::LockStageDisp(bool locked) {
    if (HudRoot* root = SceneRoot()) root->SetStageDispLock(locked);
}

void HudBossDefeatParts::CheckNewGoal(IGameMode& mode) {
    if (HudRoot* root = SceneRoot(); root && root->mainGoalUI) root->mainGoalUI->CheckNewGoal(mode);
}

namespace {

// Only a player at the window can answer a dialog; a script presses by name and a headless run
// has nobody.
bool PlayerAtTheWindow() {
    // Both conditions are needed: with a window but a registered script service, dialogs are still
    // skipped, since the script would leave them open.
    return GameDisplay::windowShown() && engine::Service<ScriptButtons>::Find() == nullptr;
}

}  // namespace

// The texts are taken by value: a coroutine can outlive the caller's strings, and its frame then
// holds its own copies.
engine::Task<bool> HudRoot::ConfirmAsync(std::string title, std::string message, std::string okText,
                                         std::string cancelText) {
    if (ISimpleConfirmUI* dialog =
            PlayerAtTheWindow() ? Screens::Find<ISimpleConfirmUI>() : nullptr) {
        // The texts are moved away on this branch alone, which returns, so the log line below
        // still has them.
        auto asked = dialog->ConfirmAsync(std::move(title), std::move(message), std::move(okText),
                                          std::move(cancelText));
        const bool answer = co_await asked;
        co_return answer;
    }
    // Without a dialog the answer is this flag, good for one question. If it is true, the first
    // question gets yes and the next gets no, unless it is set again in between. It is read before
    // it is cleared.
    const bool yes = acceptNextConfirm;
    acceptNextConfirm = false;
    engine::Log::Info("ConfirmUI: " + title + " / " + message + " -> " + (yes ? "yes" : "no"));
    co_return yes;
}

engine::Task<> HudRoot::ShowMessageAsync(std::string title, std::string message) {
    // The message dialog is the question dialog with its one button.
    auto* dialog = PlayerAtTheWindow()
                       ? dynamic_cast<ISimpleConfirmUI*>(Screens::Find<MessageDialog>())
                       : nullptr;
    // With nobody to close a dialog, waiting would never end, so the message goes to the log and
    // the task finishes.
    if (!dialog) {
        engine::Log::Info("MessageUI: " + title + " / " + message);
        co_return;
    }
    auto closed = dialog->ConfirmAsync(std::move(title), std::move(message),
                                       hud::Localized("btn-ok"), std::string());
    // The answer is dropped: the wait matters here, since a message leaves nothing to choose.
    co_await closed;
}

}  // namespace solvane
