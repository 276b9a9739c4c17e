#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "engine/Task.h"
#include "masterdata/StoryViews.h"
#include "server/TitleData.h"

namespace solvane {

class Main;

// The daily login bonus's eligibility; the grant itself is the story command ReceiveDailyBonus.
class UseCase_LoginBonus {
public:
    // Whether today's bonus can be received: the server time is known and the last bonus was
    // received on an earlier server day (or the development switch forces it).
    bool CanReceive() const;
    // Makes today's bonus receivable again (the last receipt moves to the smallest date).
    void ResetLoginBonus();

    Main* main = nullptr;
};

// What a talk menu's badge asks of the login bonus, answered by the use case.
class LoginBonusState : public ILoginBonusState {
public:
    explicit LoginBonusState(const UseCase_LoginBonus& useCase) : useCase_(useCase) {}
    bool CanReceiveLoginBonus() const override { return useCase_.CanReceive(); }

private:
    const UseCase_LoginBonus& useCase_;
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
