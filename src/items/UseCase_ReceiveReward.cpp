/*
 * Grants a reward through the reward manager and refreshes the parts of the interface that show
 * it. ReceiveReward adds the amount first, then updates the display that belongs to the reward's
 * kind and saves if asked to. OnCurrencyChanged reads the totals back from the records, so it must
 * run after the amount has changed. The notification and the popup only announce a reward and
 * grant nothing. Screens and records may be absent, in which case their update is skipped.
 */
#include "app/usecases/UseCase_ReceiveReward.h"

#include <string>

#include "app/Bar.h"
#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UseCases.h"
#include "app/screens/Audio.h"
#include "app/screens/BattleScreens.h"
#include "app/screens/ModeScreens.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_ViewBar.h"
#include "battle/World.h"
#include "foundation/Mgr.h"
#include "items/GrantSave.h"
#include "items/RewardManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/types/RewardType.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "ui/ToastManager.h"

namespace solvane {
namespace {

// Null while there is no world or it has no mode; CurrentRun passes that null on.
IGameMode* CurrentMode(const Main* main) {
    return main && main->world ? main->world->currentMode : nullptr;
}

// The run's record while the world has a mode (the coins and medals live there).
OnePlayData* CurrentRun(const Main* main) {
    IGameMode* mode = CurrentMode(main);
    return mode ? mode->one() : nullptr;
}

// Asks HasRecord before Get, so callers receive null rather than requesting a play record that is
// not there.
PlayData* Play() {
    SaveManager* save = Mgr::SaveOrNull();
    return save && save->HasRecord(SaveRecordSlot::play)
               ? &save->Get<PlayData>(SaveRecordSlot::play)
               : nullptr;
}

// The localization key of the toast that announces a reward of the kind; the generic one takes
// no amount.
const char* ToastKey(RewardType kind) {
    switch (kind) {
        case RewardType::Coin:
            return "toast-reward-receive-coin";
        case RewardType::Gem:
            return "toast-reward-receive-gem";
        case RewardType::Diamond:
            return "toast-reward-receive-dia";
        case RewardType::Emerald:
            return "toast-reward-receive-emerald";
        case RewardType::Chest:
            return "toast-reward-receive-chest";
        default:
            // Null makes ShowRewardNotification use the generic text.
            return nullptr;
    }
}

}  // namespace

void UseCase_ReceiveReward::Setup(Main* mainRoot) {
    main = mainRoot;
    viewBar = main && main->bar ? main->bar->GetUseCase<UseCase_ViewBar>() : nullptr;
}

// With save false nothing is written here, and persisting the grant is left to the caller.
void UseCase_ReceiveReward::ReceiveReward(int32_t rewardId, const BigInteger& value, bool save) {
    const RewardType kind = RewardTypeExtensions::ToRewardType(rewardId);
    IGameMode* mode = CurrentMode(main);
    // Must come before the switch: the refreshes below read the stored totals and would otherwise
    // show the old ones.
    Mgr::Reward().AddReward(rewardId, value, mode);

    UseCases* useCases = main ? main->useCase : nullptr;
    switch (kind) {
        case RewardType::Coin:
            OnCurrencyChanged(CurrencyType::Coin);
            break;
        case RewardType::Gem:
            OnCurrencyChanged(CurrencyType::Gem);
            break;
        case RewardType::Diamond:
            OnCurrencyChanged(CurrencyType::Dia);
            break;
        case RewardType::Emerald:
            OnCurrencyChanged(CurrencyType::Emerald);
            break;
        case RewardType::ImmortalPotion:
            if (viewBar) viewBar->UpdateBarListImmortalPotionNum();
            break;
        case RewardType::Chest:
            if (BattleHud* hud = Screens::Find<BattleHud>()) hud->UpdateRewardButtons();
            break;
        case RewardType::MagicKey:
            if (useCases) useCases->viewShopMenu.UpdateAdsRowUI();
            break;
        // Other kinds have no display of their own here; only the shop's held row below is updated
        // for them.
        default:
            break;
    }

    if (save) {
        // SaveGrants takes a list of ids, so the single id is wrapped in an array.
        const int32_t ids[] = {rewardId};
        SaveGrants(mode, ids);
    }
    if (useCases) useCases->viewShopMenu.UpdateShowHeldRowUI(rewardId);
}

// Shows the current total, not the amount gained: if 120 gems become 170, the header is given 170.
// Coins and medals come from the run's record and need an active mode, while gems, diamonds and
// emeralds come from the play record.
void UseCase_ReceiveReward::OnCurrencyChanged(CurrencyType currencyType) {
    SolvaneUI* ui = main ? main->ui : nullptr;
    const OnePlayData* run = CurrentRun(main);
    const PlayData* play = Play();
    switch (currencyType) {
        case CurrencyType::Coin:
            if (ui && run) ui->UpdateHeaderCurrency(CurrencyType::Coin, run->stats.coin);
            break;
        case CurrencyType::Gem:
            if (ui && play) ui->UpdateHeaderCurrency(CurrencyType::Gem, play->gem);
            break;
        case CurrencyType::Dia:
            if (ui && play) ui->UpdateHeaderCurrency(CurrencyType::Dia, play->dia);
            break;
        case CurrencyType::Emerald:
            if (ui && play) ui->UpdateHeaderCurrency(CurrencyType::Emerald, play->emerald);
            break;
        // Medals go to the defend mode's screen instead of the header. ReceiveReward never passes
        // this type, so it serves other callers.
        case CurrencyType::Medal:
            if (IDefendModeUI* defend = Screens::Find<IDefendModeUI>(); defend && run)
                defend->ShowMedal(run->stats.medal);
            break;
        default:
            break;
    }
}

// Plays the sound even when there is no toast manager to show the text.
void UseCase_ReceiveReward::ShowRewardNotification(int32_t rewardId, const BigInteger& value) {
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE("se/quest-comp");
    ToastManager* toast = Mgr::ToastOrNull();
    if (!toast) return;
    const char* key = ToastKey(RewardTypeExtensions::ToRewardType(rewardId));
    // Only the texts with a key of their own receive the amount, in its readable form.
    toast->ShowMsg(key ? MasterText::Format(key, {value.ToReadableString()})
                       : MasterText::Get("toast-reward-receive"),
                   2.0f);
}

void UseCase_ReceiveReward::ShowSingleRewardGetUI(int32_t rewardId, const BigInteger& value) {
    IRewardGetUI* popup = Screens::Find<IRewardGetUI>();
    if (!popup) return;
    // Clears the popup first, so rewards from an earlier showing do not appear beside this one.
    popup->ClearUI();
    popup->AddReward(rewardId, value);
    popup->Show();
}

}  // namespace solvane
