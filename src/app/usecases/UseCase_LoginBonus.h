#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "engine/Task.h"
#include "masterdata/StoryViews.h"
#include "server/TitleData.h"

namespace solvane {

class Main;

// The daily login bonus's eligibility; the grant itself is the story command ReceiveDailyBonus.
// It is also what a talk menu's badge asks.
class UseCase_LoginBonus : public ILoginBonusState {
public:
    // Whether today's bonus can be received: the server time is known and the last bonus was
    // received on an earlier server day (or the development switch forces it).
    bool CanReceive() const;
    bool CanReceiveLoginBonus() const override { return CanReceive(); }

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
