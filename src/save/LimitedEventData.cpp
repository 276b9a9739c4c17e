#include "save/LimitedEventData.h"

#include "save/RecordFields.h"

namespace solvane {

template <class V>
void SpecialLoginBonusData::Fields(V& v) {
    v("lastReceiveDate", lastReceiveDate);
    v("currentBonusDay", currentBonusDay);
}

void SpecialLoginBonusData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void SpecialLoginBonusData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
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

template <class V>
void LimitedEventData::Fields(V& v) {
    v.RecordMap("loginBonuses", loginBonuses);
}

void LimitedEventData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void LimitedEventData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
