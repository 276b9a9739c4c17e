#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "engine/Task.h"
#include "masterdata/types/ChestGroupType.h"

namespace solvane {

class Main;

class UseCase_OpenChest {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }

    void SetupSampler() {}
    engine::Task<> OpenChestAsync(ChestGroupType /*groupType*/, int /*type*/, bool /*isBox*/,
                                  int /*seed*/) {
        co_return;
    }
    void OpenNextChest(ChestGroupType /*groupType*/, int /*openChestType*/, bool /*isBox*/) {}
    Main* main = nullptr;
};

}  // namespace solvane
