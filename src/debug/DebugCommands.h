#pragma once
// The developer panel's cheat commands: one static table, in the order the command row lists
// them, and the lookup the row's button runs.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/DateTime.h"
#include "masterdata/types/BattleStatusType.h"

namespace platform {
class NotificationManager;
class AttributionManager;
class AdsManager;
}  // namespace platform

namespace solvane {

class PlayData;
class OnePlayData;
class LastUnforcusData;
class GameEventMaster;
class EachSoldierAbilityTable;
class ServerManager;
class UserData;
class MasterManager;
class BigInteger;
class SessionData;
class LimitedEventData;
class CachedData;
class SeasonalShopData;
class ConsumeData;
class BarData;
class UniqueSoldierIndexData;
class UniqueSoldierData;
enum class FlagType : int32_t;

// What a command reaches; the panel fills it from the save and the current mode. A missing
// record makes the commands that need it do nothing.
struct DebugCommandContext {
    PlayData* play = nullptr;
    OnePlayData* one = nullptr;
    // Writes the play record (no backup).
    std::function<void()> savePlay;

    // The current mode's depth limit; the depth commands need a run record and this.
    int32_t maxDepth = 0;
    // Writes the run record (no backup).
    std::function<void()> saveOne;
    // Moves the portal object to a lane position.
    std::function<void(float)> setPortalX;
    // Writes the play record with a backup.
    std::function<void()> savePlayWithBackup;
    // The footer buttons re-read their lock state.
    std::function<void()> updateFooterUnlock;
    // The event rows in table order, and the refresh of every event row's state.
    const std::vector<GameEventMaster>* events = nullptr;
    std::function<void()> refreshEvents;
    // The server's time now, none while it has not been fetched.
    std::function<std::optional<DateTime>()> serverTimeNow;
    LastUnforcusData* last = nullptr;
    // Starts a login without waiting for it (force off).
    std::function<void()> startLogin;

    // The number of soldier kinds (player table rows) and each kind's ability rows by index.
    int32_t soldierKinds = 0;
    const std::vector<EachSoldierAbilityTable>* soldierAbilities = nullptr;
    // The artifacts' effects applied again, and the soldiers' ability sums and cached parameters
    // rebuilt for the current mode.
    std::function<void()> reflectArtifact;
    std::function<void()> rebuildSoldiers;

    // The platform services and the backend the device commands try out.
    platform::NotificationManager* notification = nullptr;
    platform::AttributionManager* attribution = nullptr;
    platform::AdsManager* ads = nullptr;
    ServerManager* server = nullptr;
    // The user record (the stored store rating) and the rating flow, started without waiting.
    UserData* user = nullptr;
    std::function<void()> startAppReview;
    std::function<void()> openStoreUrl;

    // The artifact sources (artifact, event, shop and event-shop tables, the chests' list) and
    // the ordinary reward path a grant goes through (capped at the artifact's maximum level).
    const MasterManager* master = nullptr;
    std::function<void(int32_t rewardId, const BigInteger& amount)> addReward;

    // --- clock, perks, shop, flags, bar ---
    // The server clock: its time now (an error logged while it has not been fetched) and the
    // shift of its fetched base time, which holds for the rest of the process.
    std::function<DateTime()> clockNow;
    std::function<void(double seconds)> moveClock;
    // The top and the middle toasts, for two seconds.
    std::function<void(const std::string&)> toast;
    std::function<void(const std::string&)> toastMiddle;
    SessionData* session = nullptr;
    CachedData* cache = nullptr;
    LimitedEventData* limited = nullptr;
    std::function<void()> saveLimited;
    SeasonalShopData* seasonalShop = nullptr;
    ConsumeData* consume = nullptr;
    BarData* bar = nullptr;
    std::function<void()> saveBar;
    UniqueSoldierIndexData* uniqueIndex = nullptr;
    std::function<void()> saveUniqueIndex;
    // Every record written (no backups).
    std::function<void()> saveAll;
    // Flows started without waiting, and screens refreshed; each is skipped when empty.
    std::function<void()> startTimeAttack;
    std::function<void(int32_t leftMilliseconds)> showTimeAttackResult;
    std::function<void()> receiveSpecialLoginBonus;
    std::function<void()> switchAutoFirstSkill;
    std::function<void()> resetSeasonalMission;
    std::function<void()> recreateSeasonalShopRows;
    std::function<void()> goToBar;
    std::function<void()> setNextTutorialDraw;
    std::function<void()> showNextRecruitScreen;
    std::function<void()> setAdsRecruitNotification;
    std::function<void()> reloadViewBar;
    std::function<void()> setBarPlayerView;
    std::function<void()> updateRebirthFooterUnlock;
    std::function<void()> resetSophieEvent;
    // The run's unique players cleared and every unique soldier view back in its pool.
    std::function<void()> clearRunUniquePlayers;
    std::function<void()> returnUniqueViews;
    // Kills the party's unique soldiers on the lane at once.
    std::function<void()> killPartyUniqueSoldiers;
    // 300 damage numbers at the hero, of these values, in one frame.
    std::function<void(const std::vector<BigInteger>&)> playDamageNumbers;
    // The message window, filled and shown.
    std::function<void(const std::string& title, const std::string& message)> showMessage;
    // The device's secure store: a value by key (empty when absent) and its removal.
    std::function<std::string(const std::string&)> secureGet;
    std::function<void(const std::string&)> secureRemove;
    // Ends the process at once by an abort.
    std::function<void()> crash;
};

// The soldier's status raised by spending points one at a time until it reaches its maximum or
// the points run out; logs what it did. The result is the points left over.
int32_t DebugUseStatusPointToMaxStatus(UniqueSoldierData& soldier, BattleStatusType type,
                                       int32_t totalPoint);
// The clock moved by `seconds`, the toast showing the time before and after.
void DebugMoveForwardTime(DebugCommandContext& context, double seconds);
// The handlers of the panel's flag rows and ranking toggle.
void DebugSetFlag(DebugCommandContext& context, const std::string& flagName, bool isOn);
// The flag of a member name; false for a name that names none.
bool DebugTryParseFlag(std::string_view name, FlagType& flag);
void DebugStopRanking(DebugCommandContext& context, bool toggleOn);
// The message of the crash-report test exception.
inline constexpr const char* kDebugTestExceptionMessage =
    "Crash report test: an exception thrown on purpose from the developer panel";

// An id as the panel shows it: every character but the last four starred (an id is a login
// credential); one of four characters or fewer is starred whole.
std::string DebugMaskedId(std::string_view id);

struct DebugCommand {
    std::string_view directoryPath;  // the category; the row lists commands flat, never by it
    std::string_view name;
    // Null for a command whose owner is not part of this build yet: it is listed, and running it
    // only logs its name.
    void (*operation)(DebugCommandContext&) = nullptr;
};

// Every command, in declaration order.
std::span<const DebugCommand> DebugCommands();
// The names, in the same order: the command row's options.
std::vector<std::string> DebugCommandNames();
// Logs "ExecuteCommand: " + name and runs the command of exactly that name, if there is one.
// True when an operation ran.
bool ExecuteDebugCommand(std::string_view name, DebugCommandContext& context);

}  // namespace solvane
