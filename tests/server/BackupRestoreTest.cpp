// The cloud backup and restore use case over the working client and the embedded backend: one
// upload for backups asked for together, the one-day rule, the legacy records and the soldier
// files a restored index does not know.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

#include "app/usecases/UseCase_BackupAndRestore.h"
#include "common/game/TempSaveFolder.h"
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
#include "server/BackendServerManager.h"

namespace solvane {
namespace {

using platform::BackendOp;

class CountingClient : public platform::IBackendClient {
public:
    explicit CountingClient(std::unique_ptr<platform::EmbeddedBackend> b) : inner(std::move(b)) {}
    void Send(platform::BackendRequest r, platform::BackendCallback done) override {
        ++count[r.op];
        inner->Send(std::move(r), std::move(done));
    }
    void Update() override { inner->Update(); }
    bool reachable() const override { return true; }
    bool IsOwnAddress(std::string_view url) const override { return inner->IsOwnAddress(url); }
    std::unique_ptr<platform::EmbeddedBackend> inner;
    std::map<BackendOp, int> count;
};

class BackupRestoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        config_.development = true;
        config_.DebugBackendTitleId = "dev-title";
        config_.cloudFunctionKey = "K3y0fTest1";
        Mgr::SetConfig(&config_);
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        save_->OnGameStart();
        auto backend = std::make_unique<platform::EmbeddedBackend>(backendFolder());
        backend->SetFunctionKey(config_.cloudFunctionKey);
        auto client = std::make_unique<CountingClient>(std::move(backend));
        client_ = client.get();
        server_ = std::make_unique<BackendServerManager>(std::move(client), "DEVICE");
        server_->Setup();
        Mgr::SetServer(server_.get());
        keys_.emplace();
        engine::Service<platform::SecureKeyStore>::Set(&*keys_);
    }
    void TearDown() override {
        engine::TaskScheduler::Reset();
        engine::Service<platform::SecureKeyStore>::Clear(&*keys_);
        useCase_.reset();
        Mgr::SetServer(nullptr);
        server_.reset();
        Mgr::SetSave(nullptr);
        save_.reset();
        std::error_code ec;
        std::filesystem::remove_all(backendFolder(), ec);
    }
    std::filesystem::path backendFolder() const { return folder_.path().string() + "-backend"; }
    void Frame() {
        engine::Time::BeginFrame(1.0 / 60);
        engine::TaskScheduler::AdvanceTime(1.0 / 60, 1.0 / 60);
        engine::TaskScheduler::RunPhase(engine::FramePhase::BeforeUpdate);
        server_->OnFrame();
        engine::TaskScheduler::RunPhase(engine::FramePhase::AfterUpdate);
        engine::TaskScheduler::RunPhase(engine::FramePhase::AfterLateUpdate);
    }
    template <class T>
    T Await(engine::Task<T> task, int frames = 80) {
        std::optional<T> out;
        auto run = [](engine::Task<T> t, std::optional<T>& o) -> engine::Task<> { o = co_await t; };
        engine::Task<> runner = run(std::move(task), out);
        for (int i = 0; i < frames && !out; ++i) Frame();
        EXPECT_TRUE(out) << "no answer within " << frames << " frames";
        return std::move(out).value_or(T{});
    }
    // Logs in as the save's user (a new account when it has none).
    void LogIn(const std::string& customId) {
        server_->ForgetCredentials();
        save_->user().userId = customId;
        const auto [code, payload] = Await(server_->LoginAsync(false));
        ASSERT_EQ(code, 0);
        SessionData::Current().backendPlayerId = payload.playerId;
        ASSERT_EQ(Await(server_->FetchServerTimeAsync()), 0);
    }
    void SetLastRestore(const std::string& ticks) {
        ASSERT_TRUE(client_->inner->PutUserData("dev-title", SessionData::Current().backendPlayerId,
                                                "lastRestoreTicks", ticks));
    }
    UseCase_BackupAndRestore& useCase() { return *useCase_; }

    testing::TempSaveFolder folder_{"solvane-backup-restore-"};
    GameConfig config_;
    std::unique_ptr<SaveManager> save_;
    CountingClient* client_ = nullptr;
    std::unique_ptr<BackendServerManager> server_;
    std::optional<platform::SecureKeyStore> keys_;
    std::unique_ptr<UseCase_BackupAndRestore> useCase_ =
        std::make_unique<UseCase_BackupAndRestore>();
};

TEST_F(BackupRestoreTest, TwoAutomaticBackupsAtOnceUploadOnceAndShareTheOutcome) {
    LogIn("");
    std::optional<std::pair<bool, TarvoServerCode>> first, second;
    auto run = [](engine::Task<std::pair<bool, TarvoServerCode>> t,
                  std::optional<std::pair<bool, TarvoServerCode>>& o) -> engine::Task<> {
        o = co_await t;
    };
    engine::Task<> a = run(useCase().BackupAsync(false), first);
    engine::Task<> b = run(useCase().BackupAsync(false), second);
    for (int i = 0; i < 60 && !(first && second); ++i) Frame();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->first);
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(client_->count[BackendOp::InitiateFileUploads], 1);

    // Logged out: the upload is reported failed, not done.
    server_->ForgetCredentials();
    const auto failed = Await(useCase().BackupAsync(false));
    EXPECT_FALSE(failed.first);
    EXPECT_EQ(failed.second, TarvoServerCode::NotLogin());
}

TEST_F(BackupRestoreTest, TheLastRestoreDateAllowsOneRestoreADay) {
    LogIn("");
    ASSERT_TRUE(Await(useCase().BackupAsync(false)).first);
    const int64_t now = server_->serverTimeNow().Ticks();
    const int64_t hour = TimeSpan::TicksPerHour;
    struct Case {
        const char* what;
        std::optional<int64_t> stored;  // none: never restored
        bool restores;
    };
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
        if (c.stored) {
            EXPECT_EQ(result.restoreDate.Ticks(), *c.stored);
        }
        if (!c.restores) {
            EXPECT_EQ(result.ErrorTexts().first, "restore-failed-msg-date");
        }
    }
    SetLastRestore("abc");
    EXPECT_EQ(Await(useCase().ExecuteFileRestoreAsync(true, false)).errorCode.value(), 1284);
    // A manual restore of an account with automatic backups only: no file, no legacy data.
    SetLastRestore("");
    const auto missing = Await(useCase().ExecuteFileRestoreAsync(true, true));
    EXPECT_EQ(missing.errorCode.value(), 100009);
    EXPECT_EQ(missing.ErrorTexts(),
              (std::pair<std::string, std::string>{"restore-failed-msg", "BackupFileNotFound"}));
}

TEST_F(BackupRestoreTest, ATransferRestoresOnAnotherAccountAndDropsSoldierFilesTheIndexLacks) {
    LogIn("");
    const std::string ownerPlayer = SessionData::Current().backendPlayerId;
    const std::string ownerId = save_->user().userId;
    save_->Get<PlayData>(SaveRecordSlot::play).magicKey = 41;
    ASSERT_TRUE(Await(useCase().BackupAsync(true)).first);
    const auto [code, key] = Await(server_->IssueBackupKeyAsync());
    ASSERT_TRUE(code.IsSuccess() && key);

    // The new device: its own account, other records and a soldier file of its own.
    save_->Get<PlayData>(SaveRecordSlot::play).magicKey = 3;
    LogIn("");
    const std::string stale = SavableUniqueSoldierData::GetPath(77);
    std::ofstream(folder_.path() / stale) << "{}";

    ASSERT_TRUE(Await(useCase().RestoreAsync(ownerPlayer, *key, true, true)));
    EXPECT_EQ(save_->user().userId, ownerId);
    EXPECT_EQ(static_cast<int32_t>(save_->Get<PlayData>(SaveRecordSlot::play).magicKey), 41);
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / stale));
    EXPECT_EQ(SessionData::Current().backendPlayerId, ownerPlayer);
    EXPECT_TRUE(server_->isLoggedIn());
    // The restore is stamped: the same day refuses a second one.
    const auto again = Await(useCase().ExecuteFileRestoreAsync(true, true));
    EXPECT_TRUE(again.restoreDayNotAcceptable);
    // What a new launch reads is what was restored.
    SaveManager reread;
    Mgr::SetSave(&reread);
    reread.OnGameStart();
    EXPECT_EQ(reread.user().userId, ownerId);
    Mgr::SetSave(save_.get());
}

TEST_F(BackupRestoreTest, AnAccountOfTheOldReleasesRestoresItsSixRecordsAndTheRestStartsFresh) {
    LogIn("");
    const std::string player = SessionData::Current().backendPlayerId;
    auto legacy = [&](const char* key, SavableBase& record) {
        ASSERT_TRUE(client_->inner->PutUserData(
            "dev-title", player, key,
            SaveFileUtils::ToJson(record, platform::EncryptionType::None)));
    };
    UserData user;
    user.Setup();
    user.userId = "LEGACYUSERID";
    PlayData play;
    play.Setup();
    play.magicKey = 12;
    legacy("user", user);
    legacy("play", play);
    for (const char* key : {"one", "config", "version"})
        ASSERT_TRUE(client_->inner->PutUserData("dev-title", player, key, R"({"data": {}})"));
    EXPECT_EQ(Await(useCase().ExecuteRestoreFromPlayerDataAsync()).value(), 100010)
        << "the cached record is missing";
    ASSERT_TRUE(client_->inner->PutUserData("dev-title", player, "cached", R"({"data": {}})"));
    save_->Get<BookData>(SaveRecordSlot::book).Save(true);
    const auto result = Await(useCase().ExecuteFileRestoreAsync(false, false));
    ASSERT_TRUE(result.IsSuccess()) << result.errorCode.ToVerboseString();
    EXPECT_EQ(save_->user().userId, "LEGACYUSERID");
    EXPECT_EQ(static_cast<int32_t>(save_->Get<PlayData>(SaveRecordSlot::play).magicKey), 12);
}

TEST_F(BackupRestoreTest, TheFailureTableNamesEachCase) {
    using R = UseCase_BackupAndRestore::RestoreResult;
    struct Case {
        R result;
        const char* message;
        const char* code;
    };
    R noUser;
    noUser.userDataNotFound = true;
    R day;
    day.restoreDayNotAcceptable = true;
    R parse;
    parse.parseUserDataError = true;
    const Case cases[] = {{R(100009), "restore-failed-msg", "BackupFileNotFound"},
                          {noUser, "restore-failed-msg", "UserDataNotFound"},
                          {day, "restore-failed-msg-date", ""},
                          {parse, "restore-failed-msg", "ParseUserDataError"},
                          {R(), "restore-failed-msg", "未知のエラー"}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.ErrorTexts(), (std::pair<std::string, std::string>{c.message, c.code}));
        EXPECT_FALSE(c.result.IsSuccess() && std::string(c.code) != "未知のエラー");
    }
    EXPECT_TRUE(R::Success().IsSuccess());
    // No server time: refused before anything is asked.
    EXPECT_FALSE(Await(useCase().RestoreAsync("P", "K", false, true)));
    EXPECT_TRUE(client_->count.empty());
}

}  // namespace
}  // namespace solvane
