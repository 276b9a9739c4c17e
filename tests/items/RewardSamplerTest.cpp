// The chest sampler: weights from the row, the holdings and the abilities; lazy rebuilds; the
// generator's numbers taken only by draws that are made.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "items/RewardSampler.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/RewardBase.h"

using namespace solvane;

namespace {

// A plain reward row (the base class is abstract in use).
struct PlainReward : RewardBase {};

// In-memory answers for what the sampler asks. A key that is not in a map reads as ability 0,
// owned 0 or no row, and tests change the maps after the sampler exists to see when it reads them
// again.
struct FakeSources : RewardSamplerSources {
    std::map<AbilityType, int64_t> abilities;
    std::map<int32_t, int> owned;
    std::map<int32_t, const RewardBase*> rows;
    int64_t Ability(AbilityType type) const override {
        const auto it = abilities.find(type);
        return it == abilities.end() ? 0 : it->second;
    }
    int OwnedSize(int32_t rewardId) const override {
        const auto it = owned.find(rewardId);
        return it == owned.end() ? 0 : it->second;
    }
    const RewardBase* FindRewardById(int32_t rewardId) const override {
        const auto it = rows.find(rewardId);
        return it == rows.end() ? nullptr : it->second;
    }
};

// The defaults make an artifact-only chest on the normal route. ARW adds up to 100, so its entries
// read as percentages until an ability changes one.
struct SamplerFixture : ::testing::Test {
    ChestSampleMaster chest;
    Rarity2ArtifactSet afSet;
    RewardSampler::MaterialLists materials = RewardSampler::MaterialLists(6);
    // Owned through pointers because afSet and sources.rows keep row addresses; the rows must not
    // move when the vector grows.
    std::vector<std::unique_ptr<ArtifactMaster>> artifacts;
    FakeSources sources;

    SamplerFixture() {
        chest.materialWeight = 0;
        chest.artifactWeight = 1;
        chest.otherWeight = 0;
        chest.ARW = {40, 30, 15, 10, 4, 1};
        chest.MRW = {1, 0, 0, 0, 0, 0};
        chest.routeType = AcquisitionRouteType::Normal;
    }

    // Creates a row and lists it in sources.rows, but not in afSet: a test that wants it drawn by
    // rarity has to add it there itself.
    ArtifactMaster& Artifact(int32_t id, RarityType rarity, AcquisitionRouteType route,
                             float weight = 1, int maxLevel = 5) {
        auto row = std::make_unique<ArtifactMaster>();
        row->rewardId = id;
        row->key = "af" + std::to_string(id);
        row->rarityType = rarity;
        row->routeType = route;
        row->weight = weight;
        row->maxLevel = maxLevel;
        artifacts.push_back(std::move(row));
        sources.rows[id] = artifacts.back().get();
        return *artifacts.back();
    }
    RewardSampler Make() { return RewardSampler(chest, afSet, materials, &sources); }
};

using RewardSamplerTest = SamplerFixture;

// An ability value of 50 lifts the illusion weight from 4 by half to 6, and 0 leaves the god
// weight at 1. The total is then 102, so each probability times 102 gives back its weight.
TEST_F(RewardSamplerTest, IllusionAndGodAbilitiesRaiseTheirRarityWeights) {
    sources.abilities[AbilityType::IllusionAFUp] = 50;
    sources.abilities[AbilityType::GodAFUp] = 0;
    RewardSampler sampler = Make();
    const std::vector<float> p = sampler.ToPercentProbabilities();
    const std::vector<float> expected = {40, 30, 15, 10, 6, 1};
    ASSERT_EQ(p.size(), expected.size());
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(p[i] * 102.0f, expected[i], 1e-4) << i;
}

// Rare holds one maxed artifact and one that belongs to another route, so nothing there has
// weight; the Legend one fits because NormalOrHard covers this chest's route.
TEST_F(RewardSamplerTest, MaxedAndOffRouteArtifactsAreNeverDrawn) {
    auto& maxed = Artifact(1, RarityType::Rare, AcquisitionRouteType::Normal);
    Artifact(2, RarityType::Rare, AcquisitionRouteType::Hard);
    Artifact(3, RarityType::Legend, AcquisitionRouteType::NormalOrHard);
    afSet.Add(maxed, true);
    afSet.Add(*artifacts[1], false);
    afSet.Add(*artifacts[2], false);
    RewardSampler sampler = Make();
    const int rare = static_cast<int>(RarityType::Rare);
    EXPECT_EQ(sampler.GetAfCount(rare), 2);  // the construction's list length

    engine::RandomGenerator random(7);
    const auto before = random.GetState();
    EXPECT_EQ(sampler.SampleArtifact(rare, &random), nullptr);
    EXPECT_EQ(random.GetState(), before) << "a skipped draw takes no number";
    EXPECT_EQ(sampler.GetAfCount(rare), 0);
    EXPECT_EQ(sampler.GetAfCount(static_cast<int>(RarityType::Legend)), 1);
    EXPECT_EQ(sampler.SampleArtifact(static_cast<int>(RarityType::Legend), &random),
              artifacts[2].get());

    // The mark reaches the weights only after SetDirty.
    Rarity2ArtifactSet::ArtifactSampleData* data = nullptr;
    ASSERT_TRUE(afSet.TryGetByRewardId(1, data));
    // UpdateMax tells whether the mark changed: true the first time, false when the value is
    // already set.
    EXPECT_TRUE(data->UpdateMax(false));
    EXPECT_FALSE(data->UpdateMax(false));
    const int rebuilds = sampler.RebuildCount();
    // Still nothing: the weights date from the last rebuild, and changing the mark alone does not
    // trigger a new one.
    EXPECT_EQ(sampler.SampleArtifact(rare, &random), nullptr);
    EXPECT_EQ(sampler.RebuildCount(), rebuilds);
    sampler.SetDirty();
    // The hard-route artifact stays out, so the formerly maxed one is the only candidate and the
    // result does not depend on the seed.
    EXPECT_EQ(sampler.SampleArtifact(rare, &random), &maxed);
    EXPECT_EQ(sampler.GetAfCount(rare), 1);
    EXPECT_EQ(sampler.RebuildCount(), rebuilds + 1);
}

// Both artifacts are maxed and off route, so a rebuild would bring their count to 0. The count of
// 2 after fifty draws shows that none took place.
TEST_F(RewardSamplerTest, WithoutArtifactWeightTheArtifactTablesAreNeverRebuilt) {
    chest.artifactWeight = 0;
    chest.materialWeight = 1;
    afSet.Add(Artifact(1, RarityType::Trash, AcquisitionRouteType::Hard), true);
    afSet.Add(Artifact(2, RarityType::Trash, AcquisitionRouteType::Hard), true);
    PlainReward material;
    material.rewardId = 42;
    materials[0] = {&material};
    RewardSampler sampler = Make();
    engine::RandomGenerator random(3);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(sampler.SampleRewardType(&random), RewardSampler::ChestRewardType::Material);
    EXPECT_FALSE(sampler.HasGeneralArtifactWAM());
    EXPECT_EQ(sampler.GetAfCount(0), 2);
    EXPECT_EQ(sampler.SampleMaterial(&random), &material);
}

// Of the four slots, id 10 is owned at its maximum of 2, 99 is no artifact and -1 is empty, so
// after a rebuild just id 11 keeps its weight, even though 99 and -1 have 5 in the row.
TEST_F(RewardSamplerTest, OtherRewardsWeighOnlyUnmaxedArtifacts) {
    chest.artifactWeight = 0;
    chest.otherWeight = 1;
    Artifact(10, RarityType::Rare, AcquisitionRouteType::Normal, 1, 2);
    Artifact(11, RarityType::Rare, AcquisitionRouteType::Normal, 1, 2);
    PlainReward coin;
    coin.rewardId = 99;
    sources.rows[99] = &coin;
    chest.otherIds = {10, 99, -1, 11};
    chest.otherW = {1, 5, 5, 1};
    sources.owned[10] = 2;  // maxed
    RewardSampler sampler = Make();
    EXPECT_TRUE(sampler.HasOtherReward());  // before the first rebuild: the row's weights
    engine::RandomGenerator random(11);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sampler.SampleOthers(&random), artifacts[1].get());

    // With 11 owned at its maximum too, no slot has weight left, and a draw returns null without
    // using the generator.
    sources.owned[11] = 2;
    sampler.SetDirty();
    sampler.CheckDirty();
    EXPECT_FALSE(sampler.HasOtherReward());
    const auto before = random.GetState();
    EXPECT_EQ(sampler.SampleOthers(&random), nullptr);
    EXPECT_EQ(random.GetState(), before);

    // An override lasts until the next rebuild.
    sampler.OverrideOtherRewardWAM(1, 3);
    // Slot 1 is id 99 and now weighs 3 while the other slots weigh nothing, so the coin is
    // certain.
    EXPECT_EQ(sampler.SampleOthers(&random), &coin);
    sampler.SetDirty();
    EXPECT_EQ(sampler.SampleOthers(&random), nullptr);
}

// The arguments are the material, artifact and other weights, and a negative one stands for the
// row's value. The first call gives 0, 0 and 1, the artifact 0 coming from the row; the second
// sets artifact to 4 and other to 0.
TEST_F(RewardSamplerTest, OverrideRewardTypeKeepsTheRowWhereNegative) {
    chest.materialWeight = 2;
    chest.artifactWeight = 0;
    chest.otherWeight = 0;
    RewardSampler sampler = Make();
    sampler.OverrideRewardTypeWAM(0, -1, 1);
    EXPECT_FALSE(sampler.HasGeneralArtifactWAM());
    EXPECT_TRUE(sampler.HasOtherWAM());
    sampler.OverrideRewardTypeWAM(-1, 4, 0);
    EXPECT_TRUE(sampler.HasGeneralArtifactWAM());
    EXPECT_FALSE(sampler.HasOtherWAM());
    engine::RandomGenerator random(5);
    for (int i = 0; i < 30; ++i)
        EXPECT_NE(sampler.SampleRewardType(&random), RewardSampler::ChestRewardType::Other);
}

TEST_F(RewardSamplerTest, SameSeedSameHoldingsSameRewards) {
    chest.materialWeight = 1;
    // Two artifacts share each rarity with different weights, for example 100 with weight 1 and
    // 106 with weight 7, so both the rarity draw and the weighted draw inside it affect the
    // result.
    for (int i = 0; i < 12; ++i)
        afSet.Add(Artifact(100 + i, static_cast<RarityType>(i % 6), AcquisitionRouteType::Normal,
                           static_cast<float>(1 + i)),
                  false);
    std::vector<std::unique_ptr<PlainReward>> rows;
    for (int i = 0; i < 6; ++i) {
        rows.push_back(std::make_unique<PlainReward>());
        rows.back()->rewardId = 200 + i;
        materials[0].push_back(rows.back().get());
    }
    // Builds a new sampler and a new generator per call, so nothing carries over between the two
    // runs.
    auto run = [&] {
        RewardSampler sampler = Make();
        engine::RandomGenerator random(1234);
        std::vector<int32_t> drawn;
        for (int i = 0; i < 40; ++i) {
            if (sampler.SampleRewardType(&random) == RewardSampler::ChestRewardType::Material) {
                drawn.push_back(sampler.SampleMaterial(&random)->rewardId);
            } else {
                // The rarity draw is an argument and so takes its number before the artifact draw;
                // a null result is recorded as -1.
                const ArtifactMaster* af =
                    sampler.SampleArtifact(sampler.SampleArtifactRarity(&random), &random);
                drawn.push_back(af ? af->rewardId : -1);
            }
        }
        return drawn;
    };
    const auto first = run();
    EXPECT_EQ(first, run());
    // Keeps the comparison from passing on two lists made up of skipped draws alone.
    EXPECT_NE(std::count(first.begin(), first.end(), -1), static_cast<long>(first.size()));
}

// The second Add of id 1 asks for maxed, yet the entry stays unmaxed and the list keeps two
// entries: the first Add wins.
TEST(Rarity2ArtifactSetTest, AnIdIsAddedOnceAndListsKeepTheirOrder) {
    ArtifactMaster a, b;
    a.rewardId = 1;
    a.rarityType = RarityType::God;
    b.rewardId = 2;
    b.rarityType = RarityType::God;
    Rarity2ArtifactSet set;
    set.Add(a, false);
    set.Add(b, true);
    set.Add(a, true);  // logged, ignored
    EXPECT_EQ(set.CountOfList(), 6);
    ASSERT_EQ(set.GetList(RarityType::God).size(), 2u);
    EXPECT_EQ(set.Get(5, 0), &a);
    EXPECT_EQ(set.Get(5, 1), &b);
    EXPECT_EQ(set.Get(5, 2), nullptr);
    EXPECT_TRUE(set.GetList(9).empty());
    Rarity2ArtifactSet::ArtifactSampleData* found = nullptr;
    ASSERT_TRUE(set.TryGetByRewardId(1, found));
    EXPECT_FALSE(found->IsMax());
    EXPECT_FALSE(set.TryGetByRewardId(3, found));
}

}  // namespace
