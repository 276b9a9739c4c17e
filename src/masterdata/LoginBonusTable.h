#pragma once
// Login-bonus days: one track for a new player, one for everybody after it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/MasterTable.h"
#include "masterdata/types/LoginBonusRankType.h"

namespace solvane {

struct LoginBonusMaster {
    LoginBonusRankType bonusRank{};
    int32_t index = 0;
    int32_t rewardId = 0;
    int32_t value = 0;

    void Read(FieldReader& r) {
        r.Read("bonusRank", bonusRank);
        r.Read("index", index);
        r.Read("rewardId", rewardId);
        r.Read("value", value);
    }
};

class LoginBonusTable : public MasterTable<LoginBonusMaster> {
public:
    static constexpr std::string_view AssetKey = "master/LoginBonusTable";

    // A new list of the track's rows in table order; the caller may change it freely.
    std::vector<const LoginBonusMaster*> Find(LoginBonusRankType rankType) const {
        return AllWhere([&](const LoginBonusMaster& m) { return m.bonusRank == rankType; });
    }
};

}  // namespace solvane
