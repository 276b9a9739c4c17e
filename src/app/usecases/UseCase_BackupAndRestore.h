#pragma once
// The cloud backup and its restore. A backup writes every save record (and every unique soldier)
// into one document and uploads it as the backend file "Auto", a manual one (the data transfer)
// also as "Manual", followed by a backup key the player writes down with the backend player id.
// A restore confirms id and key at the backend, logs in to the saved account, refuses a second
// restore within a day (unless the account may restore at will), downloads the document (or,
// for an account of the releases before backup files, its six records kept as user data) and
// replaces the local records in one save transaction.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Task.h"
#include "foundation/DateTime.h"
#include "server/TarvoServerCode.h"

namespace solvane {

class Main;

class UseCase_BackupAndRestore {
public:
    UseCase_BackupAndRestore();
    ~UseCase_BackupAndRestore();
    UseCase_BackupAndRestore(const UseCase_BackupAndRestore&) = delete;
    UseCase_BackupAndRestore& operator=(const UseCase_BackupAndRestore&) = delete;

    struct RestoreResult {
        RestoreResult() = default;
        explicit RestoreResult(TarvoServerCode code) : errorCode(code) {}
        explicit RestoreResult(int32_t code) : errorCode(TarvoServerCode::From(code)) {}
        static RestoreResult Success(std::optional<DateTime> lastRestoreDate = std::nullopt) {
            RestoreResult result;
            if (lastRestoreDate) result.restoreDate = *lastRestoreDate;
            return result;
        }
        bool IsSuccess() const {
            return errorCode.IsSuccess() && !userDataNotFound && !restoreDayNotAcceptable &&
                   !parseUserDataError;
        }
        // The dialog's message key and code line.
        std::pair<std::string, std::string> ErrorTexts() const;
        // The error dialog with the inquiry button; returns once it is closed.
        engine::Task<> ShowErrorMessageAsync(Main* main) const;

        TarvoServerCode errorCode = TarvoServerCode::Success();
        bool userDataNotFound = false;
        bool restoreDayNotAcceptable = false;
        bool parseUserDataError = false;
        DateTime restoreDate = DateTime::MinValue;
    };

    // Registers the run's backup seam.
    void Setup(Main* mainRoot);

    // (success, code); a backup asked for while one runs shares that one's outcome.
    engine::Task<std::pair<bool, TarvoServerCode>> BackupAsync(bool isManual);
    // The data transfer: a manual backup, then a backup key kept in the device's key store and
    // shown with the player id.
    engine::Task<> OnBackupClicked();
    void OnRestoreClicked(std::string backendPlayerId, std::string backupKey);
    engine::Task<bool> RestoreAndReloadSceneAsync(std::string backendPlayerId,
                                                  std::string backupKey, bool isManual,
                                                  bool checkRestoreDay);
    engine::Task<bool> RestoreAsync(std::string backendPlayerId, std::string backupKey,
                                    bool isManual, bool checkRestoreDay);
    engine::Task<RestoreResult> ExecuteFileRestoreAsync(bool checkRestoreDay, bool isManual);
    engine::Task<TarvoServerCode> ExecuteRestoreFromPlayerDataAsync();
    engine::Task<> ReloadSceneAsync(bool skipMessage);
    static bool CanRestoreRepeatedly(DateTime date) { return date == DateTime::MaxValue; }

    bool isBackupping = false;
    bool lastBackupSuccess = false;
    TarvoServerCode lastBackupErrorCode = TarvoServerCode::Success();
    Main* main = nullptr;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace solvane
