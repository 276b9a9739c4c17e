// The presentations of one chest: materials, one artifact with its redraws, the epic reveal, the
// choice of three and the key lock of an epic chest.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "actions/ActionRecords.h"
#include "app/GameInitializer.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/RewardGetUI.h"
#include "app/usecases/UseCase_OpenChest.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "growth/AbilityManager.h"
#include "items/ChestFlowParts.h"
#include "items/RewardManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "modes/IGameMode.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "ui/MainHud.h"

namespace solvane {

namespace chestflow {

// A null result means the record cannot be had, and callers treat that as an empty save: no chests
// held, ads not removed, nothing owned. The other two record getters below follow the same rule,
// so check every result before use.
PlayData* Play() {
    return SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
}
CachedData* Cached() {
    return SavedRecordOrNull<CachedData>(SaveRecordSlot::cache);
}
const ConfigData* Config() {
    return SavedRecordOrNull<ConfigData>(SaveRecordSlot::config);
}
// Gives null when main, its world or the current mode is missing. The flows then save through the
// save manager instead of the mode.
IGameMode* Mode(const Main* main) {
    return main && main->world ? main->world->currentMode : nullptr;
}
// Hold the returned pointer in the block that changes the records, and test it before Commit,
// since it is null without a save manager. The records are still changed in memory in that case.
std::unique_ptr<SaveManager::TransactionDisposable> Transaction() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? std::make_unique<SaveManager::TransactionDisposable>(*save) : nullptr;
}
// The caller must save the play record afterwards, inside its own transaction, so that the new
// copy and the end of the opening are written together.
void GrantArtifact(const RewardBase& reward) {
    if (RewardManager* rewards = Mgr::RewardOrNull()) rewards->AddReward(reward, BigInteger(1));
    PlayData* play = Play();
    // The size is read after the grant, so a first copy shows as 1 here and not as 0. Moving this
    // test above AddReward would change its meaning.
    if (play && play->GetSize(reward.rewardId) == 1)
        play->mission.IncrementValue(MissionCategory::GetAF, 1);
}

}  // namespace chestflow

namespace {

// The kind is used directly as a row position, so it is checked against the table first. For a
// table of 5 rows, kinds 0 to 4 give a row, while -1 and 5 give null.
const ChestSampleMaster* ChestRow(int type) {
    const MasterManager* master = Mgr::MasterOrNull();
    if (!master || type < 0 || type >= master->chestSampleTable.Count()) return nullptr;
    return &master->chestSampleTable.Item(type);
}

// Counts a whole group, not one kind, so the next-chest buttons can stay on when the kind just
// opened has run out but another of its group is left.
int ChestsLeft(ChestGroupType group) {
    const PlayData* play = chestflow::Play();
    return play ? play->GetChestNumberByGroup(group) : 0;
}

bool AdsRemoved() {
    const PlayData* play = chestflow::Play();
    return play && play->flag.IsAdsRemoved();
}

// Used for log lines: the ids 3 and 7 become "3,7", and an empty list becomes "none".
std::string RewardIdsText(const std::vector<int32_t>& ids) {
    std::string text;
    for (int32_t id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text.empty() ? "none" : text;
}

}  // namespace

// --- materials ---

int UseCase_OpenChest::CalcMaterialRewardSize(engine::RandomGenerator* random) const {
    // The size starts at 2, gains at most one for each of the five abilities and one more when ads
    // are removed, so the result lies between 2 and 8. With two lucky rolls and ads removed it is
    // 2 + 2 + 1 = 5.
    int n = 2;
    const AbilityManager* ability = Mgr::AbilityOrNull();
    static constexpr AbilityType kChances[] = {
        AbilityType::AdditionalMaterial1, AbilityType::AdditionalMaterial2,
        AbilityType::AdditionalMaterial3, AbilityType::AdditionalMaterial4,
        AbilityType::AdditionalMaterial5};
    for (int i = 0; i < 5; ++i) {
        // Each ability gets its own roll, so one failing does not stop the later ones. Without an
        // ability manager the chance passed is 0.
        const auto value = static_cast<float>(ability ? ability->Get(kChances[i]) : 0);
        if (Utils::BinaryChoose100A(value, random)) {
            ++n;
            if (GV::CLog(LogType::Info))
                engine::Log::Info("Additional Material" + std::to_string(i + 1));
        }
    }
    if (AdsRemoved()) {
        ++n;
        if (GV::CLog(LogType::Info)) engine::Log::Info("Additional Ads Material");
    }
    return n;
}

// Adds its draws to the tally without clearing it, so the bulk opening can call it once for each
// kind and collect both in one tally. It grants nothing; the caller turns the tally into rewards.
void UseCase_OpenChest::ChooseMaterialReward(int chestType, int chestSize, ChestTally& tally,
                                             engine::RandomGenerator* random) {
    // The size is rolled once for the whole batch, not once per chest: 3 chests with a rolled size
    // of 4 make 12 draws, all from the sampler of this kind.
    const int total = chestSize * CalcMaterialRewardSize(random);
    if (total < 1) return;
    RewardSampler* sampler = nullptr;
    if (!TryGetSampler(chestType, sampler)) return;
    for (int i = 0; i < total; ++i)
        if (const RewardBase* material = sampler->SampleMaterial(random))
            tally[material->rewardId] += 1;
}

// Draws and grants first, then shows the result, so the materials are already saved while the
// player looks at the screen. The result is true when the player asks for the next chest; a bulk
// opening gives false, as does an unknown kind or a missing sampler, which also leaves the records
// untouched.
engine::Task<bool> UseCase_OpenChest::StartMaterialAsync(int chestType,
                                                         engine::RandomGenerator& random) {
    ChestTally tally;
    const ChestSampleMaster* row = ChestRow(chestType);
    RewardSampler* sampler = nullptr;
    if (!row || !TryGetSampler(chestType, sampler)) co_return false;
    const ChestGroupType group = row->groupType;
    PlayData* play = chestflow::Play();
    const ConfigData* config = chestflow::Config();
    // Bulk opening reads and lowers the stored chest counts, so it needs the play record as well
    // as the setting. Otherwise a single chest is opened.
    const bool bulk = config && config->bulkOpenMaterialChest && play;
    int opened = 1;
    if (bulk) {
        // The added 1 is the chest being opened now, which the stored count does not include. With
        // 4 stored, own is 5: five chests are drawn for, but only own - 1 = 4 are taken off the
        // count below.
        const int own = play->GetChestNumber(static_cast<ChestSampleType>(chestType)) + 1;
        ChooseMaterialReward(chestType, own, tally, &random);
        // Kinds 0 and 1 are opened as a pair: kind 0 brings in the stored chests of kind 1, and
        // any other kind brings in those of kind 0. The other kind gets no added 1, because the
        // current chest is not one of them.
        const int other = chestType == 0 ? 1 : 0;
        const int paired = std::max(0, play->GetChestNumber(static_cast<ChestSampleType>(other)));
        ChooseMaterialReward(other, paired, tally, &random);
        // The counts drop in memory here and reach the disk with the materials in the transaction
        // below. Keep these lines ahead of that save, or the opened chests would still be counted
        // in it.
        play->AddChest(chestType, -(own - 1));
        play->AddChest(other, -paired);
        if (RewardBtnUI* buttons = rewardBtnUI()) buttons->UpdateChest(group);
        // With own at 5 and 2 paired chests, 7 is the number shown in the popup's header and in
        // the log.
        opened = own + paired;
    } else {
        ChooseMaterialReward(chestType, 1, tally, &random);
    }

    IGameMode* mode = chestflow::Mode(main);
    {
        // The materials and the end of the opening record land together: a kill between them
        // would replay the chest and grant its materials twice.
        auto transaction = chestflow::Transaction();
        RewardManager* rewards = Mgr::RewardOrNull();
        const MasterManager* master = Mgr::MasterOrNull();
        for (const auto& [rewardId, count] : tally) {
            // The tally holds only ids, so each row is looked up again here. An id without a row
            // is skipped, and the others are still granted.
            const RewardBase* reward = master ? master->FindRewardById(rewardId) : nullptr;
            if (rewards && reward) rewards->AddReward(*reward, BigInteger(count));
        }
        // Must come before the save: the reset record is part of what is written, and it is what
        // marks this opening as finished.
        if (CachedData* cached = chestflow::Cached()) cached->openingChest.Reset();
        // With a mode the run is saved too, which matters because materials are kept in the run's
        // item list and not in the play record.
        if (mode) {
            mode->SavePlayingData();
        } else if (SaveManager* save = Mgr::SaveOrNull()) {
            save->SavePlayAndCacheData(true);
        }
        if (transaction) transaction->Commit();
    }
    std::string granted;
    for (const auto& [rewardId, count] : tally)
        granted += (granted.empty() ? "" : ", ") + std::to_string(rewardId) + " x " +
                   std::to_string(count);
    engine::Log::InfoF("chest: materials of type {} ({} opened): {}", chestType, opened,
                       granted.empty() ? std::string("none") : granted);

    bool openNext = false;
    if (bulk) {
        // A bulk opening shows one summary of the merged tally and offers no next chest, so
        // openNext stays false. Without the popup the grants stand and nothing is shown.
        if (auto* popup = Screens::Find<IRewardGetMultipleUI>()) {
            popup->ClearUI();
            popup->SetHeader(MasterText::Format("ui-get-reward-multiple-material",
                                                {static_cast<int64_t>(opened)}));
            for (const auto& [rewardId, count] : tally)
                popup->AddReward(rewardId, BigInteger(count));
            co_await popup->ShowAsync();
        }
    } else if (auto* chestUI = Screens::Find<IChestUI>()) {
        const MasterManager* master = Mgr::MasterOrNull();
        OnePlayData* one = mode ? mode->one() : nullptr;
        chestUI->ClearUI();
        chestUI->SetEachChestIcon(row->baseIconKey());
        for (const auto& [rewardId, count] : tally) {
            const RewardBase* reward = master ? master->FindRewardById(rewardId) : nullptr;
            // Read after the grant, so the number held already includes the materials just won. It
            // is 0 when there is no run.
            const int held = one ? one->item.GetSize(rewardId) : 0;
            if (reward) chestUI->AddLog(*reward, BigInteger(count), BigInteger(held));
        }
        PlaySE("se/chest-open");
        // A player without ads has already had the extra material from CalcMaterialRewardSize, so
        // the button that adds one more for an ad is turned off.
        if (AdsRemoved())
            chestUI->InActiveAdsButton();
        else
            chestUI->ActiveAdsButton();
        // The count covers the chests still stored in the group. The first flag needs at least 1
        // and the second at least 10: with 9 left, only the first is on.
        const int left = ChestsLeft(group);
        chestUI->SetNextBtn(left >= 1, left >= 10);
        chestUI->Show();
        chestUI->AdjustmentHeader();
        // The loop keeps the screen open after an ad, since the extra material is added to the
        // same log. Ok0 closes it, Ok1 closes it and asks for the next chest.
        bool waiting = true;
        while (waiting) {
            const ChooseBtnResult result = co_await chestUI->WaitForInputAsync(main);
            switch (result) {
                case ChooseBtnResult::Ok0:
                    openNext = false;
                    waiting = false;
                    break;
                case ChooseBtnResult::Ok1:
                    openNext = true;
                    waiting = false;
                    break;
                case ChooseBtnResult::PlayAds:
                case ChooseBtnResult::PlayAdsUsingMagicKey: {
                    // The button goes off before the draw, so the ad extra is not offered again on
                    // this screen.
                    chestUI->InActiveAdsButton();
                    const RewardBase* extra = sampler->SampleMaterial(&random);
                    if (extra) {
                        RewardManager* rewards = Mgr::RewardOrNull();
                        // AddReward returns the new amount held, so the log line needs no second
                        // lookup in the run.
                        const BigInteger held =
                            rewards ? rewards->AddReward(*extra, BigInteger(1)) : BigInteger(0);
                        chestUI->AddLog(*extra, BigInteger(1), held);
                        engine::Log::InfoF("chest: ad material {}", extra->rewardId);
                    }
                    break;
                }
                // An unexpected result is logged and treated like Ok0, so the loop cannot go round
                // on it without end.
                default:
                    engine::Log::Error(std::string("不正な Input: ") + ChooseBtnResultName(result));
                    openNext = false;
                    waiting = false;
                    break;
            }
        }
        chestUI->Hide();
    }
    // Both the bulk and the single path have changed the materials by now, including any ad extra,
    // so cooking is updated once after the screens are done.
    if (main && main->useCase) {
        main->useCase->cooking.UpdateAllLvAndCosts();
        main->useCase->cooking.OnItemOrCurrencyChanged();
    }
    co_return openNext;
}

// --- the key lock ---

engine::Task<bool> UseCase_OpenChest::WaitForLockedChest(int type) {
    // Returns true once the chest is opened, by key or by force, and false when it is lost, when
    // its kind is unknown, or when no dialog exists and no key is held. A missing key leaves the
    // dialog open for another choice.
    const ChestSampleMaster* row = ChestRow(type);
    if (!row) co_return false;
    bool success = false;
    bool giveUp = false;
    ILockedChestUI* dialog = Screens::Find<ILockedChestUI>();
    if (dialog) {
        dialog->UpdateUI(type);
        dialog->Show();
    }
    while (!success && !giveUp) {
        // Without the dialog (a test without a scene) the key is used when one is held.
        const ChooseBtnResult result =
            dialog ? co_await dialog->WaitForInputAsync(main) : ChooseBtnResult::Ok0;
        PlayData* play = chestflow::Play();
        if (result == ChooseBtnResult::Ok0) {
            // This test also guards the code below: past it, play is not null and at least one key
            // is held, so the key can be taken without another check.
            if (!play || play->GetSize(row->keyRewardId) < 1) {
                const MasterManager* master = Mgr::MasterOrNull();
                const RewardBase* key = master ? master->FindRewardById(row->keyRewardId) : nullptr;
                ShowMiddleToast(MasterText::Format("epic-chest-no-key-exists",
                                                   {key ? key->name() : std::string()}),
                                2.0f);
                // Without a dialog the result is Ok0 on each round, so a missing key has to end
                // the loop here or it would spin forever.
                if (!dialog) giveUp = true;
                continue;
            }
            success = true;
            {
                // The key spent and the mark that the chest is open land together.
                auto transaction = chestflow::Transaction();
                play->DecreaseArtifact(row->keyRewardId);
                play->Save(false);
                if (CachedData* cached = chestflow::Cached()) {
                    cached->openingChest.Unlock();
                    cached->Save(false);
                }
                if (transaction) transaction->Commit();
            }
            if (main && main->useCase) {
                const MasterManager* master = Mgr::MasterOrNull();
                // The key count has just dropped, so the shop row that sells this key is refreshed
                // to show the new number held.
                const ShopMaster* shop =
                    master ? master->GetShopMaster(SolvaneConst::shopIdKeyEpic) : nullptr;
                if (shop) main->useCase->viewShopMenu.UpdateShowHeldRowUI(shop->rewardId);
            }
            engine::Log::InfoF("chest: key {} used", row->keyRewardId);
        } else if (result == ChooseBtnResult::Exit) {
            // Exit does not simply leave the chest: it tries to force it open with one roll.
            // Success opens it and keeps the key; failure ends the loop and the chest is lost.
            // Only the success marks the record as unlocked.
            if (Utils::BinaryChoose100A(SolvaneConst::epicBreakOpenSuccessRate)) {
                success = true;
                if (CachedData* cached = chestflow::Cached()) {
                    cached->openingChest.Unlock();
                    cached->Save(false);
                }
                engine::Log::Info("chest: broken open");
            } else {
                PlaySE("se/others/broken");
                ShowMiddleToast(MasterText::Get("toast-broken-epic-chest"), 2.0f);
                engine::Log::Info("chest: broken, lost");
                giveUp = true;
            }
        }
    }
    if (dialog) dialog->Hide();
    co_return success;
}

// --- one artifact ---

engine::Task<std::pair<bool, bool>> UseCase_OpenChest::StartGeneralArtifactAsync(
    RewardSampler& sampler, int chosenRarity, std::vector<int32_t>& chosenRewardIds,
    engine::RandomGenerator& random) {
    // Draws and shows artifacts until the player keeps one, then grants that one alone. The first
    // value returned asks for the next chest, the second is what ProcessArtifactGet reports. The
    // kept id is added to the caller's list without clearing it.
    bool openNext = false;
    bool redraw = true;
    int redrawNum = SolvaneConst::artifactRedrawNum;
    // No artifact has been shown yet, so -1 lets the first draw through the repeat check.
    int32_t previous = -1;
    const ArtifactMaster* reward = nullptr;
    while (redraw) {
        reward = sampler.SampleArtifact(chosenRarity, &random);
        // A redraw never shows the same artifact twice in a row unless it is the only one.
        while (reward && reward->rewardId == previous &&
               sampler.GetAfCount(static_cast<int>(reward->rarityType)) != 1)
            reward = sampler.SampleArtifact(chosenRarity, &random);
        // With nothing to draw for this rarity the method ends before any grant, and the caller's
        // id list stays as it was.
        if (!reward) co_return std::pair<bool, bool>{false, false};
        previous = reward->rewardId;
        const ChooseBtnResult result =
            co_await WaitArtifactChestInputAsync(*reward, redrawNum, currentOpenType);
        switch (result) {
            case ChooseBtnResult::Ok0:
                redraw = false;
                break;
            case ChooseBtnResult::Ok1:
                openNext = true;
                redraw = false;
                break;
            // An ad redraw lowers the number shown on the next screen, while a redraw by magic key
            // leaves it alone. From 3, one ad and one key redraw lead to 2.
            case ChooseBtnResult::PlayAds:
                --redrawNum;
                break;
            case ChooseBtnResult::PlayAdsUsingMagicKey:
                break;
            default:
                engine::Log::Error(std::string("不正な Input: ") + ChooseBtnResultName(result));
                break;
        }
    }
    // The grant waits until the loop is over, so artifacts that were redrawn are never given. The
    // loop ends only on a kept draw, so reward is not null here.
    const bool pandoraBox = ProcessArtifactGet(*reward);
    chosenRewardIds.push_back(reward->rewardId);
    co_return std::pair<bool, bool>{openNext, pandoraBox};
}

bool UseCase_OpenChest::IsSkipChestOpen(const RewardBase& reward) const {
    const PlayData* play = chestflow::Play();
    // The settings apply only to artifacts already owned; a first copy gets its full reveal
    // whatever the player has chosen.
    if (!play || play->GetSize(reward.rewardId) == 0) return false;
    const ConfigData* config = chestflow::Config();
    if (!config) return false;
    if (reward.rarityType == RarityType::Illusion) return config->skipIllusionChest;
    if (reward.rarityType == RarityType::God) return config->skipGodChest;
    return false;
}

// Shows one drawn artifact on the screen that suits its rarity and returns the player's choice.
// Where the row or the screen is missing it returns Ok0, which makes the caller keep the draw
// instead of looping.
engine::Task<ChooseBtnResult> UseCase_OpenChest::WaitArtifactChestInputAsync(
    const RewardBase& reward, int redrawNum, int chestSampleType) {
    const ChestSampleMaster* row = ChestRow(chestSampleType);
    if (!row) co_return ChooseBtnResult::Ok0;
    // Rarities are compared by their order in the enum, so new values above Legend would go to the
    // epic screen too. An artifact whose reveal is skipped drops through to the ordinary screen
    // below.
    if (reward.rarityType > RarityType::Legend && !IsSkipChestOpen(reward)) {
        IEpicUI* epic = Screens::Find<IEpicUI>();
        if (!epic) co_return ChooseBtnResult::Ok0;
        epic->SetEachChestIcon(row->baseIconKey());
        // The last argument is fixed to false here, where the ordinary screen is told whether
        // chests are left.
        epic->UpdateUI(reward.rewardId, row->isRedraw, false);
        epic->Show();
        epic->AdjustmentHeader();
        const ChooseBtnResult result = co_await epic->WaitForInputAsync(reward.rewardId, main);
        epic->Hide();
        co_return result;
    }
    IArtifactChestUI* screen = Screens::Find<IArtifactChestUI>();
    if (!screen) co_return ChooseBtnResult::Ok0;
    const int left = ChestsLeft(row->groupType);
    screen->SetEachChestIcon(row->baseIconKey());
    screen->UpdateUI(reward.rewardId, row->isRedraw, left > 0);
    screen->UpdateRedrawNumText(redrawNum);
    // These are the same limits as on the material screen: more than 0 for the first flag and more
    // than 9, so 10 or up, for the second.
    screen->SetNextBtn(left > 0, left > 9);
    screen->Show();
    screen->AdjustmentHeader();
    const ChooseBtnResult result = co_await screen->WaitForInputAsync(main);
    screen->Hide();
    co_return result;
}

// --- the choice of three ---

engine::Task<bool> UseCase_OpenChest::WaitForChoose(RewardSampler& sampler, int chosenRarity,
                                                    int chestType,
                                                    std::vector<int32_t>& chooseRewardIds,
                                                    engine::RandomGenerator& random) {
    // The three draws are not compared with each other, so an id drawn twice is listed twice. A
    // draw that gives nothing is skipped, which can leave fewer than three candidates.
    std::vector<int32_t> candidates;
    for (int i = 0; i < 3; ++i)
        if (const ArtifactMaster* drawn = sampler.SampleArtifact(chosenRarity, &random))
            candidates.push_back(drawn->rewardId);
    if (candidates.empty()) co_return false;
    // Without the screen the first candidate is taken, and continueOpening keeps the value Choice
    // starts with.
    IChooseArtifactChestUI::Choice choice;
    if (auto* screen = Screens::Find<IChooseArtifactChestUI>())
        choice = co_await screen->WaitForChoose(candidates, main);
    else
        choice.chosen = {candidates.front()};
    const MasterManager* master = Mgr::MasterOrNull();
    {
        // The chosen artifacts and the end of the opening record land together (see
        // ProcessArtifactGet).
        auto transaction = chestflow::Transaction();
        // The screen may return several ids, and each is granted as one copy. An id without a
        // master row is not granted but is still passed back to the caller.
        for (int32_t id : choice.chosen) {
            if (const RewardBase* row = master ? master->FindRewardById(id) : nullptr)
                chestflow::GrantArtifact(*row);
            chooseRewardIds.push_back(id);
        }
        if (CachedData* cached = chestflow::Cached()) {
            cached->openingChest.Reset();
            cached->Save(false);
        }
        // GrantArtifact changes the play record only in memory, so this save is what puts the new
        // artifacts into the transaction.
        if (PlayData* play = chestflow::Play()) play->Save(false);
        if (transaction) transaction->Commit();
    }
    engine::Log::InfoF("chest: chose {} of {}", RewardIdsText(choice.chosen),
                       RewardIdsText(candidates));
    ReflectArtifact();
    co_await ShowRewardGetAsync(choice.chosen);
    const ChestSampleMaster* row = ChestRow(chestType);
    // The chests are counted after the popup closes, not before, so the answer fits the stored
    // number at that moment. The next opening needs the player's wish, a valid kind and at least
    // one chest in the group.
    co_return choice.continueOpening&& row&& ChestsLeft(row->groupType) >= 1;
}

// The ids are taken by value because a coroutine outlives the expression that started it; its own
// copy stays valid while it waits for the popup to close.
engine::Task<> UseCase_OpenChest::ShowRewardGetAsync(std::vector<int32_t> getRewardIds) {
    IRewardGetUI* popup = Screens::Find<IRewardGetUI>();
    if (!popup) co_return;
    popup->ClearUI();
    for (int32_t id : getRewardIds) popup->AddReward(id, BigInteger(1));
    popup->Show();
    // The popup is looked up again at each check instead of being kept as a pointer, so a popup
    // that has gone away meanwhile counts as closed.
    const std::function<bool()> open = [] {
        const IRewardGetUI* shown = Screens::Find<IRewardGetUI>();
        return shown && shown->IsShown();
    };
    // Ends with the use cases' object, which the rest of the opening runs on.
    co_await engine::Tasks::WaitWhile(open, engine::FramePhase::BeforeUpdate, UseCasesToken(main));
}

}  // namespace solvane
