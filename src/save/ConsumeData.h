#pragma once
// Consumable stocks: the time left of each potion, inheritance items and immortal potions.
#include <string>
#include <vector>

#include "foundation/CryptoInt.h"
#include "foundation/DateTime.h"
#include "foundation/OrderedMap.h"
#include "save/SavableBase.h"

namespace solvane {

class ConsumeData : public SavableBase {
public:
    std::string Key() const override { return "consume"; }
    // Brings the potion timers to one per row of the potion table (never shorter); true.
    bool Validate() override;

    // Kept in the file; nothing reads it.
    OrderedMap<CryptoInt, DateTime> rewardId2endTime;
    // Milliseconds left of each potion's effect, by potion row.
    std::vector<CryptoInt> potionLeftMillisecs;
    // Inheritance items in stock by reward id.
    OrderedMap<CryptoInt, CryptoInt> inheritanceItem;
    CryptoInt immortalPotion = 0;

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;
};

}  // namespace solvane
