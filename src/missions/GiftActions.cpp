/*
 * Registers the scripted verbs that press the option menu's gift and news buttons and those that
 * act as an operator on the player's backend data. The button verbs wait for the login and reach
 * the menu through Flows. The operator verbs go through OperateForPlayer, which adds the title and
 * player ids and calls the embedded backend directly. Failures are raised as ActionScriptError.
 */
#include "missions/GiftActions.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/Main.h"
#include "app/UseCases.h"
#include "engine/Object.h"
#include "foundation/ActionScript.h"
#include "foundation/Mgr.h"
#include "masterdata/GameConfig.h"
#include "platform/backend/EmbeddedBackend.h"
#include "save/SessionData.h"
#include "server/BackendServerManager.h"

namespace solvane {

namespace gift_actions {

constexpr int64_t kLoginWaitFrames = 1200;

// Null until a Main exists, has its use cases and has started the game, so callers must test the
// result.
UseCases* Flows() {
    Main* main = engine::Object::FindObjectOfType<Main>();
    return main && main->useCase && main->useCase->startGame.isStartGame ? main->useCase : nullptr;
}

// Needs both a started game and a logged-in server, since either can be missing early in a run.
bool LoggedIn() {
    ServerManager* server = Mgr::ServerOrNull();
    return Flows() && server && server->isLoggedIn();
}

void AddButton(ActionVerbs& verbs, const char* name, void (*act)(UseCases&)) {
    ActionVerb verb;
    verb.name = name;
    verb.ready = [](const ActionCall&) { return LoggedIn(); };
    verb.maxWaitFrames = kLoginWaitFrames;
    verb.waitFailure = [](const ActionCall&) { return std::string("the login did not end"); };
    // The lambda copies the function pointer, so it stays usable after AddButton has returned.
    verb.run = [act](const ActionCall&) {
        // Looked up again at run time, because the pointer isn't kept from the ready check.
        UseCases* flows = Flows();
        if (!flows) throw ActionScriptError("the game has not started yet");
        act(*flows);
    };
    verbs.Add(std::move(verb));
}

// An operator's request about the logged-in player, sent to the embedded backend.
void OperateForPlayer(const std::string& what, const char* op, nlohmann::json fields) {
    // A dynamic_cast of null gives null, so a missing server and one of another kind both end in
    // the error below.
    auto* server = dynamic_cast<BackendServerManager*>(Mgr::ServerOrNull());
    auto* backend = server ? dynamic_cast<platform::EmbeddedBackend*>(&server->client()) : nullptr;
    const GameConfig* config = Mgr::ConfigOrNull();
    if (!backend || !config) throw ActionScriptError(what + " needs the embedded backend");
    // The ids are written last and replace any the caller put in the fields.
    fields["titleId"] = config->PlayTitleId();
    fields["playerId"] = SessionData::Current().backendPlayerId;
    const platform::BackendReply reply = backend->Operate(op, fields);
    if (!reply.ok()) throw ActionScriptError(what + ": " + reply.errorText);
}

}  // namespace gift_actions

void RegisterGiftActions(ActionVerbs& verbs) {
    ActionVerb grant;
    grant.name = "gift-grant";
    grant.usage = "ITEMID";
    grant.minArgs = grant.maxArgs = 1;
    grant.ready = [](const ActionCall&) { return gift_actions::LoggedIn(); };
    grant.maxWaitFrames = gift_actions::kLoginWaitFrames;
    grant.waitFailure = [](const ActionCall&) { return std::string("the login did not end"); };
    grant.run = [](const ActionCall& call) {
        gift_actions::OperateForPlayer("gift-grant " + call.args[0], "GrantItem",
                                       {{"itemId", call.args[0]}});
    };
    verbs.Add(std::move(grant));

    // What an operator keeps for the player, such as the developer switches under "debug",
    // which the player's own writes may not touch.
    ActionVerb userData;
    userData.name = "backend-user-data";
    userData.usage = "KEY VALUE";
    userData.minArgs = userData.maxArgs = 2;
    userData.ready = grant.ready;
    userData.maxWaitFrames = gift_actions::kLoginWaitFrames;
    userData.waitFailure = [](const ActionCall&) { return std::string("the login did not end"); };
    userData.run = [](const ActionCall& call) {
        gift_actions::OperateForPlayer("backend-user-data " + call.args[0], "SetUserData",
                                       {{"key", call.args[0]}, {"value", call.args[1]}});
    };
    verbs.Add(std::move(userData));
    gift_actions::AddButton(verbs, "gift-open",
                            [](UseCases& flows) { flows.option.OnClickGift(); });
    gift_actions::AddButton(verbs, "news-open",
                            [](UseCases& flows) { flows.option.OnClickNews(); });
}

}  // namespace solvane
