/*
 * Shows the login calendars of the backend and pays one reward a server day from each. Title data
 * supplies the rows, and the limited event record in the save holds, for each row's key, how many
 * rewards were taken and on which date. ReceiveLoginRewardAsync pays nothing itself: it opens the
 * calendars one after another and waits for each to close, while the payment hangs on the panel's
 * click callback. CanReceive decides what the panel offers, and the click tests the same
 * conditions again before it pays.
 */
#include <functional>
#include <string>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/EventScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_LoginBonus.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "items/GrantSave.h"
#include "modes/IGameMode.h"
#include "save/LimitedEventData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"
#include "ui/OverlayUI.h"

namespace solvane {

namespace {

// Today's date on the backend's clock, or none without a fetched server time.
bool CalendarToday(DateTime& today) {
    const ServerManager* server = Mgr::ServerOrNull();
    if (!server || !server->hasServerTimeFetched()) return false;
    today = server->serverTimeNow().Date();
    return true;
}

}  // namespace

void UseCase_ViewSpecialLoginBonus::OnServerTitleDataReceived(
    const TitleDataEntry<SpecialLoginBonusTitleData>& entry) {
    // A failed fetch drops the calendars held so far, so nothing is left to retrieve until a fetch
    // succeeds.
    specialLoginBonusTitleData = entry.code.IsSuccess() ? entry.data : nullptr;
}

// A calendar without a saved entry counts as untouched and can be received. With 7 rewards, a
// count of 6 still leaves the last one and 7 ends the calendar. The date must be strictly before
// today, so a saved date equal to or later than the server's gives nothing.
bool UseCase_ViewSpecialLoginBonus::CanReceive(const OneSpecialLoginBonusTitleData& row) const {
    DateTime today;
    if (!CalendarToday(today) || !row.IsTimeInRange(today)) return false;
    LimitedEventData* record = SavedRecordOrNull<LimitedEventData>(SaveRecordSlot::limited);
    SpecialLoginBonusData* data = nullptr;
    if (!record || !record->TryGetLoginBonus(row.key, data) || !data) return true;
    if (static_cast<int32_t>(data->currentBonusDay) >= static_cast<int32_t>(row.rewards.size()))
        return false;
    return data->lastReceiveDate < today;
}

bool UseCase_ViewSpecialLoginBonus::IsBonusLeftToRetrieve() const {
    DateTime today;
    if (!CalendarToday(today) || !specialLoginBonusTitleData) return false;
    for (const OneSpecialLoginBonusTitleData& row : specialLoginBonusTitleData->rows)
        if (CanReceive(row)) return true;
    return false;
}

// Returns the key unchanged or an empty string. An empty key passes silently, while a refused one
// is logged: "login/a" is kept, "../a" and "/a" are refused, and so is "a..b", because two dots
// count anywhere in the key.
std::string UseCase_ViewSpecialLoginBonus::PictureKey(const OneSpecialLoginBonusTitleData& row) {
    const std::string& key = row.resourcePath;
    if (key.empty()) return {};
    // A key from the backend names an asset of our store; it may not climb out of it.
    const bool escapes = key.front() == '/' || key.front() == '\\' ||
                         key.find("..") != std::string::npos || key.find(':') != std::string::npos;
    if (row.resourceLocationType != 0 || escapes) {
        engine::Log::Warning("SpecialLoginBonus: the picture of " + row.key +
                             " is not an asset of the store: " + key);
        return {};
    }
    return key;
}

void UseCase_ViewSpecialLoginBonus::ShowLoginBonusUI(const OneSpecialLoginBonusTitleData& row) {
    DateTime today;
    if (!CalendarToday(today) || !row.IsTimeInRange(today)) return;
    ISpecialLoginBonusUI* panel = Screens::Find<ISpecialLoginBonusUI>();
    if (!panel) return;
    const bool receivable = CanReceive(row);
    int32_t taken = 0;
    SpecialLoginBonusData* data = nullptr;
    if (LimitedEventData* record = SavedRecordOrNull<LimitedEventData>(SaveRecordSlot::limited);
        record && record->TryGetLoginBonus(row.key, data) && data)
        taken = data->currentBonusDay;
    const OneSpecialLoginBonusTitleData* shown = &row;
    // The callback keeps the row's address, not a copy, so the title data that owns the row must
    // stay alive while the panel can be clicked.
    panel->Setup([this, shown] { OnClickReceive(*shown); }, row, PictureKey(row));
    panel->UpdateUI(taken, !receivable);
    panel->Show();
    // Just a calendar with a reward open today moves on to the next step; one already served today
    // is shown but stays put.
    if (receivable) panel->FocusToNextStep();
}

void UseCase_ViewSpecialLoginBonus::OnClickReceive(const OneSpecialLoginBonusTitleData& row) {
    DateTime today;
    LimitedEventData* record = SavedRecordOrNull<LimitedEventData>(SaveRecordSlot::limited);
    // A panel left open past the calendar's last day pays nothing more.
    if (!CalendarToday(today) || !record || !main || !row.IsTimeInRange(today)) return;
    // The count of rewards taken doubles as the zero-based index of the next one: after two
    // rewards it is 2, which picks the third and is logged as day 3.
    int32_t index = 0;
    // The earliest date lets a first reward pass the check against today.
    DateTime last = DateTime::MinValue;
    SpecialLoginBonusData* data = nullptr;
    if (record->TryGetLoginBonus(row.key, data) && data) {
        index = data->currentBonusDay;
        last = data->lastReceiveDate;
    }
    // One reward a server day, in order, while the calendar has rewards left.
    if (index < 0 || index >= static_cast<int32_t>(row.rewards.size()) || last >= today) return;
    const LoginRewardData& reward = row.rewards[static_cast<std::size_t>(index)];
    main->ReceiveReward(reward.rewardId, BigInteger(reward.value), false);
    // Both changes come before SaveGrants, whose callback saves the record as it stands. The date
    // shuts out a second click on the same day, and the count selects tomorrow's reward.
    record->UpdateReceiveDate(row.key, today);
    record->IncrementLoginBonusDay(row.key, 1);
    // The reward and the calendar's record land together or not at all.
    const int32_t ids[] = {reward.rewardId};
    IGameMode* mode = main->world ? main->world->currentMode : nullptr;
    SaveGrants(mode, ids, [](SaveManager& save) {
        save.Get<LimitedEventData>(SaveRecordSlot::limited).Save(false);
    });
    engine::Log::Info("SpecialLoginBonus: " + row.key + " day " + std::to_string(index + 1) + ", " +
                      std::to_string(reward.rewardId) + " x " + std::to_string(reward.value));
    if (main->useCase)
        main->useCase->receiveReward.ShowSingleRewardGetUI(reward.rewardId,
                                                           BigInteger(reward.value));
    if (ISpecialLoginBonusUI* panel = Screens::Find<ISpecialLoginBonusUI>())
        panel->UpdateUI(index + 1, true);
}

engine::Task<bool> UseCase_ViewSpecialLoginBonus::ReceiveLoginRewardAsync() {
    DateTime today;
    const SaveManager* save = Mgr::SaveOrNull();
    const PlayData* play = save && save->HasRecord(SaveRecordSlot::play)
                               ? &save->Get<PlayData>(SaveRecordSlot::play)
                               : nullptr;
    if (!CalendarToday(today) || !specialLoginBonusTitleData || isChecking || !play ||
        play->flag.IsFalse(FlagType::Tutorial1))
        co_return false;
    // Set before the first wait, so that a second call arriving during the walk returns false
    // instead of opening the same panel.
    isChecking = true;
    // Keeps the rows alive through the walk even when a new login replaces them.
    const std::shared_ptr<const SpecialLoginBonusTitleData> data = specialLoginBonusTitleData;
    // Holds until the frame count is a multiple of 10: at frame 23 it waits for 30. The condition
    // is a named local, so it lives in the coroutine's frame for the whole wait.
    std::function<bool()> offBeat = [] { return engine::Time::frameCount() % 10 != 0; };
    co_await engine::Tasks::WaitWhile(offBeat);
    const Main* root = main;
    std::function<bool()> bannerShown = [root] {
        // A missing root or UI counts as no banner, so the wait ends instead of hanging.
        return root && root->ui && root->ui->IsStageDispShown();
    };
    co_await engine::Tasks::WaitWhile(bannerShown);
    std::function<bool()> overlayShown = [] {
        const UIManager* ui = Mgr::UIOrNull();
        return ui && ui->overlayStackUI && ui->overlayStackUI->IsAnyShown();
    };
    co_await engine::Tasks::WaitWhile(overlayShown);
    for (const OneSpecialLoginBonusTitleData& row : data->rows) {
        // A calendar outside its period is not opened; if the panel is not shown, the wait below
        // ends at once. One within its period opens even when today's reward is taken. Waiting for
        // the close keeps the next calendar from taking over the panel too early.
        ShowLoginBonusUI(row);
        const ISpecialLoginBonusUI* panel = Screens::Find<ISpecialLoginBonusUI>();
        if (!panel) continue;
        std::function<bool()> open = [panel] { return panel->IsShown(); };
        co_await engine::Tasks::WaitWhile(open);
    }
    isChecking = false;
    co_return true;
}

}  // namespace solvane
