#pragma once
// Once-a-day flags, reset at the first login of each day; saved inside the cached record.
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/CryptoInt.h"
#include "masterdata/types/ChestGroupType.h"
#include "masterdata/types/RecommendType.h"

namespace solvane {

class DailyData {
public:
    using Json = nlohmann::json;

    DailyData() { Initialize(); }
    void Initialize();
    void Reset() { Initialize(); }
    // Brings the recommendation flags to one per RecommendType member.
    void Validate();

    // Indexed by the type's value: a type beyond the list (Discount) reads false and is not stored.
    bool IsRecommendShown(RecommendType type) const;
    void SetRecommendShown(RecommendType type);

    bool isBuyDailyPack = false;
    bool isRecieveTimeAttackDailyReward = false;
    bool drawnFreeAbility = false;
    std::vector<bool> recommendType2Shown;

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);
};

// The chest being opened, so an opening interrupted by the app closing resumes with the same draws.
class OpeningChestData {
public:
    using Json = nlohmann::json;

    void Initialize();
    void Reset() { Initialize(); }
    void PreOpenChest(ChestGroupType groupType, int type, int seed);
    void Unlock() { unlocked = true; }

    CryptoInt type = -1;  // the ChestSampleType, -1 none
    ChestGroupType groupType = ChestGroupType::Material;
    CryptoInt seed = 0;
    bool unlocked = false;

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);
};

}  // namespace solvane
