#include "ui/standins/UpgradeListStandIns.h"

#include <cstddef>
#include <utility>

#include "app/Main.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "modes/IGameMode.h"
#include "ui/HudCommon.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

namespace {

// The rows that fit the stand-in panel; the list does not scroll.
constexpr int32_t kMaxRows = 6;
constexpr float kRowHeight = 52;
constexpr float kRowStep = 58;

constexpr engine::Color kRow{0.2f, 0.24f, 0.34f, 1};
constexpr engine::Color kCost{0.25f, 0.55f, 0.3f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

engine::RectTransform* Rect(engine::GameObject* go, engine::Vector2 anchor, engine::Vector2 at,
                            engine::Vector2 size) {
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

engine::Text* TextChild(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                        engine::Vector2 at, engine::Vector2 size, engine::TextAnchor align) {
    auto* go = engine::GameObject::Create(name, parent);
    Rect(go, anchor, at, size);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(size.y * 0.6f);
    text->SetColor(kWhite);
    text->SetAlignment(align);
    return text;
}

}  // namespace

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

MenuRowUI* StandInPanel::row(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

void StandInPanel::EnsureRows(int32_t count, const UpgradeRowCallbacks& callbacks) {
    engine::Transform* parent = content ? content : transform();
    for (auto i = static_cast<int32_t>(rows.size()); i < count && i < kMaxRows; ++i) {
        const std::string name = rowPrefix + std::to_string(i);
        MenuRowUI r;
        r.root = engine::GameObject::Create(name, parent);
        Rect(r.root, {0.5f, 1}, {0, -8 - kRowStep * static_cast<float>(i)}, {680, kRowHeight});
        r.root->AddComponent<engine::Image>()->SetColor(kRow);
        r.nameText = TextChild(name + "Name", r.root->transform(), {0, 0.5f}, {12, 0}, {330, 40},
                               engine::TextAnchor::MiddleLeft);
        r.levelText = TextChild(name + "Level", r.root->transform(), {0, 0.5f}, {350, 0}, {120, 40},
                                engine::TextAnchor::MiddleLeft);
        auto* costObject = engine::GameObject::Create(name + "Cost", r.root->transform());
        Rect(costObject, {1, 0.5f}, {-6, 0}, {190, 44});
        costObject->AddComponent<engine::Image>()->SetColor(kCost);
        auto* button = costObject->AddComponent<MyButton>();
        auto* cost = costObject->AddComponent<CostButton>();
        cost->button = button;
        cost->text = TextChild(name + "CostText", costObject->transform(), {0.5f, 0.5f}, {0, 0},
                               {180, 36}, engine::TextAnchor::MiddleCenter);
        cost->currencyUI = costObject->AddComponent<CurrencyUI>();
        cost->currencyUI->valueText = cost->text;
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
}

void QuestListStandIn::UpdateUI(int32_t index, int32_t level, int64_t elapsed, int64_t required,
                                bool isAuto) {
    (void)elapsed;
    (void)required;
    (void)isAuto;
    UpdateLvAndCost(index, level);
}

void QuestListStandIn::SetCanUnlock(int32_t index, bool canUnlock, bool costEnabled) {
    if (MenuRowUI* r = row(index)) r->costButton->UpdateEnableUI(canUnlock && costEnabled);
}

void QuestListStandIn::UpdateLvAndCost(int32_t index, int32_t shownLevel) {
    MenuRowUI* r = row(index);
    if (!r || !masters_) return;
    levels_[static_cast<std::size_t>(index)] = shownLevel;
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

void QuestListStandIn::OnItemOrCurrencyChanged() {
    IGameMode* m = mode();
    if (!m || !masters_) return;
    for (std::size_t i = 0; i < rows.size() && i < masters_->size(); ++i) {
        const QuestMaster& master = (*masters_)[i];
        rows[i].costButton->UpdateEnableUI(m->CheckIfCanUnlockQuest(master) &&
                                           master.IsSatisfiedCost(*m, levels_[i]));
    }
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
}

void PowerUpListStandIn::ShowLevel(int32_t index, int32_t level) {
    MenuRowUI* r = row(index);
    const std::vector<PowerUpMaster>* masters = PowerUpRows();
    if (!r || !masters || static_cast<std::size_t>(index) >= masters->size()) return;
    const PowerUpMaster& master = (*masters)[static_cast<std::size_t>(index)];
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

void PowerUpListStandIn::SetCostEnabled(int32_t index, bool enabled) {
    if (MenuRowUI* r = row(index)) r->costButton->UpdateEnableUI(enabled);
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
