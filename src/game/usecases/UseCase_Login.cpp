/*
 * Keeps the player logged in to the backend and runs the work that depends on a login: server
 * time, restore offer, device link, pay for time away, title data and rewards. OnUpdate retries
 * while there is no login, and a date change asks for a run as well. LoginAsync lets one run go at
 * a time and keeps one more in its queue. RunLoginSteps then takes the steps in order and ends
 * early when the login, the server time or the restore offer says so. After its waits a run checks
 * the alive_ flag and cancels itself if the use case is gone.
 */
#include "app/usecases/UseCase_Login.h"

#include <exception>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UseCases.h"
#include "battle/Fighter.h"
#include "battle/World.h"
#include "engine/Cancellation.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "foundation/Format.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/GameConfig.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "platform/AnalyticsManager.h"
#include "platform/CrashReportManager.h"
#include "platform/SecureKeyStore.h"
#include "save/AnalyticsData.h"
#include "save/BarData.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/ElapsedTime.h"
#include "save/LastUnforcusData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UserData.h"
#include "server/ServerManager.h"

namespace solvane {

namespace {

// The backend's code for a custom login id it does not know.
constexpr int32_t kAccountNotFound = 1001;
// A bar unlocked longer ago than this no longer counts its player as new to it.
constexpr int kBarNewbieDays = 30;

// Looks the record up on each call. A restore replaces the records, so a reference taken before
// one must not be used after it.
template <class T>
T& Record(SaveRecordSlot slot) {
    return Mgr::Save().Get<T>(slot);
}

void CrashLog(const std::string& line) {
    if (AnalyticsManager* analytics = Mgr::AnalyticsOrNull())
        analytics->AddCrashReportLog(line, true);
}

// Without the localization manager the key itself is returned, so a dialog still has some text.
std::string Text(const char* key) {
    LocalizationManager* local = Mgr::LocalOrNull();
    return local ? local->Get(key) : std::string(key);
}

// An id for log lines: its first two characters, the rest masked.
std::string MaskId(const std::string& id) {
    // "abcdef" becomes "ab****", and an id of one or two characters is masked whole.
    if (id.size() <= 2) return std::string(id.size(), '*');
    return id.substr(0, 2) + std::string(id.size() - 2, '*');
}

// An empty text counts as blank too, since the search finds nothing in it.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Ends the run once the scene (and with it this use case) is gone while it waited.
void ThrowIfGone(const std::shared_ptr<bool>& alive) {
    // The exception unwinds the nested steps up to LoginAsync, which sees the same flag and
    // returns without passing it on.
    if (!*alive) throw engine::OperationCanceledException();
}

}  // namespace

UseCase_Login::~UseCase_Login() {
    // A run waiting on the backend ends when it resumes; the date event goes with the registry
    // that holds both use cases, so there is nothing to unsubscribe from.
    *alive_ = false;
    isSetup = false;
}

void UseCase_Login::Setup(Main* mainRoot) {
    // A second call must not subscribe again, or one date change would ask for two logins.
    if (isSetup) return;
    isSetup = true;
    main = mainRoot;
    if (main && main->useCase) {
        main->useCase->checkChangeDate.onChangedDate.Subscribe([this] { OnDateChanged(); });
    }
}

// Retries the login at intervals while the game has started and the server reports no login.
void UseCase_Login::OnUpdate() {
    ServerManager* server = Mgr::ServerOrNull();
    if (server && server->isLoggedIn()) return;
    if (!main || !main->useCase || !main->useCase->startGame.isStartGame) return;
    autoLoginCounter += engine::Time::deltaTime();
    if (autoLoginCounter > autoLoginTime) {
        // Reset before the call, so the next try comes a full interval later even when LoginAsync
        // returns at once because of a lock.
        autoLoginCounter = 0;
        LoginAsync(false).Forget();
    }
}

void UseCase_Login::OnDateChanged() {
    // LoginAsync would drop a call made during a run, so the date change is remembered and served
    // when that run ends.
    if (!isChecking_)
        LoginAsync(false).Forget();
    else
        isLoginProcessQueued = true;
}

// Each holder gets its own id, and logins can start again only when the last one is given back. A
// lock does not stop a run that has already begun.
int UseCase_Login::Lock() {
    const int id = lockCounter++;
    allLocks.insert(id);
    return id;
}

void UseCase_Login::Unlock(int lockId) {
    // Erasing an id that is not in the set changes nothing, so a second Unlock does no harm.
    allLocks.erase(lockId);
}

void UseCase_Login::OnServerDisconnected() {
    engine::Log::Info("UseCase_Login.OnServerDisconnected");
    onServerDisconnected.Invoke();
}

// A call returns at once, without an error, while a lock is held or another run is going.
engine::Task<> UseCase_Login::LoginAsync(bool force) {
    if (!allLocks.empty()) co_return;
    if (isChecking_) co_return;
    isChecking_ = true;
    const std::shared_ptr<bool> alive = alive_;
    // The exception is held so that the flag can be cleared and the queued run awaited first;
    // co_await is not allowed inside a catch handler.
    std::exception_ptr error;
    try {
        co_await RunLoginSteps(force);
    } catch (...) {
        error = std::current_exception();
    }
    if (!*alive) co_return;
    // This must drop before the queued run below, which would otherwise return at once.
    isChecking_ = false;
    // However many requests came in during the run, they end in one more run, and that one is not
    // forced.
    if (isLoginProcessQueued) {
        isLoginProcessQueued = false;
        co_await LoginAsync(false);
    }
    if (error) std::rethrow_exception(error);
}

// The steps depend on each other's order: the restore offer compares the player id set by the
// login, and the pay for time away needs the server time. A backend failure ends the run without
// an exception and leaves its code in lastLoginErrorCode.
engine::Task<> UseCase_Login::RunLoginSteps(bool force) {
    const std::shared_ptr<bool> alive = alive_;
    ServerManager& server = Mgr::Server();
    SessionData& session = SessionData::Current();

    bool firstLogin = false;
    if (force || !server.isLoggedIn()) {
        // Read before the login changes the state. A forced login on top of an existing one is not
        // a first login and brings no recommendation at the end.
        firstLogin = !server.isLoggedIn();
        CrashLog("Login: start");
        auto [code, payload] = co_await server.LoginAsync(true);
        ThrowIfGone(alive);
        CrashLog("Login: result " + ServerManager::ErrorName(code));
        UserData& user = Record<UserData>(SaveRecordSlot::user);
        if (code != 0) {
            // The unknown id is moved aside and cleared, and another run is queued. The flag
            // allows this queued retry once, so a second failure of this kind does not loop.
            if (code == kAccountNotFound) {
                // An id that is already kept is not overwritten, so the first one lost stays
                // available.
                if (IsBlank(user.userIdBackup)) user.userIdBackup = user.userId;
                user.userId.clear();
                if (!isUserIdLoginErrorOccurred) {
                    isUserIdLoginErrorOccurred = true;
                    isLoginProcessQueued = true;
                }
            }
            engine::Log::Error("backend login failed: " + ServerManager::ErrorName(code));
            OnServerDisconnected();
            session.lastLoginErrorCode = TarvoServerCode::From(code);
            co_return;
        }
        server.isValidLogin = true;
        session.backendPlayerId = payload.playerId;
        // The crash reporter knows the player by the backend's id, never by the login id.
        if (AnalyticsManager* analytics = Mgr::AnalyticsOrNull())
            analytics->SetCrashReportKey("UserId", payload.playerId);
        if (CrashReportManager* crash = Mgr::CrashReportOrNull())
            crash->SetAttribute(CrashReportManager::kBackendPlayerIdKey, payload.playerId);
        const GameConfig* config = Mgr::ConfigOrNull();
        engine::Log::Info("<color=green>backend login: title " +
                          (config ? config->PlayTitleId() : std::string()) + ", player " +
                          MaskId(payload.playerId) + "</color>");
        // The local name wins: a different name at the backend is replaced by it, and the run does
        // not wait for the answer.
        if (payload.hasProfile && user.HasUserName() && payload.displayName != user.userName)
            server.UpdateUserNameAsync(user.userName).Forget();
    }

    // Fetched on each run, even when the login itself was skipped, because the day check and the
    // time away are measured by it.
    const int32_t timeCode = co_await server.FetchServerTimeAsync();
    ThrowIfGone(alive);
    LastUnforcusData& last = Record<LastUnforcusData>(SaveRecordSlot::last);
    if (timeCode != 0) {
        engine::Log::Error("サーバー時刻の取得に失敗しました");
        OnServerDisconnected();
        session.lastLoginErrorCode = TarvoServerCode::From(timeCode);
        co_return;
    }
    engine::Log::Info(Format("サーバー時刻を取得しました: {0} <= {1}", server.serverTime(),
                             last.LastUnfocusDate()));

    const bool goOn = co_await OfferRestoreAsync();
    ThrowIfGone(alive);
    // A false answer means that the scene is reloading or that a new login is queued, so the
    // remaining steps must not run.
    if (!goOn) co_return;

    UserData& user = Record<UserData>(SaveRecordSlot::user);
    if (!user.isLinkedDeviceId) {
        const int32_t linkCode = co_await server.LinkDeviceIdAsync();
        ThrowIfGone(alive);
        // A failed link is only logged. The flag stays false, so the next run tries again.
        if (linkCode != 0) {
            engine::Log::Warning("デバイスIDのリンクに失敗しました。" +
                                 ServerManager::ErrorName(linkCode));
        } else {
            user.isLinkedDeviceId = true;
            user.Save(false);
            // The first link is followed by an automatic backup. Its failure is logged and does
            // not end the run.
            auto [backedUp, backupCode] =
                co_await main->useCase->backupAndRestore.BackupAsync(false);
            ThrowIfGone(alive);
            if (!backedUp)
                engine::Log::Error("Backup SaveData Fails: " + backupCode.name());
            else
                engine::Log::Info("<color=green>device linked</color>");
        }
    }

    UseCases& u = *main->useCase;
    co_await u.checkAppVersion.CheckAppVersionAsync();
    ThrowIfGone(alive);
    // Listeners are told after the version check, not right after the login.
    onServerConnected.Invoke();
    session.lastLoginErrorCode = TarvoServerCode::None();

    CheckLoginDay();

    LastUnforcusData& lastRecord = Record<LastUnforcusData>(SaveRecordSlot::last);
    // Copied before the record is moved forward below. MinValue means that no time was recorded,
    // and then there is nothing to pay for.
    const DateTime lastUnfocus = lastRecord.LastUnfocusDate();
    if (server.hasServerTimeFetched() && lastUnfocus != DateTime::MinValue) {
        // Moved forward before the span is paid out, so a later run that starts from this record
        // does not count the same time again.
        lastRecord.UpdateLastUnfocusDate(true);
        const TimeSpan span = server.serverTimeNow() - lastUnfocus;
        engine::Log::Info(Format("経過秒数: {0} 秒", span.TotalSeconds()));
        CalcServerTimeDiff(span);
        World* world = main->world;
        // Time away is not paid to the mode while the flow after a death is still running; the
        // counters above have advanced all the same.
        if (world && world->currentMode && !u.afterDead.IsAfterDeadRunning()) {
            co_await world->currentMode->ReceiveLogoutBonus(span);
            ThrowIfGone(alive);
        }
        // Updated once more, so the time the bonus took does not count as time away.
        Record<LastUnforcusData>(SaveRecordSlot::last).UpdateLastUnfocusDate(true);
    }

    // One answer feeds several use cases, and the game events get their four parts before
    // OnServerStatusUpdated is called.
    const TitleDataResult title = co_await server.GetTitleDataAsync();
    ThrowIfGone(alive);
    u.purchase.OnServerTitleDataReceived(title.shop, title.seasonalShop);
    u.viewSpecialLoginBonus.OnServerTitleDataReceived(title.specialLoginBonus);
    u.viewLimitedBossInfo.OnServerTitleDataReceived(title.limitedBoss);
    u.gameEvent.OnServerTitleDataReceived(title.event);
    u.gameEvent.OnServerLoginBonusTitleDataReceived(title.specialLoginBonus);
    u.gameEvent.OnServerLimitedBossTitleDataReceived(title.limitedBoss);
    u.gameEvent.OnServerCampaignTitleDataReceived(title.campaign);
    u.gameEvent.OnServerStatusUpdated();
    u.secretBoss.OnServerTitleDataReceived(title.limitedBoss);
    u.mission.ReceiveSeasonalTitleData(title.seasonalMission);

    World* world = main->world;
    const Fighter* you = world ? world->You() : nullptr;
    // A dead fighter puts the reward off. With no world or no fighter there is nothing to wait for
    // and it is given.
    if (u.viewSpecialLoginBonus.IsBonusLeftToRetrieve() && !(you && you->isDead())) {
        engine::Task<bool> walk = u.viewSpecialLoginBonus.ReceiveLoginRewardAsync();
        co_await walk;
        ThrowIfGone(alive);
    }
    co_await u.receiveGift.CreateGiftBoxAsync();
    ThrowIfGone(alive);
    co_await server.SetLanguageAsync(Record<ConfigData>(SaveRecordSlot::config).lang);
    ThrowIfGone(alive);
    co_await u.ViewTitleNews.FetchTitleNewsAsync();
    ThrowIfGone(alive);
    co_await u.ViewTitleNews.CheckSurveyReusltAsync();
    ThrowIfGone(alive);
    const bool trialEnded = co_await u.checkTrialItemEnd.CheckTrialEndAsync();
    ThrowIfGone(alive);
    // The recommendation is left out when a trial has ended in this same run.
    if (firstLogin && !trialEnded && u.recommendItem.CanRecommend(RecommendType::None)) {
        auto recommendation = u.recommendItem.RecommendAsync(RecommendType::None);
        co_await recommendation;
        ThrowIfGone(alive);
    }
    u.switchGameSpeed.OnArtifactReflected();
}

// Returns true when the login run may go on. Either flag in the options record settles the
// question, so an answered offer does not come back.
engine::Task<bool> UseCase_Login::OfferRestoreAsync() {
    const std::shared_ptr<bool> alive = alive_;
    ConfigData& config = Record<ConfigData>(SaveRecordSlot::config);
    if (config.isRejectFirstLoginRestore || config.isRestoreFirstLoginRestore) co_return true;

    const platform::SecureKeyStore* keys = engine::Service<platform::SecureKeyStore>::Find();
    std::string userId = keys ? keys->Get("userId") : std::string();
    std::string backupKey = keys ? keys->Get("backupKey") : std::string();
    // The offer needs both entries and another account than the stored one: with A in the key
    // store and B logged in it is made, with A in both it is not.
    if (!userId.empty() && !backupKey.empty() && SessionData::Current().backendPlayerId != userId) {
        const std::string title = Text("can-restore-title");
        const std::string message = Text("can-restore-msg");
        const std::string yes = Text("btn-yes");
        const std::string no = Text("btn-no");
        World* world = main ? main->world : nullptr;
        // The world can disappear while the dialog waits, so it is reached through a weak
        // reference when unlocking. An id of -1 means that no lock was taken.
        const engine::WeakRef<World> lockedWorld(world);
        const int worldLock = world ? world->Lock() : -1;
        auto unlock = [&lockedWorld, worldLock] {
            if (World* w = lockedWorld.get(); w && worldLock >= 0) w->Unlock(worldLock);
        };
        SolvaneUI* ui = main ? main->ui : nullptr;
        // A failed restore leads back to the question. The loop ends when the player declines, the
        // restore succeeds, the login is lost or the run is cancelled.
        for (;;) {
            bool showFailure = false;
            std::exception_ptr cancelled;
            try {
                // Without a UI nobody can agree, so the answer counts as no.
                const bool ok = ui ? co_await ui->ConfirmAsync(title, message, yes, no) : false;
                ThrowIfGone(alive);
                if (ui) ui->ShowSimpleLoading();
                if (!ok) {
                    if (ui) ui->HideSimpleLoading();
                    unlock();
                    break;
                }
                const bool restored = co_await main->useCase->backupAndRestore.RestoreAsync(
                    userId, backupKey, false, true);
                ThrowIfGone(alive);
                if (ui) ui->HideSimpleLoading();
                if (restored) {
                    unlock();
                    // The restore replaced the records: the options record is looked up again.
                    ConfigData& restoredConfig = Record<ConfigData>(SaveRecordSlot::config);
                    restoredConfig.isRestoreFirstLoginRestore = true;
                    restoredConfig.Save(false);
                    // The remaining login steps are left to the reloaded scene, hence the false
                    // below.
                    co_await main->useCase->backupAndRestore.ReloadSceneAsync(false);
                    co_return false;
                }
                showFailure = true;
            } catch (const engine::OperationCanceledException&) {
                // Caught ahead of the general handler, so a cancellation is passed on and not
                // shown as a failed restore.
                cancelled = std::current_exception();
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("restore failed: ") + e.what());
                if (ui) ui->HideSimpleLoading();
                showFailure = true;
            }
            if (cancelled) {
                unlock();
                std::rethrow_exception(cancelled);
            }
            // The message waits until the handlers are left, because co_await cannot stand inside
            // them.
            if (showFailure && ui) {
                co_await ui->ShowMessageAsync(Text("restore-failed"), Text("restore-failed-msg"));
                ThrowIfGone(alive);
            }
            ServerManager* server = Mgr::ServerOrNull();
            // A failed restore may have dropped the login. The reject flag stays unset here, so
            // the queued run can make the offer again.
            if (!server || !server->isLoggedIn()) {
                unlock();
                isLoginProcessQueued = true;
                co_return false;
            }
        }
    }
    // Reached when the player declined and also when there was nothing to offer. Both settle the
    // question for these records.
    ConfigData& current = Record<ConfigData>(SaveRecordSlot::config);
    current.isRejectFirstLoginRestore = true;
    current.Save(false);
    co_return true;
}

// Does the once-a-day work by the server's date, so a changed device clock does not bring a new
// day.
void UseCase_Login::CheckLoginDay() {
    ServerManager* server = Mgr::ServerOrNull();
    if (!server || !server->hasServerTimeFetched()) return;
    const DateTime now = server->serverTimeNow();
    const DateTime today = now.Date();
    SaveManager& save = Mgr::Save();
    PlayData& play = save.Get<PlayData>(SaveRecordSlot::play);
    // A second login on the same date stops here: 23:00 on the day already stored does nothing,
    // 00:01 on the next one goes on. A date that lies behind the stored one stops as well.
    if (play.lastLoginDate.Date() >= today) return;

    UseCases* u = main ? main->useCase : nullptr;
    {
        // The new login date and the daily resets are saved together, so a stop part-way cannot
        // keep one without the other.
        auto transaction = save.Transaction();
        play.lastLoginDate = today;
        CachedData& cached = save.Get<CachedData>(SaveRecordSlot::cache);
        cached.dailyMission = DailyMissionData();
        cached.dailyData = DailyData();
        const DateTime weekStart = Utils::GetNextWeekFirstDay(now);
        // An empty table or a single outdated slot is enough to choose the packs anew.
        bool needPack = play.limitedPackDate.empty();
        for (const auto& [slot, date] : play.limitedPackDate)
            if (date < weekStart) needPack = true;
        if (needPack && u) u->purchase.ChooseLimitedPack();
        if (u) {
            u->viewPlayerList.SetIconBadges();
            u->mission.CheckDaily();
            u->viewShopMenu.RecreatePackRows(true);
        }
        play.mission.IncrementValue(MissionCategory::Login, 1);
        AnalyticsData& analytics = save.Get<AnalyticsData>(SaveRecordSlot::analytics);
        // The comparison is strict, so after exactly 30 days the player still counts as new.
        if (analytics.barNewbie && server->hasServerTimeFetched() &&
            server->UtcNow() >
                analytics.unlockedBarUtcDateTime + TimeSpan::FromDays(kBarNewbieDays)) {
            analytics.barNewbie = false;
            analytics.Save(false);
        }
        World* world = main ? main->world : nullptr;
        // A running mode saves the data itself; without one the two changed records are written
        // directly.
        if (world && world->currentMode)
            world->currentMode->SavePlayingData();
        else {
            play.Save(true);
            cached.Save(true);
        }
        transaction.Commit();
    }
    if (u && u->loginBonus.CanReceive() && main->ui) main->ui->ShowTalkBadge();
}

// Adds the time away to the shop, event and bar counters.
void UseCase_Login::CalcServerTimeDiff(TimeSpan span) {
    // Summed in 64 bits, then clamped: 40 days away count as 2,147,483,647 ms.
    const int32_t ms = ClampedMillisecs(span.Ticks() / TimeSpan::TicksPerMillisecond);
    // A negative span, with the stored time ahead of the server's, would turn the counters back
    // and is ignored.
    if (ms < 0) return;
    PlayData& play = Record<PlayData>(SaveRecordSlot::play);
    // The ids are copied first, so the map is not walked while its entries are written.
    std::vector<CryptoInt> shopIds;
    for (const auto& [shopId, elapsed] : play.shopId2elapsedMillisecs) shopIds.push_back(shopId);
    for (const CryptoInt& shopId : shopIds) {
        AddClampedMillisecs(play.shopId2elapsedMillisecs[shopId], ms);
    }
    for (const GameEventMaster& event : MasterManager::Current().gameEventTable.rows) {
        const int id = event.eventId;
        // The master table can hold ids for which the play record has no entry, and those are
        // skipped.
        if (id < 0 || id >= static_cast<int>(play.eventId2data.size())) continue;
        CryptoInt& gem = play.eventId2data[static_cast<std::size_t>(id)].gemElapsedMillisecs;
        // Only a counter that already runs moves on; one at zero stays there.
        if (gem > 0) AddClampedMillisecs(gem, ms);
    }
    BarData& bar = Record<BarData>(SaveRecordSlot::bar);
    if (bar.IsEnabledAdsRecruit()) {
        bar.IncrementAdsRecruitCoolMsecs(ms);
        bar.Save(false);
    }
}

}  // namespace solvane
