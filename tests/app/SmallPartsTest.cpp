// The small managers' rules and the fatal-error text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AppFixture.h"
#include "app/DefineManager.h"
#include "app/FontManager.h"
#include "app/GameInitializer.h"
#include "app/ScreenManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "save/SaveManager.h"

namespace {

TEST(SmallManagers, IconKeysLayersAndSpriteFallbacks) {
    using solvane::RewardMetaType;
    EXPECT_EQ(solvane::RewardMetaTypeExtensions::GetIconKey(RewardMetaType::Buff), "ui/meta/buff");
    EXPECT_EQ(solvane::RewardMetaTypeExtensions::GetIconKey(RewardMetaType::Question),
              "ui/meta/question");
    EXPECT_EQ(solvane::RewardMetaTypeExtensions::GetIconKey(RewardMetaType::None), "ui/meta/none");

    // The layer numbers are read after this call, which must leave the player, monster and
    // treasure layers at 8, 9 and 10.
    solvane::MyLayers::Setup();
    EXPECT_EQ(solvane::MyLayers::PlayerLayer, 8);
    EXPECT_EQ(solvane::MyLayers::MonsterLayer, 9);
    EXPECT_EQ(solvane::MyLayers::TreasureLayer, 10);

    solvane::DefineManager define;
    auto a = engine::Sprite::Create("a", engine::Rect(0, 0, 1, 1));
    auto b = engine::Sprite::Create("b", engine::Rect(0, 0, 1, 1));
    define.evalRankType2Sprites = {a, b};
    // The bar list has one entry against two in the rank list, so rank 1 is a valid index in the
    // first list and past the end of this one.
    define.evalRankType2BarSprites = {a};
    EXPECT_EQ(define.GetEvalRankType(static_cast<solvane::EvalRankType>(1)), b);
    // An index past the end falls back to the first entry: rank 9 in a list of two gives a, and so
    // does rank 1 in the one-entry bar list below.
    EXPECT_EQ(define.GetEvalRankType(static_cast<solvane::EvalRankType>(9)), a);
    EXPECT_EQ(define.GetEvalRankBarSprite(static_cast<solvane::EvalRankType>(1)), a);
    // With no badge template set there is nothing to fall back to, so the result must be an
    // invalid handle.
    EXPECT_FALSE(define.GetRankingBadgeTemplate(static_cast<solvane::RankingType>(3)).valid());

    // The level works as a threshold: at Warning, an Error message passes and an Info message does
    // not.
    solvane::GV::logType = solvane::LogType::Warning;
    EXPECT_TRUE(solvane::GV::CLog(solvane::LogType::Error));
    EXPECT_FALSE(solvane::GV::CLog(solvane::LogType::Info));
    // The level is static and outlives this test, so it is set to Default before the next test
    // runs.
    solvane::GV::logType = solvane::LogType::Default;
}

TEST(SmallManagers, FontFallbacksAddEachPathOnce) {
    // The font manager and the fallback lists hold plain pointers to these assets; declared before
    // the manager, they are destroyed after it.
    solvane::FontAsset base, number, ko1, ko2, ja;
    solvane::FontManager fonts;
    fonts.baseFontAsset = &base;
    fonts.numberFontAsset = &number;
    // Two rows share the language ko and the same two paths. The first row has no asset for
    // fonts/missing, and the second has one.
    fonts.fontTable = {{"ko", {{"fonts/ko", &ko1}, {"fonts/missing", nullptr}}},
                       {"ja", {{"fonts/ja", &ja}}},
                       {"ko", {{"fonts/ko", &ko2}, {"fonts/missing", &ko2}}}};
    fonts.SetLanguage("ko");
    // The first row adds ko1 and skips the null asset without using up its path. In the second row
    // fonts/ko is already taken, while fonts/missing now has an asset, so ko2 is added once,
    // through that path.
    EXPECT_EQ(base.fallbackFontTable, (std::vector<const solvane::FontAsset*>{&ko1, &ko2}));
    // The number font falls back to the base font and does not list the language's fonts itself.
    EXPECT_EQ(number.fallbackFontTable, (std::vector<const solvane::FontAsset*>{&base}));
    fonts.SetLanguage("ja");
    // A language change replaces the list: ko1 and ko2 are gone, not followed by ja.
    EXPECT_EQ(base.fallbackFontTable, (std::vector<const solvane::FontAsset*>{&ja}));
}

TEST_F(AppTest, ScreenEdgesInTheWorld) {
    solvane::ScreenManager screen;
    auto* left = engine::GameObject::Create("L")->transform();
    auto* right = engine::GameObject::Create("R")->transform();
    left->SetPosition(engine::Vector3(-3, 0, 0));
    right->SetPosition(engine::Vector3(3, 0, 0));
    screen.left = left;
    screen.right = right;
    // The second argument lets a point beyond an edge still count as on screen. At -3.2 the point
    // is 0.2 past the left edge at -3; 0.6 is enough to keep it in, 0.2 is not.
    EXPECT_FALSE(screen.isOutOfScreen(-3.2f, 0.6f));
    EXPECT_TRUE(screen.isOutOfScreen(-3.2f, 0.2f));
    // Without the second argument, -3.2 is out, while 2.9 is still inside the right edge at 3.
    EXPECT_TRUE(screen.isOutOfScreen(-3.2f));
    EXPECT_FALSE(screen.isOutOfScreen(2.9f));
}

TEST_F(AppTest, TheFatalErrorTextDumpsTheNamedSaveFileToALocalFile) {
    solvane::Main* main = LoadMain();
    ASSERT_NE(main, nullptr);
    auto& fatal = main->useCase->handleFatalError;
    // The dump is made from a record's file, so the records must be on disk before the error is
    // handled.
    solvane::Mgr::Save().SaveAll(false);
    const auto dump = folder_ / solvane::UseCase_HandleFatalError::kDumpFileName;

    fatal.HandleFatalError("bad user.es3 and play.es3", "trace");
    EXPECT_NE(fatal.lastMessage.find("SaveData(((boot-failure-savedata.txt)))"), std::string::npos);
    std::ifstream in(dump);
    std::string base64((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(base64.empty());
    // The first 16 characters of the dump are enough to show whether its content was pasted into
    // the message.
    EXPECT_EQ(fatal.lastMessage.find(base64.substr(0, 16)), std::string::npos)
        << "the dump stays out of the text";

    // With the named record's file gone there is nothing to dump. The marker must then be absent,
    // but the message and the stack trace must still be there.
    std::filesystem::remove(
        solvane::Mgr::Save().Record(solvane::SaveRecordSlot::play).FullFilePath());
    engine::LogCapture log;
    fatal.HandleFatalError("bad play.es3", "trace");
    EXPECT_EQ(fatal.lastMessage.find("SaveData((("), std::string::npos);
    EXPECT_NE(fatal.lastMessage.find("bad play.es3\n"), std::string::npos);
    EXPECT_NE(fatal.lastMessage.find("StackTrace:\n{ trace }"), std::string::npos);
}

// The dump copies only the folder's own record and writes only its own file: a record that is a
// link (to an outside file or an endless device) is not dumped, a link or a directory at the
// dump's name is replaced or moved aside, never written through.
TEST_F(AppTest, TheFatalErrorDumpFollowsNoLinkAndReadsNoEndlessFile) {
    solvane::Main* main = LoadMain();
    ASSERT_NE(main, nullptr);
    auto& fatal = main->useCase->handleFatalError;
    solvane::Mgr::Save().SaveAll(false);
    const auto user = solvane::Mgr::Save().Record(solvane::SaveRecordSlot::user).FullFilePath();
    const auto dump = folder_ / solvane::UseCase_HandleFatalError::kDumpFileName;
    // The suffix is joined to the folder's own name, so this file lies next to the folder and not
    // in it; deleting the folder would not delete it, and the test's last line does.
    const auto outside = folder_.string() + "-outside";
    std::ofstream(outside) << "outside bytes";
    engine::LogCapture log;

    for (const char* target : {outside.c_str(), "/dev/zero"}) {
        SCOPED_TRACE(target);
        // A symlink cannot be created over an existing path, so the real record goes first. The
        // old dump goes too, so that the check for its absence speaks for this round alone.
        std::filesystem::remove(user);
        std::filesystem::remove(dump);
        std::filesystem::create_symlink(target, user);
        // For /dev/zero, returning at all is part of the check: reading that device to its end
        // would never finish.
        fatal.HandleFatalError("bad user.es3", "trace");
        EXPECT_EQ(fatal.lastMessage.find("SaveData((("), std::string::npos);
        EXPECT_NE(fatal.lastMessage.find("is a link"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(dump));
    }

    // This removes the link, not its target, so that the save below writes a real record again and
    // the dump has something to copy.
    std::filesystem::remove(user);
    solvane::Mgr::Save().SaveAll(false);
    // Now the link stands at the dump's own name. Writing through it would overwrite the outside
    // file, so its text is compared afterwards.
    std::filesystem::create_symlink(outside, dump);
    fatal.HandleFatalError("bad user.es3", "trace");
    EXPECT_NE(fatal.lastMessage.find("SaveData((("), std::string::npos);
    EXPECT_FALSE(std::filesystem::is_symlink(dump));
    std::ifstream in(outside);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
              "outside bytes");

    std::filesystem::remove(dump);
    // The subdirectory keeps the directory at the dump's name from being empty, so a plain remove
    // could not clear it. It must turn up under the .blocked name with its content.
    std::filesystem::create_directories(dump / "inside");
    fatal.HandleFatalError("bad user.es3", "trace");
    EXPECT_NE(fatal.lastMessage.find("SaveData((("), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(dump));
    EXPECT_TRUE(std::filesystem::is_directory(dump.string() + ".blocked/inside"));
    std::filesystem::remove(outside);
}

}  // namespace
