/*
 * Describes a slot that is reused: constructing or resetting it gives the empty state, and a
 * positive soldier id marks it as taken.
 */
#pragma once
// One unique-soldier slot of a run: which soldier stands in it and its saved lane state.
#include <nlohmann/json.hpp>

#include "foundation/BigInteger.h"
#include "foundation/CryptoFloat.h"
#include "foundation/CryptoInt.h"
#include "masterdata/types/FighterType.h"

namespace solvane {

class OnePlayUniqueSoldierData {
public:
    using Json = nlohmann::json;

    OnePlayUniqueSoldierData() { Initialize(); }

    // Both 0 and the initial -1 mean an empty slot.
    bool isExist() const { return uniqueId > 0; }
    void Initialize();
    void Reset() { Initialize(); }
    bool Validate() { return true; }

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    // These starting values repeat those in Initialize, which the constructor runs after them, so
    // a changed default must be changed there to take effect.
    BigInteger currentHp = BigInteger(-1);
    float currentSp = -1;
    float x = 0;
    CryptoInt uniqueId = -1;
    CryptoInt level = -1;
    BigInteger usedCoin = BigInteger(0);
    BigInteger unUsedCoin = BigInteger(0);
    FighterType type = FighterType::None;
    CryptoFloat elapsedTime = -1.0f;
};

}  // namespace solvane
