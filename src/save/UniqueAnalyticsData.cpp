#include "save/UniqueAnalyticsData.h"

#include "save/SaveFields.h"

namespace solvane {

BigInteger* UniqueAnalyticsData::Field(UniqueSoldierRecordType type) {
    switch (type) {
        case UniqueSoldierRecordType::MonsterKill:
            return &killMonster;
        case UniqueSoldierRecordType::Damage:
            return &damage;
        case UniqueSoldierRecordType::BossDamage:
            return &bossDamage;
        case UniqueSoldierRecordType::TakenDamage:
            return &takenDamage;
        case UniqueSoldierRecordType::MoveDistance:
            return &moveDistance;
        default:
            return nullptr;
    }
}

BigInteger UniqueAnalyticsData::GetValue(UniqueSoldierRecordType type) const {
    const BigInteger* field = const_cast<UniqueAnalyticsData*>(this)->Field(type);
    return field ? *field : BigInteger(-1);
}

void UniqueAnalyticsData::UpdateUniqueAnalytics(UniqueSoldierRecordType type,
                                                const BigInteger& value) {
    if (BigInteger* field = Field(type)) *field = value;
}

void UniqueAnalyticsData::IncrementUniqueAnalytics(UniqueSoldierRecordType type,
                                                   const BigInteger& value) {
    if (BigInteger* field = Field(type)) *field = *field + value;
}

void UniqueAnalyticsData::WriteFields(Json& data) const {
    WriteField(data, "killMonster", killMonster);
    WriteField(data, "damage", damage);
    WriteField(data, "bossDamage", bossDamage);
    WriteField(data, "takenDamage", takenDamage);
    WriteField(data, "moveDistance", moveDistance);
}

void UniqueAnalyticsData::ReadFields(const Json& data) {
    ReadField(data, "killMonster", killMonster);
    ReadField(data, "damage", damage);
    ReadField(data, "bossDamage", bossDamage);
    ReadField(data, "takenDamage", takenDamage);
    ReadField(data, "moveDistance", moveDistance);
}

}  // namespace solvane
