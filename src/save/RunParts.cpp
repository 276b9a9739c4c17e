/*
 * Keeps the parts of a run record, saves them, and repairs what a file brought back. The quest and
 * cooking lists are indexed by master table row and sized from the current tables on construction,
 * so the master data has to be in place before such a record is made. Reading can bring lists of
 * another length, for instance from a save made with fewer rows; Validate fits them to the table
 * and belongs between reading and any access by row. For each type one Fields template names the
 * saved values, and both writing and reading go through it.
 */
#include "save/RunParts.h"

#include "foundation/FloatToInt.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "masterdata/MasterManager.h"
#include "save/RecordFields.h"

namespace solvane {
namespace {

int QuestRowCount() {
    return static_cast<int>(MasterManager::Current().questTable.rows.size());
}
int CookingRowCount() {
    return static_cast<int>(MasterManager::Current().cookingTable.rows.size());
}

// The running entries with a negative elapsed time are stopped; false when any was.
bool RepairRunning(std::vector<bool>& running, std::vector<CryptoInt>& elapsed) {
    bool ok = true;
    // Stops at the shorter list. With running {true, true, false} and elapsed {5, -3, -3}, entry 1
    // is stopped and set to 0, entry 2 keeps its -3 because it is not running, and the result is
    // false.
    for (std::size_t i = 0; i < running.size() && i < elapsed.size(); ++i) {
        if (running[i] && elapsed[i] < 0) {
            running[i] = false;
            elapsed[i] = 0;
            ok = false;
        }
    }
    return ok;
}

}  // namespace

// --- ItemData ---------------------------------------------------------------------------------

int ItemData::AddItem(int rId, int addedSize) {
    // Adding nothing returns 0, not the amount held, and creates no entry.
    if (addedSize == 0) return 0;
    auto it = items_.find(CryptoInt(rId));
    // Summed in 64 bits so that the addition can't overflow: 2147483647 held plus 1 is 2147483648
    // here, and the clamp below stores 2147483647.
    const int64_t amount = it == items_.end()
                               ? addedSize
                               : static_cast<int64_t>(static_cast<int32_t>(it->second)) + addedSize;
    // The lower bound is that of the type, not zero: 2 held plus -5 stores -3. An entry that
    // reaches 0 stays in the map.
    const auto stored = static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
    items_.insert_or_assign(CryptoInt(rId), CryptoInt(stored));
    return stored;
}

int ItemData::GetSize(int rId) const {
    auto it = items_.find(CryptoInt(rId));
    return it == items_.end() ? 0 : static_cast<int32_t>(it->second);
}

bool ItemData::Validate() {
    // The list must exist before it is fitted to the number of chest kinds, and the loop below
    // relies on that length when it indexes.
    if (!chestType2Number) chestType2Number.emplace();
    Utils::CheckArrValidation(SolvaneConst::ChestTypeNumber, *chestType2Number, CryptoInt(0));
    for (int i = 0; i < SolvaneConst::ChestTypeNumber; ++i)
        if ((*chestType2Number)[i] < 0) (*chestType2Number)[i] = 0;
    // True even when counts were repaired, unlike the quest and cooking checks, which report a
    // stopped entry.
    return true;
}

// The names are the keys in the saved data, so renaming one cuts existing saves off from their
// value. The body is visible only in this source file, which is where WriteFieldsOf and
// ReadFieldsOf use it.
template <class V>
void ItemData::Fields(V& v) {
    v.Map("items", items_);
    v.OptionalList("chestType2Number", chestType2Number);
}

void ItemData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void ItemData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

// --- QuestData --------------------------------------------------------------------------------

QuestData::QuestData() {
    const auto n = static_cast<std::size_t>(QuestRowCount());
    level.assign(n, CryptoInt(0));
    // A new run starts with the first quest at level 1 and the rest at 0. The test covers an empty
    // quest table.
    if (!level.empty()) level[0] = 1;
    questIndex2running.assign(n, false);
    questIndex2endTime.assign(n, CryptoInt(0));
}

bool QuestData::Validate() {
    const int n = QuestRowCount();
    Utils::CheckArrValidation(n, level, CryptoInt(0));
    Utils::CheckArrValidation(n, questIndex2running, false);
    Utils::CheckArrValidation(n, questIndex2endTime, CryptoInt(0));
    // Comes after the fitting, so that every row has both a flag and a time to compare. The list
    // called questIndex2endTime is treated as elapsed time here.
    return RepairRunning(questIndex2running, questIndex2endTime);
}

template <class V>
void QuestData::Fields(V& v) {
    v.List("level", level);
    v.List("questIndex2running", questIndex2running);
    v.List("questIndex2endTime", questIndex2endTime);
}

void QuestData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void QuestData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

// --- CookingData ------------------------------------------------------------------------------

CookingData::CookingData() {
    const auto n = static_cast<std::size_t>(CookingRowCount());
    cookingIndex2running.assign(n, false);
    cookingIndex2total.assign(n, CryptoInt(0));
    cookingIndex2endTime.assign(n, CryptoInt(0));
}

bool CookingData::Validate() {
    const int n = CookingRowCount();
    Utils::CheckArrValidation(n, cookingIndex2running, false);
    Utils::CheckArrValidation(n, cookingIndex2total, CryptoInt(0));
    Utils::CheckArrValidation(n, cookingIndex2endTime, CryptoInt(0));
    // Only the running flags and times are repaired; the cooked totals are fitted in length but
    // their values are left alone.
    return RepairRunning(cookingIndex2running, cookingIndex2endTime);
}

template <class V>
void CookingData::Fields(V& v) {
    v.List("cookingIndex2running", cookingIndex2running);
    v.List("cookingIndex2total", cookingIndex2total);
    v.List("cookingIndex2endTime", cookingIndex2endTime);
}

void CookingData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void CookingData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

// --- OnePlayStatsData -------------------------------------------------------------------------

CryptoDouble& OnePlayStatsData::Value(OnePlayStatsCategory category) {
    // The lookup adds an entry for a category not seen before, which is why even GetValue is not
    // const.
    return values_[CryptoInt(static_cast<int32_t>(category))];
}

void OnePlayStatsData::IncreaseValue(OnePlayStatsCategory category, double added) {
    CryptoDouble& v = Value(category);
    v = v.value() + added;
}

void OnePlayStatsData::UpdateMaxValue(OnePlayStatsCategory category, double newValue) {
    CryptoDouble& v = Value(category);
    // Only a strictly greater value is stored, so a NaN leaves the maximum as it was.
    if (newValue > v.value()) v = newValue;
}

void OnePlayStatsData::UpdateValue(OnePlayStatsCategory category, double newValue) {
    // Play time lives in playMilisec as whole milliseconds, outside the map: 1234.9 is stored as
    // 1234. GetValue makes the same distinction, so it also sees what SetPlayTime stored.
    if (category == OnePlayStatsCategory::OnePlayTime) {
        playMilisec = static_cast<int64_t>(TruncateToInt(newValue));
        return;
    }
    Value(category) = newValue;
}

double OnePlayStatsData::GetValue(OnePlayStatsCategory category) {
    if (category == OnePlayStatsCategory::OnePlayTime)
        return static_cast<double>(playMilisec.value());
    return Value(category).value();
}

template <class V>
void OnePlayStatsData::Fields(V& v) {
    v.Map("values", values_);
    // Saved beside the map because the map does not hold the play time that GetValue returns.
    v("playMilisec", playMilisec);
}

void OnePlayStatsData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void OnePlayStatsData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
