#include "save/LimitedEventData.h"

#include "save/RecordMapFields.h"

namespace solvane {

void SpecialLoginBonusData::WriteFields(Json& data) const {
    WriteField(data, "lastReceiveDate", lastReceiveDate);
    WriteField(data, "currentBonusDay", currentBonusDay);
}

void SpecialLoginBonusData::ReadFields(const Json& data) {
    ReadField(data, "lastReceiveDate", lastReceiveDate);
    ReadField(data, "currentBonusDay", currentBonusDay);
}

bool LimitedEventData::TryGetLoginBonus(const std::string& key, SpecialLoginBonusData*& data) {
    auto it = loginBonuses.find(key);
    data = it == loginBonuses.end() ? nullptr : &it->second;
    return data != nullptr;
}

void LimitedEventData::IncrementLoginBonusDay(const std::string& key, int added) {
    auto [it, inserted] = loginBonuses.try_emplace(key);
    it->second.currentBonusDay = inserted ? CryptoInt(added) : it->second.currentBonusDay + added;
}

void LimitedEventData::UpdateReceiveDate(const std::string& key, DateTime receiveDate) {
    loginBonuses[key].lastReceiveDate = receiveDate;
}

void LimitedEventData::WriteFields(Json& data) const {
    WriteRecordMap(data, "loginBonuses", loginBonuses);
}

void LimitedEventData::ReadFields(const Json& data) {
    ReadRecordMap(data, "loginBonuses", loginBonuses);
}

}  // namespace solvane
