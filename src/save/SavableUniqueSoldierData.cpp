/*
 * Keeps one soldier's record in a file of its own, named by an id fixed at construction and never
 * written as a field here. Fields describes the single entry "data" for both directions, and
 * WriteFields and ReadFields walk it. A null record is a valid state that the other methods allow
 * for.
 */
#include "save/SavableUniqueSoldierData.h"

#include "save/RecordFields.h"

namespace solvane {

SavableUniqueSoldierData::SavableUniqueSoldierData(std::int32_t id)
    : data(std::make_unique<UniqueSoldierData>(id)), internalUniqueId_(id) {}

std::string SavableUniqueSoldierData::GetPath(std::int32_t id) {
    return KeyPrefix + std::to_string(id) + ".es3";
}

std::string SavableUniqueSoldierData::Key() const {
    return KeyPrefix + std::to_string(static_cast<std::int32_t>(internalUniqueId_));
}

bool SavableUniqueSoldierData::Validate() {
    return data ? data->Validate() : false;
}

// The base does not compare document keys for this class, so a file for soldier 7 that holds
// soldier 8's record loads and is caught only here.
bool SavableUniqueSoldierData::CheckIfCorruption() const {
    return !data || data->UniqueId() != internalUniqueId_;
}

template <class V>
void SavableUniqueSoldierData::Fields(V& v) {
    // A soldier record the file lacks (null) is dropped; one the record lacks is made.
    v.Custom(
        "data",
        [&] {
            Json record = data ? Json::object() : Json(nullptr);
            if (data) data->WriteFields(record);
            return record;
        },
        [&](const Json& in) {
            auto it = in.find("data");
            // A missing entry leaves the record as it was, while a null one clears it.
            if (it == in.end()) return;
            if (it->is_null()) {
                data.reset();
                return;
            }
            if (!it->is_object()) throw SavedFieldError("field data is not an object");
            // Read into a copy that replaces the record only once it is whole.
            auto next = data ? std::make_unique<UniqueSoldierData>(*data)
                             : std::make_unique<UniqueSoldierData>();
            // If this throws, `data` is still untouched, which ReadsWholeOrNothing promises to
            // FromJson.
            next->ReadFields(*it);
            data = std::move(next);
        });
}

void SavableUniqueSoldierData::WriteFields(Json& out) const {
    WriteFieldsOf(*this, out);
}

void SavableUniqueSoldierData::ReadFields(const Json& in) {
    ReadFieldsOf(*this, in);
}

}  // namespace solvane
