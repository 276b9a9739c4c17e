#pragma once
// What the chest flows share inside the items folder: the samplers' structures and the record
// helpers of one opening (records, the save transaction, the grant of one artifact).
#include <memory>
#include <vector>

#include "items/RewardSampler.h"
#include "save/SaveManager.h"

namespace solvane {

class CachedData;
class ConfigData;
class IGameMode;
class Main;
class PlayData;

// The samplers and the structures they share; rebuilt at every game start.
struct ChestSamplers {
    Rarity2ArtifactSet afSet;
    RewardSampler::MaterialLists materials;
    // By chest kind (the row's position is its kind).
    std::vector<std::unique_ptr<RewardSampler>> byType;
};

namespace chestflow {

PlayData* Play();
CachedData* Cached();
const ConfigData* Config();
IGameMode* Mode(const Main* main);
// A save transaction of the registry's save manager (none without one); records saved while it
// is open are written together at Commit.
std::unique_ptr<SaveManager::TransactionDisposable> Transaction();
// One copy of an artifact (capped at its maximum by the grant); a first copy counts for the
// artifact missions. Saves nothing.
void GrantArtifact(const RewardBase& reward);

}  // namespace chestflow
}  // namespace solvane
