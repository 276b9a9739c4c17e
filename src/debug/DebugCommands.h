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
};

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
