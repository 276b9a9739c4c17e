#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include <string>
#include <utility>
#include "engine/Log.h"
#include "engine/Task.h"
#include "server/TarvoServerCode.h"

namespace solvane {

class Main;

class UseCase_BackupAndRestore {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }

    engine::Task<bool> RestoreAsync(std::string /*userId*/, std::string /*backupKey*/,
                                    bool /*isManual*/, bool /*checkRestoreDay*/) {
        co_return false;
    }
    engine::Task<> ReloadSceneAsync(bool /*skipMessage*/) { co_return; }
    // Until the cloud backup is built there is nothing to upload; the call says so in a
    // warning and counts as done, so the device link it follows is not reported as failed.
    engine::Task<std::pair<bool, TarvoServerCode>> BackupAsync(bool /*isManual*/) {
        engine::Log::Warning("cloud backup is not available; nothing uploaded");
        co_return std::pair<bool, TarvoServerCode>{true, TarvoServerCode::Success()};
    }
    Main* main = nullptr;
};

}  // namespace solvane
