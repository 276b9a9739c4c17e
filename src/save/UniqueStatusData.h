#pragma once
// A unique soldier's battle statuses: points to spend and, per status, the level at recruitment,
// the level now (what points bought included) and the level added by inheritance items. Levels
// are floats from 0 to the status cap; the battle value comes from the total level. Saved inside
// the soldier's record.
#include <cstdint>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/CryptoFloat.h"
#include "foundation/CryptoInt.h"
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/EvalRankType.h"

namespace solvane {

class UniqueStatusData {
public:
    using Json = nlohmann::json;
    static constexpr std::int32_t StatusLength = 11;

    UniqueStatusData() { Initialize(); }

    void Initialize();
    // Makes every array hold the statuses; true when every level lies within 0 and the cap.
    // Nothing is clamped.
    bool Validate();

    // Every operation on a status gives -1 (or false) for a status outside the arrays.
    float GetInitialLevel(BattleStatusType s) const;
    float GetCurrentLevel(BattleStatusType s) const;
    float GetInheritanceLevel(BattleStatusType s) const;
    float GetTotalLevel(BattleStatusType s) const;
    float AddLevel(BattleStatusType s, float added);
    float AddInheritanceLevel(BattleStatusType s, float added);
    float SetLevel(BattleStatusType s, float level);
    float LevelUpByInheritanceItem(BattleStatusType s, std::int32_t size);
    // ArgumentOutOfRangeException ("type") for a value that is no status.
    float GetActualValue(BattleStatusType s) const;
    std::pair<BattleStatusType, float> GetHighestStatus() const;
    EvalRankType GetRank(BattleStatusType s) const;
    EvalRankType GetRank(BattleStatusType s, float addLevel) const;
    bool CheckLevelUp(BattleStatusType s, float addLevel) const;
    bool ValidateParam(BattleStatusType s, float level) const;

    std::int32_t GetPoint() const { return point; }
    bool CanConsumePoint() const { return point > 0; }
    void AddPoint(std::int32_t n);
    void ConsumePoint(std::int32_t cost);
    void ResetStatus();
    void ResetPoint(std::int32_t level, std::int32_t inheritanceStatsPoint);

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    CryptoInt point = 10;
    std::vector<CryptoFloat> initialLevels;
    std::vector<CryptoFloat> currentLevels;
    std::vector<CryptoFloat> inheritanceLevels;
};

}  // namespace solvane
