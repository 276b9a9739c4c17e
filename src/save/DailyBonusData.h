#pragma once
// The daily login-bonus calendar: which track the player is on and the next day to receive.
#include <nlohmann/json.hpp>

#include "foundation/CryptoInt.h"
#include "foundation/DateTime.h"
#include "masterdata/types/LoginBonusRankType.h"

namespace solvane {

struct LoginBonusMaster;

class DailyBonusData {
public:
    using Json = nlohmann::json;

    // The row of the next bonus; none when the track has no rows. A position past the rows (an
    // update cut them) wraps onto them, with a warning.
    const LoginBonusMaster* GetNextBonusMaster() const;
    int GenerateStoryConditionalValue() const;
    void ResetLastReceiveDate() { lastReceiveDate = DateTime::MinValue; }
    bool CheckValidation() { return true; }

    // The bonus is offered once the server time is known and the last one was received on an
    // earlier day, or on every check while the development switch forceDailyBonus is on.
    bool IsReceivable() const;
    // Receiving the bonus: today's date is stored and the calendar moves on, wrapping at the end
    // of the track; the first wrap of the First track moves the player to General for good. A
    // track without rows wraps at once.
    void ApplyReceived(DateTime today);

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    DateTime lastReceiveDate = DateTime::MinValue;
    LoginBonusRankType currentRank = LoginBonusRankType::First;
    CryptoInt currentIndex = 0;
};

}  // namespace solvane
