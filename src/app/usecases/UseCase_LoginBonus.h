#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "engine/Task.h"
#include "server/TitleData.h"

namespace solvane {

class Main;

class UseCase_LoginBonus {
public:
    // Whether a login bonus can be received today.
    bool CanReceive() const { return false; }

    Main* main = nullptr;
};

// The special login bonus is a login-bonus flow too, so it lives beside it.
class UseCase_ViewSpecialLoginBonus {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnServerTitleDataReceived(const TitleDataEntry<SpecialLoginBonusTitleData>& /*entry*/) {}
    bool IsBonusLeftToRetrieve() const { return false; }
    engine::Task<> ReceiveLoginRewardAsync() { co_return; }

    Main* main = nullptr;
};

}  // namespace solvane
