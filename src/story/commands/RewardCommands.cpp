/*
 * Grants the daily bonus and plain rewards and words the line about the next bonus. The calendar
 * in the play record is the shared state: both the grant and the announcement read their row from
 * it, and a grant moves it on. For the daily bonus all changes happen in one synchronous step, and
 * only then does the command wait for the popup to close. A missing popup never holds back a
 * reward.
 */
#include "story/commands/RewardCommands.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "foundation/scene/LocalizationManager.h"
#include "growth/AbilityManager.h"
#include "masterdata/ChestSampleTable.h"
#include "masterdata/LoginBonusTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/RewardBase.h"
#include "modes/IGameMode.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"
#include "story/talk/TalkUI.h"

namespace solvane::events {

namespace {

// Without an ability manager a total counts as 0, which leaves the bonus at its base and adds no
// chests by count.
int64_t AbilityTotal(AbilityType type) {
    const AbilityManager* ability = Mgr::AbilityOrNull();
    return ability ? ability->Get(type) : 0;
}

DailyBonusData& Calendar() {
    return Mgr::Save().Get<PlayData>(SaveRecordSlot::play).dailyBonus;
}

// The row of the next bonus; a rank without rows is a fault of the data.
const LoginBonusMaster& NextRow() {
    const LoginBonusMaster* row = Calendar().GetNextBonusMaster();
    if (!row) throw std::runtime_error("the login bonus has no rows for its rank");
    return *row;
}

// Shows the popup filled by the caller and completes when the player closes it.
engine::Task<> ShowPopupAsync(IRewardGetUI* popup) {
    if (!popup) co_return;
    // Show has to come before the wait, which would otherwise find the popup hidden and end at
    // once. The wait keeps the raw pointer, so the popup must outlive it.
    popup->Show();
    co_await engine::Tasks::WaitWhile([popup] { return popup->IsShown(); });
}

struct ExtraChest {
    AbilityType ability;
    ChestSampleType chest;
    bool once;  // one chest with the total as a chance in percent, else the total in chests
};

// A total of 3 on a row with `once` false gives 3 chests in one grant; a total of 25 on the `once`
// row gives a 25 percent chance of a single chest.
constexpr ExtraChest kExtraChests[] = {
    {AbilityType::LoginBonusNormalChest, ChestSampleType::AFNormal, false},
    {AbilityType::LoginBonusHardChest, ChestSampleType::AFNormalChooseHard, true},
    {AbilityType::LoginBonusUncommonChest, ChestSampleType::AFUncommon, false},
    {AbilityType::LoginBonusNormalHardChest, ChestSampleType::AFNormalHard, false},
};

}  // namespace

int64_t DailyBonusAmount(const LoginBonusMaster& row) {
    // With an ability total of 15 the rate is 1.15, so a base of 10 gives 11.5 and is paid as 11.
    // A total of 0 gives rate 1 and the plain base.
    const float rate = static_cast<float>(AbilityTotal(AbilityType::LoginBonusUp) + 100) / 100.0f;
    return static_cast<int64_t>(std::floor(rate * static_cast<float>(row.value)));
}

namespace {

// Steps before the popup's wait, outside the coroutine: its frame may not hold the chest list's
// internal types.
IRewardGetUI* GrantTodaysBonus(Main& main, World* world) {
    DailyBonusData& calendar = Calendar();
    const DateTime today = Mgr::Server().serverTimeNow().Date();
    // Row and amount are fixed before ApplyReceived moves the calendar; read afterwards, NextRow
    // would go by the advanced calendar.
    const LoginBonusMaster& row = NextRow();
    const BigInteger amount(DailyBonusAmount(row));
    main.ReceiveReward(row.rewardId, amount, false);
    // Copied before the calendar moves, so the log can show the index before and after.
    const int32_t received = calendar.currentIndex;
    calendar.ApplyReceived(today);
    engine::Log::InfoF("daily bonus: row {} received, currentIndex {}", received,
                       static_cast<int32_t>(calendar.currentIndex));

    IRewardGetUI* popup = Screens::Find<IRewardGetUI>();
    if (popup) {
        // EvReceiveReward fills the same popup, so entries of an earlier grant are removed first.
        popup->ClearUI();
        popup->AddReward(row.rewardId, amount);
    }
    const ChestSampleTable& chests = MasterManager::Current().chestSampleTable;
    for (const ExtraChest& extra : kExtraChests) {
        const int64_t total = AbilityTotal(extra.ability);
        int64_t count = 0;
        // The chance is drawn once per grant. In the counting case a negative total is treated as
        // 0.
        if (extra.once)
            count = Utils::BinaryChoose100A(static_cast<float>(total)) ? 1 : 0;
        else
            count = total > 0 ? total : 0;
        // Skips both the grant and the popup entry, so no chest is listed with an amount of 0.
        if (count == 0) continue;
        const int32_t chestId = chests.Get(extra.chest).rewardId;
        main.ReceiveReward(chestId, BigInteger(count), false);
        if (popup) popup->AddReward(chestId, BigInteger(count));
    }
    // Placed after the calendar step and the last chest, so the save sees the finished grant.
    if (world && world->currentMode) world->currentMode->SavePlayingData();
    main.useCase->openChest.ReflectArtifact();
    return popup;
}

}  // namespace

engine::Task<> ReceiveDailyBonus::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    Main* main = runner.main();
    // The use cases are tested here because GrantTodaysBonus uses them without a test of its own.
    // A bonus that can't be received ends the command with no popup.
    if (!main || !main->useCase || !main->useCase->loginBonus.CanReceive()) co_return;
    IRewardGetUI* popup = GrantTodaysBonus(*main, runner.world());
    co_await ShowPopupAsync(popup);
}

std::string TalkNextBonus::ComposeLine(const std::string& text) {
    const LoginBonusMaster& row = NextRow();
    const int64_t amount = DailyBonusAmount(row);
    const RewardBase* reward = MasterManager::Current().FindRewardById(row.rewardId);
    if (!reward)
        throw std::runtime_error("the login bonus names a reward that has no row: " +
                                 std::to_string(row.rewardId));
    std::string rewardText = reward->name();
    // An amount of 1 leaves the bare name; 5 puts name and amount through the "talk-reward-units"
    // text.
    if (amount > 1) rewardText = MasterText::Format("talk-reward-units", {rewardText, amount});
    std::string line = text;
    const std::string mark = "{0}";
    // The search resumes behind the inserted text, so a reward name that itself contains the mark
    // can't loop forever. In "Next: {0}!" the mark is at 6; after inserting "Potion" the search
    // goes on at 12.
    for (std::size_t at = line.find(mark); at != std::string::npos;
         at = line.find(mark, at + rewardText.size())) {
        line.replace(at, mark.size(), rewardText);
    }
    return line;
}

engine::Task<> TalkNextBonus::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    const LocalizationManager* local = Mgr::LocalOrNull();
    // Composed before the screen test, so a fault in the bonus data throws even when there is no
    // talk screen.
    const std::string line = ComposeLine(local ? local->Get(key) : MasterText::Get(key));
    TalkUIBase* screen = runner.environment.talkUI;
    if (!screen) co_return;
    const std::string voice = voiceKey.empty() ? "" : "voice/hime/" + voiceKey;
    co_await screen->PlayMessageAsync(line, voice, false, noMouse);
}

// Grants `value` as it stands, without the LoginBonusUp raise of the daily bonus. If no popup is
// found, the reward is still given and the command completes without a wait.
engine::Task<> EvReceiveReward::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    Main* main = runner.main();
    if (!main) co_return;
    main->ReceiveReward(rewardId, BigInteger(static_cast<int64_t>(value)), false);
    IRewardGetUI* popup = Screens::Find<IRewardGetUI>();
    if (popup) {
        popup->ClearUI();
        popup->AddReward(rewardId, BigInteger(static_cast<int64_t>(value)));
    }
    if (main->useCase) main->useCase->openChest.ReflectArtifact();
    co_await ShowPopupAsync(popup);
}

}  // namespace solvane::events
