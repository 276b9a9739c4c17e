// Every saved record, fed damaged and hostile data, either loads into a state the game can use
// (Validate leaves it sound and it writes itself back readably) or fails with an exception the
// save manager catches, keeping what it held before. The same for whole files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Hostile.h"
#include "engine/Log.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterTable.h"
#include "platform/SaveFile.h"
#include "save/OnePlayData.h"
#include "save/OpaqueRecord.h"
#include "save/SavableUniqueSoldierData.h"
#include "save/SavePasswords.h"
#include "save/SaveTestFixture.h"

namespace solvane {
namespace {

using platform::SaveFile;

// The shipped master data, so that Validate sizes its lists the way the game does.
MasterManager& ShippedMaster() {
    static MasterManager* master = [] {
        auto* m = new MasterManager;
        m->playerTable = LoadTable<PlayerParamTable>();
        m->chestSampleTable = LoadTable<ChestSampleTable>();
        m->cookingTable = LoadTable<CookingTable>();
        m->questTable = LoadTable<QuestTable>();
        m->skillTable = LoadTable<SkillTable>();
        m->powerUpTable = LoadTable<PowerUpTable>();
        m->shopTable = LoadTable<ShopTable>();
        m->mainGoalTable = LoadTable<MainGoalTable>();
        m->loginBonus = LoadTable<LoginBonusTable>();
        m->soldierAbilityTable = LoadTable<SoldierAbilityTable>();
        m->gameEventTable = LoadTable<GameEventTable>();
        m->CreateSortMasters();
        return m;
    }();
    return *master;
}

class SaveRecordsRobustness : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Mgr::SetMaster(&ShippedMaster());
    }
    void TearDown() override {
        Mgr::SetMaster(nullptr);
        SaveTest::TearDown();
    }

    // Every record class the manager registers, as the manager makes them, plus the run
    // records the game modes own and a unique soldier's own record.
    std::vector<std::pair<std::string, SavableBase*>> Records() {
        manager().SetupAndInitialize();
        std::vector<std::pair<std::string, SavableBase*>> out;
        for (std::size_t i = 0; i < kSaveRecordSlotCount; ++i) {
            auto& record = manager().Record(static_cast<SaveRecordSlot>(i));
            if (dynamic_cast<OpaqueRecord*>(&record))
                continue;  // keeps the file's bytes, reads nothing
            out.emplace_back(record.Key(), &record);
        }
        runs_.clear();
        runs_.push_back(std::make_unique<OnePlayData>());
        runs_.push_back(std::make_unique<OneDefendPlayData>());
        runs_.push_back(std::make_unique<OnePlayDataEvent>(2));
        runs_.push_back(std::make_unique<SavableUniqueSoldierData>(1));
        for (auto& run : runs_) {
            run->Setup();
            run->Validate();
            out.emplace_back(run->Key(), run.get());
        }
        return out;
    }

private:
    std::vector<std::unique_ptr<SavableBase>> runs_;
};

// One hostile document against a record that holds `seed` (`holdsSeed`: still from the last
// case). Gives whether the record still holds the seed afterwards.
bool Exercise(SavableBase& record, const Json& seed, bool holdsSeed, const std::string& label,
              const Json& mutated) {
    if (!holdsSeed) record.FromJson(seed);
    const Json before = record.ToJson();
    try {
        record.FromJson(mutated);
    } catch (const std::exception&) {
        EXPECT_EQ(record.ToJson(), before)
            << label << ": a failed read left part of the file behind";
        return true;
    }
    try {
        record.Validate();
    } catch (const std::exception& e) {
        ADD_FAILURE() << label << ": loaded, then Validate threw: " << e.what();
        return false;
    }
    const Json written = record.ToJson();
    try {
        record.FromJson(written);
    } catch (const std::exception& e) {
        ADD_FAILURE() << label
                      << ": the record cannot read what it writes after the load: " << e.what();
        return false;
    }
    EXPECT_EQ(record.ToJson(), written)
        << label << ": reading back what was written changed the record";
    return false;
}

TEST_F(SaveRecordsRobustness, MutatedFieldsLoadUsablyOrFailCleanly) {
    engine::LogCapture quiet;
    hostile::Options options;
    options.maxDepth = 4;
    options.hugeSize = 10000;
    options.hugeDepth = 1;
    options.deepNesting = 250;  // save files nest at most 256 deep
    for (auto& [name, record] : Records()) {
        SCOPED_TRACE(name);
        const Json seed = record->ToJson();
        // The run records of the other modes share the normal run's parts: their own top
        // levels are enough.
        options.maxDepth = name == "one" || !dynamic_cast<OnePlayData*>(record) ? 4 : 1;
        bool sound = true;
        hostile::ForEachMutation(seed, options, [&](const std::string& label, const Json& mutated) {
            sound = Exercise(*record, seed, sound, label, mutated);
        });
    }
}

TEST_F(SaveRecordsRobustness, DocumentsThatAreNoObjectFailCleanly) {
    engine::LogCapture quiet;
    for (auto& [name, record] : Records()) {
        const Json before = record->ToJson();
        for (const auto& [what, value] : hostile::Values()) {
            if (value.is_object()) continue;
            EXPECT_THROW(record->FromJson(value), std::exception) << name << " <- " << what;
        }
        EXPECT_THROW(record->FromJson(hostile::DeepArray(250)), std::exception) << name;
        EXPECT_EQ(record->ToJson(), before) << name;
    }
}

TEST_F(SaveRecordsRobustness, DamagedFilesFailTheLoadAndKeepTheRecord) {
    engine::LogCapture quiet;
    std::mt19937 rng(1230);
    for (auto& [name, record] : Records()) {
        SCOPED_TRACE(name);
        record->SaveImpl(false);
        const std::string sound = SaveFile::LoadRawBytes(record->FilePath());
        ASSERT_FALSE(sound.empty());
        const Json before = record->ToJson();
        const platform::SaveSettings settings{record->FilePath(), platform::EncryptionType::AES,
                                              SavePasswords::Current()};

        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& cut : hostile::Truncations(sound, rng, 6))
            files.emplace_back("cut at " + std::to_string(cut.size()), cut);
        files.emplace_back("noise", hostile::RandomBytes(rng, 256));
        std::string flipped = sound;
        flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x40);
        files.emplace_back("one bit flipped", flipped);
        // Sound encryption around contents no record holds.
        for (const Json& data :
             {Json(nullptr), Json::array({1}), Json("x"), hostile::DeepArray(300)}) {
            Json doc = Json::object();
            doc["data"] = data;
            files.emplace_back("data " + std::string(data.type_name()),
                               SaveFile::Encode(doc, settings));
        }
        files.emplace_back("no data entry", SaveFile::Encode(Json{{"other", 1}}, settings));

        for (const auto& [what, bytes] : files) {
            SaveFile::SaveRawBytes(record->FilePath(), bytes);
            EXPECT_THROW(record->Load(false), std::exception) << what;
            EXPECT_EQ(record->ToJson(), before) << what << ": the failed load changed the record";
            EXPECT_NO_THROW(record->Validate()) << what;
        }
    }
}

// At start-up a damaged file of any record must end in the outcome the game plans for: a
// vital record stops the start-up with SaveLoadFatalError and its file is kept for recovery,
// any other record starts fresh.
TEST_F(SaveRecordsRobustness, StartUpWithOneDamagedFileNeverCrashes) {
    engine::LogCapture quiet;
    std::mt19937 rng(77);
    manager().OnGameStart();
    manager().SaveAll(false);
    std::vector<std::string> names;
    for (const auto& name : Files())
        if (name.ends_with(".es3")) names.push_back(name);
    ASSERT_FALSE(names.empty());
    const auto sound = Snapshot();
    for (const auto& victim : names) {
        SCOPED_TRACE(victim);
        for (const auto& [name, bytes] : sound) Write(name, bytes);
        std::filesystem::remove(PathOf(victim + ".bac"));
        const std::string noise = hostile::RandomBytes(rng, 300);
        Write(victim, noise);
        auto& restarted = Restart();
        const bool vital = victim == "user.es3" || victim == "play.es3";
        try {
            restarted.OnGameStart();
            EXPECT_FALSE(vital) << "a damaged vital file was accepted";
        } catch (const SaveLoadFatalError&) {
            EXPECT_TRUE(vital) << "a non-vital file stopped the start-up";
            restarted.SaveAll(false);  // refused: the damaged file must survive
            EXPECT_EQ(Read(victim), noise);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "start-up failed with an unplanned exception: " << e.what();
        }
    }
}

}  // namespace
}  // namespace solvane
