#pragma once
// The special login bonuses, by the bonus key of the backend's title data. Entries of bonuses that
// ended stay.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/CryptoInt.h"
#include "foundation/DateTime.h"
#include "foundation/OrderedMap.h"
#include "save/SavableBase.h"

namespace solvane {

class SpecialLoginBonusData {
public:
    using Json = nlohmann::json;
    bool IsFirstView() const { return static_cast<std::int32_t>(currentBonusDay) == 0; }

    DateTime lastReceiveDate = DateTime::MinValue;
    // Bonus days already received.
    CryptoInt currentBonusDay;

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);
};

class LimitedEventData : public SavableBase {
public:
    std::string Key() const override { return "limited"; }
    bool Validate() override { return true; }

    bool TryGetLoginBonus(const std::string& key, SpecialLoginBonusData*& data);
    void IncrementLoginBonusDay(const std::string& key, int added);
    void UpdateReceiveDate(const std::string& key, DateTime receiveDate);

    const OrderedMap<std::string, SpecialLoginBonusData>& LoginBonuses() const {
        return loginBonuses_;
    }
    // Development tools: every bonus's last receive date back to the minimum (its day kept), and
    // the records dropped.
    void Debug_ElapseLoginBonusTimes() {
        for (auto& entry : loginBonuses_) entry.second.lastReceiveDate = DateTime::MinValue;
    }
    void Debug_ClearLoginBonuses() { loginBonuses_ = {}; }

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;

private:
    OrderedMap<std::string, SpecialLoginBonusData> loginBonuses_;
};

}  // namespace solvane
