/*
 * Tops up the potion timers against the master table and saves the record, with one Fields list
 * naming the keys for both directions.
 */
#include "save/ConsumeData.h"

#include "masterdata/MasterManager.h"
#include "save/RecordFields.h"

namespace solvane {

bool ConsumeData::Validate() {
    const int count = MasterManager::Current().potionTable.Count();
    // An empty table changes nothing and extra timers stay; 3 saved timers against 5 rows gain two
    // zeros.
    if (count > 0 && potionLeftMillisecs.size() < static_cast<std::size_t>(count))
        potionLeftMillisecs.resize(static_cast<std::size_t>(count), CryptoInt(0));
    return true;
}

template <class V>
void ConsumeData::Fields(V& v) {
    v.Map("rewardId2endTime", rewardId2endTime);
    v.List("potionLeftMillisecs", potionLeftMillisecs);
    v.Map("inheritanceItem", inheritanceItem);
    v("immortalPotion", immortalPotion);
}

void ConsumeData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void ConsumeData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
