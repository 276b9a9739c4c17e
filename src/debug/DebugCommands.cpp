/*
 * Holds a fixed table of named debug commands and the lookup that runs one of them by name. A
 * caller passes a name and a DebugCommandContext to ExecuteDebugCommand, which finds the table
 * entry and calls its operation with that context. The operations share no state except through
 * the context, whose records they edit in place and whose callbacks save, refresh the screen or
 * start a login. The operations defined here test the pointers and callbacks they need, so with a
 * partly filled context a command does part of its work or none. Artifact commands pass through
 * common helpers that pick rows, grant rewards, then reapply effects and save once the grants are
 * done.
 */
#include "debug/DebugCommands.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "app/DefineManager.h"
#include "debug/DebugStateCommands.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "foundation/DateTime.h"
#include "foundation/TimeSpan.h"
#include "foundation/Utils.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/types/AbilityType.h"
#include "platform/VendorManagers.h"
#include "save/FlagType.h"
#include "save/LastUnforcusData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SoldierData.h"
#include "save/UserData.h"
#include "server/ServerManager.h"

namespace solvane {

namespace {

// The largest double, the "full" amount of a currency.
constexpr double kMaxCurrency = std::numeric_limits<double>::max();

// Changes the run record in memory only; no save callback is called here, unlike in the depth
// commands. The amount is about 1.8e308, converted to the BigInteger the record stores.
void SetMaxCoin(DebugCommandContext& c) {
    if (c.one) c.one->stats.coin = BigInteger(kMaxCurrency);
}
void SetMaxDia(DebugCommandContext& c) {
    if (c.play) c.play->dia = BigInteger(kMaxCurrency);
}
void SetMaxGem(DebugCommandContext& c) {
    if (c.play) c.play->gem = BigInteger(kMaxCurrency);
}
void SetMaxEmerald(DebugCommandContext& c) {
    if (c.play) c.play->emerald = BigInteger(kMaxCurrency);
}
// Medals get a fixed 99999 instead of kMaxCurrency, and they belong to the run record, not to the
// play record that holds dia, gem and emerald.
void SetMaxMedal(DebugCommandContext& c) {
    if (c.one) c.one->stats.medal = BigInteger(99999.0);
}
// The flag is set before the save callback runs, so the written record already contains it.
// Without a callback the flag still holds in memory.
void UnlockHardMode(DebugCommandContext& c) {
    if (!c.play) return;
    c.play->flag.SetOn(FlagType::HardUnlocked);
    if (c.savePlay) c.savePlay();
}
void ResetDailyBonus(DebugCommandContext& c) {
    if (!c.play) return;
    // MinValue is the earliest date DateTime can hold, so the last receipt lies before any real
    // day.
    c.play->dailyBonus.lastReceiveDate = DateTime::MinValue;
    if (c.savePlay) c.savePlay();
}
// Also handed as a callback to two debug_state commands at the end of the command functions, so a
// change here changes those as well. It sets flags without saving them.
void UnlockAllMenu(DebugCommandContext& c) {
    if (!c.play) return;
    for (FlagType flag :
         {FlagType::UnlockMenuPowerUp, FlagType::UnlockMenuPlayer, FlagType::UnlockMenuShop,
          FlagType::UnlockMenuCooking, FlagType::UnlockMenuQuest, FlagType::UnlockMenuEvent,
          FlagType::UnlockMenuBar}) {
        c.play->flag.SetOn(flag);
    }
    // The footer is updated after the loop, when all seven flags are on, so a single update sees
    // the final state.
    if (c.updateFooterUnlock) c.updateFooterUnlock();
}
// Each event row names its own unlock flag, so a new row in the event table is covered without a
// change here. Needs both the play record and the event list; without either nothing is touched.
void UnlockAllEvent(DebugCommandContext& c) {
    if (!c.play || !c.events) return;
    for (const auto& event : *c.events) {
        c.play->flag.SetOn(event.unlockFlag);
        if (c.refreshEvents) c.refreshEvents();
    }
}
void ResetAllEventClearCount(DebugCommandContext& c) {
    if (!c.play || !c.events) return;
    // Taken by reference, because the counts must be cleared in the play record itself and not in
    // a copy.
    auto& data = c.play->eventId2data;
    for (const auto& event : *c.events) {
        // An event whose id lies outside the saved list has no count to reset.
        if (event.eventId < 0 || static_cast<std::size_t>(event.eventId) >= data.size()) continue;
        // The event id itself is the index into the saved list: with 12 saved entries, ids 0 to 11
        // are cleared, while an id of 12 or of -1 has been skipped above.
        data[static_cast<std::size_t>(event.eventId)].clearCount = 0;
    }
    if (c.savePlayWithBackup) c.savePlayWithBackup();
}
// The portal level and the portal object both stand at `portal`.
void SetPortal(DebugCommandContext& c, int32_t portal) {
    // The caller must have checked c.one, since it is dereferenced here without a test. Both depth
    // commands do so before they call.
    auto& levels = c.one->stats.powerUpLevels;
    // Slot 1 of the power-up levels holds the portal level. A list too short to have that slot is
    // left as it is, and the portal object is still moved.
    if (levels.size() > 1) levels[1] = portal;
    if (c.setPortalX) c.setPortalX(static_cast<float>(portal));
}
// Puts the run one step short of the deepest level. With a maxDepth of 1000 the initial depth
// becomes 999 and the portal 993; if ToBossIndex gives 10 for that depth, defeatBossIndex becomes
// 8.
void SetMaxDepthMinusOne(DebugCommandContext& c) {
    if (!c.one) return;
    const int32_t limit = c.maxDepth;
    const int32_t boss = Utils::ToBossIndex(static_cast<float>(limit));
    c.one->dungeon.SetInitialDepth(limit - 1);
    c.one->dungeon.defeatBossIndex = boss - 2;
    SetPortal(c, limit - 7);
    if (c.saveOne) c.saveOne();
}
// Puts the run at the deepest level. With a maxDepth of 1000 the depth becomes 1000 and the portal
// 990; with a boss index of 10, both the defeated boss and the current boss HP index become 9, one
// more than SetMaxDepthMinusOne leaves as defeated.
void SetMaxDepth(DebugCommandContext& c) {
    if (!c.one) return;
    const int32_t limit = c.maxDepth;
    const int32_t boss = Utils::ToBossIndex(static_cast<float>(limit));
    c.one->dungeon.SetInitialDepth(limit);
    c.one->dungeon.defeatBossIndex = boss - 1;
    c.one->dungeon.currentBossHpIndex = boss - 1;
    c.one->dungeon.secretBossIndex = 0;
    SetPortal(c, limit - 10);
    if (c.saveOne) c.saveOne();
}
// Pretends the app lost focus `hours` before the server's time now; every call counts from now,
// so two shifts of six hours make six, not twelve.
bool ShiftLastUnfocus(DebugCommandContext& c, int hours, bool log) {
    // A false result means the date was not moved, either because the time source or the record is
    // missing or because the server time is not available. ElapseHours relies on this to decide
    // whether to start a login.
    if (!c.serverTimeNow || !c.last) return false;
    const auto now = c.serverTimeNow();
    if (!now) return false;
    // With a server time of 15:00 and 6 hours, the stored date becomes 09:00 of the same day.
    const DateTime date = *now - TimeSpan::FromHours(hours);
    if (log) engine::Log::Info("Update last unfocus date: " + date.ToString());
    c.last->Debug_UpdateLastUnfocusDateForce(date);
    return true;
}
// The hours are a template argument so that each amount becomes a plain function taking only the
// context, the form a table entry needs.
template <int Hours>
void ElapseHours(DebugCommandContext& c) {
    // The login starts only after the date has moved, so that it runs against the shifted date. If
    // the shift fails, no login is started.
    if (ShiftLastUnfocus(c, Hours, false) && c.startLogin) c.startLogin();
}
// Moves and logs the date but starts no login, which is the difference from Elapse_1Hour.
void SetLastUnfocusDate1Hour(DebugCommandContext& c) {
    ShiftLastUnfocus(c, 1, true);
}
void ResetAllSoldierData(DebugCommandContext& c) {
    if (!c.play) return;
    for (int32_t kind = 0; kind < c.soldierKinds; ++kind) {
        // Kinds without saved data are passed over: the lookup must succeed and also yield a
        // pointer before Reset is called.
        SoldierData* data = nullptr;
        if (c.play->TryGetSoldierData(kind, data) && data) data->Reset();
    }
    // One save after the loop covers all kinds. This reset uses the save with backup, as
    // ResetAllEventClearCount does.
    if (c.savePlayWithBackup) c.savePlayWithBackup();
}
void SetMaxSoldierAp(DebugCommandContext& c) {
    if (!c.play) return;
    for (int32_t kind = 0; kind < c.soldierKinds; ++kind) {
        // The points are set, not added, so repeated runs stay at 999999. A kind for which no
        // record comes back is skipped.
        if (SoldierData* data = c.play->GetSoldierData(kind)) data->ap = 999999;
    }
    if (c.savePlay) c.savePlay();
}
// Raises every chosen ability of every kind by its maximum level, capped there: a second run
// leaves the levels as they are.
template <class Chosen>
void RaiseAbilities(DebugCommandContext& c, bool pointRows, Chosen chosen) {
    if (!c.play || !c.soldierAbilities) return;
    for (int32_t kind = 0; kind < c.soldierKinds; ++kind) {
        const auto index = static_cast<std::size_t>(kind);
        // The kind doubles as the index into the ability tables. Kinds rise from 0, so the first
        // one past the end means that all later ones are too: with 5 kinds and 3 tables, kinds 0
        // to 2 are handled.
        if (index >= c.soldierAbilities->size()) break;
        SoldierData* data = c.play->GetSoldierData(kind);
        if (!data) continue;
        const auto& table = (*c.soldierAbilities)[index];
        // The maximum level is passed twice, once as the amount to add and once as the cap. From
        // level 3 of 10, adding 10 under a cap of 10 ends at 10.
        for (const auto& row : table.randomRows)
            if (chosen(row)) data->AddAbility(row.rewardId, row.maxLevel, row.maxLevel);
        // The random rows are raised in either case; the table's other rows are raised only when
        // the caller asks for them through pointRows.
        if (!pointRows) continue;
        for (const auto& row : table.rows)
            if (chosen(row)) data->AddAbility(row.rewardId, row.maxLevel, row.maxLevel);
    }
}
// Raises both groups of rows for every kind that has a table and a record. Effects are reapplied
// and soldiers rebuilt after the levels change, so that both work from the new levels, and the
// save comes last.
void GetAllSoldierAbilities(DebugCommandContext& c) {
    if (!c.play) return;
    RaiseAbilities(c, true, [](const SoldierAbilityMaster&) { return true; });
    if (c.reflectArtifact) c.reflectArtifact();
    if (c.rebuildSoldiers) c.rebuildSoldiers();
    if (c.savePlay) c.savePlay();
}
// Considers only the random rows and, among them, only those of type PlayerEliteUp. It reapplies
// effects and saves, but does not rebuild the soldiers as GetAllSoldierAbilities does.
void GetAllEliteAbility(DebugCommandContext& c) {
    if (!c.play) return;
    RaiseAbilities(c, false, [](const SoldierAbilityMaster& row) {
        return row.abilityType == AbilityType::PlayerEliteUp;
    });
    if (c.reflectArtifact) c.reflectArtifact();
    if (c.savePlay) c.savePlay();
}
// Every artifact command ends the same way: the artifacts' effects are applied again and the
// play record is written.
void CloseArtifactGrant(DebugCommandContext& c) {
    if (c.reflectArtifact) c.reflectArtifact();
    if (c.savePlay) c.savePlay();
}
// An artifact is granted as a reward under its rewardId. An int32 amount fits a double exactly, so
// nothing is lost on the way to BigInteger.
void Grant(DebugCommandContext& c, const ArtifactMaster& row, int32_t amount) {
    if (c.addReward) c.addReward(row.rewardId, BigInteger(static_cast<double>(amount)));
}
// Route types are bit masks, so one row can belong to several routes. A row mask of 3 matches a
// route of 2, because 3 & 2 is 2, whereas a comparison with == would miss it.
bool HasRoute(const ArtifactMaster& row, AcquisitionRouteType route) {
    return (static_cast<uint32_t>(row.routeType) & static_cast<uint32_t>(route)) != 0;
}
// Each picked row of a source at its maximum level.
template <class Rows, class Picked>
void GrantMaxLevels(DebugCommandContext& c, const Rows& rows, Picked picked) {
    // The amount is the full maximum level whatever is owned already: a row with a maximum of 20
    // is granted 20 even if the player has 5. Event and shop rows pass through too, so their types
    // must convert to ArtifactMaster.
    for (const auto& row : rows)
        if (picked(row)) Grant(c, row, row.maxLevel);
}
// The source is a function that returns one of the master tables by reference, from which Rows is
// deduced, so no table is copied. Without master data the command stops before CloseArtifactGrant
// and saves nothing.
template <class Rows, class Picked>
void GrantAllOf(DebugCommandContext& c, const Rows& (*source)(const MasterManager&),
                Picked picked) {
    if (!c.master) return;
    GrantMaxLevels(c, source(*c.master), picked);
    CloseArtifactGrant(c);
}
const std::vector<ArtifactMaster>& ArtifactRows(const MasterManager& m) {
    return m.artifactTable.rows;
}
const std::vector<EventArtifactMaster>& EventArtifactRows(const MasterManager& m) {
    return m.eventArtifactTable.rows;
}
const std::vector<ShopArtifactMaster>& ShopArtifactRows(const MasterManager& m) {
    return m.shopArtifactTable.rows;
}
bool EveryRow(const ArtifactMaster&) {
    return true;
}
// Fixes the route at compile time, which gives a predicate that takes only a row and can be passed
// to GrantAllOf or DrawThousand.
template <AcquisitionRouteType Route>
bool OnRoute(const ArtifactMaster& row) {
    return HasRoute(row, Route);
}
// The route is tested as a bit but the rarity by equality. A row that is on the normal and another
// route still counts, provided its rarity is exactly the one asked for.
template <RarityType Rarity>
bool NormalOf(const ArtifactMaster& row) {
    return HasRoute(row, AcquisitionRouteType::Normal) && row.rarityType == Rarity;
}
bool Secret(const ArtifactMaster& row) {
    return row.viewType == ArtifactGetViewType::Secret;
}
// The void artifact is the one chest row kept out of a full chest collection.
constexpr int32_t kVoidArtifactId = 301009999;
bool NotVoid(const ArtifactMaster& row) {
    return row.rewardId != kVoidArtifactId;
}

// No filter is applied, so secret rows and the void artifact are granted along with the rest of
// the artifact table.
void GetAllNonEventArtifacts(DebugCommandContext& c) {
    GrantAllOf(c, ArtifactRows, EveryRow);
}
void GetAllNormalArtifacts(DebugCommandContext& c) {
    GrantAllOf(c, ArtifactRows, OnRoute<AcquisitionRouteType::Normal>);
}
void GetAllHardArtifacts(DebugCommandContext& c) {
    GrantAllOf(c, ArtifactRows, OnRoute<AcquisitionRouteType::Hard>);
}
template <RarityType Rarity>
void GetAllNormalOfRarity(DebugCommandContext& c) {
    GrantAllOf(c, ArtifactRows, NormalOf<Rarity>);
}
void GetAllSecretArtifacts(DebugCommandContext& c) {
    GrantAllOf(c, ArtifactRows, Secret);
}
void GetAllEventArtifacts(DebugCommandContext& c) {
    GrantAllOf(c, EventArtifactRows, EveryRow);
}
void GetAllShopArtifacts(DebugCommandContext& c) {
    GrantAllOf(c, ShopArtifactRows, EveryRow);
}
// Filters the whole artifact table by reward id; it does not use the chestArtifacts list that
// Test_ZeroLevelChestArtifact walks.
void GetAllChestArtifactWithoutVoid(DebugCommandContext& c) {
    GrantAllOf(c, ArtifactRows, NotVoid);
}
void GetAllEventShopArtifacts(DebugCommandContext& c) {
    if (!c.master) return;
    // Each event row carries its own list of shop artifacts. An artifact listed by two events is
    // granted once for each of them.
    for (const auto& event : c.master->gameEventTable.rows)
        GrantMaxLevels(c, event.shopArtifacts, EveryRow);
    // Called once after all events, so that effects are reapplied and the record saved a single
    // time.
    CloseArtifactGrant(c);
}
// A thousand uniform draws over the source; a draw that does not count is lost, not repeated.
// An empty source draws nothing.
template <class Rows, class Counts>
void DrawThousand(DebugCommandContext& c, const Rows& (*source)(const MasterManager&),
                  Counts counts) {
    if (!c.master) return;
    const auto& rows = source(*c.master);
    const auto count = static_cast<int32_t>(rows.size());
    if (count > 0) {
        for (int draw = 0; draw < 1000; ++draw) {
            // The result is used directly as an index, which relies on Range leaving out its upper
            // bound: with 40 rows the indexes run from 0 to 39.
            const auto& row = rows[static_cast<std::size_t>(engine::Random::Range(0, count))];
            // A draw that counts grants one level, and the same row may come up again. If 300 of
            // 400 rows are on the wanted route, about 750 of the 1000 draws lead to a grant.
            if (counts(row)) Grant(c, row, 1);
        }
    }
    // Runs for an empty source as well, so the effects are reapplied and the record saved even
    // when nothing was drawn.
    CloseArtifactGrant(c);
}
void Test_GetRandom1000NormalArtifacts(DebugCommandContext& c) {
    DrawThousand(c, ArtifactRows, OnRoute<AcquisitionRouteType::Normal>);
}
void Test_GetRandom1000HardArtifacts(DebugCommandContext& c) {
    DrawThousand(c, ArtifactRows, OnRoute<AcquisitionRouteType::Hard>);
}
void Test_GetRandom1000EventArtifacts(DebugCommandContext& c) {
    DrawThousand(c, EventArtifactRows, EveryRow);
}
// Takes each chest artifact's maximum level away again, the counterpart of granting maximum
// levels. The list holds pointers, and null entries are skipped.
void Test_ZeroLevelChestArtifact(DebugCommandContext& c) {
    if (!c.master || !c.play) return;
    for (const ArtifactMaster* row : c.master->chestArtifacts)
        if (row) c.play->DecreaseArtifact(row->rewardId, row->maxLevel);
    CloseArtifactGrant(c);
}
// The dead-body-part artifacts, one id per part.
constexpr int32_t kFirstDeadBodyPart = 301501000;
// The last id is part of the range, hence the <= in both loops: from 301501000 to 301501030 there
// are 31 ids.
constexpr int32_t kLastDeadBodyPart = 301501030;
// Needs the reward callback but not the play record, and grants one of each part. The ids come
// from the range alone, with no lookup in the master data.
void GetAllDeadBodyParts(DebugCommandContext& c) {
    if (c.addReward) {
        for (int32_t id = kFirstDeadBodyPart; id <= kLastDeadBodyPart; ++id)
            c.addReward(id, BigInteger(1.0));
    }
    CloseArtifactGrant(c);
}
// Works on the play record directly, without the reward callback. No amount is passed, unlike in
// Test_ZeroLevelChestArtifact, so DecreaseArtifact's own default applies.
void ResetAllDeadBodyParts(DebugCommandContext& c) {
    if (!c.play) return;
    for (int32_t id = kFirstDeadBodyPart; id <= kLastDeadBodyPart; ++id)
        c.play->DecreaseArtifact(id);
    CloseArtifactGrant(c);
}
// Artifacts on neither the normal nor the hard route are left out, and so is the event artifact
// table; shop and event shop artifacts are included. The artifact steps come before the soldier
// abilities, and each step applies its effects and saves by itself.
void SetMaxStatusWithoutSpecial(DebugCommandContext& c) {
    GetAllNormalArtifacts(c);
    GetAllHardArtifacts(c);
    GetAllShopArtifacts(c);
    GetAllEventShopArtifacts(c);
    GetAllSoldierAbilities(c);
    CloseArtifactGrant(c);
}
void RequestReviewForce(DebugCommandContext& c) {
    if (c.startAppReview) c.startAppReview();
}
// Only a positive stored review value stops the request. Without a user record there is nothing to
// show that the player has rated, so the request goes ahead.
void RequestReview(DebugCommandContext& c) {
    // A player who has rated is not asked again.
    if (c.user && static_cast<int32_t>(c.user->lastReviewValue) > 0) return;
    RequestReviewForce(c);
}
// The ads service's inspector; a close with an error logs the error's message.
void StartAdsInspector(DebugCommandContext& c) {
    if (!c.ads) return;
    // The callback captures nothing, so it does not depend on the context still existing when the
    // inspector is closed. An empty message means that it closed without an error.
    c.ads->OpenAdInspector([](const std::string& error) {
        if (!error.empty()) engine::Log::Error(error);
    });
}
void OpenStoreUrl(DebugCommandContext& c) {
    if (c.openStoreUrl) c.openStoreUrl();
}
// The return-bonus notice ten seconds from now, under its own id, so it replaces the pending one.
void ScheduleNotificationInstant(DebugCommandContext& c) {
    if (!c.notification) return;
    // The pending notice is cancelled before the new one is created, so if creation fails no
    // return-bonus notice remains scheduled.
    c.notification->Cancel(DefineManager::ReturnBonusNotificationId);
    auto next = c.notification->CreateNotification();
    if (!next) return;
    next->id = DefineManager::ReturnBonusNotificationId;
    next->title = MasterText::Get("notif-return-max-coin-header");
    // The body is filled with a fixed 100, not with an amount worked out from the save.
    next->text = MasterText::Format("notif-return-max-coin-body", {int64_t{100}});
    // The delivery time is an absolute point on the local clock, not a delay, so the ten seconds
    // are converted to ticks and added to the present time.
    next->deliveryTicks = engine::Clock::LocalNowTicks() + 10 * engine::Clock::TicksPerSecond;
    c.notification->Schedule(std::move(*next));
}
// Serves both directions, so that success and failure are reported alike. The server must not be
// null and must outlive the request, because the raw pointer is used again after the await.
engine::Task<> LinkDeviceIdTask(ServerManager* server, bool unlink) {
    engine::Task<int32_t> call =
        unlink ? server->UnlinkDeviceIdAsync() : server->LinkDeviceIdAsync();
    const int32_t code = co_await call;
    // The id is read after the request has finished and is masked before it reaches either log
    // branch.
    const std::string id = DebugMaskedId(server->deviceId());
    if (code == 0) {
        engine::Log::Info(std::string(unlink ? "<color=green>DeviceId UNLINK Success</color>: "
                                             : "<color=green>DeviceIdLink Success</color>: ") +
                          id);
        co_return;
    }
    engine::Log::Error(std::string(unlink ? "デバイスIDのアンリンクに失敗しました。"
                                          : "デバイスIDのリンクに失敗しました。") +
                       ServerManager::ErrorName(code));
    engine::Log::Error(id);
}
void LinkDeviceId(DebugCommandContext& c) {
    // Forget detaches the task, so the command returns at once and the outcome appears only in the
    // log.
    if (c.server) LinkDeviceIdTask(c.server, false).Forget();
}
void UnlinkDeviceId(DebugCommandContext& c) {
    if (c.server) LinkDeviceIdTask(c.server, true).Forget();
}
void LogDeviceId(DebugCommandContext& c) {
    if (c.server) engine::Log::Info(DebugMaskedId(c.server->deviceId()));
}
// The token is passed as the address of a constant, which lets each event have its own plain
// function for the table.
template <const char* const* Token>
void FireAttributionEvent(DebugCommandContext& c) {
    if (c.attribution) c.attribution->FireEvent(*Token);
}
// These need names of their own because the template argument must be the address of an object
// with static storage.
constexpr const char* kDepth300 = platform::AttributionManager::EventToken_depth_300;
constexpr const char* kDepth600 = platform::AttributionManager::EventToken_depth_600;
// Adds to the current total instead of replacing it: from 500, Add1000Exp gives 1500. The result
// stays in memory, as no save is requested.
template <std::int32_t Amount>
void AddExp(DebugCommandContext& c) {
    if (c.one) c.one->stats.totalExp = static_cast<std::int32_t>(c.one->stats.totalExp) + Amount;
}

// The category labels stand in the first field of the table entries. In order, the Japanese ones
// mean status, flag, time, login bonus, external, event, artifact, soldier, purchase, exception
// and secret.
constexpr std::string_view kStatus = "ステータス";
constexpr std::string_view kFlag = "フラグ";
constexpr std::string_view kTime = "時間";
constexpr std::string_view kLoginBonus = "ログインボーナス";
constexpr std::string_view kOutside = "外部";
constexpr std::string_view kEvent = "イベント";
constexpr std::string_view kArtifact = "アーティファクト";
constexpr std::string_view kSoldier = "兵士";
constexpr std::string_view kNoCategory = "";
constexpr std::string_view kPurchase = "課金";
constexpr std::string_view kException = "例外";
constexpr std::string_view kSecret = "シークレット";

// UnlockAllMenu is local to this file, so it is handed over as an argument for the debug_state
// function to call. FinishNormalStoriesAndTutorials does the same.
void UnlockShopAndTrialPack(DebugCommandContext& c) {
    debug_state::UnlockShopAndTrialPack(c, UnlockAllMenu);
}
void FinishNormalStoriesAndTutorials(DebugCommandContext& c) {
    debug_state::FinishNormalStoriesAndTutorials(c, UnlockAllMenu);
}

// The command row lists these in this order.
constexpr std::array kCommands = {
    DebugCommand{kStatus, "SetMaxCoin", SetMaxCoin},
    DebugCommand{kStatus, "SetMaxDia", SetMaxDia},
    DebugCommand{kStatus, "SetMaxGem", SetMaxGem},
    DebugCommand{kStatus, "SetMaxEmerald", SetMaxEmerald},
    DebugCommand{kFlag, "UnlockAllMenu", UnlockAllMenu},
    DebugCommand{kFlag, "UnlockAllEvent", UnlockAllEvent},
    DebugCommand{kStatus, "SetMaxDepthMinusOne", SetMaxDepthMinusOne},
    DebugCommand{kStatus, "SetMaxDepth", SetMaxDepth},
    DebugCommand{kFlag, "UnlockHardMode", UnlockHardMode},
    DebugCommand{kTime, "Elapse_1Hour", ElapseHours<1>},
    DebugCommand{kTime, "Elapse_2Hour", ElapseHours<2>},
    DebugCommand{kTime, "Elapse_3Hour", ElapseHours<3>},
    DebugCommand{kTime, "Elapse_6Hour", ElapseHours<6>},
    DebugCommand{kTime, "SetLastUnfocusDate1Hour", SetLastUnfocusDate1Hour},
    DebugCommand{kLoginBonus, "ResetDailyBonus", ResetDailyBonus},
    DebugCommand{kOutside, "RequestReviewForce", RequestReviewForce},
    DebugCommand{kOutside, "RequestReview", RequestReview},
    DebugCommand{kOutside, "ScheduleNotificationInstant", ScheduleNotificationInstant},
    DebugCommand{kOutside, "StartAdsInspector", StartAdsInspector},
    DebugCommand{kOutside, "OpenStoreUrl", OpenStoreUrl},
    DebugCommand{kOutside, "LinkDeviceId", LinkDeviceId},
    DebugCommand{kOutside, "UnlinkDeviceId", UnlinkDeviceId},
    DebugCommand{kOutside, "LogDeviceId", LogDeviceId},
    DebugCommand{kStatus, "SetMaxMedal", SetMaxMedal},
    DebugCommand{kEvent, "FireAttributionEvent_Depth300", FireAttributionEvent<&kDepth300>},
    DebugCommand{kEvent, "FireAttributionEvent_Depth600", FireAttributionEvent<&kDepth600>},
    DebugCommand{kNoCategory, "SetMaxStatusWithoutSpecial", SetMaxStatusWithoutSpecial},
    DebugCommand{kArtifact, "GetAllNonEventArtifacts", GetAllNonEventArtifacts},
    DebugCommand{kArtifact, "MaxArtifacts_Normal3", GetAllNormalOfRarity<RarityType::Rare>},
    DebugCommand{kArtifact, "GetAllNormalArtifacts", GetAllNormalArtifacts},
    DebugCommand{kArtifact, "GetAllHardArtifacts", GetAllHardArtifacts},
    DebugCommand{kArtifact, "GetAllNormalRareArtifacts", GetAllNormalOfRarity<RarityType::Rare>},
    DebugCommand{kArtifact, "GetAllNormalLegendArtifacts",
                 GetAllNormalOfRarity<RarityType::Legend>},
    DebugCommand{kArtifact, "GetAllNormalIllusionArtifacts",
                 GetAllNormalOfRarity<RarityType::Illusion>},
    DebugCommand{kArtifact, "GetAllNormalGodArtifacts", GetAllNormalOfRarity<RarityType::God>},
    DebugCommand{kArtifact, "GetAllSecretArtifacts", GetAllSecretArtifacts},
    DebugCommand{kArtifact, "GetAllEventArtifacts", GetAllEventArtifacts},
    DebugCommand{kArtifact, "GetAllShopArtifacts", GetAllShopArtifacts},
    DebugCommand{kArtifact, "Test_ZeroLevelChestArtifact", Test_ZeroLevelChestArtifact},
    DebugCommand{kArtifact, "Test_GetRandom1000NormalArtifacts", Test_GetRandom1000NormalArtifacts},
    DebugCommand{kArtifact, "Test_GetRandom1000HardArtifacts", Test_GetRandom1000HardArtifacts},
    DebugCommand{kArtifact, "Test_GetRandom1000EventArtifacts", Test_GetRandom1000EventArtifacts},
    DebugCommand{kArtifact, "GetAllChestArtifactWithoutVoid", GetAllChestArtifactWithoutVoid},
    DebugCommand{kArtifact, "GetAllEventShopArtifacts", GetAllEventShopArtifacts},
    DebugCommand{kArtifact, "GetAllDeadBodyParts", GetAllDeadBodyParts},
    DebugCommand{kArtifact, "ResetAllDeadBodyParts", ResetAllDeadBodyParts},
    DebugCommand{kEvent, "ResetAllEventClearCount", ResetAllEventClearCount},
    DebugCommand{kSoldier, "ResetAllSoldierData", ResetAllSoldierData},
    DebugCommand{kStatus, "Add1000Exp", AddExp<1000>},
    DebugCommand{kStatus, "Add10000Exp", AddExp<10000>},
    DebugCommand{kStatus, "Add100000Exp", AddExp<100000>},
    DebugCommand{kSoldier, "SetMaxSoldierAp", SetMaxSoldierAp},
    DebugCommand{kSoldier, "GetAllSoldierAbilities", GetAllSoldierAbilities},
    DebugCommand{kSoldier, "GetAllEliteAbility", GetAllEliteAbility},
    DebugCommand{kNoCategory, "StartTimeAttack", debug_state::StartTimeAttack},
    DebugCommand{kNoCategory, "PlayRandomDamageYou300", debug_state::PlayRandomDamageYou300},
    DebugCommand{kTime, "ElapseAdsTrial", debug_state::ElapseAdsTrial},
    DebugCommand{kTime, "ElapseGameSpeedUpTrial", debug_state::ElapseGameSpeedUpTrial},
    DebugCommand{kTime, "ElapseShopAdsCoolTime", debug_state::ElapseShopAdsCoolTime},
    DebugCommand{kPurchase, "SellAllIAPPack", debug_state::SellAllIAPPack},
    DebugCommand{kPurchase, "SetAdsRemoveOn", debug_state::SetAdsRemoveOn},
    DebugCommand{kPurchase, "SetAdsRemoveOff", debug_state::SetAdsRemoveOff},
    DebugCommand{kPurchase, "UnlockShopAndTrialPack", UnlockShopAndTrialPack},
    DebugCommand{kNoCategory, "SetAutoMeteor", debug_state::SetAutoMeteor},
    DebugCommand{kException, "ThrowException", debug_state::ThrowException},
    DebugCommand{kException, "ForceCrash", debug_state::ForceCrash},
    DebugCommand{kTime, "ResetLastLoginDate", debug_state::ResetLastLoginDate},
    DebugCommand{kTime, "MoveForward1Day", debug_state::MoveForward1Day},
    DebugCommand{kTime, "MoveForward1Hour", debug_state::MoveForward1Hour},
    DebugCommand{kTime, "MoveForward1Minute", debug_state::MoveForward1Minute},
    DebugCommand{kLoginBonus, "ReceiveSpecialLoginBonus", debug_state::ReceiveSpecialLoginBonus},
    DebugCommand{kLoginBonus, "ResetSpecialLoginBonusData",
                 debug_state::ResetSpecialLoginBonusData},
    DebugCommand{kLoginBonus, "ElapseSpecialLoginBonusTime",
                 debug_state::ElapseSpecialLoginBonusTime},
    DebugCommand{kSecret, "ShowSecretData", debug_state::ShowSecretData},
    DebugCommand{kSecret, "RemoveSecretData", debug_state::RemoveSecretData},
    DebugCommand{kNoCategory, "GetTimeAttackRewards", debug_state::GetTimeAttackRewards},
    DebugCommand{kNoCategory, "FinishNormalStoriesAndTutorials", FinishNormalStoriesAndTutorials},
    DebugCommand{kNoCategory, "GoToBar", debug_state::GoToBar},
    DebugCommand{kNoCategory, "GetUniqueSoldierAP999", debug_state::GetUniqueSoldierAP999},
    DebugCommand{kNoCategory, "GetUniqueSoldierStatusPoint999",
                 debug_state::GetUniqueSoldierStatusPoint999},
    DebugCommand{kNoCategory, "SetLifeSpan", debug_state::SetLifeSpan},
    DebugCommand{kNoCategory, "RemoveAllUniqueSoldier", debug_state::RemoveAllUniqueSoldier},
    DebugCommand{kNoCategory, "LockBar", debug_state::LockBar},
    DebugCommand{kNoCategory, "UnlockFormingAllIndex", debug_state::UnlockFormingAllIndex},
    DebugCommand{kNoCategory, "LockFormingAllIndex", debug_state::LockFormingAllIndex},
    DebugCommand{kNoCategory, "SetNextFreeRecruitTimeNow", debug_state::SetNextFreeRecruitTimeNow},
    DebugCommand{kNoCategory, "SetNextFreeRecruitTimeNowMax",
                 debug_state::SetNextFreeRecruitTimeNowMax},
    DebugCommand{kNoCategory, "SetNextFreeRecruitTimeAfter3Minutes",
                 debug_state::SetNextFreeRecruitTimeAfter3Minutes},
    DebugCommand{kNoCategory, "SetNextFreeRecruitTimeAfter10seconds",
                 debug_state::SetNextFreeRecruitTimeAfter10seconds},
    DebugCommand{kNoCategory, "SetNextTutorialDraw", debug_state::SetNextTutorialDraw},
    DebugCommand{kNoCategory, "UniqueSoldierInstantDie", debug_state::UniqueSoldierInstantDie},
    DebugCommand{kNoCategory, "ResetExpandLodging", debug_state::ResetExpandLodging},
    DebugCommand{kNoCategory, "SetNextRecruitSophie", debug_state::SetNextRecruitSophie},
    DebugCommand{kNoCategory, "ReinforceAllUniqueSoldiers",
                 debug_state::ReinforceAllUniqueSoldiers},
    DebugCommand{kNoCategory, "ReinforceAllUniqueSoldiersBalanced",
                 debug_state::ReinforceAllUniqueSoldiersBalanced},
    DebugCommand{kNoCategory, "MaxUniqueSoldierInheritanceLevel",
                 debug_state::MaxUniqueSoldierInheritanceLevel},
    DebugCommand{kNoCategory, "AddDefeatCoinUpAbilitiesAndMax",
                 debug_state::AddDefeatCoinUpAbilitiesAndMax},
    DebugCommand{kNoCategory, "GetAllInheritanceItem9999", debug_state::GetAllInheritanceItem9999},
    DebugCommand{kNoCategory, "SetNextRecruit", debug_state::SetNextRecruit},
    DebugCommand{kNoCategory, "ResetSeasonalMissionData", debug_state::ResetSeasonalMissionData},
    DebugCommand{kNoCategory, "ResetSeasonShopBuyCount", debug_state::ResetSeasonShopBuyCount},
    DebugCommand{kNoCategory, "ResetUniqueSoldierReviveCoolDown",
                 debug_state::ResetUniqueSoldierReviveCoolDown},
};

}  // namespace

// Keeps the length and shows only the last four characters: ABCD1234 becomes ****1234.
std::string DebugMaskedId(std::string_view id) {
    // An id of four characters or fewer is hidden completely. Without this test a four-character
    // id would be shown in full, and for a shorter one the unsigned size() - 4 would wrap to a
    // huge count.
    if (id.size() <= 4) return std::string(id.size(), '*');
    return std::string(id.size() - 4, '*') + std::string(id.substr(id.size() - 4));
}

// The span refers to the constant table itself, which lives as long as the program, so callers may
// keep it. Its order is the table order.
std::span<const DebugCommand> DebugCommands() {
    return kCommands;
}

// Returns owned copies of the names in table order, so the result does not depend on the table's
// string views.
std::vector<std::string> DebugCommandNames() {
    std::vector<std::string> names;
    names.reserve(kCommands.size());
    for (const auto& command : kCommands) names.emplace_back(command.name);
    return names;
}

// The name must match exactly, including case. True means that an operation was called, not that
// it changed anything, since a command may return early when its context lacks something. Commands
// run synchronously, but a detached task may still be at work after the return.
bool ExecuteDebugCommand(std::string_view name, DebugCommandContext& context) {
    // Logged before the lookup, so that unknown names also leave a trace.
    engine::Log::Info("ExecuteCommand: " + std::string(name));
    for (const auto& command : kCommands) {
        if (command.name != name) continue;
        // An entry without an operation is reported like an unknown name, because calling a null
        // function pointer would be undefined behaviour.
        if (!command.operation) return false;
        command.operation(context);
        return true;
    }
    return false;
}

}  // namespace solvane
