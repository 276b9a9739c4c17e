#pragma once
// The recruitment in progress in the bar: the seed of its candidates, its price, and the
// top-rarity characters already recruited (left out of later candidates). A restart while a
// recruitment runs shows the same candidates again.
#include <string>

#include "foundation/CryptoInt.h"
#include "foundation/OrderedMap.h"
#include "masterdata/types/RecruitPriceType.h"
#include "save/SavableBase.h"

namespace solvane {

class UniqueSoldierRecruitingData : public SavableBase {
public:
    std::string Key() const override { return "unique_soldier_recruiting"; }
    bool Validate() override { return true; }
    // Ends the recruitment; the seed and the recruited top-rarity rows stay.
    void Reset();

    CryptoInt seed = 0;
    bool recruiting = false;
    bool isAds = false;
    bool isFree = false;
    OrderedMap<CryptoInt, bool> masterIndex2HasCharacter;
    RecruitPriceType priceType = RecruitPriceType::None;

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;
};

}  // namespace solvane
