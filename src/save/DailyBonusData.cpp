#include "save/DailyBonusData.h"

#include "app/Mgr.h"
#include "masterdata/LoginBonusTable.h"
#include "masterdata/MasterManager.h"
#include "save/RecordFields.h"

namespace solvane {

const LoginBonusMaster* DailyBonusData::GetNextBonusMaster() const {
    const auto list = MasterManager::Current().loginBonus.Find(currentRank);
    const int32_t index = currentIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

int DailyBonusData::GenerateStoryConditionalValue() const {
    return static_cast<int32_t>(currentRank) * 1000 + static_cast<int32_t>(currentIndex);
}

void DailyBonusData::WriteFields(Json& data) const {
    WriteField(data, "lastReceiveDate", lastReceiveDate);
    WriteField(data, "currentRank", currentRank);
    WriteField(data, "currentIndex", currentIndex);
}

void DailyBonusData::ReadFields(const Json& data) {
    ReadField(data, "lastReceiveDate", lastReceiveDate);
    ReadField(data, "currentRank", currentRank);
    ReadField(data, "currentIndex", currentIndex);
}

}  // namespace solvane
