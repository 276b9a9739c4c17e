// Every shipped master table, damaged in every way a file can be, either loads or fails with
// the one MasterDataError the loader promises: never another exception, never a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Hostile.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/AbilityTypeMasterTable.h"
#include "masterdata/AchievementTable.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/AttributionMatrix.h"
#include "masterdata/BarLevelTable.h"
#include "masterdata/ChestSampleTable.h"
#include "masterdata/CookingTable.h"
#include "masterdata/DailyMissionTable.h"
#include "masterdata/EquipMaster.h"
#include "masterdata/GameConfig.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/LeaderboardTable.h"
#include "masterdata/LoginBonusTable.h"
#include "masterdata/MainGoalTable.h"
#include "masterdata/MasterTable.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/NewCharacterTable.h"
#include "masterdata/NormalMissionTable.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "masterdata/RecordTotalRankTable.h"
#include "masterdata/RewardTables.h"
#include "masterdata/SampleTables.h"
#include "masterdata/ShopTable.h"
#include "masterdata/SkillTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/SoldierLvLimitBreakTable.h"
#include "masterdata/StageTable.h"
#include "masterdata/StoryTables.h"
#include "masterdata/TimeAttackRewardTable.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueRecordRankMasterTable.h"
#include "masterdata/UniqueRecruitVfxTables.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "masterdata/UniqueSoldierConversationTable.h"
#include "masterdata/UniqueSoldierInheritanceTables.h"
#include "masterdata/UniqueSoldierTemplateTable.h"
#include "masterdata/UnlockFormingTable.h"
#include "modes/EventAssets.h"

namespace solvane {
namespace {

namespace fs = std::filesystem;
using engine::Json;

// One table under test with its type hidden behind two callables, so that tables of unrelated
// types fit in one list. Both callables signal a rejected document by throwing and discard what
// they read.
struct TableCase {
    std::string key;
    // Reads a document the way LoadTable does once the file is parsed.
    std::function<void(const Json&)> read;
    // The whole LoadTable path, file included.
    std::function<void()> load;
};

// Builds the case for table type T. The key defaults to the type's own asset; passing another one
// tests the same type against a second file, as the hard-mode and event tables do.
template <class T>
TableCase Table(std::string_view key = T::AssetKey) {
    // The closures outlive this call, so they capture an owned string and not the view.
    const std::string k(key);
    return {k,
            [k](const Json& doc) {
                // A new table for each read, so nothing left by one mutation can affect the next.
                T table;
                master_detail::ReadInto(table, doc, k);
                // Runs after ReadInto so that whatever the table does with its rows once they are
                // read also meets the hostile values.
                table.OnLoaded();
            },
            [k] { (void)LoadTable<T>(k); }};
}

// An event's monster-creation tuning, read like a table.
TableCase Tuner(const std::string& key) {
    // The loader takes the asset name without its folder: substr(7) drops "master/", turning
    // "master/0-event-MonsterCreationTuner" into "0-event-MonsterCreationTuner". A key with
    // another prefix would be cut in the wrong place.
    return {key, [key](const Json& doc) { (void)EventAssets::ReadMonsterCreationTuner(doc, key); },
            [key] {
                // The mode reports a missing tuner itself; here it fails like a missing table.
                if (!EventAssets::LoadMonsterCreationTuner(key.substr(7)))
                    throw MasterDataError(key, "", "missing");
            }};
}

// The list that drives each test below. The key identifies a case, not the type: StageTable
// appears four times, with its default, hard and two event keys. Add a line here for each new file
// in the master folder, or EveryShippedTableIsCovered fails.
std::vector<TableCase> AllTables() {
    return {
        Table<AbilityTypeMasterTable>(),
        Table<AchievementTable>(),
        Table<AdsTreasureTable>(),
        Table<ArtifactTable>(),
        Table<AttributionMatrix>(),
        Table<BarLevelTable>(),
        Table<ChestSampleTable>(),
        Table<CookingTable>(),
        Table<CurrencyTable>(),
        Table<DailyMissionTable>(),
        Table<DrawGachaRarityTable>(),
        Table<EpicSampleTable>(),
        Table<EquipTable>(),
        Table<EventArtifactTable>(),
        Table<EventShopArtifactTable>(),
        Table<GameEventTable>(),
        Table<LeaderboardTable>(),
        Table<LimitedPackSampleTable>(),
        Table<LoginBonusTable>(),
        Table<MainGoalTable>(),
        Table<MaterialTable>(),
        Table<MonsterParamTable>(),
        Table<NewCharacterTable>(),
        Table<NormalMissionTable>(),
        Table<OtherRewardTable>(),
        Table<PlayerParamTable>(),
        Table<PotionTable>(),
        Table<PowerUpTable>(),
        Table<QuestTable>(),
        Table<RandomAbilityTable>(),
        Table<RecordTotalRankTable>(),
        Table<RedrawGachaSampleTable>(),
        Table<ResetAbilityTable>(),
        Table<RouletteRaritySampleTable>(),
        Table<RouletteSampleTable>(),
        Table<ShopArtifactTable>(),
        Table<ShopTable>(),
        Table<SkillTable>(),
        Table<SoldierAbilityTable>(),
        Table<SoldierLvLimitBreakTable>(),
        Table<StageTable>(),
        Table<StageTable>(StageTable::HardAssetKey),
        Table<TimeAttackRewardTable>(),
        Table<TimeAttackRewardTable>(TimeAttackRewardTable::HardAssetKey),
        Table<GameConfig>(),
        Table<StoryCharaTable>(),
        Table<UniqueNameTable>(),
        Table<UniquePlayerParamTable>(),
        Table<UniqueRecordRankMasterTable>(),
        Table<UniqueRecruitSoulSelectTable>(),
        Table<UniqueRecruitVfxSelectTable>(),
        Table<UniqueRecruitVfxTable>(),
        Table<UniqueSoldierAbilityTable>(),
        Table<UniqueSoldierConversationTable>(),
        Table<UniqueSoldierInheritanceAbilityTable>(),
        Table<UniqueSoldierInheritanceStatusTable>(),
        Table<UniqueSoldierTemplateTable>(),
        Table<UnlockFormingTable>(),
        // The events' own assets.
        Table<StageTable>("master/0-event-StageTable"),
        Table<MainGoalTable>("master/0-event-MainGoalTable"),
        Table<StageTable>("master/1-event-StageTable"),
        Table<MainGoalTable>("master/1-event-MainGoalTable"),
        Tuner("master/0-event-MonsterCreationTuner"),
        Tuner("master/1-event-MonsterCreationTuner"),
    };
}

// Binary mode matters here because the text is cut at byte positions and written back. An
// unreadable file gives an empty string.
std::string ReadTableText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs one hostile case: a clean load or a MasterDataError pass, anything else fails the test.
template <class F>
void ExpectLoadsOrFailsCleanly(const std::string& label, F&& attempt) {
    // MasterDataError is caught first, so the broader handler sees only the other standard
    // exceptions. The label carries the table key and the mutation, which is what you need to
    // reproduce a failure.
    try {
        attempt();
    } catch (const MasterDataError&) {
    } catch (const std::exception& e) {
        ADD_FAILURE() << label << ": escaped as another exception: " << e.what();
    }
}

class MasterTablesRobustness : public ::testing::Test {
protected:
    // A key that can't be resolved fails the expectation and gives a null document. ASSERT can't
    // be used here, since it needs a function returning void.
    static Json Shipped(const std::string& key) {
        const auto file = engine::Assets::Resolve(key);
        EXPECT_TRUE(file) << key;
        return file ? Json::parse(ReadTableText(*file)) : Json();
    }
    // The first, a middle and the last row: the rows of a table look alike, and every mutation
    // reads the whole document again.
    static Json FewRows(Json doc) {
        // On a null document find returns end, so the document goes back unchanged, as does one
        // without a `rows` array or with at most three rows.
        auto it = doc.find("rows");
        if (it == doc.end() || !it->is_array() || it->size() <= 3) return doc;
        // 10 rows keep indexes 0, 5 and 9; 4 rows keep 0, 2 and 3. The three are copied into a new
        // array before `rows` is overwritten, because front and back refer into the old one.
        // ForEachMutation then damages only the first and last, leaving the middle row sound
        // beside them.
        Json rows = Json::array({it->front(), (*it)[it->size() / 2], it->back()});
        *it = std::move(rows);
        return doc;
    }
};

TEST_F(MasterTablesRobustness, EveryShippedTableIsCovered) {
    // A table added to data/master/ without a line above would go untested.
    std::vector<std::string> covered;
    for (const auto& t : AllTables()) covered.push_back(t.key);
    // Any table in the folder would do; this one only locates the directory to list.
    const auto file = engine::Assets::Resolve("master/ShopTable");
    ASSERT_TRUE(file);
    for (const auto& e : fs::directory_iterator(file->parent_path())) {
        if (e.path().extension() != ".json") continue;
        // Must be spelled as in AllTables: ShopTable.json becomes "master/ShopTable". The check
        // runs one way, from files to cases; a case without a file shows up in the tests that
        // resolve its key.
        const std::string key = "master/" + e.path().stem().string();
        EXPECT_NE(std::find(covered.begin(), covered.end(), key), covered.end())
            << key << " has no hostile-file case";
    }
}

TEST_F(MasterTablesRobustness, MutatedFieldsLoadOrFailCleanly) {
    engine::LogCapture quiet;
    hostile::Options options;
    // Counting from the root at 0, `rows` is 1, a row 2, its fields 3, and the elements or members
    // of a field 4. With the default fullDepth of 1, `rows` is tried with all fifteen hostile
    // values and deeper nodes with the shorter list of seven. Huge arrays and deep nesting stay
    // off here and come in the next test.
    options.maxDepth = 4;
    for (const auto& table : AllTables()) {
        SCOPED_TRACE(table.key);
        const Json full = Shipped(table.key);
        Json doc = FewRows(full);
        // A trial read decides whether the shortened document is usable. Only a MasterDataError
        // selects the full one, at the cost of rereading all its rows for each mutation.
        try {
            table.read(doc);
        } catch (const MasterDataError&) {
            doc = full;  // a table whose rows must be complete (one per kind)
        }
        // Without this baseline a table that rejects its own shipped data would pass every
        // mutation below, since a MasterDataError counts as a pass.
        ASSERT_NO_THROW(table.read(doc)) << "the shipped table itself must load";
        hostile::ForEachMutation(doc, options, [&](const std::string& label, const Json& mutated) {
            // `mutated` is the generator's working copy, changed again after the callback returns,
            // so it must be read at once and not kept.
            ExpectLoadsOrFailsCleanly(table.key + label, [&] { table.read(mutated); });
        });
    }
}

TEST_F(MasterTablesRobustness, WholeDocumentsOfTheWrongShapeFailCleanly) {
    engine::LogCapture quiet;
    // Complete documents rather than mutations, because ForEachMutation leaves the root alone.
    // They range from a root of the wrong kind, through `rows` of the wrong kind, to `rows` that
    // are an array but hold unusable or very many elements.
    const std::vector<std::pair<std::string, Json>> shapes = {
        {"null", nullptr},
        {"array", Json::array({1, 2})},
        {"number", 3},
        {"no rows", Json::object()},
        {"rows null", Json{{"rows", nullptr}}},
        {"rows object", Json{{"rows", Json::object()}}},
        {"rows of numbers", Json{{"rows", Json::array({1, 2, 3})}}},
        {"rows of arrays", Json{{"rows", Json::array({Json::array()})}}},
        {"huge rows", Json{{"rows", hostile::HugeArray(20000)}}},
        {"deep rows", Json{{"rows", hostile::DeepArray(500)}}},
        {"many empty rows", Json{{"rows", Json(std::vector<Json>(2000, Json::object()))}}},
    };
    // Each table meets the same shapes. Loading one is as acceptable as refusing it with
    // MasterDataError; only a different exception fails.
    for (const auto& table : AllTables()) {
        for (const auto& [name, doc] : shapes)
            ExpectLoadsOrFailsCleanly(table.key + ": " + name, [&] { table.read(doc); });
    }
}

// The file path: the same tables as files cut short, swapped for noise or nested too deep.
class MasterFilesRobustness : public MasterTablesRobustness {
protected:
    // Prepares an empty asset root but does not switch to it, because the test must first read the
    // shipped files through the old roots.
    void SetUp() override {
        oldRoots_ = engine::Assets::Roots();
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("solvane-hostile-master-" + std::to_string(rd()));
        fs::create_directories(root_ / "master");
        // WriteAsset does not create folders, and a stream that can't open its file fails
        // silently. A table key under a new folder therefore needs that folder created here, or
        // its damaged bytes would not be written.
        fs::create_directories(root_ / "config");
    }
    // Runs even when an assertion ends the test early, so later tests get the shipped roots back.
    // The error_code overload keeps a failed deletion from throwing.
    void TearDown() override {
        engine::Assets::SetRoots(oldRoots_);
        engine::Assets::ClearCache();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // Replaces the asset's previous content. The temporary stream closes at the end of its
    // statement, so the bytes are written out before the cache is dropped and the next load has to
    // read them.
    void WriteAsset(const std::string& key, const std::string& bytes) {
        std::ofstream(root_ / (key + ".json"), std::ios::binary | std::ios::trunc) << bytes;
        engine::Assets::ClearCache();
    }

    // Temporary folder standing in for the asset root; its random suffix keeps concurrent runs
    // apart.
    fs::path root_;
    // Roots in force before the test, put back by TearDown.
    std::vector<fs::path> oldRoots_;
};

TEST_F(MasterFilesRobustness, DamagedFilesFailWithOneCleanError) {
    // The fixed seed repeats the same cuts and noise on each run. All tables draw from this one
    // generator in list order, so inserting a table changes the bytes for those after it.
    std::mt19937 rng(20261230);
    // All texts are collected before the roots change; afterwards the keys would resolve against
    // the empty temporary folder.
    std::vector<std::pair<TableCase, std::string>> shipped;
    for (auto& table : AllTables()) {
        const auto file = engine::Assets::Resolve(table.key);
        ASSERT_TRUE(file) << table.key;
        shipped.emplace_back(table, ReadTableText(*file));
    }
    engine::Assets::SetRoots({root_});
    for (const auto& [table, text] : shipped) {
        SCOPED_TRACE(table.key);
        std::vector<std::pair<std::string, std::string>> files;
        // Truncations adds three fixed cuts (nothing, the first byte, all but the last byte) to
        // the six random ones, so a non-empty text gives nine files here and thirteen with the
        // four below.
        for (const auto& cut : hostile::Truncations(text, rng, 6))
            files.emplace_back("cut at " + std::to_string(cut.size()), cut);
        files.emplace_back("noise", hostile::RandomBytes(rng, 512));
        files.emplace_back("noise after the text", text + hostile::RandomBytes(rng, 16));
        // The brackets balance, so this is well-formed JSON and tests depth alone, unlike the
        // cuts.
        files.emplace_back("deep nesting", "{\"rows\": " + hostile::DeepText(5000) + "}");
        // The length is explicit because the literal contains a nul: three bytes of mark, the nul
        // and the brace make 5.
        files.emplace_back("byte order mark and nul", std::string("\xEF\xBB\xBF\0{", 5));
        for (const auto& [name, bytes] : files) {
            WriteAsset(table.key, bytes);
            engine::LogCapture log;
            try {
                table.load();
            } catch (const MasterDataError&) {
                // Both handlers skip the check after the try block, which is therefore reached
                // only when the file loaded.
                continue;
            } catch (const std::exception& e) {
                ADD_FAILURE() << name << ": escaped as another exception: " << e.what();
                continue;
            }
            // A cut that happens to leave valid JSON may load; noise never does.
            EXPECT_NE(name, "noise") << "random bytes loaded as a table";
        }
        // And the missing file.
        fs::remove(root_ / (table.key + ".json"));
        // The file was removed directly, not through WriteAsset, so the cache must be cleared here
        // for the load to notice that it is gone.
        engine::Assets::ClearCache();
        EXPECT_THROW(table.load(), MasterDataError);
    }
}

}  // namespace
}  // namespace solvane
