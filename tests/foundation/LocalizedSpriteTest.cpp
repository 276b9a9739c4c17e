/*
 * Checks that sprites load by asset key and through a localization table, using real files in a
 * temporary directory. The fixture writes whole, damaged and zero-width PNG heads, then points the
 * asset store's roots at them. Those roots and the cache are shared by the whole process, so each
 * test depends on SetUp to install them and on TearDown to put the old roots back. Tests go from
 * the loader itself to the look-up table and then to the manager component that forwards to it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "foundation/scene/LocalizationLookUpTable.h"
#include "foundation/scene/LocalizationManager.h"
#include "foundation/scene/SpriteLoader.h"

namespace fs = std::filesystem;
using solvane::LocalizationData;
using solvane::LocalizationLookUpTable;
using solvane::LocalizationTable;
using solvane::SpriteLoader;

namespace {

// The first bytes of a PNG file: signature and header chunk with the size.
std::string PngHead(std::uint32_t width, std::uint32_t height) {
    // The signature has no zero byte, so a plain literal is enough here; the pieces below do
    // contain zeros.
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The explicit length 4 is needed: built from the bare literal, the string would end at its
    // first zero byte and be empty.
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    // Sizes go out most significant byte first, so a width of 64 becomes 00 00 00 40.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((v >> shift) & 0xff);
    // Again a counted literal, because of the zeros at its end. The result is 8 + 8 + 8 + 5 = 29
    // bytes with no pixel data, and the tests expect that to be enough for a sprite.
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

class SpriteAssets : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoots_ = engine::Assets::Roots();
        // Process id plus test name keeps test processes that run side by side out of each other's
        // directory.
        root_ = fs::temp_directory_path() /
                ("solvane-sprites-" + std::to_string(::getpid()) + "-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Process ids are reused, so a directory left by an aborted run could still be here.
        fs::remove_all(root_);
        Write("ui/flag-en.png", PngHead(64, 32));
        Write("ui/flag-ja.png", PngHead(48, 48));
        Write("ui/broken.png", "not a picture at all, just text");
        // Twenty bytes cover the signature, the chunk head and the width, but stop before the
        // height.
        Write("ui/short.png", PngHead(8, 8).substr(0, 20));
        Write("ui/empty.png", PngHead(0, 16));
        // The cache is cleared after the roots change, so a key cached under the old roots can't
        // answer for these files.
        engine::Assets::SetRoots({root_});
        engine::Assets::ClearCache();
    }
    void TearDown() override {
        engine::Runtime::Reset();
        // The old roots return before the directory is deleted, and the cache is emptied so no
        // entry from it outlives the test.
        engine::Assets::SetRoots(oldRoots_);
        engine::Assets::ClearCache();
        fs::remove_all(root_);
    }
    void Write(const std::string& relative, const std::string& bytes) {
        fs::create_directories((root_ / relative).parent_path());
        // Binary mode keeps the newline bytes of the signature as they are. The temporary stream
        // closes at the end of the statement, so the file is complete when Write returns.
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }

    // One row for each outcome: a picture per language, no picture at all, and a path that leads
    // to no file.
    static std::shared_ptr<const LocalizationTable> Flags() {
        auto table = std::make_shared<LocalizationTable>();
        LocalizationData flag;
        flag.key = "flag";
        flag.en = "ui/flag-en";
        flag.ja = "ui/flag-ja";
        LocalizationData blank;
        blank.key = "blank";  // no picture in any language
        LocalizationData lost;
        lost.key = "lost";
        lost.en = lost.ja = "ui/not-there";
        table->rows = {flag, blank, lost};
        return table;
    }

    fs::path root_;
    std::vector<fs::path> oldRoots_;
};

}  // namespace

TEST_F(SpriteAssets, LoadsTheWholePictureAndHoldsItsAsset) {
    engine::LogCapture log;
    {
        // Both sprites live only in this block; its end releases them, which is what brings the
        // handle count from 2 back to 0.
        const engine::SpritePtr sprite = SpriteLoader::Load("ui/flag-en");
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->textureKey(), "ui/flag-en");
        EXPECT_EQ(sprite->name(), "flag-en");
        EXPECT_EQ(sprite->rect().width, 64);
        EXPECT_EQ(sprite->rect().height, 32);
        EXPECT_EQ(engine::Assets::HandleCount("ui/flag-en"), 1);
        const engine::SpritePtr again = SpriteLoader::Load("ui/flag-en");
        EXPECT_EQ(engine::Assets::HandleCount("ui/flag-en"), 2);
    }
    EXPECT_EQ(engine::Assets::HandleCount("ui/flag-en"), 0);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(SpriteAssets, BadKeysAndDamagedFilesGiveNoneWithOneError) {
    // The first four keys fail on the file itself, the last three because they point outside the
    // root.
    const char* const bad[] = {"ui/not-there", "ui/broken",  "ui/short",   "ui/empty",
                               "../outside",   "ui/../../x", "/etc/passwd"};
    for (const char* key : bad) {
        engine::LogCapture log;
        EXPECT_EQ(SpriteLoader::Load(key), nullptr) << key;
        EXPECT_EQ(log.Errors(), 1) << key;
        EXPECT_EQ(engine::Assets::HandleCount(key), 0) << key;  // a damaged file is not kept loaded
    }
    // An empty key means "no picture" and not a mistake, so it gives null without a log line.
    engine::LogCapture quiet;
    EXPECT_EQ(SpriteLoader::Load(""), nullptr);
    EXPECT_EQ(quiet.Lines().size(), 0u);
}

TEST_F(SpriteAssets, LookUpTablePicturesFollowTheLanguage) {
    LocalizationLookUpTable table;
    table.AddLocalizationTable(Flags());
    EXPECT_EQ(table.GetSprite("flag"), nullptr);  // no language yet

    table.SetLanguage("en");
    ASSERT_NE(table.GetSprite("flag"), nullptr);
    EXPECT_EQ(table.GetSprite("flag")->textureKey(), "ui/flag-en");
    table.SetLanguage("ja");
    EXPECT_EQ(table.GetSprite("flag")->textureKey(), "ui/flag-ja");

    // No file backs this key; the sprite is built directly and serves only as a pointer to
    // recognise.
    const engine::SpritePtr fallback = engine::Sprite::Create("ui/fallback", {0, 0, 1, 1});
    struct Case {
        const char* key;
        int errors;  // a path without a sprite is the asset store's error
    };
    for (const Case c : {Case{"blank", 0}, Case{"missing-key", 0}, Case{"lost", 1}}) {
        engine::LogCapture log;
        EXPECT_EQ(table.GetSprite(c.key), nullptr) << c.key;
        EXPECT_EQ(table.GetSprite(c.key, fallback), fallback) << c.key;
        // Each case looks its key up twice, and a failed load is reported both times: "lost" gives
        // 2 * 1 = 2 errors.
        EXPECT_EQ(log.Errors(), 2 * c.errors) << c.key;
    }
    // The fallback is used only when the look-up finds nothing, so a found picture wins even over
    // a null fallback.
    EXPECT_EQ(table.GetSprite("flag", fallback)->textureKey(), "ui/flag-ja");
    EXPECT_EQ(table.GetSprite("flag", nullptr)->textureKey(), "ui/flag-ja");

    EXPECT_EQ(LocalizationLookUpTable::LoadSprite(""), nullptr);
    EXPECT_EQ(LocalizationLookUpTable::LoadSprite("ui/flag-en")->rect().width, 64);
}

TEST_F(SpriteAssets, ManagerForwardsPictureLookUps) {
    auto* manager =
        engine::GameObject::Create("local")->AddComponent<solvane::LocalizationManager>();
    const engine::SpritePtr fallback = engine::Sprite::Create("ui/fallback", {0, 0, 1, 1});
    manager->AddTable(Flags());
    // Before a language is set a look-up finds nothing: null without a fallback, otherwise the
    // fallback itself.
    EXPECT_EQ(manager->GetSprite("flag"), nullptr);
    EXPECT_EQ(manager->GetSprite("flag", fallback), fallback);
    manager->SetLanguage("en");
    EXPECT_EQ(manager->GetSprite("flag")->textureKey(), "ui/flag-en");
    EXPECT_EQ(manager->GetSprite("blank", fallback), fallback);
}
