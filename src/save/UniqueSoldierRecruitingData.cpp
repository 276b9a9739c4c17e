/*
 * Ends a recruitment and saves or restores its state, with one field list serving both directions.
 */
#include "save/UniqueSoldierRecruitingData.h"

#include "save/RecordFields.h"

namespace solvane {

// Clears just the price and the running flag; isAds and isFree also keep their values until they
// are set again.
void UniqueSoldierRecruitingData::Reset() {
    priceType = RecruitPriceType::None;
    recruiting = false;
}

template <class V>
void UniqueSoldierRecruitingData::Fields(V& v) {
    v("seed", seed);
    v("recruiting", recruiting);
    v("isAds", isAds);
    v("isFree", isFree);
    // A null dictionary is a missing part: it comes back empty.
    v.Map("masterIndex2HasCharacter", masterIndex2HasCharacter);
    v("priceType", priceType);
}

void UniqueSoldierRecruitingData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void UniqueSoldierRecruitingData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
