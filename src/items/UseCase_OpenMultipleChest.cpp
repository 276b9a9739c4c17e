/*
 * Runs one multiple-draw opening of a chest: rewards are drawn one at a time until a retention
 * roll fails, kept in memory during the run and granted together in a single transaction at its
 * end. Because nothing is granted while drawing, rewardId2level counts the pending copies, and the
 * weights are recomputed from saved plus pending copies so that maxed artifacts drop out of the
 * Other pool. The screen steers the loop only through the flags nextClick_ and skip_. Setup has to
 * supply main first, or OpenAsync returns without drawing.
 */
#include "app/usecases/UseCase_OpenMultipleChest.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/ChestScreens.h"
#include "app/usecases/UseCase_OpenChest.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "items/ChestFlowParts.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "save/CachedData.h"
#include "save/PlayData.h"

namespace solvane {

void UseCase_OpenMultipleChest::Setup(Main* mainRoot) {
    main = mainRoot;
    chosenRewards.clear();
    rewardId2level.clear();
    if (auto* screen = Screens::Find<ISecretBossRewardUI>()) screen->Setup(mainRoot);
}

// Half of the mean run length 1 / (1 - rate), rounded up and never below 3. A rate of 0.875 gives
// 0.5 / 0.125 = 4; a rate of 0.5 gives 1, which is raised to 3. Rates of 1 or more count as 0,
// which keeps the divisor above zero.
int UseCase_OpenMultipleChest::MinimumDraws(float defaultRetentionRate) {
    const float rate = defaultRetentionRate >= 1.0f ? 0.0f : defaultRetentionRate;
    const float ceiling = std::ceil(0.5f / (1.0f - rate));
    return std::max(3, static_cast<int>(ceiling));
}

// Stands in whenever sampling produces nothing. It can itself be null, for example without master
// data, so callers of the sampling methods still have to handle a null reward.
const RewardBase* UseCase_OpenMultipleChest::Fallback() const {
    const MasterManager* master = Mgr::MasterOrNull();
    return master ? master->FindRewardById(kFallbackRewardId) : nullptr;
}

// Resolves a chest kind to its sampler and draws from it. The kind -1 returns null directly; when
// that happens in a nested call, the outer overload turns the null into Fallback(). Without main
// the sampler stays null, which also ends in Fallback().
const RewardBase* UseCase_OpenMultipleChest::SampleArtifactOnce(int openChestType,
                                                                engine::RandomGenerator* random) {
    if (openChestType == -1) return nullptr;
    RewardSampler* sampler = nullptr;
    if (main && main->useCase) main->useCase->openChest.TryGetSampler(openChestType, sampler);
    return SampleArtifactOnce(sampler, random);
}

// Draws the reward type first, then a reward of that type. When this chest has nothing to offer
// for the type, the draw starts over in an alternative chest kind through the other overload, so
// the two call each other until a kind yields a reward, has no sampler or is -1.
const RewardBase* UseCase_OpenMultipleChest::SampleArtifactOnce(RewardSampler* sampler,
                                                                engine::RandomGenerator* random) {
    if (!sampler) return Fallback();
    const RewardBase* reward = nullptr;
    switch (sampler->SampleRewardType(random)) {
        case RewardSampler::ChestRewardType::Material:
            reward = sampler->SampleMaterial(random);
            break;
        case RewardSampler::ChestRewardType::Other:
            reward = sampler->HasOtherReward()
                         ? sampler->SampleOthers(random)
                         : SampleArtifactOnce(static_cast<int>(sampler->AlternativeType()), random);
            break;
        case RewardSampler::ChestRewardType::GeneralAF: {
            // The rarity is fixed before checking for stock. If no artifact of it is left, the
            // alternative kind belonging to that rarity makes a whole new draw, including its own
            // reward type and rarity.
            const int rarity = sampler->SampleArtifactRarity(random);
            reward = sampler->GetAfCount(rarity) > 0
                         ? sampler->SampleArtifact(rarity, random)
                         : SampleArtifactOnce(static_cast<int>(sampler->GetAlternativeType(
                                                  static_cast<RarityType>(rarity))),
                                              random);
            break;
        }
        default:
            break;
    }
    return reward ? reward : Fallback();
}

// Recomputes the weights of the Other rewards and the split between reward types. It starts from
// the master row each time, not from earlier overrides, so repeated calls during a run do not
// compound.
void UseCase_OpenMultipleChest::OverrideRewardTypeWAM(RewardSampler& sampler) {
    sampler.CheckDirty();
    const ChestSampleMaster& row = sampler.Master();
    const PlayData* play = chestflow::Play();
    const MasterManager* master = Mgr::MasterOrNull();
    float available = 0;
    float total = 0;
    for (std::size_t i = 0; i < row.otherIds.size(); ++i) {
        const int32_t id = row.otherIds[i];
        if (id == -1) continue;
        const float weight = i < row.otherW.size() ? row.otherW[i] : 0.0f;
        total += weight;
        const ArtifactMaster* artifact = nullptr;
        if (!master || !master->TryGetRewardById(id, artifact) || !artifact) continue;
        const int owned = play ? play->GetSize(id) : 0;
        const auto found = rewardId2level.find(id);
        const int drawn = found != rewardId2level.end() ? found->second : 0;
        // Copies drawn in this run are not in PlayData yet, so both counts are needed. With
        // maxLevel 5, 3 owned and 2 drawn, 5 < 5 is false and the reward's weight becomes 0.
        const bool stillAvailable = owned + drawn < artifact->maxLevel;
        sampler.OverrideOtherRewardWAM(static_cast<int>(i), stillAvailable ? weight : 0.0f);
        if (stillAvailable) available += weight;
    }
    // Guards the divisions by total: a chest without Other weights keeps its type weights.
    // Otherwise the Other share shrinks with what is still available; an available weight of 3 out
    // of 4 leaves three quarters of row.otherWeight.
    if (total != 0)
        sampler.OverrideRewardTypeWAM(-1, (1 - available / total) + row.artifactWeight,
                                      available * row.otherWeight / total);
}

// Draws, grants and then waits for the screen to close. chooseRewardIds and random are held by
// reference across suspensions, so they must outlive the task. Ids are appended to chooseRewardIds
// without clearing what it already holds.
engine::Task<> UseCase_OpenMultipleChest::OpenAsync(int openChestType,
                                                    std::vector<int32_t>& chooseRewardIds,
                                                    engine::RandomGenerator& random) {
    chosenRewards.clear();
    rewardId2level.clear();
    RewardSampler* sampler = nullptr;
    if (!main || !main->useCase || !main->useCase->openChest.TryGetSampler(openChestType, sampler))
        co_return;
    UseCase_OpenChest& openChest = main->useCase->openChest;
    // Needed before the first draw, so that rewards already at their maximum in the save are
    // excluded from the start.
    OverrideRewardTypeWAM(*sampler);

    // Reset before the callbacks are installed, so a click or skip from an earlier run cannot
    // trigger a draw in this one.
    nextClick_ = false;
    skip_ = false;
    ISecretBossRewardUI* screen = Screens::Find<ISecretBossRewardUI>();
    if (screen) {
        screen->SetCallbacks([this] { nextClick_ = true; }, [this] { skip_ = true; });
        screen->UpdateUI(*sampler);
        screen->StartDrawFlow();
        screen->Show();
    } else {
        skip_ = true;  // nobody draws by hand without the screen
    }

    float rate = sampler->DefaultRetentionRate();
    if (rate >= 1.0f) {
        // Hardening: a run with a retention of 1 or more would never end.
        engine::Log::Error("UseCase_OpenMultipleChest: chest kind " +
                           std::to_string(openChestType) + " has a retention rate of " +
                           std::to_string(rate) + "; the run goes on with 0");
        rate = 0.0f;
    }
    // BinaryChoose100A takes a percentage, so a rate of 0.75 becomes 75.
    const float retention = rate * 100.0f;
    const int minimum = MinimumDraws(rate);
    int size = 0;
    const PlayData* play = chestflow::Play();
    while (true) {
        // Once skip_ is set the loop no longer suspends, and the remaining draws run through in
        // one go.
        if (!skip_) {
            // A skip also has to release the wait, otherwise the run would hang until the next
            // click.
            const std::function<bool()> drawn = [this] { return nextClick_ || skip_; };
            co_await engine::Tasks::WaitUntil(drawn, engine::FramePhase::BeforeUpdate,
                                              UseCasesToken(main));
            // Consumes the click, so one click pays for one draw.
            nextClick_ = false;
        }
        const RewardBase* reward = SampleArtifactOnce(sampler, &random);
        if (reward) {
            chosenRewards.push_back(reward);
            chooseRewardIds.push_back(reward->rewardId);
            rewardId2level[reward->rewardId] += 1;
        }
        // Empty draws count as well, so a chest that yields nothing still passes the minimum and
        // can end.
        ++size;
        // The cast of a null reward gives null, so an empty draw skips this block.
        if (const auto* artifact = dynamic_cast<const ArtifactMaster*>(reward)) {
            Rarity2ArtifactSet* set = openChest.SharedArtifactSet();
            Rarity2ArtifactSet::ArtifactSampleData* entry = nullptr;
            const int owned = play ? play->GetSize(artifact->rewardId) : 0;
            // rewardId2level already includes this draw. With maxLevel 5 and 4 owned, the first
            // copy drawn makes 5 and marks the artifact as maxed in the shared set.
            if (owned + rewardId2level[artifact->rewardId] >= artifact->maxLevel && set &&
                set->TryGetByRewardId(artifact->rewardId, entry)) {
                entry->UpdateMax(true);
                // Set before the recomputation, because OverrideRewardTypeWAM begins with
                // CheckDirty.
                sampler->SetDirty();
                OverrideRewardTypeWAM(*sampler);
            }
        }
        // With a minimum of 3 the fourth draw is the first that can end the run, and it is kept
        // like the others. Up to the minimum the roll is not evaluated, so it takes nothing from
        // the random generator.
        if (size > minimum && !Utils::BinaryChoose100A(retention, &random)) {
            if (reward && screen)
                screen->PlayLastArtifact(reward);
            else if (!reward)
                ShowToast(MasterText::Get("open-chest-empty"), 2.0f);
            break;
        }
        if (reward) {
            if (screen) {
                if (skip_)
                    screen->SkipPlayAddArtifact(reward);
                else
                    screen->PlayAddArtifact(reward);
            }
            // The pending count of this Other reward has just risen, so its availability may have
            // changed for the next draw.
            if (sampler->Master().ContainsOtherId(reward->rewardId))
                OverrideRewardTypeWAM(*sampler);
        } else {
            ShowToast(MasterText::Get("open-chest-empty"), 2.0f);
        }
    }

    std::string granted;
    {
        // Every draw of the run and the end of the opening record land together.
        auto transaction = chestflow::Transaction();
        // A reward drawn several times appears several times here and is granted once per draw.
        for (const RewardBase* reward : chosenRewards) {
            chestflow::GrantArtifact(*reward);
            granted += (granted.empty() ? "" : ",") + std::to_string(reward->rewardId);
        }
        PlayData* record = chestflow::Play();
        if (record && record->playStats.GetValue(PlayStatsCategory::SecretChestBestCount) < size)
            record->playStats.UpdateMaxValue(PlayStatsCategory::SecretChestBestCount, size);
        if (CachedData* cached = chestflow::Cached()) {
            cached->openingChest.Reset();
            cached->Save(false);
        }
        if (record) record->Save(false);
        // Without a transaction the grants and saves above have still run; only the commit is left
        // out.
        if (transaction) transaction->Commit();
    }
    engine::Log::InfoF("chest: multiple draws of type {}: {} draws (minimum {}): {}", openChestType,
                       size, minimum, granted.empty() ? "none" : granted);
    // Looks the screen up on every poll instead of keeping the earlier pointer, so the wait also
    // ends if the screen is gone.
    const std::function<bool()> showing = [] {
        const ISecretBossRewardUI* shown = Screens::Find<ISecretBossRewardUI>();
        return shown && shown->IsShowing();
    };
    if (screen)
        co_await engine::Tasks::WaitWhile(showing, engine::FramePhase::BeforeUpdate,
                                          UseCasesToken(main));
}

}  // namespace solvane
