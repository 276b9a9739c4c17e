#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "masterdata/MasterTable.h"

namespace solvane {

#define TEST_COLOR(X) X(Red, 0) X(Green, 1) X(Blue, 5)
SOLVANE_ENUM(TestColor, TEST_COLOR)
#define TEST_MASK(X) X(None, 0) X(A, 1) X(B, 2) X(AB, 3) X(C, 8)
SOLVANE_FLAGS_ENUM(TestMask, TEST_MASK)

struct TestReward {
    int32_t rewardId = 0;
    int32_t amount = 0;
    void Read(FieldReader& r) {
        r.Read("rewardId", rewardId);
        r.Read("amount", amount);
    }
};

struct TestRow {
    std::string key;
    int32_t count = 7;
    int64_t big = 0;
    float weight = 0;
    double ratio = 0;
    bool active = false;
    std::optional<std::string> note;
    TestColor color = TestColor::Red;
    TestMask mask = TestMask::None;
    std::vector<int32_t> levels;
    std::vector<TestReward> rewards;
    TestReward main;
    int runtimeOnly = 0;  // never read from the asset

    void Read(FieldReader& r) {
        r.Read("key", key);
        r.Read("count", count);
        r.Read("big", big);
        r.Read("weight", weight);
        r.Read("ratio", ratio);
        r.Read("active", active);
        r.Read("note", note);
        r.Read("color", color);
        r.Read("mask", mask);
        r.Read("levels", levels);
        r.Read("rewards", rewards);
        r.Read("main", main);
    }
};

class TestTable : public MasterTable<TestRow> {
public:
    static constexpr std::string_view AssetKey = "master/TestTable";
    const TestRow* Find(std::string_view key) const {
        return FirstWhere([&](const TestRow& r) { return r.key == key; });
    }
    int loadedCalls = 0;
    void OnLoaded() override { ++loadedCalls; }
};

namespace {

// A data root of its own per test, so files written here never meet the game's data.
class MasterTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("solvane-master-" + std::to_string(rd()));
        std::filesystem::create_directories(root_ / "master");
        oldRoots_ = engine::Assets::Roots();
        engine::Assets::SetRoots({root_});
    }
    void TearDown() override {
        engine::Assets::SetRoots(oldRoots_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = root_ / "master" / (name + ".json");
        std::ofstream(path, std::ios::binary) << text;
        engine::Assets::ClearCache();
        return path.string();
    }

    std::filesystem::path root_;
    std::vector<std::filesystem::path> oldRoots_;
};

TEST_F(MasterTableTest, ReadsEveryFieldKindAndKeepsDefaultsOfAbsentFields) {
    Write("TestTable", R"({"rows": [
        {"key": "a", "count": -3, "big": 5000000000, "weight": 0.25, "ratio": 2, "active": true,
         "note": "hi", "color": 5, "mask": 11, "levels": [1, 2, 3],
         "rewards": [{"rewardId": 100000000, "amount": 10}, {"rewardId": 7}],
         "main": {"rewardId": 9, "amount": 1}},
        {"key": "b", "note": null, "levels": null},
        {"key": null}
    ]})");
    const auto t = LoadTable<TestTable>();
    ASSERT_EQ(t.Count(), 3);
    EXPECT_EQ(t.loadedCalls, 1);
    const TestRow& a = t[0];
    EXPECT_EQ(a.key, "a");
    EXPECT_EQ(a.count, -3);
    EXPECT_EQ(a.big, 5000000000LL);
    EXPECT_FLOAT_EQ(a.weight, 0.25f);
    EXPECT_DOUBLE_EQ(a.ratio, 2.0);  // an integer literal is a valid double
    EXPECT_TRUE(a.active);
    EXPECT_EQ(a.note, std::optional<std::string>("hi"));
    EXPECT_EQ(a.color, TestColor::Blue);
    EXPECT_EQ(static_cast<int>(a.mask), 11);  // A | B | C, a combination of members
    EXPECT_EQ(a.levels, (std::vector<int32_t>{1, 2, 3}));
    ASSERT_EQ(a.rewards.size(), 2u);
    EXPECT_EQ(a.rewards[0].amount, 10);
    EXPECT_EQ(a.rewards[1].rewardId, 7);
    EXPECT_EQ(a.rewards[1].amount, 0);
    EXPECT_EQ(a.main.rewardId, 9);

    const TestRow& b = t[1];
    EXPECT_EQ(b.count, 7) << "an absent field keeps the row's own default";
    EXPECT_FALSE(b.note.has_value());
    EXPECT_TRUE(b.levels.empty());
    EXPECT_EQ(b.runtimeOnly, 0);
    EXPECT_EQ(t[2].key, "") << "a none text reads as the empty text";
}

// Rows usually list fields in the order they are read, but any order reads the same; a key given
// twice keeps its last value and is one field, and of several unknown keys the first in key order
// is named.
TEST_F(MasterTableTest, FieldOrderAndRepeatedKeysReadAsInAnyJsonDocument) {
    Write("TestTable", R"({"rows": [
        {"main": {"amount": 2, "rewardId": 3}, "levels": [4], "count": 1, "key": "a"},
        {"key": "b", "count": 1, "count": 9, "note": "first", "note": null},
        {"key": "c", "count": 2, "key": "c2"}
    ], "rows": [{"key": "last", "count": 5, "count": 6}]})");
    const auto t = LoadTable<TestTable>();
    ASSERT_EQ(t.Count(), 1) << "the later \"rows\" list wins";
    EXPECT_EQ(t[0].key, "last");
    EXPECT_EQ(t[0].count, 6);

    Write("TestTable", R"({"rows": [
        {"main": {"amount": 2, "rewardId": 3}, "levels": [4], "count": 1, "key": "a"},
        {"key": "b", "count": 1, "count": 9, "note": "first", "note": null},
        {"key": "c", "count": 2, "key": "c2"}
    ]})");
    const auto u = LoadTable<TestTable>();
    ASSERT_EQ(u.Count(), 3);
    EXPECT_EQ(u[0].main.rewardId, 3);
    EXPECT_EQ(u[0].levels, std::vector<int32_t>{4});
    EXPECT_EQ(u[0].key, "a");
    EXPECT_EQ(u[1].count, 9);
    EXPECT_FALSE(u[1].note.has_value());
    EXPECT_EQ(u[2].key, "c2");

    Write("TestTable", R"({"rows": [{"zeta": 1, "key": "x", "beta": 2, "alpha": 3}]})");
    try {
        (void)LoadTable<TestTable>();
        ADD_FAILURE() << "loaded unknown fields";
    } catch (const MasterDataError& e) {
        EXPECT_EQ(e.location(), R"(row 0 (key "x"), field "alpha")");
    }
}

// One fault, one error: the message names the file, the row (with its key) and the field.
TEST_F(MasterTableTest, MalformedRowsNameFileRowAndField) {
    struct Case {
        const char* row;
        const char* location;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"key": "x", "count": "12"})", R"(row 1 (key "x"), field "count")",
         "expected an integer, found string"},
        {R"({"key": "x", "count": 1.5})", R"(row 1 (key "x"), field "count")",
         "expected an integer"},
        {R"({"key": "x", "count": 3000000000})", R"(row 1 (key "x"), field "count")",
         "does not fit a 32-bit"},
        {R"({"key": "x", "weight": "heavy"})", R"(row 1 (key "x"), field "weight")",
         "expected a number"},
        {R"({"key": "x", "weight": 1e300})", R"(row 1 (key "x"), field "weight")",
         "does not fit a 32-bit float"},
        {R"({"key": "x", "active": 1})", R"(row 1 (key "x"), field "active")",
         "expected true or false"},
        {R"({"key": 4})", R"(row 1 (key 4), field "key")", "expected a text"},
        {R"({"key": "x", "color": 2})", R"(row 1 (key "x"), field "color")",
         "unknown enumeration number 2"},
        {R"({"key": "x", "color": "Red"})", R"(row 1 (key "x"), field "color")",
         "expected an enumeration number"},
        {R"({"key": "x", "mask": 4})", R"(row 1 (key "x"), field "mask")",
         "unknown enumeration number 4"},
        {R"({"key": "x", "levels": [1, "2"]})", R"(row 1 (key "x"), field "levels[1]")",
         "expected an integer"},
        {R"({"key": "x", "levels": 3})", R"(row 1 (key "x"), field "levels")", "expected an array"},
        {R"({"key": "x", "rewards": [{"amount": true}]})",
         R"(row 1 (key "x"), field "rewards[0].amount")", "expected an integer"},
        {R"({"key": "x", "rewards": [5]})", R"(row 1 (key "x"), field "rewards[0]")",
         "expected an object"},
        {R"({"key": "x", "main": {"rewardID": 1}})", R"(row 1 (key "x"), field "main.rewardID")",
         "unknown field"},
        {R"({"key": "x", "cuont": 1})", R"(row 1 (key "x"), field "cuont")", "unknown field"},
        {R"(17)", "row 1", "expected an object"},
        // A long value is shown cut to 40 characters.
        {R"({"key": "x", "count": [1111111111, 2222222222, 3333333333, 4444444444, 5555555555]})",
         R"(row 1 (key "x"), field "count")",
         "found array [1111111111,2222222222,3333333333,444..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string file =
            Write("TestTable", std::string(R"({"rows": [{"key": "ok"}, )") + c.row + "]}");
        try {
            (void)LoadTable<TestTable>();
            ADD_FAILURE() << "loaded a malformed table";
        } catch (const MasterDataError& e) {
            EXPECT_EQ(e.source(), file);
            EXPECT_EQ(e.location(), c.location);
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.problem();
            const std::string text = e.what();
            EXPECT_EQ(text.find(file), 0u) << text;
            EXPECT_NE(text.find(c.location), std::string::npos) << text;
        }
    }
}

TEST_F(MasterTableTest, FaultsOfTheWholeFileNameTheFile) {
    struct Case {
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"rows": [ {"key": "a"}, )", "not valid JSON: [json.exception.parse_error.101]"},
        {R"([1, 2])", "expected an object"},
        {R"({"rows": [], "items": []})", "unknown field"},
        {R"({})", "no \"rows\" list"},
        {R"({"rows": {"key": "a"}})", "expected an array"},
        {R"({"rows": )" + std::string(300, '[') + std::string(300, ']') + "}",
         "not valid JSON: nested deeper than 256 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string file = Write("TestTable", c.text);
        engine::LogCapture log;
        try {
            (void)LoadTable<TestTable>();
            ADD_FAILURE() << "loaded a malformed table";
        } catch (const MasterDataError& e) {
            EXPECT_EQ(e.source(), file);
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.what();
        }
    }
    try {
        (void)LoadTable<TestTable>("master/NoSuchTable");
        ADD_FAILURE();
    } catch (const MasterDataError& e) {
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos);
    }
}

TEST_F(MasterTableTest, AFailedLoadKeepsNothingAndLogsOneError) {
    Write("TestTable", R"({"rows": [{"key": "old"}]})");
    TestTable table = LoadTable<TestTable>();
    Write("TestTable", R"({"rows": [{"key": "new1"}, {"key": "new2", "count": "x"}]})");
    EXPECT_THROW(LoadTableInto(table, TestTable::AssetKey), MasterDataError);
    ASSERT_EQ(table.Count(), 1) << "a faulty asset must not leave a half-replaced table";
    EXPECT_EQ(table[0].key, "old");

    engine::LogCapture log;
    EXPECT_FALSE(TryLoadTable<TestTable>().has_value());
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("field \"count\""));

    // Invalid JSON is logged by the asset store already: still one error line in all.
    Write("TestTable", "{");
    log.Clear();
    EXPECT_FALSE(TryLoadTable<TestTable>().has_value());
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(MasterTableTest, InMemoryAssetsAreNamedByTheirKey) {
    engine::Assets::Put("master/MemTable", engine::Json::parse(R"({"rows": [{"count": false}]})"));
    try {
        (void)LoadTable<TestTable>("master/MemTable");
        ADD_FAILURE();
    } catch (const MasterDataError& e) {
        EXPECT_EQ(e.source(), "master/MemTable");
        EXPECT_EQ(e.location(), "row 0, field \"count\"");
    }
    engine::Assets::Remove("master/MemTable");
}

TEST_F(MasterTableTest, ListOperationsAndFinders) {
    Write(
        "TestTable",
        R"({"rows": [{"key": "a", "count": 1}, {"key": "b", "count": 2}, {"key": "a", "count": 3}]})");
    const auto t = LoadTable<TestTable>();
    EXPECT_EQ(t.Find("a")->count, 1) << "a shared key finds the earlier row";
    EXPECT_EQ(t.Find("A"), nullptr) << "keys compare case-sensitively";
    EXPECT_EQ(t.Find("zz"), nullptr);
    EXPECT_EQ(t.IndexOf(t[2]), 2);
    EXPECT_EQ(t.LastIndexOf(t[1]), 1);
    TestRow copy = t[0];
    EXPECT_FALSE(t.Contains(copy)) << "Contains compares the very row, not an equal one";
    EXPECT_EQ(t.IndexOf(copy), -1);
    EXPECT_TRUE(t.Contains(t[0]));
    EXPECT_TRUE(t.Exists([](const TestRow& r) { return r.count == 3; }));
    EXPECT_FALSE(t.Exists([](const TestRow& r) { return r.count == 4; }));
    int sum = 0;
    t.ForEach([&](const TestRow& r) { sum = sum * 10 + r.count; });
    EXPECT_EQ(sum, 123) << "ForEach keeps the designers' order";
    EXPECT_TRUE(t.AllWhere([](const TestRow& r) { return r.count > 5; }).empty());
    EXPECT_EQ(t.AllWhere([](const TestRow& r) { return r.key == "a"; }).size(), 2u);
    EXPECT_THROW((void)t[3], std::out_of_range);
    EXPECT_THROW((void)t[-1], std::out_of_range);
    EXPECT_EQ(t.At(3), nullptr);
    EXPECT_EQ(t.At(-1), nullptr);
    std::vector<const TestRow*> appended;
    for (const auto& r : t) appended.push_back(&r);
    EXPECT_EQ(appended.size(), 3u);
}

TEST(EnumInfo, NamesAndDefinedValues) {
    struct Case {
        int value;
        const char* name;
        bool defined;
    };
    const Case colors[] = {{0, "Red", true}, {5, "Blue", true}, {2, "2", false}, {-1, "-1", false}};
    for (const auto& c : colors) {
        EXPECT_EQ(EnumName(static_cast<TestColor>(c.value)), c.name);
        EXPECT_EQ(IsDefined<TestColor>(c.value), c.defined) << c.value;
    }
    const Case masks[] = {{0, "None", true},   {3, "AB", true}, {9, "A, C", true},
                          {11, "AB, C", true}, {4, "4", false}, {12, "12", false}};
    for (const auto& c : masks) {
        EXPECT_EQ(EnumName(static_cast<TestMask>(c.value)), c.name);
        EXPECT_EQ(IsDefined<TestMask>(c.value), c.defined) << c.value;
    }
    EXPECT_EQ(EnumNameLower(TestColor::Green), "green");
    EXPECT_FALSE(IsDefined<TestColor>(int64_t{1} << 40));
}

}  // namespace
}  // namespace solvane
