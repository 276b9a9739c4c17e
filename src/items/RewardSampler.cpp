/*
 * Two classes share the work of filling chests: a pool that files artifacts by rarity, and a
 * sampler that draws from it with weighted tables. Draw methods call CheckDirty first, which runs
 * Rebuild when SetDirty was called or nothing was built yet. Rebuild turns the chest row,
 * abilities and owned counts into weights. The link between pool and sampler is position: slot k
 * of a rarity's weight table stands for entry k of that rarity's list, so an excluded artifact
 * gets weight 0 and is not removed.
 */
#include "items/RewardSampler.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane {

namespace {

// GetList returns a reference, so the answer for a bad rarity needs a list that outlives the call.
const std::vector<Rarity2ArtifactSet::ArtifactSampleData*> kNoArtifacts;

bool InRarity(int rarity) {
    return rarity >= 0 && rarity < SolvaneConst::RarityNumber;
}

// Reads the registry at each call, so a sampler built before a manager is registered still sees
// it.
const RewardSamplerSources kRegistrySources;

}  // namespace

// --- Rarity2ArtifactSet ---

bool Rarity2ArtifactSet::ArtifactSampleData::UpdateMax(bool max) {
    const bool changed = isMax != max;
    isMax = max;
    return changed;
}

std::string Rarity2ArtifactSet::ArtifactSampleData::ToString() const {
    return master->name() + "=isMax: " + (isMax ? "True" : "False");
}

Rarity2ArtifactSet::Rarity2ArtifactSet()
    : rarities2afRewards_(static_cast<std::size_t>(SolvaneConst::RarityNumber)) {}

// Keeps the address of the row, not a copy, so the row has to outlive the set.
void Rarity2ArtifactSet::Add(const ArtifactMaster& master, bool isMax) {
    const int rarity = static_cast<int>(master.rarityType);
    if (!InRarity(rarity) || rewardId2afData_.count(master.rewardId) != 0) {
        engine::Log::ErrorF(
            "Rarity2ArtifactSet: artifact {} is already in the set or has no rarity; skipped",
            master.rewardId);
        return;
    }
    // The set owns each entry through a unique_ptr, so the raw pointers in both indexes stay valid
    // when owned_ reallocates.
    owned_.push_back(std::make_unique<ArtifactSampleData>(master, isMax));
    ArtifactSampleData* data = owned_.back().get();
    rarities2afRewards_[static_cast<std::size_t>(rarity)].push_back(data);
    rewardId2afData_.emplace(master.rewardId, data);
}

const std::vector<Rarity2ArtifactSet::ArtifactSampleData*>& Rarity2ArtifactSet::GetList(
    int rarity) const {
    if (!InRarity(rarity)) return kNoArtifacts;
    return rarities2afRewards_[static_cast<std::size_t>(rarity)];
}

const ArtifactMaster* Rarity2ArtifactSet::Get(int rarity, int position) const {
    const auto& list = GetList(rarity);
    if (position < 0 || position >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(position)]->master;
}

// On a miss, found is overwritten with null, so an earlier value does not survive the call.
bool Rarity2ArtifactSet::TryGetByRewardId(int32_t rewardId, ArtifactSampleData*& found) const {
    const auto it = rewardId2afData_.find(rewardId);
    found = it == rewardId2afData_.end() ? nullptr : it->second;
    return found != nullptr;
}

void Rarity2ArtifactSet::Log(int rarity) const {
    for (const ArtifactSampleData* data : GetList(rarity)) engine::Log::Info(data->ToString());
}

// --- sources ---

int64_t RewardSamplerSources::Ability(AbilityType type) const {
    // Without a registered manager the bonus is 0, which leaves the row weights unscaled in
    // Rebuild.
    const AbilityManager* ability = Mgr::AbilityOrNull();
    return ability ? ability->Get(type) : 0;
}

int RewardSamplerSources::OwnedSize(int32_t rewardId) const {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? save->Get<PlayData>(SaveRecordSlot::play).GetSize(rewardId) : 0;
}

const RewardBase* RewardSamplerSources::FindRewardById(int32_t rewardId) const {
    const MasterManager* master = Mgr::MasterOrNull();
    return master ? master->FindRewardById(rewardId) : nullptr;
}

// --- RewardSampler ---

RewardSampler::RewardSampler(const ChestSampleMaster& master, Rarity2ArtifactSet& afSet,
                             const MaterialLists& materials, const RewardSamplerSources* sources)
    : master_(&master),
      rewardTypeWAM_({master.materialWeight, master.artifactWeight, master.otherWeight}),
      matRarityWAM_(master.MRW),
      afRarityWAM_(std::vector<float>(static_cast<std::size_t>(SolvaneConst::RarityNumber), 0.0f)),
      otherRewardWAM_(master.otherW),
      sharedRarities2materials_(&materials),
      sharedRarities2afSet_(&afSet),
      sources_(sources ? sources : &kRegistrySources) {
    // Tables start with zero weights and one slot per artifact in the pool at this moment; the
    // first Rebuild fills them. Until then the counts hold the full list sizes.
    for (int r = 0; r < SolvaneConst::RarityNumber; ++r) {
        const auto size = afSet.GetList(r).size();
        rarity2afCount_.push_back(static_cast<int>(size));
        rarity2afWAM_.emplace_back(std::vector<float>(size, 0.0f));
    }
}

int64_t RewardSampler::AbilityValue(AbilityType type) const {
    return sources_->Ability(type);
}

void RewardSampler::CheckDirty() {
    if (dirty_) Rebuild();
}

// Recomputes just the tables that the reward type weights can reach: slot 1 opens the artifact
// tables, slot 2 the other rewards. A group with weight 0 keeps its previous tables and counts.
// Material weights depend on the row alone and are not touched here.
void RewardSampler::Rebuild() {
    ++rebuilds_;
    if (rewardTypeWAM_.GetWeight(1) > 0) {
        const int rarityCount = SolvaneConst::RarityNumber;
        for (int i = 0; i < rarityCount; ++i) {
            const std::size_t at = static_cast<std::size_t>(i);
            // Rarities beyond the end of the row's weight list get 0.
            float weight = at < master_->ARW.size() ? master_->ARW[at] : 0.0f;
            if (i == static_cast<int>(RarityType::Illusion)) {
                const auto up = static_cast<float>(AbilityValue(AbilityType::IllusionAFUp));
                // The ability value is a percentage added to the row weight: with 25 and a row
                // weight of 4, (100 + 25) * 4 / 100 gives 5.
                weight = (100.0f + up) * weight / 100.0f;
            } else if (i == static_cast<int>(RarityType::God)) {
                const auto up = static_cast<float>(AbilityValue(AbilityType::GodAFUp));
                weight = (100.0f + up) * weight / 100.0f;
            }
            afRarityWAM_.SetWeight(i, weight, false);
        }
        afRarityWAM_.Setup();

        for (int r = 0; r < rarityCount; ++r) {
            const auto& list = sharedRarities2afSet_->GetList(r);
            WAM& table = rarity2afWAM_[static_cast<std::size_t>(r)];
            int count = 0;
            // Bounded by both sizes, because the table keeps its length from construction while
            // the shared list can grow through Add. Later entries get no weight in this sampler.
            for (int k = 0; k < static_cast<int>(list.size()) && k < table.Length(); ++k) {
                const auto* data = list[static_cast<std::size_t>(k)];
                // Route types are bit masks and one shared bit is enough: 1 against 3 matches, 1
                // against 2 does not.
                const bool onRoute = (static_cast<uint32_t>(master_->routeType) &
                                      static_cast<uint32_t>(data->master->routeType)) != 0;
                const float weight = !data->isMax && onRoute ? data->master->weight : 0.0f;
                // Counts the artifacts that can still be drawn, which is what GetAfCount returns
                // after this rebuild.
                if (weight != 0.0f) ++count;
                table.SetWeight(k, weight, false);
            }
            table.Setup();
            rarity2afCount_[static_cast<std::size_t>(r)] = count;
        }
    }

    if (rewardTypeWAM_.GetWeight(2) > 0) {
        const auto& ids = master_->otherIds;
        for (int i = 0; i < otherRewardWAM_.Length(); ++i) {
            const std::size_t at = static_cast<std::size_t>(i);
            float weight = 0.0f;
            if (at < ids.size()) {
                const auto* artifact =
                    dynamic_cast<const ArtifactMaster*>(sources_->FindRewardById(ids[at]));
                // Only artifacts below their maximum keep the row's weight. An unknown id or a
                // reward of another class fails the cast and gets 0, as does an artifact with
                // maxLevel 10 that is held 10 times.
                if (artifact && sources_->OwnedSize(ids[at]) < artifact->maxLevel)
                    weight = master_->otherW[at];
            }
            otherRewardWAM_.SetWeight(i, weight, false);
        }
        otherRewardWAM_.Setup();
    }
    // Cleared last, once the tables match the current holdings.
    dirty_ = false;
}

RewardSampler::ChestRewardType RewardSampler::SampleRewardType(engine::RandomGenerator* random) {
    CheckDirty();
    // The slots follow the order in which the constructor lists the weights: material, artifact,
    // other.
    switch (rewardTypeWAM_.SelectOne(random)) {
        case 0:
            return ChestRewardType::Material;
        case 1:
            return ChestRewardType::GeneralAF;
        case 2:
            return ChestRewardType::Other;
        default:
            return ChestRewardType::None;
    }
}

// Draws twice, first the rarity by weight and then a row of it with equal chance. A rarity without
// a list, or with an empty one, gives null before the second draw.
const RewardBase* RewardSampler::SampleMaterial(engine::RandomGenerator* random) {
    CheckDirty();
    const int rarity = matRarityWAM_.SelectOne(random);
    if (rarity < 0 || rarity >= static_cast<int>(sharedRarities2materials_->size())) return nullptr;
    const auto& list = (*sharedRarities2materials_)[static_cast<std::size_t>(rarity)];
    if (list.empty()) return nullptr;
    const auto size = static_cast<int32_t>(list.size());
    const int32_t at = random ? random->Range(0, size) : engine::Random::Range(0, size);
    // The clamp keeps the index inside the list whatever Range returns at its upper bound.
    return list[static_cast<std::size_t>(std::clamp(at, 0, size - 1))];
}

int RewardSampler::SampleArtifactRarity(engine::RandomGenerator* random) {
    CheckDirty();
    return afRarityWAM_.SelectOne(random);
}

const ArtifactMaster* RewardSampler::SampleArtifact(int rarity, engine::RandomGenerator* random) {
    CheckDirty();
    if (!InRarity(rarity)) return nullptr;
    const WAM& table = rarity2afWAM_[static_cast<std::size_t>(rarity)];
    // A total of 0 means that every artifact of this rarity is maxed, off route or weightless, so
    // the caller gets null and no draw is made. The negated comparison also rejects NaN.
    if (!(table.TotalWight() > 0)) return nullptr;
    return sharedRarities2afSet_->Get(rarity, table.SelectOne(random));
}

const RewardBase* RewardSampler::SampleOthers(engine::RandomGenerator* random) {
    CheckDirty();
    if (!(otherRewardWAM_.TotalWight() > 0)) return nullptr;
    const int at = otherRewardWAM_.SelectOne(random);
    if (at < 0 || at >= static_cast<int>(master_->otherIds.size())) return nullptr;
    return sources_->FindRewardById(master_->otherIds[static_cast<std::size_t>(at)]);
}

// Does not trigger a rebuild, so after SetDirty it reports the earlier count until a draw or
// CheckDirty runs.
int RewardSampler::GetAfCount(int rarity) const {
    return InRarity(rarity) ? rarity2afCount_[static_cast<std::size_t>(rarity)] : 0;
}

// Returns shares of 1, not of 100: weights 6, 3 and 1 become 0.6, 0.3 and 0.1. With a total of 0
// the list keeps its length and holds zeros.
std::vector<float> RewardSampler::ToPercentProbabilities() {
    CheckDirty();
    std::vector<float> result;
    const float total = afRarityWAM_.TotalWight();
    for (int i = 0; i < afRarityWAM_.Length(); ++i)
        result.push_back(total > 0 ? afRarityWAM_.GetWeight(i) / total : 0.0f);
    return result;
}

// Zero is a real override that turns a kind off, while a negative value restores the row's weight
// even after an earlier override. Rebuild reads slots 1 and 2 to decide which tables to recompute.
void RewardSampler::OverrideRewardTypeWAM(float material, float artifact, float other) {
    rewardTypeWAM_.SetWeight(0, material < 0 ? master_->materialWeight : material, false);
    rewardTypeWAM_.SetWeight(1, artifact < 0 ? master_->artifactWeight : artifact, false);
    rewardTypeWAM_.SetWeight(2, other < 0 ? master_->otherWeight : other, false);
    rewardTypeWAM_.Setup();
}

// The weight lasts until a Rebuild recomputes this table from the row; positions outside it are
// ignored.
void RewardSampler::OverrideOtherRewardWAM(int position, float weight) {
    if (position < 0 || position >= otherRewardWAM_.Length()) return;
    otherRewardWAM_.SetWeight(position, weight, true);
}

void RewardSampler::Log() const {
    engine::Log::Info("rewardTypeWAM: " + rewardTypeWAM_.ToString());
    engine::Log::Info("otherWAM: " + otherRewardWAM_.ToString());
    engine::Log::Info("afRarity: " + afRarityWAM_.ToString());
    for (std::size_t r = 0; r < rarity2afWAM_.size(); ++r)
        engine::Log::InfoF("rarity2afWAM[{}]: {}", r, rarity2afWAM_[r].ToString());
}

}  // namespace solvane
