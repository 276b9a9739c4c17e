#pragma once
// Chest contents are drawn in steps: the kind of reward, then its rarity, then one row of that
// rarity. Every weight comes from the chest row, the player's artifact holdings and two abilities;
// the holding-dependent weights are rebuilt only after SetDirty, so a draw stays constant time.
// Each draw takes an optional seeded generator: an opening that draws from a stored seed yields
// the same contents when it is resumed on the same holdings.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/WAM.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/ChestSampleTable.h"
#include "masterdata/types/AbilityType.h"
#include "masterdata/types/RarityType.h"

namespace engine {
class RandomGenerator;
}

namespace solvane {

class RewardBase;

// The chest artifact pool, one object shared by every sampler of a game. A list's order is the
// order of Add and is the position the samplers' per-rarity weight tables use.
class Rarity2ArtifactSet {
public:
    class ArtifactSampleData {
    public:
        ArtifactSampleData(const ArtifactMaster& row, bool max) : master(&row), isMax(max) {}
        const ArtifactMaster* master;
        bool isMax;

        bool IsMax() const { return isMax; }
        // Stores the new mark; true when it changed.
        bool UpdateMax(bool max);
        std::string ToString() const;
    };

    Rarity2ArtifactSet();

    // A reward id is added once; a second Add of the same id is logged and ignored.
    void Add(const ArtifactMaster& master, bool isMax);
    const std::vector<ArtifactSampleData*>& GetList(RarityType rarity) const {
        return GetList(static_cast<int>(rarity));
    }
    // An out-of-range rarity has the empty list.
    const std::vector<ArtifactSampleData*>& GetList(int rarity) const;
    int CountOfList() const { return static_cast<int>(rarities2afRewards_.size()); }
    const ArtifactMaster* Get(int rarity, int position) const;
    bool TryGetByRewardId(int32_t rewardId, ArtifactSampleData*& found) const;
    void Log(int rarity) const;

private:
    std::vector<std::unique_ptr<ArtifactSampleData>> owned_;
    std::vector<std::vector<ArtifactSampleData*>> rarities2afRewards_;
    std::unordered_map<int32_t, ArtifactSampleData*> rewardId2afData_;
};

// Where a sampler reads the ability values, the owned artifact counts and the reward rows. An
// unset source reads from the registry (Mgr) at each rebuild; a missing one reads as 0 / none.
struct RewardSamplerSources {
    virtual ~RewardSamplerSources() = default;
    virtual int64_t Ability(AbilityType type) const;
    virtual int OwnedSize(int32_t rewardId) const;
    virtual const RewardBase* FindRewardById(int32_t rewardId) const;
};

class RewardSampler {
public:
    enum class ChestRewardType : int32_t { None = -1, Material = 0, GeneralAF = 1, Other = 2 };
    using MaterialLists = std::vector<std::vector<const RewardBase*>>;

    // The row, the artifact set and the material lists (one per rarity) must outlive the sampler.
    RewardSampler(const ChestSampleMaster& master, Rarity2ArtifactSet& afSet,
                  const MaterialLists& materials, const RewardSamplerSources* sources = nullptr);

    ChestRewardType SampleRewardType(engine::RandomGenerator* random);
    const RewardBase* SampleMaterial(engine::RandomGenerator* random);
    int SampleArtifactRarity(engine::RandomGenerator* random);
    const ArtifactMaster* SampleArtifact(int rarity, engine::RandomGenerator* random);
    const RewardBase* SampleOthers(engine::RandomGenerator* random);

    bool HasGeneralArtifactWAM() const { return rewardTypeWAM_.GetWeight(1) > 0; }
    bool HasOtherWAM() const { return rewardTypeWAM_.GetWeight(2) > 0; }
    bool HasOtherReward() const { return otherRewardWAM_.TotalWight() > 0; }
    int GetAfCount(int rarity) const;
    ChestSampleType GetAlternativeType(RarityType rarity) const {
        return master_->GetAlternativeType(rarity);
    }
    std::vector<float> ToPercentProbabilities();
    // A negative weight keeps the chest row's own.
    void OverrideRewardTypeWAM(float material, float artifact, float other);
    void OverrideOtherRewardWAM(int position, float weight);
    void SetDirty() { dirty_ = true; }
    void CheckDirty();
    bool IsDirty() const { return dirty_; }

    const ChestSampleMaster& Master() const { return *master_; }
    const std::vector<int32_t>& OtherRewardIds() const { return master_->otherIds; }
    ChestSampleType AlternativeType() const { return master_->alternativeType; }
    bool IsMultiple() const { return master_->isMultiple; }
    float DefaultRetentionRate() const { return master_->defaultRetentionRate; }
    // How many rebuilds ran (the holding-dependent weights).
    int RebuildCount() const { return rebuilds_; }
    void Log() const;

private:
    void Rebuild();
    int64_t AbilityValue(AbilityType type) const;

    const ChestSampleMaster* master_;
    WAM rewardTypeWAM_;
    WAM matRarityWAM_;
    WAM afRarityWAM_;
    WAM otherRewardWAM_;
    const MaterialLists* sharedRarities2materials_;
    Rarity2ArtifactSet* sharedRarities2afSet_;
    std::vector<WAM> rarity2afWAM_;
    std::vector<int> rarity2afCount_;
    bool dirty_ = true;
    const RewardSamplerSources* sources_;
    int rebuilds_ = 0;
};

}  // namespace solvane
