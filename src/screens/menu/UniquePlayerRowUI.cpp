/*
 * Fills and builds one row of a list, from its raw image objects up to the texts a player reads.
 * MakeUniquePlayerRow creates the objects and hands their pointers to the component; Setup then
 * stores the mode, which has to happen before UpdateUI for a real price to appear. Each UpdateUI
 * writes the parameters first, then asks the mode for the cost and shows it less the unused coins.
 * The dead and living looks are switched separately, so a refresh of the numbers leaves them as
 * they were.
 */
#include "screens/menu/UniquePlayerRowUI.h"

#include <cstdio>
#include <vector>

#include "app/DefineManager.h"
#include "foundation/CollectionExtensions.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizedComponents.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "save/OnePlayUniqueSoldierData.h"
#include "screens/menu/MenuListRows.h"
#include "soldiers/UniquePlayerParams.h"
#include "ui/HudCommon.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

std::string WalkSpeedText(float walkSpd) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(walkSpd));
    return hud::LocalizedFormat("solder-spd-text", {std::string(buffer)});
}

void UniquePlayerRowUI::Setup(IGameMode* mode, ParameterDetailUI* detail) {
    currentMode = mode;
    detailUI = detail;
    // The fighter icon gets the same detail window as the row, so a row built anew needs Setup
    // before its icon knows the window.
    if (fighterIconUI) fighterIconUI->Setup(detailUI);
}

// Old listeners are removed first, so calling this again on a reused row replaces the action and
// one press never runs two. An empty function is accepted and makes the press do nothing.
void UniquePlayerRowUI::SetAction(std::function<void()> onClickUniqueCost) {
    if (!costHelpButton) return;
    costHelpButton->onClick.RemoveAllListeners();
    costHelpButton->onClick.AddListener([f = std::move(onClickUniqueCost)] {
        if (f) f();
    });
}

// The same level feeds the level text and the price, so both speak of one state. When the soldier
// has no oneUniqueData the deduction is zero and the full cost is shown.
void UniquePlayerRowUI::UpdateUI(const UniquePlayerParams& param, int32_t level) {
    uniqueId = param.uniqueId();
    UpdateParameter(param, level);
    const LevelCost cost = CalcSoldierCostInCurrentMode(param, level);
    UpdateCost(cost.currency, cost.amount,
               param.oneUniqueData ? param.oneUniqueData->unUsedCoin : BigInteger(0));
}

// Each widget is optional and checked before use. Values that come from the master row, such as
// the type and the attack view, are read only when the soldier has one.
void UniquePlayerRowUI::UpdateParameter(const UniquePlayerParams& param, int32_t level) {
    SetText(nameText, param.name());
    if (iconImage && param.master)
        iconImage->SetSprite(SpriteLoader::Load(param.master->iconKey()));
    SetText(levelText, LevelText(level));
    if (param.hasMaster() && fighterIconUI) {
        fighterIconUI->UpdateUI(param.type());
        // This has to follow the icon's UpdateUI, because it looks at the sprite that call left
        // behind: without a sprite the icon is hidden.
        SetActiveIfDiffers(fighterIconUI->icon,
                           fighterIconUI->icon && fighterIconUI->icon->sprite() != nullptr);
    }
    if (hpPanel) hpPanel->UpdateText(param.maxHp().ToReadableString());
    if (atkPanel) {
        if (param.hasMaster()) atkPanel->UpdateIcon(param.attackViewType());
        atkPanel->UpdateText(param.atk().ToReadableString());
    }
    if (spdPanel) spdPanel->UpdateText(WalkSpeedText(param.walkSpd()));
    // Colours come from the define manager; while there is none, the texts keep the colour they
    // have.
    if (const DefineManager* define = Mgr::DefineOrNull()) {
        if (levelText) levelText->SetColor(define->whiteColor);
        for (StatusPanel* panel : {hpPanel, atkPanel, spdPanel})
            if (panel) panel->UpdateTextColor(define->whiteColor);
    }
    // The summon index is a position in the player table's rows, and -1 stands for no summon. The
    // image is touched only when the lookup finds a row, so missing master tables do no harm here.
    const int32_t summon = param.hasMaster() ? param.summonIndex() : -1;
    MasterManager* masters = Mgr::MasterOrNull();
    const PlayerParamMaster* summoned =
        summon != -1 && masters ? ArrayExtensions::AtOrNull(masters->playerTable.rows, summon)
                                : nullptr;
    if (summonImage && summoned) summonImage->SetSprite(SpriteLoader::Load(summoned->iconKey()));
}

// The mode sets the price; this only adds how many levels the step covers, taken from LevelUpNumAt
// for the current level. Without a mode or a master row the result is still a complete LevelCost,
// so UpdateUI can pass it on unchecked.
LevelCost UniquePlayerRowUI::CalcSoldierCostInCurrentMode(const UniquePlayerParams& param,
                                                          int32_t currentLv) const {
    if (!currentMode || !param.hasMaster())
        return LevelCost{CurrencyType::Coin, BigInteger(0), currentLv};
    return currentMode->CalcUniqueSoldierCost(param, currentLv, LevelUpNumAt(currentLv));
}

// The currency is chosen before the amount is written. With a cost of 500 and 120 coins already
// passed on, the row shows 380.
void UniquePlayerRowUI::UpdateCost(CurrencyType costType, const BigInteger& cost,
                                   const BigInteger& unUsedCoin) {
    if (!currencyUI) return;
    currencyUI->UpdateCurrency(costType, -1);
    currencyUI->UpdateUI(cost - unUsedCoin);
}

// The flag is kept even when the row has no badge object, so hasBadge can be asked in either case.
void UniquePlayerRowUI::SetIconBadge(bool value) {
    hasBadge = value;
    SetActiveIfDiffers(iconBadge, value);
}

// The cost block and the dead panel occupy the same place, so the two are always switched as a
// pair, here and in the counterpart below.
void UniquePlayerRowUI::UpdateUniqueSoldierDead() {
    SetActiveIfDiffers(costObj, false);
    SetActiveIfDiffers(deadObj, true);
}

void UniquePlayerRowUI::UpdateUniqueSoldierRevive() {
    SetActiveIfDiffers(costObj, true);
    SetActiveIfDiffers(deadObj, false);
}

// --- building ----------------------------------------------------------------------------------

UniquePlayerRowUI* MakeUniquePlayerRow(const std::string& name, engine::Transform* content,
                                       int32_t slot) {
    engine::GameObject* root = MakeListRow(name, content, slot);
    // A warmer band than the kinds' rows: a party member, not a kind.
    root->GetComponent<engine::Image>()->SetColor({0.33f, 0.27f, 0.2f, 0.95f});
    auto* row = root->AddComponent<UniquePlayerRowUI>();
    engine::Transform* t = root->transform();
    row->iconImage = ListImage(name + "Icon", t, {0, 0.5f}, {8, 0}, {44, 44}, {1, 1, 1, 1});
    // The button sits on the portrait's own object and uses it as its graphic, so the portrait
    // itself is what gets pressed.
    row->iconButton = row->iconImage->gameObject()->AddComponent<MyButton>();
    row->iconButton->SetTargetGraphic(row->iconImage);
    // As a child of the portrait, the badge is placed from its top right corner and is hidden
    // together with it. It starts inactive to agree with hasBadge being false.
    row->iconBadge = ListImage(name + "Badge", row->iconImage->transform(), {1, 1}, {-6, -6},
                               {14, 14}, {0.95f, 0.25f, 0.2f, 1})
                         ->gameObject();
    row->iconBadge->SetActive(false);
    row->nameText =
        ListText(name + "Name", t, {0, 0.5f}, {60, 12}, {230, 26}, engine::TextAnchor::MiddleLeft);
    row->levelText = ListText(name + "Level", t, {0, 0.5f}, {300, 12}, {110, 26},
                              engine::TextAnchor::MiddleLeft);
    // The three panels are 80 wide and start at 60, 150 and 240, which leaves a gap of 10 between
    // them; a wider panel means moving its neighbours.
    row->hpPanel = MakeRowStatus(name + "Hp", t, {0, 0.5f}, {60, -12}, 80, 18, ParameterType::Hp);
    row->atkPanel =
        MakeRowStatus(name + "Atk", t, {0, 0.5f}, {150, -12}, 80, 18, ParameterType::Atk);
    row->spdPanel =
        MakeRowStatus(name + "Spd", t, {0, 0.5f}, {240, -12}, 80, 18, ParameterType::WalkSpd);
    auto* fighter = ListImage(name + "Fighter", t, {0, 0.5f}, {420, 0}, {30, 30}, {1, 1, 1, 1});
    row->fighterIconUI = fighter->gameObject()->AddComponent<FighterIconUI>();
    // UpdateParameter reads this pointer to decide whether the icon is visible, so it must be set
    // here.
    row->fighterIconUI->icon = fighter;
    row->summonImage = ListImage(name + "Summon", t, {0, 0.5f}, {456, 0}, {30, 30}, {1, 1, 1, 1});
    // A fully transparent image with the place and size of summonImage carries the button, which
    // keeps the pressable object apart from the one whose sprite is exchanged.
    auto* summon = ListImage(name + "SummonParam", t, {0, 0.5f}, {456, 0}, {30, 30}, {1, 1, 1, 0});
    row->summonParamButton = summon->gameObject()->AddComponent<MyButton>();
    row->summonParamButton->SetTargetGraphic(summon);
    // The cost block: what the next levels still cost, and the help that explains why it is paid
    // through the kind's row.
    auto* cost =
        ListImage(name + "Cost", t, {1, 0.5f}, {-6, 0}, {190, 44}, {0.22f, 0.2f, 0.26f, 1});
    row->costObj = cost->gameObject();
    // Price and help button are children of the cost block, so hiding costObj hides them too.
    auto* currencyObject = engine::GameObject::Create(name + "CostPrice", cost->transform());
    hud::AnchoredRect(currencyObject, {0, 0.5f}, {8, 0}, {140, 36});
    row->currencyUI = currencyObject->AddComponent<CurrencyUI>();
    row->currencyUI->iconImage = ListImage(name + "CostIcon", currencyObject->transform(),
                                           {0, 0.5f}, {0, 0}, {28, 28}, {1, 1, 1, 1});
    row->currencyUI->valueText = ListText(name + "CostText", currencyObject->transform(), {0, 0.5f},
                                          {34, 0}, {110, 32}, engine::TextAnchor::MiddleLeft);
    auto* help = ListImage(name + "CostHelp", cost->transform(), {1, 0.5f}, {-6, 0}, {32, 32},
                           {0.5f, 0.6f, 0.85f, 1});
    row->costHelpButton = help->gameObject()->AddComponent<MyButton>();
    row->costHelpButton->SetTargetGraphic(help);
    // Same anchor, offset and size as the cost block, because this panel takes its place.
    auto* dead =
        ListImage(name + "Dead", t, {1, 0.5f}, {-6, 0}, {190, 44}, {0.15f, 0.1f, 0.1f, 0.9f});
    row->deadObj = dead->gameObject();
    ListText(name + "DeadText", row->deadObj->transform(), {0.5f, 0.5f}, {-95, 0}, {190, 40},
             engine::TextAnchor::MiddleCenter)
        ->gameObject()
        ->AddComponent<LocalizedText>()
        ->key = "unique-row-dead";
    // A new row starts in the living look: cost visible, dead panel hidden.
    row->deadObj->SetActive(false);
    return row;
}

}  // namespace solvane
