/*
 * Keeps a party's row of slots and a reverse lookup from soldier id to slot in step. Single-slot
 * changes go through Set and the slot view, whose hook corrects the lookup just before the view
 * stores the value. The slots are the one thing saved, so Validate has to run after ReadFields to
 * rebuild the lookup. GetFormingIndex relies on that lookup, while the other searches scan the
 * slots themselves.
 */
#include "save/UniqueSoldierFormingData.h"

#include <algorithm>

#include "foundation/ArgumentOutOfRangeException.h"
#include "foundation/SolvaneConst.h"
#include "save/RecordFields.h"

namespace solvane {
namespace {

// The row length that Initialize creates and that Validate pads a shorter row up to.
constexpr std::size_t kSlots = static_cast<std::size_t>(SolvaneConst::MaxFormingSoldierNum);

}  // namespace

bool UniqueSoldierFormingDataTypeExtensions::ToIsFormingCountUnlockableMode(
    UniqueSoldierFormingDataType formingDataType) {
    switch (formingDataType) {
        case UniqueSoldierFormingDataType::Normal:
        case UniqueSoldierFormingDataType::Labyrinth:
            return true;
        case UniqueSoldierFormingDataType::Defender:
        case UniqueSoldierFormingDataType::LabyrinthBoss:
            return false;
    }
    // The switch has no default, so a number that is not in the enum, such as 2, matches no case
    // and ends here.
    throw ArgumentOutOfRangeException("formingDataType",
                                      "Specified argument was out of the range of valid values.");
}

UniqueSoldierFormingData::UniqueSoldierFormingData() : formingUniqueSoldiers(MakeView()) {
    Initialize();
}

// The hook captures `this`, so a view taken over from the other party would report its writes
// there. The copy therefore takes the slots and the lookup but builds its own view.
UniqueSoldierFormingData::UniqueSoldierFormingData(const UniqueSoldierFormingData& other)
    : _formingUniqueSoldiers(other._formingUniqueSoldiers),
      formingUniqueSoldiers(MakeView()),
      uniqueId2FormingIndex_(other.uniqueId2FormingIndex_) {}

UniqueSoldierFormingData& UniqueSoldierFormingData::operator=(
    const UniqueSoldierFormingData& other) {
    // The view stays bound to this object's own slots.
    _formingUniqueSoldiers = other._formingUniqueSoldiers;
    uniqueId2FormingIndex_ = other.uniqueId2FormingIndex_;
    return *this;
}

HookList<CryptoInt> UniqueSoldierFormingData::MakeView() {
    return HookList<CryptoInt>(
        _formingUniqueSoldiers,
        [this](const CryptoInt& id, std::int32_t slot) { OnWrite(id, slot); });
}

void UniqueSoldierFormingData::Initialize() {
    _formingUniqueSoldiers.assign(kSlots, CryptoInt(-1));
    uniqueId2FormingIndex_.clear();
}

bool UniqueSoldierFormingData::Validate() {
    if (_formingUniqueSoldiers.size() < kSlots)
        _formingUniqueSoldiers.resize(kSlots, CryptoInt(-1));
    uniqueId2FormingIndex_.clear();
    // A row that starts 7, -1, 9 gives 7 -> 0 and 9 -> 2. Empty slots are entered too, under the
    // key -1, and an id found twice keeps its later slot.
    for (std::size_t i = 0; i < kSlots; ++i)
        uniqueId2FormingIndex_.insert_or_assign(_formingUniqueSoldiers[i],
                                                CryptoInt(static_cast<std::int32_t>(i)));
    return true;
}

void UniqueSoldierFormingData::OnWrite(const CryptoInt& uniqueId, std::int32_t slot) {
    // A slot outside the row is refused by the view right after this hook; the index must not
    // learn of it.
    if (slot < 0 || slot >= Count()) return;
    // The slot still holds its old value here, and that value names the soldier who must leave the
    // lookup. Putting 9 over 7 in slot 0 drops 7 and records 9 -> 0. Erasing comes before
    // inserting so that writing the same id again leaves it listed.
    const CryptoInt current = _formingUniqueSoldiers[static_cast<std::size_t>(slot)];
    if (current > 0) uniqueId2FormingIndex_.erase(current);
    uniqueId2FormingIndex_.insert_or_assign(uniqueId, CryptoInt(slot));
}

void UniqueSoldierFormingData::Set(std::int32_t slot, std::int32_t uniqueId) {
    formingUniqueSoldiers[slot] = CryptoInt(uniqueId);
}

std::int32_t UniqueSoldierFormingData::FormingCount() const {
    return static_cast<std::int32_t>(std::count_if(_formingUniqueSoldiers.begin(),
                                                   _formingUniqueSoldiers.end(),
                                                   [](const CryptoInt& id) { return id != -1; }));
}

std::int32_t UniqueSoldierFormingData::GetFormingIndex(std::int32_t uniqueId) const {
    auto it = uniqueId2FormingIndex_.find(CryptoInt(uniqueId));
    return it == uniqueId2FormingIndex_.end() ? -1 : static_cast<std::int32_t>(it->second);
}

bool UniqueSoldierFormingData::TryGetFormingIndex(std::int32_t uniqueId, std::int32_t& slot) const {
    // Reads the slots and not the lookup, so the lowest matching slot wins and the answer does not
    // depend on Validate having run.
    for (std::int32_t i = 0; i < Count(); ++i) {
        if (_formingUniqueSoldiers[static_cast<std::size_t>(i)] == uniqueId) {
            slot = i;
            return true;
        }
    }
    slot = -1;
    return false;
}

std::int32_t UniqueSoldierFormingData::GetFormingUniqueSoldierIndex(std::int32_t index) const {
    if (index < 0 || index >= Count()) return -1;
    return _formingUniqueSoldiers[static_cast<std::size_t>(index)];
}

void UniqueSoldierFormingData::AddFormingSoldiers(std::int32_t uniqueId) {
    // Adding a soldier who is already in the party changes nothing, and neither does adding one to
    // a full party.
    if (IsForming(uniqueId)) return;
    for (std::int32_t i = 0; i < Count(); ++i) {
        if (_formingUniqueSoldiers[static_cast<std::size_t>(i)] < 0) {
            Set(i, uniqueId);
            return;
        }
    }
}

void UniqueSoldierFormingData::RemoveFormingSoldiers(std::int32_t uniqueId) {
    std::int32_t slot = -1;
    // Emptying the slot through Set lets the hook take the id out of the lookup as well. An id
    // that is not in the party is ignored.
    if (TryGetFormingIndex(uniqueId, slot)) Set(slot, -1);
}

bool UniqueSoldierFormingData::IsForming(std::int32_t uniqueId) const {
    return std::find(_formingUniqueSoldiers.begin(), _formingUniqueSoldiers.end(),
                     CryptoInt(uniqueId)) != _formingUniqueSoldiers.end();
}

bool UniqueSoldierFormingData::IsFormingAny() const {
    return FormingCount() > 0;
}

template <class V>
void UniqueSoldierFormingData::Fields(V& v) {
    v.List("_formingUniqueSoldiers", _formingUniqueSoldiers);
}

void UniqueSoldierFormingData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void UniqueSoldierFormingData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
