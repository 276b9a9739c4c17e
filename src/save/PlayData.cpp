/*
 * Keeps the player's lasting progress: chest stock, artifact levels, purchases, goals, event
 * records and soldier growth. Several lists are indexed directly by an id or kind, so their
 * lengths follow the master tables; the constructor sizes them, loading replaces them with the
 * saved lists, and Validate extends short ones and repairs out-of-range values. Lookups check the
 * index before touching a list and answer with -1, 0 or null when it does not fit. Sums are formed
 * in 64 bits and clamped before they go back into 32-bit storage. Saving and loading share the
 * field list in Fields.
 */
#include "save/PlayData.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/FloatToInt.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/RecordFields.h"
#include "save/SessionData.h"

namespace solvane {
namespace {

// One entry per member of the chest kinds, None included.
constexpr int kChestKindCount = 81;

const MasterManager& Master() {
    return MasterManager::Current();
}

// The running session decides which event the main goal methods work on; -1 stands for the base
// game.
int CurrentEventIndex() {
    return SessionData::Current().currentEventIndex;
}

// The sign is tested before the cast, because a negative index turned into size_t would become a
// huge positive number.
bool InRange(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

// --- PlayStatsData ----------------------------------------------------------------------------

CryptoDouble& PlayStatsData::Value(PlayStatsCategory category) {
    // The category's number is the key, so renumbering the categories would attach saved
    // statistics to the wrong ones.
    return values_[CryptoInt(static_cast<int32_t>(category))];
}

void PlayStatsData::IncreaseValue(PlayStatsCategory category, double added) {
    CryptoDouble& v = Value(category);
    v = v.value() + added;
}

// Keeps the larger of the two: with 12 stored, 9 changes nothing and 15 replaces it. As an
// unwritten category reads 0, a negative value is never recorded as a first maximum.
void PlayStatsData::UpdateMaxValue(PlayStatsCategory category, double newValue) {
    CryptoDouble& v = Value(category);
    if (newValue > v.value()) v = newValue;
}

// Reads through the same non-const accessor as the writers, which is why this getter cannot be
// const.
double PlayStatsData::GetValue(PlayStatsCategory category) {
    return Value(category).value();
}

// The map is saved as a list of [category number, value] pairs under one key.
template <class V>
void PlayStatsData::Fields(V& v) {
    v.Map("values", values_);
}

void PlayStatsData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void PlayStatsData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

// --- PlayData ---------------------------------------------------------------------------------

PlayData::PlayData() {
    // The master tables must be loaded before a PlayData is constructed, since their row counts
    // set the list lengths here.
    const auto& m = Master();
    chestType2Number.assign(kChestKindCount, CryptoInt(0));
    // -1 is the resting value of a skill timer and differs from 0 elapsed milliseconds; Validate
    // accepts it as the lowest legal value.
    skillId2elapsedMillisecs.assign(m.skillTable.rows.size(), CryptoInt(-1));
    isQuestAuto.assign(m.questTable.rows.size(), false);
    eventId2data.resize(m.gameEventTable.rows.size());
    playerIndex2data.resize(m.playerTable.rows.size());
}

// The 64-bit total cannot overflow while adding 32-bit counts; only the final result is limited to
// the int range.
int PlayData::totalChestNumber() const {
    int64_t total = 0;
    for (const auto& n : chestType2Number) total += static_cast<int32_t>(n);
    return static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

// Walks the chest rows in their sorted order and returns the first kind of the group that is in
// stock, so the sort order sets which chest comes next. Returns -1 when the group has none, a
// value AddChest quietly refuses.
int PlayData::GetNextChestType(ChestGroupType groupType) const {
    const auto& sorted = Master().sortedChestSampleMasters();
    const std::size_t n = std::min<std::size_t>(
        sorted.size(), static_cast<std::size_t>(SolvaneConst::ChestTypeNumber));
    for (std::size_t i = 0; i < n; ++i) {
        const auto* row = sorted[i];
        if (row->groupType != groupType) continue;
        const int type = static_cast<int32_t>(row->type);
        if (InRange(type, chestType2Number.size()) &&
            chestType2Number[static_cast<std::size_t>(type)] > 0)
            return type;
    }
    return -1;
}

// Returns whether the stock was changed. -1 means "no chest" and is refused without a log, while
// any other index outside the list is logged as an error.
bool PlayData::AddChest(int chestType, int size) {
    if (chestType == -1) return false;
    if (!InRange(chestType, chestType2Number.size())) {
        engine::Log::Error("PlayData.AddChest: 不正な chestType: " + std::to_string(chestType));
        return false;
    }
    auto& count = chestType2Number[static_cast<std::size_t>(chestType)];
    // Widening before the addition avoids signed overflow: 2147483647 plus 1 stays at 2147483647.
    // A negative size takes chests away.
    count = static_cast<int32_t>(std::clamp<int64_t>(
        static_cast<int64_t>(static_cast<int32_t>(count)) + size, INT32_MIN, INT32_MAX));
    return true;
}

int PlayData::GetChestNumberByGroup(ChestGroupType type) const {
    const auto& rows = Master().chestSampleTable.rows;
    int64_t total = 0;
    // A row's position is used as its chest kind here, so the table order must match the kind
    // numbers. The shortest of the three lengths bounds the walk.
    const std::size_t n = std::min({rows.size(), chestType2Number.size(),
                                    static_cast<std::size_t>(SolvaneConst::ChestTypeNumber)});
    for (std::size_t i = 0; i < n; ++i)
        if (rows[i].groupType == type) total += static_cast<int32_t>(chestType2Number[i]);
    return static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

// -1 tells a kind without a slot apart from a kind whose stock is 0.
int PlayData::GetChestNumber(ChestSampleType type) const {
    const int index = static_cast<int32_t>(type);
    return InRange(index, chestType2Number.size())
               ? static_cast<int32_t>(chestType2Number[static_cast<std::size_t>(index)])
               : -1;
}

// The two kinds are given by number, so renumbering ChestSampleType would empty different chests.
void PlayData::ResetMaterialChest() {
    for (int type : {0, 1})
        if (InRange(type, chestType2Number.size()))
            chestType2Number[static_cast<std::size_t>(type)] = 0;
}

// Adds levels up to maxLevel and returns the level stored: level 8 plus 5 with a maximum of 10
// gives 10. An artifact not held yet counts from 0.
int PlayData::AddArtifact(int rewardId, int addedSize, int maxLevel) {
    const int64_t level =
        std::min<int64_t>(maxLevel, static_cast<int64_t>(GetSize(rewardId)) + addedSize);
    const auto stored = static_cast<int32_t>(std::clamp<int64_t>(level, INT32_MIN, INT32_MAX));
    artifacts.insert_or_assign(CryptoInt(rewardId), CryptoInt(stored));
    return stored;
}

// Stops at 0: level 2 minus 5 stores 0. The entry is kept rather than erased, so GetArtifactNum
// still counts it.
int PlayData::DecreaseArtifact(int rewardId, int size) {
    const auto stored =
        static_cast<int32_t>(std::max<int64_t>(0, static_cast<int64_t>(GetSize(rewardId)) - size));
    artifacts.insert_or_assign(CryptoInt(rewardId), CryptoInt(stored));
    return stored;
}

int PlayData::GetSize(int rewardId) const {
    auto it = artifacts.find(CryptoInt(rewardId));
    return it == artifacts.end() ? 0 : static_cast<int32_t>(it->second);
}

bool PlayData::CheckArtifactLevelMax(const ArtifactMaster& artifactMaster) const {
    return GetSize(artifactMaster.rewardId) >= artifactMaster.maxLevel;
}

// True only the first time an item is recorded; a repeat leaves the set unchanged and returns
// false.
bool PlayData::OnPurchased(int shopId) {
    return purchasedItems.insert(CryptoInt(shopId)).second;
}
bool PlayData::IsPurchased(int shopId) const {
    return purchasedItems.contains(CryptoInt(shopId));
}
void PlayData::RemovePurchaseItem(int shopId) {
    purchasedItems.erase(CryptoInt(shopId));
}
bool PlayData::OnReselePurchased(const std::string& itemFlag) {
    return resalePurchaseItemFlags.insert(itemFlag).second;
}
bool PlayData::IsReselePurchased(const std::string& itemFlag) const {
    return resalePurchaseItemFlags.contains(itemFlag);
}

// The event id is the position in the list. The operation name only serves the log, to show which
// method asked for an unknown event.
GameEventData* PlayData::EventEntry(int eventId, const char* operation) {
    if (InRange(eventId, eventId2data.size()))
        return &eventId2data[static_cast<std::size_t>(eventId)];
    engine::Log::ErrorF("PlayData.{}: no event entry for event id {}", operation, eventId);
    return nullptr;
}

// Shares the lookup above; the cast is acceptable because that lookup modifies no member, and the
// result becomes const again on return.
const GameEventData* PlayData::EventEntry(int eventId, const char* operation) const {
    return const_cast<PlayData*>(this)->EventEntry(eventId, operation);
}

int PlayData::GetCurrentMainGoalIndex(int eventId) const {
    if (eventId == -1) return mainGoalIndex;
    const auto* entry = EventEntry(CurrentEventIndex(), "GetCurrentMainGoalIndex");
    return entry ? static_cast<int32_t>(entry->mainGoalIndex) : -1;
}

// Matches on the row's mainGoalIndex value, not its position, so the table may have gaps or any
// order. Null means no row carries the current index. The returned row belongs to the mode's
// table.
const MainGoalMaster* PlayData::GetCurrentGoal(const IGameMode& currentMode) const {
    const int index = GetCurrentMainGoalIndex(CurrentEventIndex());
    for (const auto& row : currentMode.mainGoalTable().rows)
        if (row.mainGoalIndex == index) return &row;
    return nullptr;
}

void PlayData::IncrementMainGoal(int eventId) {
    if (eventId == -1) {
        mainGoalIndex = static_cast<int32_t>(mainGoalIndex) + 1;
        return;
    }
    if (auto* entry = EventEntry(CurrentEventIndex(), "IncrementMainGoal"))
        entry->mainGoalIndex = static_cast<int32_t>(entry->mainGoalIndex) + 1;
}

// The base game has no entry in the event list, so -1 is ignored here; its depth is kept in the
// play statistics, where GetEventMaxDepth reads it.
void PlayData::UpdateEventMaxDepth(int eventId, int depth) {
    if (eventId == -1) return;
    if (auto* entry = EventEntry(eventId, "UpdateEventMaxDepth")) entry->UpdateMaxDepth(depth);
}

// The base game's depth is stored as a double and truncated to int; an event without an entry
// reports 0.
int PlayData::GetEventMaxDepth(int eventId) {
    if (eventId == -1) return TruncateToInt(playStats.GetValue(PlayStatsCategory::MaxDepth));
    const auto* entry = EventEntry(eventId, "GetEventMaxDepth");
    return entry ? entry->maxDepth : 0;
}

// The pointer refers to an element of playerIndex2data, so it must not be held across a load or a
// Validate, either of which can reallocate the list.
SoldierData* PlayData::GetSoldierData(int playerIndex) {
    return InRange(playerIndex, playerIndex2data.size())
               ? &playerIndex2data[static_cast<std::size_t>(playerIndex)]
               : nullptr;
}

// On failure data is set to null, so a pointer left from an earlier call does not survive.
bool PlayData::TryGetSoldierData(int playerIndex, SoldierData*& data) {
    data = GetSoldierData(playerIndex);
    return data != nullptr;
}

SoldierResultInfo SoldierResultInfo::Create(const OnePlayData& one, int oldLevel, int oldExp,
                                            int oldAP, int newLevel, int gainExp, int leftExp,
                                            int gainAP, int gainStatusPoint,
                                            const BigInteger& contribution, int index,
                                            const BigInteger& damage, bool isUnique,
                                            SoldierData* soldierData) {
    SoldierResultInfo r;
    r.OldLevel = oldLevel;
    r.OldExp = oldExp;
    r.OldAP = oldAP;
    r.NewLevel = newLevel;
    r.GainExp = gainExp;
    r.LeftExp = leftExp;
    r.GainAP = gainAP;
    r.GainStatusPoint = gainStatusPoint;
    r.Contribution = contribution;
    r.Index = index;
    r.Damage = damage;
    r.IsUnique = isUnique;
    r.soldierData = soldierData;
    // A unique soldier is a single one by definition; for a kind, at least 1 is reported even if
    // none is hired.
    r.CharaCount = isUnique ? 1 : std::max(1, one.chara.GetPlayerSize(index));
    const auto& attacked = isUnique ? one.chara.uniqueCharaAttacked : one.chara.charaAttacked;
    r.Attacked = InRange(index, attacked.size())
                     ? static_cast<int32_t>(attacked[static_cast<std::size_t>(index)])
                     : 0;
    return r;
}

SoldierResultInfo SoldierResultInfo::GenerateTapResult(const BigInteger& contribution,
                                                       const BigInteger& damage) {
    SoldierResultInfo r;
    r.Contribution = contribution;
    r.Damage = damage;
    // No soldier sits at -1, so passing this row to ApplySoldierExp would only log an error.
    r.Index = -1;
    r.CharaCount = 1;
    return r;
}

// Index is taken as a position in playerIndex2data without looking at IsUnique, so the row must
// describe a soldier type, not a party slot.
void PlayData::ApplySoldierExp(const SoldierResultInfo& resultInfo) {
    SoldierData* data = GetSoldierData(resultInfo.Index);
    if (!data) {
        engine::Log::ErrorF("PlayData.ApplySoldierExp: no soldier type at index {}",
                            resultInfo.Index);
        return;
    }
    // Experience and level are final values and replace the old ones, while ap is a gain and is
    // added; applying the same row twice would therefore grant the ap twice.
    data->exp = resultInfo.LeftExp;
    data->level = resultInfo.NewLevel;
    data->ap = static_cast<int32_t>(std::clamp<int64_t>(
        static_cast<int64_t>(static_cast<int32_t>(data->ap)) + resultInfo.GainAP, INT32_MIN,
        INT32_MAX));
}

// Repairs the record in place. The return value is that of the flag check alone; the other repairs
// do not affect it.
bool PlayData::Validate() {
    const auto& m = Master();
    const bool result = flag.Validate();
    mission.CheckValidation();
    playStats.CheckValidation();
    dailyBonus.CheckValidation();
    Utils::CheckArrValidation(SolvaneConst::ChestTypeNumber, chestType2Number, CryptoInt(0));
    Utils::CheckArrValidation(static_cast<int>(m.skillTable.rows.size()), skillId2elapsedMillisecs,
                              CryptoInt(0));
    Utils::CheckArrValidation(static_cast<int>(m.questTable.rows.size()), isQuestAuto, false);
    // These lists only grow: a save from a time with fewer rows gets default entries at the end,
    // and surplus saved entries are kept.
    if (eventId2data.size() < m.gameEventTable.rows.size())
        eventId2data.resize(m.gameEventTable.rows.size());
    if (playerIndex2data.size() < m.playerTable.rows.size())
        playerIndex2data.resize(m.playerTable.rows.size());
    for (int i = 0; i < SolvaneConst::ChestTypeNumber; ++i)
        if (chestType2Number[static_cast<std::size_t>(i)] < 0)
            chestType2Number[static_cast<std::size_t>(i)] = 0;
    // The keys are collected first, because erasing from the map inside the loop over it would
    // disturb the iteration.
    std::vector<CryptoInt> stale;
    for (const auto& [shopId, date] : limitedPackDate)
        if (date.Ticks() == DateTime::MinValue.Ticks()) stale.push_back(shopId);
    for (const auto& shopId : stale) limitedPackDate.erase(shopId);
    if (timeAttackMilisec < 0) timeAttackMilisec = 0;
    for (const auto& row : m.shopTable.rows) {
        // Only shops paid for by watching ads have their timers repaired; the others are left as
        // saved.
        if (row.priceType != CurrencyType::Ads) continue;
        auto it = shopId2elapsedMillisecs.find(CryptoInt(row.shopId));
        if (it != shopId2elapsedMillisecs.end() && it->second < 0) it->second = 0;
    }
    // -1 is a legal timer state, so only lower values are raised: -5 becomes -1, and -1 stays.
    for (auto& timer : skillId2elapsedMillisecs)
        if (timer < -1) timer = -1;
    if (questElapsedMillisec < -1) questElapsedMillisec = -1;
    if (uniqueReviveMilliSec < -1) uniqueReviveMilliSec = -1;
    if (uniqueSortieMilliSec < -1) uniqueSortieMilliSec = -1;
    for (const auto& row : m.gameEventTable.rows) {
        // The event's entry sits at its id; a table row whose id has no entry is reported and
        // skipped rather than read past the list.
        if (!InRange(row.eventId, eventId2data.size())) {
            engine::Log::ErrorF("PlayData.Validate: event id {} has no entry (the list holds {})",
                                row.eventId, eventId2data.size());
            continue;
        }
        auto& entry = eventId2data[static_cast<std::size_t>(row.eventId)];
        if (entry.gemElapsedMillisecs < 0) entry.gemElapsedMillisecs = 0;
    }
    for (auto& soldier : playerIndex2data) soldier.Validate();
    return result;
}

// Both saving and loading walk this list, so a field added to the class must be named here to
// persist. The strings are the keys in the save file: after a rename, old saves no longer supply
// the value and the field keeps what it had before the load.
template <class V>
void PlayData::Fields(V& v) {
    v("gem", gem);
    v("dia", dia);
    v("emerald", emerald);
    v("magicKey", magicKey);
    v("mainGoalIndex", mainGoalIndex);
    v.List("chestType2Number", chestType2Number);
    v.Record("mission", mission);
    v.Record("flag", flag);
    v.Map("artifacts", artifacts);
    v.Set("purchasedItems", purchasedItems);
    v.Map("shopId2elapsedMillisecs", shopId2elapsedMillisecs);
    v.List("skillId2elapsedMillisecs", skillId2elapsedMillisecs);
    v("questElapsedMillisec", questElapsedMillisec);
    v.List("isQuestAuto", isQuestAuto);
    v.Record("dailyBonus", dailyBonus);
    v("endRemoveAdsDate", endRemoveAdsDate);
    v("lastBuyDailyPackDate", lastBuyDailyPackDate);
    v.Map("limitedPackDate", limitedPackDate);
    v("timeAttackMilisec", timeAttackMilisec);
    v("inTimeAttackMode", inTimeAttackMode);
    v.Record("playStats", playStats);
    v("lastLoginDate", lastLoginDate);
    // A saved list replaces the one sized by the constructor, so after loading it may be shorter
    // than its table until Validate runs.
    v.RecordList("eventId2data", eventId2data);
    v.RecordList("playerIndex2data", playerIndex2data);
    v("soldierExpTicket", soldierExpTicket);
    v("endGameSpeedUpDate", endGameSpeedUpDate);
    v.Set("resalePurchaseItemFlags", resalePurchaseItemFlags);
    v("secretBossTicket", secretBossTicket);
    v("uniqueReviveMilliSec", uniqueReviveMilliSec);
    v("uniqueSortieMilliSec", uniqueSortieMilliSec);
}

void PlayData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void PlayData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
