/*
 * Keeps the player's progress flags and three kinds of lists beside them: unlocked characters,
 * granted store items and defeated bosses. The character and boss lists are indexed by master
 * table row, so the master data must be loaded before a record is built or validated. After a file
 * is read, Validate brings those lists up to the current table sizes. The setters for characters
 * and bosses return true only when something changed, which tells the caller whether there is
 * anything to react to.
 */
#include "save/FlagData.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/Format.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "save/RecordFields.h"

namespace solvane {
namespace {

int MainGoalRowCount() {
    return static_cast<int>(MasterManager::Current().mainGoalTable.rows.size());
}

}  // namespace

FlagData::FlagData() {
    flags.insert(FlagType::UnlockMenuPowerUp);
    flags.insert(FlagType::UnlockMenuPlayer);
    // The character list is still empty here, so each row takes its firstUnlocked value.
    SetupUnlockedCharacter();
    defeatBosses_.assign(static_cast<std::size_t>(MainGoalRowCount()), false);
    hardDefeatBosses_.assign(static_cast<std::size_t>(MainGoalRowCount()), false);
}

bool FlagData::IsTrue(FlagType type) const {
    return flags.contains(type);
}
void FlagData::SetOn(FlagType type) {
    flags.insert(type);
}
void FlagData::SetOff(FlagType type) {
    flags.erase(type);
}

// Any one of the three flags is enough, so switching one off does not bring adverts back while
// another is on.
bool FlagData::IsAdsRemoved() const {
    return IsTrue(FlagType::ShopRemoveAds) || IsTrue(FlagType::NoLimitAdsRemoved) ||
           IsTrue(FlagType::ShopRemoveAdsOneDay);
}

bool FlagData::IsMenuUnlocked(MenuType menuType) const {
    switch (menuType) {
        case MenuType::PowerUp:
            return IsTrue(FlagType::UnlockMenuPowerUp);
        case MenuType::Quest:
            return IsTrue(FlagType::UnlockMenuQuest);
        case MenuType::Soldier:
            return IsTrue(FlagType::UnlockMenuPlayer);
        case MenuType::Cooking:
            return IsTrue(FlagType::UnlockMenuCooking);
        case MenuType::Shop:
            return IsTrue(FlagType::UnlockMenuShop);
        case MenuType::Event:
            return IsTrue(FlagType::UnlockMenuEvent);
        case MenuType::Bar:
            return IsTrue(FlagType::UnlockMenuBar);
        default:
            // A menu without a case here stays locked whatever flags are set, so a new menu type
            // needs its own case.
            return false;
    }
}

bool FlagData::IsRebirthMenuUnlocked(AfterDeadMenuType menuType) const {
    switch (menuType) {
        case AfterDeadMenuType::AfterDeadShop:
            return true;
        case AfterDeadMenuType::Bar:
            return IsTrue(FlagType::UnlockMenuBar);
        default:
            return false;
    }
}

void FlagData::LogIf(FlagType type) const {
    engine::Log::Info(
        Format("{0}={1}", FlagTypeName(type), std::string(IsTrue(type) ? "True" : "False")));
}

// Merges the saved unlocks with the player table, row by row. It runs for new records and again on
// each Validate, so it must keep what the player has already unlocked.
void FlagData::SetupUnlockedCharacter() {
    const auto& rows = MasterManager::Current().playerTable.rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (i < unlockedCharacters_.size()) {
            // A row that became unlocked from the start is opened for existing players as well,
            // and a saved unlock is kept even if firstUnlocked is false.
            bool on = unlockedCharacters_[i] || row.firstUnlocked;
            // Runs after the merge so that it wins: a row that is neither drawable nor unique is
            // closed even if the file had it unlocked.
            if (!row.canDraw && !row.unique) on = false;
            unlockedCharacters_[i] = on;
        } else {
            // Rows added to the table since the save: with 3 saved entries and 5 rows, entries 3
            // and 4 are appended here.
            unlockedCharacters_.push_back(row.firstUnlocked);
        }
    }
    StampCharacterChange();
}

void FlagData::StampCharacterChange() {
    // Records the frame of the last change so that others can notice it by comparing numbers. The
    // value is not saved, and SetupUnlockedCharacter stamps it even when no entry changed.
    characterChangedFrameCount_ = static_cast<int>(engine::Time::frameCount());
}

bool FlagData::SetCharacterUnlocked(int characterIndex, bool isUnlocked) {
    if (characterIndex < 0 || characterIndex >= static_cast<int>(unlockedCharacters_.size()))
        return false;
    // Setting the same value again returns before the stamp, so repeated calls do not look like a
    // change.
    if (unlockedCharacters_[static_cast<std::size_t>(characterIndex)] == isUnlocked) return false;
    unlockedCharacters_[static_cast<std::size_t>(characterIndex)] = isUnlocked;
    StampCharacterChange();
    return true;
}

bool FlagData::IsCharacterUnlocked(int characterIndex) const {
    if (characterIndex < 0 || characterIndex >= static_cast<int>(unlockedCharacters_.size()))
        return false;
    return unlockedCharacters_[static_cast<std::size_t>(characterIndex)];
}

bool FlagData::ContainsIAPItemId(const std::string& itemInstanceId) const {
    return receivedIAPItemIds_.contains(itemInstanceId);
}

void FlagData::AddIAPItemId(const std::string& itemInstanceId) {
    // The ids form a set, so adding one twice leaves a single entry.
    receivedIAPItemIds_.insert(itemInstanceId);
}

std::vector<bool>& FlagData::DefeatList(AcquisitionRouteType routeType) {
    // Only Hard has its own list; every other route shares the normal one.
    return routeType == AcquisitionRouteType::Hard ? hardDefeatBosses_ : defeatBosses_;
}
const std::vector<bool>& FlagData::DefeatList(AcquisitionRouteType routeType) const {
    return routeType == AcquisitionRouteType::Hard ? hardDefeatBosses_ : defeatBosses_;
}

bool FlagData::IsFirstDefeat(int stageIndex, AcquisitionRouteType routeType) const {
    const auto& list = DefeatList(routeType);
    // A stage outside the list is reported as not a first defeat, so it cannot be taken for one.
    if (stageIndex < 0 || stageIndex >= static_cast<int>(list.size())) return false;
    // The list stores "already defeated", so the answer is the opposite of the stored value.
    return !list[static_cast<std::size_t>(stageIndex)];
}

// Here isOn is the stored "already defeated" mark: passing true makes IsFirstDefeat return false
// for that boss from then on.
bool FlagData::SetFirstDefeat(int bossIndex, AcquisitionRouteType routeType, bool isOn) {
    auto& list = DefeatList(routeType);
    if (bossIndex < 0 || bossIndex >= static_cast<int>(list.size())) return false;
    if (list[static_cast<std::size_t>(bossIndex)] == isOn) return false;
    list[static_cast<std::size_t>(bossIndex)] = isOn;
    return true;
}

bool FlagData::Validate() {
    // Missing parts were already recreated empty when the file was read (ReadFields).
    SetupUnlockedCharacter();
    const auto rows = static_cast<std::size_t>(MainGoalRowCount());
    // Both lists only grow, and new rows start as not defeated. If the table shrinks, the extra
    // entries stay and their marks are kept.
    if (hardDefeatBosses_.size() < rows) hardDefeatBosses_.resize(rows, false);
    if (defeatBosses_.size() < rows) defeatBosses_.resize(rows, false);
    return true;
}

template <class V>
void FlagData::Fields(V& v) {
    // These keys are the file format for writing and reading alike; renaming one would leave the
    // values in existing saves unread.
    v.Set("flags", flags);
    v.List("unlockedCharacters", unlockedCharacters_);
    v.Set("receivedIAPItemIds", receivedIAPItemIds_);
    v.List("defeatBosses", defeatBosses_);
    v.List("hardDefeatBosses", hardDefeatBosses_);
}

void FlagData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void FlagData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
