#include "app/usecases/UseCase_OpenChest.h"

#include <memory>
#include <vector>

#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "items/RewardSampler.h"
#include "masterdata/MasterManager.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane {

// The samplers and the structures they share; rebuilt at every game start.
struct ChestSamplers {
    Rarity2ArtifactSet afSet;
    RewardSampler::MaterialLists materials;
    // By chest kind (the row's position is its kind).
    std::vector<std::unique_ptr<RewardSampler>> byType;
};

UseCase_OpenChest::UseCase_OpenChest() = default;
UseCase_OpenChest::~UseCase_OpenChest() = default;

void UseCase_OpenChest::SetupSampler() {
    samplers_.reset();
    const MasterManager* master = Mgr::MasterOrNull();
    if (master == nullptr) return;
    SaveManager* save = Mgr::SaveOrNull();
    const PlayData* play = save ? &save->Get<PlayData>(SaveRecordSlot::play) : nullptr;

    auto built = std::make_unique<ChestSamplers>();
    built->materials.resize(static_cast<std::size_t>(SolvaneConst::RarityNumber));
    const auto& materialRows = master->materialTable;
    for (int i = 0; i < materialRows.Count(); ++i) {
        const auto& row = materialRows.Item(i);
        const auto rarity = static_cast<std::size_t>(row.rarityType);
        if (rarity < built->materials.size()) built->materials[rarity].push_back(&row);
    }
    for (const ArtifactMaster* artifact : master->chestArtifacts) {
        if (artifact == nullptr) continue;
        const bool isMax =
            play != nullptr && play->GetSize(artifact->rewardId) >= artifact->maxLevel;
        built->afSet.Add(*artifact, isMax);
    }
    const auto& chests = master->chestSampleTable;
    for (int i = 0; i < chests.Count(); ++i)
        built->byType.push_back(
            std::make_unique<RewardSampler>(chests.Item(i), built->afSet, built->materials));
    samplers_ = std::move(built);
}

RewardSampler* UseCase_OpenChest::GetSampler(ChestSampleType type) const {
    if (!samplers_) return nullptr;
    const auto at = static_cast<std::size_t>(type);
    return at < samplers_->byType.size() ? samplers_->byType[at].get() : nullptr;
}

void UseCase_OpenChest::SetSamplersDirty() {
    if (!samplers_) return;
    for (auto& sampler : samplers_->byType) sampler->SetDirty();
}

}  // namespace solvane
