#pragma once
// Stand-in for a record whose class is not built yet: it keeps the "data" entry of its file as
// it was read and writes it back unchanged, so no player data is lost meanwhile.
#include <string>
#include <utility>

#include "save/SavableBase.h"

namespace solvane {

class OpaqueRecord : public SavableBase {
public:
    explicit OpaqueRecord(std::string key) : key_(std::move(key)) {}
    std::string Key() const override { return key_; }
    bool Validate() override { return true; }
    const Json& data() const { return data_; }

protected:
    void WriteFields(Json& data) const override { data = data_; }
    void ReadFields(const Json& data) override { data_ = data; }

private:
    std::string key_;
    Json data_ = Json::object();
};

}  // namespace solvane
