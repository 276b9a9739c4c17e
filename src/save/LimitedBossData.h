#pragma once
// The missions of each limited boss, by the boss key of the backend's limited-boss data. Entries
// of bosses no longer running stay.
#include <string>

#include "foundation/OrderedMap.h"
#include "masterdata/types/MissionCategory.h"
#include "save/NormalMissionData.h"
#include "save/SavableBase.h"

namespace solvane {

class LimitedBossData : public SavableBase {
public:
    std::string Key() const override { return "limited_boss"; }
    bool Validate() override { return true; }

    bool TryGetLimitedMission(const std::string& key, LimitedMissionData*& data);
    // A boss without missions yet gets them, with the counter set by the same rule.
    void IncrementMissionValue(const std::string& key, MissionCategory category, int added);

    const OrderedMap<std::string, LimitedMissionData>& LimitedMissions() const {
        return limitedMissions_;
    }

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;

private:
    OrderedMap<std::string, LimitedMissionData> limitedMissions_;
};

}  // namespace solvane
