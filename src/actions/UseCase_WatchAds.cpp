/*
 * Runs rewarded ads from the first checks to the bookkeeping, and keeps an ad loaded between
 * viewings. The public call checks the connection, takes the login and world locks, and hands over
 * to a parameterless overload that loads and shows the ad. Only a successful result is counted in
 * the save records. The per-frame update has two roles split by isWatching: it retries loading
 * while no ad is being watched, and refreshes the loading text while one is.
 */
#include "app/usecases/UseCase_WatchAds.h"

#include <exception>
#include <string>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterText.h"
#include "platform/AnalyticsManager.h"
#include "platform/VendorManagers.h"
#include "save/AnalyticsData.h"
#include "save/CachedData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "server/ServerManager.h"
#include "ui/ToastManager.h"

namespace solvane {

namespace {

ISimpleLoadingUI& Loading() {
    return Screens::Get<ISimpleLoadingUI>();
}

void ShowAdsUnavailable(const std::string& messageKey, const std::string& errorCode) {
    Screens::Get<IErrorWithInquiryUI>().Show("network-error-title", messageKey, errorCode);
}

void Toast(const std::string& key) {
    if (ToastManager* toast = Mgr::ToastOrNull()) toast->ShowMsg(MasterText::Get(key), 2.0f);
}

// Returns null when there is no save manager or the slot holds no record. The caller must name the
// record type that belongs to the slot.
template <class T>
T* Saved(SaveRecordSlot slot) {
    SaveManager* save = Mgr::SaveOrNull();
    return save && save->HasRecord(slot) ? &save->Get<T>(slot) : nullptr;
}

std::string AdsTypeName(AdsType type) {
    switch (type) {
        case AdsType::Skill:
            return "Skill";
        case AdsType::Quest:
            return "Quest";
        case AdsType::ShopRoulette:
            return "ShopRoulette";
        case AdsType::ShopDia:
            return "ShopDia";
        case AdsType::ReturnBonus:
            return "ReturnBonus";
        case AdsType::Gacha:
            return "Gacha";
        case AdsType::Treasure:
            return "Treasure";
        case AdsType::Return:
            return "Return";
        case AdsType::Artifact:
            return "Artifact";
        case AdsType::YouRebirth:
            return "YouRebirth";
        case AdsType::RedrawArtifact:
            return "RedrawArtifact";
        case AdsType::AddMaterial:
            return "AddMaterial";
        case AdsType::ResultGemUp:
            return "ResultGemUp";
        case AdsType::RetrySecretBoss:
            return "RetrySecretBoss";
        case AdsType::UniqueSoldierRevive:
            return "UniqueSoldierRevive";
        case AdsType::UniqueSoldierSortie:
            return "UniqueSoldierSortie";
        case AdsType::UniqeeSoldierRecruit:
            return "UniqeeSoldierRecruit";
    }
    // Reached only by a value outside the cases above, which is logged as its number, such as
    // "40".
    return std::to_string(static_cast<int>(type));
}

void CrashLog(const std::string& line) {
    if (AnalyticsManager* analytics = Mgr::AnalyticsOrNull()) analytics->AddCrashReportLog(line);
}

platform::RewardAdUnit* GeneralUnit() {
    AdsManager* ads = Mgr::AdsOrNull();
    return ads ? &ads->generalRewardAdUnit : nullptr;
}

}  // namespace

// Returns true when the reward is due, either because an ad was watched to success or because ads
// are removed for this player. The checks that can refuse come before any lock is taken, so their
// early returns have nothing to release.
engine::Task<bool> UseCase_WatchAds::WatchAdsAsync(AdsType adsType) {
    PlayData* play = Saved<PlayData>(SaveRecordSlot::play);
    // This flag only skips the network and server checks. Whether an ad is actually played is
    // decided by IsAdsRemoved below.
    const bool noLimit = play && play->flag.IsTrue(FlagType::NoLimitAdsRemoved);
    if (!noLimit) {
        if (!platform::NetworkReachability::IsReachable()) {
            ShowAdsUnavailable("not-available-ads", "");
            co_return false;
        }
        ServerManager* server = Mgr::ServerOrNull();
        if (!server || !server->hasServerTimeFetched()) {
            ShowAdsUnavailable("not-available-ads-disconnected-server",
                               SessionData::Current().lastLoginErrorCode.ToString());
            co_return false;
        }
    }
    // No wait lies between this test and setting the flag, so a second call made during a viewing
    // gets false instead of starting another ad.
    if (isWatching) co_return false;

    isWatching = true;
    bool adsSkipped = false;
    bool isSuccess = false;
    UseCase_Login* login = main && main->useCase ? &main->useCase->login : nullptr;
    // Held weakly because the world may be gone by the time the ad ends; the unlock is then
    // skipped.
    engine::WeakRef<World> world(main ? main->world : nullptr);
    const int loginLock = login ? login->Lock() : -1;
    const int worldLock = world ? world->Lock() : -1;
    // An exception is kept here and rethrown after the flag and both locks are released, so
    // failure and success share the same release steps.
    std::exception_ptr failure;
    try {
        if (play && play->flag.IsAdsRemoved()) {
            // With ads removed the reward is granted at once, and adsSkipped keeps this viewing
            // out of the statistics for ads really played.
            isSuccess = true;
            adsSkipped = true;
        } else {
            Loading().Show(MasterText::Get("loading-ads"));
            CrashLog("WatchAds Start. Type:" + AdsTypeName(adsType));
            isSuccess = co_await WatchAdsAsync();
            CrashLog(std::string("WatchAds End. isSuccess:") + (isSuccess ? "True" : "False") +
                     ", adsSkipped:" + (adsSkipped ? "True" : "False"));
            Loading().Hide();
        }
        if (isSuccess) {
            // Records are looked up again: a wait lies behind.
            play = Saved<PlayData>(SaveRecordSlot::play);
            if (play) {
                play->playStats.IncreaseValue(PlayStatsCategory::WatchAds, 1);
                play->mission.IncrementValue(MissionCategory::RewardAds, 1);
            }
            if (auto* cached = Saved<CachedData>(SaveRecordSlot::cache)) {
                cached->dailyMission.ads = cached->dailyMission.ads + 1;
                cached->Save(false);
            }
            if (!adsSkipped) {
                if (auto* analyticsData = Saved<AnalyticsData>(SaveRecordSlot::analytics)) {
                    analyticsData->IncreaseAdsValue(adsType, 1);
                    analyticsData->Save(false);
                }
                if (play) play->playStats.IncreaseValue(PlayStatsCategory::RealWatchAds, 1);
                if (ServerManager* server = Mgr::ServerOrNull()) server->WriteAdsEvent(adsType);
                // The mission counter was already raised above. Starting from 0 it reads 1 here
                // and the event is logged; at the next viewing it reads 2 and is not.
                if (play && play->mission.GetValue(MissionCategory::RewardAds) < 2)
                    if (AnalyticsManager* analytics = Mgr::AnalyticsOrNull())
                        analytics->LogFirstAdsViewed();
            }
        }
        // Unless something throws, the locks and isWatching are held for one more frame, whatever
        // the result.
        co_await engine::Tasks::DelayFrame(1);
    } catch (...) {
        failure = std::current_exception();
    }
    isWatching = false;
    if (World* w = world.get()) w->Unlock(worldLock);
    if (login) login->Unlock(loginLock);
    if (failure) std::rethrow_exception(failure);
    co_return isSuccess;
}

// Loads and shows one ad, returning true only for Success. Failures to load or show leave their
// code in the session data, and closing the ad early counts as a failure too.
engine::Task<bool> UseCase_WatchAds::WatchAdsAsync() {
    engine::Log::Info("Play Ads Start");
    // Back to Idle, so OnUpdate writes the loading text as soon as the unit reports another
    // status.
    prevRenderedAdsStatus = platform::AdsStatus::Idle;
    platform::RewardAdUnit* unit = GeneralUnit();
    if (!unit) co_return false;
    const platform::AdsErrorCode ready = co_await unit->WaitForReady();
    if (ready != platform::AdsErrorCode::Success) {
        Toast("ads-load-failed");
        SessionData::Current().lastAdsErrorCode = static_cast<int32_t>(ready);
        co_return false;
    }
    RunMusic* music = Screens::Find<RunMusic>();
    // Muted only around the showing itself; a failed load returns before the music is touched.
    if (music) music->SetMute(true);
    const platform::AdsErrorCode result = co_await unit->ShowAsync();
    if (music) music->SetMute(false);
    engine::Log::Info("Play Ads Finished: " + std::string(platform::ToString(result)));
    // Requested whatever the result was, so that loading for the next viewing starts now.
    unit->RequestAd();
    switch (result) {
        case platform::AdsErrorCode::Success:
            co_return true;
        case platform::AdsErrorCode::FailedToLoad:
            Toast("ads-load-failed");
            break;
        case platform::AdsErrorCode::FailedToShow:
            Toast("ads-show-failed");
            break;
        case platform::AdsErrorCode::ClosedNotEarned:
            Toast("ads-show-closed-not-earned");
            break;
        default:
            Toast("ads-show-failed-unknown");
            break;
    }
    SessionData::Current().lastAdsErrorCode = static_cast<int32_t>(result);
    co_return false;
}

// Waits for the unit to load outside a viewing. The flag lets one wait run at a time, and a
// missing unit counts as a failed load.
engine::Task<> UseCase_WatchAds::WaitForReady() {
    if (isWaitForReady) co_return;
    isWaitForReady = true;
    platform::RewardAdUnit* unit = GeneralUnit();
    const platform::AdsErrorCode error =
        unit ? co_await unit->WaitForReady() : platform::AdsErrorCode::FailedToLoad;
    if (error != platform::AdsErrorCode::Success) ++adsLoadFailedCount;
    // Counted down once per update without a ready ad, so at 60 updates a second the next attempt
    // is about 300 seconds away. It is set after success and failure alike.
    nextUpdateIsAdsReadyFrame = 18000;
    isWaitForReady = false;
}

void UseCase_WatchAds::OnUpdate() {
    platform::RewardAdUnit* unit = GeneralUnit();
    if (!unit) return;
    if (!isWatching) {
        if (unit->IsAdsReady()) {
            // A ready ad clears the failure count, which makes the full set of retries available
            // again.
            adsLoadFailedCount = 0;
            return;
        }
        if (nextUpdateIsAdsReadyFrame > 0) --nextUpdateIsAdsReadyFrame;
        const platform::AdsStatus status = unit->currentStatus();
        // A retry needs the countdown finished, no wait in progress and a unit that is idle or
        // failed. After five failures in a row the count is 5 and retries stop until an ad becomes
        // ready some other way, such as the request made after a viewing.
        if (nextUpdateIsAdsReadyFrame <= 0 && !isWaitForReady && adsLoadFailedCount <= 4 &&
            (status == platform::AdsStatus::Idle || status == platform::AdsStatus::LoadFailed))
            WaitForReady().Forget();
        return;
    }
    ISimpleLoadingUI& loading = Loading();
    // The text is rewritten only when the status changes, not on every frame.
    if (loading.IsShown() && unit->currentStatus() != prevRenderedAdsStatus) {
        prevRenderedAdsStatus = unit->currentStatus();
        loading.UpdateStatusText(std::string(platform::ToString(prevRenderedAdsStatus)));
    }
}

}  // namespace solvane
