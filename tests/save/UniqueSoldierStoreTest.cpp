#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "RecordTablesFixture.h"
#include "engine/Log.h"
#include "platform/SaveFile.h"
#include "save/SaveDataException.h"
#include "save/SavePasswords.h"
#include "save/UniqueSoldierIndexData.h"

using namespace solvane;

namespace {

UniqueSoldierData Candidate(const std::string& nickname, std::int32_t level = 3) {
    UniqueSoldierData candidate(-1);
    candidate.SetNickname(nickname);
    candidate.SetLevel(level);
    candidate.lifeSpan = 60;
    candidate.uniqueStatus.SetLevel(BattleStatusType::Atk, 12.5f);
    return candidate;
}

}  // namespace

class UniqueSoldierStoreTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        manager().OnGameStart();
    }
    UniqueSoldierIndexData& store() {
        return manager().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    }
    UniqueSoldierIndexData& RestartStore() {
        Restart().OnGameStart();
        return store();
    }
    // Writes a soldier file (and its ".bac" copy) that no index entry knows.
    void WriteOrphan(std::int32_t id) {
        SavableUniqueSoldierData record(id);
        record.Setup();
        record.Save(true);
    }
};

TEST_F(UniqueSoldierStoreTest, IdsStartAtOneAndAreNeverHandedOutAgain) {
    auto& first = store().AddUniqueSoldierAndSave(Candidate("Aya"));
    auto& second = store().AddUniqueSoldierAndSave(Candidate("Bo"));
    EXPECT_EQ(first.UniqueId(), 1);
    EXPECT_EQ(second.UniqueId(), 2);
    EXPECT_EQ(second.Nickname(), "Bo");
    EXPECT_TRUE(Exists("unique_soldier_1.es3"));
    EXPECT_TRUE(Exists("unique_soldier_2.es3"));

    {
        engine::LogCapture log;
        store().RemoveUniqueSoldierAndSave(1);
        EXPECT_TRUE(log.Contains("deleting the files of unique soldier 1"));
    }
    EXPECT_FALSE(Exists("unique_soldier_1.es3"));
    EXPECT_EQ(store().AddUniqueSoldierAndSave(Candidate("Cy")).UniqueId(), 3);

    auto& again = RestartStore();
    EXPECT_EQ(again.CountOfSoldiers(), 2);
    EXPECT_EQ(again.AddUniqueSoldierAndSave(Candidate("Di")).UniqueId(), 4);
    UniqueSoldierIndexData::Entry entry;
    EXPECT_FALSE(again.TryGetUniqueSoldierIndexDataIndex(1, entry));
    ASSERT_TRUE(again.TryGetUniqueSoldierIndexDataIndex(2, entry));
    EXPECT_EQ(entry->Nickname(), "Bo");
}

TEST_F(UniqueSoldierStoreTest, ASoldierLoadsOnceAndReadsItsSummaryFromTheIndex) {
    store().AddUniqueSoldierAndSave(Candidate("Aya", 7));
    auto& again = RestartStore();
    UniqueSoldierData* data = nullptr;
    ASSERT_TRUE(again.TryLoadSoldierData(1, data));
    EXPECT_EQ(data->Nickname(), "Aya");
    EXPECT_EQ(data->Level(), 7);
    EXPECT_EQ(data->lifeSpan, 60);
    EXPECT_FLOAT_EQ(data->uniqueStatus.GetCurrentLevel(BattleStatusType::Atk), 12.5f);
    // The cached object itself comes back; a change goes through the entry.
    UniqueSoldierData* twice = nullptr;
    ASSERT_TRUE(again.TryLoadSoldierData(1, twice));
    EXPECT_EQ(twice, data);
    data->SetNickname("Ayana");
    UniqueSoldierIndexData::Entry entry;
    ASSERT_TRUE(again.TryGetUniqueSoldierIndexDataIndex(1, entry));
    EXPECT_EQ(entry->Nickname(), "Ayana");
    EXPECT_TRUE(entry->IsDirty());
}

TEST_F(UniqueSoldierStoreTest, AMissingSoldierFileTakesTheSoldierOutOfEveryPartyAndTheIndex) {
    store().AddUniqueSoldierAndSave(Candidate("Aya"));
    store().AddUniqueSoldierAndSave(Candidate("Bo"));
    store().GetMainFormingData().AddFormingSoldiers(1);
    store().GetMainFormingData().AddFormingSoldiers(2);
    store().GetEventFormingData(5).AddFormingSoldiers(1);
    store().Save(false);

    auto& again = RestartStore();
    std::filesystem::remove(PathOf("unique_soldier_1.es3"));
    EXPECT_FALSE(again.ExistsUniqueData(1));
    UniqueSoldierData* data = reinterpret_cast<UniqueSoldierData*>(&again);
    EXPECT_FALSE(again.TryLoadSoldierData(1, data));
    EXPECT_EQ(data, nullptr);
    EXPECT_FALSE(again.GetMainFormingData().IsForming(1));
    EXPECT_TRUE(again.GetMainFormingData().IsForming(2));
    EXPECT_FALSE(again.GetEventFormingData(5).IsForming(1));
    EXPECT_EQ(again.CountOfSoldiers(), 1);

    // The removal reaches the file with the next save of the index.
    again.Save(false);
    auto& third = RestartStore();
    UniqueSoldierIndexData::Entry entry;
    EXPECT_FALSE(third.TryGetUniqueSoldierIndexDataIndex(1, entry));
    EXPECT_TRUE(third.TryGetUniqueSoldierIndexDataIndex(2, entry));
}

TEST_F(UniqueSoldierStoreTest, AFileHoldingAnotherSoldierIsRejected) {
    store().nextUniqueId = 7;
    store().AddUniqueSoldierAndSave(Candidate("Seven"));
    store().AddUniqueSoldierAndSave(Candidate("Eight"));
    auto& again = RestartStore();
    Write("unique_soldier_8.es3", Read("unique_soldier_7.es3"));

    try {
        again.GetSoldierOrLoadSoldierIfNeedOrThrowIfFailed(8);
        FAIL() << "soldier 7's record was taken for soldier 8";
    } catch (const UniqueSoldierInvalidException& e) {
        EXPECT_EQ(e.code(), 2);
        EXPECT_STREQ(e.what(), "Invalid data for unique soldier ID 8");
    }
    UniqueSoldierData* data = nullptr;
    EXPECT_FALSE(again.TryLoadSoldierData(8, data));
    EXPECT_TRUE(again.TryLoadSoldierData(7, data));

    try {
        again.GetSoldierOrLoadSoldierIfNeedOrThrowIfFailed(99);
        FAIL() << "a soldier without an entry was found";
    } catch (const UniqueSoldierNotfoundException& e) {
        EXPECT_EQ(e.code(), 1);
        EXPECT_STREQ(e.what(), "Unique soldier ID 99 not found");
    }
}

TEST_F(UniqueSoldierStoreTest, ADamagedSoldierFileIsRestoredFromItsCopy) {
    store().AddUniqueSoldierAndSave(Candidate("Aya"));
    store().SaveSoldier(1, true);  // with a ".bac" copy
    auto& again = RestartStore();
    Write("unique_soldier_1.es3", "not a save file");
    UniqueSoldierData* data = nullptr;
    ASSERT_TRUE(again.TryLoadSoldierData(1, data));
    EXPECT_EQ(data->lifeSpan, 60);
}

TEST_F(UniqueSoldierStoreTest, RepairDropsEntriesWithoutFilesAndDeletesOrphanedFiles) {
    store().nextUniqueId = 5;
    store().AddUniqueSoldierAndSave(Candidate("Five"));
    store().GetMainFormingData().AddFormingSoldiers(5);
    store().Save(false);
    WriteOrphan(3);
    std::filesystem::remove(PathOf("unique_soldier_5.es3"));
    ASSERT_TRUE(Exists("unique_soldier_3.es3") && Exists("unique_soldier_3.es3.bac"));

    auto& again = RestartStore();
    EXPECT_TRUE(again.RemoveInconsistentData());
    EXPECT_EQ(again.CountOfSoldiers(), 0);
    EXPECT_FALSE(again.GetMainFormingData().IsForming(5));
    EXPECT_FALSE(Exists("unique_soldier_3.es3"));
    EXPECT_FALSE(Exists("unique_soldier_3.es3.bac"));
    EXPECT_TRUE(Exists("unique_soldier_index.es3"));
    EXPECT_TRUE(Exists("unique_soldier_recruiting.es3"));

    // Orphans alone: deleted with their copies, yet nothing in the index changed; a file that
    // only starts like a soldier's is left alone.
    WriteOrphan(9);
    Write("unique_soldier_9.es3.blocked", "kept aside");
    engine::LogCapture log;
    EXPECT_FALSE(again.RemoveInconsistentData());
    EXPECT_FALSE(Exists("unique_soldier_9.es3"));
    EXPECT_FALSE(Exists("unique_soldier_9.es3.bac"));
    EXPECT_TRUE(Exists("unique_soldier_9.es3.blocked"));
    EXPECT_TRUE(log.Contains("unique_soldier_9.es3"));
}

TEST_F(UniqueSoldierStoreTest, AnIndexThatFailedToLoadDeletesNoSoldierFile) {
    for (int i = 0; i < 10; ++i)
        store().AddUniqueSoldierAndSave(Candidate("S" + std::to_string(i)));
    Write("unique_soldier_index.es3", "damaged");
    std::filesystem::remove(PathOf("unique_soldier_index.es3.bac"));
    const auto before = Files();

    auto& fresh = RestartStore();
    EXPECT_FALSE(fresh.readFromOwnFile());
    engine::LogCapture log;
    EXPECT_FALSE(fresh.RemoveInconsistentData());
    for (int id = 1; id <= 10; ++id)
        EXPECT_TRUE(Exists(SavableUniqueSoldierData::GetPath(id))) << id;
    EXPECT_TRUE(
        log.Contains("was not read from its file in this launch; 10 soldier files are kept"));

    // A recruit in this state must not write over a soldier the index lost.
    const std::string bytes = Read("unique_soldier_1.es3");
    EXPECT_EQ(fresh.AddUniqueSoldierAndSave(Candidate("New")).UniqueId(), 11);
    EXPECT_EQ(Read("unique_soldier_1.es3"), bytes);
}

// A soldier's ".bac" and ".transaction.bac" copies are not soldiers of their own: the counts
// of kept soldiers name each soldier once, and a soldier known only by a copy still counts.
TEST_F(UniqueSoldierStoreTest, CopiesOfASoldierFileCountWithTheSoldier) {
    for (int i = 0; i < 3; ++i) store().AddUniqueSoldierAndSave(Candidate("S" + std::to_string(i)));
    for (int id = 1; id <= 3; ++id) {
        const std::string file = SavableUniqueSoldierData::GetPath(id);
        Write(file + ".bac", Read(file));
    }
    Write(SavableUniqueSoldierData::GetPath(2) + ".transaction.bac", "");
    WriteOrphan(7);  // an orphan with its copy
    std::filesystem::remove(PathOf(SavableUniqueSoldierData::GetPath(7)));  // only the copy left
    Write("unique_soldier_8.es3.blocked", "kept aside");                    // not a soldier's file
    Write("unique_soldier_index.es3", "damaged");
    std::filesystem::remove(PathOf("unique_soldier_index.es3.bac"));

    auto& fresh = RestartStore();
    {
        engine::LogCapture log;
        fresh.RemoveInconsistentData();
        EXPECT_TRUE(
            log.Contains("was not read from its file in this launch; 4 soldier files are kept"));
    }
    EXPECT_TRUE(fresh.keepUnindexedSoldierFiles);
    fresh.AddUniqueSoldierAndSave(Candidate("New"));

    auto& next = RestartStore();
    ASSERT_TRUE(next.readFromOwnFile());
    engine::LogCapture log;
    next.RemoveInconsistentData();
    EXPECT_TRUE(log.Contains("4 soldier files it does not know are kept"));
    EXPECT_TRUE(Exists("unique_soldier_7.es3.bac"));
    EXPECT_TRUE(Exists("unique_soldier_8.es3.blocked"));
}

// A reload of the main scene reads the soldiers again: a loaded soldier changed and not saved
// is written first, the others are not touched.
TEST_F(UniqueSoldierStoreTest, AReloadKeepsAChangedSoldierThatWasNotSaved) {
    store().AddUniqueSoldierAndSave(Candidate("Aya")).lifeSpan = 41;
    store().AddUniqueSoldierAndSave(Candidate("Bea"));
    const std::string bea = Read(SavableUniqueSoldierData::GetPath(2));
    manager().OnGameStart();
    UniqueSoldierData* aya = nullptr;
    ASSERT_TRUE(store().TryLoadSoldierData(1, aya));
    EXPECT_EQ(aya->lifeSpan, 41);
    EXPECT_EQ(Read(SavableUniqueSoldierData::GetPath(2)), bea);
}

TEST_F(UniqueSoldierStoreTest, TheLaunchAfterAFailedIndexLoadStillDeletesNoSoldierFile) {
    for (int i = 0; i < 3; ++i) store().AddUniqueSoldierAndSave(Candidate("S" + std::to_string(i)));
    Write("unique_soldier_index.es3", "damaged");
    std::filesystem::remove(PathOf("unique_soldier_index.es3.bac"));
    auto& fresh = RestartStore();
    fresh.RemoveInconsistentData();
    fresh.AddUniqueSoldierAndSave(Candidate("New"));  // writes the fresh index over the damaged one

    auto& next = RestartStore();
    ASSERT_TRUE(next.readFromOwnFile());
    engine::LogCapture log;
    next.RemoveInconsistentData();
    for (int id = 1; id <= 4; ++id)
        EXPECT_TRUE(Exists(SavableUniqueSoldierData::GetPath(id))) << id;
    EXPECT_TRUE(log.Contains("3 soldier files it does not know are kept"));
}

TEST_F(UniqueSoldierStoreTest, AnIndexRestoredFromItsCopyCountsAsRead) {
    store().AddUniqueSoldierAndSave(Candidate("Aya"));
    store().CreateBackup();
    WriteOrphan(4);
    Write("unique_soldier_index.es3", "damaged");
    auto& again = RestartStore();
    EXPECT_TRUE(again.readFromOwnFile());
    EXPECT_FALSE(again.RemoveInconsistentData());
    EXPECT_FALSE(Exists("unique_soldier_4.es3"));
    EXPECT_TRUE(Exists("unique_soldier_1.es3"));
}

TEST_F(UniqueSoldierStoreTest, SavingASoldierRewritesTheIndexOnlyOnceItsSummaryChanged) {
    store().AddUniqueSoldierAndSave(Candidate("Aya"));
    auto& again = RestartStore();
    UniqueSoldierData* data = nullptr;
    ASSERT_TRUE(again.TryLoadSoldierData(1, data));

    auto& writes = CountWrites();
    data->lifeSpan = 61;  // not a summary field
    again.SaveSoldier(1, false);
    EXPECT_EQ(writes["unique_soldier_1.es3"], 1);
    EXPECT_EQ(writes["unique_soldier_index.es3"], 0);

    data->SetNickname("Ayana");
    again.SaveSoldier(1, false);
    again.SaveSoldier(1, false);
    EXPECT_EQ(writes["unique_soldier_1.es3"], 3);
    EXPECT_EQ(writes["unique_soldier_index.es3"], 1);  // the summary is saved once

    // A soldier never loaded in this launch writes nothing.
    again.AddUniqueSoldierAndSave(Candidate("Bo"));
    auto& third = RestartStore();
    auto& counted = CountWrites();
    third.SaveSoldier(2, true);
    third.SaveSoldier(42, true);
    EXPECT_TRUE(counted.empty());
}

TEST_F(UniqueSoldierStoreTest, SaveAllWritesEveryLoadedSoldier) {
    store().AddUniqueSoldierAndSave(Candidate("Aya"));
    store().AddUniqueSoldierAndSave(Candidate("Bo"));
    auto& again = RestartStore();
    UniqueSoldierData* data = nullptr;
    ASSERT_TRUE(again.TryLoadSoldierData(2, data));
    data->lifeSpan = 99;
    auto& writes = CountWrites();
    manager().SaveAll(false);
    EXPECT_EQ(writes["unique_soldier_2.es3"], 1);
    EXPECT_EQ(writes.count("unique_soldier_1.es3"), 0u);  // never loaded: its file stays as it is

    auto& third = RestartStore();
    third.LoadAllSoldiers();
    ASSERT_TRUE(third.TryLoadSoldierData(2, data));
    EXPECT_EQ(data->lifeSpan, 99);
}

// Saving every record writes a soldier's file only when the record differs from what the file
// holds: read this launch and unchanged, or written and unchanged since, it is left alone. A
// write that fails, or a commit rolled back, leaves the record to be written next time.
TEST_F(UniqueSoldierStoreTest, SaveAllWritesOnlySoldiersThatDifferFromTheirFiles) {
    for (const char* name : {"Aya", "Bo", "Cy"}) store().AddUniqueSoldierAndSave(Candidate(name));
    auto& again = RestartStore();
    again.LoadAllSoldiers();
    UniqueSoldierData* bo = nullptr;
    UniqueSoldierData* aya = nullptr;
    UniqueSoldierData* cy = nullptr;
    ASSERT_TRUE(again.TryLoadSoldierData(1, aya));
    ASSERT_TRUE(again.TryLoadSoldierData(2, bo));
    ASSERT_TRUE(again.TryLoadSoldierData(3, cy));
    // "2x1 ": soldier 2's file written once (copies not counted).
    auto soldierWrites = [](const std::map<std::string, int>& writes) {
        std::string names;
        for (const auto& [name, count] : writes) {
            const std::size_t dot = name.find('.');
            const bool soldierFile = name.rfind("unique_soldier_", 0) == 0 && name.size() > 15 &&
                                     std::isdigit(static_cast<unsigned char>(name[15])) &&
                                     dot != std::string::npos && name.substr(dot) == ".es3";
            if (!soldierFile) continue;
            names += name.substr(15, dot - 15) + "x" + std::to_string(count) + " ";
        }
        return names;
    };

    auto& writes = CountWrites();
    manager().SaveAll(false);
    EXPECT_EQ(soldierWrites(writes), "");  // read this launch, unchanged

    bo->lifeSpan = 70;
    manager().SaveAll(false);
    EXPECT_EQ(soldierWrites(writes), "2x1 ");
    manager().SaveAll(false);
    EXPECT_EQ(soldierWrites(writes), "2x1 ");  // written and unchanged since

    // Aya's file is replaced, then Cy's write fails: the commit puts Aya's file back, so both
    // are written again at the next save.
    aya->lifeSpan = 71;
    cy->lifeSpan = 72;
    bool failed = false;  // once: the roll-back's own writes go through
    platform::SaveFile::SetTestHook([&](platform::SaveFileStage stage, const std::string& name) {
        if (!failed && stage == platform::SaveFileStage::BeforeRename &&
            name == "unique_soldier_3.es3") {
            failed = true;
            throw platform::SaveFileError("disk full");
        }
    });
    EXPECT_THROW(manager().SaveAll(false), platform::SaveFileError);
    auto& after = CountWrites();
    manager().SaveAll(false);
    EXPECT_EQ(soldierWrites(after), "1x1 3x1 ");

    // With copies asked for, a record whose ".bac" copy lags is written once, then no more.
    manager().SaveAll(true);
    EXPECT_EQ(soldierWrites(after), "1x2 2x1 3x2 ");
    manager().SaveAll(true);
    EXPECT_EQ(soldierWrites(after), "1x2 2x1 3x2 ");

    auto& third = RestartStore();
    third.LoadAllSoldiers();
    UniqueSoldierData* data = nullptr;
    ASSERT_TRUE(third.TryLoadSoldierData(1, data));
    EXPECT_EQ(data->lifeSpan, 71);
    ASSERT_TRUE(third.TryLoadSoldierData(2, data));
    EXPECT_EQ(data->lifeSpan, 70);
    ASSERT_TRUE(third.TryLoadSoldierData(3, data));
    EXPECT_EQ(data->lifeSpan, 72);
}

// An index write that fails (here its encryption) is reported to the caller and keeps the marks
// of the summaries it did not write, so the next save writes them.
TEST_F(UniqueSoldierStoreTest, AnIndexWriteThatFailsKeepsItsSummaryMarks) {
    store().AddUniqueSoldierAndSave(Candidate("Aya"));
    auto& again = RestartStore();
    UniqueSoldierData* data = nullptr;
    ASSERT_TRUE(again.TryLoadSoldierData(1, data));
    UniqueSoldierIndexData::Entry entry;
    ASSERT_TRUE(again.TryGetUniqueSoldierIndexDataIndex(1, entry));
    auto failIndex = [](platform::SaveFileStage stage, const std::string& name) {
        if (stage == platform::SaveFileStage::BeforeWrite && name == "unique_soldier_index.es3")
            throw platform::SaveCryptoError("cipher broke");
    };

    data->SetNickname("Ayana");
    platform::SaveFile::SetTestHook(failIndex);
    {
        engine::LogCapture log;
        EXPECT_THROW(again.SaveSoldier(1, false), platform::SaveCryptoError);  // in a commit
        EXPECT_THROW(again.Save(false), platform::SaveCryptoError);            // direct
        EXPECT_TRUE(log.Contains("cipher broke"));
    }
    EXPECT_TRUE(entry->IsDirty());

    platform::SaveFile::SetTestHook(nullptr);
    again.SaveSoldier(1, false);
    EXPECT_FALSE(entry->IsDirty());
    ASSERT_TRUE(RestartStore().TryGetUniqueSoldierIndexDataIndex(1, entry));
    EXPECT_EQ(entry->Nickname(), "Ayana");
}

TEST_F(UniqueSoldierStoreTest, DeadSetStoryAndRemovalWhileASaveIsQueued) {
    store().AddUniqueSoldierAndSave(Candidate("Sophie"));
    store().sophieUniqueId = 1;
    store().GetEventFormingData(2).AddFormingSoldiers(1);
    EXPECT_TRUE(store().HasSophie());

    store().AddDeadUniqueSoldier(1);
    store().AddDeadUniqueSoldier(1);
    EXPECT_TRUE(store().IsDeadUniqueSoldier(1));
    EXPECT_FALSE(store().IsDeadUniqueSoldier(2));

    {
        // The removal happens inside a caller's transaction that already queued the soldier's
        // save: the deleted file must not come back at the commit.
        auto transaction = manager().Transaction();
        store().SaveSoldier(1, false);
        store().RemoveSophie();
        transaction.Commit();
    }
    EXPECT_FALSE(store().HasSophie());
    EXPECT_FALSE(store().GetEventFormingData(2).IsForming(1));
    EXPECT_FALSE(Exists("unique_soldier_1.es3"));
    EXPECT_EQ(store().CountOfSoldiers(), 0);
    EXPECT_FALSE(RestartStore().IsDeadUniqueSoldier(1));  // the dead set is not saved
}

TEST_F(UniqueSoldierStoreTest, BackupOutAndIn) {
    store().AddUniqueSoldierAndSave(Candidate("Aya"));
    store().AddUniqueSoldierAndSave(Candidate("Bo"));
    auto& again = RestartStore();
    std::filesystem::remove(PathOf("unique_soldier_1.es3"));
    const auto out = again.GetUniqueSoldierDataForBackup();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->Nickname(), "Bo");
    EXPECT_EQ(again.CountOfSoldiers(), 1);

    std::vector<std::unique_ptr<UniqueSoldierData>> restored;
    restored.push_back(std::make_unique<UniqueSoldierData>(2));
    restored.back()->lifeSpan = 77;
    restored.push_back(std::make_unique<UniqueSoldierData>(5));  // no entry in the index: dropped
    again.SetUniqueSoldierDataFromBackup(std::move(restored));
    UniqueSoldierData* data = nullptr;
    ASSERT_TRUE(again.TryLoadSoldierData(2, data));
    EXPECT_EQ(data->lifeSpan, 77);
    EXPECT_EQ(data->Nickname(), "Bo");  // linked to the index entry
    EXPECT_TRUE(data->IsDirty());
    EXPECT_FALSE(again.TryLoadSoldierData(5, data));
}

TEST_F(UniqueSoldierStoreTest, HostileIndexFilesFailCleanlyOrAreRepaired) {
    UniqueSoldierIndexData index;
    for (const Json& bad : {Json{{"uniqueId2Index", 5}}, Json{{"uniqueId2Index", {{1}}}},
                            Json{{"uniqueId2Index", {{1, 2}}}},
                            Json{{"eventId2formingData", {{"x", Json::object()}}}}}) {
        SCOPED_TRACE(bad.dump());
        EXPECT_THROW(index.FromJson(bad), platform::SaveFileError);
        EXPECT_EQ(index.CountOfSoldiers(), 0);
    }
    // A next id that would hand out a living soldier's id again is raised above it.
    UniqueSoldierIndexDataIndex entry(9);
    Json saved = Json::object();
    entry.WriteFields(saved);
    index.FromJson(
        Json{{"nextUniqueId", 3}, {"uniqueId2Index", {{9, saved}}}, {"mainFormingData", nullptr}});
    index.Validate();
    EXPECT_EQ(index.NextUniqueId(), 10);
    EXPECT_EQ(index.GetMainFormingData().Count(), 12);
}

namespace {

constexpr const char* kJournalFile = "unique_soldier_index_journal.es3";

std::string SummaryName(UniqueSoldierIndexData& store, std::int32_t id) {
    UniqueSoldierIndexData::Entry entry;
    return store.TryGetUniqueSoldierIndexDataIndex(id, entry) ? entry->Nickname() : "<none>";
}

}  // namespace

// After the launch's first whole write, a changed summary goes to the journal (the index file is
// not rewritten); the next launch reads both, and its own first write folds the journal in.
TEST_F(UniqueSoldierStoreTest, ChangedSummariesGoToTheJournalUntilTheNextWholeWrite) {
    store().AddUniqueSoldierAndSave(Candidate("Aya"));
    store().AddUniqueSoldierAndSave(Candidate("Bo"));
    auto& again = RestartStore();
    UniqueSoldierData* aya = nullptr;
    UniqueSoldierData* bo = nullptr;
    ASSERT_TRUE(again.TryLoadSoldierData(1, aya));
    ASSERT_TRUE(again.TryLoadSoldierData(2, bo));
    auto& writes = CountWrites();
    aya->SetNickname("Aya 1");
    again.SaveSoldier(1, false);
    EXPECT_EQ(writes["unique_soldier_index.es3"], 1);
    EXPECT_EQ(writes[kJournalFile], 0);
    aya->SetNickname("Aya 2");
    again.SaveSoldier(1, false);
    bo->SetNickname("Bo 1");
    again.SaveSoldier(2, false);
    EXPECT_EQ(writes["unique_soldier_index.es3"], 1);
    EXPECT_EQ(writes[kJournalFile], 2);
    platform::SaveFile::SetTestHook(nullptr);

    auto& third = RestartStore();
    EXPECT_EQ(SummaryName(third, 1), "Aya 2");
    EXPECT_EQ(SummaryName(third, 2), "Bo 1");
    EXPECT_EQ(third.CountOfSoldiers(), 2);
    ASSERT_TRUE(third.TryLoadSoldierData(2, bo));
    bo->SetNickname("Bo 2");
    third.SaveSoldier(2, false);
    EXPECT_FALSE(Exists(kJournalFile));  // folded into the whole write
    auto& fourth = RestartStore();
    EXPECT_EQ(SummaryName(fourth, 1), "Aya 2");
    EXPECT_EQ(SummaryName(fourth, 2), "Bo 2");

    // Adding a soldier, or a save with a copy, writes the index whole.
    ASSERT_TRUE(fourth.TryLoadSoldierData(1, aya));
    aya->SetNickname("Aya 3");
    fourth.SaveSoldier(1, false);
    aya->SetNickname("Aya 4");
    fourth.SaveSoldier(1, false);
    EXPECT_TRUE(Exists(kJournalFile));
    fourth.AddUniqueSoldierAndSave(Candidate("Cy"));
    EXPECT_FALSE(Exists(kJournalFile));
    aya->SetNickname("Aya 5");
    fourth.SaveSoldier(1, false);
    fourth.Save(true);
    EXPECT_FALSE(Exists(kJournalFile));
    auto& fifth = RestartStore();
    EXPECT_EQ(SummaryName(fifth, 1), "Aya 5");
    EXPECT_EQ(SummaryName(fifth, 3), "Cy");
}

// A journal that is damaged, hostile or of another generation of the index is ignored: the
// summaries are those of the index file, every soldier stays, and nothing throws.
TEST_F(UniqueSoldierStoreTest, ADamagedHostileOrOutOfDateJournalIsIgnored) {
    store().AddUniqueSoldierAndSave(Candidate("Aya"));
    const Json generation = store().ToJson().at("journalGeneration");
    UniqueSoldierIndexDataIndex good(1);
    good.SetNickname("Journal");
    Json summary = Json::object();
    good.WriteFields(summary);
    Json wrongKind = summary;
    wrongKind["level"] = "high";

    struct Case {
        const char* name;
        Json generation;
        Json entries;
    };
    const std::vector<Case> cases = {
        {"out of date", generation.get<std::int64_t>() - 1,
         Json::array({Json::array({1, summary})})},
        {"unknown soldier", generation, Json::array({Json::array({7, summary})})},
        {"not a pair", generation, Json::array({Json::array({1})})},
        {"id not a number", generation, Json::array({Json::array({"1", summary})})},
        {"summary of the wrong kind", generation, Json::array({Json::array({1, wrongKind})})},
        {"entries not a list", generation, Json::object()},
        {"no generation", nullptr, Json::array()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json data = {{"entries", c.entries}};
        if (!c.generation.is_null()) data["generation"] = c.generation;
        platform::SaveFile::SaveDocument(
            Json{{"data", data}, {"key", "unique_soldier_index_journal"}},
            platform::SaveSettings{kJournalFile, platform::EncryptionType::AES,
                                   SavePasswords::Current()});
        engine::LogCapture log;
        auto& again = RestartStore();
        EXPECT_EQ(SummaryName(again, 1), "Aya");
        EXPECT_EQ(again.CountOfSoldiers(), 1);
        EXPECT_TRUE(log.Contains("journal"));
    }
    // Bytes that are no save file at all.
    Write(kJournalFile, "not a save file");
    engine::LogCapture log;
    EXPECT_EQ(SummaryName(RestartStore(), 1), "Aya");
    EXPECT_TRUE(log.Contains("cannot be read"));

    // The well-formed journal of the index's generation is applied.
    platform::SaveFile::SaveDocument(
        Json{{"data", {{"generation", generation}, {"entries", {{1, summary}}}}},
             {"key", "unique_soldier_index_journal"}},
        platform::SaveSettings{kJournalFile, platform::EncryptionType::AES,
                               SavePasswords::Current()});
    EXPECT_EQ(SummaryName(RestartStore(), 1), "Journal");
}

// An index file of earlier builds (no journal generation) loads, takes journal writes and
// folds them in.
TEST_F(UniqueSoldierStoreTest, AnIndexFileOfEarlierBuildsLoadsAndSaves) {
    std::ifstream in(
        std::filesystem::path(SOLVANE_TEST_FIXTURES) / "save-old" / "unique_soldier_index.json",
        std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const Json old = platform::SaveFile::Decode(
        bytes,
        platform::SaveSettings{"unique_soldier_index.es3", platform::EncryptionType::None, ""});
    ASSERT_FALSE(old.at("data").contains("journalGeneration"));
    platform::SaveFile::SaveDocument(
        old, platform::SaveSettings{"unique_soldier_index.es3", platform::EncryptionType::AES,
                                    SavePasswords::Current()});
    // The soldier the index knows, with a file of its own.
    SavableUniqueSoldierData record(4);
    record.Setup();
    record.data->SetNickname("g6");
    record.Save(false);

    auto& again = RestartStore();
    ASSERT_EQ(again.CountOfSoldiers(), 1);
    EXPECT_EQ(SummaryName(again, 4), "g6");
    UniqueSoldierData* data = nullptr;
    ASSERT_TRUE(again.TryLoadSoldierData(4, data));
    data->SetNickname("g7");
    again.SaveSoldier(4, false);
    data->SetNickname("g8");
    again.SaveSoldier(4, false);
    EXPECT_TRUE(Exists(kJournalFile));
    auto& third = RestartStore();
    EXPECT_EQ(SummaryName(third, 4), "g8");
    EXPECT_EQ(third.NextUniqueId(), 5);
    EXPECT_TRUE(third.HasSophie());
}

// Processes killed at any write of soldiers' saves (whole index writes and journal writes) leave
// a folder whose summaries match the soldiers' own files.
TEST_F(UniqueSoldierStoreTest, KilledDuringJournalWritesLeavesSummariesMatchingTheSoldiers) {
    engine::LogCapture quiet;
    store().AddUniqueSoldierAndSave(Candidate("Aya"));
    store().AddUniqueSoldierAndSave(Candidate("Bo"));
    std::mt19937 rng(20261231);
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE("iteration " + std::to_string(i));
        const int killAt = std::uniform_int_distribution<int>(1, 40)(rng);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int calls = 0;
            platform::SaveFile::SetTestHook(
                [&calls, killAt](platform::SaveFileStage, const std::string&) {
                    if (++calls == killAt) ::raise(SIGKILL);
                });
            auto& child = RestartStore();
            for (int step = 0; step < 4; ++step) {
                const std::int32_t id = 1 + step % 2;
                UniqueSoldierData* data = nullptr;
                if (!child.TryLoadSoldierData(id, data)) ::_exit(2);
                // Its file and its summary change together.
                const int mark = 1000 * (i + 1) + step;
                data->lifeSpan = mark;
                data->SetNickname(std::to_string(mark));
                child.SaveSoldier(id, false);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE((WIFEXITED(status) && WEXITSTATUS(status) == 0) ||
                    (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));
        auto& again = RestartStore();
        ASSERT_EQ(again.CountOfSoldiers(), 2);
        for (std::int32_t id : {1, 2}) {
            UniqueSoldierData* data = nullptr;
            ASSERT_TRUE(again.TryLoadSoldierData(id, data));
            const int mark = static_cast<int>(data->lifeSpan);
            EXPECT_EQ(SummaryName(again, id),
                      mark == 60 ? std::string(id == 1 ? "Aya" : "Bo") : std::to_string(mark))
                << "soldier " << id;
        }
    }
}

// A journal write that fails keeps the summary's mark, as a whole write does.
TEST_F(UniqueSoldierStoreTest, AJournalWriteThatFailsKeepsItsSummaryMarks) {
    store().AddUniqueSoldierAndSave(Candidate("Aya"));
    UniqueSoldierData* data = nullptr;
    ASSERT_TRUE(store().TryLoadSoldierData(1, data));
    UniqueSoldierIndexData::Entry entry;
    ASSERT_TRUE(store().TryGetUniqueSoldierIndexDataIndex(1, entry));
    platform::SaveFile::SetTestHook([](platform::SaveFileStage stage, const std::string& name) {
        if (stage == platform::SaveFileStage::BeforeWrite && name == kJournalFile)
            throw platform::SaveCryptoError("cipher broke");
    });
    data->SetNickname("Ayana");
    {
        engine::LogCapture log;
        EXPECT_THROW(store().SaveSoldier(1, false), platform::SaveCryptoError);
    }
    EXPECT_TRUE(entry->IsDirty());
    platform::SaveFile::SetTestHook(nullptr);
    store().SaveSoldier(1, false);
    EXPECT_FALSE(entry->IsDirty());
    EXPECT_EQ(SummaryName(RestartStore(), 1), "Ayana");
}
