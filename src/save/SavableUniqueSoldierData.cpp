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

bool SavableUniqueSoldierData::CheckIfCorruption() const {
    return !data || data->UniqueId() != internalUniqueId_;
}

void SavableUniqueSoldierData::WriteFields(Json& out) const {
    if (!data) {
        out["data"] = nullptr;
        return;
    }
    Json record = Json::object();
    data->WriteFields(record);
    out["data"] = std::move(record);
}

void SavableUniqueSoldierData::ReadFields(const Json& in) {
    auto it = in.find("data");
    if (it == in.end()) return;
    if (it->is_null()) {
        data.reset();
        return;
    }
    if (!it->is_object()) throw SavedFieldError("field data is not an object");
    if (!data) data = std::make_unique<UniqueSoldierData>();
    data->ReadFields(*it);
}

}  // namespace solvane
