#pragma once
// Opening chests. The samplers' body is in items/UseCase_OpenChest.cpp; the opening itself is
// still to come and keeps only the root.
#include <memory>

#include "engine/Task.h"
#include "masterdata/types/ChestGroupType.h"
#include "masterdata/types/ChestSampleType.h"

namespace solvane {

class Main;
class RewardSampler;
struct ChestSamplers;

class UseCase_OpenChest {
public:
    UseCase_OpenChest();
    ~UseCase_OpenChest();
    UseCase_OpenChest(const UseCase_OpenChest&) = delete;
    UseCase_OpenChest& operator=(const UseCase_OpenChest&) = delete;

    void Setup(Main* mainRoot) { main = mainRoot; }

    // Builds one sampler per chest kind over one shared artifact pool (marked with the player's
    // maxed artifacts) and the material rows by rarity; run at every game start.
    void SetupSampler();
    // The sampler of a kind; none before SetupSampler or for a kind without a row.
    RewardSampler* GetSampler(ChestSampleType type) const;
    // Marks every sampler for a rebuild (an artifact's maxed mark changed).
    void SetSamplersDirty();

    engine::Task<> OpenChestAsync(ChestGroupType /*groupType*/, int /*type*/, bool /*isBox*/,
                                  int /*seed*/) {
        co_return;
    }
    void OpenNextChest(ChestGroupType /*groupType*/, int /*openChestType*/, bool /*isBox*/) {}
    Main* main = nullptr;

private:
    std::unique_ptr<ChestSamplers> samplers_;
};

}  // namespace solvane
