/*
 * Registers script verbs for quests, power-ups, skills, the sortie and the clock. Those that take
 * an index share the Add helper, which checks the text, waits for the game to start and then calls
 * the matching use case. The sortie waits for the same start, but the clock waits only for the
 * backend client, so it can act earlier. The clock verb has to move the device clock and the
 * backend's time by the same step, or the two would drift apart.
 */
#include "actions/UpgradeActions.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/Main.h"
#include "app/UseCases.h"
#include "engine/Clock.h"
#include "engine/Object.h"
#include "foundation/ActionScript.h"
#include "foundation/DateTime.h"
#include "foundation/Mgr.h"
#include "server/ScriptedServerManager.h"
#include "server/ServerManager.h"

namespace solvane {

namespace {

// Digits alone pass, so signs are refused, and six of them at most keep the value at 999999 or
// below, which std::stoi in Index can always convert. Whether such a row exists is not checked
// here.
bool IsIndex(const std::string& text) {
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string CheckIndex(const std::vector<std::string>& args) {
    return IsIndex(args[0]) ? "" : "INDEX must be a number from 0, not \"" + args[0] + "\"";
}

// A whole number of seconds after "+", at most ten years.
bool ParseSeconds(const std::string& text, int64_t& seconds) {
    // Ten characters are the plus sign and nine digits, at most 999999999, so the sum below cannot
    // overflow before the limit is tested.
    if (text.size() < 2 || text[0] != '+' || text.size() > 10) return false;
    seconds = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        seconds = seconds * 10 + (text[i] - '0');
    }
    // Years count as 366 days, which makes the limit 316224000 seconds: "+316224000" passes and
    // "+316224001" does not. On failure seconds may hold a partial value.
    return seconds <= 10LL * 366 * 86400;
}

// A game start takes a few frames: the verbs wait for it this long.
constexpr int64_t kStartWaitFrames = 600;

// Answers without throwing, so it can be polled while a verb waits. Running makes the same test
// but throws, because it has to return a reference.
bool Started() {
    Main* main = engine::Object::FindObjectOfType<Main>();
    return main && main->useCase && main->useCase->startGame.isStartGame;
}

UseCases& Running() {
    Main* main = engine::Object::FindObjectOfType<Main>();
    if (!main || !main->useCase || !main->useCase->startGame.isStartGame)
        throw ActionScriptError("the game has not started yet");
    return *main->useCase;
}

int32_t Index(const ActionCall& call) {
    return std::stoi(call.args[0]);
}

// The action is a plain function pointer, so the lambdas passed in must not capture anything. The
// run lambda keeps its own copy of the pointer.
void Add(ActionVerbs& verbs, const char* name, void (*act)(UseCases&, int32_t)) {
    ActionVerb verb;
    verb.name = name;
    verb.usage = "INDEX";
    verb.minArgs = verb.maxArgs = 1;
    verb.check = CheckIndex;
    verb.ready = [](const ActionCall&) { return Started(); };
    verb.maxWaitFrames = kStartWaitFrames;
    verb.waitFailure = [](const ActionCall&) { return std::string("the game did not start"); };
    verb.run = [act](const ActionCall& call) { act(Running(), Index(call)); };
    verbs.Add(std::move(verb));
}

// Null when there is no backend client and also when the client is of another kind; the clock verb
// treats these cases differently.
ScriptedServerManager* ScriptedServer() {
    return dynamic_cast<ScriptedServerManager*>(Mgr::ServerOrNull());
}

}  // namespace

void RegisterUpgradeActions(ActionVerbs& verbs) {
    Add(verbs, "quest-buy", [](UseCases& u, int32_t i) { u.quest.OnClick(i); });
    Add(verbs, "quest-start", [](UseCases& u, int32_t i) { u.quest.OnStartClick(i); });
    Add(verbs, "powerup", [](UseCases& u, int32_t i) { u.powerUp.OnClick(i); });
    Add(verbs, "skill", [](UseCases& u, int32_t i) { u.useSkill.OnClick(i, false); });

    ActionVerb sortie;
    sortie.name = "sortie";
    sortie.ready = [](const ActionCall&) { return Started(); };
    sortie.maxWaitFrames = kStartWaitFrames;
    sortie.run = [](const ActionCall&) { Running().useSortie.OnClick(); };
    verbs.Add(std::move(sortie));

    ActionVerb clock;
    clock.name = "clock";
    clock.usage = "TIME|+SECONDS";
    clock.minArgs = clock.maxArgs = 1;
    clock.check = [](const std::vector<std::string>& args) -> std::string {
        int64_t seconds = 0;
        if (ParseSeconds(args[0], seconds) || DateTime::TryParse(args[0])) return "";
        return "TIME must be a date and time (2026-01-05T09:00:00) or +SECONDS, not \"" + args[0] +
               "\"";
    };
    // The backend client comes with the main scene; the clock waits for it, so that the first
    // time fetch of the launch already sees the moved time. The embedded backend reads the
    // device clock, so moving that clock moves the backend's time too.
    clock.ready = [](const ActionCall&) { return Mgr::ServerOrNull() != nullptr; };
    clock.maxWaitFrames = kStartWaitFrames;
    clock.waitFailure = [](const ActionCall&) { return std::string("no backend client"); };
    clock.run = [](const ActionCall& call) {
        ServerManager* server = Mgr::ServerOrNull();
        ScriptedServerManager* scripted = ScriptedServer();
        int64_t seconds = 0;
        // The check admits just two forms, so when this one does not match, the date parse further
        // down has a value to dereference.
        if (ParseSeconds(call.args[0], seconds)) {
            const int64_t ticks = seconds * engine::Clock::TicksPerSecond;
            engine::Clock::SetFixedUtcTicks(engine::Clock::UtcNowTicks() + ticks);
            if (scripted) {
                scripted->scriptedTime = scripted->scriptedTime.AddTicks(ticks);
                // The backend's current time is moved only once it has been fetched; before that,
                // only the scripted time changes.
                if (scripted->hasServerTimeFetched())
                    scripted->SetServerTimeNow(scripted->serverTimeNow().AddTicks(ticks));
            } else if (server) {
                server->OnClockMoved(ticks);
            }
            return;
        }
        // The time is the device's UTC; the backend stand-in keeps its own zone.
        const DateTime utc = *DateTime::TryParse(call.args[0]);
        // The step has to be taken before the clock is set, since it is measured from the old
        // reading. From 09:00 to 10:00 it is one hour of ticks, and going back makes it negative.
        const int64_t moved = utc.Ticks() - engine::Clock::UtcNowTicks();
        engine::Clock::SetFixedUtcTicks(utc.Ticks());
        if (scripted) {
            // The offset turns UTC into the backend's zone: with an offset of nine hours, 09:00
            // becomes 18:00.
            scripted->scriptedTime = DateTime(utc.Ticks() + scripted->utcOffset.Ticks());
            if (scripted->hasServerTimeFetched())
                scripted->SetServerTimeNow(scripted->scriptedTime);
        } else if (server) {
            server->OnClockMoved(moved);
        }
    };
    verbs.Add(std::move(clock));
}

}  // namespace solvane
