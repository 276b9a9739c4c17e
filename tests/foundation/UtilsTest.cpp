/*
 * Checks the stateless helpers of Utils group by group: id and lane arithmetic, percentages,
 * random choices, sound levels, names, save files, array repair, enum parsing and tweens. Most
 * tests are tables of inputs and results that aim at the edges, such as the last value before a
 * step, zero, negative numbers and overflow. Some touch shared engine state: the random seed, the
 * persistent data path and the tween list. Those tests set up what they need themselves before
 * calling the helper.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/tween/Tween.h"
#include "foundation/Utils.h"

using solvane::Utils;

namespace {

// Wrapping the call in a function lets helpers with different parameters share one table; the name
// identifies the failing row.
struct IntCase {
    const char* name;
    std::function<int()> call;
    int expected;
};

}  // namespace

TEST(Utils, LaneAndIdConversions) {
    // The lane rows fit together: an area is 3 units long and a boss stands at the end of every 10
    // areas. Boss 0 is thus in area 9, whose depth is (9 + 1) * 3 = 30. Dungeon ids are 900 plus
    // the mode unless an event id other than -1 replaces them, and a stage is added after
    // multiplying by 1000: 40 * 1000 + 17 = 40017.
    const IntCase cases[] = {
        {"ToAreaIndex(2.99)", [] { return Utils::ToAreaIndex(2.99f); }, 0},
        {"ToAreaIndex(3)", [] { return Utils::ToAreaIndex(3.0f); }, 1},
        {"ToAreaIndex(-4)", [] { return Utils::ToAreaIndex(-4.0f); }, -1},  // toward zero
        {"ToAreaIndexInt(8)", [] { return Utils::ToAreaIndexInt(8); }, 2},
        {"ToAreaIndexFromBossIndex(0)", [] { return Utils::ToAreaIndexFromBossIndex(0); }, 9},
        {"ToAreaIndexFromBossIndex(2)", [] { return Utils::ToAreaIndexFromBossIndex(2); }, 29},
        {"ToDepth(0)", [] { return Utils::ToDepth(0); }, 3},
        {"ToDepth(9)", [] { return Utils::ToDepth(9); }, 30},
        {"ToBossDepthFromBossIndex(1)", [] { return Utils::ToBossDepthFromBossIndex(1); }, 60},
        {"ToBossIndex(29.9)", [] { return Utils::ToBossIndex(29.9f); }, 0},
        {"ToBossIndex(30)", [] { return Utils::ToBossIndex(30.0f); }, 1},
        {"ToBossIndexFromAreaIndex(9)", [] { return Utils::ToBossIndexFromAreaIndex(9); }, 0},
        {"ToBossIndexFromAreaIndex(10)", [] { return Utils::ToBossIndexFromAreaIndex(10); }, 1},
        {"ToXFromBossIndex(0)", [] { return Utils::ToXFromBossIndex(0); }, 30},
        {"ToDungeonId(normal, -1)",
         [] { return Utils::ToDungeonId(solvane::GameModeType::Normal, -1); }, 900},
        {"ToDungeonId(Labyrinth, -1)",
         [] { return Utils::ToDungeonId(solvane::GameModeType::Labyrinth, -1); }, 903},
        {"ToDungeonId(Labyrinth, event 12)",
         [] { return Utils::ToDungeonId(solvane::GameModeType::Labyrinth, 12); }, 12},
        {"ToDungeonAndStageIndex(0, 5, -1)",
         [] { return Utils::ToDungeonAndStageIndex(solvane::GameModeType::Normal, 5, -1); },
         900005},
        {"ToDungeonAndStageIndex(2, 17, 40)",
         [] { return Utils::ToDungeonAndStageIndex(solvane::GameModeType::Hard, 17, 40); }, 40017},
        {"ToDungeonAndStageIndex(901, 250)", [] { return Utils::ToDungeonAndStageIndex(901, 250); },
         901250},
        {"ToStageIndex(900005)", [] { return Utils::ToStageIndex(900005); }, 5},
        {"ToIndexFromRewardId(301000005)", [] { return Utils::ToIndexFromRewardId(301000005); }, 5},
        {"ToIndexFromRewardIdForShopArtifact(301234567)",
         [] { return Utils::ToIndexFromRewardIdForShopArtifact(301234567); }, 34567},
        // Seasonal id 400000 + season 12 * 1000 + item 34.
        {"ToSeasonalShopIndex(412034)",
         [] { return Utils::ToSeasonalShopIndexFromOneServerSeasonalShopId(412034); }, 12},
        {"ToItemIndex(412034)",
         [] { return Utils::ToItemIndexFromOneServerSeasonalShopId(412034); }, 34},
    };
    for (const auto& c : cases) EXPECT_EQ(c.call(), c.expected) << c.name;
}

TEST(Utils, LeftTimeFromMillisecondsRoundsUpInSinglePrecision) {
    // A started second counts as a whole one, so 1001 ms shows 2 seconds and the text reaches zero
    // only at 0 ms. Hours are not split into days and may take three digits. In the last row,
    // floats near two thousand million are 128 apart, so the odd millisecond is lost and 2,000,000
    // s remain.
    const struct {
        int msecs;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {1, "00:00:01"},
        {1000, "00:00:01"},
        {1001, "00:00:02"},
        {3'723'000, "01:02:03"},
        {359'999'000, "99:59:59"},
        {360'000'000, "100:00:00"},
        // In double precision this would round up to ...:21; the single-precision division
        // drops the last millisecond first.
        {2'000'000'001, "555:33:20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::GetLeftTimeStrFromMsecs(c.msecs), c.text) << c.msecs;
}

// Plus raises by a percentage, Minus lowers by one and never goes below zero, and the Inv forms
// undo them. Integer overloads cut toward zero, so -10.5 becomes -10 and 4.5 becomes 4.
TEST(Utils, Percentages) {
    EXPECT_FLOAT_EQ(Utils::Mult100P(200.0f, 50.0f), 300.0f);
    EXPECT_EQ(Utils::Mult100P(7, 50), 10);  // 10.5 truncated
    EXPECT_EQ(Utils::Mult100P(-7, 50), -10);
    EXPECT_FLOAT_EQ(Utils::Mult100Minus(200.0f, 25.0f), 150.0f);
    EXPECT_FLOAT_EQ(Utils::Mult100Minus(200.0f, 150.0f), 0.0f);
    EXPECT_EQ(Utils::Mult100Minus(std::int64_t{1'000'000}, 30.0f), 700'000);
    EXPECT_EQ(Utils::Mult100Minus(std::int64_t{5}, 250.0f), 0);
    EXPECT_EQ(Utils::Mult100Minus(9, 50), 4);
    EXPECT_EQ(Utils::Mult100Minus(9, 101), 0);
    EXPECT_FLOAT_EQ(Utils::MultInv100P(150.0f, 50), 100.0f);
    EXPECT_FLOAT_EQ(Utils::MultInv100P(150.0f, std::int64_t{50}), 100.0f);

    using solvane::BigInteger;
    EXPECT_DOUBLE_EQ(Utils::Mult100P(BigInteger(1e20), 50.0f).Value(), 1.5e20);
    // The third argument is the smallest percentage that may remain. Taking 95 off would leave 5,
    // so the minimum of 10 applies and 1000 becomes 100. The inverse has to use the same minimum
    // to get back to 1000.
    EXPECT_DOUBLE_EQ(Utils::Mult100Minus(BigInteger(1000.0), 30.0f, 10.0f).Value(), 700.0);
    EXPECT_DOUBLE_EQ(Utils::Mult100Minus(BigInteger(1000.0), 95.0f, 10.0f).Value(),
                     100.0);  // floor of 10 %
    // The factor is a float (0.7f, 0.1f), so the inverse is close, not exact.
    EXPECT_NEAR(Utils::MultInv100Minus(BigInteger(700.0), 30.0f, 10.0f).Value(), 1000.0, 1e-3);
    EXPECT_NEAR(Utils::MultInv100Minus(BigInteger(100.0), 95.0f, 10.0f).Value(), 1000.0, 1e-3);
}

TEST(Utils, BinaryChoicesAtTheirEnds) {
    // Fixed seeds for the global state and the local generator make the draws repeatable, so the
    // statistical check below cannot fail by chance on some runs only.
    engine::Random::InitState(5);
    engine::RandomGenerator g(5);
    for (int i = 0; i < 500; ++i) {
        // ASSERT rather than EXPECT stops at the first wrong draw instead of reporting up to 500
        // of them.
        ASSERT_TRUE(Utils::BinaryChoose(0.0f, 0.0f));  // no weight against: always
        ASSERT_TRUE(Utils::BinaryChoose(1.0f, -3.0f));
        ASSERT_FALSE(Utils::BinaryChoose(0.0f, 1.0f, &g));
        ASSERT_TRUE(Utils::BinaryChoose100A(100.0f));
        ASSERT_TRUE(Utils::BinaryChoose100A(150.0f, &g));
        ASSERT_FALSE(Utils::BinaryChoose100A(0.0f, &g));
        ASSERT_TRUE(Utils::BinaryChoose1A(1.0f));
        // The second argument is a share of the value, so 0.2 of 10 allows 2 either way.
        const float r = Utils::RandomWithError(10.0f, 0.2f);
        ASSERT_GE(r, 8.0f);
        ASSERT_LE(r, 12.0f);
    }
    int hits = 0;
    for (int i = 0; i < 20000; ++i) hits += Utils::BinaryChoose100A(30.0f, &g) ? 1 : 0;
    // With 20000 draws the standard deviation of the share is about 0.0032, so 0.015 leaves more
    // than four of them on either side.
    EXPECT_NEAR(hits / 20000.0, 0.3, 0.015);
}

TEST(Utils, MixerLevels) {
    EXPECT_FLOAT_EQ(Utils::CalcMixerdB(1.0f), 0.0f);
    // The level is 20 * log10(volume), and log10(0.5) is about -0.30103. Results are held between
    // -80 and 0 dB, which also covers zero and negative volumes, where the logarithm has no finite
    // value.
    EXPECT_NEAR(Utils::CalcMixerdB(0.5f), -6.0206f, 1e-3);
    EXPECT_FLOAT_EQ(Utils::CalcMixerdB(0.0f), -80.0f);
    EXPECT_FLOAT_EQ(Utils::CalcMixerdB(-2.0f), -80.0f);
    EXPECT_FLOAT_EQ(Utils::CalcMixerdB(3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Utils::CalcMixerdB(1e-6f), -80.0f);  // -120 dB clamped
    // NaN compares false with everything, so it can slip through a plain range check; it has to
    // end up silent.
    EXPECT_FLOAT_EQ(Utils::CalcMixerdB(std::nanf("")), -80.0f);
}

TEST(Utils, DisplayedUserName) {
    // The trailing mark is dropped only while the name, mark included, has at most three
    // characters. "ab*" has three and loses it, "abc*" has four and keeps it. Counted in bytes,
    // the two-character Japanese name below would be 7 long and wrongly keep its mark.
    EXPECT_EQ(Utils::ToDisplayedUserName("ab*"), "ab");
    EXPECT_EQ(Utils::ToDisplayedUserName("abc*"), "abc*");
    EXPECT_EQ(Utils::ToDisplayedUserName("*"), "");
    // Length counts characters, not bytes: three Japanese characters and a mark are four.
    EXPECT_EQ(Utils::ToDisplayedUserName("勇者*"), "勇者");
    EXPECT_EQ(Utils::ToDisplayedUserName("勇者様*"), "勇者様*");
}

TEST(Utils, GeneratedIdsUseTheAlphabet) {
    engine::Random::InitState(3);
    const std::string id = Utils::GenerateId(12);
    ASSERT_EQ(id.size(), 12u);
    for (char c : id) EXPECT_NE(Utils::IdentifierChars.find(c), std::string_view::npos) << c;
    EXPECT_EQ(Utils::GenerateId(0), "");
    // Seeding again with the same number must repeat the id, which shows that the characters come
    // from the global random state alone.
    engine::Random::InitState(3);
    EXPECT_EQ(Utils::GenerateId(12), id);
}

TEST(Utils, SaveFilesRoundTripAndReplace) {
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("solvane-utils-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir);

    Utils::WriteSaveFile("note.txt", "一行目\nline two");
    EXPECT_EQ(Utils::ReadSaveFile("note.txt"), "一行目\nline two");
    // The second text is shorter on purpose: if the file were overwritten without being cut, the
    // tail of the first would still be there.
    Utils::WriteSaveFile("note.txt", "short");
    EXPECT_EQ(Utils::ReadSaveFile("note.txt"), "short");
    // Written without a byte-order mark.
    EXPECT_EQ(std::filesystem::file_size(dir / "note.txt"), 5u);

    EXPECT_THROW(Utils::ReadSaveFile("missing.txt"), std::runtime_error);
    // Saving does not create folders on the way, so a path into a missing one is an error the
    // caller sees.
    EXPECT_THROW(Utils::WriteSaveFile("no-such-folder/x.txt", "x"), std::runtime_error);
    std::filesystem::remove_all(dir);
}

namespace {
// The default of 7 tells an object made by the repair apart from one the test put in, which holds
// 3.
struct Record {
    int value = 7;
};
}  // namespace

TEST(Utils, ArrayRepairGrowsButNeverShrinks) {
    std::vector<bool> flags(3, true);
    Utils::CheckArrValidation(5, flags);
    EXPECT_EQ(flags, (std::vector<bool>{true, true, true, false, false}));
    std::vector<bool> longer(7, true);
    Utils::CheckArrValidation(5, longer);
    EXPECT_EQ(longer.size(), 7u);

    // The fill value goes only into added places. In the second call the list already has four
    // entries for a wanted three, so neither its size nor its values change and the 5 appears
    // nowhere.
    std::vector<int> ints{1, 2};
    Utils::CheckArrValidation(4, ints, 9);
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 9, 9}));
    Utils::CheckArrValidation(3, ints, 5);  // long enough already: untouched
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 9, 9}));

    std::vector<std::unique_ptr<Record>> records;
    records.push_back(nullptr);
    records.push_back(std::make_unique<Record>(Record{3}));
    // For owned objects the repair also fills empty places inside the old length. Slot 0 was null
    // and gets a new default object, slot 1 keeps its own, and slot 2 is added.
    Utils::CheckClassArrValidation(3, records);
    ASSERT_EQ(records.size(), 3u);
    for (const auto& r : records) ASSERT_NE(r, nullptr);
    EXPECT_EQ(records[0]->value, 7);
    EXPECT_EQ(records[1]->value, 3);
}

TEST(Utils, IndexedAccessChecksBoundsAndPresence) {
    const std::vector<int> ints{4, 5};
    int v = -1;
    EXPECT_TRUE(Utils::TryGetValue(ints, 1, v));
    EXPECT_EQ(v, 5);
    // A failed lookup overwrites the output with the default value, so the 5 of the previous call
    // must not remain. Callers cannot keep a fallback in that variable.
    EXPECT_FALSE(Utils::TryGetValue(ints, 2, v));
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(Utils::ExistValueAtIndex(ints, -1));

    std::vector<std::unique_ptr<Record>> records;
    records.push_back(nullptr);
    Record* r = nullptr;
    // Index 0 is within bounds here, but a null entry counts as no value.
    EXPECT_FALSE(Utils::ExistValueAtIndex(records, 0));
    EXPECT_FALSE(Utils::TryGetValue(records, 0, r));
    EXPECT_EQ(r, nullptr);
}

TEST(Utils, ParseEnumByNameOrNumber) {
    using solvane::GameModeType;
    // Defender is the fallback and no row names it, so seeing it means the text was rejected. A
    // number may have one sign but no spaces or trailing letters, and must fit the enum's range.
    // Numbers in range are not checked against the members, which is why 42 comes through.
    const struct {
        const char* text;
        GameModeType expected;
    } cases[] = {
        {"Hard", GameModeType::Hard},
        {"LabyrinthBoss", GameModeType::LabyrinthBoss},
        {"None", GameModeType::None},
        {"2", GameModeType::Hard},
        {"-1", GameModeType::None},
        {"+3", GameModeType::Labyrinth},
        {"42", static_cast<GameModeType>(42)},  // kept, not a member
        {"hard", GameModeType::Defender},       // names are case-sensitive
        {"", GameModeType::Defender},
        {"2x", GameModeType::Defender},
        {"99999999999", GameModeType::Defender},
        {"+", GameModeType::Defender},
        {"+-1", GameModeType::Defender},
        {" 2", GameModeType::Defender},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::ParseEnum(c.text, GameModeType::Defender), c.expected)
            << '"' << c.text << '"';
}

TEST(Utils, TweenAliveOnlyWhilePlaying) {
    float value = 0;
    // The callbacks hold value by reference, so it has to outlive the tween.
    engine::Tween tween =
        engine::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    EXPECT_TRUE(Utils::IsTweenAlive(tween));
    tween.Pause();
    // Alive here means running: a paused tween still exists, as Play shows, but is reported as not
    // alive.
    EXPECT_FALSE(Utils::IsTweenAlive(tween));
    tween.Play();
    EXPECT_TRUE(Utils::IsTweenAlive(tween));
    engine::Tweens::Update(2.0f, 2.0f);  // completes and is killed
    EXPECT_FALSE(Utils::IsTweenAlive(tween));
    EXPECT_FALSE(Utils::IsTweenAlive(engine::Tween()));
}
