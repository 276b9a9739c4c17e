#include "save/VersionData.h"

namespace solvane {

void VersionData::WriteFields(Json& data) const {
    if (value)
        data["value"] = *value;
    else
        data["value"] = nullptr;
}

void VersionData::ReadFields(const Json& data) {
    auto it = data.find("value");
    if (it == data.end() || it->is_null())
        value.reset();
    else
        value = it->get<std::string>();
}

}  // namespace solvane
