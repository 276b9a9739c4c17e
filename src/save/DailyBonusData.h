#pragma once
// The daily login-bonus calendar: which track the player is on and the next day to receive.
#include <nlohmann/json.hpp>

#include "foundation/CryptoInt.h"
#include "foundation/DateTime.h"
#include "masterdata/LoginBonusRankType.h"

namespace solvane {

struct LoginBonusMaster;

class DailyBonusData {
public:
    using Json = nlohmann::json;

    // The row of the next bonus; none when the track holds no row at that position.
    const LoginBonusMaster* GetNextBonusMaster() const;
    int GenerateStoryConditionalValue() const;
    void ResetLastReceiveDate() { lastReceiveDate = DateTime::MinValue; }
    bool CheckValidation() { return true; }

    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    DateTime lastReceiveDate = DateTime::MinValue;
    LoginBonusRankType currentRank = LoginBonusRankType::First;
    CryptoInt currentIndex = 0;
};

}  // namespace solvane
