/*
 * Sets up save records, master rows, one run, a mode and an ability manager so that expected
 * growth numbers can be worked out by hand. SetUp flattens the soldier rows to round values, files
 * each test ability type under a category and publishes the tables before it starts the records
 * and creates the run. The mode and the ability manager are joined last, because the mode borrows
 * the run built just before. Tests then file ability totals through Give and read the effect
 * through the classes under test.
 */
#pragma once
// Four soldier kinds (the fourth the hero), a set of ability categories, a registered ability
// manager over them and a game mode that changes no total, on top of fresh save records.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "growth/PlayerLevelLogic.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"

namespace solvane::testing_growth {

// Ability types of test rows, one per category the routing tells apart.
inline constexpr AbilityType QuestCut = static_cast<AbilityType>(5003);
inline constexpr AbilityType AttrUp = static_cast<AbilityType>(5004);
inline constexpr AbilityType FlagOn = static_cast<AbilityType>(5005);
inline constexpr AbilityType SkillUpType = static_cast<AbilityType>(5006);
inline constexpr AbilityType SkillCool = static_cast<AbilityType>(5007);
inline constexpr AbilityType SkillFx = static_cast<AbilityType>(5008);
inline constexpr AbilityType PlayerAttrUp = static_cast<AbilityType>(5009);
inline constexpr AbilityType StageUp = static_cast<AbilityType>(5010);
inline constexpr AbilityType SkillPower = static_cast<AbilityType>(5011);
inline constexpr AbilityType SoldierAbilityType = static_cast<AbilityType>(5012);
inline constexpr AbilityType NewQuestType = static_cast<AbilityType>(5013);
// Its number sits just below the run 5003 to 5013 above, so the twelve values stay distinct, as
// SetUp adds one category row per type.
inline constexpr AbilityType RarityUp = static_cast<AbilityType>(5002);

// A mode whose hooks return their input; attack and HP do not grow with the level unless asked.
class FakeMode : public IGameMode {
public:
    // The price is zero and the count n is handed back unchanged, so a test can ignore the coin
    // balance.
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t n) const override {
        return {CurrencyType::Coin, BigInteger(0), n};
    }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t n) const override {
        return {CurrencyType::Coin, BigInteger(0), n};
    }
    OnePlayData* one() const override { return run; }
    int32_t YouPlayerIndex() const override { return 3; }
    std::vector<UniqueSoldierData*> GetAbilityUniqueSoldier() const override { return party; }
    // With growByLevel off, a level change leaves the value alone and a test sees the ability
    // factors by themselves. With it on, an attack of 100 becomes Calc1(100, 50, level).
    BigInteger CalcPlayerParam(const BigInteger& val, int32_t level) const override {
        return growByLevel ? PlayerLevelLogic::Calc1(val, val / 2, level) : val;
    }
    BigInteger CalcCoin(int32_t level) const override { return BigInteger(10 * level); }
    BigInteger CalcQuestReward(double base, double up, int32_t level) const override {
        return BigInteger(base + up * level);
    }
    BigInteger CalcPowerUpValue(int32_t first, int32_t up, int32_t level,
                                PowerUpType) const override {
        // Both int32_t inputs are widened before the multiplication, so a large step times a large
        // level does not overflow 32 bits.
        return BigInteger(int64_t{first} + int64_t{up} * level);
    }

    // Borrowed: the fixture's unique_ptr owns the run, and this stays null until SetUp assigns it.
    OnePlayData* run = nullptr;
    std::vector<UniqueSoldierData*> party;
    bool growByLevel = false;
};

class GrowthTest : public RecordTest {
protected:
    void SetUp() override {
        // The base comes first because the master tables and the record manager are used from the
        // next line on.
        RecordTest::SetUp();
        auto& rows = master().playerTable.rows;
        for (auto& row : rows) {
            row.canDraw = true;
            row.type = FighterType::Soldier;
            // An attack of 100 makes a percentage equal to its gain, and 20 percent of 1000 HP is
            // a plain 200.
            row.hp = 1000;
            row.atk = 100;
            row.secsPerAtk = 2;
            row.walkSpd = 1;
            row.weight = 10;
            row.knockBack = 1;
            row.creationSecs = 12;
            row.atkRange = 0.5f;
        }
        // Kind 1 gets another type, so a total filed for Soldier passes it by while kinds 0, 2 and
        // 3 share it.
        rows[1].type = FighterType::Archer;
        const std::pair<AbilityType, AbilityCategoryType> categories[] = {
            {RarityUp, AbilityCategoryType::Rarity},
            {QuestCut, AbilityCategoryType::Quest},
            {AttrUp, AbilityCategoryType::Attr},
            {FlagOn, AbilityCategoryType::Flag},
            {SkillUpType, AbilityCategoryType::SkillUp},
            {SkillCool, AbilityCategoryType::SkillCoolTime},
            {SkillFx, AbilityCategoryType::SkillFxTime},
            {PlayerAttrUp, AbilityCategoryType::PlayerAttr},
            {StageUp, AbilityCategoryType::StageTarget},
            {SkillPower, AbilityCategoryType::Skill},
            {SoldierAbilityType, AbilityCategoryType::SoldierAbility},
            {NewQuestType, AbilityCategoryType::NewQuest},
            {AbilityType::AtkUp, AbilityCategoryType::Normal},
            {AbilityType::HpUp, AbilityCategoryType::PlayerTarget},
        };
        for (const auto& [type, category] : categories) {
            AbilityTypeMaster row;
            row.key = type;
            row.categoryType = category;
            master().abilityTypeMasterTable.rows.push_back(row);
        }
        // Runs after the last row is added, so that the cache can cover the whole list.
        master().abilityTypeMasterTable.CreateCache();
        MasterLookup::Set(&master());
        manager().OnGameStart();
        run = std::make_unique<OnePlayData>();
        run->Validate();
        mode.run = run.get();
        ability_.Setup(master());
        ability_.SetCurrentMode(&mode);
        Mgr::SetAbility(&ability_);
    }
    void TearDown() override {
        // The registered pointer refers to a member of this fixture, so it is withdrawn before the
        // fixture dies; the steps undo SetUp in reverse.
        Mgr::SetAbility(nullptr);
        MasterLookup::Set(nullptr);
        RecordTest::TearDown();
    }

    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }

    // The defaults describe a total for nobody in particular: no fighter type, and -1 for both
    // indexes. Tests narrow it by passing a type or an index.
    static EquipMaster Row(AbilityType type, int32_t initial, int32_t diff = 0,
                           FighterType target = FighterType::None, int32_t targetIndex = -1,
                           int32_t oppositeIndex = -1) {
        EquipMaster row;
        row.key = "row";
        row.abilityType = type;
        row.initialValue = initial;
        row.diffValue = diff;
        row.target = target;
        row.targetIndex = targetIndex;
        row.oppositeIndex = oppositeIndex;
        return row;
    }
    // An artifact-like total: `value` filed as the row says.
    void Give(AbilityType type, int32_t value, FighterType target = FighterType::None,
              int32_t targetIndex = -1) {
        // The value goes in twice, as the row's initial value and as the total to file, with no
        // growth per level.
        ability_.artifact->UpdateParamValueAt(Row(type, value, 0, target, targetIndex), value, -1);
    }

    FakeMode mode;
    std::unique_ptr<OnePlayData> run;
    AbilityManager ability_;
};

}  // namespace solvane::testing_growth
