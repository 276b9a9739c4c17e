#include "save/OnePlayUniqueSoldierData.h"

#include "save/RecordFields.h"

namespace solvane {

void OnePlayUniqueSoldierData::Initialize() {
    currentHp = BigInteger(-1);
    currentSp = -1;
    x = 0;
    uniqueId = -1;
    level = -1;
    usedCoin = BigInteger(0);
    unUsedCoin = BigInteger(0);
    type = FighterType::None;
    elapsedTime = -1.0f;
}

void OnePlayUniqueSoldierData::WriteFields(Json& data) const {
    WriteField(data, "currentHp", currentHp);
    WriteField(data, "currentSp", currentSp);
    WriteField(data, "x", x);
    WriteField(data, "uniqueId", uniqueId);
    WriteField(data, "level", level);
    WriteField(data, "usedCoin", usedCoin);
    WriteField(data, "unUsedCoin", unUsedCoin);
    WriteField(data, "type", type);
    WriteField(data, "elapsedTime", elapsedTime);
}

void OnePlayUniqueSoldierData::ReadFields(const Json& data) {
    ReadField(data, "currentHp", currentHp);
    ReadField(data, "currentSp", currentSp);
    ReadField(data, "x", x);
    ReadField(data, "uniqueId", uniqueId);
    ReadField(data, "level", level);
    ReadField(data, "usedCoin", usedCoin);
    ReadField(data, "unUsedCoin", unUsedCoin);
    ReadField(data, "type", type);
    ReadField(data, "elapsedTime", elapsedTime);
}

}  // namespace solvane
