/*
 * Checks the monster parameter rows and their table: the asset and text keys a row builds from its
 * own key, the stat read by status type, and the look-up by key over parsed rows. Row tests fill
 * in memory only the fields a case needs, so the other fields show their defaults. Table tests go
 * through the JSON loader, since the refusal of duplicate keys happens while loading.
 */
#include <gtest/gtest.h>

#include "FakeMasterText.h"
#include "TableFromJson.h"
#include "foundation/ArgumentOutOfRangeException.h"
#include "masterdata/MonsterParamTable.h"

namespace solvane {
namespace {

using testing::FakeMasterText;
using testing::TableFromJson;

MonsterParamMaster Monster(const std::string& key) {
    MonsterParamMaster m;
    m.key = key;
    return m;
}

// In an asset path the row's key appears twice, as folder and as start of the file name, and each
// asset adds its own suffix to that prefix. The text keys have no folder and end in the bare key.
TEST(MonsterParamMaster, KeysComeFromTheMonsterFolder) {
    MonsterParamMaster m = Monster("slime");
    EXPECT_EQ(m.Prefix(), "monster/slime/slime");
    EXPECT_EQ(m.iconKey(), "monster/slime/slime-icon");
    EXPECT_EQ(m.viewTemplateKey(), "monster/slime/slime-view");
    EXPECT_EQ(m.GetBulletAnimationKey(), "monster/slime/slime-bullet");
    EXPECT_EQ(m.nameKey(), "monster-name-slime");
    EXPECT_EQ(m.descKey(), "monster-desc-slime");
    EXPECT_EQ(m.uiScalePercent, 100);
    EXPECT_FALSE(m.HasJoyAnimation());

    struct Case {
        FighterVariationType variation;
        std::string idle;
    };
    // An elite giant carries both flags at once, so the key choice is also tried on a combined
    // value.
    const auto eliteGiant = BitOr(FighterVariationType::Elite, FighterVariationType::Giant);
    // A monster has one look: an elite plays its kind's animations (no key without a prefix).
    for (const Case& c : {Case{FighterVariationType::None, "monster/slime/slime-idle"},
                          Case{FighterVariationType::Giant, "monster/slime/slime-idle"},
                          Case{FighterVariationType::Boss, "monster/slime/slime-idle"},
                          Case{FighterVariationType::Elite, "monster/slime/slime-idle"},
                          Case{eliteGiant, "monster/slime/slime-idle"}}) {
        EXPECT_EQ(m.GetIdleAnimKey(c.variation), c.idle);
    }
    EXPECT_EQ(m.GetAttackAnimKey(FighterVariationType::None), "monster/slime/slime-attack");
    EXPECT_EQ(m.GetDieAnimKey(FighterVariationType::None), "monster/slime/slime-die");
    EXPECT_EQ(m.GetWalkAnimKey(FighterVariationType::None), "monster/slime/slime-walk");
    EXPECT_EQ(m.GetJoyAnimKey(FighterVariationType::None), "monster/slime/slime-joy");
}

TEST(MonsterParamMaster, NamesFollowTheLanguageOnEveryRead) {
    FakeMasterText text;
    MonsterParamMaster m = Monster("slime");
    EXPECT_EQ(m.name(), "");
    text.texts["monster-name-slime"] = "Slime";
    EXPECT_EQ(m.name(), "Slime");
    // The row object stays the same while its text changes, so a name cached at the first read
    // would fail here.
    text.texts["monster-name-slime"] = "スライム";
    EXPECT_EQ(m.name(), "スライム");
    EXPECT_EQ(MonsterParamMaster::GetName("slime"), "スライム");
}

TEST(ParamMasterBase, BasicStatusByType) {
    MonsterParamMaster m;
    // The values all differ, so a status type wired to the wrong field cannot pass by accident.
    m.hp = 120;
    m.atk = 15;
    m.walkSpd = 1.5f;
    m.atkRange = 2.5f;
    m.multipleRange = 3.5f;
    m.secsPerAtk = 0.75f;
    m.knockBack = 4.5f;
    m.weight = 5.5f;
    struct Case {
        BattleStatusType type;
        float value;
    };
    for (const Case& c :
         {Case{BattleStatusType::Hp, 120}, Case{BattleStatusType::Atk, 15},
          Case{BattleStatusType::WalkSpd, 1.5f}, Case{BattleStatusType::AttackRange, 2.5f},
          Case{BattleStatusType::MultipleRange, 3.5f}, Case{BattleStatusType::AttackSpd, 0.75f},
          Case{BattleStatusType::KnockBack, 4.5f}, Case{BattleStatusType::Weight, 5.5f},
          Case{BattleStatusType::Stamina, -1}, Case{BattleStatusType::BaseCost, -1},
          Case{BattleStatusType::GrowSpeed, -1}}) {
        EXPECT_EQ(m.GetBasicStatus(c.type), c.value) << EnumName(c.type);
    }
    // None and the value 11 throw, while Stamina, BaseCost and GrowSpeed give -1: a stat monsters
    // lack is an answer, an invalid type is an error.
    EXPECT_THROW(m.GetBasicStatus(BattleStatusType::None), std::out_of_range);
    EXPECT_THROW(m.GetBasicStatus(static_cast<BattleStatusType>(11)), std::out_of_range);
    // The calls above prove that something is thrown; this one reads the parameter name. An
    // exception of another type would escape the try and fail the test.
    try {
        m.GetBasicStatus(BattleStatusType::None);
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "statusType");
    }
}

TEST(MonsterParamTable, LooksUpByKeyAndRefusesDuplicateKeys) {
    auto table = TableFromJson<MonsterParamTable>(
        R"({"rows":[{"key":"slime","index":0,"hp":10,"isBoss":false},{"key":"orc","index":1,"isBoss":true,"attackAttr":[1,20]}]})");
    ASSERT_NE(table.Get("orc"), nullptr);
    EXPECT_TRUE(table.Get("orc")->isBoss);
    // The JSON numbers 1 and 20 become Physics and Fire, in list order.
    EXPECT_EQ(table.Get("orc")->attackAttr,
              (std::vector<AttrType>{AttrType::Physics, AttrType::Fire}));
    EXPECT_EQ(table.Get("ghost"), nullptr);
    const MonsterParamMaster* row = nullptr;
    EXPECT_TRUE(table.TryGet("slime", row));
    EXPECT_EQ(row->hp, 10);
    EXPECT_TRUE(table.Contains("slime"));
    EXPECT_TRUE(table.Contains(table[1]));

    // A copy indexes its own rows.
    MonsterParamTable copy = table;
    // Addresses are compared because an index copied along with pointers into the first table
    // would still find an orc, but the wrong one.
    EXPECT_EQ(copy.Get("orc"), &copy[1]);

    try {
        TableFromJson<MonsterParamTable>(
            R"({"rows":[{"key":"slime"},{"key":"orc"},{"key":"slime"}]})");
        FAIL() << "duplicate keys must not load";
    } catch (const MasterDataError& e) {
        // The position counts from zero and is that of the repeat: slime is at rows 0 and 2, and
        // row 2 is named.
        EXPECT_NE(std::string(e.what()).find("row 2"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("slime"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace solvane
