#pragma once
// Master look-ups for tests: maps filled by the test, registered while the fake lives.
#include <map>
#include <string>

#include "masterdata/MasterLookup.h"

namespace solvane::testing {

class FakeLookup : public IMasterLookup {
public:
    FakeLookup() { MasterLookup::Set(this); }
    ~FakeLookup() override { MasterLookup::Set(nullptr); }
    FakeLookup(const FakeLookup&) = delete;
    FakeLookup& operator=(const FakeLookup&) = delete;

    std::map<int32_t, const RewardBase*> rewards;
    std::map<int32_t, const CurrencyMaster*> currencies;  // by reward id
    std::map<int32_t, const GameEventMaster*> eventsById;
    std::map<int32_t, const GameEventMaster*> eventsByPosition;
    std::map<int32_t, const ShopArtifactMaster*> shopArtifacts;
    std::map<int32_t, AbilityCategoryType> categories;  // by ability type
    std::map<int32_t, std::string> skills, players, generalAbilityNameKeys;
    std::map<int32_t, std::pair<GameModeType, int32_t>> stageIndexes;

    template <class M, class K>
    static auto Get(const M& m, K k) -> typename M::mapped_type {
        auto it = m.find(k);
        return it == m.end() ? typename M::mapped_type{} : it->second;
    }

    const RewardBase* FindRewardById(int32_t id) const override { return Get(rewards, id); }
    const CurrencyMaster* FindCurrencyById(CurrencyType type, int32_t eventId) const override;
    const GameEventMaster* FindGameEvent(int32_t id) const override { return Get(eventsById, id); }
    const GameEventMaster* GameEventAt(int32_t position) const override { return Get(eventsByPosition, position); }
    const ShopArtifactMaster* FindShopArtifactByRewardId(int32_t id) const override { return Get(shopArtifacts, id); }
    AbilityCategoryType CheckCategory(AbilityType type) const override { return Get(categories, ToInt(type)); }
    std::string SkillName(int32_t i) const override { return Get(skills, i); }
    std::string PlayerName(int32_t i) const override { return Get(players, i); }
    std::optional<std::string> GeneralSoldierAbilityNameKey(int32_t id) const override {
        auto it = generalAbilityNameKeys.find(id);
        if (it == generalAbilityNameKeys.end()) return std::nullopt;
        return it->second;
    }
    bool TryParseStageAbilityIndex(int32_t index, GameModeType& mode, int32_t& stage) const override {
        auto it = stageIndexes.find(index);
        if (it == stageIndexes.end()) return false;
        mode = it->second.first;
        stage = it->second.second;
        return true;
    }
};

inline const CurrencyMaster* FakeLookup::FindCurrencyById(CurrencyType type, int32_t eventId) const {
    return Get(currencies, CurrencyTypeExtensions::ToRewardId(type, eventId));
}

}  // namespace solvane::testing
