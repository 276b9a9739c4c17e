/*
 * Answers master look-ups from plain maps, so a test supplies just the rows it needs. Code under
 * test reaches the fake through MasterLookup, and the overrides read the maps at call time, so
 * rows may be added after construction. An absent key gives a null pointer or an empty string.
 */
#pragma once
// Master look-ups for tests: maps filled by the test, registered while the fake lives.
#include <map>
#include <string>

#include "masterdata/AbilityTypeMasterTable.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/SoldierAbilityTable.h"

namespace solvane::testing {

// Keep one alive at a time: a second one replaces the first, and destroying either leaves none
// registered.
class FakeLookup : public IMasterLookup {
public:
    FakeLookup() { MasterLookup::Set(this); }
    ~FakeLookup() override { MasterLookup::Set(nullptr); }
    // A copy's destructor would unregister the original while it is still in use.
    FakeLookup(const FakeLookup&) = delete;
    FakeLookup& operator=(const FakeLookup&) = delete;

    // The pointer maps borrow their rows; the test must keep those alive as long as they can be
    // looked up.
    std::map<int32_t, const RewardBase*> rewards;
    std::map<int32_t, const CurrencyMaster*> currencies;  // by reward id
    std::map<int32_t, const GameEventMaster*> eventsById;
    std::map<int32_t, const GameEventMaster*> eventsByPosition;
    std::map<int32_t, const ShopArtifactMaster*> shopArtifacts;
    std::map<int32_t, AbilityTypeMaster> abilityTypes;  // by ability type
    std::map<int32_t, std::string> skills, players;
    std::map<int32_t, const SoldierAbilityMaster*> generalAbilities;
    std::map<int32_t, const StageMaster*> stages;
    std::map<int32_t, const PowerUpMaster*> powerUps;
    // Mutable so that the const look-up can count; misses count too.
    mutable int abilityTypeLookUps = 0;

    // Replaces the whole row of that type, so fields set on it earlier are lost.
    void SetCategory(int32_t type, AbilityCategoryType category) {
        AbilityTypeMaster row;
        row.key = static_cast<AbilityType>(type);
        row.categoryType = category;
        abilityTypes[type] = row;
    }

    // Returns by value; the empty mapped type is null for pointers and "" for strings.
    template <class M, class K>
    static auto Get(const M& m, K k) -> typename M::mapped_type {
        auto it = m.find(k);
        return it == m.end() ? typename M::mapped_type{} : it->second;
    }

    const RewardBase* FindRewardById(int32_t id) const override { return Get(rewards, id); }
    const CurrencyMaster* FindCurrencyById(CurrencyType type, int32_t eventId) const override;
    const GameEventMaster* FindGameEvent(int32_t id) const override { return Get(eventsById, id); }
    const GameEventMaster* GameEventAt(int32_t position) const override {
        return Get(eventsByPosition, position);
    }
    const ShopArtifactMaster* FindShopArtifactByRewardId(int32_t id) const override {
        return Get(shopArtifacts, id);
    }
    // Does not use Get, which would return a copy of the row; the caller needs an address inside
    // the map.
    const AbilityTypeMaster* FindAbilityType(AbilityType type) const override {
        ++abilityTypeLookUps;
        auto it = abilityTypes.find(ToInt(type));
        return it == abilityTypes.end() ? nullptr : &it->second;
    }
    std::string SkillName(int32_t i) const override { return Get(skills, i); }
    std::string PlayerName(int32_t i) const override { return Get(players, i); }
    const SoldierAbilityMaster* FindGeneralSoldierAbility(int32_t id) const override {
        return Get(generalAbilities, id);
    }
    const StageMaster* NormalStageAt(int32_t position) const override {
        return Get(stages, position);
    }
    const PowerUpMaster* PowerUpAt(int32_t position) const override {
        return Get(powerUps, position);
    }
};

// Turns type and event into a reward id first, so tests must file currencies under that id.
inline const CurrencyMaster* FakeLookup::FindCurrencyById(CurrencyType type,
                                                          int32_t eventId) const {
    return Get(currencies, CurrencyTypeExtensions::ToRewardId(type, eventId));
}

}  // namespace solvane::testing
