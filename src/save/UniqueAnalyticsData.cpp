/*
 * Stores one running total per battle record type. Field maps a type to its member, and reading,
 * replacing and adding all go through it, so they agree on which types exist. A new record type
 * needs a member, a case in Field and a line in Fields.
 */
#include "save/UniqueAnalyticsData.h"

#include "save/RecordFields.h"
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
            // Null marks a type with no total here; each caller tests for it before use.
            return nullptr;
    }
}

BigInteger UniqueAnalyticsData::GetValue(UniqueSoldierRecordType type) const {
    // The cast lets the const getter share Field, which just takes an address; nothing is written
    // through the pointer here.
    const BigInteger* field = const_cast<UniqueAnalyticsData*>(this)->Field(type);
    // Totals start at 0, so -1 stands apart from a record that has not been counted yet.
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

template <class V>
void UniqueAnalyticsData::Fields(V& v) {
    v("killMonster", killMonster);
    v("damage", damage);
    v("bossDamage", bossDamage);
    v("takenDamage", takenDamage);
    v("moveDistance", moveDistance);
}

void UniqueAnalyticsData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void UniqueAnalyticsData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
