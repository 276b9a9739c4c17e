/*
 * Checks a unique soldier's record: its status levels and the values, ranks and points worked out
 * from them, its inheritance items, its repair after loading, and its name and abilities looked up
 * in the master tables. The record keeps the growth data itself, while nickname, level and age
 * live in a summary entry that copies share. Several tests therefore change one object and read
 * the result through another. Tests that need names or reward rows put their own tables or lookups
 * in a global place and take them out again at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RecordTablesFixture.h"
#include "foundation/ArgumentOutOfRangeException.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "masterdata/UnlockFormingTable.h"
#include "save/PlayData.h"
#include "save/UniqueSoldierData.h"
#include "soldiers/UniqueLevelLogic.h"
#include "soldiers/UniqueRecruitLogic.h"

using namespace solvane;

class UniqueSoldierRecordTest : public RecordTest {};

namespace {

using S = BattleStatusType;

// Uses a new object with only this one level set, so no inheritance level adds to the total and
// the value depends on the given level alone.
float ValueAt(S status, float level) {
    UniqueStatusData statuses;
    statuses.SetLevel(status, level);
    return statuses.GetActualValue(status);
}

}  // namespace

TEST_F(UniqueSoldierRecordTest, StatusCurvesStartWhereTheyShouldAndMeetAt80) {
    EXPECT_FLOAT_EQ(ValueAt(S::Hp, 0.0f), 30.0f);
    EXPECT_FLOAT_EQ(ValueAt(S::Atk, 0.0f), 4.0f);
    EXPECT_FLOAT_EQ(ValueAt(S::BaseCost, 0.0f), 1500000.0f);
    EXPECT_FLOAT_EQ(ValueAt(S::WalkSpd, 80.0f), 0.75f);

    // The lower formula at exactly 80 gives what the upper one starts from.
    struct Case {
        S status;
        float at80;
    };
    for (const Case& c :
         {Case{S::Hp, 63623464.0f}, Case{S::Atk, 4996696.0f}, Case{S::BaseCost, 1997.0f},
          Case{S::WalkSpd, 0.75f}, Case{S::AttackRange, 1.5f}, Case{S::MultipleRange, 0.5f},
          Case{S::AttackSpd, 0.6f}, Case{S::KnockBack, 1.2f}, Case{S::Weight, 200.0f},
          Case{S::Stamina, 350.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.status));
        // The tolerances are relative, because the expected values run from 0.5 up to more than 63
        // million and no single absolute one would suit both ends.
        EXPECT_NEAR(ValueAt(c.status, 80.0f), c.at80, c.at80 * 1e-6);
        // The lower formula is given a thousand times more room than the upper one, since it only
        // has to arrive close to the value where the upper one begins.
        EXPECT_NEAR(UniqueLevelLogic::CalcBasicStatusValueBelow80(c.status, 80.0f), c.at80,
                    c.at80 * 1e-3);
        EXPECT_NEAR(UniqueLevelLogic::CalcBasicStatusValueFrom80(c.status, 80.0f), c.at80,
                    c.at80 * 1e-6);
    }
    // Falling statuses fall, growing ones grow, across the whole range.
    EXPECT_LT(ValueAt(S::AttackSpd, 99.9f), ValueAt(S::AttackSpd, 50.0f));
    EXPECT_LT(ValueAt(S::BaseCost, 99.9f), ValueAt(S::BaseCost, 85.0f));
    EXPECT_GT(ValueAt(S::Hp, 99.9f), ValueAt(S::Hp, 90.0f));
    // GrowSpeed is not in the table above. At level 50 its value equals 50 / 99.9 x 1000 =
    // 500.5005.
    EXPECT_FLOAT_EQ(ValueAt(S::GrowSpeed, 50.0f), 500.5005f);

    UniqueStatusData statuses;
    // Asking for a value outside the statuses throws, unlike the level getters, which return -1.
    // The arrays have 11 entries, so 11 is the first number past them.
    EXPECT_THROW(statuses.GetActualValue(S::None), ArgumentOutOfRangeException);
    EXPECT_THROW(statuses.GetActualValue(static_cast<S>(11)), ArgumentOutOfRangeException);
}

TEST_F(UniqueSoldierRecordTest, TotalLevelsAreCappedAndRanked) {
    UniqueStatusData statuses;
    statuses.SetLevel(S::Hp, 95.0f);
    statuses.AddInheritanceLevel(S::Hp, 10.0f);
    // 95 + 10 = 105 is cut to 99.9 only in the total. The stored inheritance level stays 10, as
    // the next check shows.
    EXPECT_FLOAT_EQ(statuses.GetTotalLevel(S::Hp), 99.9f);
    EXPECT_FLOAT_EQ(statuses.GetInheritanceLevel(S::Hp), 10.0f);
    EXPECT_EQ(statuses.GetRank(S::Hp), EvalRankType::SSS);
    // Adding cuts the stored level itself: 0 + 150 becomes 99.9.
    EXPECT_FLOAT_EQ(statuses.AddLevel(S::Atk, 150.0f), 99.9f);
    EXPECT_FLOAT_EQ(statuses.SetLevel(S::Atk, 150.0f), 150.0f);  // a plain set is not capped

    struct RankCase {
        float level;
        EvalRankType rank;
    };
    // A rank covers ten levels, with the lower bound included: 9.99 is still G and 10 is F. SSS
    // starts at 90, and a negative level falls to the lowest rank.
    for (const RankCase& c : {RankCase{0.0f, EvalRankType::G}, RankCase{9.99f, EvalRankType::G},
                              RankCase{10.0f, EvalRankType::F}, RankCase{55.0f, EvalRankType::B},
                              RankCase{89.9f, EvalRankType::SS}, RankCase{90.0f, EvalRankType::SSS},
                              RankCase{-1.0f, EvalRankType::G}}) {
        EXPECT_EQ(UniqueLevelLogic::EvaluationStatusRank(c.level), c.rank) << c.level;
    }
    UniqueStatusData fresh;
    fresh.SetLevel(S::Weight, 38.0f);
    // The second argument is added before ranking: 38 + 2.5 = 40.5 lies in the forties, which is
    // C.
    EXPECT_EQ(fresh.GetRank(S::Weight, 2.5f), EvalRankType::C);

    // A status outside the arrays.
    for (S bad : {S::None, static_cast<S>(11), static_cast<S>(-50)}) {
        EXPECT_EQ(statuses.GetCurrentLevel(bad), -1.0f);
        EXPECT_EQ(statuses.GetInitialLevel(bad), -1.0f);
        EXPECT_EQ(statuses.GetTotalLevel(bad), -1.0f);
        EXPECT_EQ(statuses.AddLevel(bad, 1.0f), -1.0f);
        EXPECT_FALSE(statuses.ValidateParam(bad, 1.0f));
        EXPECT_FALSE(statuses.CheckLevelUp(bad, 1.0f));
    }
}

TEST_F(UniqueSoldierRecordTest, HighestStatusLevelUpAndPoints) {
    UniqueStatusData statuses;
    // With all levels at zero the first status wins, so the result is Hp and not None.
    EXPECT_EQ(statuses.GetHighestStatus(), std::make_pair(S::Hp, 0.0f));
    statuses.SetLevel(S::Atk, 30.0f);
    statuses.SetLevel(S::Weight, 30.0f);  // a tie: the earlier status stays
    EXPECT_EQ(statuses.GetHighestStatus(), std::make_pair(S::Atk, 30.0f));
    statuses.SetLevel(S::GrowSpeed, 30.5f);
    EXPECT_EQ(statuses.GetHighestStatus(), std::make_pair(S::GrowSpeed, 30.5f));

    statuses.SetLevel(S::Hp, 4.6f);
    // A level up means that the whole part rises: 4.6 + 0.3 = 4.9 stays at 4, while 4.6 + 0.5 =
    // 5.1 reaches 5.
    EXPECT_FALSE(statuses.CheckLevelUp(S::Hp, 0.3f));
    EXPECT_TRUE(statuses.CheckLevelUp(S::Hp, 0.5f));

    EXPECT_EQ(statuses.GetPoint(), 10);
    // Spending does not check the balance, 10 - 12 = -2. A caller that must not overspend has to
    // ask first.
    statuses.ConsumePoint(12);
    EXPECT_EQ(statuses.GetPoint(), -2);  // no floor
    EXPECT_FALSE(statuses.CanConsumePoint());
    // 10 + 99 x 1 + 100 x 2 + 1 x 3 + the inheritance points.
    statuses.ResetPoint(200, 7);
    EXPECT_EQ(statuses.GetPoint(), 10 + 99 + 200 + 3 + 7);
    statuses.ResetPoint(0, 0);
    EXPECT_EQ(statuses.GetPoint(), 10);
    statuses.ResetPoint(INT32_MAX, 0);  // a damaged level neither hangs nor wraps
    EXPECT_EQ(statuses.GetPoint(), INT32_MAX);

    // Index 1 is Atk. ResetStatus puts the initial levels back over the current ones, so Atk
    // becomes 5 and Hp drops from 4.6 to its initial 0.
    statuses.initialLevels[1] = 5.0f;
    statuses.ResetStatus();
    EXPECT_FLOAT_EQ(statuses.GetCurrentLevel(S::Atk), 5.0f);
    EXPECT_FLOAT_EQ(statuses.GetCurrentLevel(S::Hp), 0.0f);
}

TEST_F(UniqueSoldierRecordTest, InheritanceItemsAddLevelsThroughTheRuleAndCountUpToTheirMaximum) {
    UniqueStatusData statuses;
    // Three items from an initial level of 0: each gain is taken from the inheritance level the
    // earlier items of the batch reached: 1, then 2^-0.1, then 2^-(1 + 2^-0.1)/10.
    const float second = std::pow(2.0f, -0.1f);
    const float third = std::pow(2.0f, -(1.0f + second) / 10.0f);
    EXPECT_NEAR(statuses.LevelUpByInheritanceItem(S::Stamina, 3), 1.0f + second + third, 1e-5);
    // With no items the call adds nothing and returns the level already reached.
    EXPECT_NEAR(statuses.LevelUpByInheritanceItem(S::Stamina, 0), 1.0f + second + third, 1e-5);
    // Index 8 is Stamina.
    statuses.inheritanceLevels[8] = 99.8999f;  // five items of about 4e-5 each pass the cap
    EXPECT_FLOAT_EQ(statuses.LevelUpByInheritanceItem(S::Stamina, 5), 99.9f);

    UniqueSoldierData soldier(1);
    struct Case {
        std::int32_t had, added, max, stored;
    };
    // The sum is cut to the maximum: 8 + 5 = 13 is stored as 10, and 1 + 1 = 2 as 1. Only 3 + 5 =
    // 8 stays below its maximum of 10, so it is the one case where the maximum check is false.
    for (const Case& c :
         {Case{8, 5, 10, 10}, Case{3, 5, 10, 8}, Case{0, 1, 1, 1}, Case{1, 1, 1, 1}}) {
        soldier.receivedItemSize[CryptoInt(77)] = c.had;
        soldier.AddInheritanceItemNum(77, c.added, c.max);
        EXPECT_EQ(soldier.GetInheritanceItemNum(77), c.stored);
        EXPECT_EQ(soldier.CheckMaxInheritanceItem(77, c.max), c.stored >= c.max);
    }
    // An item never received counts as zero.
    EXPECT_EQ(soldier.GetInheritanceItemNum(12345), 0);
}

TEST_F(UniqueSoldierRecordTest, ValidationFillsPersonalityLevelLimitAndStatusArrays) {
    // Reads first and validates second, because Validate repairs what the file left empty. Its
    // result is dropped here, as these cases look only at the repaired fields.
    auto loaded = [](const Json& fields) {
        UniqueSoldierData soldier;
        soldier.ReadFields(fields);
        soldier.Validate();
        return soldier;
    };
    // No personality: derived from the creation date, the same one on every load.
    EXPECT_EQ(loaded(Json{{"personality", 0}}).personality, PersonalityType::Kind);
    const DateTime created(638400000000000123LL);
    const PersonalityType first = loaded(Json{{"createdAt", created}}).personality;
    EXPECT_NE(first, PersonalityType::None);
    EXPECT_EQ(loaded(Json{{"createdAt", created}}).personality, first);
    // The low 32 bits of the ticks, unsigned, modulo 7: 0xFFFFFFFF % 7 = 3 gives the fourth.
    EXPECT_EQ(loaded(Json{{"createdAt", DateTime(0xFFFFFFFFLL)}}).personality,
              PersonalityType::Energetic);
    // A personality already in the file is kept; only a missing one is derived.
    EXPECT_EQ(loaded(Json{{"personality", 6}}).personality, PersonalityType::Confident);

    struct LimitCase {
        std::int32_t stored, validated;
    };
    // The limit index has a floor of 2: 0 and 1 are raised to it, while 2 and 3 stay as stored.
    for (const LimitCase& c :
         {LimitCase{0, 2}, LimitCase{1, 2}, LimitCase{2, 2}, LimitCase{3, 3}}) {
        Json growth = Json::object();
        // The other growth fields are written from a new SoldierData, so the limit index is the
        // only value that differs from a normal record.
        SoldierData().WriteFields(growth);
        growth["levelLimitIndex"] = c.stored;
        EXPECT_EQ(loaded(Json{{"soldierData", growth}}).soldierData.LevelLimitIndex(), c.validated)
            << c.stored;
    }

    // Missing or short status arrays are filled with zeros; a level out of range fails the check
    // without being clamped.
    UniqueSoldierData soldier;
    soldier.ReadFields(Json{{"uniqueStatus",
                             {{"initialLevels", nullptr},
                              {"currentLevels", {1.5, 2.5}},
                              {"inheritanceLevels", Json::array()}}}});
    EXPECT_TRUE(soldier.Validate());
    EXPECT_EQ(soldier.uniqueStatus.initialLevels.size(), 11u);
    EXPECT_EQ(soldier.uniqueStatus.inheritanceLevels.size(), 11u);
    // Filling adds zeros behind the stored values, so index 1 keeps its 2.5 and the statuses after
    // it start at 0.
    EXPECT_FLOAT_EQ(soldier.uniqueStatus.GetCurrentLevel(S::Atk), 2.5f);
    EXPECT_FLOAT_EQ(soldier.uniqueStatus.GetCurrentLevel(S::GrowSpeed), 0.0f);
    soldier.uniqueStatus.SetLevel(S::Weight, 120.0f);
    EXPECT_FALSE(soldier.Validate());
    EXPECT_FLOAT_EQ(soldier.uniqueStatus.GetCurrentLevel(S::Weight), 120.0f);
    // Puts the weight back in range, so that the next failure can come only from the negative
    // inheritance level.
    soldier.uniqueStatus.SetLevel(S::Weight, 3.0f);
    soldier.uniqueStatus.inheritanceLevels[0] = -0.5f;
    EXPECT_FALSE(soldier.Validate());

    // A null part in the file is a missing part: it comes back new.
    UniqueSoldierData parts;
    parts.ReadFields(Json{{"soldierData", nullptr},
                          {"analyticsData", nullptr},
                          {"uniqueStatus", nullptr},
                          {"acquiredAbilityIds", nullptr},
                          {"receivedItemSize", nullptr}});
    EXPECT_TRUE(parts.Validate());
    EXPECT_EQ(parts.uniqueStatus.GetPoint(), 10);
    EXPECT_TRUE(parts.acquiredAbilityIds.empty());
}

TEST_F(UniqueSoldierRecordTest, SummaryGoesThroughTheEntryAndCopiesAreDeep) {
    // The id -1 marks a candidate that has not been given an id of its own.
    UniqueSoldierData candidate(-1);
    candidate.SetNickname("Aya");
    candidate.SetLevel(4);
    candidate.SetAge(BigInteger(31));
    EXPECT_EQ(candidate.Index()->Nickname(), "Aya");
    EXPECT_TRUE(candidate.IsDirty());
    candidate.acquiredAbilityIds.push_back(CryptoInt(5));
    // Increment adds up, 1000 + 234 = 1234, while Update stores the value it is given.
    candidate.analyticsData.IncrementUniqueAnalytics(UniqueSoldierRecordType::Damage,
                                                     BigInteger(1000));
    candidate.analyticsData.IncrementUniqueAnalytics(UniqueSoldierRecordType::Damage,
                                                     BigInteger(234));
    candidate.analyticsData.UpdateUniqueAnalytics(UniqueSoldierRecordType::MoveDistance,
                                                  BigInteger(9));
    // This value must not show up later: the Level asked for below comes from the summary entry,
    // which holds 4.
    candidate.analyticsData.UpdateUniqueAnalytics(UniqueSoldierRecordType::Level,
                                                  BigInteger(77));  // not a battle record
    candidate.AddInheritanceItemNum(3, 2, 5);

    UniqueSoldierData copy(9);
    copy.CopyFrom(candidate);
    // The copy gives up its own id 9 and takes over the candidate's entry. Changes to nickname,
    // level or age on either object are therefore seen by both, while the lists and item counts
    // are separate.
    EXPECT_EQ(copy.Index(), candidate.Index());  // the same summary entry
    EXPECT_EQ(copy.UniqueId(), -1);
    copy.acquiredAbilityIds.push_back(CryptoInt(6));
    copy.AddInheritanceItemNum(3, 1, 5);
    EXPECT_EQ(candidate.acquiredAbilityIds.size(), 1u);
    EXPECT_EQ(candidate.GetInheritanceItemNum(3), 2);
    EXPECT_EQ(copy.GetInheritanceItemNum(3), 3);

    struct Case {
        UniqueSoldierRecordType type;
        double value;
    };
    // Level and Age are read from the entry, battle records from the analytics. A battle record
    // never written gives 0, and a type with no value here gives -1.
    for (const Case& c :
         {Case{UniqueSoldierRecordType::Level, 4}, Case{UniqueSoldierRecordType::Age, 31},
          Case{UniqueSoldierRecordType::Damage, 1234},
          Case{UniqueSoldierRecordType::MoveDistance, 9},
          Case{UniqueSoldierRecordType::MonsterKill, 0},
          Case{UniqueSoldierRecordType::HighestStatus, -1},
          Case{UniqueSoldierRecordType::SoulPoint, -1}}) {
        EXPECT_DOUBLE_EQ(static_cast<double>(copy.GetAnalyticsValue(c.type)), c.value)
            << static_cast<int>(c.type);
    }

    // A run's growth result.
    SoldierResultInfo result;
    result.LeftExp = 15;
    result.NewLevel = 12;
    result.GainAP = 3;
    result.GainStatusPoint = 4;
    // The new level goes both into the growth data and into the shared entry, which is why the
    // candidate shows 12 as well. The points become 10 + 4 = 14.
    copy.ApplySoldierExp(result);
    EXPECT_EQ(static_cast<std::int32_t>(copy.soldierData.exp), 15);
    EXPECT_EQ(static_cast<std::int32_t>(copy.soldierData.level), 12);
    EXPECT_EQ(copy.Level(), 12);
    EXPECT_EQ(candidate.Level(), 12);  // shared entry
    EXPECT_EQ(static_cast<std::int32_t>(copy.soldierData.Ap()), 3);
    EXPECT_EQ(copy.uniqueStatus.GetPoint(), 14);
}

TEST_F(UniqueSoldierRecordTest, TheEntryCachesStatusLevelsWithoutBecomingDirty) {
    UniqueSoldierData soldier(3);
    auto entry = std::make_shared<UniqueSoldierIndexDataIndex>(3);
    // The soldier and the test hold the same entry, so what the soldier caches can be read here
    // directly.
    soldier.SetIndex(entry);
    soldier.uniqueStatus.SetLevel(S::Hp, 95.0f);
    soldier.uniqueStatus.AddInheritanceLevel(S::Hp, 10.0f);
    soldier.uniqueStatus.SetLevel(S::Atk, 42.0f);
    soldier.SetStatusLevelCache();

    // The cached levels are derived from the soldier's own data, so storing them must not mark the
    // summary as changed.
    EXPECT_FALSE(entry->IsDirty());
    EXPECT_TRUE(entry->InitializedStatusCache);
    // The cache holds the total level, 95 + 10 cut to 99.9, and not the current level of 95.
    EXPECT_FLOAT_EQ(entry->GetStatusLevel(S::Hp), 99.9f);
    EXPECT_EQ(entry->GetStatusRank(S::Atk), EvalRankType::C);
    // The evaluation: (1.5 x 99.9 + 9 + 1.5 x 42) / 10.25 - 10.
    EXPECT_NEAR(entry->GetTotalStatusLevel(), 11.644f, 1e-3);
    // The evaluation uses the same scale as a single status: 11.644 lies between 10 and 20 and
    // gives F.
    EXPECT_EQ(entry->GetTotalStatusRank(), EvalRankType::F);

    // Through the saved form and back, then copied onto another entry.
    Json saved = Json::object();
    entry->WriteFields(saved);
    UniqueSoldierIndexDataIndex back;
    back.ReadFields(saved);
    EXPECT_FLOAT_EQ(back.GetStatusLevel(S::Hp), 99.9f);
    EXPECT_EQ(back.UniqueId(), 3);
    UniqueSoldierIndexDataIndex other(8);
    soldier.SetNickname("Cy");
    // Copies the soldier's summary without marking the target as changed. The status cache does
    // not count as filled afterwards, so it has to be set separately.
    other.CopyFrom(soldier);
    EXPECT_EQ(other.Nickname(), "Cy");
    EXPECT_FALSE(other.IsDirty());
    EXPECT_FALSE(other.InitializedStatusCache);
}

namespace {

// Finds reward rows by id among the rows a test gives it.
class RewardLookup : public IMasterLookup {
public:
    // The rows are borrowed pointers: the test owns them and they have to live as long as the
    // lookup is in use.
    std::vector<const RewardBase*> rows;
    const RewardBase* FindRewardById(int32_t rewardId) const override {
        for (const auto* row : rows)
            if (row->rewardId == rewardId) return row;
        return nullptr;
    }
    // The remaining lookups find nothing, since the abilities under test need only reward rows.
    const CurrencyMaster* FindCurrencyById(CurrencyType, int32_t) const override { return nullptr; }
    const GameEventMaster* FindGameEvent(int32_t) const override { return nullptr; }
    const GameEventMaster* GameEventAt(int32_t) const override { return nullptr; }
    const ShopArtifactMaster* FindShopArtifactByRewardId(int32_t) const override { return nullptr; }
    const AbilityTypeMaster* FindAbilityType(AbilityType) const override { return nullptr; }
    std::string SkillName(int32_t) const override { return {}; }
    std::string PlayerName(int32_t) const override { return {}; }
    const SoldierAbilityMaster* FindGeneralSoldierAbility(int32_t) const override {
        return nullptr;
    }
    const StageMaster* NormalStageAt(int32_t) const override { return nullptr; }
    const PowerUpMaster* PowerUpAt(int32_t) const override { return nullptr; }
};

}  // namespace

TEST_F(UniqueSoldierRecordTest, NameCarriesTheMarkOfRarityAndHumanType) {
    LocalizationManager local;
    local.SetLanguage("en");
    Mgr::SetLocal(&local);
    for (RarityType rarity : {RarityType::Legend, RarityType::Illusion, RarityType::God}) {
        UniquePlayerParamMaster row;
        // Keeps a row's index equal to its position in the table, because the soldier is later
        // asked for its master index and must give back the position used to pick the row.
        row.index = static_cast<int32_t>(master().uniquePlayerTable.rows.size());
        row.rarity = rarity;
        row.sexType = SexType::Female;
        master().uniquePlayerTable.rows.push_back(row);
    }
    UniqueNameMaster name;
    // The soldier refers to the name by this index, as SetNameIndex(4) does below.
    name.nameIndex = 4;
    name.en = "Mira";
    master().uniqueNameTable.rows.push_back(name);

    struct Case {
        int masterIndex;
        RecruitHumanType human;
        const char* expected;
    };
    // Rarity and human type together choose at most one mark. Legend has none by itself and Genius
    // adds ☆; Illusion with Rare has ☆ and with Genius ★; God has ★ already and gets no second one
    // for Genius.
    for (const Case& c :
         {Case{0, RecruitHumanType::Normal, "Mira"}, Case{0, RecruitHumanType::Genius, "☆Mira"},
          Case{1, RecruitHumanType::Rare, "☆Mira"}, Case{1, RecruitHumanType::Genius, "★Mira"},
          Case{2, RecruitHumanType::Normal, "★Mira"}, Case{2, RecruitHumanType::Genius, "★Mira"}}) {
        UniqueSoldierData soldier(1);
        soldier.SetMaster(master().uniquePlayerTable.rows[static_cast<std::size_t>(c.masterIndex)]);
        soldier.SetNameIndex(4);
        soldier.SetHumanType(c.human);
        soldier.SetNickname("   ");  // blank: no nickname
        EXPECT_EQ(soldier.Name(), c.expected) << c.masterIndex << " " << static_cast<int>(c.human);
        soldier.SetNickname("\u3000");  // the full-width space is blank too
        EXPECT_EQ(soldier.Name(), c.expected);
        EXPECT_EQ(soldier.MasterIndex(), c.masterIndex);
        EXPECT_EQ(soldier.Sex(), SexType::Female);
        // A real nickname replaces the whole name, mark included.
        soldier.SetNickname("Pip");
        EXPECT_EQ(soldier.Name(), "Pip");
    }

    // A master index outside the table finds no row instead of reading past it.
    UniqueSoldierIndexDataIndex lost(5);
    // The table has three rows, so 99 lies outside it. The index is kept as read, and the lookup
    // is what has to refuse it.
    lost.ReadFields(Json{{"masterIndex", 99}});
    EXPECT_EQ(lost.Master(), nullptr);
    EXPECT_EQ(lost.Sex(), SexType::None);
    // The manager is a local object, so Mgr must let go of it before the test returns.
    Mgr::SetLocal(nullptr);
}

TEST_F(UniqueSoldierRecordTest, CapableAbilitiesAreTheUniqueRowsOfTheAcquiredIds) {
    UniqueSoldierAbilityMaster first, second;
    first.rewardId = 708000001;
    first.initialLevel = 2;
    second.rewardId = 708000002;
    second.initialLevel = 1;
    UnlockFormingMaster other;  // a reward row that is no unique ability
    other.rewardId = 707000001;
    RewardLookup lookup;
    lookup.rows = {&first, &second, &other};
    // The lookup is shared by the whole process. The earlier one is kept here and put back at the
    // end, before the local lookup and its rows disappear.
    const IMasterLookup* before = MasterLookup::Get();
    MasterLookup::Set(&lookup);

    UniqueSoldierData soldier(1);
    // Two ids belong to unique abilities, 707000001 finds a row of another kind and 999 finds
    // none. The last two are left out without an error.
    for (int id : {708000002, 707000001, 999, 708000001})
        soldier.acquiredAbilityIds.push_back(CryptoInt(id));
    const auto& capable = soldier.GetCapableAbilities();
    ASSERT_EQ(capable.size(), 2u);
    // The result follows the order in which the abilities were acquired, not the order of their
    // ids, and it points at the master rows themselves.
    EXPECT_EQ(capable[0], &second);
    EXPECT_EQ(capable[1], &first);

    // A raised level of 7 must fall back to the row's initial level 2. The second ability has no
    // level set here, and the reset gives it its initial 1.
    soldier.AbilityId2Level()[CryptoInt(708000001)] = CryptoInt(7);
    soldier.ResetAbility();
    EXPECT_EQ(soldier.GetAbilityLevel(708000001), 2);
    EXPECT_EQ(soldier.GetAbilityLevel(708000002), 1);
    MasterLookup::Set(before);
}
