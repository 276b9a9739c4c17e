/*
 * Reads the dishes, finds their reward and ingredient rows through the shared master lookup and
 * works out the price of a cooking. The found rows are kept in mutable caches, filled on first use
 * or ahead of time by CookingTable::Setup.
 */
#include "masterdata/CookingTable.h"

#include "growth/LevelLogic.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/RewardBase.h"

namespace solvane {
namespace {
const RewardBase* FindReward(int32_t rewardId) {
    const IMasterLookup* lookup = MasterLookup::Get();
    // Without a lookup in place the result is null, so callers must be ready for a missing row.
    return lookup ? lookup->FindRewardById(rewardId) : nullptr;
}
}  // namespace

void CookingMaster::Read(FieldReader& r) {
    r.Read("index", index);
    r.Read("rewardId", rewardId);
    r.Read("costIds", costIds);
    r.Read("costValues", costValues);
    r.Read("cost", cost);
    r.Read("maxLevel", maxLevel);
    r.Read("costType", costType);
    r.Read("cookingSound", cookingSound);
}

const RewardBase* CookingMaster::reward() const {
    // A kept row is reused only while its reward id is not 0; after a failed lookup the next call
    // searches again.
    if (reward_ && reward_->rewardId != 0) return reward_;
    reward_ = FindReward(rewardId);
    return reward_;
}

const std::array<const RewardBase*, 2>& CookingMaster::costs() const {
    if (!costsBuilt_) CreateCache();
    return costs_;
}

void CookingMaster::CreateCache() const {
    costs_ = {FindReward(SlotId(0)), FindReward(SlotId(1))};
    // Set even when a row was not found, so costs() goes on returning that null until CreateCache
    // runs again.
    costsBuilt_ = true;
}

BigInteger CookingMaster::Price(int32_t timesCooked) const {
    // The step passed on counts from 1: a dish not yet cooked is priced at step 1, and one cooked
    // three times at step 4.
    return LevelLogic::CalcCostSimple(cost, timesCooked + 1);
}

bool CookingMaster::IsSatisfiedCurrency(const BigInteger& coin, int32_t timesCooked) const {
    return coin.Value() >= Price(timesCooked).Value();
}

void CookingTable::OnLoaded() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CookingMaster& row = rows[i];
        // SlotId and SlotValue read a short array as empty slots and IsSatisfiedCost stops after
        // two, so a wrong length would otherwise go unnoticed.
        if (row.costIds.size() != 2 || row.costValues.size() != 2)
            throw MasterDataError(
                std::string(AssetKey), "row " + std::to_string(i),
                "a dish needs exactly two ingredient slots in costIds and costValues (-1 for an "
                "empty one)");
    }
}

void CookingTable::Setup() const {
    for (const auto& row : rows) row.CreateCache();
}

}  // namespace solvane
