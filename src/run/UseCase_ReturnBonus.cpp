// The return bonus for time away and the notification of the capped bonus.
#include "app/usecases/UseCase_ReturnBonus.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "app/DefineManager.h"
#include "app/Main.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/ReturnBonusScreens.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "foundation/EncryptedQuestData.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/QuestTable.h"
#include "modes/IGameMode.h"
#include "platform/VendorManagers.h"
#include "save/LastUnforcusData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"
#include "ui/OverlayUI.h"

namespace solvane {

namespace {

// 6 * 60 = 360 minutes, turned into clock ticks.
constexpr int64_t kSixHoursTicks = 6 * 60 * engine::Clock::TicksPerMinute;

// Checks for the record before fetching it; callers get null when there is no save manager or no
// play record.
PlayData* Play() {
    SaveManager* save = Mgr::SaveOrNull();
    return save && save->HasRecord(SaveRecordSlot::play)
               ? &save->Get<PlayData>(SaveRecordSlot::play)
               : nullptr;
}

bool IsOverlayShown() {
    UIManager* ui = Mgr::UIOrNull();
    return ui && ui->overlayStackUI && ui->overlayStackUI->IsAnyShown();
}

engine::CancellationToken UseCasesToken(Main* main) {
    // A registry outside a scene (tests) has nothing to cancel with.
    if (main && main->useCase && main->useCase->gameObject())
        return main->useCase->GetCancellationTokenOnDestroy();
    return {};
}

// The text without its rich-text tags ("<...>", shortest match; an unclosed "<" stays).
std::string WithoutTags(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // "12<b>K</b>" becomes "12K". A tag must close on its own line: in "a<b\nc>" the newline comes
    // before the ">", so the "<" is kept as text and the scan moves on by one character.
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            const std::size_t newline = text.find('\n', i + 1);
            if (close != std::string::npos && (newline == std::string::npos || newline > close)) {
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

}  // namespace

// The screen may be missing, and later uses of logoutRewardUI check for that. Its two buttons lead
// to PlayAdsAsync and GetReturnBonus, which both pay through Grant.
void UseCase_ReturnBonus::Setup(Main* mainRoot) {
    main = mainRoot;
    logoutRewardUI = Screens::Find<ILogoutRewardUI>();
    if (logoutRewardUI)
        logoutRewardUI->Setup([this](BigInteger coin) { return PlayAdsAsync(coin); },
                              [this](BigInteger coin) { GetReturnBonus(coin); });
}

// Null outside a run, in which case CalcReturnCoin yields zero.
EncryptedQuestData* UseCase_ReturnBonus::quest() const {
    IGameMode* mode = main && main->world ? main->world->currentMode : nullptr;
    OnePlayData* one = mode ? mode->one() : nullptr;
    return one ? &one->enQuest : nullptr;
}

// Adds up the income of the unlocked quests over the time away. For a quest paying 100 coins in 10
// s and 600 s away, income is 10 per second: automatic it adds 10 * 600 * 0.166 = 996, manual 10 *
// 10 * 0.333 = 33.3.
BigInteger UseCase_ReturnBonus::CalcReturnCoin(float idleSecs, int32_t maxTotalSeconds) const {
    const float t = std::min(idleSecs, static_cast<float>(maxTotalSeconds));
    BigInteger total(0);
    const EncryptedQuestData* q = quest();
    const MasterManager* master = Mgr::MasterOrNull();
    const AbilityManager* ability = Mgr::AbilityOrNull();
    // Zero falls below the threshold in ReceiveLogoutReward, so no offer is made without a run or
    // its tables.
    if (!q || !master || !ability) return total;
    const PlayData* play = Play();
    for (const QuestMaster& row : master->questTable.rows) {
        // The range is tested before IsLocked is asked, so an id outside the level list never gets
        // that far.
        if (row.questId < 0 || static_cast<std::size_t>(row.questId) >= q->level.size() ||
            q->IsLocked(row.questId))
            continue;
        const float d = static_cast<float>(ability->GetQuestRequiredMsecs(row.questId)) / 1000.0f;
        const BigInteger income = ability->CalcCoinReward(*q, row) / d;
        const auto at = static_cast<std::size_t>(row.questId);
        // Without a play record, or with an id beyond the end of isQuestAuto, the quest counts as
        // manual.
        const bool isAuto = play && at < play->isQuestAuto.size() && play->isQuestAuto[at];
        if (isAuto)
            total += income * t * 0.166f;
        else
            // A manual quest completes at most once while away.
            total += income * std::min(d, idleSecs) * 0.333f;
    }
    // The ability is a percentage on top: 1000 coins with a value of 25 become 1000 * 125 / 100 =
    // 1250.
    return total * (100 + ability->Get(AbilityType::LogoutCoinUp)) / 100;
}

// True means an offer was made, not that coins were taken. False means another check is still
// running or the bonus is too small.
engine::Task<bool> UseCase_ReturnBonus::ReceiveLogoutReward(TimeSpan logoutSpan) {
    // Counted before the guard below, so calls that are turned away show up here too.
    receivedCount += 1;
    lastLogoutSpan = logoutSpan;
    if (isChecking) co_return false;
    isChecking = true;
    const engine::CancellationToken token = UseCasesToken(main);
    // The reference to token is good for the whole task, as both live in its frame. The loops
    // below wait in turn for a frame number divisible by ten, for the stage display to go, and for
    // overlays to close.
    auto nextFrame = [&token] {
        return engine::Tasks::Yield(engine::FramePhase::BeforeUpdate, token);
    };
    while (engine::Time::frameCount() % 10 != 0) co_await nextFrame();
    while (logoutRewardUI && logoutRewardUI->IsStageDispShown()) co_await nextFrame();
    while (IsOverlayShown()) co_await nextFrame();

    const BigInteger coin =
        CalcReturnCoin(static_cast<float>(logoutSpan.TotalSeconds()), MaxTotalSeconds);
    // One coin or less is not worth a screen; the latch is opened again for the next check.
    if (coin.Value() <= 1.0) {
        isChecking = false;
        co_return false;
    }
    const int32_t multiplier = engine::Random::Range(2, 5);
    const BigInteger adCoin = coin * multiplier;
    // Re-arms Grant for this offer and must come before the screen is shown, or its buttons would
    // pay nothing after an earlier grant.
    offerGranted_ = false;
    engine::Log::InfoF("return bonus: {} coins for {:.0f} s away ({} with an ad, x{})",
                       coin.ToReadableString(), logoutSpan.TotalSeconds(),
                       adCoin.ToReadableString(), multiplier);
    if (logoutRewardUI) {
        logoutRewardUI->UpdateUI(logoutSpan, coin, adCoin, multiplier, MaxTotalSeconds);
        logoutRewardUI->Show();
        while (logoutRewardUI->IsShown()) co_await nextFrame();
        // The popup opened by Grant also counts as part of the offer, so isChecking holds until it
        // is closed. It is looked up anew each frame, and one that has gone ends the loop.
        while (IRewardGetUI* popup = Screens::Find<IRewardGetUI>()) {
            if (!popup->IsShown()) break;
            co_await nextFrame();
        }
    } else {
        // No screen to choose on (headless): the plain amount is received.
        GetReturnBonus(coin);
    }
    isChecking = false;
    co_return true;
}

// The frame number is shared with PlayAdsAsync, so when both buttons are pressed in one frame, the
// first one wins.
void UseCase_ReturnBonus::GetReturnBonus(const BigInteger& coin) {
    const auto frame = static_cast<int32_t>(engine::Time::frameCount());
    if (frame == receiveButtonPressedFrame) return;
    receiveButtonPressedFrame = frame;
    Grant(coin);
}

// The amount is taken by value because the task goes on after the caller's argument may be gone.
engine::Task<> UseCase_ReturnBonus::PlayAdsAsync(BigInteger coin) {
    const auto frame = static_cast<int32_t>(engine::Time::frameCount());
    if (frame == receiveButtonPressedFrame || !main) co_return;
    receiveButtonPressedFrame = frame;
    const auto [watched, byMagicKey] = co_await main->WatchMovieAd(AdsType::ReturnBonus, false);
    (void)byMagicKey;
    // An advert not watched leaves the offer open, and the player can still choose again on the
    // screen.
    if (watched) Grant(coin);
}

void UseCase_ReturnBonus::Grant(const BigInteger& coin) {
    // A receive pressed while the offer's ad plays would otherwise pay the offer twice.
    if (offerGranted_) return;
    // Set before anything is paid, so nothing called from here can lead to a second payment.
    offerGranted_ = true;
    grantCount += 1;
    lastGrantedCoin = coin;
    engine::Log::InfoF("return bonus received: {} coins", coin.ToReadableString());
    if (main) main->ReceiveReward(CoinRewardId, coin, true);
    // Hiding the offer ends the first wait in ReceiveLogoutReward; the popup opened next is what
    // its second wait looks for.
    if (logoutRewardUI) logoutRewardUI->Hide();
    if (main && main->useCase)
        main->useCase->receiveReward.ShowSingleRewardGetUI(CoinRewardId, coin);
}

// Announces the coins for an absence of MaxTotalSeconds, worked out from the present state of the
// quests.
void UseCase_ReturnBonus::SetNextMaxReturnBonus() {
    nextMaxCount += 1;
    const BigInteger coin = CalcReturnCoin(static_cast<float>(MaxTotalSeconds), MaxTotalSeconds);
    platform::NotificationManager* notification = Mgr::NotificationOrNull();
    if (!notification) return;
    // Cancelling the same id first keeps repeated calls from piling up notifications.
    notification->Cancel(DefineManager::ReturnBonusNotificationId);
    std::optional<platform::NotificationManager::Scheduled> next =
        notification->CreateNotification();
    if (!next) return;
    next->id = DefineManager::ReturnBonusNotificationId;
    next->title = MasterText::Get("notif-return-max-coin-header");
    next->text =
        MasterText::Format("notif-return-max-coin-body", {WithoutTags(coin.ToReadableString())});
    // Each refresh moves delivery to six hours from now, so it comes due only after the refreshes
    // have stopped for that long.
    next->deliveryTicks = engine::Clock::LocalNowTicks() + kSixHoursTicks;
    notification->Schedule(std::move(*next));
}

// The timer stands still until the server time is known and while a login check runs. After that,
// each time it passes autoCheckInterval, the notification and the last-unfocus date are renewed
// together.
void UseCase_ReturnBonus::OnUpdate() {
    const ServerManager* server = Mgr::ServerOrNull();
    if (!server || !server->hasServerTimeFetched()) return;
    if (main && main->useCase && main->useCase->login.isChecking()) return;
    autoCheckCounter += engine::Time::deltaTime();
    if (autoCheckCounter <= autoCheckInterval) return;
    autoCheckCounter = 0;
    SetNextMaxReturnBonus();
    SaveManager* save = Mgr::SaveOrNull();
    if (save && save->HasRecord(SaveRecordSlot::last))
        save->Get<LastUnforcusData>(SaveRecordSlot::last).UpdateLastUnfocusDate(true);
}

// Works in development builds alone and goes through the normal offer: 90 gives an absence of an
// hour and a half.
void UseCase_ReturnBonus::Test_Receive(int32_t minute) {
    if (!engine::Application::developmentBuild()) return;
    ReceiveLogoutReward(TimeSpan::FromMinutes(minute)).Forget();
}

}  // namespace solvane
