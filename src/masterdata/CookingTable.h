#pragma once
// The dishes a run can cook: what each gives, its two ingredients and its coin price.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/BigInteger.h"
#include "masterdata/MasterTable.h"
#include "masterdata/types/CurrencyType.h"

namespace solvane {

class RewardBase;
class StatsData;
class CookingData;

class CookingMaster {
public:
    // The dish's number: its position in the run's cooking arrays.
    int32_t index = 0;
    int32_t rewardId = 0;
    // Two ingredient reward ids, -1 for an empty slot; amounts parallel to them.
    std::vector<int32_t> costIds;
    std::vector<int32_t> costValues;
    // Base coin price.
    int32_t cost = 0;
    int32_t maxLevel = 0;
    CurrencyType costType{};
    std::string cookingSound;

    void Read(FieldReader& r);

    // The dish's reward row (found once, then kept), or none.
    const RewardBase* reward() const;
    // The two ingredient rows (none for an empty slot), built when absent.
    const std::array<const RewardBase*, 2>& costs() const;
    void CreateCache() const;

    // Whether the run's items hold every used ingredient in its amount. `items` answers
    // GetSize(reward id) with the amount held.
    template <class Items>
    bool IsSatisfiedCost(const Items& items) const {
        for (std::size_t slot = 0; slot < 2; ++slot) {
            const int32_t id = SlotId(slot);
            if (id == -1) continue;
            if (static_cast<int64_t>(items.GetSize(id)) < static_cast<int64_t>(SlotValue(slot)))
                return false;
        }
        return true;
    }
    // Whether the run's coins pay the next cooking of this dish, which has been cooked
    // `timesCooked` times in this run. The price is always in coins.
    bool IsSatisfiedCurrency(const BigInteger& coin, int32_t timesCooked) const;
    // The same read from the run's records: its coins and this dish's cookings so far
    // (implemented with the records, in save/RecordHelpers.cpp).
    bool IsSatisfiedCurrency(const StatsData& stats, const CookingData& cooking) const;
    // The coin price of the next cooking after `timesCooked`.
    BigInteger Price(int32_t timesCooked) const;

private:
    // A missing slot reads as empty, so a short array never reads past its end.
    int32_t SlotId(std::size_t slot) const { return slot < costIds.size() ? costIds[slot] : -1; }
    int32_t SlotValue(std::size_t slot) const {
        return slot < costValues.size() ? costValues[slot] : 0;
    }

    mutable const RewardBase* reward_ = nullptr;
    mutable std::array<const RewardBase*, 2> costs_{nullptr, nullptr};
    mutable bool costsBuilt_ = false;
};

class CookingTable : public MasterTable<CookingMaster> {
public:
    static constexpr std::string_view AssetKey = "master/CookingTable";

    // Every dish must name two ingredient slots (MasterDataError naming the row otherwise).
    void OnLoaded() override;
    // Builds every dish's ingredient cache (after the reward tables are in place).
    void Setup() const;
    const CookingMaster* Find(int32_t index) const {
        return FirstWhere([&](const CookingMaster& m) { return m.index == index; });
    }
};

}  // namespace solvane
