#include "game/BackupActions.h"

#include "app/Main.h"
#include "app/UseCases.h"
#include "engine/Object.h"
#include "foundation/ActionScript.h"
#include "ui/HudRoot.h"

namespace solvane {

void RegisterBackupActions(ActionVerbs& verbs) {
    ActionVerb transfer;
    transfer.name = "transfer";
    transfer.run = [](const ActionCall&) {
        Main* main = engine::Object::FindObjectOfType<Main>();
        if (!main || !main->useCase) throw ActionScriptError("no main scene is running");
        main->useCase->backupAndRestore.OnBackupClicked().Forget();
    };
    verbs.Add(std::move(transfer));

    ActionVerb accept;
    accept.name = "accept-restore";
    accept.run = [](const ActionCall&) { HudRoot::acceptNextConfirm = true; };
    verbs.Add(std::move(accept));
}

}  // namespace solvane
