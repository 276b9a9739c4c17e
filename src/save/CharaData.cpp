/*
 * Holds the run's soldiers in parallel lists: one set indexed by the row of the player table, the
 * other by unique-soldier slot. The constructor sizes them from the master data, and Validate
 * checks them against it again after a read, when the table may differ from the one the save was
 * made with. The number of different types is counted on demand and cached, with -1 meaning it
 * must be counted again.
 */
#include "save/CharaData.h"

#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "masterdata/MasterManager.h"
#include "save/RecordFields.h"

namespace solvane {
namespace {

const std::vector<PlayerParamMaster>& PlayerRows() {
    return MasterManager::Current().playerTable.rows;
}

bool InRange(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

// The master data has to be loaded before a roster is made, since the row count sets the list
// lengths. Rows marked unique start at level 1 and so count as unlocked; the others start at 0.
CharaData::CharaData() {
    const auto& rows = PlayerRows();
    const std::size_t n = rows.size();
    playerLevels.assign(n, CryptoInt(0));
    sizeOfplayers_.assign(n, CryptoInt(0));
    charaKills.assign(n, CryptoInt(0));
    charaDamages.assign(n, BigInteger(0));
    charaAttacked.assign(n, CryptoInt(0));
    const auto slots = static_cast<std::size_t>(SolvaneConst::MaxFormingSoldierNum);
    uniquePlayers.resize(slots);
    uniqueCharaKills.assign(slots, CryptoInt(0));
    uniqueCharaDamages.assign(slots, BigInteger(0));
    uniqueCharaAttacked.assign(slots, CryptoInt(0));
    for (std::size_t i = 0; i < n; ++i) playerLevels[i] = rows[i].unique ? 1 : 0;
}

int CharaData::GetPlayerSize(int playerIndex) const {
    return InRange(playerIndex, sizeOfplayers_.size())
               ? static_cast<int32_t>(sizeOfplayers_[playerIndex])
               : 0;
}

// Both results are reset first, so the caller's old values do not matter. Three Useful soldiers,
// no Rare ones and two of another rarity give a low-rank total of 3 and a kind total of 2.
void CharaData::GetSizeOfPlayer(int& lowRankTotalSize, int& kindTotalSize) const {
    const auto& rows = PlayerRows();
    lowRankTotalSize = 0;
    kindTotalSize = 0;
    for (std::size_t i = 0; i < sizeOfplayers_.size(); ++i) {
        const int32_t size = sizeOfplayers_[i];
        if (i < rows.size() &&
            (rows[i].rarity == RarityType::Useful || rows[i].rarity == RarityType::Rare))
            lowRankTotalSize += size;
        if (size > 0) ++kindTotalSize;
    }
}

// Counts the types with at least one soldier plus the unique slots whose soldier exists. Code that
// changes uniquePlayers directly must set cachedTotalTypes to -1, or the old count is returned.
int CharaData::GetTotalTypes() {
    if (cachedTotalTypes == -1) {
        int count = 0;
        for (const auto& size : sizeOfplayers_)
            if (size > 0) ++count;
        for (std::size_t i = 0; i < uniquePlayers.size() &&
                                i < static_cast<std::size_t>(SolvaneConst::MaxFormingSoldierNum);
             ++i)
            if (uniquePlayers[i] && uniquePlayers[i]->isExist()) ++count;
        cachedTotalTypes = count;
    }
    return cachedTotalTypes;
}

bool CharaData::IsUnlocked(int index) const {
    return InRange(index, playerLevels.size()) && playerLevels[index] > 0;
}

// Returns the type's new count, or 0 when the index lies outside the list and nothing was added.
int CharaData::AddPlayer(const PlayerParamMaster& master) {
    const int index = master.index;
    if (!InRange(index, sizeOfplayers_.size())) return 0;
    // Has to run before the count is raised, as only the first soldier of a type adds a type. With
    // 4 types cached and a count of 0, the cache becomes 5; with a count of 2 it stays 4.
    if (cachedTotalTypes != -1 && sizeOfplayers_[index] == 0)
        cachedTotalTypes = static_cast<int32_t>(cachedTotalTypes) + 1;
    sizeOfplayers_[index] = static_cast<int32_t>(sizeOfplayers_[index]) + 1;
    totalNumber = static_cast<int32_t>(totalNumber) + 1;
    return sizeOfplayers_[index];
}

void CharaData::SetPlayerSize(int index, int size) {
    if (!InRange(index, sizeOfplayers_.size())) return;
    // The total moves by the difference, so the old size must be read before it is overwritten.
    // Setting a type from 3 to 1 takes a total of 10 to 8.
    totalNumber =
        static_cast<int32_t>(totalNumber) + (size - static_cast<int32_t>(sizeOfplayers_[index]));
    sizeOfplayers_[index] = size;
    // The new size may add or remove a type, so the count is left to the next GetTotalTypes.
    cachedTotalTypes = -1;
}

// The lowest type index with a soldier on the lane, or -1 when there is none.
int CharaData::FirstIndex() const {
    for (std::size_t i = 0; i < sizeOfplayers_.size(); ++i)
        if (sizeOfplayers_[i] > 0) return static_cast<int>(i);
    return -1;
}

// Gives the slot position, not the id, and -1 when no filled slot has the id.
int CharaData::GetIndexFromUniqueId(int uniqueId) const {
    for (std::size_t i = 0; i < uniquePlayers.size(); ++i)
        if (uniquePlayers[i] && uniquePlayers[i]->uniqueId == uniqueId) return static_cast<int>(i);
    return -1;
}

bool CharaData::Validate() {
    const auto& rows = PlayerRows();
    const int n = static_cast<int>(rows.size());
    Utils::CheckArrValidation(n, playerLevels, CryptoInt(0));
    Utils::CheckArrValidation(n, sizeOfplayers_, CryptoInt(0));
    Utils::CheckArrValidation(n, charaKills, CryptoInt(0));
    Utils::CheckArrValidation(n, charaDamages, BigInteger(0));
    Utils::CheckArrValidation(n, charaAttacked, CryptoInt(0));
    const int slots = SolvaneConst::MaxFormingSoldierNum;
    if (static_cast<int>(uniquePlayers.size()) < slots)
        uniquePlayers.resize(static_cast<std::size_t>(slots));
    // Each empty slot must be filled before the loop further down, which calls Validate on every
    // slot without testing it.
    for (auto& slot : uniquePlayers)
        if (!slot) slot.emplace();
    Utils::CheckArrValidation(slots, uniqueCharaKills, CryptoInt(0));
    Utils::CheckArrValidation(slots, uniqueCharaDamages, BigInteger(0));
    Utils::CheckArrValidation(slots, uniqueCharaAttacked, CryptoInt(0));
    for (auto& slot : uniquePlayers) slot->Validate();
    // A type whose row cannot be drawn loses its soldiers. Both bounds are tested because the loop
    // reads two lists.
    for (std::size_t i = 0; i < rows.size() && i < sizeOfplayers_.size(); ++i)
        if (!rows[i].canDraw) sizeOfplayers_[i] = 0;
    // Slots and sizes may have changed above, so a count cached earlier no longer holds.
    cachedTotalTypes = -1;
    return true;
}

template <class V>
void CharaData::Fields(V& v) {
    v.List("playerLevels", playerLevels);
    v.List("sizeOfplayers", sizeOfplayers_);
    v("totalNumber", totalNumber);
    v.List("charaKills", charaKills);
    v.List("charaDamages", charaDamages);
    v.List("charaAttacked", charaAttacked);
    v("isYouBossAttack", isYouBossAttack);
    // An empty slot is written as null and read back as a new record.
    v.Custom(
        "uniquePlayers",
        [&] {
            Json slots = Json::array();
            for (const auto& slot : uniquePlayers) {
                // The null keeps the slot's place, so later slots stay aligned with the unique
                // kill, damage and attack lists.
                Json o = slot ? Json::object() : Json(nullptr);
                if (slot) slot->WriteFields(o);
                slots.push_back(std::move(o));
            }
            return slots;
        },
        [&](const Json& data) {
            std::vector<OnePlayUniqueSoldierData> slots;
            ReadRecordList(data, "uniquePlayers", slots);
            // Without the key the current slots stay; the list is cleared only when there is
            // something to replace it.
            if (!data.contains("uniquePlayers")) return;
            uniquePlayers.clear();
            for (auto& s : slots) uniquePlayers.emplace_back(std::move(s));
        });
    v.List("uniqueCharaKills", uniqueCharaKills);
    v.List("uniqueCharaDamages", uniqueCharaDamages);
    v.List("uniqueCharaAttacked", uniqueCharaAttacked);
    // The cached count is not saved, and the sizes just read make any earlier one stale.
    v.AfterRead([&] { cachedTotalTypes = -1; });
}

void CharaData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void CharaData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
