#pragma once
// Opening chests: one reward sampler per chest kind over one shared artifact pool, the opening
// of the next chest of a group, the presentations (materials, one artifact with redraws, the
// choice of three, the key lock) and the refresh of everything computed from artifacts. A chest
// is consumed and its kind, group and seed are saved before anything is drawn, so an opening the
// app's closing cut short plays again at the next start with the same draws. The body is in
// items/UseCase_OpenChest.cpp and items/ChestPresentations.cpp.
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "app/screens/ChestScreens.h"
#include "engine/Task.h"
#include "foundation/DefaultDictionary.h"
#include "masterdata/types/ChestGroupType.h"
#include "masterdata/types/ChestSampleType.h"
#include "masterdata/types/RarityType.h"

namespace engine {
class RandomGenerator;
}

namespace solvane {

class Main;
class RewardBase;
class RewardBtnUI;
class RewardSampler;
class Rarity2ArtifactSet;
struct ChestSamplers;

// Reward id to count, in the order of the first draw (the order of granting and of the rows).
using ChestTally = DefaultDictionary<int32_t, int32_t>;

class UseCase_OpenChest {
public:
    enum class RewardKind : int32_t { None = -1, Material = 0, GeneralAF = 1, Other = 2 };
    // What a chest gave and how the opening goes on.
    struct ChooseResult {
        RewardKind kind = RewardKind::None;
        bool openNext = false;
        bool pandoraBox = false;
    };
    // The longest chain of alternative chest kinds followed for one draw (a data loop stops).
    static constexpr int kMaxAlternativeLinks = 80;

    UseCase_OpenChest();
    ~UseCase_OpenChest();
    UseCase_OpenChest(const UseCase_OpenChest&) = delete;
    UseCase_OpenChest& operator=(const UseCase_OpenChest&) = delete;

    void Setup(Main* mainRoot);

    // Builds one sampler per chest kind over one shared artifact pool (marked with the player's
    // maxed artifacts) and the material rows by rarity; run at every game start.
    void SetupSampler();
    // The sampler of a kind; none before SetupSampler or for a kind without a row.
    RewardSampler* GetSampler(ChestSampleType type) const;
    bool TryGetSampler(int openChestType, RewardSampler*& found) const;
    // The artifact pool every sampler shares (none before SetupSampler).
    Rarity2ArtifactSet* SharedArtifactSet() const;
    // Marks every sampler for a rebuild (an artifact's maxed mark changed).
    void SetSamplersDirty();

    // Opens one chest of the group (-1: its next kind); returns at once, the flow runs on.
    void OpenNextChest(ChestGroupType groupType, int openChestType, bool isPandoraBox);
    // The opening of a chest already consumed (also the resumption at start-up).
    engine::Task<> OpenChestAsync(ChestGroupType groupType, int openChestType, bool isPandoraBox,
                                  int seed);
    // Development: adds chests of a kind and refreshes the HUD buttons.
    void AddChest(int chestType, int value);
    void Log(RarityType rarity) const;
    void Log(ChestSampleType type) const;

    // --- artifacts: gain and the refresh of what depends on them ---
    void ReflectArtifact();
    // Grants one artifact, counts a first copy, saves; true when the extra opening is won.
    bool ProcessArtifactGet(const RewardBase& artifactReward);
    // Marks maxed chest artifacts (null: every one, also clearing marks).
    void UpdateSampleArtifactMaxLevel(const std::vector<int32_t>* changedRewardIds);
    void OnArtifactReflected();

    // --- the steps of an opening ---
    void ConsumeChest(ChestGroupType groupType, int openChestType, int seed);
    engine::Task<ChooseResult> ChooseChestAsync(int openChestType,
                                                std::vector<int32_t>& chooseRewardIds,
                                                engine::RandomGenerator& random, int link = 0);
    engine::Task<bool> StartMaterialAsync(int chestType, engine::RandomGenerator& random);
    void ChooseMaterialReward(int chestType, int chestSize, ChestTally& tally,
                              engine::RandomGenerator* random);
    int CalcMaterialRewardSize(engine::RandomGenerator* random) const;
    engine::Task<bool> WaitForLockedChest(int type);
    engine::Task<std::pair<bool, bool>> StartGeneralArtifactAsync(
        RewardSampler& sampler, int chosenRarity, std::vector<int32_t>& chosenRewardIds,
        engine::RandomGenerator& random);
    engine::Task<bool> WaitForChoose(RewardSampler& sampler, int chosenRarity, int chestType,
                                     std::vector<int32_t>& chooseRewardIds,
                                     engine::RandomGenerator& random);
    engine::Task<ChooseBtnResult> WaitArtifactChestInputAsync(const RewardBase& reward,
                                                              int redrawNum, int chestSampleType);
    bool IsSkipChestOpen(const RewardBase& reward) const;
    engine::Task<> ShowRewardGetAsync(std::vector<int32_t> getRewardIds);

    Main* main = nullptr;
    // The kind of the opening in progress (kept after it ends).
    int currentOpenType = -1;
    // True from the start of an opening until its clean-up: the re-entry guard.
    bool isOpenning = false;

private:
    RewardBtnUI* rewardBtnUI() const;
    std::unique_ptr<ChestSamplers> samplers_;
};

}  // namespace solvane
