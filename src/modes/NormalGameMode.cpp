/*
 * Carries a dungeon run from set-up to payout: it builds the calculator and run record, seeds the
 * start coins, registers the record for saving and turns the reached depth into chests and
 * currency. The hard mode reuses most of this code, because the shared methods ask virtuals such
 * as routeType, InitialCoin and returnCurrencyType for whatever differs. Registration in
 * OnDataLoadInner is undone in OnFinishInner, which an override must therefore still call. Lasting
 * progress lives in PlayData, while values of the current run live in OnePlayData.
 */
#include "modes/NormalGameMode.h"

#include "engine/audio/AudioMixer.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/StageTable.h"
#include "modes/ChestDrops.h"
#include "modes/NormalLevelCalc.h"
#include "modes/RebirthRewards.h"
#include "save/ConfigData.h"
#include "save/ElapsedTime.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane {

namespace {

float AbilityF(AbilityType type) {
    return static_cast<float>(Mgr::Ability().Get(type));
}

// value x (ability + 100) / 100, the sum as a float.
BigInteger WithAbility(const BigInteger& value, AbilityType type) {
    // An ability of 20 turns 600 into 600 x 120 / 100 = 720; an ability of 0 leaves the value
    // unchanged.
    return value * (AbilityF(type) + 100.0f) / 100;
}

void SwitchMixer(const char* snapshot) {
    // Does nothing when there is no mixer or no snapshot of that name, so a mode can start and
    // finish without audio.
    if (engine::AudioMixer* mixer = Mgr::MixserOrNull())
        if (engine::AudioMixerSnapshot* s = mixer->FindSnapshot(snapshot)) s->TransitionTo(0);
}

PlayData& Play() {
    return Mgr::Save().Get<PlayData>(SaveRecordSlot::play);
}

}  // namespace

std::unique_ptr<AbstractLevelCalc> NormalGameMode::ConstructLevelCalculator() {
    return std::make_unique<NormalLevelCalc>(this);
}

std::unique_ptr<OnePlayData> NormalGameMode::ConstructOnePlayData() {
    return std::make_unique<OnePlayData>();
}

const StageTable* NormalGameMode::LoadStageTable() {
    // The table stays owned by the master data; the mode only gets a pointer to it.
    return &MasterManager::Current().GetStageTable(routeType());
}

const MainGoalTable* NormalGameMode::LoadMainGoalTable() {
    return &MasterManager::Current().mainGoalTable;
}

void NormalGameMode::SetupOnOneDataInitialized(OnePlayData& onePlayData) {
    // The two bonuses compound: 600 coins with 50 and 10 become 900 and then 990, not 960.
    BigInteger coins = WithAbility(InitialCoin(), AbilityType::ReturnCoinUp);
    onePlayData.stats.coin = WithAbility(coins, AbilityType::ReturnCoinUp2p);
}

void NormalGameMode::OnDataLoadInner(OnePlayData& onePlayData) {
    Mgr::Save().RegisterOnePlayData(&onePlayData);
}

// The route test keeps a derived mode on another route from switching to this snapshot if it
// inherits the method.
void NormalGameMode::OnStartInner(Main*) {
    // The goal screen, the footer and the header displays refresh themselves with the HUD.
    if (routeType() == AcquisitionRouteType::Normal) SwitchMixer("Normal");
}

void NormalGameMode::OnFinishInner(Main*) {
    PlayData& play = Play();
    play.flag.SetOff(FlagType::ForestDefenderStartViewed);
    play.flag.SetOff(FlagType::ForestDefenderDeadViewed);
    // Reads MaxDepth directly and not through MaxDepthCategoryOfPlayData, so the end of a hard run
    // tests the normal dungeon's depth as well.
    if (play.flag.IsFalse(FlagType::UnlockSecretBoss) &&
        play.playStats.GetValue(PlayStatsCategory::MaxDepth) >= 300)
        play.flag.SetOn(FlagType::UnlockSecretBoss);
    Mgr::Save().UnRegisterOnePlayData();
}

void NormalGameMode::CalcServerTimeDiff(int32_t milliSecs) {
    PlayData& play = Play();
    // Only a timer above zero is adjusted, so a clock difference can't start one that stands at
    // zero. The run's timer needs the extra null test because there may be no current run.
    if (static_cast<int32_t>(play.timeAttackMilisec) > 0)
        AddClampedMillisecs(play.timeAttackMilisec, milliSecs);
    if (OnePlayData* run = one();
        run && static_cast<int32_t>(run->dungeon.secretBattleMilisec) >= 1)
        AddClampedMillisecs(run->dungeon.secretBattleMilisec, milliSecs);
}

std::pair<std::vector<int32_t>, BigInteger> NormalGameMode::CalculateReturnChestNumbers(
    int32_t depth) const {
    auto result = stageTable() ? stageTable()->CalculateReturnChestNumbers(this, depth)
                               : std::pair<std::vector<int32_t>, BigInteger>{};
    // Without a stage table the list is empty. Resizing gives each chest kind a slot, which the
    // unchecked indexing below and in CalculateResultRewards depends on.
    result.first.resize(static_cast<std::size_t>(SolvaneConst::ChestTypeNumber), 0);
    // A fresh roll is made per call, so two calls for the same depth can return different counts.
    if (ChestDrops::PercentRoll(AbilityF(AbilityType::ReturnAF_IllusionUpAddition)))
        result.first[static_cast<std::size_t>(ChestSampleType::AFEpic)] += 1;
    return result;
}

// Works out the rewards without writing to PlayData: flags to be set are only collected in
// rewards.flags.
RebirthRewards NormalGameMode::CalculateResultRewards(int32_t depth, bool isReturn) {
    RebirthRewards rewards;
    auto [counts, amount] = CalculateReturnChestNumbers(depth);
    auto at = [&](ChestSampleType t) -> int32_t& { return counts[static_cast<std::size_t>(t)]; };
    PlayData& play = Play();
    if (isReturn) {
        at(ChestSampleType::AFNormal) += static_cast<int32_t>(AbilityF(AbilityType::ReturnAF));
        at(ChestSampleType::AFUncommon) +=
            static_cast<int32_t>(AbilityF(AbilityType::ReturnAF_Uncommon));
        // The FirstReturn chest is due while its flag is off. It is due again if the flag is on
        // but no such chest is recorded and the TimeAttack ability is 0. The size test comes first
        // because the recorded list may be shorter than the index.
        const std::size_t firstReturn = static_cast<std::size_t>(ChestSampleType::FirstReturn);
        const bool noFirstReturnChest =
            firstReturn >= play.chestType2Number.size() ||
            static_cast<int32_t>(play.chestType2Number[firstReturn]) == 0;
        if (play.flag.IsFalse(FlagType::FirstReturnAF) ||
            (noFirstReturnChest && Mgr::Ability().Get(AbilityType::TimeAttack) == 0)) {
            rewards.flags.insert(FlagType::FirstReturnAF);
            at(ChestSampleType::FirstReturn) += 1;
        }
        amount = WithAbility(amount, returnCurrencyUpType());
    }
    // Applies to runs that end without a return too. The order of steps matters: 100 with an
    // ability of 20 becomes 120, then about 144, and the flat 500 below is added last,
    // unmultiplied, for about 644.
    if (OnePlayData* run = one(); run && run->stats.isShowReturnGemAds)
        amount = amount * static_cast<double>(1.2f);
    // isReturn is not consulted, so the bonus goes to the first result for which the mode's flag
    // is still off, however the run ended.
    rewards.firstRebirth = play.flag.IsFalse(FirstReturnFlag());
    if (rewards.firstRebirth) {
        amount += 500;
        rewards.flags.insert(FirstReturnFlag());
    }
    // With neither flag set the result carries a FirstDead chest, with only the first set a
    // SecondDead chest, and with both set neither.
    if (play.flag.IsTrue(FlagType::FirstAFAfterRebirth)) {
        if (play.flag.IsFalse(FlagType::SecondAFAfterRebirth)) {
            at(ChestSampleType::SecondDead) += 1;
            rewards.flags.insert(FlagType::SecondAFAfterRebirth);
        }
    } else {
        at(ChestSampleType::FirstDead) += 1;
        rewards.flags.insert(FlagType::FirstAFAfterRebirth);
    }
    // The currency entry is written even for a zero amount, whereas chest kinds with a count of
    // zero get no entry.
    rewards.rewardIds[RewardTypeExtensions::ToRewardId(returnCurrencyType(), 0)] = amount;
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] >= 1)
            rewards.rewardIds[ChestSampleTypeExtensions::ToRewardId(
                static_cast<ChestSampleType>(static_cast<int32_t>(i)))] = BigInteger(counts[i]);
    return rewards;
}

// --- hard ---------------------------------------------------------------------------------------

std::unique_ptr<AbstractLevelCalc> HardGameMode::ConstructLevelCalculator() {
    // Passes the start coins before any ability bonus, so hard prices don't rise with the player's
    // ReturnCoinUp abilities.
    return std::make_unique<HardLevelCalc>(this, InitialCoin());
}

void HardGameMode::OnFirstLaunched() {
    AbstractGameMode::OnFirstLaunched();
    // Requires the run record to exist already, as the pointer is dereferenced untested.
    OnePlayData& run = *one();
    run.dungeon.SetInitialDepth(3);
    SaveManager& save = Mgr::Save();
    PlayData& play = save.Get<PlayData>(SaveRecordSlot::play);
    // The unlock and the save happen only while the hero is still locked; later hard runs skip
    // them.
    if (!play.flag.IsCharacterUnlocked(HardHeroIndex)) {
        play.flag.SetCharacterUnlocked(HardHeroIndex, true);
        save.Get<ConfigData>(SaveRecordSlot::config).SetCharacterLocked(HardHeroIndex, false);
        play.Save(true);
    }
    auto& levels = run.chara.playerLevels;
    // Index 20 needs at least 21 entries; added ones start at level 0.
    if (levels.size() <= static_cast<std::size_t>(HardHeroIndex))
        levels.resize(static_cast<std::size_t>(HardHeroIndex) + 1, 0);
    // Overwrites any level already there: an ability bonus of 5 starts the hero at 305.
    levels[static_cast<std::size_t>(HardHeroIndex)] = static_cast<int32_t>(
        HardHeroBaseLevel + Mgr::Ability().Get(HardHeroIndex, AbilityType::SolderLevel, false));
}

void HardGameMode::OnStartInner(Main*) {
    // The hard tint volume and the header emerald display come with the presentation and HUD.
    const bool storyDone = Play().flag.IsTrue(FlagType::StoryHardStage7);
    // Once the StoryHardStage7 flag is on, hard runs use the normal mix.
    SwitchMixer(storyDone ? "Normal" : "Hard");
}

void HardGameMode::OnFinishInner(Main* mainRoot) {
    NormalGameMode::OnFinishInner(mainRoot);
    // Undoes the switch made at the start, so the Hard snapshot doesn't outlast the run.
    SwitchMixer("Normal");
}

}  // namespace solvane
