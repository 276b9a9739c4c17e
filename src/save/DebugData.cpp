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
    return IsDevelopmentBuild() && nextDrawUniqueSoldierMasterIndexes &&
           nextDrawUniqueSoldierMasterIndexes->size() == 3;
}

void DebugData::WriteFields(Json& data) const {
    WriteField(data, "debug", debug);
    WriteField(data, "autoQuestUp", autoQuestUp);
    WriteField(data, "autoPlayerLevelUp", autoPlayerLevelUp);
    WriteField(data, "forceDailyBonus", forceDailyBonus);
    if (nextDrawUniqueSoldierMasterIndexes)
        WriteField(data, "nextDrawUniqueSoldierMasterIndexes", *nextDrawUniqueSoldierMasterIndexes);
    else
        data["nextDrawUniqueSoldierMasterIndexes"] = nullptr;
}

void DebugData::ReadFields(const Json& data) {
    ReadField(data, "debug", debug);
    ReadField(data, "autoQuestUp", autoQuestUp);
    ReadField(data, "autoPlayerLevelUp", autoPlayerLevelUp);
    ReadField(data, "forceDailyBonus", forceDailyBonus);
    if (IsNullField(data, "nextDrawUniqueSoldierMasterIndexes")) {
        nextDrawUniqueSoldierMasterIndexes.reset();
    } else if (data.contains("nextDrawUniqueSoldierMasterIndexes")) {
        std::vector<std::int32_t> list;
        ReadList(data, "nextDrawUniqueSoldierMasterIndexes", list);
        nextDrawUniqueSoldierMasterIndexes = std::move(list);
    }
}

}  // namespace solvane
