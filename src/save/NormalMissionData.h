#pragma once
// Mission progress by category: the counter, the state of the current step and the step itself.
// The player's lifetime missions live in the player record; each limited boss keeps its own.
#include <nlohmann/json.hpp>

#include "foundation/CryptoDouble.h"
#include "foundation/CryptoInt.h"
#include "foundation/OrderedMap.h"
#include "masterdata/types/MissionCategory.h"

namespace solvane {

enum class MissionStatusType : int32_t { NotCompleted = 0, Completed = 1, Received = 2 };

class NormalMissionData {
public:
    using Json = nlohmann::json;
    virtual ~NormalMissionData() = default;

    double GetValue(MissionCategory category) const;
    void IncrementValue(MissionCategory category, int added);
    void UpdateMaxValue(MissionCategory category, int value);
    MissionStatusType GetStatus(MissionCategory category);
    void UpdateStatus(MissionCategory category, MissionStatusType type);
    int GetLevel(MissionCategory category) const;
    void UpdateLevel(MissionCategory category, int nextLevel);
    void CheckValidation() {}

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

private:
    static CryptoInt KeyOf(MissionCategory category) {
        return CryptoInt(static_cast<int32_t>(category));
    }

    OrderedMap<CryptoInt, CryptoDouble> values_;
    OrderedMap<CryptoInt, MissionStatusType> status_;
    OrderedMap<CryptoInt, CryptoInt> level_;
};

class LimitedMissionData : public NormalMissionData {};

}  // namespace solvane
