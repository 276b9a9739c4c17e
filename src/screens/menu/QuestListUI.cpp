/*
 * Builds the quest rows and keeps their level, reward, price, time bar and buttons in step with
 * the run. `Setup` stores the world and the master list, makes missing rows and binds the
 * callbacks by index; the caller then pushes levels and times through the index-based methods.
 * `CheckRow` reads the run's quest data itself to decide whether a row is shown, unlocked, payable
 * and startable, and whether it asks for the badge. `OnItemOrCurrencyChanged` checks the whole
 * list and `OnUpdate` a part of it each frame. Coin pop-ups run on a delayed call per row, which
 * set-up and destruction cancel.
 */
#include "screens/menu/QuestListUI.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/ui/Image.h"
#include "foundation/CollectionExtensions.h"
#include "foundation/EncryptedQuestData.h"
#include "foundation/Mgr.h"
#include "foundation/scene/SpriteLoader.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/QuestTable.h"
#include "save/OnePlayData.h"
#include "screens/menu/MenuUI.h"
#include "ui/HudCommon.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

namespace {

constexpr engine::Color kBar{0.1f, 0.1f, 0.14f, 1};
constexpr engine::Color kBarFill{0.35f, 0.75f, 0.45f, 1};
constexpr engine::Color kStart{0.3f, 0.45f, 0.7f, 1};
constexpr engine::Color kReward{1, 0.85f, 0.3f, 1};
// Seconds a coin pop-up stays visible before its delayed call hides it.
constexpr float kCoinPopSecs = 1;

// Converts no unit; it only fits a 64-bit time into the bar's 32-bit one. -5 becomes 0 and
// 3000000000 becomes 2147483647, where a plain cast could turn negative.
int32_t Millisecs(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX));
}

// Leaves at most one listener on the button, since rows are set up again for later runs. An empty
// action just clears the button; added as a listener, it would throw when called.
void ReplaceClick(MyButton* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

}  // namespace

// --- QuestRowUI ---------------------------------------------------------------------------

void QuestRowUI::onStartClick(std::function<void()> action) {
    ReplaceClick(startBtn, std::move(action));
}

void QuestRowUI::onAutoClick(std::function<void()> action) {
    ReplaceClick(autoButton, std::move(action));
}

IGameMode* QuestRowUI::currentMode() const {
    return world ? world->currentMode : nullptr;
}

LevelCost QuestRowUI::CalcQuestCostInCurrentMode(const QuestMaster& master,
                                                 int32_t currentLv) const {
    IGameMode* mode = currentMode();
    if (!mode) return LevelCost{CurrencyType::Coin, BigInteger(0), currentLv};
    // The mode is given the next level but the step count for the current one: at level 4 it gets
    // 5 and `LevelUpNumAt(4)`. Power-ups pass the current level for both.
    return mode->CalcQuestCost(master, currentLv + 1, LevelUpNumAt(currentLv));
}

void QuestRowUI::UpdateCost(CurrencyType costType, const BigInteger& cost) {
    // An unchanged amount leaves the button alone. `Setup` empties the stored price, which forces
    // the first draw of a new run.
    if (prevCostValue && prevCostValue->Value() == cost.Value()) return;
    if (costButton) costButton->UpdateUI(costType, cost);
    prevCostValue = cost;
}

void QuestRowUI::UpdateCostText(int32_t currentLv) {
    if (!costButton) return;
    costButton->UpdateFillAmount(CostFill(currentLv));
    costButton->UpdateText(hud::Localized(CostTextKey(currentLv, false)));
}

// Redraws what depends on the level but neither the name nor the time bar, so a level-up can be
// shown while the quest runs.
void QuestRowUI::UpdateLvAndCosts(const QuestMaster& master, int32_t currentLv) {
    SetText(lvText, LevelText(currentLv));
    // The abilities are summed for a running mode only.
    const AbilityManager* ability = Mgr::AbilityOrNull();
    // Without a running ability mode the reward text keeps what it showed before.
    if (ability && ability->currentMode())
        SetText(rewardText, ability->CalcCoinReward(master, currentLv).ToReadableString());
    const LevelCost cost = CalcQuestCostInCurrentMode(master, currentLv);
    UpdateCost(cost.currency, cost.amount);
    // This second padlock sits on the start button: a quest at level 0 has not been bought and
    // cannot be started.
    SetActiveIfDiffers(lockImage2, currentLv == 0);
    SetText(lockText, hud::LocalizedFormat("unlock-cond", {master.requiredDepth}));
    UpdateCostText(currentLv);
}

void QuestRowUI::UpdateUI(World* inWorld, const QuestMaster& master, int32_t currentLv,
                          int64_t currentTime, int64_t requiredSecs, bool isAutoQuest) {
    // Set first, because the price below is asked from this world's current mode.
    world = inWorld;
    SetText(nameText, MasterText::Get(master.nameKey()));
    UpdateLvAndCosts(master, currentLv);
    if (timeBarUI) timeBarUI->UpdateUI(Millisecs(currentTime), Millisecs(requiredSecs));
    // The button offers automation, so it goes away once the quest is automated.
    SetActiveIfDiffers(autoButton, !isAutoQuest);
}

// Concerns only the row's own padlock, which follows the unlock condition. The one on the start
// button follows the level and is set in `UpdateLvAndCosts`, so an unlocked quest that is not yet
// bought still shows that one.
void QuestRowUI::SetCanUnlock(bool canUnlock) {
    SetActiveIfDiffers(lockImage, !canUnlock);
    SetActiveIfDiffers(lvText, canUnlock);
    SetActiveIfDiffers(timeBarUI, canUnlock);
}

void QuestRowUI::SetBadge(bool showAdsNotif) {
    SetActiveIfDiffers(adsIcon, showAdsNotif);
}

void QuestRowUI::UpdateStartText(bool inQuest) {
    SetText(startBtnText, hud::Localized(inQuest ? "btn-in-quest" : "btn-start-quest"));
}

// --- QuestListUI --------------------------------------------------------------------------

const QuestMaster* QuestListUI::GetMaster(int32_t index) const {
    // Null before `Setup` and wherever the row or the master entry is missing; callers index
    // `rows` directly after testing the result.
    if (!masters_ || !ArrayExtensions::AtOrNull(rows, index)) return nullptr;
    return ArrayExtensions::AtOrNull(*masters_, index);
}

QuestRowUI* QuestListUI::GetRow(int32_t index) {
    // Points into the `rows` vector. A later `EnsureRows` may move its elements, so use the
    // pointer at once and do not store it.
    return ArrayExtensions::AtOrNull(rows, index);
}

IGameMode* QuestListUI::mode() const {
    return world_ ? world_->currentMode : nullptr;
}

// Fetched through the current mode on each call, because the run's data belongs to that mode; null
// without a mode or a run.
const EncryptedQuestData* QuestListUI::Quest() const {
    IGameMode* m = mode();
    const OnePlayData* one = m ? m->one() : nullptr;
    return one ? &one->enQuest : nullptr;
}

bool QuestListUI::isOpen() const {
    return gameObject()->activeInHierarchy();
}

void QuestListUI::SetFoundPredicate(std::function<bool(const QuestMaster&)> predicate) {
    // Has no effect until the next `CheckRow`, which hides the quests it rejects. With an empty
    // predicate no quest is hidden on that account.
    isFound = std::move(predicate);
}

// Adds the missing rows and never removes one; a shorter master list leaves spare rows, which
// `Setup` hides.
void QuestListUI::EnsureRows(int32_t count) {
    if (!list.content) {
        list = MakeListView(gameObject(), "QuestRow");
        scrollRects = {list.scrollRect};
    }
    for (auto i = static_cast<int32_t>(rows.size()); i < count; ++i) {
        const std::string name = "QuestRow" + std::to_string(i);
        QuestRowUI row;
        row.root = MakeListRow(name, list.content, i);
        engine::Transform* t = row.root->transform();
        row.nameText =
            ListText(name + "Name", t, {0, 1}, {12, -2}, {220, 26}, engine::TextAnchor::MiddleLeft);
        row.rewardText = ListText(name + "Reward", t, {0, 0}, {12, 2}, {220, 22},
                                  engine::TextAnchor::MiddleLeft);
        row.rewardText->SetColor(kReward);
        row.lvText = ListText(name + "Level", t, {0, 0.5f}, {236, 0}, {64, 36},
                              engine::TextAnchor::MiddleLeft);
        // The padlock and its depth stand where the level and the time bar are.
        row.lockImage = MakeRowLock(name + "Lock", t, {226, 0}, &row.lockText, 120);
        // The running time: a bar filling up with the time left on it.
        auto* bar = engine::GameObject::Create(name + "Time", t);
        hud::AnchoredRect(bar, {0, 0.5f}, {308, 0}, {80, 22});
        bar->AddComponent<engine::Image>()->SetColor(kBar);
        auto* fill = engine::GameObject::Create(name + "TimeFill", bar->transform());
        // 78 by 20 centred in the 80 by 22 bar leaves an edge of 1 on each side.
        hud::AnchoredRect(fill, {0.5f, 0.5f}, {0, 0}, {78, 20});
        row.timeBarUI = bar->AddComponent<TimeBarUI>();
        row.timeBarUI->fillImage = fill->AddComponent<engine::Image>();
        row.timeBarUI->fillImage->SetColor(kBarFill);
        // A horizontal fill shows progress by its fill amount, so the object keeps its size; it
        // starts at 0, an empty bar.
        row.timeBarUI->fillImage->SetType(engine::Image::Type::Filled);
        row.timeBarUI->fillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
        row.timeBarUI->fillImage->SetFillAmount(0);
        row.timeBarUI->fillImage->SetRaycastTarget(false);
        row.timeBarUI->leftOfTimeText =
            ListText(name + "TimeText", bar->transform(), {0.5f, 0.5f}, {0, 0}, {84, 20},
                     engine::TextAnchor::MiddleCenter);
        // The automation button, then the start button with its padlock and ad mark.
        auto* autoObject = engine::GameObject::Create(name + "Auto", t);
        hud::AnchoredRect(autoObject, {0, 0.5f}, {392, 0}, {32, 32});
        auto* autoImage = autoObject->AddComponent<engine::Image>();
        autoImage->SetSprite(SpriteLoader::Load("ui/button"));
        row.autoButton = autoObject->AddComponent<MyButton>();
        row.autoButton->SetTargetGraphic(autoImage);
        auto* start = engine::GameObject::Create(name + "Start", t);
        hud::AnchoredRect(start, {1, 0.5f}, {-162, 0}, {90, 44});
        auto* startImage = start->AddComponent<engine::Image>();
        startImage->SetColor(kStart);
        row.startBtn = start->AddComponent<MyButton>();
        row.startBtn->SetTargetGraphic(startImage);
        row.startBtnText = ListText(name + "StartText", start->transform(), {0.5f, 0.5f}, {0, 0},
                                    {86, 30}, engine::TextAnchor::MiddleCenter);
        // The shade, the padlock and the ad mark lie over the start button, so none of them is a
        // raycast target: presses have to reach the button beneath.
        auto* startDark = engine::GameObject::Create(name + "StartDark", start->transform());
        hud::AnchoredRect(startDark, {0.5f, 0.5f}, {0, 0}, {90, 44});
        row.startBtn->dark = startDark->AddComponent<engine::Image>();
        row.startBtn->dark->SetColor({0.05f, 0.05f, 0.08f, 0.6f});
        row.startBtn->dark->SetRaycastTarget(false);
        startDark->SetActive(false);
        auto* lock2 = engine::GameObject::Create(name + "StartLock", start->transform());
        hud::AnchoredRect(lock2, {0.5f, 0.5f}, {0, 0}, {30, 30});
        auto* lock2Image = lock2->AddComponent<engine::Image>();
        lock2Image->SetSprite(SpriteLoader::Load("ui/lock"));
        lock2Image->SetRaycastTarget(false);
        row.lockImage2 = lock2;
        auto* ads = engine::GameObject::Create(name + "Ads", start->transform());
        hud::AnchoredRect(ads, {1, 1}, {4, 4}, {20, 20});
        auto* adsImage = ads->AddComponent<engine::Image>();
        adsImage->SetSprite(SpriteLoader::Load("ui/badge-info"));
        adsImage->SetRaycastTarget(false);
        row.adsIcon = ads;
        // Hidden until `SetBadge` asks for it.
        ads->SetActive(false);
        row.costButton = MakeRowCostButton(name + "Cost", t, {-6, 0}, {150, 44});
        // The coin pop-up rises over the row's name.
        row.coinGetText = ListText(name + "Coin", t, {0, 1}, {120, 20}, {200, 26},
                                   engine::TextAnchor::MiddleCenter);
        row.coinGetText->SetColor(kReward);
        row.coinGetText->gameObject()->SetActive(false);
        rows.push_back(std::move(row));
    }
}

void QuestListUI::LayOut() {
    std::vector<engine::GameObject*> objects;
    objects.reserve(rows.size());
    for (const QuestRowUI& row : rows) objects.push_back(row.root);
    LayOutListRows(list.content, objects);
}

void QuestListUI::Setup(World* world, const std::vector<QuestMaster>& masters,
                        UpgradeRowCallbacks callbacks) {
    world_ = world;
    // Keeps the address, not a copy: the caller's vector must stay alive and in place until the
    // next `Setup` or the end of the panel.
    masters_ = &masters;
    const auto n = static_cast<int32_t>(masters.size());
    EnsureRows(n);
    for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) {
        QuestRowUI& row = rows[static_cast<std::size_t>(i)];
        // Done before the check for unused rows, so that a pop-up from the previous run also
        // disappears from a row that is now spare.
        row.coinGetHide.Kill();
        SetActiveIfDiffers(row.coinGetText, false);
        const bool used = i < n;
        SetActiveIfDiffers(row.root, used);
        if (!used) continue;
        CostButton* cost = row.costButton;
        // The handlers hold copies of the callbacks, which end with this call, and the index,
        // which stays valid when `rows` grows.
        cost->onPointerDown = [f = callbacks.onPointerDown, i] {
            if (f) f(i);
        };
        cost->onPointerUp = [f = callbacks.onPointerUp, i] {
            if (f) f(i);
        };
        cost->onClick([f = callbacks.onClick, i] {
            if (f) f(i);
        });
        row.onStartClick([f = callbacks.onStartClick, i] {
            if (f) f(i);
        });
        row.onAutoClick([f = callbacks.onAutoClick, i] {
            if (f) f(i);
        });
        // Must come before `UpdateUI`, otherwise a price equal to the last one of the previous run
        // would not be drawn.
        row.prevCostValue.reset();
        // A neutral start: level 0, time 0 of 1, not automated. The real state follows through the
        // index-based `UpdateUI`.
        row.UpdateUI(world_, masters[static_cast<std::size_t>(i)], 0, 0, 1, false);
        row.UpdateStartText(false);
        row.SetBadge(false);
    }
    LayOut();
    // The sweep restarts for the new row count. The badge is cleared here as well, since
    // `OnUpdate` can only raise it.
    partialUpdater.emplace(n, 1);
    hasBadge = false;
}

void QuestListUI::UpdateUI(int32_t index, int32_t level, int64_t elapsed, int64_t required,
                           bool isAuto) {
    const QuestMaster* master = GetMaster(index);
    if (master)
        rows[static_cast<std::size_t>(index)].UpdateUI(world_, *master, level, elapsed, required,
                                                       isAuto);
}

void QuestListUI::SetBadge(int32_t index, bool on) {
    if (QuestRowUI* row = GetRow(index)) row->SetBadge(on);
}

void QuestListUI::UpdateTimeBar(int32_t index, int64_t elapsed, int64_t goal) {
    QuestRowUI* row = GetRow(index);
    // Touches the bar alone, so a running quest can be advanced without pricing the row or
    // rewriting its texts.
    if (row && row->timeBarUI) row->timeBarUI->UpdateUI(Millisecs(elapsed), Millisecs(goal));
}

void QuestListUI::ResetTimeBar(int32_t index) {
    QuestRowUI* row = GetRow(index);
    if (row && row->timeBarUI) row->timeBarUI->ResetBar(0);
}

void QuestListUI::SetRunning(int32_t index, bool running) {
    QuestRowUI* row = GetRow(index);
    if (!row) return;
    row->UpdateStartText(running);
    const EncryptedQuestData* quest = Quest();
    // The level array may be shorter than the list, or absent without a run; both count as not
    // bought, and the start button stays disabled even when the quest is not running.
    const bool levelled = quest && static_cast<std::size_t>(index) < quest->level.size() &&
                          quest->GetLevel(index) > 0;
    row->startBtn->UpdateEnableUI(levelled && !running);
}

void QuestListUI::SetCanUnlock(int32_t index, bool canUnlock, bool costEnabled) {
    QuestRowUI* row = GetRow(index);
    if (!row) return;
    row->SetCanUnlock(canUnlock);
    // A locked quest keeps its cost button disabled, whatever the caller says about the price.
    row->costButton->UpdateEnableUI(canUnlock && costEnabled);
}

void QuestListUI::UpdateLvAndCost(int32_t index, int32_t shownLevel) {
    const QuestMaster* master = GetMaster(index);
    if (master) rows[static_cast<std::size_t>(index)].UpdateLvAndCosts(*master, shownLevel);
}

void QuestListUI::UpdateCost(int32_t index, int32_t currentLv) {
    const QuestMaster* master = GetMaster(index);
    if (!master) return;
    QuestRowUI& row = rows[static_cast<std::size_t>(index)];
    // Works from the level handed in, not the run's, and redraws only the price.
    const LevelCost cost = row.CalcQuestCostInCurrentMode(*master, currentLv);
    row.UpdateCost(cost.currency, cost.amount);
}

void QuestListUI::PlayCostEffect(int32_t index) {
    if (QuestRowUI* row = GetRow(index)) row->costButton->PlayVfx();
}

void QuestListUI::PlayCoinAnim(int32_t index, const BigInteger& reward) {
    QuestRowUI* row = GetRow(index);
    if (!row || !row->coinGetText) return;
    // The list's bounds belong to the concrete menu class, not to the registered interface, hence
    // the cast; with no menu registered the result is null and nothing pops up.
    auto* menu = dynamic_cast<MenuUI*>(Screens::Find<MainMenuUI>());
    const float y = row->coinGetText->transform()->position().y;
    // The text must lie strictly between the menu's lower and upper edge, so a row scrolled out of
    // view does not pop coins over the rest of the screen.
    if (!menu || !(y > menu->bottomWorldY() && y < menu->upperWorldY())) return;
    // Cancels the hide of an earlier pop-up. With rewards at 0 and 0.6 seconds the text goes at
    // 1.6; the old call would have removed the second amount at 1.0.
    row->coinGetHide.Kill();
    SetText(row->coinGetText, "+" + reward.ToReadableString());
    SetActiveIfDiffers(row->coinGetText, true);
    // The text may be destroyed before the call runs, so the call holds a weak reference and tests
    // it. It captures the text rather than the row, whose address can change.
    engine::WeakRef<engine::Text> text = row->coinGetText;
    row->coinGetHide = engine::Tweens::DelayedCall(kCoinPopSecs, [text] {
        if (auto* t = text.get()) SetActiveIfDiffers(t, false);
    });
}

// Settles visibility first, then the buttons; the result tells whether the row asks for the badge.
// Rows that are hidden or have no run data ask for none.
bool QuestListUI::CheckRow(int32_t i) {
    const QuestMaster* master = GetMaster(i);
    if (!master) return false;
    QuestRowUI& row = rows[static_cast<std::size_t>(i)];
    if (isFound && !isFound(*master)) {
        // The layout is redone only when visibility really changes, as this runs for a row nearly
        // each frame.
        if (row.root->activeSelf()) {
            row.root->SetActive(false);
            LayOut();
        }
        return false;
    }
    if (!row.root->activeSelf()) {
        row.root->SetActive(true);
        LayOut();
    }
    const EncryptedQuestData* quest = Quest();
    IGameMode* m = mode();
    // Without a mode, a run or a level entry the row remains visible and its buttons keep their
    // last state.
    if (!m || !quest || static_cast<std::size_t>(i) >= quest->level.size()) return false;
    const int32_t level = quest->GetLevel(i);
    const bool running = static_cast<std::size_t>(i) < quest->questIndex2running.size() &&
                         quest->questIndex2running[static_cast<std::size_t>(i)].value();
    const bool canUnlock = m->CheckIfCanUnlockQuest(*master);
    const bool canPay = master->IsSatisfiedCost(*m, level);
    row.SetCanUnlock(canUnlock);
    const bool enabled = canUnlock && canPay;
    row.costButton->UpdateEnableUI(enabled);
    // Starting needs a bought quest that is not already running; the price plays no part in it.
    row.startBtn->UpdateEnableUI(level > 0 && !running);
    // Only the first purchase of a quest raises the badge. From level 1 on, a payable row gets its
    // normal look and returns false.
    if (level == 0 && enabled) {
        row.costButton->UpdateYellow(true);
        return true;
    }
    ApplyCostLook(*row.costButton, RowCostLook(level, enabled, false), false);
    return false;
}

bool QuestListUI::OnItemOrCurrencyChanged() {
    bool badge = false;
    // `CheckRow` comes first in the `||` so that each row is refreshed even after one has asked
    // for the badge.
    for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) badge = CheckRow(i) || badge;
    hasBadge = badge;
    return badge;
}

bool QuestListUI::OnUpdate() {
    if (!partialUpdater) return hasBadge;
    partialUpdater->OnUpdate();
    // Runs for the whole list each frame, unlike the row checks, because a held cost button has to
    // be followed without gaps.
    for (QuestRowUI& row : rows) row.costButton->OnUpdate();
    // This sweep only raises the badge. It is lowered by `OnItemOrCurrencyChanged`, which checks
    // the full list, or by `Setup`.
    for (int32_t i = partialUpdater->firstIndex(); i < partialUpdater->lastIndex(); ++i)
        if (CheckRow(i)) hasBadge = true;
    return hasBadge;
}

// Tells two cases apart: an index without a row throws, while a row without a cost button gives
// null, which the caller has to test.
MyButton* QuestListUI::CostButtonOf(int32_t index) {
    QuestRowUI* row = GetRow(index);
    if (!row) throw std::out_of_range("QuestListUI: no quest row " + std::to_string(index));
    return row->costButton ? row->costButton->button : nullptr;
}

void QuestListUI::OnDestroy() {
    // Pending hide calls are cancelled along with the panel, so none is left waiting for a text
    // that is going away.
    for (QuestRowUI& row : rows) row.coinGetHide.Kill();
    Screens::Clear<IQuestListUI>(this);
}

// Rows do not exist yet; until the first `Setup` creates them, index-based calls find no row, and
// all but `CostButtonOf` then do nothing.
QuestListUI* AddQuestListUI(engine::GameObject* panel) {
    auto* list = panel->AddComponent<QuestListUI>();
    panel->SetActive(false);
    Screens::Set<IQuestListUI>(list);
    return list;
}

}  // namespace solvane
