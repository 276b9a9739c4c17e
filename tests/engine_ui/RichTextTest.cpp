#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RichText.h"

using engine::FontSize;
using engine::FontSizeUnit;
using engine::RichText::Escape;
using engine::RichText::Parse;
using engine::RichText::ParseColor;
using engine::RichText::PlainText;

namespace {

TEST(RichText, ColourAndEmSizeMakeTwoRuns) {
    auto runs = Parse("<color=#ff0000>a</color><size=0.8em>b</size>");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[0].color, 0xff0000ffu);
    EXPECT_EQ(runs[0].size.unit, FontSizeUnit::Inherit);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_FALSE(runs[1].color.has_value());
    EXPECT_EQ(runs[1].size, (FontSize{FontSizeUnit::Em, 0.8f}));
    EXPECT_FLOAT_EQ(runs[1].size.Resolve(30), 24);
}

TEST(RichText, StylesNestAndClose) {
    auto runs = Parse("x<b>y<i>z</i></b><sup>2</sup><link=\"shop\">go</link>\nend<br>!");
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "x");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_FALSE(runs[1].italic);
    EXPECT_TRUE(runs[2].bold && runs[2].italic);
    EXPECT_EQ(runs[2].text, "z");
    EXPECT_TRUE(runs[3].superscript);
    EXPECT_EQ(runs[4].link, "shop");
    EXPECT_EQ(runs[4].text, "go");
    EXPECT_EQ(runs[5].text, "\nend\n!");  // same style: one run, both kinds of line break
    EXPECT_EQ(PlainText("a<b>b</b><br/>c"), "ab\nc");
}

TEST(RichText, SizeForms) {
    struct Case {
        const char* markup;
        float resolvedAt20;  // with a text font size of 20
    };
    const Case cases[] = {
        {"<size=30>t", 30},
        {"<size=30pt>t", 30},
        {"<size=50%>t", 10},
        {"<size=1.5em>t", 30},
        {"<size=40><size=0.5em>t", 20},  // relative inside absolute
        {"<size=2em><size=50%>t", 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        auto runs = Parse(c.markup);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_FLOAT_EQ(runs[0].size.Resolve(20), c.resolvedAt20);
    }
}

TEST(RichText, WhatIsNotMarkupIsKeptAsText) {
    struct Case {
        const char* markup;
        const char* plain;
    };
    const Case cases[] = {
        {"<foo>bar</foo>", "<foo>bar</foo>"},                // unknown tags
        {"a < b > c", "a < b > c"},                          // not a known tag either
        {"1 <2", "1 <2"},                                    // no closing bracket
        {"</b>x", "</b>x"},                                  // closing without opening
        {"<color=nope>x</color>", "<color=nope>x</color>"},  // bad colour: tag and its close kept
        {"<size=-3>x", "<size=-3>x"},
        {"<b>bold", "bold"},  // an open tag at the end is fine
        {"<<b>x", "<x"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(PlainText(c.markup), c.plain);
    }
    auto runs = Parse("a<u>b</u>");
    ASSERT_EQ(runs.size(), 1u);  // the unknown tag merges with the text around it
}

// A typed name put into markup shows as typed and leaves the markup around it alone.
TEST(RichText, EscapedTextShowsAsTypedInsideMarkup) {
    const char* names[] = {
        "<size=80>x", "<color=red>Bob</color>", "</color>tail", "<noparse>a</noparse>",
        "<b><<i>",    "a</noparse><b>b",        "plain",        ""};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const auto runs = Parse("<color=yellow>" + Escape(name) + "</color>!");
        std::string shown;
        for (const auto& run : runs) {
            if (run.text == "!") {
                EXPECT_FALSE(run.color.has_value());  // the yellow closed where it should
                continue;
            }
            shown += run.text;
            EXPECT_EQ(run.color, 0xffff00ffu);
            EXPECT_EQ(run.size.unit, FontSizeUnit::Inherit);
            EXPECT_FALSE(run.bold);
        }
        EXPECT_EQ(shown, name);
    }
    // Written by hand, the block keeps markup as text up to its end (or the text's end).
    EXPECT_EQ(PlainText("<noparse><b>x</b></noparse><b>y</b>"), "<b>x</b>y");
    EXPECT_EQ(PlainText("a<noparse><i>"), "a<i>");
}

TEST(RichText, ColourForms) {
    EXPECT_EQ(ParseColor("#f00"), 0xff0000ffu);
    EXPECT_EQ(ParseColor("#f008"), 0xff000088u);
    EXPECT_EQ(ParseColor("#12345678"), 0x12345678u);
    EXPECT_EQ(ParseColor("#ABCDEF"), 0xabcdefffu);
    EXPECT_EQ(ParseColor("Yellow"), 0xffff00ffu);
    EXPECT_FALSE(ParseColor("#12345"));
    EXPECT_FALSE(ParseColor("#gg0000"));
    EXPECT_FALSE(ParseColor("chartreuse"));
    EXPECT_FALSE(ParseColor(""));
}

}  // namespace
