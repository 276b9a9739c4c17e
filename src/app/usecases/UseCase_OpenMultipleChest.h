#pragma once
// The chests that give a run of draws (the secret-boss chests): the player draws one reward at a
// time, or skips the waiting; after a minimum number of draws each further draw continues the
// run only with the chest's retention chance. The chest's other rewards never exceed their
// maximum within the run. Everything drawn is granted at the end, with the reset of the opening
// record, so a run cut short replays whole. The body is in items/UseCase_OpenMultipleChest.cpp.
#include <cstdint>
#include <vector>

#include "engine/Task.h"
#include "foundation/DefaultDictionary.h"

namespace engine {
class RandomGenerator;
}

namespace solvane {

class Main;
class RewardBase;
class RewardSampler;
class ISecretBossRewardUI;

class UseCase_OpenMultipleChest {
public:
    // The reward a draw gives when nothing else could be drawn.
    static constexpr int32_t kFallbackRewardId = 301009999;

    void Setup(Main* mainRoot);

    engine::Task<> OpenAsync(int openChestType, std::vector<int32_t>& chooseRewardIds,
                             engine::RandomGenerator& random);
    const RewardBase* SampleArtifactOnce(RewardSampler* sampler, engine::RandomGenerator* random);
    const RewardBase* SampleArtifactOnce(int openChestType, engine::RandomGenerator* random);
    void OverrideRewardTypeWAM(RewardSampler& sampler);

    // The run's minimum before the retention roll (at least 3); a rate of 1 or more counts as 0.
    static int MinimumDraws(float defaultRetentionRate);

    Main* main = nullptr;
    std::vector<const RewardBase*> chosenRewards;
    DefaultDictionary<int32_t, int32_t> rewardId2level;

private:
    const RewardBase* Fallback() const;
    bool nextClick_ = false;
    bool skip_ = false;
};

}  // namespace solvane
