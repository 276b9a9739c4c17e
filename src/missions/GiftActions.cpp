#include "missions/GiftActions.h"

#include <string>
#include <utility>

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

UseCases* Flows() {
    Main* main = engine::Object::FindObjectOfType<Main>();
    return main && main->useCase && main->useCase->startGame.isStartGame ? main->useCase : nullptr;
}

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
    verb.run = [act](const ActionCall&) {
        UseCases* flows = Flows();
        if (!flows) throw ActionScriptError("the game has not started yet");
        act(*flows);
    };
    verbs.Add(std::move(verb));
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
        auto* server = dynamic_cast<BackendServerManager*>(Mgr::ServerOrNull());
        auto* backend =
            server ? dynamic_cast<platform::EmbeddedBackend*>(&server->client()) : nullptr;
        const GameConfig* config = Mgr::ConfigOrNull();
        if (!backend || !config) throw ActionScriptError("gift-grant needs the embedded backend");
        const platform::BackendReply reply =
            backend->Operate("GrantItem", {{"titleId", config->PlayTitleId()},
                                           {"playerId", SessionData::Current().backendPlayerId},
                                           {"itemId", call.args[0]}});
        if (!reply.ok())
            throw ActionScriptError("gift-grant " + call.args[0] + ": " + reply.errorText);
    };
    verbs.Add(std::move(grant));
    gift_actions::AddButton(verbs, "gift-open",
                            [](UseCases& flows) { flows.option.OnClickGift(); });
    gift_actions::AddButton(verbs, "news-open",
                            [](UseCases& flows) { flows.option.OnClickNews(); });
}

}  // namespace solvane
