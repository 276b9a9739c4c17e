/*
 * Handles soldiers whose life has ended: it lists them, shows a record screen for one after
 * another and carries out the player's choice to bury, make immortal or revive.
 * SetTargetsAndEvaluateRecord fills the target list, ShowUniqueRecordUIAsync walks through it and
 * fills rewardsCache for the soldier on screen, and a burial pays out what that cache holds. The
 * choices end by hiding the record screen, which is what lets the walk go on. Because the flows
 * wait for screens and ads, they test life_ after waiting before they use the object again.
 */
#include "app/usecases/UseCase_ViewUniqueRecord.h"

#include <exception>
#include <functional>
#include <string>

#include "actions/ActionRecords.h"
#include "app/Bar.h"
#include "app/Main.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/BarScreens.h"
#include "app/screens/RosterScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_ViewBar.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "items/RewardManager.h"
#include "masterdata/BarLevelTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/RewardBase.h"
#include "masterdata/ShopTable.h"
#include "modes/IGameMode.h"
#include "save/BarData.h"
#include "save/ConsumeData.h"
#include "save/FlagType.h"
#include "save/OnePlayData.h"
#include "save/OnePlayUniqueSoldierData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "soldiers/BarLogic.h"
#include "soldiers/UniqueAbilityLogic.h"
#include "soldiers/UniqueInheritanceLogic.h"

namespace solvane {

namespace {

constexpr int32_t kRecordShopIdImmortalPotion = 9009;
constexpr int32_t kSophieRecruitCounter = 10;

UniqueSoldierIndexData& RecordIndex() {
    return Mgr::Save().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
}
PlayData& RecordPlay() {
    return Mgr::Save().Get<PlayData>(SaveRecordSlot::play);
}
ConsumeData& RecordConsume() {
    return Mgr::Save().Get<ConsumeData>(SaveRecordSlot::consume);
}
BarData& RecordBar() {
    return Mgr::Save().Get<BarData>(SaveRecordSlot::bar);
}

// Recognises the one soldier whose id is stored as sophieUniqueId. ShowUniqueRecordUIAsync does
// not offer revival for this soldier, and the burial resets the related story state.
bool IsRecordStorySoldier(const UniqueSoldierData& data) {
    const UniqueSoldierIndexData& index = RecordIndex();
    return index.HasSophie() && index.sophieUniqueId == data.UniqueId();
}

}  // namespace

// Kept in the coroutines' frames, so it needs linkage.
namespace unique_record_guards {

// Lowers the burial flag however the coroutine ends: a refusal, an error or the normal finish. The
// flag is a member of the use case, so it is written only while life has not expired.
struct BuryGuard {
    std::weak_ptr<int> life;
    bool* flag;
    ~BuryGuard() {
        if (!life.expired()) *flag = false;
    }
};

// Ties the lock to the scope, so an early co_return or an exception also unlocks the UI. Without a
// UI manager it does nothing.
struct UiLock {
    UIManager* ui = nullptr;
    explicit UiLock(UIManager* manager) : ui(manager) {
        if (ui) ui->Lock();
    }
    ~UiLock() {
        if (ui) ui->Unlock();
    }
};

}  // namespace unique_record_guards

void UseCase_ViewUniqueRecord::Setup(Main* mainRoot) {
    main = mainRoot;
    // State from an earlier session is dropped, so a burial or reward list left over from before
    // cannot affect the first record shown.
    isConfirmingBury = false;
    targetUniqueDataList.clear();
    rewardsCache.Clear();
    if (auto* screen = Screens::Find<IUniqueSoldierRecordUI>()) {
        IUniqueSoldierRecordUI::Actions actions;
        actions.bury = [this](UniqueSoldierData& d, const RecordData& r, bool choice) {
            ConfirmBuryUniqueSoldier(d, r, choice);
        };
        actions.immortal = [this](UniqueSoldierData& d, bool potion, bool payDia) {
            MakeImmortalUniqueSoldier(d, potion, payDia);
        };
        actions.revive = [this](UniqueSoldierData& d) {
            ResuscitateUniqueSoldierAsync(d).Forget();
        };
        screen->SetAction(std::move(actions));
    }
}

IGameMode* UseCase_ViewUniqueRecord::currentMode() const {
    return main && main->world ? main->world->currentMode : nullptr;
}

// Picks the soldiers of the formation who need a record. The returned list is the member itself,
// which the next call to either overload clears.
std::vector<UseCase_ViewUniqueRecord::Target>&
UseCase_ViewUniqueRecord::SetTargetsAndEvaluateRecord(
    const std::vector<std::optional<OnePlayUniqueSoldierData>>& slots) {
    targetUniqueDataList.clear();
    UniqueSoldierIndexData& index = RecordIndex();
    IGameMode* mode = currentMode();
    for (const auto& slot : slots) {
        if (!slot || !slot->isExist()) continue;
        UniqueSoldierData* soldier = nullptr;
        if (!index.TryLoadSoldierData(slot->uniqueId, soldier) || soldier == nullptr) continue;
        const bool keptAlive = (mode && mode->IsImmortal(soldier)) || soldier->Alive();
        const bool lives = soldier->IsImmortal() || !UniqueAbilityLogic::IsLifeSpanOver(*soldier);
        // Skipped only if both tests hold. A soldier who is alive but whose life span is over gets
        // a record, and so does a dead one with span left. Being immortal himself settles the life
        // span test but not the alive test.
        if (keptAlive && lives) continue;
        targetUniqueDataList.push_back(
            {soldier,
             std::make_shared<RecordData>(UniqueInheritanceLogic::EvaluateRecordData(*soldier))});
    }
    return targetUniqueDataList;
}

// Takes the given entries as they are, without asking whether the soldiers are alive; only entries
// that are empty or cannot be loaded are left out.
std::vector<UseCase_ViewUniqueRecord::Target>&
UseCase_ViewUniqueRecord::SetTargetsAndEvaluateRecord(
    const std::vector<std::shared_ptr<UniqueSoldierIndexDataIndex>>& entries) {
    targetUniqueDataList.clear();
    UniqueSoldierIndexData& index = RecordIndex();
    for (const auto& entry : entries) {
        UniqueSoldierData* soldier = nullptr;
        if (!entry || !index.TryLoadSoldierData(entry->UniqueId(), soldier) || soldier == nullptr)
            continue;
        targetUniqueDataList.push_back(
            {soldier,
             std::make_shared<RecordData>(UniqueInheritanceLogic::EvaluateRecordData(*soldier))});
    }
    return targetUniqueDataList;
}

engine::Task<> UseCase_ViewUniqueRecord::ShowUniqueRecordUIAsync(bool canResuscitate,
                                                                 bool hasBuryChoice) {
    const std::weak_ptr<int> life = life_;
    // A copy: a burial started from the list may set new targets while this loop runs.
    const std::vector<Target> targets = targetUniqueDataList;
    for (const Target& target : targets) {
        if (life.expired()) co_return;
        UniqueSoldierData& soldier = *target.soldier;
        // The cache holds one soldier's rewards at a time. It must be emptied and refilled before
        // the screen opens, since the burial shows and pays whatever it contains.
        rewardsCache.Clear();
        UniqueInheritanceLogic::Random random = UniqueInheritanceLogic::CreateRandom(soldier);
        UniqueInheritanceLogic::EvaluateInheritanceStatusRewards(soldier, *target.record, random,
                                                                 rewardsCache);
        const bool revive = canResuscitate && !IsRecordStorySoldier(soldier);
        IUniqueSoldierRecordUI* screen = Screens::Find<IUniqueSoldierRecordUI>();
        if (screen == nullptr) {
            // Nobody to choose: the soldier is buried as it stands.
            co_await ConfirmBuryUniqueSoldierAsync(soldier, false);
            continue;
        }
        screen->Clear();
        screen->Show();
        co_await screen->UpdateUIAsync(soldier, *target.record, revive, hasBuryChoice);
        // Waits until the record screen is closed by whichever choice was made. The test also
        // turns false when the use case is gone; the wait then ends and the check at the top of
        // the loop leaves.
        const std::function<bool()> open = [life] {
            if (life.expired()) return false;
            auto* shown = Screens::Find<IUniqueSoldierRecordUI>();
            return shown != nullptr && shown->IsShown();
        };
        co_await engine::Tasks::WaitWhile(open);
    }
}

// Entry for the screen's button. The record itself is not needed, because the rewards worked out
// from it are already in rewardsCache.
void UseCase_ViewUniqueRecord::ConfirmBuryUniqueSoldier(UniqueSoldierData& data,
                                                        const RecordData& recordData,
                                                        bool hasChoice) {
    (void)recordData;
    ConfirmBuryUniqueSoldierAsync(data, hasChoice).Forget();
}

engine::Task<> UseCase_ViewUniqueRecord::ConfirmBuryUniqueSoldierAsync(UniqueSoldierData& data,
                                                                       bool hasChoice) {
    // A second tap while a burial is waiting on its screens ends here; otherwise the same rewards
    // could be paid twice.
    if (isConfirmingBury) co_return;
    isConfirmingBury = true;
    unique_record_guards::BuryGuard guard{life_, &isConfirmingBury};
    const std::weak_ptr<int> life = life_;
    try {
        PlayData& play = RecordPlay();
        // Set before the question is asked, so it stays set in memory even if the player declines.
        if (play.flag.IsFalse(FlagType::UniqueSoldierFirstDead))
            play.flag.SetOn(FlagType::UniqueSoldierFirstDead);
        if (hasChoice) {
            if (auto* confirm = Screens::Find<IUniqueBuryConfirmUI>()) {
                std::string text = MasterText::Format("unique-chara-bury-confirm", {data.Name()});
                const bool ok = co_await confirm->ConfirmAsync(rewardsCache, std::move(text));
                if (life.expired() || !ok) co_return;
            }
        }
        // Taken before the reward screens, since the burial at the end removes the soldier's
        // record and needs just the id.
        const int32_t uniqueId = data.UniqueId();
        int32_t addExp = 0;
        auto* rewardsUI = Screens::Find<IRewardGetMultipleUI>();
        if (rewardsUI) rewardsUI->ClearUI();
        rewardsCache.ForEach([&](const MergedRewardList::Row& row) {
            if (!row || !row->reward) return;
            if (rewardsUI) rewardsUI->AddReward(row->reward->rewardId, BigInteger(row->size));
            // Bar experience is summed apart from the other rewards, because the animation and the
            // new bar level need it before anything is credited.
            if (row->reward->rewardType == RewardType::BarExp) addExp += row->size;
        });
        BarData& bar = RecordBar();
        const int32_t barExp = bar.barExp;
        if (rewardsUI) co_await rewardsUI->ShowAndLevelUpBarAnimationAsync(barExp, addExp);
        if (life.expired()) co_return;
        BarLogic::Rewards barLevelRewards;
        int32_t newBarLevel = RecordBar().barLevel;
        // The level is looked up from the total to come. With 80 experience and rewards of 15 and
        // 10, addExp is 25 and the table is asked for 105. A result that is missing or not higher
        // leaves the level as it is and gives no level rewards.
        const BarLevelMaster* reached = Mgr::Master().barLevelTable.FindFromExp(barExp + addExp);
        if (reached && reached->level > newBarLevel) {
            const int32_t oldLevel = newBarLevel;
            newBarLevel = reached->level;
            barLevelRewards = BarLogic::CalcBarLevelRewards(oldLevel, newBarLevel);
            if (auto* levelUp = Screens::Find<IBarLevelUpUI>()) {
                levelUp->ClearUI();
                levelUp->SetLevel(oldLevel, newBarLevel);
                for (const auto& [rewardId, count] : barLevelRewards)
                    levelUp->AddReward(rewardId, BigInteger(count));
                co_await levelUp->ShowAsync();
                if (life.expired()) co_return;
            }
        }
        // The save is changed only after the screens have closed. If the flow ends during one of
        // them, the soldier and the rewards remain as they were.
        BuryUniqueSoldier(uniqueId, rewardsCache, barLevelRewards, newBarLevel);
        if (auto* screen = Screens::Find<IUniqueSoldierRecordUI>()) screen->Hide();
        if (main && main->bar)
            if (auto* viewBar = main->bar->GetUseCase<UseCase_ViewBar>())
                viewBar->UpdateBarListUI();
        if (IGameMode* mode = currentMode()) mode->OnCurrencyChanged(CurrencyType::Dia);
    } catch (const std::exception& e) {
        // Cancellation is passed on so that the task ends as cancelled; other errors are logged
        // and stop here. The guard lowers the flag in both cases, so another burial can be
        // started.
        if (engine::detail::IsCancellation(std::current_exception())) throw;
        engine::Log::ErrorF("UseCase_ViewUniqueRecord: the burial failed: {}", e.what());
    }
}

// Writes the whole burial as one transaction: the rewards, the removal of the soldier and the new
// bar level are committed together. The caller must pass the level rewards that belong to
// newBarLevel, since nothing is recalculated here.
void UseCase_ViewUniqueRecord::BuryUniqueSoldier(
    int32_t uniqueId, const MergedRewardList& rewards,
    const DefaultDictionary<CryptoInt, CryptoInt>& barLevelRewards, int32_t newBarLevel) {
    SaveManager& save = Mgr::Save();
    auto transaction = save.Transaction();
    RewardManager& rewardManager = Mgr::Reward();
    rewards.ForEach([&](const MergedRewardList::Row& row) {
        if (row && row->reward) rewardManager.AddReward(*row->reward, BigInteger(row->size));
    });
    UniqueSoldierIndexData& index = RecordIndex();
    // The id goes onto the list of the dead first, then the soldier leaves the formations, and the
    // record itself is removed last, so no formation is left naming a record that is gone.
    index.AddDeadUniqueSoldier(uniqueId);
    index.RemoveSoldiersFromAllFormingData(uniqueId);
    index.RemoveUniqueSoldierAndSave(uniqueId);
    PlayData& play = RecordPlay();
    BarData& bar = RecordBar();
    // Burying this soldier resets the story: the stored id becomes -1, three flags are cleared and
    // the recruit counter starts again at 10. The index is saved once more because the id changed
    // after the removal had already saved it.
    if (index.sophieUniqueId == uniqueId) {
        index.sophieUniqueId = -1;
        play.flag.SetOff(FlagType::MeetSophie);
        play.flag.SetOff(FlagType::SophieDetail);
        play.flag.SetOff(FlagType::BartenderSilent);
        bar.currentRecruitSophie = kSophieRecruitCounter;
        index.Save(false);
    }
    for (const auto& [rewardId, count] : barLevelRewards) {
        // A reward id without a master row is logged and passed over, so one bad entry does not
        // stop the rest of the burial.
        if (const RewardBase* row = Mgr::Master().FindRewardById(rewardId))
            rewardManager.AddReward(*row, BigInteger(count));
        else
            engine::Log::ErrorF("the bar level reward {} is not in the master data",
                                static_cast<int32_t>(rewardId));
    }
    bar.barLevel = newBarLevel;
    // Saved after the last reward and the new level have been applied, and before the commit, so
    // the transaction contains the final values of these records.
    play.Save(false);
    RecordConsume().Save(false);
    bar.Save(false);
    transaction.Commit();
    engine::Log::InfoF("UniqueRecord: buried id {}, bar level {}, bar experience {}", uniqueId,
                       newBarLevel, static_cast<int32_t>(bar.barExp));
}

void UseCase_ViewUniqueRecord::MakeImmortalUniqueSoldier(UniqueSoldierData& data,
                                                         bool useImmortalPotion, bool isPayDia) {
    (void)isPayDia;
    // The shop entry is needed on the potion route as well, because the confirmation shows its
    // reward. Without it nothing is offered.
    const ShopMaster* shop = Mgr::Master().GetShopMaster(kRecordShopIdImmortalPotion);
    if (shop == nullptr) {
        engine::Log::ErrorF("the immortal potion's shop entry {} is missing",
                            kRecordShopIdImmortalPotion);
        return;
    }
    const BigInteger price = shop->CalcPrice();
    if (RecordConsume().immortalPotion < 1 && RecordPlay().dia < price) return;
    UniqueSoldierData* soldier = &data;
    // The price is captured by value, so the amount paid is the one that was worked out for the
    // confirmation, even if the shop's price changes meanwhile.
    const std::function<void()> onOk = [this, soldier, price, useImmortalPotion] {
        MakeImmortalUniqueSoldierAsync(*soldier, price, useImmortalPotion).Forget();
    };
    auto* confirm = Screens::Find<IBuyConfirmUI>();
    // With no confirmation screen the action runs straight away instead of being dropped.
    if (confirm == nullptr) {
        onOk();
        return;
    }
    const std::string text = MasterText::Format(
        useImmortalPotion ? "use-immortal-potion" : "pay-dia-immortal", {data.Name()});
    confirm
        ->ShowAsync(text, useImmortalPotion ? CurrencyType::ImmortalPotion : CurrencyType::Dia,
                    useImmortalPotion ? 1 : price.ToInt(), shop->rewardId, onOk)
        .Forget();
}

// The price is a copy kept in the coroutine's frame, while data is a reference and must stay valid
// until the effect has finished.
engine::Task<> UseCase_ViewUniqueRecord::MakeImmortalUniqueSoldierAsync(UniqueSoldierData& data,
                                                                        BigInteger price,
                                                                        bool useImmortalPotion) {
    const std::weak_ptr<int> life = life_;
    SaveManager& save = Mgr::Save();
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    {
        // The soldier and what paid for it land together or not at all.
        auto transaction = save.Transaction();
        // These three changes also take the soldier off future lists: alive passes the first test
        // in SetTargetsAndEvaluateRecord and immortal the life span test. The time of death is
        // cleared to match.
        data.SetIsImmortal(true);
        data.SetAlive(true);
        data.deathAt = DateTime();
        RecordIndex().SaveSoldier(data.UniqueId(), false);
        if (useImmortalPotion) {
            Utils::ConsumeCurrency(CurrencyType::ImmortalPotion, BigInteger(1),
                                   one ? &one->stats : nullptr, -1);
            RecordConsume().Save(false);
        } else {
            Utils::ConsumeCurrency(CurrencyType::Dia, price, one ? &one->stats : nullptr, -1);
            RecordPlay().Save(false);
        }
        transaction.Commit();
    }
    // Each way of paying has its own display to refresh: the potion count in the bar list, or the
    // currency display through the mode.
    if (useImmortalPotion) {
        if (auto* list = Screens::Find<IBarListUI>())
            list->UpdateImmortalPotionNum(RecordConsume().immortalPotion);
    } else if (mode) {
        mode->OnCurrencyChanged(CurrencyType::Dia);
    }
    engine::Log::InfoF("UniqueRecord: id {} made immortal with {}", data.UniqueId(),
                       useImmortalPotion ? "a potion" : "dia");
    if (auto* effect = Screens::Find<IImmortalGetUI>())
        co_await effect->WaitForImmortalEffect(data);
    if (life.expired()) co_return;
    if (auto* screen = Screens::Find<IUniqueSoldierRecordUI>()) screen->Hide();
}

// Revives a soldier in return for a watched ad. An ad that was not watched to the end leaves him
// unchanged and the record screen open, so another choice is still possible.
engine::Task<> UseCase_ViewUniqueRecord::ResuscitateUniqueSoldierAsync(UniqueSoldierData& data) {
    const std::weak_ptr<int> life = life_;
    if (main == nullptr) co_return;
    const auto [watched, usedKey] = co_await main->WatchMovieAd(AdsType::Treasure, false);
    (void)usedKey;
    if (life.expired() || !watched) co_return;
    // Held until the coroutine ends, so the UI stays locked through the toast and the delay, and
    // the record's other choices cannot be taken in between.
    unique_record_guards::UiLock lock(Mgr::UIOrNull());
    data.SetAlive(true);
    data.deathAt = DateTime();
    ShowMiddleToast(MasterText::Format("toast-revive-msg", {data.Name()}), 2.0f);
    engine::Log::InfoF("UniqueRecord: id {} revived", data.UniqueId());
    co_await engine::Tasks::Delay(2000);
    if (life.expired()) co_return;
    // Closing the screen is the signal ShowUniqueRecordUIAsync waits for before it turns to the
    // next soldier.
    if (auto* screen = Screens::Find<IUniqueSoldierRecordUI>()) screen->Hide();
}

}  // namespace solvane
