#pragma once
// The full record of one unique soldier, saved in the soldier's own file: growth, battle
// statuses, acquired abilities, battle records, inheritance items received, creation and death
// dates, life span and personality. The summary properties (name, level, age, flags, ...) live
// in the soldier's summary entry and are read and written through it, so a record and its entry
// always agree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/DateTime.h"
#include "foundation/DefaultDictionary.h"
#include "save/PersonalityType.h"
#include "save/SoldierData.h"
#include "save/UniqueAnalyticsData.h"
#include "save/UniqueSoldierIndexDataIndex.h"
#include "save/UniqueStatusData.h"

namespace solvane {

class UniqueSoldierAbilityMaster;
struct SoldierResultInfo;

class UniqueSoldierData : public UniqueSoldierVisualData {
public:
    using Json = nlohmann::json;

    // The file reader's object: filled from the file, then validated.
    UniqueSoldierData();
    explicit UniqueSoldierData(std::int32_t id);

    // Sets every saved part to a new soldier's and gives the record a private summary entry.
    void Initialize();
    // Creates missing parts, validates growth and statuses, derives a missing personality from
    // the creation date and raises the level-limit index to 2; the statuses' check is the result.
    bool Validate();
    // A deep copy of every saved part of `other`; the summary entry is shared with `other`.
    void CopyFrom(const UniqueSoldierData& other);

    bool IsDirty() const override { return index->IsDirty(); }
    void SetDirty() override { index->SetDirty(); }
    std::int32_t UniqueId() const override { return uniqueId; }
    std::int32_t NameIndex() const override { return index->NameIndex(); }
    void SetNameIndex(std::int32_t value) override { index->SetNameIndex(value); }
    std::string Nickname() const override { return index->Nickname(); }
    void SetNickname(const std::string& value) override { index->SetNickname(value); }
    bool Alive() const override { return index->Alive(); }
    void SetAlive(bool value) override { index->SetAlive(value); }
    bool IsImmortal() const override { return index->IsImmortal(); }
    void SetIsImmortal(bool value) override { index->SetIsImmortal(value); }
    BigInteger Age() const override { return index->Age(); }
    void SetAge(const BigInteger& value) override { index->SetAge(value); }
    std::int32_t Level() const override { return index->Level(); }
    void SetLevel(std::int32_t value) override { index->SetLevel(value); }
    RecruitHumanType HumanType() const override { return index->HumanType(); }
    void SetHumanType(RecruitHumanType value) override { index->SetHumanType(value); }
    bool IsFavorite() const override { return index->IsFavorite(); }
    void SetIsFavorite(bool value) override { index->SetIsFavorite(value); }
    std::int32_t MasterIndex() const override { return index->MasterIndex(); }
    void SetMaster(const UniquePlayerParamMaster& master) override { index->SetMaster(master); }

    // The summary entry the record reads and writes; never null.
    const std::shared_ptr<UniqueSoldierIndexDataIndex>& Index() const { return index; }
    void SetIndex(std::shared_ptr<UniqueSoldierIndexDataIndex> entry);
    void SetUniqueId(std::int32_t id) { uniqueId = id; }
    void ClearCache() { cachedMaster_ = nullptr; }

    OrderedMap<CryptoInt, CryptoInt>& AbilityId2Level() { return soldierData.AbilityId2Level(); }
    int GetAbilityLevel(int rewardId) { return soldierData.GetAbilityLevel(rewardId); }
    // The unique abilities of `acquiredAbilityIds`, in order; ids without a unique ability row
    // are skipped.
    const std::vector<const UniqueSoldierAbilityMaster*>& GetCapableAbilities();
    // Every capable ability back to its initial level.
    void ResetAbility();

    // Level: the summary level; Age: the summary age; the battle records; -1 for anything else.
    BigInteger GetAnalyticsValue(UniqueSoldierRecordType type) const;
    void ApplySoldierExp(const SoldierResultInfo& resultInfo);
    bool CheckMaxInheritanceItem(std::int32_t rewardId, std::int32_t maxNum);
    void AddInheritanceItemNum(std::int32_t rewardId, std::int32_t num, std::int32_t maxNum);
    std::int32_t GetInheritanceItemNum(std::int32_t rewardId);
    void SetStatusLevelCache();

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    SoldierData soldierData;
    UniqueStatusData uniqueStatus;
    std::vector<CryptoInt> acquiredAbilityIds;
    UniqueAnalyticsData analyticsData;
    DefaultDictionary<CryptoInt, CryptoInt> receivedItemSize;
    DateTime createdAt;
    DateTime deathAt;
    std::int32_t lifeSpan = 0;
    PersonalityType personality = PersonalityType::None;

private:
    std::vector<const UniqueSoldierAbilityMaster*> abilityList_;
    std::int32_t uniqueId = 0;
    std::shared_ptr<UniqueSoldierIndexDataIndex> index;
};

}  // namespace solvane
