/*
 * Uploads the save records to the backend as one document, and replaces them with a document
 * fetched from there. A manual backup uploads first and then asks for a transfer key, which goes
 * into the key store with the player id. A restore checks such a key, logs in under the id it
 * yields, swaps the records inside one save transaction and leaves the scene reload as a separate
 * step. Several coroutines keep a copy of the alive_ flag and test it after a wait, since the use
 * case can be destroyed meanwhile. Callers that arrive during an upload share its result through
 * the last-backup members.
 */
#include "app/usecases/UseCase_BackupAndRestore.h"

#include <exception>
#include <functional>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/TransferScreens.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "masterdata/GameConfig.h"
#include "modes/IGameMode.h"
#include "platform/SaveFile.h"
#include "platform/SecureKeyStore.h"
#include "run/RunFlowSeams.h"
#include "save/BackupData.h"
#include "save/ConfigData.h"
#include "save/OnePlayData.h"
#include "save/SaveFileUtils.h"
#include "save/SaveServices.h"
#include "save/SessionData.h"
#include "save/UniqueSoldierIndexData.h"
#include "save/UserData.h"
#include "server/BackendServerManager.h"
#include "server/ServerManager.h"

namespace solvane {

namespace backup_restore {

// The UI input lock for one backend call; released on every way out.
class UiLock {
public:
    UiLock() : ui_(Mgr::UIOrNull()) {
        if (ui_) ui_->Lock();
    }
    ~UiLock() { Release(); }
    // A copy would hold the same pointer and unlock a second time for one Lock.
    UiLock(const UiLock&) = delete;
    UiLock& operator=(const UiLock&) = delete;
    // Clearing the pointer makes a second call do nothing, so an early Release before a dialog and
    // the destructor together unlock once.
    void Release() {
        if (ui_) ui_->Unlock();
        ui_ = nullptr;
    }

private:
    UIManager* ui_;
};

// The small loading indicator, hidden on every way out.
class Indicator {
public:
    // A null Main leaves the pointer null, and showing and hiding are then both skipped.
    explicit Indicator(Main* main) : ui_(main ? main->ui : nullptr) {
        if (ui_) ui_->ShowSimpleLoading();
    }
    ~Indicator() { Hide(); }
    Indicator(const Indicator&) = delete;
    Indicator& operator=(const Indicator&) = delete;
    void Hide() {
        if (ui_) ui_->HideSimpleLoading();
        ui_ = nullptr;
    }

private:
    SolvaneUI* ui_;
};

}  // namespace backup_restore

namespace {

using Slot = SaveRecordSlot;
using backup_restore::Indicator;
using backup_restore::UiLock;
// Entries the legacy player data must hold. ExecuteRestoreFromPlayerDataAsync gives up with 100010
// when one is absent, before it reads any text.
constexpr const char* kLegacyKeys[] = {"user", "play", "one", "config", "version", "cached"};

// The warning is logged even when no dialog screen is found. An empty code is allowed and adds
// nothing to the log line.
void ShowError(const std::string& title, const std::string& message, const std::string& code) {
    engine::Log::Warning("restore: " + title + " / " + message + (code.empty() ? "" : " " + code));
    if (auto* dialog = Screens::Find<IErrorWithInquiryUI>()) dialog->Show(title, message, code);
}

// Gives null when there is no Main, no world or no mode, so callers test one pointer.
IGameMode* CurrentMode(Main* main) {
    return main && main->world ? main->world->currentMode : nullptr;
}

}  // namespace

// The run's backup seam, which the battle flow starts after a boss defeat.
struct UseCase_BackupAndRestore::Parts : UseCase_BackupAndRestore_Backup {
    explicit Parts(UseCase_BackupAndRestore& owner) : self(owner) {}
    // Starts an automatic backup and does not wait for it. The outcome is left in
    // lastBackupSuccess and lastBackupErrorCode, not handed to the run.
    void BackupAsync(bool force) override {
        (void)force;
        self.BackupAsync(false).Forget();
    }
    UseCase_BackupAndRestore& self;
    // The run record of the last restored document: registered with the save manager until the
    // scene reload gives the mode its own again.
    std::unique_ptr<OnePlayData> restoredOne;
};

UseCase_BackupAndRestore::UseCase_BackupAndRestore() : parts_(std::make_unique<Parts>(*this)) {}

// The flag drops first, so a coroutine that resumes later leaves the members alone. The restored
// run record must be unregistered here because parts_ frees it right afterwards. The pointer
// comparison spares a record that someone else has registered since.
UseCase_BackupAndRestore::~UseCase_BackupAndRestore() {
    *alive_ = false;
    engine::Service<UseCase_BackupAndRestore_Backup>::Clear(parts_.get());
    if (SaveManager* save = Mgr::SaveOrNull();
        save && parts_->restoredOne && save->one() == parts_->restoredOne.get())
        save->UnRegisterOnePlayData();
}

void UseCase_BackupAndRestore::Setup(Main* mainRoot) {
    main = mainRoot;
    engine::Service<UseCase_BackupAndRestore_Backup>::Set(parts_.get());
    // The weak pointer covers two cases: lock() fails once the flag is freed, and a false flag
    // tells of a destroyed use case while a suspended coroutine still keeps the flag itself in
    // memory.
    if (auto* confirm = Screens::Find<IConfirmDataTransferUI>())
        confirm->Setup([this, alive = std::weak_ptr<bool>(alive_)] {
            if (const std::shared_ptr<bool> live = alive.lock(); live && *live)
                OnBackupClicked().Forget();
        });
    if (auto* restoreScreen = Screens::Find<IRestoreDataUI>()) {
        restoreScreen->Setup();
        // Guarded like the backup button. The strings come by value and are moved on, because the
        // restore goes on after the callback has returned.
        restoreScreen->OnRestore = [this, alive = std::weak_ptr<bool>(alive_)](
                                       std::string backendPlayerId, std::string backupKey) {
            if (const std::shared_ptr<bool> live = alive.lock(); live && *live)
                OnRestoreClicked(std::move(backendPlayerId), std::move(backupKey));
        };
    }
}

// --- backup ---

engine::Task<std::pair<bool, TarvoServerCode>> UseCase_BackupAndRestore::BackupAsync(
    bool isManual) {
    using Result = std::pair<bool, TarvoServerCode>;
    const std::shared_ptr<bool> alive = alive_;
    // A call during a running upload starts no second one. It waits and returns that upload's
    // result, so its own isManual has no effect.
    if (isBackupping) {
        // The flag is read before the member, so the test stays valid after destruction, and a
        // destroyed owner also ends the wait.
        const std::function<bool()> running = [this, alive] { return *alive && isBackupping; };
        engine::Task<> wait = engine::Tasks::WaitWhile(running);
        co_await wait;
        if (!*alive) co_return Result{false, TarvoServerCode::None()};
        co_return Result{lastBackupSuccess, lastBackupErrorCode};
    }
    SaveManager& save = Mgr::Save();
    // The records are saved, and a resumable mode stores its state, before the document is built
    // from them below.
    save.SaveAll(true);
    IGameMode* mode = CurrentMode(main);
    if (mode && mode->CanResume()) mode->SaveModeData();

    std::shared_ptr<const std::string> payload;
    try {
        // The cast gives null for a run that is not an event run, and the document is then built
        // without one.
        const SavableBase* eventRun = mode ? dynamic_cast<OnePlayDataEvent*>(mode->one()) : nullptr;
        payload =
            std::make_shared<const std::string>(BackupData::ToText(save, save.one(), eventRun));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(e.what()) + "バックアップのJson化に失敗しました");
        // Nothing has been sent yet and isBackupping is still false, so the failure is recorded as
        // 100006 and later calls can start afresh.
        lastBackupSuccess = false;
        lastBackupErrorCode = TarvoServerCode::From(100006);
        SaveServices::WriteErrorEvent("BackupJsonFailed: " + lastBackupErrorCode.ToString());
        co_return Result{false, lastBackupErrorCode};
    }

    // No co_await lies between the check at the top and this line, so another call on the same
    // thread cannot slip in between.
    isBackupping = true;
    SaveServices::CrashReportLog("backup: upload starts (" +
                                 std::string(isManual ? "manual" : "auto") + ")");
    // This is the result when there is no server manager to upload with.
    TarvoServerCode code = TarvoServerCode::NotLogin();
    try {
        if (ServerManager* server = Mgr::ServerOrNull()) {
            engine::Task<TarvoServerCode> upload = server->FileBackupAsync(payload, isManual);
            code = co_await upload;
        }
    } catch (...) {
        // The flag must drop on an exception too, otherwise later backups would wait on it without
        // end.
        if (*alive) isBackupping = false;
        throw;
    }
    // After destruction the result comes from the local code, as the members can no longer be
    // written.
    if (!*alive) co_return Result{code.IsSuccess(), code};
    // Both members are set before isBackupping drops, because waiting callers read them as soon as
    // it is false.
    lastBackupSuccess = code.IsSuccess();
    lastBackupErrorCode = code;
    SaveServices::CrashReportLog("backup: " + std::string(lastBackupSuccess ? "done " : "failed ") +
                                 code.ToVerboseString());
    if (!lastBackupSuccess) SaveServices::WriteErrorEvent("BackupFailed: " + code.ToString());
    isBackupping = false;
    co_return Result{lastBackupSuccess, code};
}

// Succeeds only when both the upload and the key request do. On failure the dialog shows the code
// of the step that failed, since the key request overwrites the code of the upload.
engine::Task<> UseCase_BackupAndRestore::OnBackupClicked() {
    const std::shared_ptr<bool> alive = alive_;
    bool ok = false;
    TarvoServerCode code = TarvoServerCode::None();
    std::string key;
    {
        // These two live in an inner scope so that input is unlocked and the indicator hidden
        // before one of the screens below opens.
        Indicator indicator(main);
        UiLock lock;
        engine::Task<std::pair<bool, TarvoServerCode>> backup = BackupAsync(true);
        auto [backedUp, backupCode] = co_await backup;
        if (!*alive) co_return;
        ok = backedUp;
        code = backupCode;
        if (ok) {
            ServerManager& server = Mgr::Server();
            engine::Task<std::pair<TarvoServerCode, std::optional<std::string>>> issue =
                server.IssueBackupKeyAsync();
            auto [keyCode, issued] = co_await issue;
            if (!*alive) co_return;
            code = keyCode;
            // A success code without a key counts as a failure, because the player would have
            // nothing to enter on the other device.
            ok = keyCode.IsSuccess() && issued;
            if (issued) key = *issued;
        }
    }
    if (ok) {
        const std::string playerId = SessionData::Current().backendPlayerId;
        // OfferRestoreAsync of the login use case reads these two entries to offer the restore.
        // Without a key store the transfer still completes and the key is shown on the screen.
        if (auto* keys = engine::Service<platform::SecureKeyStore>::Find()) {
            keys->Set("userId", playerId);
            keys->Set("backupKey", key);
        }
        if (auto* confirm = Screens::Find<IConfirmDataTransferUI>()) confirm->Hide();
        if (auto* screen = Screens::Find<ITransferCompleteUI>()) screen->Show(playerId, key);
        engine::Log::Info("data transfer done");
        co_return;
    }
    engine::Log::Warning("data transfer failed: " + code.ToVerboseString());
    if (auto* dialog = Screens::Find<IErrorWithInquiryUI>())
        dialog->Show("data-transfer-failed", "data-transfer-failed-msg", code.ToString());
}

// --- restore ---

void UseCase_BackupAndRestore::OnRestoreClicked(std::string backendPlayerId,
                                                std::string backupKey) {
    // Asks for the automatic backup file and keeps the check on the last restore date. The result
    // can be dropped because RestoreAsync shows its own errors.
    RestoreAndReloadSceneAsync(std::move(backendPlayerId), std::move(backupKey), false, true)
        .Forget();
}

// Reloads only after a successful restore and while the use case still exists. The return value
// tells of the restore, not of the reload.
engine::Task<bool> UseCase_BackupAndRestore::RestoreAndReloadSceneAsync(std::string backendPlayerId,
                                                                        std::string backupKey,
                                                                        bool isManual,
                                                                        bool checkRestoreDay) {
    const std::shared_ptr<bool> alive = alive_;
    engine::Task<bool> restore =
        RestoreAsync(std::move(backendPlayerId), std::move(backupKey), isManual, checkRestoreDay);
    const bool restored = co_await restore;
    if (restored && *alive) {
        engine::Task<> reload = ReloadSceneAsync(false);
        co_await reload;
    }
    co_return restored;
}

// The order is fixed: verify the key, unlink this device, log in with the id the key yields,
// restore the file, link the device. A true result means the records were replaced, and the caller
// must then reload the scene. Failures before the login leave the session's player id as it was,
// while a failed file restore has to undo the change of account.
engine::Task<bool> UseCase_BackupAndRestore::RestoreAsync(std::string backendPlayerId,
                                                          std::string backupKey, bool isManual,
                                                          bool checkRestoreDay) {
    const std::shared_ptr<bool> alive = alive_;
    ServerManager* server = Mgr::ServerOrNull();
    // Both the check on the last restore and the new restore date use server time, so without it
    // nothing is started.
    if (!server || !server->hasServerTimeFetched()) {
        ShowError("restore-failed", "restore-failed-msg", "ServerTimeNotFetched");
        co_return false;
    }
    Indicator indicator(main);
    engine::Task<std::pair<TarvoServerCode, std::optional<std::string>>> verify =
        server->VerifyBackupKeyAsync(backupKey, backendPlayerId);
    auto [code, customId] = co_await verify;
    if (!*alive) co_return false;
    // A success code without a login id is refused as well, since the login below dereferences it.
    if (!code.IsSuccess() || !customId) {
        // Hidden by hand because the indicator stays in scope while the dialog opens.
        indicator.Hide();
        ShowError("restore-failed", "restore-failed-msg", code.ToString());
        co_return false;
    }
    // The login id is a credential: the log shows its first characters only.
    engine::Log::Info("RestoreCustomLoginId: " + BackendServerManager::MaskId(*customId));
    {
        UiLock lock;
        // The unlink runs before the login below changes the account.
        engine::Task<int32_t> unlink = server->UnlinkDeviceIdAsync();
        const int32_t unlinked = co_await unlink;
        if (!*alive) co_return false;
        // A failed unlink does not stop the restore; the record then goes on saying that the
        // device is linked. A cleared flag makes a later login run link it again.
        if (unlinked == 0) {
            UserData& user = Mgr::Save().user();
            user.isLinkedDeviceId = false;
            user.Save(false);
        }
    }
    {
        UiLock lock;
        const GameConfig* config = Mgr::ConfigOrNull();
        const std::string titleId = config ? config->PlayTitleId() : std::string();
        engine::Task<std::pair<int32_t, LoginPayload>> login =
            server->LoginWithCustomIdAsync(titleId, *customId, false, false);
        auto [error, payload] = co_await login;
        if (!*alive) co_return false;
        if (error != 0) {
            // Input must be unlocked before the dialog opens, and the scope would do that only
            // after it.
            lock.Release();
            indicator.Hide();
            ShowError("restore-failed", "restore-failed-id", ServerManager::ErrorName(error));
            co_return false;
        }
        // Set as soon as the login succeeds, because ExecuteFileRestoreAsync carries this id
        // across its session reset.
        SessionData::Current().backendPlayerId = payload.playerId;
    }
    RestoreResult result;
    {
        UiLock lock;
        engine::Task<RestoreResult> restore = ExecuteFileRestoreAsync(checkRestoreDay, isManual);
        result = co_await restore;
        if (!*alive) co_return false;
    }
    if (result.IsSuccess()) {
        if (!CanRestoreRepeatedly(result.restoreDate)) {
            engine::Task<int32_t> stamp = server->TransferLastRestoreDate(server->serverTimeNow());
            const int32_t stamped = co_await stamp;
            // The records are already replaced at this point, so a date that could not be stored
            // is logged and the restore still counts as done.
            if (stamped != 0)
                engine::Log::Warning("the last restore date was not kept: " +
                                     ServerManager::ErrorName(stamped));
        }
        engine::Task<int32_t> link = server->LinkDeviceIdAsync();
        co_await link;
        if (!*alive) co_return false;
        // Looked up only now, because the restore has replaced the records. The flag makes
        // OfferRestoreAsync return at once after the reload instead of asking again.
        ConfigData& config = Mgr::Save().Get<ConfigData>(Slot::config);
        config.isRestoreFirstLoginRestore = true;
        config.Save(false);
        co_return true;
    }
    // Back to the device's own account, as the login decides.
    server->ForgetCredentials();
    SessionData::Current().backendPlayerId.clear();
    if (main && main->useCase) {
        // The login is forced so that it runs whatever the login state. Inside a running login
        // this call returns at once, and OfferRestoreAsync queues a new run if the server reports
        // no login.
        engine::Task<> login = main->useCase->login.LoginAsync(true);
        co_await login;
    }
    if (!*alive) co_return false;
    indicator.Hide();
    engine::Task<> dialog = result.ShowErrorMessageAsync(main);
    co_await dialog;
    co_return false;
}

// Fetches the document and swaps it in. Outcomes are returned, not shown, because RestoreAsync
// must first go back to the old account before it opens the dialog.
engine::Task<UseCase_BackupAndRestore::RestoreResult>
UseCase_BackupAndRestore::ExecuteFileRestoreAsync(bool checkRestoreDay, bool isManual) {
    ServerManager& server = Mgr::Server();
    std::optional<DateTime> lastRestore;
    if (checkRestoreDay) {
        try {
            engine::Task<std::pair<int32_t, std::optional<DateTime>>> fetch =
                server.FetchLastRestoreDate();
            auto [error, date] = co_await fetch;
            // A missing date is refused even when the error is zero, since the check below cannot
            // be made without one.
            if (error != 0 || !date) co_return RestoreResult(error != 0 ? error : 1284);
            lastRestore = *date;
            // Less than one full day by server time is refused: after 23 hours TotalDays is about
            // 0.96 and the restore stops, after 24 hours it is 1.0 and goes on.
            if (!CanRestoreRepeatedly(*date) &&
                (server.serverTimeNow() - *date).TotalDays() < 1.0) {
                RestoreResult refused;
                refused.restoreDayNotAcceptable = true;
                refused.restoreDate = *date;
                co_return refused;
            }
        } catch (const std::exception& e) {
            // An exception while the date is fetched or checked ends the restore before a record
            // is touched.
            engine::Log::Error(std::string("the last restore date: ") + e.what());
            RestoreResult broken;
            broken.parseUserDataError = true;
            co_return broken;
        }
    }
    const std::string fileName =
        isManual ? ServerManager::FileNameManual : ServerManager::FileNameAuto;
    engine::Task<std::pair<TarvoServerCode, std::shared_ptr<BackupData>>> download =
        server.GetFileSaveDataAsync(fileName);
    auto [code, document] = co_await download;
    if (!code.IsSuccess()) {
        // This one code leads to the legacy records. If they fail as well, the caller gets the
        // code of the download, not that of the legacy attempt.
        if (code == TarvoServerCode::From(100009)) {
            engine::Log::Info("ver 1.3.6 以前の旧方式でのリストア処理を実行中.");
            engine::Task<TarvoServerCode> legacyRestore = ExecuteRestoreFromPlayerDataAsync();
            const TarvoServerCode legacy = co_await legacyRestore;
            if (legacy.IsSuccess()) co_return RestoreResult::Success(lastRestore);
        }
        co_return RestoreResult(code);
    }
    // A document without a user id is refused before the local records are touched.
    if (!document || !document->HasUserId()) {
        RestoreResult missing;
        missing.userDataNotFound = true;
        co_return missing;
    }

    SaveManager& save = Mgr::Save();
    // Both calls work on the document before the transaction opens, so an exception here leaves
    // the local records as they are.
    document->SetupAll();
    document->Validate();
    {
        // One transaction: a stop part-way leaves the old records or the restored ones, never a
        // mix of both.
        SaveManager::TransactionDisposable transaction = save.Transaction();
        save.OverrideByBackupData(std::move(document->records));
        // The index is filled after the override, because that call puts new records in place.
        auto& index = save.Get<UniqueSoldierIndexData>(Slot::uniqueSoldierIndex);
        index.SetUniqueSoldierDataFromBackup(std::move(document->uniqueSoldierData));
        // The old record is unregistered before restoredOne is assigned. The assignment frees the
        // previous one, which can still be the registered record after an earlier restore.
        save.UnRegisterOnePlayData();
        // A backup made without a run gets an empty run record, so that one is registered when
        // everything is saved.
        if (!document->oneData)
            document->oneData = SaveManager::InstantiateEmptySaveData<OnePlayData>();
        parts_->restoredOne = std::move(document->oneData);
        // The save manager gets a raw pointer while parts_ keeps ownership, which is why the
        // destructor has to unregister it.
        save.RegisterOnePlayData(parts_->restoredOne.get());
        save.SaveAll(true);
        // The event run is not the record registered above, so it is saved by itself, still inside
        // the transaction.
        if (document->oneDataEv) document->oneDataEv->Save(true);
        transaction.Commit();
    }
    auto& index = save.Get<UniqueSoldierIndexData>(Slot::uniqueSoldierIndex);
    index.TrustAsRestored();
    // The transaction has already written the index, so a second save is needed only when
    // something was removed.
    if (index.RemoveInconsistentData()) index.Save(true);

    // The reset clears what the session held for the previous account. The player id from the
    // restore login has to survive it and is carried across.
    const std::string playerId = SessionData::Current().backendPlayerId;
    SessionData::Current().Reset();
    SessionData::Current().backendPlayerId = playerId;
    co_return RestoreResult::Success(lastRestore);
}

// Restores from one text per record instead of a single document. A backend error is passed on as
// it is, while a missing or unreadable text gives 100010.
engine::Task<TarvoServerCode> UseCase_BackupAndRestore::ExecuteRestoreFromPlayerDataAsync() {
    ServerManager& server = Mgr::Server();
    engine::Task<std::pair<int32_t, std::optional<UserDataAnswer>>> read =
        server.GetSaveDataAsync();
    auto [error, data] = co_await read;
    if (error != 0) co_return TarvoServerCode::From(error);
    // An answer without data fails at the first key with the same code as one that lacks a key.
    for (const char* key : kLegacyKeys)
        if (!data || !data->contains(key)) co_return TarvoServerCode::From(100010);

    SaveManager& save = Mgr::Save();
    // Every text is read before anything changes: a broken one leaves the records as they were.
    BackupRecords records;
    auto one = SaveManager::InstantiateEmptySaveData<OnePlayData>();
    // The run text is not in this table because that record is registered by pointer and has no
    // slot among the collected records.
    const std::pair<const char*, Slot> kSlots[] = {{"user", Slot::user},
                                                   {"play", Slot::play},
                                                   {"config", Slot::config},
                                                   {"version", Slot::version},
                                                   {"cached", Slot::cache}};
    try {
        for (const auto& [key, slot] : kSlots) {
            // Each text is read into a newly made record, not into the one in use.
            records[slot] = save.MakeRecord(slot);
            SaveFileUtils::FromJson(data->at(key), *records[slot], platform::EncryptionType::None);
        }
        SaveFileUtils::FromJson(data->at("one"), *one, platform::EncryptionType::None);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("the legacy records do not read: ") + e.what());
        co_return TarvoServerCode::From(100010);
    }
    {
        SaveManager::TransactionDisposable transaction = save.Transaction();
        // Records the legacy data lacks start fresh and empty and are written so.
        save.OverrideByBackupData(std::move(records));
        // The legacy data has no soldier index, so an empty set takes the place of the old one.
        save.Get<UniqueSoldierIndexData>(Slot::uniqueSoldierIndex)
            .SetUniqueSoldierDataFromBackup({});
        // The records are checked after the swap here, but still before they are saved and
        // committed.
        save.ValidateAll();
        one->Validate();
        // Same order as in the file restore: unregister, replace the owner's pointer, register,
        // save.
        save.UnRegisterOnePlayData();
        parts_->restoredOne = std::move(one);
        save.RegisterOnePlayData(parts_->restoredOne.get());
        save.SaveAll(true);
        transaction.Commit();
    }
    co_return TarvoServerCode::Success();
}

// Stops the world and loads the active scene again so that the game starts from the restored
// records. With skipMessage neither the loading screen nor the success dialog appears.
engine::Task<> UseCase_BackupAndRestore::ReloadSceneAsync(bool skipMessage) {
    const std::shared_ptr<bool> alive = alive_;
    UiLock lock;
    // The world is stopped before it is told of the reload below.
    if (main && main->world) main->world->stop = true;
    if (main && main->ui) {
        main->ui->LockStageDisp();
        if (!skipMessage) main->ui->ShowLoading();
    }
    if (main && main->world) main->world->OnBeforeSceneReloaded();
    if (!skipMessage)
        if (auto* dialog = Screens::Find<MessageDialog>())
            dialog->Show("restore-success", "restore-success-msg");
    // Given back before the load is requested, so the destructor has nothing left to unlock while
    // the scene is being replaced.
    lock.Release();
    engine::Log::Info("restore done; the scene reloads");
    // The same scene is loaded by name, and its mode then registers its own run record in place of
    // the restored one.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
    co_return;
}

// --- the failure dialog ---

std::pair<std::string, std::string> UseCase_BackupAndRestore::RestoreResult::ErrorTexts() const {
    // The first match wins, so a backend code hides the flags below it. A restore refused for its
    // date gives "restore-failed-msg-date" with an empty code, and a result without a cause ends
    // in the last line.
    if (!errorCode.IsSuccess()) return {"restore-failed-msg", errorCode.ToString()};
    if (userDataNotFound) return {"restore-failed-msg", "UserDataNotFound"};
    if (restoreDayNotAcceptable) return {"restore-failed-msg-date", ""};
    if (parseUserDataError) return {"restore-failed-msg", "ParseUserDataError"};
    return {"restore-failed-msg", "未知のエラー"};
}

engine::Task<> UseCase_BackupAndRestore::RestoreResult::ShowErrorMessageAsync(
    Main* mainRoot) const {
    (void)mainRoot;
    const auto [message, code] = ErrorTexts();
    // The dialog gets no code for this refusal, so the date behind it is written to the log.
    if (restoreDayNotAcceptable)
        engine::Log::Warning("restore refused: the last restore was at " + restoreDate.ToString());
    ShowError("restore-failed", message, code);
    co_return;
}

}  // namespace solvane
