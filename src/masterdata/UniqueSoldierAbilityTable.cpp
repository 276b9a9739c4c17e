/*
 * Reads the ability rows, guards their text building against exceptions, and groups the rows by
 * choose type on demand. The groups are a cache of pointers into the table's own rows, so both
 * assignments empty it and the next Get builds it again.
 */
#include "masterdata/UniqueSoldierAbilityTable.h"

#include <exception>

#include "engine/Log.h"

namespace solvane {

void UniqueSoldierAbilityMaster::Read(FieldReader& r) {
    SoldierAbilityMaster::Read(r);
    r.Read("choseGroupType", choseGroupType);
    r.Read("initialLevel", initialLevel);
    r.Read("minRarity", minRarity);
    r.Read("maxRarity", maxRarity);
    r.Read("chosenCondType", chosenCondType);
    r.Read("chosenCondValue", chosenCondValue);
    r.Read("evaluation", evaluation);
}

void UniqueSoldierAbilityMaster::LogDescFailure() const {
    engine::Log::ErrorF("key: {0} ({1})の説明文の読み込みに失敗しました。", key, rewardId);
}

std::string UniqueSoldierAbilityMaster::GetDesc(int32_t newLevel) const {
    try {
        // The qualified call bypasses virtual dispatch; a plain GetDesc(newLevel) would call this
        // override again without end.
        return SoldierAbilityMaster::GetDesc(newLevel);
    } catch (const std::exception&) {
        LogDescFailure();
        return {};
    }
}

std::string UniqueSoldierAbilityMaster::GetLevelUpDesc(int32_t oldLevel, int32_t newLevel) const {
    try {
        return SoldierAbilityMaster::GetLevelUpDesc(oldLevel, newLevel);
    } catch (const std::exception&) {
        LogDescFailure();
        return {};
    }
}

UniqueSoldierAbilityTable& UniqueSoldierAbilityTable::operator=(
    const UniqueSoldierAbilityTable& other) {
    if (this != &other) {
        MasterTable::operator=(other);
        // The other table's groups point into its own rows, so they are dropped here instead of
        // copied.
        groups_.clear();
        grouped_ = false;
    }
    return *this;
}

UniqueSoldierAbilityTable& UniqueSoldierAbilityTable::operator=(
    UniqueSoldierAbilityTable&& other) noexcept {
    if (this != &other) {
        MasterTable::operator=(std::move(other));
        groups_.clear();
        grouped_ = false;
        // The source has given up its rows, so its groups must go too; otherwise its Get would
        // still hand out pointers to rows it no longer owns.
        other.groups_.clear();
        other.grouped_ = false;
    }
    return *this;
}

const std::vector<const UniqueSoldierAbilityMaster*>& UniqueSoldierAbilityTable::Get(
    UniqueAbilityChooseType chooseType) const {
    // Although const, the first call writes the mutable cache.
    if (!grouped_) {
        groups_.clear();
        for (const auto& row : rows) groups_[row.choseGroupType].push_back(&row);
        grouped_ = true;
    }
    // operator[] keeps an empty list for a group without rows, the same one on every call.
    return groups_[chooseType];
}

}  // namespace solvane
