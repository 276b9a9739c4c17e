#pragma once
// The app version of the last start, stamped at every start-up.
#include <optional>
#include <string>

#include "save/SavableBase.h"

namespace solvane {

class VersionData : public SavableBase {
public:
    std::string Key() const override { return "version"; }
    bool Validate() override { return true; }

    // Absent until the first start-up stamps it.
    std::optional<std::string> value;

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;
};

}  // namespace solvane
