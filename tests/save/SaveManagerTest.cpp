/*
 * Starts a save manager on a test folder and checks the files, log lines and values it leaves.
 * Tests typically run OnGameStart once to get the full set of files, then change records or damage
 * files, and go on with Restart and a second OnGameStart to see what the next launch makes of
 * them. Repair from copies, transactions with their marker file and roll-back, taking over a
 * backup and reloading on the same manager are all checked this way. CountWrites tells how often a
 * file was written, Snapshot holds the bytes of the folder for comparison, and a SaveFile hook
 * brings about failures at a chosen stage.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "SaveTestFixture.h"
#include "save/BarData.h"
#include "save/BookData.h"
#include "save/OpaqueRecord.h"
#include "save/SavePasswords.h"
#include "save/UserData.h"
#include "save/VersionData.h"

using namespace solvane;
using platform::SaveFile;
using platform::SaveFileStage;

namespace {

// The files a first launch must leave, each with its .bac copy. The same list must be rewritten
// when a file of the old password turns up.
const std::vector<std::string> kSaveAllFiles = {"play.es3",
                                                "user.es3",
                                                "cached.es3",
                                                "config.es3",
                                                "version.es3",
                                                "analytics.es3",
                                                "book.es3",
                                                "consume.es3",
                                                "payment.es3",
                                                "limited.es3",
                                                "limited_boss.es3",
                                                "unique_soldier_index.es3",
                                                "unique_soldier_recruiting.es3",
                                                "bar.es3",
                                                "seasonal_shop.es3",
                                                "seasonMission.es3"};

// The settings for reading or writing a record's file directly through SaveFile, under the
// password that start-up tries as the current one.
platform::SaveSettings Current(const std::string& file) {
    return {file, platform::EncryptionType::AES, SavePasswords::Current()};
}

}  // namespace

class SaveManagerTest : public SaveTest {
protected:
    // Flips one bit of the middle byte and keeps the length, for example 0x41 becomes 0x61. The
    // ASSERT ends only this helper, not the test that called it.
    void Damage(const std::string& name) {
        std::string bytes = Read(name);
        ASSERT_FALSE(bytes.empty()) << name;
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x20);
        Write(name, bytes);
    }
    // A first launch with a named user, then a fresh manager as at the next start.
    void FirstLaunchWithUser(const std::string& userId) {
        // The user is saved with a copy, so user.es3.bac holds the id as well and can repair the
        // file. The manager left by Restart has not started yet: the test calls OnGameStart
        // itself.
        manager().OnGameStart();
        manager().user().userId = userId;
        manager().user().Save(true);
        Restart();
    }
};

TEST_F(SaveManagerTest, EmptyFolderIsAFirstLaunch) {
    engine::LogCapture log;
    std::vector<bool> raised;
    // Subscribed before OnGameStart, because the event is raised during that call. Its flag
    // matches the return value: true on a first launch.
    manager().onSaveDataLoaded.Subscribe(
        [&](SaveManager&, bool first) { raised.push_back(first); });
    EXPECT_TRUE(manager().OnGameStart());
    EXPECT_TRUE(log.Contains("First App Open: Initialize And Save All Data"));
    EXPECT_EQ(raised, std::vector<bool>{true});
    for (const auto& name : kSaveAllFiles) {
        EXPECT_TRUE(Exists(name)) << name;
        EXPECT_TRUE(Exists(name + ".bac")) << name;
    }
    // Being absent is right for these: the run record is not registered yet, and the marker exists
    // only while a commit is under way.
    for (const char* name : {"last.es3", "debug.es3", "one.es3", "in-transaction.es3"})
        EXPECT_FALSE(Exists(name)) << name;
    EXPECT_EQ(manager().version().value, engine::Application::version());
    EXPECT_TRUE(manager().IsAllLoaded());
    EXPECT_EQ(log.Errors(), 0);

    // The folder is now filled, so the second start reports no first launch. The same log capture
    // is still running and covers both starts.
    Restart();
    EXPECT_FALSE(manager().OnGameStart());
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(SaveManagerTest, FilesThatDoNotCountStillMeanAFirstLaunch) {
    // Each name is tried as the only file in the folder, so a true result shows that this name
    // alone does not count.
    for (const char* only : {"debug.es3", "one.es3", "in-transaction.es3", "notes.txt"}) {
        SCOPED_TRACE(only);
        for (const auto& name : Files()) std::filesystem::remove(PathOf(name));
        Write(only, "x");
        EXPECT_TRUE(Restart().OnGameStart());
    }
    // Any one counted file is enough for a later launch, even the silent one.
    for (const auto& name : Files()) std::filesystem::remove(PathOf(name));
    // The play and user files have to be readable here: they are vital, and start-up would throw
    // without them instead of returning false.
    SaveFile::Save("data", Json::object(), Current("last.es3"));
    SaveFile::Save("data", Json{{"userId", "X"}}, Current("user.es3"));
    SaveFile::Save("data", Json::object(), Current("play.es3"));
    engine::LogCapture log;  // the other records are missing: logged, started fresh
    EXPECT_FALSE(Restart().OnGameStart());
}

TEST_F(SaveManagerTest, DamagedUserFileIsRestoredFromItsBackup) {
    FirstLaunchWithUser("ABCDEFGH1234");
    Damage("user.es3");
    engine::LogCapture log;
    EXPECT_FALSE(manager().OnGameStart());
    EXPECT_EQ(manager().user().userId, "ABCDEFGH1234");
    EXPECT_TRUE(log.Contains("user.es3 のロードに失敗しました:\nErrorMessage:"));
    EXPECT_TRUE(log.Contains("復元を試みます..."));
    EXPECT_TRUE(
        log.Contains(".es3 ファイルのロードに失敗したため .es3.bac ファイルから復元しました."));
    // A repair that works is logged below the error level, so the texts above must not count as
    // errors.
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_FALSE(manager().fatalErrorOnLoad());
    // The repair puts the bytes of the copy in place of the damaged file; the two are equal again.
    EXPECT_EQ(Read("user.es3"), Read("user.es3.bac"));
}

TEST_F(SaveManagerTest, VitalFileBeyondRepairStopsStartAndAllWrites) {
    FirstLaunchWithUser("ABCDEFGH1234");
    Damage("play.es3");
    // With the copy in place start-up would repair the file; only without it does the damage
    // become fatal.
    std::filesystem::remove(PathOf("play.es3.bac"));
    try {
        manager().OnGameStart();
        FAIL() << "start-up went on";
    } catch (const SaveLoadFatalError& e) {
        const std::string text = e.what();
        // rfind with position 0 tests for a prefix. The text of the load error follows it and can
        // vary, so the end of the message is looked for separately.
        EXPECT_EQ(text.rfind("致命的なセーブデータ Play のロードが失敗しました\nplay.es3 "
                             "のロードに失敗しました:",
                             0),
                  0u)
            << text;
        EXPECT_NE(text.find("復元に失敗しました:復元ファイルが存在しません."), std::string::npos)
            << text;
    }
    // The flag outlasts the exception, and the refusals below depend on it.
    EXPECT_TRUE(manager().fatalErrorOnLoad());

    // Encryption uses a random salt and nonce, so writing even unchanged values gives other bytes.
    // Equal bytes below therefore mean that the file was not written, and different bytes that it
    // was.
    const auto before = Snapshot();
    engine::LogCapture log;
    manager().SaveAll(true);
    manager().SavePlayAndCacheData(true);
    // SaveAll and SavePlayAndCacheData log one skip line each.
    EXPECT_EQ(log.Count(engine::LogType::Log), 2);
    EXPECT_TRUE(log.Contains(SaveManager::kFatalSkipMessage));
    EXPECT_FALSE(manager().SaveIfCan(SaveDataType::Play, true));
    // The user record is refused as well, though only play.es3 was damaged.
    EXPECT_FALSE(manager().SaveIfCan(SaveDataType::User, true));
    // Saving directly on a record must be stopped too, not only the calls that go through the
    // manager.
    manager().user().Save(true);
    manager().Record(SaveRecordSlot::play).Save(false);
    {
        // The third way to write is the queue: the commit must not write the user file either.
        auto t = manager().Transaction();
        manager().user().Save(false);
        t.Commit();
    }
    manager().SaveAllIfCan(false);
    const auto after = Snapshot();
    EXPECT_EQ(after.at("play.es3"), before.at("play.es3"));
    EXPECT_EQ(after.at("user.es3"), before.at("user.es3"));
    EXPECT_EQ(after.at("user.es3.bac"), before.at("user.es3.bac"));
    // The skipped writes asked for copies, so this also shows that no copy of an unloaded record
    // was made.
    EXPECT_FALSE(after.contains("play.es3.bac"));
    // The other records are still written by SaveAllIfCan.
    EXPECT_NE(after.at("config.es3"), before.at("config.es3"));
}

TEST_F(SaveManagerTest, MissingVitalFileWithoutBackupIsFatalForUserFirst) {
    FirstLaunchWithUser("ABCDEFGH1234");
    std::filesystem::remove(PathOf("user.es3"));
    std::filesystem::remove(PathOf("user.es3.bac"));
    try {
        manager().OnGameStart();
        FAIL();
    } catch (const SaveLoadFatalError& e) {
        // The whole message can be compared here, because a missing file adds no load error text
        // that could vary, as a damaged one does.
        EXPECT_EQ(std::string(e.what()),
                  "致命的なセーブデータ User のロードが失敗しました\nuser.es3 "
                  "は存在しません.\n復元を試みます...\n"
                  "復元に失敗しました:復元ファイルが存在しません.");
    }
}

TEST_F(SaveManagerTest, NonVitalFilesStartFreshLoudOrSilent) {
    manager().OnGameStart();
    // A first launch does not write last.es3, so it is made by hand before it can be damaged.
    SaveFile::Save("data", Json{{"x", 1}}, Current("last.es3"));
    Restart();
    for (const char* name : {"bar.es3", "last.es3"}) {
        // Both files lose their copy as well, so neither can be repaired and both records must
        // start fresh.
        Damage(name);
        std::filesystem::remove(PathOf(std::string(name) + ".bac"));
    }
    engine::LogCapture log;
    EXPECT_FALSE(manager().OnGameStart());
    // Both errors belong to bar.es3. The damaged last.es3 is replaced without a line that names
    // it.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(log.Contains("bar.es3 のロードに失敗しました:"));
    EXPECT_TRUE(
        log.Contains("Bar "
                     "のロードが失敗しましたが致命的なデータではないため新規ファイルとしてゲームを"
                     "正常起動します."));
    EXPECT_FALSE(log.Contains("last.es3"));
    EXPECT_FALSE(log.Contains("LastFocus"));
    EXPECT_EQ(manager().Get<BarData>(SaveRecordSlot::bar).ToJson(), BarData().ToJson());  // fresh
    EXPECT_FALSE(manager().fatalErrorOnLoad());
}

TEST_F(SaveManagerTest, FilesOfTheOldPasswordAreAllRewritten) {
    platform::SaveSecrets::Set("TestPhr4se",
                               platform::SaveSecrets::OldTables{"0123456789", "abcdefghij"});
    manager().OnGameStart();
    // The copies are removed so that a .bac file found at the end must come from the second start.
    for (const auto& name : Files())
        if (name.ends_with(".bac")) std::filesystem::remove(PathOf(name));
    const std::string oldPassword = *SavePasswords::Old();
    const Json book =
        Json::parse(R"({"monsterIndex2page": [[5, {"defeatSize": 2, "found": true}]]})");
    // Only this one file gets the old password. That is enough for the next start to rewrite all
    // the listed files, not just this one.
    SaveFile::Save("data", book, {"book.es3", platform::EncryptionType::AES, oldPassword});
    const auto before = Snapshot();

    Restart().OnGameStart();
    for (const auto& name : kSaveAllFiles) {
        SCOPED_TRACE(name);
        // Different bytes show a write even where the values stayed the same, since each
        // encryption is salted anew.
        EXPECT_NE(Read(name), before.at(name));  // rewritten
        EXPECT_NO_THROW(SaveFile::Load("data", Current(name)));
        EXPECT_EQ(Exists(name + ".bac"), name == "version.es3");  // only the stamp asks for a copy
    }
    // The contents written under the old password come through the rewrite unchanged.
    EXPECT_EQ(SaveFile::Load("data", Current("book.es3")), book);
}

TEST_F(SaveManagerTest, RunRecordRegistration) {
    manager().OnGameStart();
    // With no run record registered there is nothing to write: the call returns false and creates
    // no file.
    EXPECT_FALSE(manager().SaveIfCan(SaveDataType::One, true));
    EXPECT_FALSE(Exists("one.es3"));

    OpaqueRecord one("one");
    one.Setup();
    manager().RegisterOnePlayData(&one);
    // Registering the same record twice must leave a single entry, which the count below checks.
    manager().RegisterOnePlayData(&one);
    EXPECT_TRUE(manager().HasOneData());
    EXPECT_EQ(std::count_if(manager().type2data().begin(), manager().type2data().end(),
                            [](const auto& e) { return e.first == SaveDataType::One; }),
              1);
    // Once registered, the run record is part of SaveAll, although a first launch leaves it out.
    manager().SaveAll(true);
    EXPECT_TRUE(Exists("one.es3"));
    EXPECT_TRUE(Exists("one.es3.bac"));

    manager().UnRegisterOnePlayData();
    EXPECT_FALSE(manager().HasOneData());
    // Find goes back to null, and SaveIfCan to false, as before the registration.
    EXPECT_EQ(manager().Find(SaveDataType::One), nullptr);
    EXPECT_FALSE(manager().SaveIfCan(SaveDataType::One, true));
}

// --- the transaction ---

TEST_F(SaveManagerTest, TransactionWritesEachQueuedRecordOnceAtTheCommit) {
    manager().OnGameStart();
    // Counting starts here, after the first launch has written its files. The result is a
    // reference, so it keeps up with later writes.
    auto& writes = CountWrites();
    auto& user = manager().user();
    auto& config = manager().Record(SaveRecordSlot::config);
    {
        auto t = manager().Transaction();
        user.Save(false);
        config.Save(false);
        user.Save(false);
        user.Save(true);  // upgraded: moves to the end of the queue and gets a copy
        config.Save(false);
        // Five saves have been asked for so far, and none has touched the disk.
        EXPECT_TRUE(writes.empty());
        t.Commit();
        // Only the first commit acts. The second one, Dispose and the end of the scope must
        // neither write again nor lower the depth below 0.
        t.Commit();
        t.Dispose();
    }
    EXPECT_EQ(manager().transactionDepth(), 0);
    EXPECT_EQ(writes["user.es3"], 1);
    EXPECT_EQ(writes["config.es3"], 1);
    EXPECT_EQ(writes["user.es3.bac"], 1);
    EXPECT_EQ(writes.count("config.es3.bac"), 0u);
    // The marker was written once for the whole commit and removed at its end.
    EXPECT_EQ(writes["in-transaction.es3"], 1);
    EXPECT_FALSE(Exists("in-transaction.es3"));
    EXPECT_EQ(Read("user.es3"), Read("user.es3.bac"));
}

TEST_F(SaveManagerTest, NestedTransactionsOnlyTheOutermostEndActs) {
    manager().OnGameStart();
    auto& writes = CountWrites();
    auto& user = manager().user();
    auto& book = manager().Record(SaveRecordSlot::book);

    {  // an inner commit writes nothing; the outer commit writes both levels' saves
        auto outer = manager().Transaction();
        user.Save(false);
        {
            auto inner = manager().Transaction();
            book.Save(false);
            inner.Commit();
        }
        EXPECT_TRUE(writes.empty());
        // The inner commit only took the depth from 2 to 1; the saves stay queued until it reaches
        // 0.
        EXPECT_EQ(manager().transactionDepth(), 1);
        outer.Commit();
    }
    EXPECT_EQ(writes["user.es3"], 1);
    EXPECT_EQ(writes["book.es3"], 1);

    writes.clear();
    {  // an outer end without commit discards what the inner level committed
        // This outer transaction ends with its scope and without a commit, which drops both queued
        // saves.
        auto outer = manager().Transaction();
        user.Save(true);
        {
            auto inner = manager().Transaction();
            book.Save(true);
            inner.Commit();
        }
    }
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(manager().transactionDepth(), 0);
    // The queue is gone: a later transaction does not write the discarded saves.
    {
        // Committing an empty queue writes nothing at all, not even the marker, which CountWrites
        // would have counted.
        auto t = manager().Transaction();
        t.Commit();
    }
    EXPECT_TRUE(writes.empty());
}

TEST_F(SaveManagerTest, EndWithoutBeginIsLoggedAndResets) {
    manager().OnGameStart();
    engine::LogCapture log;
    manager().TransactionEnd(true);
    EXPECT_TRUE(log.Contains("TransactionStartなしでTransactionEndが呼ばれています。"));
    // The depth must come out as 0 and not -1, so that the next save is written straight away.
    EXPECT_EQ(manager().transactionDepth(), 0);
    auto& writes = CountWrites();
    manager().user().Save(false);  // written at once: no transaction open
    EXPECT_EQ(writes["user.es3"], 1);
}

// A commit that fails half-way is undone at once: the files it had already rewritten are back,
// the marker and the copies are gone, and a record first written in it keeps its file.
TEST_F(SaveManagerTest, FailedCommitRollsBackAtOnce) {
    manager().OnGameStart();
    OpaqueRecord one("one");
    one.Setup();
    manager().RegisterOnePlayData(&one);
    const auto before = Snapshot();

    manager().user().userName = "changed";
    bool failed = false;  // one failure: the roll-back itself gets through
    // The queue runs in the order one, config, user. By the time the user file is about to be put
    // in place, the first two have been rewritten, so there is something to undo.
    SaveFile::SetTestHook([&failed](SaveFileStage stage, const std::string& name) {
        if (stage == SaveFileStage::BeforeRename && name == "user.es3" && !failed) {
            failed = true;
            throw platform::SaveFileError("disk full");
        }
    });
    {
        auto t = manager().Transaction();
        one.Save(false);
        manager().Record(SaveRecordSlot::config).Save(true);
        manager().user().Save(true);
        // The roll-back does not hide the failure: the caller still gets the exception.
        EXPECT_THROW(t.Commit(), platform::SaveFileError);
    }
    SaveFile::SetTestHook(nullptr);
    // Shows that the hook really fired; without it the checks below could pass for a commit that
    // never got that far.
    EXPECT_TRUE(failed);
    EXPECT_EQ(manager().transactionDepth(), 0);
    const auto after = Snapshot();
    EXPECT_FALSE(after.contains("in-transaction.es3"));
    for (const auto& [name, bytes] : after)
        EXPECT_FALSE(name.ends_with(".transaction.bac")) << name;
    // The same bytes as before mean that the old file was put back, since writing the old values
    // again would give other bytes.
    EXPECT_EQ(after.at("config.es3"), before.at("config.es3"));
    EXPECT_EQ(after.at("user.es3"), before.at("user.es3"));
    EXPECT_FALSE(after.contains("one.es3"));  // made by the failed commit: removed with it
    EXPECT_FALSE(after.contains("one.es3.bac"));
}

// A process killed in the middle of a commit is rolled back at the next start.
TEST_F(SaveManagerTest, CommitInterruptedByACrashIsRolledBackAtTheNextStart) {
    FirstLaunchWithUser("BEFORE000001");
    manager().OnGameStart();
    // Taken after the start, because start-up writes the version stamp each time.
    const auto before = Snapshot();

    // The child gets its own copy of the manager in memory but works in the same save folder. What
    // it changes in its records never reaches the parent; only its files do.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        OpaqueRecord one("one");
        one.Setup();
        manager().RegisterOnePlayData(&one);
        // Dies after the marker and two of the three files, before the last file is in place.
        SaveFile::SetTestHook([](SaveFileStage stage, const std::string& name) {
            // _exit runs no destructors, so the open transaction gets no chance to roll back, just
            // as in a real crash.
            if (stage == SaveFileStage::BeforeRename && name == "user.es3") ::_exit(7);
        });
        auto t = manager().Transaction();
        one.Save(true);
        manager().Record(SaveRecordSlot::config).Save(false);
        manager().user().userId = "AFTER0000002";
        manager().user().Save(true);
        // If the hook does not fire, the child goes on to exit with 0, and the parent's check for
        // 7 fails.
        t.Commit();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 7);
    // These three checks make sure the crash came half-way: the marker and a copy are there, and
    // config.es3 already has its new bytes.
    ASSERT_TRUE(Exists("in-transaction.es3"));
    ASSERT_TRUE(Exists("config.es3.transaction.bac"));
    ASSERT_NE(Read("config.es3"), before.at("config.es3"));

    // A fresh manager has to get its values from the folder, as after a real crash.
    Restart();
    EXPECT_FALSE(manager().OnGameStart());
    EXPECT_EQ(manager().user().userId, "BEFORE000001");
    EXPECT_FALSE(Exists("in-transaction.es3"));
    for (const auto& name : Files()) EXPECT_FALSE(name.ends_with(".transaction.bac")) << name;
    for (const char* name : {"config.es3", "user.es3"})
        EXPECT_EQ(Read(name), before.at(name)) << name;
    EXPECT_FALSE(Exists("one.es3"));  // first written in that commit: removed with it
}

TEST_F(SaveManagerTest, RollBackIgnoresABareSuffixName) {
    manager().OnGameStart();
    // Cutting the suffix off this name leaves an empty file name, so there is no file to restore;
    // the entry is just deleted.
    Write(".transaction.bac", "junk");
    // The marker is plain JSON, and its presence is what makes the next start roll back.
    Write("in-transaction.es3", "{\"data\":true}");
    Restart();
    EXPECT_NO_THROW(manager().OnGameStart());
    EXPECT_FALSE(Exists("in-transaction.es3"));
    EXPECT_FALSE(Exists(".transaction.bac"));
}

TEST_F(SaveManagerTest, BackupRecordsReplaceAllButTheLocalOnes) {
    manager().OnGameStart();
    manager().user().userName = "local";
    // The addresses are kept to check later that these two records stay the same objects, not
    // merely equal ones.
    SavableBase* last = &manager().Record(SaveRecordSlot::last);
    SavableBase* debug = &manager().Record(SaveRecordSlot::debug);
    OpaqueRecord one("one");
    one.Setup();
    manager().RegisterOnePlayData(&one);

    BackupRecords backup;
    auto user = std::make_unique<UserData>();  // as read from a backup: not set up
    user->userName = "from backup";
    backup[SaveRecordSlot::user] = std::move(user);
    auto bar = std::make_unique<BarData>();
    bar->visitCount = 3;
    // The pointer is taken before the record is moved away, to show that the manager adopts this
    // very object and does not copy its values.
    SavableBase* barRecord = bar.get();
    backup[SaveRecordSlot::bar] = std::move(bar);
    manager().OverrideByBackupData(std::move(backup));

    EXPECT_EQ(manager().user().userName, "from backup");
    // Taking over the backup also sets the record up; otherwise the SaveAll below could not write
    // it.
    EXPECT_TRUE(manager().user().isSetup());
    EXPECT_EQ(&manager().Record(SaveRecordSlot::bar), barRecord);
    EXPECT_TRUE(manager().Get<BookData>(SaveRecordSlot::book).Pages().empty());  // missing: fresh
    EXPECT_EQ(&manager().Record(SaveRecordSlot::last), last);
    EXPECT_EQ(&manager().Record(SaveRecordSlot::debug), debug);
    // The run record belongs to the replaced state, so its registration ends here.
    EXPECT_EQ(manager().Find(SaveDataType::One), nullptr);
    EXPECT_EQ(manager().Find(SaveDataType::Bar), barRecord);
    EXPECT_TRUE(manager().IsAllLoaded());

    manager().SaveAll(true);
    // The restart shows that the adopted records reached the disk and did not only live in memory.
    EXPECT_EQ(Restart().OnGameStart(), false);
    EXPECT_EQ(manager().user().userName, "from backup");
    EXPECT_EQ(static_cast<std::int32_t>(manager().Get<BarData>(SaveRecordSlot::bar).visitCount), 3);
}

// A marker left behind in this run (its roll-back failed) is rolled back by the next begin
// before the copies it needs are deleted.
TEST_F(SaveManagerTest, BeginRollsBackALeftOverMarkerFirst) {
    manager().OnGameStart();
    const std::string before = Read("config.es3");
    SaveFile::CopyFile("config.es3", "config.es3.transaction.bac");
    // SaveImpl writes at once. With the copy of the old file and the marker, this builds the state
    // that a failed roll-back leaves.
    manager().Record(SaveRecordSlot::config).SaveImpl(false);
    SaveFile::Save("data", true, {"in-transaction.es3", platform::EncryptionType::None, ""});
    ASSERT_NE(Read("config.es3"), before);

    { auto t = manager().Transaction(); }
    // The transaction above queued nothing and did not commit, so the old bytes can only come from
    // the roll-back at its begin.
    EXPECT_EQ(Read("config.es3"), before);
    EXPECT_FALSE(Exists("in-transaction.es3"));
    EXPECT_FALSE(Exists("config.es3.transaction.bac"));
}

// A reload of the main scene runs the start-up again on the same manager: what changed and was
// not saved yet is saved first, so the re-read loses nothing, and only what changed is written.
TEST_F(SaveManagerTest, AReloadKeepsWhatWasNotSavedAndWritesOnlyThat) {
    FirstLaunchWithUser("RELOAD000001");
    manager().OnGameStart();
    manager().user().userName = "changed, not saved";
    auto& bar = manager().Get<BarData>(SaveRecordSlot::bar);
    bar.visitCount = 4;
    bar.Save(false);  // saved already: nothing more to write
    OpaqueRecord one("one");
    one.Setup();
    one.FromJson(Json{{"depth", 3}});
    one.Save(true);
    manager().RegisterOnePlayData(&one);
    // Changed after its save: the file holds 3 and the record 12, so it counts as unsaved.
    one.FromJson(Json{{"depth", 12}});

    auto& writes = CountWrites();
    EXPECT_EQ(manager().SaveChangedRecords(), 2);  // the user and the run records
    EXPECT_EQ(writes["user.es3"], 1);
    EXPECT_EQ(writes["one.es3"], 1);
    EXPECT_EQ(writes["bar.es3"], 0);
    // The first call brought the files up to date, so a second one finds nothing to write.
    EXPECT_EQ(manager().SaveChangedRecords(), 0);
    manager().UnRegisterOnePlayData();

    manager().user().userName = "changed again";
    // Clearing also drops the zero entry that looking up bar.es3 added above; the loop below would
    // fail on that name.
    writes.clear();
    // The same manager starts again without Restart. It saves the changed name before it reads the
    // files, or the old name would come back.
    EXPECT_FALSE(manager().OnGameStart());
    EXPECT_EQ(manager().user().userName, "changed again");
    EXPECT_EQ(manager().user().userId, "RELOAD000001");
    EXPECT_EQ(static_cast<std::int32_t>(manager().Get<BarData>(SaveRecordSlot::bar).visitCount), 4);
    // The user record, and the version stamp every start-up writes.
    for (const auto& [file, count] : writes)
        EXPECT_TRUE(file.starts_with("user.es3") || file.starts_with("version.es3"))
            << file << " written at the reload";
    // A record that never had a file gets none from the reload.
    EXPECT_FALSE(Exists("last.es3"));

    Restart();
    EXPECT_FALSE(manager().OnGameStart());
    EXPECT_EQ(manager().user().userName, "changed again");
    OpaqueRecord reread("one");
    reread.Setup();
    reread.Load(false);
    // Read from disk by a separate record: 12 shows that the later value was written, not the 3
    // saved first.
    EXPECT_EQ(reread.ToJson().value("depth", 0), 12);
}

// A restore takes over the records and writes them: the reload after it reads the restored
// records, and a flow that failed half-way drops its unsaved changes so the reload goes back to
// the records as saved.
TEST_F(SaveManagerTest, AReloadAfterARestoreOrAFailedFlowReadsTheFilesAsSaved) {
    FirstLaunchWithUser("RESTORE00001");
    manager().OnGameStart();
    BackupRecords backup;
    auto user = std::make_unique<UserData>();
    user->userId = "RESTORED0002";
    user->userName = "from backup";
    backup[SaveRecordSlot::user] = std::move(user);
    manager().OverrideByBackupData(std::move(backup));
    manager().SaveAll(true);
    // Once saved, the adopted records count as unchanged, so a reload has nothing to write over
    // them.
    EXPECT_EQ(manager().SaveChangedRecords(), 0);
    EXPECT_FALSE(manager().OnGameStart());
    EXPECT_EQ(manager().user().userId, "RESTORED0002");
    EXPECT_EQ(manager().user().userName, "from backup");

    manager().user().userName = "half-done";
    // After this the changed name no longer counts as unsaved, so 0 records are written and the
    // reload reads "from backup" from the file.
    manager().DropUnsavedChanges();
    EXPECT_EQ(manager().SaveChangedRecords(), 0);
    EXPECT_FALSE(manager().OnGameStart());
    EXPECT_EQ(manager().user().userName, "from backup");
    // Only that one reload drops them.
    manager().user().userName = "kept";
    // The drop ended with the reload before, so this change is saved first again and survives.
    EXPECT_FALSE(manager().OnGameStart());
    EXPECT_EQ(manager().user().userName, "kept");
}
