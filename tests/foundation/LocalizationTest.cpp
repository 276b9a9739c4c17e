/*
 * Checks the table of localized rows and the lookup built on top of it. Rows come from JSON or are
 * made by the helpers here, are added to a lookup table, and can be found once a language code has
 * been set. Setting the language selects one text field per row, with later tables overriding
 * earlier ones. Missing keys are answered quietly, while unknown codes and damaged data are
 * logged, so many tests count log entries. The last tests load through the asset store, including
 * a table that the game ships.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "foundation/LocalizationTable.h"
#include "foundation/scene/LocalizationLookUpTable.h"

using solvane::LocalizationData;
using solvane::LocalizationLookUpTable;
using solvane::LocalizationTable;
using solvane::TemplateArg;

namespace {

// The Korean and Chinese texts are derived from the English one so that each field is distinct:
// "OK" gives "OK(ko)". They read row.en because the parameter has already been moved from.
LocalizationData Row(std::string key, std::string en, std::string ja, bool smart = false) {
    LocalizationData row;
    row.key = std::move(key);
    row.smart = smart;
    row.en = std::move(en);
    row.ja = std::move(ja);
    row.ko = row.en + "(ko)";
    row.zh_cn = row.en + "(zh-cn)";
    row.zh_tw = row.en + "(zh-tw)";
    return row;
}

std::shared_ptr<const LocalizationTable> Table(std::vector<LocalizationData> rows) {
    auto table = std::make_shared<LocalizationTable>();
    table->rows = std::move(rows);
    return table;
}

}  // namespace

TEST(LocalizationLookUpTable, NothingIsFoundBeforeALanguageIsSet) {
    LocalizationLookUpTable t;
    t.AddLocalizationTable(Table({Row("ok", "OK", "はい")}));
    // The table has been added, but no field is selected yet, so even ContainsKey says no and Get
    // returns its fallback.
    EXPECT_EQ(t.usingLangCode(), "");
    EXPECT_FALSE(t.ContainsKey("ok"));
    EXPECT_EQ(t.Get("ok"), "");
    EXPECT_EQ(t.Get("ok", "fallback"), "fallback");
    t.SetLanguage("en");
    EXPECT_EQ(t.Get("ok"), "OK");
}

TEST(LocalizationLookUpTable, EveryLanguageSelectsItsField) {
    LocalizationLookUpTable t;
    t.AddLocalizationTable(Table({Row("ok", "OK", "はい")}));
    const struct {
        const char* code;
        const char* text;
    } cases[] = {{"ja", "はい"},
                 {"en", "OK"},
                 {"ko", "OK(ko)"},
                 {"zh-cn", "OK(zh-cn)"},
                 {"zh-tw", "OK(zh-tw)"}};
    // The same lookup table is switched through all five codes, so each switch has to replace the
    // text cached for the one before.
    for (const auto& c : cases) {
        t.SetLanguage(c.code);
        EXPECT_EQ(t.usingLangCode(), c.code);
        EXPECT_EQ(t.Get("ok"), c.text) << c.code;
    }
}

TEST(LocalizationLookUpTable, LaterTableWinsAcrossLanguageSwitches) {
    LocalizationLookUpTable t;
    t.AddLocalizationTable(Table({Row("title", "Old", "旧"), Row("only-first", "First", "一")}));
    t.AddLocalizationTable(Table({Row("title", "New", "新")}));
    // Going back to English shows that a switch keeps the order of the tables: "title" still comes
    // from the second one, and "only-first" still falls through to the first.
    for (const char* code : {"en", "ja", "en"}) {
        t.SetLanguage(code);
        EXPECT_EQ(t.Get("title"), std::string(code) == "en" ? "New" : "新");
        EXPECT_EQ(t.Get("only-first"), std::string(code) == "en" ? "First" : "一");
    }
    // Within one table the last row of a key wins.
    t.AddLocalizationTable(Table({Row("dup", "a", "a"), Row("dup", "b", "b")}));
    EXPECT_EQ(t.Get("dup"), "b");
}

TEST(LocalizationLookUpTable, TableAddedAfterTheLanguageIsCachedAtOnce) {
    LocalizationLookUpTable t;
    // A language may be set before any table exists; it is remembered and applied to tables added
    // later.
    t.SetLanguage("ja");
    t.AddLocalizationTable(Table({Row("late", "Late", "遅")}));
    EXPECT_EQ(t.Get("late"), "遅");
    t.AddLocalizationTable(nullptr);  // ignored
    // The null table was not stored, so the count stays at one.
    EXPECT_EQ(t.Tables().size(), 1u);
}

TEST(LocalizationLookUpTable, UnknownCodesGiveEmptyTextsAndOneErrorPerRow) {
    // Codes are matched exactly: upper case is rejected, and so is "zh_cn", the spelling of the
    // field rather than of the code.
    for (const char* code : {"fr", "EN", "zh-CN", "zh_cn"}) {
        LocalizationLookUpTable t;
        t.AddLocalizationTable(Table({Row("a", "A", "あ"), Row("b", "B", "い")}));
        t.AddLocalizationTable(Table({Row("c", "C", "う")}));
        // Real texts are cached first, so the empty ones found later show that the failed switch
        // does not leave the old language behind.
        t.SetLanguage("en");
        engine::LogCapture log;
        t.SetLanguage(code);
        // Two rows in the first table and one in the second make three errors.
        EXPECT_EQ(log.Errors(), 3) << code;
        EXPECT_TRUE(log.Contains(std::string("指定の言語コードは存在しません: ") + code));
        for (const char* key : {"a", "b", "c"}) {
            EXPECT_TRUE(t.ContainsKey(key));
            // The key exists with an empty text, so the fallback "x" is not used; it stands in for
            // missing keys only.
            EXPECT_EQ(t.Get(key, "x"), "") << code << " " << key;
        }
    }
}

TEST(LocalizationLookUpTable, MissingKeysAreQuiet) {
    LocalizationLookUpTable t;
    t.AddLocalizationTable(Table({Row("a", "A", "あ")}));
    t.SetLanguage("en");
    engine::LogCapture log;
    // The old content must be cleared when the key is not found, so a caller never shows a text
    // left from an earlier lookup.
    std::string out = "stale";
    EXPECT_FALSE(t.TryGetValue("nope", out));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(t.TryGetValue("a", out));
    EXPECT_EQ(out, "A");
    EXPECT_EQ(t.Get("nope"), "");
    EXPECT_EQ(t.Get("nope", "default"), "default");
    // A missing key gives an empty text whatever arguments are passed, and nothing is logged.
    EXPECT_EQ(t.Format("nope", {1, "two", TemplateArg::Named("x", 3)}), "");
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST(LocalizationLookUpTable, FormatFillsPlaceholders) {
    LocalizationLookUpTable t;
    t.AddLocalizationTable(Table({
        Row("bonus", "First return: {gem} gems", "初回: {gem}個", true),
        Row("level", "Lv.{0}/{1}", "Lv.{0}/{1}"),
    }));
    t.SetLanguage("en");
    // Get hands out a template unfilled.
    EXPECT_EQ(t.Get("bonus"), "First return: {gem} gems");
    // The row is marked smart, so its placeholder is filled by name.
    EXPECT_EQ(t.Format("bonus", {TemplateArg::Named("gem", 500)}), "First return: 500 gems");
    EXPECT_EQ(t.Format("level", {3, "*"}), "Lv.3/*");
    t.SetLanguage("ja");
    EXPECT_EQ(t.Format("bonus", {TemplateArg::Named("gem", 500)}), "初回: 500個");
    // A plain row is formatted by position only: a name in it stays as written, with a warning.
    t.AddLocalizationTable(Table({Row("plain", "{0} of {gem}", "{0} / {gem}")}));
    engine::LogCapture log;
    // The named argument still counts as the first by position, so {0} becomes 5 even though {gem}
    // is left alone. The language is Japanese at this point, hence the slash.
    EXPECT_EQ(t.Format("plain", {TemplateArg::Named("gem", 5)}), "5 / {gem}");
    EXPECT_EQ(log.Warnings(), 1);
}

TEST(LocalizationTable, DamagedRowsAreLeftOutWhole) {
    // Four of the six rows are damaged: a number as text, no key, a string as the smart flag, and
    // an entry that is no object. Fields that are absent or null do no harm, so "partial" is kept.
    const auto doc = engine::Json::parse(R"({"rows": [
        {"key": "good", "smart": true, "en": "Good", "ja": "良"},
        {"key": "bad-text", "en": 5},
        {"en": "no key"},
        {"key": "bad-smart", "smart": "yes"},
        7,
        {"key": "partial", "ja": "部分", "zh_tw": null}
    ]})");
    engine::LogCapture log;
    const LocalizationTable table = LocalizationTable::FromJson(doc, "localization/Test");
    EXPECT_EQ(log.Errors(), 4);
    // Rows are counted from zero in the message, so row 1 is "bad-text".
    EXPECT_TRUE(log.Contains("localization/Test: row 1: the field \"en\""));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].key, "good");
    EXPECT_TRUE(table.rows[0].smart);
    EXPECT_EQ(table.rows[0].en, "Good");
    // The kept rows close up, so the sixth entry of the input becomes the second row.
    EXPECT_EQ(table.rows[1].key, "partial");
    EXPECT_EQ(table.rows[1].en, "");
    EXPECT_EQ(table.rows[1].ja, "部分");

    // None of these has an array named "rows". Each gives an empty table and one error instead of
    // an exception.
    for (const char* text : {R"([1, 2])", R"({"rows": {}})", R"({"other": []})", "null"}) {
        engine::LogCapture one;
        EXPECT_TRUE(LocalizationTable::FromJson(engine::Json::parse(text), "x").rows.empty())
            << text;
        EXPECT_EQ(one.Errors(), 1) << text;
    }
}

TEST(LocalizationTable, LoadsThroughTheAssetStore) {
    // The store outlives this test, so the entry is removed again once the loaded table has been
    // checked.
    engine::Assets::Put("localization/UnitTest",
                        engine::Json::parse(R"({"rows": [{"key": "k", "en": "v"}]})"));
    const auto table = LocalizationTable::Load("localization/UnitTest");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows.size(), 1u);
    EXPECT_EQ(table->rows[0].en, "v");
    engine::Assets::Remove("localization/UnitTest");

    engine::LogCapture log;
    // A missing asset gives a null pointer and one error, so callers have to test the result
    // before using it.
    EXPECT_EQ(LocalizationTable::Load("localization/DoesNotExist"), nullptr);
    EXPECT_EQ(log.Errors(), 1);
}

TEST(LocalizationTable, ShippedTablesAreCompleteInEveryLanguage) {
    engine::LogCapture log;
    const auto table = LocalizationTable::Load("localization/Common");
    ASSERT_NE(table, nullptr);
    // A damaged row would be dropped and logged, so without this check it could vanish unnoticed
    // by the loop below.
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_FALSE(table->rows.empty());
    for (const auto& row : table->rows) {
        // Each of the five language fields has to be filled in, and a failure prints the key of
        // the row to mend.
        for (const std::string* text : {&row.en, &row.ja, &row.ko, &row.zh_cn, &row.zh_tw})
            EXPECT_FALSE(text->empty()) << row.key;
    }
}
