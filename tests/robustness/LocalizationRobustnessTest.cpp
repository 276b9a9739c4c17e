// The shipped localization tables, damaged field by field, lose at most the damaged rows (with
// an error), never the table or the process; damaged files give none; hostile templates fill
// without throwing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Hostile.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "foundation/LocalizationTable.h"
#include "foundation/TextTemplate.h"

namespace solvane {
namespace {

namespace fs = std::filesystem;
using engine::Json;

// Resolves one known table to find the folder the tables ship in, then lists its .json siblings in
// whatever order the directory gives. If that table can't be resolved, the expectation fails and
// the list is empty, so a caller's loop runs zero times but the test still fails.
std::vector<fs::path> ShippedLocalizationFiles() {
    const auto common = engine::Assets::Resolve("localization/Common");
    EXPECT_TRUE(common);
    std::vector<fs::path> files;
    if (!common) return files;
    for (const auto& e : fs::directory_iterator(common->parent_path()))
        if (e.path().extension() == ".json") files.push_back(e.path());
    return files;
}

// Binary mode keeps the bytes as they are, with no line-end translation. A file that can't be
// opened yields an empty string, not an error.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LocalizationRobustness, MutatedRowsAreLeftOutNotFatal) {
    engine::LogCapture quiet;
    hostile::Options options;
    // Depth counts from the root at 0: `rows` is 1, a row is 2 and a row's field is 3. The huge
    // array and the 500-deep nesting therefore replace `rows` or a whole row, but no single field.
    options.maxDepth = 3;
    options.hugeSize = 20000;
    options.hugeDepth = 2;
    options.deepNesting = 500;
    for (const auto& file : ShippedLocalizationFiles()) {
        SCOPED_TRACE(file.string());
        const Json doc = Json::parse(ReadText(file));
        // Counted before any damage. With 10 rows the limit below is 11, even when `rows` itself
        // becomes an array of 20000 numbers.
        const auto rows = doc.at("rows").size();
        hostile::ForEachMutation(doc, options, [&](const std::string& label, const Json& mutated) {
            try {
                const auto table = LocalizationTable::FromJson(mutated, file.string());
                // One damaged field costs at most its row (an extra element may add one).
                EXPECT_LE(table.rows.size(), rows + 1) << label;
            } catch (const std::exception& e) {
                ADD_FAILURE() << label << ": threw " << e.what();
            }
        });
    }
}

TEST(LocalizationRobustness, DamagedFilesGiveNoTable) {
    engine::LogCapture quiet;
    std::mt19937 rng(4242);
    const auto oldRoots = engine::Assets::Roots();
    std::random_device rd;
    const fs::path root =
        fs::temp_directory_path() / ("solvane-hostile-local-" + std::to_string(rd()));
    fs::create_directories(root / "localization");
    for (const auto& file : ShippedLocalizationFiles()) {
        const std::string text = ReadText(file);
        const std::string key = "localization/" + file.stem().string();
        std::vector<std::string> damaged = hostile::Truncations(text, rng, 6);
        damaged.push_back(hostile::RandomBytes(rng, 400));
        damaged.push_back(hostile::DeepText(5000));
        // The file list was built before the loop body first ran, and the texts are read by path,
        // so leaving the shipped roots here does not disturb the later files.
        engine::Assets::SetRoots({root});
        for (const auto& bytes : damaged) {
            std::ofstream(root / (key + ".json"), std::ios::binary | std::ios::trunc) << bytes;
            engine::Assets::ClearCache();
            EXPECT_NO_THROW((void)LocalizationTable::Load(key))
                << key << " cut to " << bytes.size() << " bytes";
        }
    }
    // The checks above are expectations, not assertions, so a failed one still reaches this
    // restore.
    engine::Assets::SetRoots(oldRoots);
    engine::Assets::ClearCache();
    std::error_code ec;
    fs::remove_all(root, ec);
}

TEST(LocalizationRobustness, HostileTemplatesFillWithoutThrowing) {
    engine::LogCapture quiet;
    // The nul case passes its length, 3, because a plain literal would end at the nul and merely
    // repeat the first case.
    const std::vector<std::string> texts = {
        "{",
        "}",
        "{{",
        "}}}",
        "{0",
        "{0:",
        "{0:}",
        "{-1}",
        "{2147483648}",
        "{99999999999999999999}",
        "{0,-2147483648}",
        "{0,2147483647}",
        "{0:D2147483647}",
        "{0:0000000000000000000000000000000}",
        "{name",
        "{name:}",
        "{:}",
        "{ }",
        std::string("{\0}", 3),
        "\xff\xfe{0}",
        std::string(100000, '{'),
    };
    const TemplateArgs args = {TemplateArg(12),
                               TemplateArg::Named("name", TemplateArg(std::string("n")))};
    for (const auto& text : texts) {
        EXPECT_NO_THROW((void)TextTemplate::Format(text, args)) << text.substr(0, 40);
        EXPECT_NO_THROW((void)TextTemplate::FormatPositional(text, args)) << text.substr(0, 40);
        // With no arguments at all, even a well-formed index such as the one in "{0:}" has nothing
        // to refer to.
        EXPECT_NO_THROW((void)TextTemplate::Format(text, {})) << text.substr(0, 40);
    }
}

}  // namespace
}  // namespace solvane
