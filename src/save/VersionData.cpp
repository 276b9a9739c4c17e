/*
 * Saves the optional version string through a custom pair of functions, because absence has to
 * survive the round trip: it is written as JSON null.
 */
#include "save/VersionData.h"
#include "save/RecordFields.h"

namespace solvane {

template <class V>
void VersionData::Fields(V& v) {
    // A missing value is no version stamp.
    v.Custom(
        "value", [&] { return value ? Json(*value) : Json(nullptr); },
        [&](const Json& data) {
            auto it = data.find("value");
            // A missing key and a null both end as no value; get throws for anything else that is
            // not a string.
            if (it == data.end() || it->is_null())
                value.reset();
            else
                value = it->get<std::string>();
        });
}

void VersionData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void VersionData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
