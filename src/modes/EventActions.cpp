#include "modes/EventActions.h"

#include <cstdio>
#include <string>
#include <utility>

#include "app/Main.h"
#include "app/UseCases.h"
#include "battle/World.h"
#include "engine/Service.h"
#include "foundation/ActionScript.h"
#include "foundation/Mgr.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterTable.h"
#include "modes/DefenderGameMode.h"
#include "modes/LabyrinthGameMode.h"
#include "modes/RebirthRewards.h"
#include "save/SessionData.h"

namespace solvane {

namespace {

bool IsIndex(const std::string& text) {
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The event's row from the loaded tables, or read from the table file before they are loaded
// (a script's first frames run before the main scene loads the master data).
std::pair<bool, GameEventMaster> FindEvent(int32_t id) {
    MasterManager* master = Mgr::MasterOrNull();
    if (master && master->tablesLoaded()) {
        if (const GameEventMaster* row = master->gameEventTable.Find(id)) return {true, *row};
        return {false, {}};
    }
    const GameEventTable table = LoadTable<GameEventTable>();
    if (const GameEventMaster* row = table.Find(id)) return {true, *row};
    return {false, {}};
}

// The started game's main object, none before the first start has finished.
Main* StartedMain() {
    Main* main = World::Exists() ? World::Instance()->main : nullptr;
    return main && main->useCase && main->useCase->startGame.isStartGame ? main : nullptr;
}

// The first start of a launch can take a while (assets, the login, the first story).
constexpr int64_t kStartWaitFrames = 1200;

IGameMode* CurrentMode() {
    return World::Exists() ? World::Instance()->currentMode : nullptr;
}

}  // namespace

void RegisterEventActions(ActionVerbs& verbs) {
    ActionVerb event;
    event.name = "event";
    event.usage = "ID";
    event.minArgs = event.maxArgs = 1;
    event.check = [](const std::vector<std::string>& args) {
        return IsIndex(args[0]) ? std::string() : "ID must be an event id (0 or more)";
    };
    // As the event screen does: the event becomes current and the game changes to its mode,
    // so the start-up of the reloaded scene picks that mode.
    event.ready = [](const ActionCall&) { return StartedMain() != nullptr; };
    event.maxWaitFrames = kStartWaitFrames;
    event.waitFailure = [](const ActionCall&) {
        return "the game did not start within " + std::to_string(kStartWaitFrames) + " frames";
    };
    event.run = [](const ActionCall& call) {
        const int32_t id = std::stoi(call.args[0]);
        const auto [found, row] = FindEvent(id);
        if (!found) throw ActionScriptError("the event table has no event " + call.args[0]);
        Main* main = StartedMain();
        if (!main) throw ActionScriptError("the game has not started");
        SessionData::Current().ChangeCurrentEvent(id, CampaignType::None);
        main->ChangeNewMode(row.gameModeType);
    };
    verbs.Add(std::move(event));

    ActionVerb report;
    report.name = "eventreport";
    report.run = [](const ActionCall& call) {
        IGameMode* mode = CurrentMode();
        OnePlayData* one = mode ? mode->one() : nullptr;
        if (!one) throw ActionScriptError("no run is under way");
        std::string line = "frame " + std::to_string(call.frame) + ": ";
        if (auto* boss = dynamic_cast<LabyrinthBossGameMode*>(mode)) {
            line += "event " + std::to_string(boss->EventId()) + " boss level " +
                    std::to_string(boss->currentLevel);
        } else if (auto* labyrinth = dynamic_cast<LabyrinthGameMode*>(mode)) {
            const int32_t depth = one->dungeon.Depth();
            RebirthRewards rewards = labyrinth->CalculateResultRewards(depth, false);
            const BigInteger gems = rewards.rewardIds[105000000 + labyrinth->EventId()];
            line += "event " + std::to_string(labyrinth->EventId()) + " depth " +
                    std::to_string(depth) + ", event gems " + gems.ToString();
        } else if (auto* defence = dynamic_cast<DefenderGameMode*>(mode)) {
            RebirthRewards rewards = defence->CalculateResultRewards(0, false);
            BigInteger gems;
            for (const auto& [rewardId, amount] : rewards.rewardIds)
                if (rewardId / 1000000 == 105) gems = amount;
            line += "event " + std::to_string(defence->EventId()) + " wave " +
                    std::to_string(static_cast<int32_t>(defence->defend().wave)) + ", medals " +
                    one->stats.medal.ToString() + ", event gems " + gems.ToString();
        } else {
            throw ActionScriptError("the run is not an event's");
        }
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    verbs.Add(std::move(report));
}

}  // namespace solvane
