#pragma once
// The bar's saved record: the recruit counters that pick the recruit table, the story soldier's
// counters, visits, which party slots are unlocked, the lodging capacity, the bar's level and
// the advert-recruit cool-down counter.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/CryptoInt.h"
#include "foundation/CryptoLong.h"
#include "foundation/DateTime.h"
#include "save/SavableBase.h"

namespace solvane {

// One row of the party-slot unlock table as the bar record needs it.
struct UnlockFormingSlot {
    std::int32_t index = 0;          // the slot number
    bool unlockedFromStart = false;  // the row's unlock type is Unlock
};

class BarData : public SavableBase {
public:
    static constexpr std::int32_t defaultLodgingMax = 40;

    BarData();

    std::string Key() const override { return "bar"; }
    // Repairs the counters and unlocks the slots open from the start, from the unlock table of
    // the master data in use.
    bool Validate() override;
    bool ValidateWith(const std::vector<UnlockFormingSlot>& unlockRows);

    std::int32_t UnlockFormingCount() const;
    bool IsEnabledAdsRecruit() const { return adsRecruitCoolMsecs >= 0; }
    bool EnableAdsRecruitIfNeeded();
    void IncrementAdsRecruitCoolMsecs(std::int32_t msecs);
    std::int32_t GetAdsLeftCoolMsecs() const;

    CryptoInt sizeOfAdsRecruit = 0;
    CryptoInt sizeOfRecruit = 0;
    CryptoInt currentRecruitSophie = 0;
    CryptoInt currentRecruitCeiling = 0;
    CryptoInt defaultSophiaLoopCount = 0;
    CryptoInt sophieClearCount = 0;
    CryptoInt visitCount = 0;
    std::vector<bool> isUnlockForming;
    CryptoInt lodgingMax = defaultLodgingMax;
    CryptoInt expandLodgingDiaCount = 0;
    CryptoInt barLevel = 1;
    CryptoInt barExp = 0;
    CryptoLong nextFreeRecruitDateTimeTicks = 0;
    std::optional<DateTime> _nextFreeRecruitDateTime;
    // -1: the advert recruit is not available yet.
    CryptoInt adsRecruitCoolMsecs = -1;

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;
};

}  // namespace solvane
