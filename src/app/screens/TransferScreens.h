#pragma once
// The screens of the data transfer.
#include <functional>
#include <string>

namespace solvane {

// Asks before the manual backup that issues a transfer key: its button runs the action given at
// set-up (the backup), which hides this screen once the key is issued.
class IConfirmDataTransferUI {
public:
    virtual ~IConfirmDataTransferUI() = default;
    virtual void Setup(std::function<void()> onClicked) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

// Shown once a manual backup and its key are done: the backend player id and the backup key the
// player writes down to restore on another device.
class ITransferCompleteUI {
public:
    virtual ~ITransferCompleteUI() = default;
    virtual void Show(const std::string& backendPlayerId, const std::string& backupKey) = 0;
};

// Where the player types the backend player id and the backup key of a transfer and starts the
// restore. The restore button hands both inputs, as typed, to `OnRestore`; hiding the screen
// clears the id input while the key keeps its text.
class IRestoreDataUI {
public:
    virtual ~IRestoreDataUI() = default;
    // Binds the restore button to `OnClickRestore`.
    virtual void Setup() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // What the player typed into the two inputs (a script types through it too).
    virtual void Type(const std::string& backendPlayerId, const std::string& backupKey) = 0;
    virtual void OnClickRestore() = 0;
    std::function<void(std::string, std::string)> OnRestore;
};

}  // namespace solvane
