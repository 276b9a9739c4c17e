// The soldier ability screen: opening, the ability-point top-up, the rows' buttons, learning and
// levelling, limit breaks and the close.
#include "app/usecases/UseCase_ViewPlayerAbility.h"

#include <cstddef>
#include <typeinfo>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/PlayerAbilityScreens.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_DrawRandomAbility.h"
#include "app/usecases/UseCase_PowerUp.h"
#include "app/usecases/UseCase_ResetAbility.h"
#include "app/usecases/UseCase_TapUnit.h"
#include "app/usecases/UseCase_ViewPlayerList.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/SoldierLvLimitBreakTable.h"
#include "modes/IGameMode.h"
#include "save/CharaData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SoldierData.h"
#include "soldiers/SoldierAbilityLogic.h"

namespace solvane {

namespace {

// Takes the first row whose player index matches. Null covers both missing master data and a type
// without a row, and the pointer refers to the table itself.
const RandomAbilityMaster* RandomRowOf(int32_t playerIndex) {
    MasterManager* master = Mgr::MasterOrNull();
    if (!master) return nullptr;
    for (const RandomAbilityMaster& row : master->randomAbilityTable.rows)
        if (row.PlayerIndex() == playerIndex) return &row;
    return nullptr;
}

}  // namespace

void UseCase_ViewPlayerAbility::Setup(Main* mainRoot) {
    main = mainRoot;
    playerAbilityUI = Screens::Find<IPlayerAbilityUI>();
    playerAbilityRateUI = Screens::Find<IPlayerAbilityRateUI>();
    if (playerAbilityRateUI && main && main->useCase) {
        // The lambda below keeps this address, so the use cases must outlive the rate screen's use
        // of it.
        UseCase_DrawRandomAbility* draw = &main->useCase->drawRandomAbility;
        playerAbilityRateUI->Setup(
            [draw](const SoldierAbilityMaster& row) { return draw->GetDropRate(row); });
    }
}

// Null when there is no main or no world, and possibly null with both. It is read again at each
// use, so the answer follows a change of mode.
IGameMode* UseCase_ViewPlayerAbility::currentMode() const {
    return main && main->world ? main->world->currentMode : nullptr;
}

// Wires the ability screen's buttons. The callbacks do not capture a mode: OnClick asks
// currentMode() when a button is pressed, so they stay valid after the mode changes.
void UseCase_ViewPlayerAbility::SetupCurrentMode(World* world) {
    (void)world;
    if (!playerAbilityUI || !main || !main->useCase) return;
    UseCase_DrawRandomAbility* draw = &main->useCase->drawRandomAbility;
    PlayerAbilityCallbacks callbacks;
    callbacks.onClick = [this](const RewardBase& master) { OnClick(master); };
    callbacks.onExit = [this] { OnExit(); };
    callbacks.dropRate = [draw](const SoldierAbilityMaster& row) { return draw->GetDropRate(row); };
    callbacks.totalCount = [draw] { return draw->GetTotalCount(); };
    // This is how OnShowAbility is reached when a screen exists; OpenPlayerAbility calls it
    // directly only when there is none.
    callbacks.onShowAbility = [this](const PlayerParamMaster& master, SoldierData& data) {
        OnShowAbility(master, data);
    };
    callbacks.onRateClick = [this] { OnIconClick(); };
    playerAbilityUI->Setup(std::move(callbacks));
}

// Opens the screen for one soldier type. A missing record, an index outside the player table or a
// type without soldier data makes it return before anything is changed.
void UseCase_ViewPlayerAbility::OpenPlayerAbility(int32_t playerIndex) {
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    MasterManager* master = Mgr::MasterOrNull();
    SoldierData* data = nullptr;
    if (!play || !master || playerIndex < 0 ||
        static_cast<std::size_t>(playerIndex) >= master->playerTable.rows.size() ||
        !play->TryGetSoldierData(playerIndex, data) || !data)
        return;
    const PlayerParamMaster& row = master->playerTable.rows[static_cast<std::size_t>(playerIndex)];
    playerMaster = &row;
    if (!playerAbilityUI) {
        // Without a screen the type is still shown to the flows (its points topped up).
        OnShowAbility(row, *data);
        return;
    }
    // Outside a run there is no character data, and the screen gets a count of 0.
    const CharaData* chara =
        currentMode() && currentMode()->one() ? &currentMode()->one()->chara : nullptr;
    playerAbilityUI->UpdateUI(row, *data, chara ? chara->GetPlayerSize(playerIndex) : 0, true);
    playerAbilityUI->UpdateAbilityList(playerIndex);
    playerAbilityUI->Show();
    // The rate screen is only prepared here, for the same type; it appears when OnIconClick shows
    // it. A type without a random row passes null.
    if (playerAbilityRateUI)
        playerAbilityRateUI->UpdateAbilityList(playerIndex, RandomRowOf(playerIndex));
}

// Tops up the ability points, then points the draw and reset flows and this class at the same
// soldier record. LearnOrLevelUp and BreakLevelLimit do nothing until this has run once.
void UseCase_ViewPlayerAbility::OnShowAbility(const PlayerParamMaster& master, SoldierData& data) {
    AbilityManager* ability = Mgr::AbilityOrNull();
    const auto granted = static_cast<int>(ability ? ability->Get(AbilityType::SoldierApUp) : 0);
    // Saves only when the check reports a change, so merely opening the screen does not write the
    // record each time.
    if (data.CheckAbilityAp(granted))
        if (PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play)) play->Save(true);
    MasterManager* masters = Mgr::MasterOrNull();
    const EachSoldierAbilityTable* each =
        masters ? masters->soldierAbilityTable.GetEachTable(master.index) : nullptr;
    if (each && main && main->useCase) {
        // The two flows get different lists: the draw works from the random rows, the reset from
        // the type's full rows.
        main->useCase->drawRandomAbility.OnOpenSoldierAbility(master, each->randomRows, data);
        main->useCase->resetAbility.OnOpenSoldierAbility(each->rows, data, master.index);
    }
    // Addresses are stored, not copies, so the master row and the soldier record must stay in
    // place while the screen is in use.
    playerMaster = &master;
    soldierData = &data;
}

// The screen reports every kind of row through this one callback, and the row's real type decides
// what happens. A new kind of row needs its own branch here, or it ends in the error log.
void UseCase_ViewPlayerAbility::OnClick(const RewardBase& master) {
    if (const auto* draw = dynamic_cast<const RandomAbilityMaster*>(&master)) {
        if (main && main->useCase)
            main->useCase->drawRandomAbility.DrawRandomAbilityAsync(*draw, currentMode()).Forget();
        return;
    }
    if (const auto* limit = dynamic_cast<const SoldierLvLimitBreakMaster*>(&master)) {
        BreakLevelLimit(*limit);
        return;
    }
    if (const auto* row = dynamic_cast<const SoldierAbilityMaster*>(&master)) {
        LearnOrLevelUp(*row);
        return;
    }
    if (const auto* reset = dynamic_cast<const ResetAbilityMaster*>(&master)) {
        // The null soldier selects the soldier type path in ResetAbility, which uses the record
        // handed over in OnShowAbility.
        if (main && main->useCase)
            main->useCase->resetAbility.OnClickResetBtn(*reset, currentMode(), nullptr);
        return;
    }
    engine::Log::Error(std::string("未知のリワード: ") + typeid(master).name());
}

// The stored level has three cases: 0 is an ability not found yet and is refused, a negative value
// is found but not learned, and a positive value is the level itself.
void UseCase_ViewPlayerAbility::LearnOrLevelUp(const SoldierAbilityMaster& master) {
    if (!soldierData) return;
    int32_t level = soldierData->GetAbilityLevelInt(master.rewardId);
    if (level == 0) {
        engine::Log::Error("未発見アビリティは習得できない.");
        return;
    }
    // A negative level counts as 0 from here on, so learning goes from 0 to 1 in the same way that
    // a level 3 goes to 4.
    if (level < 0) level = 0;
    // A free level-up skips the point check with a cost of 0, and the flag is used up by one call.
    if (isFreeNextLevelUp) {
        LevelUp(master, 0, level, level + 1);
        isFreeNextLevelUp = false;
        return;
    }
    const int32_t cost = master.baseCostExp;
    // A base cost of 0 does not mean free: it fails this test and ends in the toast about missing
    // points.
    if (cost != 0 && soldierData->CheckIfApIsEnough(cost)) {
        LevelUp(master, cost, level, level + 1);
        return;
    }
    ShowToast(CurrencyTypeExtensions::GetInsufficientMessage(CurrencyType::SoldierAP));
}

// TryLevelUp decides and changes the soldier's data; when it refuses, nothing is shown or
// refreshed. After that the cache comes before the characters and the characters before the status
// display, so each step works from updated values.
void UseCase_ViewPlayerAbility::LevelUp(const SoldierAbilityMaster& master, int32_t cost,
                                        int32_t currentLv, int32_t newLevel) {
    if (!soldierData ||
        !SoldierAbilityLogic::TryLevelUp(master, cost, currentLv, newLevel, *soldierData))
        return;
    if (playerAbilityUI) playerAbilityUI->PlayLevelUp();
    if (auto* popup = Screens::Find<IGeneralLvUpUI>())
        popup->ShowAndPlay(master, currentLv, newLevel);
    if (playerAbilityUI) playerAbilityUI->UpdateRowLevel(master, newLevel);
    // Without a running mode there is no cache to update, but the characters and the screen are
    // still refreshed.
    if (IGameMode* mode = currentMode())
        if (AbilityManager* ability = Mgr::AbilityOrNull())
            ability->UpdateSoldierAbilityCache(*mode);
    if (CharaManager* charas = Mgr::CharaOrNull()) charas->UpdateAll();
    if (playerAbilityUI) {
        if (playerMaster) playerAbilityUI->UpdateStatusUI(*playerMaster);
        playerAbilityUI->OnItemOrCurrencyChanged(soldierData->Ap());
        playerAbilityUI->Refresh();
    }
}

// Needs both the soldier and its master row, so OnShowAbility must have run. The mode may be null
// and is passed on as it is. The screen changes only after TryBreakLevelLimit succeeds.
void UseCase_ViewPlayerAbility::BreakLevelLimit(const SoldierLvLimitBreakMaster& master) {
    if (!soldierData || !playerMaster ||
        !SoldierAbilityLogic::TryBreakLevelLimit(currentMode(), master, *playerMaster,
                                                 *soldierData))
        return;
    if (playerAbilityUI) playerAbilityUI->HideRow(master);
    if (auto* popup = Screens::Find<IRewardGetUI>()) {
        popup->ClearUI();
        popup->AddReward(master.rewardId, BigInteger(1));
        popup->Show();
    }
    if (playerAbilityUI) playerAbilityUI->ReDraw();
}

// Saves before the other views are reloaded, and does so even when the use cases are absent. The
// list, the tapped unit and the power-up view are reloaded because levels and points may have
// changed here.
void UseCase_ViewPlayerAbility::OnExit() {
    if (PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play)) play->Save(false);
    if (!main || !main->useCase) return;
    main->useCase->viewPlayerList.Reload();
    main->useCase->tapUnit.Reload();
    main->useCase->powerUp.Reload();
}

void UseCase_ViewPlayerAbility::OnIconClick() {
    if (playerAbilityRateUI) playerAbilityRateUI->Show();
}

}  // namespace solvane
