#include "ui/standins/PlayerAbilityStandIns.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

#include "app/Main.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/SoldierLvLimitBreakTable.h"
#include "save/CachedData.h"
#include "save/SaveManager.h"
#include "save/SoldierData.h"
#include "ui/HudCommon.h"
#include "ui/standins/StandInSlot.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

namespace {

engine::GameObject* FindUnderUI(engine::Transform* parent, std::string_view name) {
    for (engine::Transform* child : parent->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
        if (engine::GameObject* found = FindUnderUI(child, name)) return found;
    }
    return nullptr;
}

engine::Text* AddLabel(engine::GameObject* go, float size) {
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor({1, 1, 1, 1});
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

bool FreeDrawLeft() {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save || !save->HasRecord(SaveRecordSlot::cache)) return false;
    return !save->Get<CachedData>(SaveRecordSlot::cache).dailyData.drawnFreeAbility;
}

std::string Amount(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

}  // namespace

// --- PlayerAbilityStandIn -----------------------------------------------------------------

void PlayerAbilityStandIn::Setup(PlayerAbilityCallbacks callbacks) {
    callbacks_ = std::move(callbacks);
}

void PlayerAbilityStandIn::UpdateUI(const PlayerParamMaster& master, SoldierData& data,
                                    int32_t number, bool canTrain) {
    (void)number;
    (void)canTrain;
    data_ = &data;
    playerIndex_ = master.index;
    if (callbacks_.onShowAbility) callbacks_.onShowAbility(master, data);
    OnItemOrCurrencyChanged(data.Ap());
}

// The rows: the random draw, the reset, the learnable abilities and the next limit break.
void PlayerAbilityStandIn::UpdateAbilityList(int32_t playerIndex) {
    playerIndex_ = playerIndex;
    masters_.clear();
    MasterManager* master = Mgr::MasterOrNull();
    if (!master) return;
    for (const RandomAbilityMaster& row : master->randomAbilityTable.rows)
        if (row.PlayerIndex() == playerIndex) masters_.push_back(&row);
    if (const ResetAbilityMaster* reset = master->resetAbilityTable.Find(playerIndex))
        masters_.push_back(reset);
    if (const EachSoldierAbilityTable* each = master->soldierAbilityTable.GetEachTable(playerIndex))
        for (const SoldierAbilityMaster& row : each->rows) masters_.push_back(&row);
    if (const EachSoldierLvLimitBreakTable* breaks =
            master->soldierLvLimitBreakTable.GetEachTable(playerIndex);
        breaks && data_) {
        const int32_t next = data_->LevelLimitIndex();
        for (const SoldierLvLimitBreakMaster& row : breaks->rows)
            if (row.LevelIndex() == next) masters_.push_back(&row);
    }
    UpgradeRowCallbacks rowCallbacks;
    rowCallbacks.onClick = [this](int32_t i) {
        if (i >= 0 && static_cast<std::size_t>(i) < masters_.size() && callbacks_.onClick)
            callbacks_.onClick(*masters_[static_cast<std::size_t>(i)]);
    };
    EnsureRows(static_cast<int32_t>(masters_.size()), rowCallbacks);
    Refresh();
}

void PlayerAbilityStandIn::ShowRow(std::size_t i) {
    if (i >= rows.size()) return;
    MenuRowUI& r = rows[i];
    const bool used = i < masters_.size();
    SetActiveIfDiffers(r.root, used);
    if (!used) return;
    const RewardBase& master = *masters_[i];
    SetText(r.nameText, master.name());
    if (const auto* draw = dynamic_cast<const RandomAbilityMaster*>(&master)) {
        const bool free = FreeDrawLeft();
        const int32_t left = callbacks_.totalCount ? callbacks_.totalCount() : 0;
        SetText(r.levelText, hud::LocalizedFormat("ability-draw-left", {left}));
        r.costButton->UpdateUI(CurrencyType::Dia, BigInteger(free ? 0 : draw->price));
        ShowRowState(static_cast<int32_t>(i), true, left != 0);
    } else if (const auto* reset = dynamic_cast<const ResetAbilityMaster*>(&master)) {
        SetText(r.levelText, std::string());
        r.costButton->UpdateUI(CurrencyType::Dia, BigInteger(reset->price));
        ShowRowState(static_cast<int32_t>(i), true, true);
    } else if (const auto* row = dynamic_cast<const SoldierAbilityMaster*>(&master)) {
        const int32_t level = data_ ? data_->GetAbilityLevelInt(row->rewardId) : 0;
        SetText(r.levelText, level == 0
                                 ? hud::Localized("ability-not-found")
                                 : hud::LocalizedFormat("level-unit", {level < 0 ? 0 : level}));
        r.costButton->UpdateText(Amount(row->baseCostExp) + " AP");
        ShowRowState(static_cast<int32_t>(i), true,
                     level != 0 && data_ && data_->CheckIfApIsEnough(row->baseCostExp));
    } else if (const auto* limit = dynamic_cast<const SoldierLvLimitBreakMaster*>(&master)) {
        SetText(r.levelText, std::string());
        r.costButton->UpdateUI(limit->priceType, BigInteger(limit->price));
        ShowRowState(static_cast<int32_t>(i), true, true);
    }
}

void PlayerAbilityStandIn::Refresh() {
    for (std::size_t i = 0; i < rows.size(); ++i) ShowRow(i);
    LayOutRows();
    if (data_) OnItemOrCurrencyChanged(data_->Ap());
}

void PlayerAbilityStandIn::OnItemOrCurrencyChanged(int32_t ap) {
    SetText(pointsText, hud::LocalizedFormat("ability-points", {ap}));
}

void PlayerAbilityStandIn::UpdateRowLevel(const RewardBase& master, int32_t level) {
    (void)level;
    for (std::size_t i = 0; i < masters_.size(); ++i)
        if (masters_[i] == &master) ShowRow(i);
    // The random row's count may have changed with it.
    if (!masters_.empty()) ShowRow(0);
}

void PlayerAbilityStandIn::HideRow(const RewardBase& master) {
    for (std::size_t i = 0; i < masters_.size() && i < rows.size(); ++i)
        if (masters_[i] == &master) SetActiveIfDiffers(rows[i].root, false);
    LayOutRows();
}

void PlayerAbilityStandIn::UpdateRandomRow(bool freeDraw, bool drawable) {
    (void)freeDraw;
    (void)drawable;
    if (!masters_.empty()) ShowRow(0);
}

void PlayerAbilityStandIn::Hide() {
    HideInstantly();
    if (callbacks_.onExit) callbacks_.onExit();
}

void PlayerAbilityStandIn::OnDestroy() {
    Screens::Clear<IPlayerAbilityUI>(this);
}

// --- the logging stand-ins ----------------------------------------------------------------

void StandInPlayerAbilityRateUI::Setup(std::function<float(const SoldierAbilityMaster&)> dropRate) {
    dropRate_ = std::move(dropRate);
}

void StandInPlayerAbilityRateUI::UpdateAbilityList(int32_t playerIndex,
                                                   const RandomAbilityMaster* draw) {
    (void)draw;
    playerIndex_ = playerIndex;
}

void StandInPlayerAbilityRateUI::Show() {
    MasterManager* master = Mgr::MasterOrNull();
    const EachSoldierAbilityTable* each =
        master ? master->soldierAbilityTable.GetEachTable(playerIndex_) : nullptr;
    std::string line = "PlayerAbilityRateUI:";
    if (each && dropRate_)
        for (const SoldierAbilityMaster& row : each->randomRows) {
            char rate[32];
            std::snprintf(rate, sizeof rate, "%.3f", static_cast<double>(dropRate_(row)));
            line += " " + row.key + " " + rate;
        }
    engine::Log::Info(line);
}

engine::Task<> StandInPlayerRandomAbilityGetUI::WaitForDrawAndPlayEffect(
    const SoldierAbilityMaster& chosen, const PlayerParamMaster& player, int32_t oldLevel,
    int32_t newLevel) {
    engine::Log::Info("PlayerRandomAbilityGetUI: " + player.key + " " + chosen.key + " " +
                      std::to_string(oldLevel) + " -> " + std::to_string(newLevel));
    co_return;
}

void StandInGeneralLvUpUI::ShowAndPlay(const RewardBase& master, int32_t oldLevel,
                                       int32_t newLevel) {
    engine::Log::Info("GeneralLvUpUI: " + master.key + " " + std::to_string(oldLevel) + " -> " +
                      std::to_string(newLevel));
}

StandInShopConfirmUI::~StandInShopConfirmUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInShopConfirmUI::SetOnClick(std::function<void()> purchase, bool hasConfirmation) {
    (void)hasConfirmation;
    purchase_ = std::move(purchase);
}

void StandInShopConfirmUI::UpdateUI(const RewardBase& master, bool hasConfirmation) {
    (void)hasConfirmation;
    name_ = master.name();
}

void StandInShopConfirmUI::UpdatePriceUI(CurrencyType currency, int32_t price, int32_t eventId) {
    (void)currency;
    (void)eventId;
    price_ = price;
}

void StandInShopConfirmUI::Show() {
    engine::Log::Info("ShopConfirmUI: " + name_ + " for " + std::to_string(price_));
    const auto buy = [this] {
        auto purchase = purchase_;
        Hide();
        if (purchase) purchase();
    };
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying("shop_confirm_buy", buy, this);
    ScriptButtons::OfferIfPlaying(
        "shop_confirm_close", [this] { Hide(); }, this);
    view_.Show("shop-confirm-title", name_ + "\n" + std::to_string(price_) + "\n" + caution_,
               {{"shop-confirm-buy", buy}, {"gacha-close", [this] { Hide(); }}});
}

void StandInShopConfirmUI::Hide() {
    ScriptButtons::WithdrawIfPlaying(this);
    view_.Hide();
}

// --- building -----------------------------------------------------------------------------

void BuildPlayerAbilityStandIns(Main* main) {
    AddStandIn<IPlayerAbilityRateUI, StandInPlayerAbilityRateUI>();
    AddStandIn<IPlayerRandomAbilityGetUI, StandInPlayerRandomAbilityGetUI>();
    AddStandIn<IGeneralLvUpUI, StandInGeneralLvUpUI>();
    AddStandIn<IShopConfirmUI, StandInShopConfirmUI>();
    if (!main || !main->uiObject) return;
    engine::GameObject* panel = FindUnderUI(main->uiObject->transform(), "AbilityPanel");
    if (!panel) return;
    auto* screen = panel->AddComponent<PlayerAbilityStandIn>();
    screen->rowPrefix = "AbilityRow";
    auto* points = engine::GameObject::Create("AbilityPoints", panel->transform());
    hud::AnchoredRect(points, {0, 0}, {16, 16}, {400, 48});
    screen->pointsText = AddLabel(points, 28);
    auto* exit = engine::GameObject::Create("AbilityExit", panel->transform());
    hud::AnchoredRect(exit, {1, 0}, {-16, 12}, {200, 56});
    auto* image = exit->AddComponent<engine::Image>();
    image->SetColor({0.35f, 0.3f, 0.45f, 1});
    auto* button = exit->AddComponent<MyButton>();
    button->SetTargetGraphic(image);
    button->onClick.AddListener([screen] { screen->Hide(); });
    auto* label = engine::GameObject::Create("AbilityExitLabel", exit->transform());
    hud::AnchoredRect(label, {0.5f, 0.5f}, {0, 0}, {190, 48});
    SetText(AddLabel(label, 26), hud::Localized("standin-close"));
    screen->HideInstantly();
    Screens::Set<IPlayerAbilityUI>(screen);
}

}  // namespace solvane
