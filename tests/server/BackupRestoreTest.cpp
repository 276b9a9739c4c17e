// The cloud backup and restore use case over the working client and the embedded backend: one
// upload for backups asked for together, the one-day rule, the legacy records and the soldier
// files a restored index does not know.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/screens/Screens.h"
#include "app/usecases/UseCase_BackupAndRestore.h"
#include "engine/GameObject.h"
#include "engine/TaskScheduler.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "masterdata/GameConfig.h"
#include "platform/SecureKeyStore.h"
#include "platform/backend/EmbeddedBackend.h"
#include "save/BookData.h"
#include "save/PlayData.h"
#include "save/SavableUniqueSoldierData.h"
#include "save/SaveFileUtils.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UserData.h"
#include "screens/dialogs/DataTransferScreens.h"
#include "server/BackendServerManager.h"
#include "server/BackupFixture.h"

namespace solvane {
namespace {

using platform::BackendOp;

// Adds the globals and the use case that a backup or restore needs on top of the fixture. The
// tests switch accounts on one server manager and one save, so a single process plays both the old
// and the new device.
class BackupRestoreTest : public testing::BackupFixture {
protected:
    void SetUp() override {
        BackupFixture::SetUp();
        Mgr::SetServer(server_.get());
        keys_.emplace();
        engine::Service<platform::SecureKeyStore>::Set(&*keys_);
    }
    void TearDown() override {
        // Tasks go first, while the use case and server they may refer to still exist. The global
        // server pointer is cleared before the base class destroys the server behind it.
        engine::TaskScheduler::Reset();
        engine::Service<platform::SecureKeyStore>::Clear(&*keys_);
        useCase_.reset();
        Mgr::SetServer(nullptr);
        BackupFixture::TearDown();
    }
    // Logs in as the save's user (a new account when it has none).
    void LogInAs(const std::string& customId) {
        // Drops the previous account's login, so one test can move between accounts.
        server_->ForgetCredentials();
        save_->user().userId = customId;
        const auto [code, payload] = Await(server_->LoginAsync(false));
        ASSERT_EQ(code, 0);
        // Copied into the session by hand, because the helpers below take the player id from
        // there. A test must therefore log in before it calls SetLastRestore.
        SessionData::Current().backendPlayerId = payload.playerId;
        ASSERT_EQ(Await(server_->FetchServerTimeAsync()), 0);
    }
    // Writes straight into the backend's storage, past the wrapper: no frame is needed and nothing
    // is added to `sent`. It takes text, not a number, so a test can also store a value that does
    // not parse.
    void SetLastRestore(const std::string& ticks) {
        ASSERT_TRUE(client_->inner->PutUserData("dev-title", SessionData::Current().backendPlayerId,
                                                "lastRestoreTicks", ticks));
    }
    UseCase_BackupAndRestore& useCase() { return *useCase_; }
    // A first account's data transfer: its records (magic keys `magicKey`) backed up by hand
    // and a key issued.
    struct Transfer {
        std::string player;
        std::string customId;
        std::optional<std::string> key;
    };
    // Leaves the first account logged in and its records in the save. Callers change both before
    // restoring, otherwise a match could come from what was left behind.
    Transfer MakeTransfer(int32_t magicKey) {
        Transfer t;
        LogInAs("");
        t.player = SessionData::Current().backendPlayerId;
        // Read after the login, since LogInAs has just overwritten the id in the save.
        t.customId = save_->user().userId;
        save_->Get<PlayData>(SaveRecordSlot::play).magicKey = magicKey;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this method
        // returns a Transfer. Callers check the key themselves before they use it.
        EXPECT_TRUE(Await(useCase().BackupAsync(true)).first);
        const auto [code, key] = Await(server_->IssueBackupKeyAsync());
        EXPECT_TRUE(code.IsSuccess());
        t.key = key;
        return t;
    }

    std::optional<platform::SecureKeyStore> keys_;
    std::unique_ptr<UseCase_BackupAndRestore> useCase_ =
        std::make_unique<UseCase_BackupAndRestore>();
};

TEST_F(BackupRestoreTest, TwoAutomaticBackupsAtOnceUploadOnceAndShareTheOutcome) {
    LogInAs("");
    std::optional<std::pair<bool, TarvoServerCode>> first, second;
    // Captures nothing: the task and the reference are parameters, which the coroutine keeps in
    // its own frame. The optional behind the reference must outlive the coroutine.
    auto run = [](engine::Task<std::pair<bool, TarvoServerCode>> t,
                  std::optional<std::pair<bool, TarvoServerCode>>& o) -> engine::Task<> {
        o = co_await t;
    };
    // Both backups are asked for before a frame runs, so the second call comes while the first is
    // unfinished. Awaiting them in turn would not test sharing.
    engine::Task<> a = run(useCase().BackupAsync(false), first);
    engine::Task<> b = run(useCase().BackupAsync(false), second);
    // Bounded to 60 frames, so a backup that does not finish fails the assertion below and does
    // not hang the test.
    for (int i = 0; i < 60 && !(first && second); ++i) Frame();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->first);
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(client_->Count(BackendOp::InitiateFileUploads), 1);

    // Logged out: the upload is reported failed, not done.
    server_->ForgetCredentials();
    // Asked after the shared upload has ended, so it must report its own outcome and not repeat
    // the earlier success.
    const auto failed = Await(useCase().BackupAsync(false));
    EXPECT_FALSE(failed.first);
    EXPECT_EQ(failed.second, TarvoServerCode::NotLogin());
}

TEST_F(BackupRestoreTest, TheLastRestoreDateAllowsOneRestoreADay) {
    LogInAs("");
    // Puts an automatic backup file in place, so the allowed cases have something to restore.
    ASSERT_TRUE(Await(useCase().BackupAsync(false)).first);
    const int64_t now = server_->serverTimeNow().Ticks();
    const int64_t hour = TimeSpan::TicksPerHour;
    struct Case {
        const char* what;
        std::optional<int64_t> stored;  // none: never restored
        bool restores;
    };
    // The limits are tried an hour to each side of 24, so time passing during the loop cannot flip
    // a case. The largest date needs its own rule: now minus that date is negative, which is less
    // than a day, yet the restore must go through.
    const Case cases[] = {{"23 hours ago", now - 23 * hour, false},
                          {"25 hours ago", now - 25 * hour, true},
                          {"the largest date", DateTime::MaxValue.Ticks(), true},
                          {"never", std::nullopt, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLastRestore(c.stored ? std::to_string(*c.stored) : "");
        const auto result = Await(useCase().ExecuteFileRestoreAsync(true, false));
        EXPECT_EQ(result.IsSuccess(), c.restores);
        EXPECT_EQ(result.restoreDayNotAcceptable, !c.restores);
        // The stored date is reported for refused and allowed restores alike.
        if (c.stored) {
            EXPECT_EQ(result.restoreDate.Ticks(), *c.stored);
        }
        if (!c.restores) {
            EXPECT_EQ(result.ErrorTexts().first, "restore-failed-msg-date");
        }
    }
    SetLastRestore("abc");
    // A date that does not parse is an error of its own, not treated as an account that has never
    // restored.
    EXPECT_EQ(Await(useCase().ExecuteFileRestoreAsync(true, false)).errorCode.value(), 1284);
    // A manual restore of an account with automatic backups only: no file, no legacy data.
    SetLastRestore("");
    // The automatic file from the start of the test still exists, so this also shows that a manual
    // restore does not fall back to it.
    const auto missing = Await(useCase().ExecuteFileRestoreAsync(true, true));
    EXPECT_EQ(missing.errorCode.value(), 100009);
    EXPECT_EQ(missing.ErrorTexts(),
              (std::pair<std::string, std::string>{"restore-failed-msg", "BackupFileNotFound"}));
}

TEST_F(BackupRestoreTest, ATransferRestoresOnAnotherAccountAndDropsSoldierFilesTheIndexLacks) {
    const Transfer transfer = MakeTransfer(41);
    const std::string& ownerPlayer = transfer.player;
    const std::string& ownerId = transfer.customId;
    const std::optional<std::string> key = transfer.key;
    ASSERT_TRUE(key);

    // The new device: its own account, other records and a soldier file of its own.
    save_->Get<PlayData>(SaveRecordSlot::play).magicKey = 3;
    LogInAs("");
    const std::string stale = SavableUniqueSoldierData::GetPath(77);
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the restore starts.
    std::ofstream(folder_.path() / stale) << "{}";

    ASSERT_TRUE(Await(useCase().RestoreAsync(ownerPlayer, *key, true, true)));
    EXPECT_EQ(save_->user().userId, ownerId);
    EXPECT_EQ(static_cast<int32_t>(save_->Get<PlayData>(SaveRecordSlot::play).magicKey), 41);
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / stale));
    // The restore was asked for while logged in as the second account; afterwards the session must
    // belong to the owner of the backup.
    EXPECT_EQ(SessionData::Current().backendPlayerId, ownerPlayer);
    EXPECT_TRUE(server_->isLoggedIn());
    // The restore is stamped: the same day refuses a second one.
    const auto again = Await(useCase().ExecuteFileRestoreAsync(true, true));
    EXPECT_TRUE(again.restoreDayNotAcceptable);
    // What a new launch reads is what was restored.
    SaveManager reread;
    // A second manager reads the files afresh, so values held only in memory by the first would
    // not pass. The global must point back to `save_` before `reread` goes out of scope.
    Mgr::SetSave(&reread);
    reread.OnGameStart();
    EXPECT_EQ(reread.user().userId, ownerId);
    Mgr::SetSave(save_.get());
}

TEST_F(BackupRestoreTest, AnAccountThatMayRestoreAtWillKeepsItsLargestDate) {
    const Transfer transfer = MakeTransfer(5);
    ASSERT_TRUE(transfer.key);
    // Stored for the first account, whose backup is restored below, not for the account that asks
    // for the restore.
    ASSERT_TRUE(client_->inner->PutUserData("dev-title", transfer.player, "lastRestoreTicks",
                                            std::to_string(DateTime::MaxValue.Ticks())));
    LogInAs("");
    ASSERT_TRUE(Await(useCase().RestoreAsync(transfer.player, *transfer.key, false, true)));
    // An ordinary account would now carry today's date and be refused. Here the largest date must
    // survive, which is why the next restore succeeds on the same day.
    EXPECT_EQ(Await(server_->FetchLastRestoreDate()).second, DateTime::MaxValue);
    EXPECT_TRUE(Await(useCase().ExecuteFileRestoreAsync(true, false)).IsSuccess());
}

TEST_F(BackupRestoreTest, AnAccountOfTheOldReleasesRestoresItsSixRecordsAndTheRestStartsFresh) {
    LogInAs("");
    const std::string player = SessionData::Current().backendPlayerId;
    // Stores a record as unencrypted JSON under its own key in the player's data. The ASSERT
    // inside leaves only the lambda.
    auto legacy = [&](const char* key, SavableBase& record) {
        ASSERT_TRUE(client_->inner->PutUserData(
            "dev-title", player, key,
            SaveFileUtils::ToJson(record, platform::EncryptionType::None)));
    };
    UserData user;
    // Setup runs before the fields are filled in, so it cannot overwrite the test's values.
    user.Setup();
    user.userId = "LEGACYUSERID";
    PlayData play;
    play.Setup();
    play.magicKey = 12;
    legacy("user", user);
    legacy("play", play);
    // With "user" and "play" this makes five of the six records. "cached" is held back, so the
    // first attempt must fail as a whole with 100010 even though the other five are present.
    for (const char* key : {"one", "config", "version"})
        ASSERT_TRUE(client_->inner->PutUserData("dev-title", player, key, R"({"data": {}})"));
    EXPECT_EQ(Await(useCase().ExecuteRestoreFromPlayerDataAsync()).value(), 100010)
        << "the cached record is missing";
    ASSERT_TRUE(client_->inner->PutUserData("dev-title", player, "cached", R"({"data": {}})"));
    save_->Get<BookData>(SaveRecordSlot::book).Save(true);
    // This account has no uploaded backup file, so success here means that the restore fell back
    // to the player's data.
    const auto result = Await(useCase().ExecuteFileRestoreAsync(false, false));
    ASSERT_TRUE(result.IsSuccess()) << result.errorCode.ToVerboseString();
    EXPECT_EQ(save_->user().userId, "LEGACYUSERID");
    EXPECT_EQ(static_cast<int32_t>(save_->Get<PlayData>(SaveRecordSlot::play).magicKey), 12);
}

TEST_F(BackupRestoreTest, TheRestoreScreenStartsARestoreWithWhatThePlayerTyped) {
    BuildDataTransferScreens(engine::GameObject::Create("TransferRoot")->transform());
    auto* restoreScreen = engine::Object::FindObjectOfType<RestoreDataUI>(true);
    ASSERT_TRUE(restoreScreen);
    RestoreDataUI& screen = *restoreScreen;
    // Registers a plain pointer, so the test has to clear it again at its end.
    Screens::Set<IRestoreDataUI>(&screen);
    struct Restore {
        std::string id, key;
    };
    std::vector<Restore> asked;
    screen.Setup();
    screen.OnRestore = [&](std::string id, std::string key) { asked.push_back({id, key}); };
    screen.Show();
    // Pressed before anything is typed: the screen still reports the press, with both texts empty.
    screen.OnClickRestore();
    screen.Type("  P1 ", "KEY");
    screen.OnClickRestore();
    // Shown again: the id input is empty, the key keeps what was typed.
    screen.Hide();
    screen.Show();
    screen.OnClickRestore();
    ASSERT_EQ(asked.size(), 3u);
    // One row for each press: untouched, typed, shown again. The spaces around "P1" come through,
    // so the screen does not trim its input.
    const Restore want[] = {{"", ""}, {"  P1 ", "KEY"}, {"", "KEY"}};
    for (size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i].id, want[i].id) << i;
        EXPECT_EQ(asked[i].key, want[i].key) << i;
    }

    // The use case binds the button to its restore: the typed transfer comes over.
    const Transfer transfer = MakeTransfer(29);
    ASSERT_TRUE(transfer.key);
    // Moves the save away from the transferred 29, so the check below can pass only if the restore
    // wrote the record.
    save_->Get<PlayData>(SaveRecordSlot::play).magicKey = 3;
    LogInAs("");
    useCase().Setup(nullptr);
    screen.Type(transfer.player, *transfer.key);
    screen.OnClickRestore();
    // A press returns no task to await, so frames run until the user id changes, 200 at most. The
    // magic key is checked straight after, so it must be in place by the same frame.
    for (int i = 0; i < 200 && save_->user().userId != transfer.customId; ++i) Frame();
    EXPECT_EQ(save_->user().userId, transfer.customId);
    EXPECT_EQ(static_cast<int32_t>(save_->Get<PlayData>(SaveRecordSlot::play).magicKey), 29);
    // Destroyed early, while the screen lives on, to show that the button no longer reaches it.
    // The reset in TearDown then finds an empty pointer and does nothing.
    useCase_.reset();
    // The use case is gone: a press starts nothing.
    screen.OnClickRestore();
    Screens::Clear<IRestoreDataUI>(&screen);
}

TEST_F(BackupRestoreTest, TheFailureTableNamesEachCase) {
    using R = UseCase_BackupAndRestore::RestoreResult;
    struct Case {
        R result;
        const char* message;
        const char* code;
    };
    // Each result sets a single flag, so each row tests one reason alone.
    R noUser;
    noUser.userDataNotFound = true;
    R day;
    day.restoreDayNotAcceptable = true;
    R parse;
    parse.parseUserDataError = true;
    // Only the day rule has its own message, and it carries no code. A default result names no
    // reason and gets the text for an unknown error.
    const Case cases[] = {{R(100009), "restore-failed-msg", "BackupFileNotFound"},
                          {noUser, "restore-failed-msg", "UserDataNotFound"},
                          {day, "restore-failed-msg-date", ""},
                          {parse, "restore-failed-msg", "ParseUserDataError"},
                          {R(), "restore-failed-msg", "未知のエラー"}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.ErrorTexts(), (std::pair<std::string, std::string>{c.message, c.code}));
        // Results with a named reason must not count as success. For the default result the second
        // half is false, so the check holds whatever IsSuccess returns.
        EXPECT_FALSE(c.result.IsSuccess() && std::string(c.code) != "未知のエラー");
    }
    EXPECT_TRUE(R::Success().IsSuccess());
    // No server time: refused before anything is asked.
    EXPECT_FALSE(Await(useCase().RestoreAsync("P", "K", false, true)));
    EXPECT_TRUE(client_->sent.empty());
}

}  // namespace
}  // namespace solvane
