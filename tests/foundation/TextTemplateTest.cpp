/*
 * Checks how a template's placeholders are filled from a list of arguments, by name or by
 * position, with an optional width and format. Texts that can be filled must give the exact result
 * and log nothing. Texts that cannot must come back unchanged, with a counted number of warnings
 * and no exception. Log captures do the counting, so their scope decides which calls a count
 * covers.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "foundation/TextTemplate.h"

using solvane::TemplateArg;
using solvane::TemplateArgs;
using solvane::TextTemplate;

TEST(TextTemplate, FillsNamedAndPositionalPlaceholders) {
    // Positions count named and unnamed arguments alike, so name is 0, the integer 3 is 1 and
    // count is 5. The float 0.1f must print as 0.1, without the extra digits it would show if
    // widened to double.
    const TemplateArgs args = {TemplateArg::Named("name", "Mira"),
                               3,
                               2.5,
                               0.1f,
                               true,
                               TemplateArg::Named("count", std::int64_t{-42})};
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Hello {name}!", "Hello Mira!"},
        {"{0} has {count}", "Mira has -42"},  // a named value also counts by position
        {"{1}/{2}/{3}/{4}", "3/2.5/0.1/True"},
        {"{{name}} {name}", "{name} Mira"},
        {"}} and {{", "} and {"},
        {"{1:00}:{1:000}", "03:003"},
        {"no placeholders", "no placeholders"},
        {"", ""},
        {"{name}{name}", "MiraMira"},
    };
    engine::LogCapture log;
    for (const auto& c : cases) EXPECT_EQ(TextTemplate::Format(c.text, args), c.expected) << c.text;
    EXPECT_EQ(log.Warnings(), 0);
}

TEST(TextTemplate, UnfilledPlaceholdersStayWithOneWarningEach) {
    const TemplateArgs args = {TemplateArg::Named("gem", 5)};
    // The warnings column counts failed placeholders, not calls: "{} {Gem}" has two. The number
    // with twenty nines is too large for a 64-bit integer and must be kept as text like other
    // unknown items.
    const struct {
        const char* text;
        const char* expected;
        int warnings;
    } cases[] = {
        {"{gems} gems", "{gems} gems", 1},
        {"{1} and {gem}", "{1} and 5", 1},
        {"{} {Gem}", "{} {Gem}", 2},  // names are case-sensitive
        {"broken {gem", "broken {gem", 1},
        {"{-1}", "{-1}", 1},
        {"{99999999999999999999}", "{99999999999999999999}", 1},
    };
    for (const auto& c : cases) {
        // A capture per case keeps the warnings of one text out of the count for the next.
        engine::LogCapture log;
        EXPECT_EQ(TextTemplate::Format(c.text, args), c.expected) << c.text;
        EXPECT_EQ(log.Warnings(), c.warnings) << c.text;
        EXPECT_EQ(log.Errors(), 0) << c.text;
    }
    engine::LogCapture log;
    // With an empty argument list even position 0 is out of range.
    EXPECT_EQ(TextTemplate::Format("{0}", {}), "{0}");
    EXPECT_EQ(log.Warnings(), 1);
}

TEST(TextTemplate, FormatsAndAlignmentsFollowTheCompositeFormats) {
    const TemplateArgs args = {1234567,
                               2.675,
                               TemplateArg::Named("ratio", 0.125f),
                               "ab",
                               solvane::TimeSpan(1, 2, 3),
                               TemplateArg::Named("big", std::int64_t{9'000'000'000})};
    // The double nearest to 2.675 lies slightly below it, yet F2 must give 2.68, so rounding goes
    // by the decimal digits. A positive width pads on the left and a negative one on the right.
    // The format is applied before the padding: 0.125 becomes 0.1, then three spaces fill it to
    // six.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{0:N0}", "1,234,567"},         {"{1:F2}", "2.68"},
        {"{ratio:0.00}", "0.13"},        {"[{3,4}]", "[  ab]"},
        {"[{3,-4}]", "[ab  ]"},          {"[{0,3}]", "[1234567]"},  // never cut
        {"[{ratio,6:0.0}]", "[   0.1]"}, {"{4}", "01:02:03"},
        {"{big:N0}", "9,000,000,000"},
    };
    engine::LogCapture log;
    for (const auto& c : cases) EXPECT_EQ(TextTemplate::Format(c.text, args), c.expected) << c.text;
    EXPECT_EQ(log.Warnings(), 0);

    // A format the helper rejects, or an alignment that is not a number, keeps the item.
    for (const char* bad : {"{1:D}", "{3,x}", "{0,}"}) {
        engine::LogCapture one;
        EXPECT_EQ(TextTemplate::Format(bad, args), bad);
        EXPECT_EQ(one.Warnings(), 1) << bad;
    }
}
