#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include <memory>
#include <string>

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

// The special login bonus is a login-bonus flow too, so it lives beside it: limited calendars
// of the title data, one reward a server day in order until the calendar's rewards are used up;
// at login the player is walked through every running calendar. The rules are in missions/.
class UseCase_ViewSpecialLoginBonus {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnServerTitleDataReceived(const TitleDataEntry<SpecialLoginBonusTitleData>& entry);
    bool CanReceive(const OneSpecialLoginBonusTitleData& row) const;
    bool IsBonusLeftToRetrieve() const;
    void ShowLoginBonusUI(const OneSpecialLoginBonusTitleData& row);
    void OnClickReceive(const OneSpecialLoginBonusTitleData& row);
    // The walk-through at login; false when it could not run.
    engine::Task<bool> ReceiveLoginRewardAsync();
    // The asset key of a calendar's picture: only asset-store keys (location 0) that stay
    // inside the store; any other gives none and a warning.
    static std::string PictureKey(const OneSpecialLoginBonusTitleData& row);

    Main* main = nullptr;
    bool isChecking = false;
    std::shared_ptr<const SpecialLoginBonusTitleData> specialLoginBonusTitleData;
};

}  // namespace solvane
