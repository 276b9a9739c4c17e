/*
 * Checks three groups of static helpers against fake texts and fake master data: ability
 * categories that are remembered once asked, power-up rows chosen by type and skill number, and
 * condition descriptions put together from text keys and looked-up names. Tests fill the fakes
 * first and then call the helpers, which take no lookup argument. The remembered categories are
 * shared by the whole process, so the fixture clears them before and after each test to keep one
 * test's answers out of the next.
 */
#include <gtest/gtest.h>

#include "FakeLookup.h"
#include "FakeText.h"
#include "engine/Log.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/RewardTables.h"
#include "masterdata/StageTable.h"
#include "masterdata/types/AbilityFoundCondType.h"
#include "masterdata/types/AbilityType.h"
#include "masterdata/types/PowerUpType.h"

namespace solvane {
namespace {

class AbilityLookUps : public ::testing::Test {
protected:
    testing::FakeText text_;
    testing::FakeLookup lookup_;
    void SetUp() override { AbilityExtensions::ResetForTests(); }
    void TearDown() override { AbilityExtensions::ResetForTests(); }
};

TEST_F(AbilityLookUps, CategoryIsAskedOncePerType) {
    lookup_.SetCategory(39, AbilityCategoryType::PlayerTarget);
    lookup_.SetCategory(205, AbilityCategoryType::Rarity);
    EXPECT_TRUE(AbilityExtensions::IsPlayerAbility(AbilityType::PlayerEliteUp));
    EXPECT_FALSE(AbilityExtensions::IsPlayerAbility(AbilityType::ReturnAF_RareUp));
    // Taken after both types were asked once; if the counter moves later, a row was read again.
    const int asked = lookup_.abilityTypeLookUps;
    // The row changes under the stored answer: IsPlayerAbility keeps saying true, while
    // CheckCategory and ConvertToFilterType read the row and see the new values.
    lookup_.SetCategory(39, AbilityCategoryType::Normal);
    lookup_.abilityTypes[39].filterType = static_cast<AbilityFilterType>(2);
    EXPECT_TRUE(AbilityExtensions::IsPlayerAbility(AbilityType::PlayerEliteUp))
        << "answered from the stored category";
    EXPECT_EQ(lookup_.abilityTypeLookUps, asked);
    EXPECT_EQ(AbilityExtensions::CheckCategory(AbilityType::PlayerEliteUp),
              AbilityCategoryType::Normal)
        << "CheckCategory itself always reads the row";
    EXPECT_EQ(ToInt(AbilityExtensions::ConvertToFilterType(AbilityType::PlayerEliteUp)), 2);

    engine::LogCapture log;
    EXPECT_FALSE(AbilityExtensions::IsPlayerAbility(static_cast<AbilityType>(4242)));
    EXPECT_EQ(log.Errors(), 1) << "a type without a row is reported";
}

// Tap takes row 0 and Portal row 1, while skill n takes row 2 + n, so skill 3 gives row 5. Tap
// ignores the skill number 9 passed with it, and the unlisted type 3 falls to row 0.
TEST_F(AbilityLookUps, PowerUpRows) {
    PowerUpMaster rows[8];
    for (int i = 0; i < 8; ++i) lookup_.powerUps[i] = &rows[i];
    struct Case {
        PowerUpType type;
        int32_t skill;
        int position;
    };
    const Case cases[] = {{PowerUpType::Tap, 9, 0},    {PowerUpType::Portal, 0, 1},
                          {PowerUpType::Skill, 3, 5},  {PowerUpType::Skill, 0, 2},
                          {PowerUpType::Return, 4, 6}, {static_cast<PowerUpType>(3), 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PowerUpTypeExtensions::ToMaster(c.type, c.skill), &rows[c.position])
            << c.position;
    // 2 + 10 is 12, past the eight rows, and comes back as null.
    EXPECT_EQ(PowerUpTypeExtensions::ToMaster(PowerUpType::Skill, 10), nullptr);
}

TEST_F(AbilityLookUps, FoundConditionTexts) {
    text_.texts = {{"chara-name-hero", "Hero"},
                   {"monster-name-golem", "Golem"},
                   {"r-name-fury", "Fury"},
                   {"r-name-lamp", "Lamp"}};
    PlayerParamMaster hero;
    hero.key = "hero";
    hero.attackType = AttackType::Damage;
    PlayerParamMaster healer = hero;
    // Attack type 1 selects the WithYou texts of the boss conditions; the Lv text is the same for
    // both rows.
    healer.attackType = static_cast<AttackType>(1);

    StageMaster stage;
    StageBossMaster boss;
    boss.bossKey = "golem";
    stage.bosses = {boss};
    lookup_.stages[4] = &stage;
    SoldierAbilityMaster fury;
    fury.baseKey = "fury";
    // The value 120005 splits into ability 12 and level 5, and the ability is looked up at
    // 302999000 + 12. 130005 asks for ability 13, which has no row, and gives an empty text.
    lookup_.generalAbilities[302999012] = &fury;
    OtherRewardMaster lamp;
    lamp.key = "lamp";
    lookup_.rewards[301000004] = &lamp;

    struct Case {
        AbilityFoundCondType type;
        const PlayerParamMaster* row;
        int64_t value;
        const char* expected;
    };
    // In the case with 7 in the upper 32 bits, that half is dropped and stage 4 remains, so the
    // boss is still Golem.
    const Case cases[] = {
        {AbilityFoundCondType::Lv, &hero, 30, "ability-cond-Lv(30)"},
        {AbilityFoundCondType::Lv, &healer, 30, "ability-cond-Lv(30)"},
        {AbilityFoundCondType::SoloReachBoss, &hero, 4, "ability-cond-SoloReachBoss(Golem)"},
        {AbilityFoundCondType::SoloReachBoss, &healer, 4,
         "ability-cond-SoloReachBossWithYou(Golem)"},
        {AbilityFoundCondType::SoloReachBoss, &hero, (int64_t{7} << 32) | 4,
         "ability-cond-SoloReachBoss(Golem)"},
        {AbilityFoundCondType::OnlyDefeatBoss, &hero, 4, "ability-cond-OnlyDefeatBoss(Hero|Golem)"},
        {AbilityFoundCondType::OnlyDefeatBoss, &healer, 4,
         "ability-cond-OnlyDefeatBossWithYou(Hero|Golem)"},
        {AbilityFoundCondType::AbilityIdxAndLv, &healer, 120005,
         "ability-cond-AbilityIdxAndLv(☆Fury|5)"},
        {AbilityFoundCondType::AbilityIdxAndLv, &hero, 130005, ""},
        {AbilityFoundCondType::HasArtifact, &hero, 301000004, "ability-cond-HasArtifact(Lamp)"},
        {AbilityFoundCondType::TotalDeath, &hero, 5, ""},
        {AbilityFoundCondType::TotalWalk, &hero, 5, ""},
        {AbilityFoundCondType::None, &hero, 5, ""},
        {static_cast<AbilityFoundCondType>(40), &hero, 5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AbilityFoundCondTypeExtensions::ToDesc(c.type, *c.row, c.value), c.expected);

    // Opened after the table so that only these two calls are counted. A missing stage keeps the
    // text with an empty name, while a missing reward gives no text at all.
    engine::LogCapture log;
    EXPECT_EQ(AbilityFoundCondTypeExtensions::ToDesc(AbilityFoundCondType::SoloReachBoss, hero, 9),
              "ability-cond-SoloReachBoss()");
    EXPECT_EQ(AbilityFoundCondTypeExtensions::ToDesc(AbilityFoundCondType::HasArtifact, hero, 1),
              "");
    EXPECT_EQ(log.Errors(), 2) << "a missing stage or reward is reported, never a crash";
}

}  // namespace
}  // namespace solvane
