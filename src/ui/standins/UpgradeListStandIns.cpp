#include "ui/standins/UpgradeListStandIns.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "app/Main.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Mgr.h"
#include "foundation/scene/SpriteLoader.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "ui/HudCommon.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

namespace {

constexpr float kRowHeight = 52;
constexpr float kRowStep = 58;

constexpr engine::Color kRow{0.2f, 0.24f, 0.34f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
// The cover of a cost button that cannot be bought.
constexpr engine::Color kCostDark{0.05f, 0.05f, 0.08f, 0.6f};
constexpr engine::Color kLockText{1, 0.85f, 0.4f, 1};

engine::Text* TextChild(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                        engine::Vector2 at, engine::Vector2 size, engine::TextAnchor align) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, size);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(size.y * 0.6f);
    text->SetColor(kWhite);
    text->SetAlignment(align);
    return text;
}

}  // namespace

CostLook RowCostLook(int32_t level, bool buyable, bool isReturn) {
    if (!buyable) return CostLook::Normal;
    if (isReturn || level == 0) return CostLook::Yellow;
    if (level % 10 == 9) return CostLook::Red;
    return CostLook::Normal;
}

// --- StandInPanel -------------------------------------------------------------------------

void StandInPanel::Show() {
    gameObject()->SetActive(true);
}

void StandInPanel::HideInstantly() {
    gameObject()->SetActive(false);
}

bool StandInPanel::open() const {
    return gameObject()->activeInHierarchy();
}

IGameMode* StandInPanel::mode() const {
    return world_ ? world_->currentMode : nullptr;
}

void StandInPanel::ShowRowState(int32_t index, bool canUnlock, bool buyable, bool isReturn,
                                const std::string& lockCondition) {
    MenuRowUI* r = row(index);
    if (!r) return;
    r->canUnlock = canUnlock;
    r->buyable = buyable;
    SetActiveIfDiffers(r->lock, !canUnlock);
    SetActiveIfDiffers(r->levelText, canUnlock);
    if (!canUnlock) SetText(r->lockText, lockCondition);
    CostButton* cost = r->costButton;
    cost->UpdateEnableUI(buyable);
    switch (RowCostLook(r->level, buyable, isReturn)) {
        case CostLook::Yellow:
            cost->UpdateYellow(!isReturn);
            break;
        case CostLook::Red:
            cost->UpdateRed();
            break;
        case CostLook::Normal:
            cost->UpdateNormal();
            break;
    }
}

void StandInPanel::LayOutRows() {
    int32_t shown = 0;
    for (MenuRowUI& r : rows) {
        if (!r.root || !r.root->activeSelf()) continue;
        if (auto* rt = r.root->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition({0, -8 - kRowStep * static_cast<float>(shown)});
        ++shown;
    }
    // The content is as tall as its shown rows, so the view scrolls exactly over them.
    if (auto* rt = content ? content->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
        rt->SetSizeDelta({rt->sizeDelta().x, 8 + kRowStep * static_cast<float>(shown)});
}

// The rows stand in a content rectangle that scrolls vertically inside the panel, clipped to it.
void StandInPanel::EnsureScrollView() {
    if (content) return;
    auto* viewport = engine::GameObject::Create(rowPrefix + "Viewport", transform());
    auto* viewRect = viewport->AddComponent<engine::RectTransform>();
    viewRect->SetAnchorMin({0, 0});
    viewRect->SetAnchorMax({1, 1});
    viewRect->SetSizeDelta({0, 0});
    viewport->AddComponent<engine::RectMask2D>();
    auto* contentObject = engine::GameObject::Create(rowPrefix + "Content", viewport->transform());
    auto* contentRect = hud::AnchoredRect(contentObject, {0.5f, 1}, {0, 0}, {700, 0});
    scrollRect = gameObject()->AddComponent<engine::ScrollRect>();
    scrollRect->SetContent(contentRect);
    scrollRect->SetViewport(viewRect);
    scrollRect->SetHorizontal(false);
    scrollRect->SetVertical(true);
    scrollRect->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    content = contentObject->transform();
}

void StandInPanel::Update() {
    if (rows.empty()) return;
    nextCheck_ = nextCheck_ % static_cast<int32_t>(rows.size());
    if (rows[static_cast<std::size_t>(nextCheck_)].root->activeSelf()) CheckRow(nextCheck_);
    ++nextCheck_;
}

MenuRowUI* StandInPanel::row(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

void StandInPanel::EnsureRows(int32_t count, const UpgradeRowCallbacks& callbacks) {
    EnsureScrollView();
    engine::Transform* parent = content;
    for (auto i = static_cast<int32_t>(rows.size()); i < count; ++i) {
        const std::string name = rowPrefix + std::to_string(i);
        MenuRowUI r;
        r.root = engine::GameObject::Create(name, parent);
        hud::AnchoredRect(r.root, {0.5f, 1}, {0, -8 - kRowStep * static_cast<float>(i)},
                          {680, kRowHeight});
        r.root->AddComponent<engine::Image>()->SetColor(kRow);
        r.nameText = TextChild(name + "Name", r.root->transform(), {0, 0.5f}, {12, 0}, {330, 40},
                               engine::TextAnchor::MiddleLeft);
        r.levelText = TextChild(name + "Level", r.root->transform(), {0, 0.5f}, {350, 0}, {120, 40},
                                engine::TextAnchor::MiddleLeft);
        auto* costObject = engine::GameObject::Create(name + "Cost", r.root->transform());
        hud::AnchoredRect(costObject, {1, 0.5f}, {-6, 0}, {190, 44});
        auto* costImage = costObject->AddComponent<engine::Image>();
        costImage->SetColor(kWhite);
        auto* button = costObject->AddComponent<MyButton>();
        button->SetTargetGraphic(costImage);
        auto* cost = costObject->AddComponent<CostButton>();
        cost->button = button;
        cost->normalSprite = SpriteLoader::Load("ui/cost-normal");
        cost->yellowSprite = SpriteLoader::Load("ui/cost-yellow");
        cost->redSprite = SpriteLoader::Load("ui/cost-red");
        cost->UpdateNormal();
        cost->text = TextChild(name + "CostText", costObject->transform(), {0.5f, 0.5f}, {0, 0},
                               {180, 36}, engine::TextAnchor::MiddleCenter);
        cost->text->SetRaycastTarget(false);
        cost->currencyUI = costObject->AddComponent<CurrencyUI>();
        cost->currencyUI->valueText = cost->text;
        // Over the button (and its text) while it cannot be bought.
        auto* dark = engine::GameObject::Create(name + "CostDark", costObject->transform());
        hud::AnchoredRect(dark, {0.5f, 0.5f}, {0, 0}, {190, 44});
        button->dark = dark->AddComponent<engine::Image>();
        button->dark->SetColor(kCostDark);
        button->dark->SetRaycastTarget(false);
        dark->SetActive(false);
        // The lock mark and its condition, over the level while the row is locked.
        r.lock = engine::GameObject::Create(name + "Lock", r.root->transform());
        hud::AnchoredRect(r.lock, {0, 0.5f}, {300, 0}, {36, 36});
        auto* lockImage = r.lock->AddComponent<engine::Image>();
        lockImage->SetSprite(SpriteLoader::Load("ui/lock"));
        lockImage->SetRaycastTarget(false);
        r.lockText = TextChild(name + "LockText", r.lock->transform(), {0, 0.5f}, {40, 0},
                               {160, 32}, engine::TextAnchor::MiddleLeft);
        r.lockText->SetColor(kLockText);
        r.lockText->SetRaycastTarget(false);
        r.lock->SetActive(false);
        if (callbacks.onClick) cost->onClick([f = callbacks.onClick, i] { f(i); });
        if (callbacks.onPointerDown)
            cost->onPointerDown = [f = callbacks.onPointerDown, i] { f(i); };
        if (callbacks.onPointerUp) cost->onPointerUp = [f = callbacks.onPointerUp, i] { f(i); };
        r.costButton = cost;
        rows.push_back(r);
    }
}

// --- QuestListStandIn ---------------------------------------------------------------------

void QuestListStandIn::Setup(World* world, const std::vector<QuestMaster>& masters,
                             UpgradeRowCallbacks callbacks) {
    world_ = world;
    masters_ = &masters;
    levels_.assign(masters.size(), 0);
    EnsureRows(static_cast<int32_t>(masters.size()), callbacks);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool used = i < masters.size();
        SetActiveIfDiffers(rows[i].root, used);
        if (used) SetText(rows[i].nameText, MasterText::Get(masters[i].nameKey()));
    }
    LayOutRows();
}

void QuestListStandIn::UpdateUI(int32_t index, int32_t level, int64_t elapsed, int64_t required,
                                bool isAuto) {
    (void)elapsed;
    (void)required;
    (void)isAuto;
    UpdateLvAndCost(index, level);
}

void QuestListStandIn::SetCanUnlock(int32_t index, bool canUnlock, bool costEnabled) {
    if (!masters_ || index < 0 || static_cast<std::size_t>(index) >= masters_->size()) return;
    const QuestMaster& master = (*masters_)[static_cast<std::size_t>(index)];
    ShowRowState(index, canUnlock, canUnlock && costEnabled, false,
                 hud::LocalizedFormat("unlock-cond", {master.requiredDepth}));
}

void QuestListStandIn::UpdateLvAndCost(int32_t index, int32_t shownLevel) {
    MenuRowUI* r = row(index);
    if (!r || !masters_) return;
    levels_[static_cast<std::size_t>(index)] = shownLevel;
    r->level = shownLevel;
    SetText(r->levelText, hud::LocalizedFormat("level-unit", {shownLevel}));
    if (IGameMode* m = mode()) {
        const LevelCost cost =
            m->CalcQuestCost((*masters_)[static_cast<std::size_t>(index)], shownLevel + 1, 1);
        r->costButton->UpdateUI(cost.currency, cost.amount);
    }
}

void QuestListStandIn::PlayCostEffect(int32_t index) {
    if (MenuRowUI* r = row(index)) r->costButton->PlayVfx();
}

void QuestListStandIn::CheckRow(int32_t index) {
    IGameMode* m = mode();
    if (!m || !masters_ || index < 0 || static_cast<std::size_t>(index) >= masters_->size()) return;
    const auto i = static_cast<std::size_t>(index);
    const QuestMaster& master = (*masters_)[i];
    const bool canUnlock = m->CheckIfCanUnlockQuest(master);
    SetCanUnlock(index, canUnlock, master.IsSatisfiedCost(*m, levels_[i]));
}

MyButton* QuestListStandIn::CostButtonOf(int32_t index) {
    MenuRowUI* r = row(index);
    if (!r) throw std::out_of_range("QuestListUI: no quest row " + std::to_string(index));
    return r->costButton ? r->costButton->button : nullptr;
}

void QuestListStandIn::OnItemOrCurrencyChanged() {
    for (std::size_t i = 0; i < rows.size(); ++i) CheckRow(static_cast<int32_t>(i));
}

void QuestListStandIn::OnDestroy() {
    Screens::Clear<IQuestListUI>(this);
}

// --- PowerUpListStandIn -------------------------------------------------------------------

namespace {

const std::vector<PowerUpMaster>* PowerUpRows() {
    MasterManager* master = Mgr::MasterOrNull();
    return master ? &master->powerUpTable.rows : nullptr;
}

}  // namespace

void PowerUpListStandIn::Setup(World* world, UpgradeRowCallbacks callbacks) {
    world_ = world;
    const std::vector<PowerUpMaster>* masters = PowerUpRows();
    const std::size_t n = masters ? masters->size() : 0;
    levels_.assign(n, 0);
    EnsureRows(static_cast<int32_t>(n), callbacks);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool used = i < n;
        SetActiveIfDiffers(rows[i].root, used);
        if (used) ShowLevel(static_cast<int32_t>(i), 0);
    }
}

void PowerUpListStandIn::SetRowVisible(int32_t index, bool visible) {
    if (MenuRowUI* r = row(index)) SetActiveIfDiffers(r->root, visible);
    LayOutRows();
}

void PowerUpListStandIn::ShowLevel(int32_t index, int32_t level) {
    MenuRowUI* r = row(index);
    const std::vector<PowerUpMaster>* masters = PowerUpRows();
    if (!r || !masters || static_cast<std::size_t>(index) >= masters->size()) return;
    const PowerUpMaster& master = (*masters)[static_cast<std::size_t>(index)];
    r->level = level;
    SetText(r->levelText, hud::LocalizedFormat("level-unit", {level}));
    IGameMode* m = mode();
    // The row's text is its effect at this level, as the description key words it.
    BigInteger value = m ? m->CalcPowerUpValue(master.value, master.valueUp, level, master.type)
                         : BigInteger(master.value);
    // The abilities scale the value only once a mode is running (they are summed for one).
    AbilityManager* ability = Mgr::AbilityOrNull();
    if (ability && !ability->currentMode()) ability = nullptr;
    if (ability && master.type == PowerUpType::Tap) value = ability->CalcTapAtk(level);
    if (ability && master.type == PowerUpType::Skill)
        value = value *
                static_cast<double>(
                    (static_cast<float>(ability->GetInModeSkill(master.skillIndex)) + 100) / 100);
    SetText(r->nameText, hud::LocalizedFormat(master.descKey, {value.ToReadableString()}));
    if (m) {
        const LevelCost cost = m->CalcPowerUpCost(master, level, 1);
        r->costButton->UpdateUI(cost.currency, cost.amount);
    }
}

void PowerUpListStandIn::UpdateRow(int32_t index, int32_t level) {
    if (index >= 0 && static_cast<std::size_t>(index) < levels_.size())
        levels_[static_cast<std::size_t>(index)] = level;
    ShowLevel(index, level);
}

void PowerUpListStandIn::UpdateLvAndDesc(int32_t index, int32_t level) {
    ShowLevel(index, level);
}

void PowerUpListStandIn::SetCanUnlock(int32_t index, bool canUnlock) {
    if (MenuRowUI* r = row(index)) r->canUnlock = canUnlock;
    ShowState(index);
}

void PowerUpListStandIn::SetCostEnabled(int32_t index, bool enabled) {
    if (MenuRowUI* r = row(index)) r->buyable = enabled;
    ShowState(index);
}

void PowerUpListStandIn::ShowState(int32_t index) {
    MenuRowUI* r = row(index);
    const std::vector<PowerUpMaster>* masters = PowerUpRows();
    if (!r || !masters || static_cast<std::size_t>(index) >= masters->size()) return;
    const PowerUpMaster& master = (*masters)[static_cast<std::size_t>(index)];
    ShowRowState(index, r->canUnlock, r->buyable, master.type == PowerUpType::Return,
                 hud::LocalizedFormat("unlock-cond", {master.unlockDepth}));
}

// The rules the power-up use case buys by: unlocked, paid for, the portal kept five depths
// behind the run, a skill below its maximum level.
void PowerUpListStandIn::CheckRow(int32_t index) {
    IGameMode* m = mode();
    MenuRowUI* r = row(index);
    const std::vector<PowerUpMaster>* masters = PowerUpRows();
    if (!m || !r || !masters || static_cast<std::size_t>(index) >= masters->size()) return;
    const PowerUpMaster& master = (*masters)[static_cast<std::size_t>(index)];
    const int32_t level = levels_[static_cast<std::size_t>(index)];
    const bool canUnlock = m->CheckIfCanUnlockPowerUp(master);
    bool buyable = canUnlock && master.IsSatisfiedCost(*m, level);
    if (master.type == PowerUpType::Portal) {
        const OnePlayData* one = m->one();
        buyable = buyable && one && PowerUpMaster::IsSatisfiedPortal(one->dungeon.Depth(), level);
    }
    if (master.type == PowerUpType::Skill && level >= master.maxLv) buyable = false;
    r->canUnlock = canUnlock;
    r->buyable = buyable;
    ShowState(index);
}

void PowerUpListStandIn::OnItemOrCurrencyChanged() {
    for (std::size_t i = 0; i < rows.size(); ++i) CheckRow(static_cast<int32_t>(i));
}

void PowerUpListStandIn::ShowMaxLevel(int32_t index, bool atMax) {
    if (MenuRowUI* r = row(index)) r->costButton->CheckMaxLevel(atMax);
}

void PowerUpListStandIn::UpdateCost(int32_t index) {
    if (index >= 0 && static_cast<std::size_t>(index) < levels_.size())
        ShowLevel(index, levels_[static_cast<std::size_t>(index)]);
}

void PowerUpListStandIn::PlayCostEffect(int32_t index) {
    if (MenuRowUI* r = row(index)) r->costButton->PlayVfx();
}

void PowerUpListStandIn::OnDestroy() {
    Screens::Clear<IPowerUpListUI>(this);
}

void AddUpgradeListStandIns(engine::GameObject* questPanel, engine::GameObject* powerUpPanel) {
    auto* quest = questPanel->AddComponent<QuestListStandIn>();
    quest->rowPrefix = "QuestRow";
    auto* powerUp = powerUpPanel->AddComponent<PowerUpListStandIn>();
    powerUp->rowPrefix = "PowerUpRow";
    quest->HideInstantly();
    powerUp->HideInstantly();
    Screens::Set<IQuestListUI>(quest);
    Screens::Set<IPowerUpListUI>(powerUp);
}

namespace {

engine::GameObject* FindUnder(engine::Transform* parent, std::string_view name) {
    for (engine::Transform* child : parent->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
        if (engine::GameObject* found = FindUnder(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void BuildUpgradeListStandIns(Main* main) {
    if (!main || !main->uiObject) return;
    engine::GameObject* quest = FindUnder(main->uiObject->transform(), "QuestPanel");
    engine::GameObject* powerUp = FindUnder(main->uiObject->transform(), "PowerUpPanel");
    if (quest && powerUp) AddUpgradeListStandIns(quest, powerUp);
}

}  // namespace solvane
