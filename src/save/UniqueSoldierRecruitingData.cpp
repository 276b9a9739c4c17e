#include "save/UniqueSoldierRecruitingData.h"

#include "save/RecordFields.h"

namespace solvane {

void UniqueSoldierRecruitingData::Reset() {
    priceType = RecruitPriceType::None;
    recruiting = false;
}

void UniqueSoldierRecruitingData::WriteFields(Json& data) const {
    WriteField(data, "seed", seed);
    WriteField(data, "recruiting", recruiting);
    WriteField(data, "isAds", isAds);
    WriteField(data, "isFree", isFree);
    WriteMap(data, "masterIndex2HasCharacter", masterIndex2HasCharacter);
    WriteField(data, "priceType", priceType);
}

void UniqueSoldierRecruitingData::ReadFields(const Json& data) {
    ReadField(data, "seed", seed);
    ReadField(data, "recruiting", recruiting);
    ReadField(data, "isAds", isAds);
    ReadField(data, "isFree", isFree);
    // A null dictionary is a missing part: it comes back empty.
    ReadMap(data, "masterIndex2HasCharacter", masterIndex2HasCharacter);
    ReadField(data, "priceType", priceType);
}

}  // namespace solvane
