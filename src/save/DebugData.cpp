/*
 * Decides whether developer switches take effect in this build, and saves them unchanged in either
 * case.
 */
#include "save/DebugData.h"

#include "foundation/Mgr.h"
#include "masterdata/GameConfig.h"
#include "save/RecordFields.h"

namespace solvane {

bool DebugData::IsDevelopmentBuild() {
    const GameConfig* config = Mgr::ConfigOrNull();
    return config != nullptr && config->development;
}

bool DebugData::HasNextDrawUniqueSoldier() const {
    // The optional is tested before it is dereferenced, and a list of 2 or 4 rows counts as no
    // forced draw.
    return IsDevelopmentBuild() && nextDrawUniqueSoldierMasterIndexes &&
           nextDrawUniqueSoldierMasterIndexes->size() == 3;
}

template <class V>
void DebugData::Fields(V& v) {
    v("debug", debug);
    v("autoQuestUp", autoQuestUp);
    v("autoPlayerLevelUp", autoPlayerLevelUp);
    v("forceDailyBonus", forceDailyBonus);
    // Saved without looking at the build type; the gate is applied only when a switch is queried.
    v.OptionalList("nextDrawUniqueSoldierMasterIndexes", nextDrawUniqueSoldierMasterIndexes);
}

void DebugData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void DebugData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
