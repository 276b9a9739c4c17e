#pragma once
// Sends four lifetime statistics to the backend every few seconds of scaled time while logged
// in. Ticked by the registry's own update, before and after the game has started.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Task.h"
#include "masterdata/types/PlayStatsCategory.h"

namespace solvane {

class Main;

class UseCase_SyncStatistics {
public:
    UseCase_SyncStatistics() = default;
    ~UseCase_SyncStatistics() { *alive_ = false; }
    UseCase_SyncStatistics(const UseCase_SyncStatistics&) = delete;
    UseCase_SyncStatistics& operator=(const UseCase_SyncStatistics&) = delete;

    void Setup(Main* mainRoot);
    void OnUpdate();
    // One send; returns at once while one runs or while logged out.
    engine::Task<> UpdateStatistics();
    // Adds the category's value (cut to 32 bits); -1 is left out.
    void Create(PlayStatsCategory category);

    bool isChecking = false;
    float autoUpdateSecs = 10.0f;
    float autoCounter = 0.0f;
    Main* main = nullptr;
    std::map<std::string, int32_t> statistics;

private:
    // False once destroyed: a send that answers after its scene is gone touches nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace solvane
