/*
 * Exercises the tables behind unique soldiers: their parameters, abilities, inheritance items,
 * unlocks, records, conversations, recruitment effects and templates. Most tests build a table
 * through TableFromJson, or go through LoadFault when a broken text must be refused with a message
 * that names the row or field. Rows that need display text or other rows receive no such argument;
 * they find them through shared sources that the fakes provide while in scope, so a fake has to be
 * declared before the calls that depend on it. Conversation tests follow one path: filter by
 * context and speaker, keep the highest priority, then draw.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "FakeLookup.h"
#include "FakeText.h"
#include "TableFromJson.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/ArgumentOutOfRangeException.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueRecordRankMasterTable.h"
#include "masterdata/UniqueRecruitVfxTables.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "masterdata/UniqueSoldierConversationTable.h"
#include "masterdata/UniqueSoldierInheritanceTables.h"
#include "masterdata/UniqueSoldierTemplateTable.h"
#include "masterdata/UnlockFormingTable.h"

namespace solvane {
namespace {

using testing::FakeLookup;
using testing::FakeText;
using testing::TableFromJson;

// Eleven levels, one per battle status.
constexpr const char* kLevels = "[1,2,3,4,5,6,7,8,9,10,11]";

// The extra text is spliced in right after the levels array, so it must start with a comma and
// hold complete members, as in ,"sp":40.
std::string UniqueRow(const std::string& key, const std::string& extra = "") {
    return std::string(R"({"key":")") + key + R"(","initialStatusLevels":)" + kLevels + extra + "}";
}

// The message of the load fault of a table text, or "" when it loads.
template <class T>
std::string LoadFault(const std::string& json) {
    // Only MasterDataError becomes a message. Anything else, such as the invalid_argument
    // TableFromJson throws for text nested too deep, escapes and fails the test.
    try {
        (void)TableFromJson<T>(json);
    } catch (const MasterDataError& e) {
        return e.what();
    }
    return {};
}

TEST(UniquePlayerParamMaster, KeysAndDefaults) {
    UniquePlayerParamMaster m;
    EXPECT_EQ(m.uiScalePercent, 100);
    EXPECT_EQ(m.storyViewScale, 1.0f);
    EXPECT_TRUE(m.uniqueSoldier());
    m.key = "mira";
    EXPECT_EQ(m.nameKey(), "unique-chara-name-mira");
    EXPECT_EQ(m.descKey(), "unique-chara-desc-mira");
    EXPECT_EQ(m.Prefix(), "unique/mira/mira");
    EXPECT_EQ(m.ElitePrefix(), "unique/mira/mira");
    EXPECT_EQ(m.iconKey(), "unique/mira/mira-icon");

    struct Case {
        int32_t style;
        const char* key;
    };
    // Only style 0 selects the _0 view; any other value, even -1, gets _1. StoryCharaMaster splits
    // differently: there style 1 is the special one and the rest share a path.
    for (const Case& c :
         {Case{0, "Story/unique/mira/mira_0"}, Case{1, "Story/unique/mira/mira_1"},
          Case{2, "Story/unique/mira/mira_1"}, Case{-1, "Story/unique/mira/mira_1"}}) {
        EXPECT_EQ(m.GetStoryCharaViewKey(c.style), c.key) << c.style;
    }
}

TEST(UniquePlayerParamMaster, BasicStatusAndInitialLevels) {
    auto table = TableFromJson<UniquePlayerParamTable>(
        R"({"rows":[)" +
        UniqueRow("mira", R"(,"sp":40,"baseCost":7,"hp":120,"atk":9,"walkSpd":1.5)") + "]}");
    const UniquePlayerParamMaster& m = table[0];
    // Each status reads its own field and comes back as float, whatever the spelling in the data:
    // Stamina reads sp. The values, 1.5 included, are exact in binary, so plain equality holds.
    EXPECT_EQ(m.GetBasicStatus(BattleStatusType::Stamina), 40.0f);
    EXPECT_EQ(m.GetBasicStatus(BattleStatusType::BaseCost), 7.0f);
    EXPECT_EQ(m.GetBasicStatus(BattleStatusType::Hp), 120.0f);
    EXPECT_EQ(m.GetBasicStatus(BattleStatusType::WalkSpd), 1.5f);
    // GrowSpeed is a real status with an initial level but no basic value, so the two getters
    // accept different sets. A caller that loops over all statuses must not pass each one to
    // GetBasicStatus.
    try {
        (void)m.GetBasicStatus(BattleStatusType::GrowSpeed);
        FAIL() << "GrowSpeed has no basic value";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "statusType");
    }
    EXPECT_THROW((void)m.GetBasicStatus(BattleStatusType::None), ArgumentOutOfRangeException);

    // The levels run from 1 to 11, so each value tells its position: Hp reads the first entry and
    // GrowSpeed the last. A shift by one in the status-to-index mapping would show at once.
    EXPECT_EQ(m.GetStatusInitialLevel(BattleStatusType::Hp), 1.0f);
    EXPECT_EQ(m.GetStatusInitialLevel(BattleStatusType::GrowSpeed), 11.0f);
    EXPECT_THROW((void)m.GetStatusInitialLevel(BattleStatusType::None),
                 ArgumentOutOfRangeException);
    EXPECT_EQ(table.Find("mira"), &table[0]);
    EXPECT_EQ(table.Find("nobody"), nullptr);
}

// The result is the other row's rarity minus this one's, times 100, so a gap of two steps gives
// 200. Positive means this row sorts after the other; swapping the operands flips the sign, as a
// sort comparison needs.
TEST(UniquePlayerParamMaster, CompareByRaritySortsTheRarestFirst) {
    UniquePlayerParamMaster rare, god;
    rare.rarity = RarityType::Rare;
    god.rarity = RarityType::God;
    EXPECT_GT(rare.CompareByRarity(god), 0);
    EXPECT_LT(god.CompareByRarity(rare), 0);
    EXPECT_EQ(rare.CompareByRarity(rare), 0);
    EXPECT_EQ(rare.CompareByRarity(god), (ToInt(RarityType::God) - ToInt(RarityType::Rare)) * 100);
}

TEST(UniquePlayerParamTable, RejectsRowsTheRecruitRulesCannotUse) {
    struct Case {
        std::string row;
        const char* expected;
    };
    // The level list must cover all eleven statuses, so three entries or a missing list is
    // refused. The last row has a life span range that runs backwards, 60 down to 40.
    const Case cases[] = {
        {R"({"key":"short","initialStatusLevels":[1,2,3]})", "initialStatusLevels"},
        {R"({"key":"none"})", "initialStatusLevels"},
        {UniqueRow("rev", R"(,"lifeSpanMin":60,"lifeSpanMax":40)"), "lifeSpanMax"},
    };
    for (const Case& c : cases) {
        const std::string fault = LoadFault<UniquePlayerParamTable>(R"({"rows":[)" + c.row + "]}");
        EXPECT_NE(fault.find(c.expected), std::string::npos) << c.row << " -> " << fault;
        EXPECT_NE(fault.find("row 0"), std::string::npos) << fault;
    }
    // Equal bounds are a valid range: a minimum and maximum of 40 load without a fault, so the
    // check refuses only a maximum below the minimum.
    EXPECT_EQ(LoadFault<UniquePlayerParamTable>(
                  R"({"rows":[)" + UniqueRow("ok", R"(,"lifeSpanMin":40,"lifeSpanMax":40)") + "]}"),
              "");
}

TEST(UniqueSoldierAbilityTable, GroupsByChooseTypeInTableOrder) {
    auto table = TableFromJson<UniqueSoldierAbilityTable>(R"({"rows":[
        {"key":"a","rewardId":303000000,"choseGroupType":0},
        {"key":"b","rewardId":303000001,"choseGroupType":1},
        {"key":"c","rewardId":303000002,"choseGroupType":0,"initialLevel":2,"minRarity":2,"maxRarity":5},
        {"key":"d","rewardId":303000003,"choseGroupType":-1}
    ]})");
    // Rows a and c share group 0 although b stands between them. The group keeps table order, and
    // its entries are pointers to rows, so they stay valid only while the table and its rows do.
    const auto& required = table.Get(UniqueAbilityChooseType::Required);
    ASSERT_EQ(required.size(), 2u);
    EXPECT_EQ(required[0]->key, "a");
    EXPECT_EQ(required[1]->key, "c");
    EXPECT_EQ(required[1]->initialLevel, 2);
    EXPECT_EQ(table.Get(UniqueAbilityChooseType::None).size(), 1u);

    // A group without rows is an empty list, not an error, and asking again returns the same
    // object, so a caller may hold the reference.
    const auto& hp = table.Get(UniqueAbilityChooseType::HpBuff);
    EXPECT_TRUE(hp.empty());
    EXPECT_EQ(&table.Get(UniqueAbilityChooseType::HpBuff), &hp);

    EXPECT_EQ(table.Find(303000001), &table[1]);
    EXPECT_EQ(table.Find(303000009), nullptr);
    // Adds the index to the base of the ability reward ids: 303000000 + 12 = 303000012.
    EXPECT_EQ(UniqueSoldierAbilityMaster::ToRewardId(12), 303000012);

    // A copy groups its own rows, never the rows of the table it was copied from.
    (void)table.Get(UniqueAbilityChooseType::Optional);
    // The source has already been asked for its groups, so any stored row pointers refer to
    // table's rows. The copy has to group again; pointers carried over would fail the address
    // check against copy[1].
    UniqueSoldierAbilityTable copy = table;
    ASSERT_EQ(copy.Get(UniqueAbilityChooseType::Optional).size(), 1u);
    EXPECT_EQ(copy.Get(UniqueAbilityChooseType::Optional)[0], &copy[1]);
    // Get runs on the empty table first, so a grouping without rows may already exist. Assignment
    // must discard it, or the Optional group would still have size 0 instead of 1.
    UniqueSoldierAbilityTable assigned;
    (void)assigned.Get(UniqueAbilityChooseType::Optional);
    assigned = table;
    ASSERT_EQ(assigned.Get(UniqueAbilityChooseType::Optional).size(), 1u);
    EXPECT_EQ(assigned.Get(UniqueAbilityChooseType::Optional)[0], &assigned[1]);
}

// A text source that fails to format, as a damaged template would.
class ThrowingText : public IMasterTextSource {
public:
    // Installs itself as the shared text source and the destructor takes it out again, so the
    // failure stays inside the test that declares it.
    ThrowingText() { MasterText::SetSource(this); }
    ~ThrowingText() override { MasterText::SetSource(nullptr); }
    bool TryGet(std::string_view, std::string&) const override {
        throw std::runtime_error("broken text");
    }
    std::string Format(std::string_view, const std::vector<TextArg>&) const override {
        throw std::runtime_error("broken text");
    }
};

TEST(UniqueSoldierAbilityMaster, ADescriptionThatCannotBeBuiltIsLoggedAndEmpty) {
    UniqueSoldierAbilityMaster m;
    m.key = "iron-will";
    m.rewardId = 303000004;
    ThrowingText text;
    engine::LogCapture log;
    // The exception from the text source must not leave either method. Each call logs one error,
    // hence two in total, and the message carries the key and reward id so the broken row can be
    // found.
    EXPECT_EQ(m.GetDesc(1), "");
    EXPECT_EQ(m.GetLevelUpDesc(1, 2), "");
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_TRUE(log.Contains("key: iron-will (303000004)の説明文の読み込みに失敗しました。"));
}

TEST(UniqueSoldierInheritance, KeysAndTargetAbilityTexts) {
    UniqueSoldierInheritanceStatusMaster status;
    status.key = "hp-up";
    EXPECT_EQ(status.baseIconKey(), "items/inheritance/icon-hp-up");
    EXPECT_EQ(status.nameKey(), "r-name-hp-up");
    EXPECT_EQ(status.descKey(), "r-desc-hp-up");

    // The rows below are handed neither fake, so they reach texts and rewards through shared
    // state. The lookup holds plain addresses, so ability must outlive the calls that resolve it.
    FakeText text;
    FakeLookup lookup;
    UniqueSoldierAbilityMaster ability;
    ability.rewardId = 303000002;
    // The display name is looked up by baseKey with the r-name- prefix, giving r-name-swift; the
    // ability's own key is not set here and plays no part.
    ability.baseKey = "swift";
    text.texts["r-name-swift"] = "Swift";
    lookup.rewards[ability.rewardId] = &ability;

    UniqueSoldierInheritanceAbilityMaster item;
    item.key = "teach";
    item.targetAbilityId = 303000002;
    EXPECT_EQ(item.baseIconKey(), "items/inheritance/icon-teach");
    EXPECT_EQ(item.TargetAbility(), &ability);
    EXPECT_NE(item.TargetAbilityName().find("Swift"), std::string::npos);
    // The target ability's name goes in as a format argument, which the expected text shows in
    // parentheses after the text key.
    EXPECT_EQ(item.name(), "r-name-teach(" + item.TargetAbilityName() + ")");
    EXPECT_EQ(item.desc(), "r-desc-teach(" + item.TargetAbilityName() + ")");
    // An override replaces the whole composed text, so neither the text key nor the target
    // ability's name appears in the result.
    item.overrideName = "Given name";
    item.overrideDesc = "";
    EXPECT_EQ(item.name(), "Given name");
    EXPECT_EQ(item.desc(), "");

    // A reward id of another kind of row is no unique ability.
    UniqueSoldierInheritanceStatusMaster notAbility;
    lookup.rewards[303000009] = &notAbility;
    // The target has been resolved once already, so this change also shows that the item follows
    // the current id and does not keep the earlier ability.
    item.targetAbilityId = 303000009;
    EXPECT_EQ(item.TargetAbility(), nullptr);
    EXPECT_EQ(item.TargetAbilityName(), "");
}

TEST(UniqueSoldierInheritance, TableFinders) {
    auto status = TableFromJson<UniqueSoldierInheritanceStatusTable>(R"({"rows":[
        {"key":"hp","rewardId":304000001,"index":1,"type":1},
        {"key":"hp2","rewardId":304000002,"index":2,"type":1},
        {"key":"life","rewardId":304000003,"index":3,"type":103}
    ]})");
    // Two rows have type 1 and the first in table order wins, so hp2 cannot be reached by type,
    // only by reward id. A type without a row, such as Atk, gives null.
    EXPECT_EQ(status.Find(InheritanceType::Hp)->key, "hp");
    EXPECT_EQ(status.Find(InheritanceType::LifeSpan)->key, "life");
    EXPECT_EQ(status.Find(InheritanceType::Atk), nullptr);
    // A plain integer selects the lookup by reward id, while an InheritanceType selects the lookup
    // by type.
    EXPECT_EQ(status.Find(304000002)->key, "hp2");

    // This table is filled by Add instead of JSON, so Find has to work on rows that never went
    // through TableFromJson.
    UniqueSoldierInheritanceAbilityTable abilities;
    UniqueSoldierInheritanceAbilityMaster row;
    row.rewardId = 305000007;
    abilities.Add(row);
    EXPECT_EQ(abilities.Find(305000007), &abilities[0]);
    abilities.Clear();
    EXPECT_EQ(abilities.Count(), 0);
    // Clear must also drop whatever Find uses to reach rows; a leftover entry would lead to a row
    // that no longer exists.
    EXPECT_EQ(abilities.Find(305000007), nullptr);
}

TEST(UnlockFormingMaster, LabelByUnlockKind) {
    FakeText text;
    struct Case {
        LockFormingType type;
        const char* label;
    };
    // Only the dia and bar level locks have a label, which includes unlockValue. LockedByPack gets
    // none even though the value is 300 in every case.
    for (const Case& c :
         {Case{LockFormingType::LockedByDia, "unlock-forming-dia-short(300)"},
          Case{LockFormingType::LockedByBarLevel, "unlock-forming-bar-short(300)"},
          Case{LockFormingType::Unlock, ""}, Case{LockFormingType::LockedByPack, ""},
          Case{LockFormingType::None, ""}}) {
        UnlockFormingMaster m;
        m.unlockType = c.type;
        m.unlockValue = 300;
        EXPECT_EQ(m.GetUnlockLabel(), c.label) << EnumName(c.type);
    }
    UnlockFormingMaster m;
    m.key = "slot-3";
    m.rewardId = 708000003;
    EXPECT_EQ(m.baseIconKey(), "items/others/icon-slot-3");
    EXPECT_EQ(m.Index(), 3);
}

TEST(UniqueRecordRankMasterTable, ReadsAndFindsByRecordType) {
    auto table = TableFromJson<UniqueRecordRankMasterTable>(R"({"rows":[
        {"type":0,"condition":1,"rankValue":[10,20,40],"soulEvaluateType":1,"soulEvaluateValue":1.5,"soulMaxValue":30},
        {"type":3,"condition":2,"rankValue":[3,5,7],"soulEvaluateType":2,"soulEvaluateValue":0.25,"soulMaxValue":99}
    ]})");
    // Damage has the value 3 but sits in row 1, so the lookup compares the type field and does not
    // index by it. The other numbers map to enums the same way, for instance condition 2 to
    // Log10GreaterOrEqual.
    const UniqueRecordRankMaster* damage = table.Find(UniqueSoldierRecordType::Damage);
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->condition, EvalConditionType::Log10GreaterOrEqual);
    EXPECT_EQ(damage->rankValue, (std::vector<int32_t>{3, 5, 7}));
    EXPECT_EQ(damage->soulEvaluateType, SoulEvaluateType::LinearX);
    EXPECT_EQ(damage->soulMaxValue, 99);
    EXPECT_EQ(table.Find(UniqueSoldierRecordType::Age), nullptr);
    // An enum number without a member is refused at load, and the message names the field, so
    // later code need not handle an unknown condition.
    EXPECT_NE(LoadFault<UniqueRecordRankMasterTable>(R"({"rows":[{"type":0,"condition":7}]})")
                  .find("condition"),
              std::string::npos);
}

// --- conversations -----------------------------------------------------------------------------

UniqueSoldierConversationTable Conversations(const std::string& rows) {
    // Wraps bare row objects, separated by commas, into a table text; an empty argument yields a
    // table with no rows.
    return TableFromJson<UniqueSoldierConversationTable>(R"({"rows":[)" + rows + "]}");
}

// One speaker meets one row at a time, each with a single filter added, so a wrong result points
// to exactly one rule. Targets must match and excludes must not.
TEST(UniqueSoldierConversation, EachFilterKeepsOrDropsTheLine) {
    UniquePlayerParamMaster master;
    // Fighter type and category filters are bit masks. The category mask 66 is 64 + 2 and matches
    // Cute through 64, while 2 alone does not; likewise 6 covers Archer and 1 does not.
    master.type = FighterType::Archer;
    master.category = FighterCategory::Cute;
    ConversationSpeaker soldier;
    soldier.sex = SexType::Female;
    soldier.personality = PersonalityType::Shy;
    soldier.master = &master;
    soldier.masterIndex = 4;
    soldier.nameIndex = 120;
    // The present's reward id is passed beside the speaker because it belongs to the moment, not
    // to the soldier; targetRewardIds and excludeRewardIds are compared with it.
    const int32_t present = 501000003;

    struct Case {
        const char* filter;
        bool kept;
    };
    const Case cases[] = {
        {"", true},
        {R"(,"contextType":1)", false},
        {R"(,"targetSexType":2)", true},
        {R"(,"targetSexType":1)", false},
        {R"(,"targetPersonalities":[1,7])", true},
        {R"(,"targetPersonalities":[1,2])", false},
        {R"(,"targetFighterType":6)", true},
        {R"(,"targetFighterType":1)", false},
        {R"(,"targetCategory":66)", true},
        {R"(,"targetCategory":2)", false},
        {R"(,"targetUniqueSoldierIndexes":[4])", true},
        {R"(,"targetUniqueSoldierIndexes":[5])", false},
        {R"(,"targetUniqueSoldierNameIndexes":[120])", true},
        {R"(,"targetUniqueSoldierNameIndexes":[121])", false},
        {R"(,"targetRewardIds":[501000003])", true},
        {R"(,"targetRewardIds":[501000004])", false},
        {R"(,"excludeCategory":2)", true},
        {R"(,"excludeCategory":64)", false},
        {R"(,"excludeUniqueSoldierIndexes":[3])", true},
        {R"(,"excludeUniqueSoldierIndexes":[4])", false},
        {R"(,"excludeRewardIds":[501000004])", true},
        {R"(,"excludeRewardIds":[501000003])", false},
    };
    for (const Case& c : cases) {
        // The filter is appended after the base members. For the contextType case this repeats a
        // member already set to 2, and the later value 1 has to win for the row to be dropped.
        auto table = Conversations(std::string(R"({"key":"line","contextType":2,"priority":1)") +
                                   c.filter + "}");
        EXPECT_EQ(table.GetConversations(ConversationContextType::ReceivePresent, soldier, present)
                      .size(),
                  c.kept ? 1u : 0u)
            << c.filter;
    }
    // Without a master row no type or category target can match.
    ConversationSpeaker masterless = soldier;
    masterless.master = nullptr;
    // Mask 7 includes the bits of 6, which matched the Archer above, so the missing master alone
    // drops this row. The filter must test the pointer before reading type or category.
    auto typed = Conversations(R"({"key":"t","contextType":2,"targetFighterType":7})");
    EXPECT_TRUE(typed.GetConversations(ConversationContextType::ReceivePresent, masterless, present)
                    .empty());
}

TEST(UniqueSoldierConversation, OnlyTheHighestPriorityIsDrawnAllEquallyLikely) {
    // Priority counts only among rows that pass the filters: 99 belongs to another context and is
    // ignored. A matching target gives no bonus either, so priority 8 loses to the two rows at 10.
    auto table = Conversations(R"(
        {"key":"low","contextType":0,"priority":5},
        {"key":"top-a","contextType":0,"priority":10},
        {"key":"other-context","contextType":1,"priority":99},
        {"key":"top-b","contextType":0,"priority":10},
        {"key":"lower-but-targeted","contextType":0,"priority":8,"targetSexType":1})");
    ConversationSpeaker soldier;
    soldier.sex = SexType::Male;
    engine::RandomGenerator random(42);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 400; ++i) {
        // The -1 fills the reward id argument; no row here filters on rewards, so it has no effect
        // on the draw.
        const auto* row =
            table.ChooseConversation(ConversationContextType::StartGreeting, soldier, -1, &random);
        ASSERT_NE(row, nullptr);
        ++drawn[row->key];
    }
    // The size is checked before the counts are read, because operator[] on a map inserts a
    // missing key and would hide a line that was never drawn.
    EXPECT_EQ(drawn.size(), 2u);
    // Each line is expected about 200 times in 400 draws, with a standard deviation of 10. The
    // bound of 140 is six deviations lower, so only a lopsided draw falls under it.
    EXPECT_GT(drawn["top-a"], 140);
    EXPECT_GT(drawn["top-b"], 140);
    // GetWeight receives neither context nor speaker, so its answer rests on the row and what the
    // table holds. Priority 10 weighs 10 while priority 5 weighs 0, because a row below the top
    // must not be drawn.
    EXPECT_EQ(table.GetWeight(table[1]), 10.0f);
    EXPECT_EQ(table.GetWeight(table[0]), 0.0f);

    // The same seed gives the same line.
    engine::RandomGenerator a(7), b(7);
    // Each generator advances only through its own calls, so the two stay in step for 20 draws
    // whichever argument is evaluated first.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(
            table.ChooseConversation(ConversationContextType::StartGreeting, soldier, -1, &a),
            table.ChooseConversation(ConversationContextType::StartGreeting, soldier, -1, &b));
}

TEST(UniqueSoldierConversation, NoCandidateAndNonPositivePriorities) {
    ConversationSpeaker soldier;
    engine::RandomGenerator random(1);
    // The only row belongs to another context than the one asked for. Having no candidate is a
    // normal outcome reported as null, so callers must check before reading the row.
    auto table = Conversations(R"({"key":"a","contextType":0,"priority":3})");
    EXPECT_EQ(table.ChooseConversation(ConversationContextType::LastTime, soldier, -1, &random),
              nullptr);
    EXPECT_EQ(Conversations("").ChooseConversation(ConversationContextType::StartGreeting, soldier,
                                                   -1, &random),
              nullptr);

    // Lines a designer left at priority 0 are still spoken, never a line below them.
    auto zero = Conversations(
        R"({"key":"z","contextType":0,"priority":0},{"key":"neg","contextType":0,"priority":-2})");
    // A draw weighted by priority alone would have a total of 0 here, so the top rows need to be
    // drawable without it. Repeating 20 times makes it likely that a wrongly included -2 row would
    // show up.
    for (int i = 0; i < 20; ++i) {
        const auto* row =
            zero.ChooseConversation(ConversationContextType::StartGreeting, soldier, -1, &random);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->key, "z");
    }
}

TEST(UniqueSoldierConversation, TextByExactLanguageCode) {
    auto table = Conversations(
        R"({"key":"hi","en":"Hello","ja":"やあ","ko":"안녕","zh_cn":"你好","zh_tw":"妳好",
                                   "storyKey":"s1","voiceKey":"v1","priority":2})");
    const auto& row = table[0];
    struct Case {
        const char* code;
        const char* text;
    };
    // The code is compared exactly: "zh-cn" with a hyphen finds the text, but the field spelling
    // "zh_cn" does not, nor does "EN" in capitals. There is no fallback to another language.
    for (const Case& c :
         {Case{"en", "Hello"}, Case{"ja", "やあ"}, Case{"ko", "안녕"}, Case{"zh-cn", "你好"},
          Case{"zh-tw", "妳好"}, Case{"fr", ""}, Case{"EN", ""}, Case{"zh_cn", ""}, Case{"", ""}}) {
        EXPECT_EQ(row.GetText(c.code), c.text) << c.code;
    }
    EXPECT_EQ(row.storyKey, "s1");
    EXPECT_EQ(row.voiceKey, "v1");
    EXPECT_EQ(table.Find("hi"), &row);
    EXPECT_EQ(table.Find("bye"), nullptr);
}

// --- recruitment effects and templates ----------------------------------------------------------

TEST(UniqueRecruitVfxTables, LoadChecks) {
    struct Case {
        std::string json;
        const char* fault;  // "" when the table loads
    };
    // The pair of recruitVfxId and stage must be unique, so stage 0 may appear under ids 0 and 1
    // but not twice under 0. The fault names the second of the two rows. Stages 3 and -1 are out
    // of range.
    const Case vfx[] = {
        {R"({"rows":[{"recruitVfxId":0,"stage":0,"moya":0.5},{"recruitVfxId":0,"stage":1},{"recruitVfxId":1,"stage":0}]})",
         ""},
        {R"({"rows":[{"recruitVfxId":0,"stage":0},{"recruitVfxId":0,"stage":0}]})", "row 1"},
        {R"({"rows":[{"recruitVfxId":0,"stage":3}]})", "stage"},
        {R"({"rows":[{"recruitVfxId":0,"stage":-1}]})", "stage"},
    };
    for (const Case& c : vfx) {
        const std::string fault = LoadFault<UniqueRecruitVfxTable>(c.json);
        // Tests whether the expected text is empty. That case needs its own branch, since
        // searching for an empty string succeeds at position 0 and would accept any fault.
        if (*c.fault == 0)
            EXPECT_EQ(fault, "") << c.json;
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.json << " -> " << fault;
    }
    // soulGroupId must equal the row's position, and the weights need at least one positive entry
    // and no negative one. The list [2,-1] sums to 1 yet is refused, so the entries are checked
    // one by one and the message gives the index.
    const Case select[] = {
        {R"({"rows":[{"soulGroupId":0,"vfxIdWeight":[1,0]},{"soulGroupId":1,"vfxIdWeight":[0,2]}]})",
         ""},
        {R"({"rows":[{"soulGroupId":1,"vfxIdWeight":[1]}]})", "soulGroupId"},
        {R"({"rows":[{"soulGroupId":0,"vfxIdWeight":[0,0]}]})", "vfxIdWeight"},
        {R"({"rows":[{"soulGroupId":0}]})", "vfxIdWeight"},
        {R"({"rows":[{"soulGroupId":0,"vfxIdWeight":[2,-1]}]})", "vfxIdWeight[1]"},
    };
    for (const Case& c : select) {
        const std::string fault = LoadFault<UniqueRecruitVfxSelectTable>(c.json);
        if (*c.fault == 0)
            EXPECT_EQ(fault, "") << c.json;
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.json << " -> " << fault;
    }
    // The soul table has the same position rule: rank 2 in row 0 is refused, which is what ties a
    // rank to its row.
    EXPECT_NE(
        LoadFault<UniqueRecruitSoulSelectTable>(R"({"rows":[{"soulRankId":2,"vfxIdWeight":[1]}]})")
            .find("soulRankId"),
        std::string::npos);

    auto souls = TableFromJson<UniqueRecruitSoulSelectTable>(
        R"({"rows":[{"soulRankId":0,"vfxIdWeight":[1]},{"soulRankId":1,"vfxIdWeight":[0,1]}]})");
    EXPECT_EQ(souls.Find(1), &souls[1]);
    // Rank 2 is one past the last row and gives null instead of reading beyond the table.
    EXPECT_EQ(souls.Find(2), nullptr);
}

TEST(UniqueSoldierTemplate, DefaultsAndWhatItSets) {
    const UniqueSoldierTemplate blank;
    // -1 marks a value the template leaves open; 0 cannot serve for that, because it is a valid
    // index.
    EXPECT_EQ(blank.nameIndex, -1);
    EXPECT_EQ(blank.Age, -1);
    EXPECT_EQ(blank.LifeSpan, -1);
    EXPECT_EQ(blank.personality, PersonalityType::None);
    EXPECT_FALSE(blank.HasInitialStatusLevel());

    UniqueSoldierTemplate t;
    // An entry counts as set only when it is positive, so 0 and -1 do not. The list may be shorter
    // than the eleven statuses: three real statuses here are unset but only two entries are not
    // positive, so at least one lies past the end.
    t.initialStatusLevels = {3, 0, -1, 2};
    struct Case {
        BattleStatusType status;
        bool set;
    };
    for (const Case& c :
         {Case{BattleStatusType::Hp, true}, Case{BattleStatusType::Atk, false},
          Case{BattleStatusType::WalkSpd, false}, Case{BattleStatusType::AttackRange, true},
          Case{BattleStatusType::MultipleRange, false}, Case{BattleStatusType::None, false}}) {
        EXPECT_EQ(t.HasInitialStatusLevelAt(c.status), c.set) << EnumName(c.status);
    }
    t.masterIndex = -1;
    EXPECT_FALSE(t.HasMasterIndex());
    // Index 0 is the first master row and must count as present, so the check cannot be a plain
    // test for non-zero.
    t.masterIndex = 0;
    EXPECT_TRUE(t.HasMasterIndex());
}

TEST(UniqueSoldierTemplateTable, ReadsTheThreeListsAndFindsTheFirstTemplate) {
    auto table = TableFromJson<UniqueSoldierTemplateTable>(R"({
        "masterId2templates":[{"masterIndex":2,"nameIndex":5},{"masterIndex":2,"nameIndex":6},{"masterIndex":3}],
        "sophieTemplates":[{"masterIndex":9,"forceImmortal":true,"humanType":3,"personality":6,"abilityIds":[303000001]}],
        "initialSoldiers":[{"masterIndex":0},{"masterIndex":1,"Age":20,"LifeSpan":70},{"masterIndex":2}]
    })");
    UniqueSoldierTemplate found;
    // Two templates share masterIndex 2 and the first one wins. The initial soldiers also hold an
    // index 2, with no nameIndex, but this lookup reads only masterId2templates.
    ASSERT_TRUE(table.TryGetTemplate(2, found));
    EXPECT_EQ(found.nameIndex, 5);
    // On a miss the output argument is not written, so a caller that ignores the return value
    // would go on with the previous template.
    EXPECT_FALSE(table.TryGetTemplate(7, found));
    EXPECT_EQ(found.nameIndex, 5);  // left as it was
    ASSERT_EQ(table.sophieTemplates.size(), 1u);
    EXPECT_TRUE(table.sophieTemplates[0].forceImmortal);
    EXPECT_EQ(table.sophieTemplates[0].humanType, RecruitHumanType::Genius);
    EXPECT_EQ(table.sophieTemplates[0].personality, PersonalityType::Confident);
    ASSERT_EQ(table.initialSoldiers.size(), 3u);
    EXPECT_EQ(table.initialSoldiers[1].LifeSpan, 70);
    // Personality values end at 7, so 8 is refused. Nested template lists are checked like
    // top-level rows.
    EXPECT_NE(LoadFault<UniqueSoldierTemplateTable>(R"({"initialSoldiers":[{"personality":8}]})")
                  .find("personality"),
              std::string::npos);
}

TEST(PersonalityTypeExtensions, AllButNoneInValueOrder) {
    // None is left out, so a pick from this list is always a real personality. The list is
    // returned by reference and is the same object on each call, so callers can keep the
    // reference.
    const auto& all = PersonalityTypeExtensions::All();
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all.front(), PersonalityType::Kind);
    EXPECT_EQ(all.back(), PersonalityType::Shy);
    EXPECT_EQ(&PersonalityTypeExtensions::All(), &all);
}

}  // namespace
}  // namespace solvane
