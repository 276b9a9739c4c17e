#pragma once
// A unique soldier's battle records: monsters killed, damage dealt (to bosses apart), damage
// taken and distance moved. Saved inside the soldier's record.
#include <nlohmann/json.hpp>

#include "foundation/BigInteger.h"
#include "masterdata/types/UniqueSoldierRecordType.h"

namespace solvane {

class UniqueAnalyticsData {
public:
    using Json = nlohmann::json;

    // The record of the type; -1 for a type that is no battle record.
    BigInteger GetValue(UniqueSoldierRecordType type) const;
    // Both ignore a type that is no battle record.
    void UpdateUniqueAnalytics(UniqueSoldierRecordType type, const BigInteger& value);
    void IncrementUniqueAnalytics(UniqueSoldierRecordType type, const BigInteger& value);

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    BigInteger killMonster = 0;
    BigInteger damage = 0;
    BigInteger bossDamage = 0;
    BigInteger takenDamage = 0;
    BigInteger moveDistance = 0;

private:
    BigInteger* Field(UniqueSoldierRecordType type);
};

}  // namespace solvane
