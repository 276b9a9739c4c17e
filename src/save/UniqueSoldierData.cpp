/*
 * Ties together a unique soldier's growth, status, acquired abilities, battle records and
 * inheritance counts. Experience results are spread over the growth and status parts, and
 * analytics queries are answered from the record itself or passed to the battle totals. The index
 * entry is a shared pointer outside the saved fields; the constructors, Initialize and SetIndex
 * keep it non-null, with -1 as the placeholder.
 */
#include "save/UniqueSoldierData.h"

#include <algorithm>

#include "masterdata/MasterLookup.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "save/PlayData.h"
#include "save/RecordFields.h"

namespace solvane {

UniqueSoldierData::UniqueSoldierData() : index(std::make_shared<UniqueSoldierIndexDataIndex>(-1)) {}

UniqueSoldierData::UniqueSoldierData(std::int32_t id) : uniqueId(id) {
    Initialize();
}

// Leaves uniqueId alone, so a reset record keeps its identity and the id constructor can set the
// id first.
void UniqueSoldierData::Initialize() {
    soldierData = SoldierData();
    uniqueStatus = UniqueStatusData();
    acquiredAbilityIds.clear();
    analyticsData = UniqueAnalyticsData();
    receivedItemSize.clear();
    createdAt = DateTime();
    deathAt = DateTime();
    lifeSpan = 0;
    personality = PersonalityType::None;
    index = std::make_shared<UniqueSoldierIndexDataIndex>(-1);
}

bool UniqueSoldierData::Validate() {
    // Every part is a value here, so a part missing from the file is already a new one.
    soldierData.Validate();
    const bool valid = uniqueStatus.Validate();
    // None means not chosen yet. Once set, the value is saved and this step is skipped on later
    // loads.
    if (personality == PersonalityType::None) {
        // The same creation date always gives the same personality.
        const auto low =
            static_cast<std::uint32_t>(static_cast<std::uint64_t>(createdAt.Ticks()) & 0xFFFFFFFFu);
        const auto& all = PersonalityTypeExtensions::All();
        // With ten personalities, a low part of 1234 picks position 4. Changing the order or
        // number of personalities changes the pick for records still at None.
        personality = all[low % all.size()];
    }
    // A fresh SoldierData starts at limit 0, so it is this step that raises the level cap to at
    // least 299.
    if (soldierData.levelLimitIndex < 2) soldierData.levelLimitIndex = 2;
    // The result reflects uniqueStatus alone; the other corrections above are made silently.
    return valid;
}

void UniqueSoldierData::CopyFrom(const UniqueSoldierData& other) {
    // Through the saved form, as a write and read-back would copy it: nothing is shared.
    Json saved = Json::object();
    other.WriteFields(saved);
    UniqueSoldierData copy;
    copy.ReadFields(saved);
    soldierData = std::move(copy.soldierData);
    uniqueStatus = std::move(copy.uniqueStatus);
    acquiredAbilityIds = std::move(copy.acquiredAbilityIds);
    analyticsData = std::move(copy.analyticsData);
    receivedItemSize = std::move(copy.receivedItemSize);
    createdAt = copy.createdAt;
    deathAt = copy.deathAt;
    lifeSpan = copy.lifeSpan;
    personality = copy.personality;
    uniqueId = copy.uniqueId;
    // The index entry is not in the saved form, so it is taken from the source directly. Both
    // records then point to the same entry, unlike the parts above.
    index = other.index;
}

void UniqueSoldierData::SetIndex(std::shared_ptr<UniqueSoldierIndexDataIndex> entry) {
    index = entry ? std::move(entry) : std::make_shared<UniqueSoldierIndexDataIndex>(-1);
}

// Refills one member list and returns a reference to it, so the next call overwrites what an
// earlier caller still holds. Without a master lookup the list is empty.
const std::vector<const UniqueSoldierAbilityMaster*>& UniqueSoldierData::GetCapableAbilities() {
    abilityList_.clear();
    const IMasterLookup* lookup = MasterLookup::Get();
    if (!lookup) return abilityList_;
    // Ids that are unknown or belong to another kind of reward fail the cast and are left out.
    for (const CryptoInt& id : acquiredAbilityIds)
        if (const auto* row =
                dynamic_cast<const UniqueSoldierAbilityMaster*>(lookup->FindRewardById(id)))
            abilityList_.push_back(row);
    return abilityList_;
}

// Puts the acquired abilities back to their initial level, writing the states directly. Entries
// for other ids stay as they are.
void UniqueSoldierData::ResetAbility() {
    for (const auto* row : GetCapableAbilities())
        AbilityId2Level()[CryptoInt(row->rewardId)] = CryptoInt(row->initialLevel);
}

BigInteger UniqueSoldierData::GetAnalyticsValue(UniqueSoldierRecordType type) const {
    switch (type) {
        case UniqueSoldierRecordType::Level:
            return BigInteger(Level());
        case UniqueSoldierRecordType::Age:
            return Age();
        default:
            return analyticsData.GetValue(type);
    }
}

// Experience and level replace the old values, while ability and status points are added to what
// is there. The point sum is made in 64 bits and clamped, so 2147483640 + 20 stores 2147483647
// instead of wrapping.
void UniqueSoldierData::ApplySoldierExp(const SoldierResultInfo& resultInfo) {
    soldierData.exp = resultInfo.LeftExp;
    soldierData.level = resultInfo.NewLevel;
    SetLevel(resultInfo.NewLevel);
    soldierData.SetAp(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(static_cast<std::int32_t>(soldierData.Ap())) + resultInfo.GainAP,
        INT32_MIN, INT32_MAX)));
    uniqueStatus.AddPoint(resultInfo.GainStatusPoint);
}

bool UniqueSoldierData::CheckMaxInheritanceItem(std::int32_t rewardId, std::int32_t maxNum) {
    return receivedItemSize[CryptoInt(rewardId)] >= maxNum;
}

void UniqueSoldierData::AddInheritanceItemNum(std::int32_t rewardId, std::int32_t num,
                                              std::int32_t maxNum) {
    CryptoInt& count = receivedItemSize[CryptoInt(rewardId)];
    // Holding 8 and receiving 5 with a maximum of 10 stores 10. A count already above a lowered
    // maximum also comes down to it.
    count = static_cast<std::int32_t>(std::min<std::int64_t>(
        static_cast<std::int64_t>(static_cast<std::int32_t>(count)) + num, maxNum));
}

std::int32_t UniqueSoldierData::GetInheritanceItemNum(std::int32_t rewardId) {
    return receivedItemSize[CryptoInt(rewardId)];
}

void UniqueSoldierData::SetStatusLevelCache() {
    // No null check is needed, because SetIndex swaps a null entry for the -1 placeholder.
    index->SetStatusLevelCache(*this);
}

template <class V>
void UniqueSoldierData::Fields(V& v) {
    v.Record("soldierData", soldierData);
    v.Record("uniqueStatus", uniqueStatus);
    v.List("acquiredAbilityIds", acquiredAbilityIds);
    v.Record("analyticsData", analyticsData);
    v.Map("receivedItemSize", receivedItemSize);
    v("createdAt", createdAt);
    v("deathAt", deathAt);
    v("lifeSpan", lifeSpan);
    v("personality", personality);
    v("uniqueId", uniqueId);
}

void UniqueSoldierData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void UniqueSoldierData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
