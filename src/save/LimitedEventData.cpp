/*
 * Tracks the received day and the last receive date of each login bonus by key. Lookups never
 * create a record, while both updating methods do, so either of them may come first for a new key.
 */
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
    auto it = loginBonuses_.find(key);
    // A miss clears the caller's pointer, so no earlier result is left in it.
    data = it == loginBonuses_.end() ? nullptr : &it->second;
    return data != nullptr;
}

void LimitedEventData::IncrementLoginBonusDay(const std::string& key, int added) {
    auto [it, inserted] = loginBonuses_.try_emplace(key);
    // A new record takes the added amount directly: adding 1 gives day 1, and adding 1 again gives
    // day 2.
    it->second.currentBonusDay = inserted ? CryptoInt(added) : it->second.currentBonusDay + added;
}

void LimitedEventData::UpdateReceiveDate(const std::string& key, DateTime receiveDate) {
    loginBonuses_[key].lastReceiveDate = receiveDate;
}

template <class V>
void LimitedEventData::Fields(V& v) {
    v.RecordMap("loginBonuses", loginBonuses_);
}

void LimitedEventData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void LimitedEventData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
