// The special-ability reset of a soldier type or a unique soldier.
#include "app/usecases/UseCase_ResetAbility.h"

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/PlayerAbilityScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_BattleUnique.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/SoldierAbilityTable.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SoldierData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"

namespace solvane {

void UseCase_ResetAbility::Setup(Main* mainRoot) {
    main = mainRoot;
    playerAbilityUI = Screens::Find<IPlayerAbilityUI>();
}

// Keeps addresses, not copies: the candidate rows and the soldier record must outlive the open
// screen. UseCase_ViewPlayerAbility::OnShowAbility calls this with the same record it keeps
// itself, and a later call replaces all three values. ResetNormalSoldierAbility works on whatever
// was passed here last.
void UseCase_ResetAbility::OnOpenSoldierAbility(
    const std::vector<SoldierAbilityMaster>& candidateRows, SoldierData& data, int32_t index) {
    candidates = &candidateRows;
    soldierData = &data;
    playerIndex = index;
}

// Nothing is charged here; the work waits for the confirm button. The lambda holds master by
// reference and currentMode and data as plain pointers, so all of them must still be alive when
// the button is pressed.
void UseCase_ResetAbility::OnClickResetBtn(const ResetAbilityMaster& master, IGameMode* currentMode,
                                           UniqueSoldierData* data) {
    auto* confirm = Screens::Find<IShopConfirmUI>();
    if (!confirm) return;
    confirm->SetOnClick(
        [this, &master, currentMode, data] { ResetAbility(master, currentMode, data); }, false);
    confirm->UpdateUI(master, false);
    confirm->UpdatePriceUI(CurrencyType::Dia, master.price, -1);
    confirm->SetCautionText(MasterText::Get("reset-special-ability-caution"));
    confirm->Show();
}

// Takes the price first and then resets. The two reset methods save the play record near their
// end, after the price has gone, so the payment and the reset abilities are written from there.
void UseCase_ResetAbility::ResetAbility(const ResetAbilityMaster& master, IGameMode* currentMode,
                                        UniqueSoldierData* data) {
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    if (!play) return;
    // The dia may equal the price: 300 against a price of 300 goes on, 299 gets the toast and
    // changes nothing.
    if (play->dia.Value() < master.price) {
        ShowToast(CurrencyTypeExtensions::GetInsufficientMessage(CurrencyType::Dia));
        return;
    }
    PlaySE("se/lvup-ability");
    // Both the mode and its run record can be absent; the spending statistics are then passed as
    // null.
    OnePlayData* one = currentMode ? currentMode->one() : nullptr;
    Utils::ConsumeCurrency(CurrencyType::Dia, BigInteger(master.price), one ? &one->stats : nullptr,
                           -1);
    if (currentMode) currentMode->OnCurrencyChanged(CurrencyType::Dia);
    // A null data is the marker for a soldier type, and that path uses the record stored by
    // OnOpenSoldierAbility instead.
    if (data)
        ResetUniqueSoldierAbility(currentMode, *data);
    else
        ResetNormalSoldierAbility(currentMode);
}

void UseCase_ResetAbility::ResetNormalSoldierAbility(IGameMode* currentMode) {
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    if (!play || !soldierData || !candidates) return;
    // The record's reset takes pointers to rows, so the addresses of the table's rows are gathered
    // rather than copies made.
    std::vector<const SoldierAbilityMaster*> rows;
    rows.reserve(candidates->size());
    for (const SoldierAbilityMaster& row : *candidates) rows.push_back(&row);
    soldierData->ResetAbility(rows);
    // Points drop to zero before CheckAbilityAp receives the present SoldierApUp total, the same
    // check OnShowAbility makes on opening. Its result can be ignored because the play record is
    // saved below in either case.
    soldierData->ResetAp(0);
    AbilityManager* ability = Mgr::AbilityOrNull();
    soldierData->CheckAbilityAp(
        static_cast<int>(ability ? ability->Get(AbilityType::SoldierApUp) : 0));
    // The cache is updated before UpdateAll, as in UseCase_ViewPlayerAbility::LevelUp, so that
    // characters are not refreshed against the abilities from before the reset.
    if (ability && currentMode) ability->UpdateSoldierAbilityCache(*currentMode);
    if (CharaManager* charas = Mgr::CharaOrNull()) charas->UpdateAll();
    if (playerAbilityUI) {
        MasterManager* master = Mgr::MasterOrNull();
        if (master && playerIndex >= 0 &&
            static_cast<std::size_t>(playerIndex) < master->playerTable.rows.size())
            playerAbilityUI->UpdateStatusUI(
                master->playerTable.rows[static_cast<std::size_t>(playerIndex)]);
        playerAbilityUI->Refresh();
        playerAbilityUI->OnItemOrCurrencyChanged(soldierData->Ap());
    }
    if (currentMode) currentMode->OnCurrencyChanged(CurrencyType::Dia);
    ShowToast(MasterText::Get("toast-reset-special-ability"));
    play->Save(true);
}

void UseCase_ResetAbility::ResetUniqueSoldierAbility(IGameMode* currentMode,
                                                     UniqueSoldierData& data) {
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    SaveManager* save = Mgr::SaveOrNull();
    if (!play || !save) return;
    // Read before ResetAbility so the count does not depend on what that call does to the record.
    // It becomes the new point total: 7 items received means ResetAp(7), where a soldier type
    // starts again from 0.
    const int32_t kept = data.receivedItemSize[CryptoInt(ApItemRewardId)];
    data.ResetAbility();
    data.soldierData.ResetAp(kept);
    AbilityManager* ability = Mgr::AbilityOrNull();
    if (ability && currentMode) ability->UpdateUniqueSoldierAbilityCache(*currentMode);
    if (CharaManager* charas = Mgr::CharaOrNull()) charas->UpdateAll();
    // Follows the cache update and the character refresh, so the battle and the detail screen are
    // told only once the new state is in place.
    if (main && main->useCase) main->useCase->battleUnique.OnReflectUniqueAbility();
    if (main && main->useCase)
        main->useCase->viewUniqueSoldierDetail.UpdateAbilityUI(data.soldierData.Ap());
    ShowToast(MasterText::Get("toast-reset-special-ability"));
    // The dia paid and the abilities it reset land together.
    auto transaction = save->Transaction();
    play->Save(true);
    // The soldier is saved through the index record under its unique id, next to the play record
    // that holds the dia; both writes belong to the transaction committed below.
    save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex)
        .SaveSoldier(data.UniqueId(), true);
    transaction.Commit();
}

}  // namespace solvane
