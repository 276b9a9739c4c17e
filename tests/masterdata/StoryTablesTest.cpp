/*
 * Feeds short JSON texts and hand-filled rows to the story character, talk, story event and unique
 * name tables, then checks lookups, text selection and load faults. Texts go through
 * TableFromJson, which parses, reads and runs OnLoaded, so load checks fire before a test sees the
 * table. View loading is different: rows take no loader argument and reach one through the shared
 * StoryCharaViews slot, which FakeViewLoader fills for as long as it lives. Pointer comparisons
 * such as &table[3] show that lookups hand out the table's own rows, not copies.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TableFromJson.h"
#include "common/game/RecordingStoryCharaView.h"
#include "masterdata/StoryTables.h"
#include "masterdata/UniquePlayerParamTable.h"

namespace solvane {
namespace {

using testing::TableFromJson;

using FakeView = fakes::RecordingStoryCharaView;

// Records every template asked for and answers with one view.
class FakeViewLoader : public IStoryCharaViewLoader {
public:
    // Registers itself in the shared slot, so declaring a loader in a test is enough to make row
    // loads reach it.
    FakeViewLoader() { StoryCharaViews::SetLoader(this); }
    // Clears the slot at scope end; otherwise it would point at a destroyed loader, and tests that
    // expect no loader would depend on run order.
    ~FakeViewLoader() override { StoryCharaViews::SetLoader(nullptr); }
    std::vector<std::pair<std::string, StoryCharaViewKind>> loads;
    FakeView view;
    // Hands out the address of a member, so the returned view lives only as long as this loader.
    IStoryCharaView* LoadView(const std::string& path, StoryCharaViewKind kind) override {
        loads.emplace_back(path, kind);
        return &view;
    }
};

// Gives row i the charaType i, which keeps the rule that a row sits at the position of its type.
// CharaRows(2) yields key c0 with type 0, then c1 with type 1.
std::string CharaRows(int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) {
        if (i) rows += ",";
        rows += R"({"key":"c)" + std::to_string(i) + R"(","charaType":)" + std::to_string(i) +
                R"(,"illustKey":"ill)" + std::to_string(i) + R"(","pixelKey":"px)" +
                std::to_string(i) + R"(","scale":1.5})";
    }
    return R"({"rows":[)" + rows + "]}";
}

TEST(StoryCharaMaster, ResourcePathByArtStyle) {
    StoryCharaMaster m;
    m.illustKey = "elie/elie";
    m.pixelKey = "elie/elie_pixel";
    struct Case {
        int32_t style;
        const char* path;
    };
    // Only style 1 selects the pixel art; 0, 2 and -1 all fall back to the illustration instead of
    // failing.
    for (const Case& c : {Case{1, "Story/elie/elie_pixel"}, Case{0, "Story/elie/elie"},
                          Case{2, "Story/elie/elie"}, Case{-1, "Story/elie/elie"}}) {
        EXPECT_EQ(m.GetResourcePath(c.style), c.path) << c.style;
    }
}

TEST(StoryCharaMaster, LoadPicksTheViewOfTheTemplateType) {
    FakeViewLoader loader;
    struct Case {
        int32_t templateType;
        bool loads;
        StoryCharaViewKind kind;
    };
    // Types 0, 1 and 99 each have a view kind. For 5 and -1 the load must stop before it reaches
    // the loader, and the kind in those two cases is filler that no check reads.
    for (const Case& c : {Case{0, true, StoryCharaViewKind::StoryCharaView},
                          Case{1, true, StoryCharaViewKind::StoryCharaViewBase},
                          Case{99, true, StoryCharaViewKind::StoryCharaViewDevil},
                          Case{5, false, StoryCharaViewKind::StoryCharaView},
                          Case{-1, false, StoryCharaViewKind::StoryCharaView}}) {
        // One loader serves all cases, so earlier records must go or the size check of 1 would
        // fail from the second loading case on.
        loader.loads.clear();
        StoryCharaMaster m;
        m.illustKey = "an/an";
        m.pixelKey = "an/an_pixel";
        m.templateType = static_cast<StoryCharaTemplateType>(c.templateType);
        IStoryCharaView* view = m.Load(1);
        if (c.loads) {
            EXPECT_EQ(view, &loader.view) << c.templateType;
            ASSERT_EQ(loader.loads.size(), 1u) << c.templateType;
            EXPECT_EQ(loader.loads[0].first, "Story/an/an_pixel");
            EXPECT_EQ(loader.loads[0].second, c.kind) << c.templateType;
        } else {
            EXPECT_EQ(view, nullptr) << c.templateType;
            EXPECT_TRUE(loader.loads.empty()) << c.templateType;
        }
    }
}

// Relies on loaders of earlier tests having unregistered themselves. Without one, both kinds of
// row return null; once a loader exists, the same row u loads, so the earlier failure is not
// remembered.
TEST(StoryCharaMaster, WithoutALoaderNothingLoads) {
    StoryCharaMaster m;
    EXPECT_EQ(m.Load(0), nullptr);
    UniquePlayerParamMaster u;
    u.key = "mira";
    EXPECT_EQ(u.LoadStoryCharaView(0), nullptr);

    FakeViewLoader loader;
    EXPECT_EQ(u.LoadStoryCharaView(1), &loader.view);
    ASSERT_EQ(loader.loads.size(), 1u);
    EXPECT_EQ(loader.loads[0].first, "Story/unique/mira/mira_1");
}

TEST(StoryCharaTable, GetByTypeAndFindByKey) {
    auto table = TableFromJson<StoryCharaTable>(CharaRows(4));
    EXPECT_EQ(table.Get(StoryCharaType::An), &table[3]);
    EXPECT_EQ(table.Get(StoryCharaType::Elie), &table[0]);
    // Both ends of the range are tried: -1 lies before the first row, and Count(), here 4, is one
    // past the last.
    EXPECT_EQ(table.Get(static_cast<StoryCharaType>(-1)), nullptr);
    EXPECT_EQ(table.Get(static_cast<StoryCharaType>(table.Count())), nullptr);
    EXPECT_EQ(table.Get(StoryCharaType::Sophie), nullptr);
    EXPECT_EQ(table.Find("c2"), &table[2]);
    EXPECT_EQ(table.Find("nobody"), nullptr);
    EXPECT_EQ(table[1].scale, 1.5f);
}

// Row 1 carries charaType 2, so a lookup by type would hand out the wrong character. Loading must
// throw, and the message must name both the row and the field.
TEST(StoryCharaTable, ARowOutOfItsTypePositionIsRejected) {
    try {
        (void)TableFromJson<StoryCharaTable>(
            R"({"rows":[{"key":"a","charaType":0},{"key":"b","charaType":2}]})");
        FAIL() << "misplaced row accepted";
    } catch (const MasterDataError& e) {
        EXPECT_NE(std::string(e.what()).find("row 1"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("charaType"), std::string::npos) << e.what();
    }
}

struct FakeCond : EvCond {
    bool result = false;
    bool Check(const EvEnvironment*) const override { return result; }
};

struct FakeBonus : ILoginBonusState {
    bool receivable = false;
    bool CanReceiveLoginBonus() const override { return receivable; }
};

TEST(TalkChoiceMaster, HasBadge) {
    const EvEnvironment* env = nullptr;  // the fakes never read it
    using Type = TalkChoiceMaster::Type;
    struct Case {
        Type type;
        int badge;  // -1 none, 0 failing, 1 passing
        bool receivable;
        bool expected;
    };
    // For DailyBonus either a receivable bonus or a passing condition is enough. For Chat only the
    // condition counts, so a receivable bonus changes nothing.
    const Case cases[] = {
        {Type::DailyBonus, 0, true, true},  // failing badge, bonus ready: still marked
        {Type::DailyBonus, -1, false, false}, {Type::DailyBonus, 1, false, true},
        {Type::Chat, -1, true, false},  // no badge condition on a chat entry
        {Type::Chat, 0, true, false},         {Type::Chat, 1, false, true},
    };
    for (const Case& c : cases) {
        TalkChoiceMaster m;
        m.choiceType = c.type;
        // With -1 the badge pointer stays null, which HasBadge has to treat as no condition and
        // not dereference.
        if (c.badge >= 0) {
            auto cond = std::make_shared<FakeCond>();
            cond->result = c.badge == 1;
            m.badge = cond;
        }
        FakeBonus bonus;
        bonus.receivable = c.receivable;
        EXPECT_EQ(m.HasBadge(bonus, env), c.expected) << EnumName(c.type) << " badge " << c.badge;
    }
}

TEST(TalkTables, ReadMenusGreetingsAndConversations) {
    auto menu = TableFromJson<TalkChoiceTable>(
        R"({"voiceKey":"v-menu","dialogueLocalKey":"talk-open","rows":[
        {"nameKey":"talk-story","choiceType":0,"story":"story-1"},
        {"nameKey":"talk-more","choiceType":1,"choiceTable":"talk/SubMenu"},
        {"nameKey":"talk-present","choiceType":11}]})");
    EXPECT_TRUE(menu.hasVoice);
    EXPECT_TRUE(menu.hasDialogue);
    ASSERT_EQ(menu.rows.size(), 3u);
    EXPECT_EQ(menu.rows[1].choiceType, TalkChoiceMaster::Type::JumpAnotherChoiceTable);
    EXPECT_EQ(menu.rows[1].choiceTable, "talk/SubMenu");
    EXPECT_EQ(menu.rows[2].choiceType, TalkChoiceMaster::Type::Present);
    // Choice type 2 is no entry kind.
    EXPECT_THROW((void)TableFromJson<TalkChoiceTable>(R"({"rows":[{"choiceType":2}]})"),
                 MasterDataError);

    auto conv = TableFromJson<ConvTable>(
        R"({"rows":[{"rows":[{"localKey":"l1","voice":"v1"},{"localKey":"l2"}]},{"rows":[]}]})");
    // The second conversation has no lines but still counts as a row, so positions in the outer
    // list match the data.
    ASSERT_EQ(conv.rows.size(), 2u);
    ASSERT_EQ(conv.rows[0].rows.size(), 2u);
    EXPECT_EQ(conv.rows[0].rows[1].localKey, "l2");
    // The temporary table lives until the whole comparison has finished, so reading a field of its
    // row in place is valid.
    EXPECT_EQ(
        TableFromJson<GreetingTable>(R"({"rows":[{"localKey":"hi","voice":"v"}]})").rows[0].voice,
        "v");
    auto names =
        TableFromJson<ChangeNameTable>(R"({"entryStory":"a","changeNotAllowedStory":"d"})");
    EXPECT_EQ(names.entryStory, "a");
    EXPECT_EQ(names.changeNotAllowedStory, "d");
    auto events = TableFromJson<StoryEventTable>(
        R"({"rows":[{"storyKey":"s","commandName":"Talk","paramKeys":["who"],"paramValues":["elie"],"key":"k","en":"Hi","ja":"やあ"}]})");
    EXPECT_EQ(events[0].paramValues, std::vector<std::string>{"elie"});
}

TEST(UniqueNameTable, FindByNameIndexAndTextByExactCode) {
    auto table = TableFromJson<UniqueNameTable>(R"({"GeneralNameStartIndex":2,"rows":[
        {"key":"n0","nameIndex":0,"sexType":2,"rarityType":5,"isSpecial":true,"en":"Sophie","ja":"ソフィー","zh_cn":"苏菲"},
        {"key":"n2","nameIndex":2,"sexType":1,"en":"Brann"}]})");
    EXPECT_EQ(table.GeneralNameStartIndex, 2);
    // Lookup goes by nameIndex, not by position: index 2 sits in row 1, and index 1 finds nothing
    // although a row 1 exists.
    EXPECT_EQ(table.Find(2), &table[1]);
    EXPECT_EQ(table.Find(1), nullptr);
    const auto& sophie = table[0];
    EXPECT_TRUE(sophie.isSpecial);
    EXPECT_EQ(sophie.sexType, SexType::Female);
    struct Case {
        const char* code;
        const char* text;
    };
    // Codes are case-sensitive and use a hyphen where the field has an underscore: "zh-cn" reads
    // zh_cn, while "zh-CN" does not.
    for (const Case& c : {Case{"en", "Sophie"}, Case{"ja", "ソフィー"}, Case{"zh-cn", "苏菲"},
                          Case{"ko", ""}, Case{"EN", ""}, Case{"zh-CN", ""}, Case{"de", ""}}) {
        EXPECT_EQ(sophie.GetText(c.code), c.text) << c.code;
    }
    // A text that leaves out GeneralNameStartIndex keeps the default of 100, even with no rows.
    EXPECT_EQ(TableFromJson<UniqueNameTable>(R"({"rows":[]})").GeneralNameStartIndex, 100);
}

}  // namespace
}  // namespace solvane
