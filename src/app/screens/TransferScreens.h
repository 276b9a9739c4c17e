#pragma once
// The screens of the data transfer.
#include <string>

namespace solvane {

// Shown once a manual backup and its key are done: the backend player id and the backup key the
// player writes down to restore on another device.
class ITransferCompleteUI {
public:
    virtual ~ITransferCompleteUI() = default;
    virtual void Show(const std::string& backendPlayerId, const std::string& backupKey) = 0;
};

}  // namespace solvane
