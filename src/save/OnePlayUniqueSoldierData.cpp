/*
 * Resets a soldier slot to its empty state and names the fields that are stored for it.
 */
#include "save/OnePlayUniqueSoldierData.h"

#include "save/RecordFields.h"

namespace solvane {

void OnePlayUniqueSoldierData::Initialize() {
    currentHp = BigInteger(-1);
    currentSp = -1;
    x = 0;
    // This is what makes the slot count as empty, since isExist asks for an id above 0.
    uniqueId = -1;
    level = -1;
    usedCoin = BigInteger(0);
    unUsedCoin = BigInteger(0);
    type = FighterType::None;
    elapsedTime = -1.0f;
}

// A field left out here would be neither saved nor restored, though Initialize still resets it.
template <class V>
void OnePlayUniqueSoldierData::Fields(V& v) {
    v("currentHp", currentHp);
    v("currentSp", currentSp);
    v("x", x);
    v("uniqueId", uniqueId);
    v("level", level);
    v("usedCoin", usedCoin);
    v("unUsedCoin", unUsedCoin);
    v("type", type);
    v("elapsedTime", elapsedTime);
}

void OnePlayUniqueSoldierData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void OnePlayUniqueSoldierData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
