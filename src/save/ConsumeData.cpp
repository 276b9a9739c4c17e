#include "save/ConsumeData.h"

#include "masterdata/MasterManager.h"
#include "save/RecordFields.h"

namespace solvane {

bool ConsumeData::Validate() {
    const int count = MasterManager::Current().potionTable.Count();
    if (count > 0 && potionLeftMillisecs.size() < static_cast<std::size_t>(count))
        potionLeftMillisecs.resize(static_cast<std::size_t>(count), CryptoInt(0));
    return true;
}

void ConsumeData::WriteFields(Json& data) const {
    WriteMap(data, "rewardId2endTime", rewardId2endTime);
    WriteField(data, "potionLeftMillisecs", potionLeftMillisecs);
    WriteMap(data, "inheritanceItem", inheritanceItem);
    WriteField(data, "immortalPotion", immortalPotion);
}

void ConsumeData::ReadFields(const Json& data) {
    ReadMap(data, "rewardId2endTime", rewardId2endTime);
    ReadList(data, "potionLeftMillisecs", potionLeftMillisecs);
    ReadMap(data, "inheritanceItem", inheritanceItem);
    ReadField(data, "immortalPotion", immortalPotion);
}

}  // namespace solvane
