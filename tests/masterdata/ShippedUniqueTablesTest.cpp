// The unique-soldier and story tables the game ships load cleanly and agree with one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/Log.h"
#include "foundation/LocalizationTable.h"
#include "masterdata/StoryTables.h"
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

// Loads the four tables the tests share and fails a test if anything logged an error. Members are
// initialised in declaration order, so log_ has to stay first: declared after the tables, it would
// miss the errors of their loading. GoogleTest builds a new fixture for each test, so no test sees
// another's tables or log.
class ShippedUniqueTables : public ::testing::Test {
protected:
    engine::LogCapture log_;
    UniquePlayerParamTable masters = LoadTable<UniquePlayerParamTable>();
    UniqueSoldierAbilityTable abilities = LoadTable<UniqueSoldierAbilityTable>();
    UniqueNameTable names = LoadTable<UniqueNameTable>();
    UniqueSoldierTemplateTable templates = LoadTable<UniqueSoldierTemplateTable>();

    // Runs even when a fatal assertion ended the test body early, and also covers the tables a
    // body loads itself.
    void TearDown() override { EXPECT_EQ(log_.Errors(), 0); }

    // Follows each reference a template holds to its row. References that are left unset are
    // skipped, not failed, since a template may leave such a field open; the where text names the
    // list and position in the failure message.
    void ExpectTemplateRefersToRealRows(const UniqueSoldierTemplate& t, const std::string& where) {
        if (t.HasMasterIndex()) {
            EXPECT_NE(masters.At(t.masterIndex), nullptr) << where;
        }
        // A nameIndex of -1 means the template fixes no name.
        if (t.nameIndex != -1) {
            EXPECT_NE(names.Find(t.nameIndex), nullptr) << where;
        }
        for (int32_t id : t.abilityIds)
            EXPECT_NE(abilities.Find(id), nullptr) << where << " ability " << id;
        // Status levels are given either not at all or as a full set of 11; a partial list fails.
        EXPECT_TRUE(t.initialStatusLevels.empty() || t.initialStatusLevels.size() == 11u) << where;
    }
};

TEST_F(ShippedUniqueTables, MastersNamesAndTemplatesAgree) {
    ASSERT_GE(masters.Count(), 3);
    for (int i = 0; i < masters.Count(); ++i) {
        EXPECT_EQ(masters[i].index, i) << masters[i].key;
        // The category is a set of bits, so this asks only that the Unique bit is among them;
        // other bits may be set as well.
        EXPECT_NE(ToInt(masters[i].category) & ToInt(FighterCategory::Unique), 0) << masters[i].key;
        EXPECT_GT(masters[i].lifeSpanMin, 0) << masters[i].key;
    }
    // Exactly three initial soldiers are required, while the list checked next may grow beyond its
    // minimum of 12.
    ASSERT_EQ(templates.initialSoldiers.size(), 3u);
    EXPECT_GE(templates.sophieTemplates.size(), 12u);
    for (std::size_t i = 0; i < templates.initialSoldiers.size(); ++i)
        ExpectTemplateRefersToRealRows(templates.initialSoldiers[i],
                                       "initialSoldiers[" + std::to_string(i) + "]");
    for (std::size_t i = 0; i < templates.sophieTemplates.size(); ++i)
        ExpectTemplateRefersToRealRows(templates.sophieTemplates[i],
                                       "sophieTemplates[" + std::to_string(i) + "]");
    for (std::size_t i = 0; i < templates.masterId2templates.size(); ++i)
        ExpectTemplateRefersToRealRows(templates.masterId2templates[i],
                                       "masterId2templates[" + std::to_string(i) + "]");

    // Names are drawn by row position from GeneralNameStartIndex on, and found by nameIndex: the
    // two must agree, and every sex must find a general name.
    std::set<SexType> generalSexes;
    for (int i = 0; i < names.Count(); ++i) {
        EXPECT_EQ(names[i].nameIndex, i) << names[i].key;
        EXPECT_FALSE(names[i].en.empty()) << names[i].key;
        // Rows before GeneralNameStartIndex are not in the general draw, so their sex does not
        // count towards the coverage checked below.
        if (i >= names.GeneralNameStartIndex) generalSexes.insert(names[i].sexType);
    }
    // At least one row must come before the general names; a start of 0 would put the whole table
    // into the draw.
    EXPECT_GT(names.GeneralNameStartIndex, 0);
    EXPECT_TRUE(generalSexes.count(SexType::Male) && generalSexes.count(SexType::Female));
}

TEST_F(ShippedUniqueTables, AbilitiesAndInheritanceItems) {
    // Shared by all rows, drawn and hand-given alike, so a fixed id that collides with a
    // positional one is caught.
    std::set<int32_t> ids;
    for (int i = 0; i < abilities.Count(); ++i) {
        const auto& a = abilities[i];
        // The drawn rows are numbered by position; a hand-given row (no choose group, never
        // drawn) keeps the fixed id the developer tools give.
        if (a.choseGroupType != UniqueAbilityChooseType::None) {
            EXPECT_EQ(a.rewardId, UniqueSoldierAbilityMaster::ToRewardId(i)) << a.key;
        }
        // The insert reports false when the id is already in the set, so the failure names the
        // second row of a duplicate pair.
        EXPECT_TRUE(ids.insert(a.rewardId).second) << a.key;
        // Equal bounds are allowed and tie the ability to a single rarity; a minimum above the
        // maximum would match none.
        EXPECT_LE(ToInt(a.minRarity), ToInt(a.maxRarity)) << a.key;
        EXPECT_GE(a.initialLevel, 1) << a.key;
        // With the check above, levels must satisfy 1 <= initialLevel <= maxLevel.
        EXPECT_LE(a.initialLevel, a.maxLevel) << a.key;
    }
    // An empty group would leave a draw from it with nothing to choose.
    for (auto group : {UniqueAbilityChooseType::Required, UniqueAbilityChooseType::Optional,
                       UniqueAbilityChooseType::AttackBuff, UniqueAbilityChooseType::HpBuff}) {
        EXPECT_FALSE(abilities.Get(group).empty()) << EnumName(group);
    }
    const auto status = LoadTable<UniqueSoldierInheritanceStatusTable>();
    EXPECT_GT(status.Count(), 0);
    // Index() is worked out by the row while index is read from the data, so this catches a row
    // whose two values have drifted apart.
    for (const auto& s : status) EXPECT_EQ(s.Index(), s.index) << s.key;
    const auto scrolls = LoadTable<UniqueSoldierInheritanceAbilityTable>();
    EXPECT_GT(scrolls.Count(), 0);
    for (const auto& s : scrolls)
        EXPECT_NE(abilities.Find(s.targetAbilityId), nullptr) << s.rewardId;
}

TEST_F(ShippedUniqueTables, RanksSlotsConversationsAndEffects) {
    const auto ranks = LoadTable<UniqueRecordRankMasterTable>();
    for (auto type : {UniqueSoldierRecordType::Level, UniqueSoldierRecordType::Age,
                      UniqueSoldierRecordType::MonsterKill, UniqueSoldierRecordType::Damage,
                      UniqueSoldierRecordType::BossDamage, UniqueSoldierRecordType::TakenDamage,
                      UniqueSoldierRecordType::MoveDistance, UniqueSoldierRecordType::HighestStatus,
                      UniqueSoldierRecordType::SoulPoint}) {
        const auto* r = ranks.Find(type);
        // Fatal because the next line reads through the pointer.
        ASSERT_NE(r, nullptr) << EnumName(type);
        // Thresholds may repeat but never fall from one rank to the next.
        EXPECT_TRUE(std::is_sorted(r->rankValue.begin(), r->rankValue.end())) << EnumName(type);
    }

    const auto slots = LoadTable<UnlockFormingTable>();
    ASSERT_GT(slots.Count(), 0);
    // Here too the computed Index() must match the row's position, so slots can be neither
    // reordered nor skipped in the data.
    for (int i = 0; i < slots.Count(); ++i) EXPECT_EQ(slots[i].Index(), i) << slots[i].key;
    EXPECT_EQ(slots[0].unlockType, LockFormingType::Unlock);

    // Every context has a line any soldier may say.
    const auto conv = LoadTable<UniqueSoldierConversationTable>();
    // A default speaker carries no particular traits, so only lines without special demands on the
    // speaker should be found for it.
    const ConversationSpeaker anyone;
    // Walks the enum's own member list, so a context added to the enum fails here until the table
    // has a line for it.
    for (const auto& m : EnumInfo<ConversationContextType>::members) {
        const auto context = static_cast<ConversationContextType>(m.value);
        EXPECT_FALSE(conv.GetConversations(context, anyone, -1).empty()) << m.name;
    }
    for (const auto& row : conv) {
        EXPECT_GT(row.priority, 0) << row.key;
        EXPECT_FALSE(row.en.empty()) << row.key;
    }

    // Each soul group draws among effect sets that have all three stages.
    const auto vfx = LoadTable<UniqueRecruitVfxTable>();
    // Collects the effect and stage pairs that exist, for quick membership tests below.
    std::set<std::pair<int32_t, int32_t>> pairs;
    for (const auto& v : vfx) pairs.emplace(v.recruitVfxId, v.stage);
    const auto select = LoadTable<UniqueRecruitVfxSelectTable>();
    ASSERT_GT(select.Count(), 0);
    // The position in vfxIdWeight is the effect id, and it is checked whatever its weight, even
    // zero. Four weights stand for ids 0 to 3, and with three stages each that asks for 12 pairs.
    for (const auto& s : select)
        for (std::size_t id = 0; id < s.vfxIdWeight.size(); ++id)
            for (int32_t stage = 0; stage < UniqueRecruitVfxTable::StageCount; ++stage)
                EXPECT_TRUE(pairs.count({static_cast<int32_t>(id), stage}))
                    << "vfx " << id << " stage " << stage;
    EXPECT_GT(LoadTable<UniqueRecruitSoulSelectTable>().Count(), 0);
}

TEST_F(ShippedUniqueTables, StoryCharactersAndTextsOfEveryKey) {
    const auto charas = LoadTable<StoryCharaTable>();
    // Compares the row count with the number of enum members, so adding a character to only one of
    // the two fails.
    EXPECT_EQ(charas.Count(), static_cast<int>(std::size(EnumInfo<StoryCharaType>::members)));

    const auto texts = LocalizationTable::Load("localization/UniqueSoldier");
    // Stops before texts is dereferenced if the localization asset cannot be loaded.
    ASSERT_NE(texts, nullptr);
    std::set<std::string> keys;
    for (const auto& row : texts->rows) keys.insert(row.key);
    // Checks presence of the key only; the text stored under it is not looked at.
    auto expectText = [&](const std::string& key) { EXPECT_TRUE(keys.count(key)) << key; };
    for (const auto& m : masters) {
        expectText(m.nameKey());
        expectText(m.descKey());
    }
    for (const auto& a : abilities) expectText(a.nameKey());
    for (const auto& s : LoadTable<UniqueSoldierInheritanceStatusTable>()) expectText(s.nameKey());
    for (const auto& s : LoadTable<UniqueSoldierInheritanceAbilityTable>()) expectText(s.nameKey());
    for (const auto& s : LoadTable<UnlockFormingTable>()) expectText(s.nameKey());
    // These two keys belong to no table row, so the loops above would not reach them.
    expectText("unlock-forming-dia-short");
    expectText("unlock-forming-bar-short");
}

}  // namespace
}  // namespace solvane
