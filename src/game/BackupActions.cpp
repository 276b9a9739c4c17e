/*
 * Adds three verbs to the action-script table, each a name with a run callback that looks up its
 * target only when the verb runs, so registering them needs no scene. The two verbs that need a
 * scene object throw ActionScriptError when it is absent.
 */
#include "game/BackupActions.h"

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "app/screens/TransferScreens.h"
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

    // The restore screen, opened with the id and key typed in; `press restore_data_restore`
    // starts the restore.
    ActionVerb restore;
    restore.name = "restore-input";
    restore.usage = "PLAYER_ID BACKUP_KEY";
    restore.minArgs = restore.maxArgs = 2;
    restore.run = [](const ActionCall& call) {
        auto* screen = Screens::Find<IRestoreDataUI>();
        if (!screen) throw ActionScriptError("the scene has no restore screen");
        screen->Show();
        // Both indexes are valid because minArgs and maxArgs are both two.
        screen->Type(call.args[0], call.args[1]);
    };
    verbs.Add(std::move(restore));

    ActionVerb accept;
    accept.name = "accept-restore";
    // Only raises a flag and answers nothing itself, so the script has to run this verb before the
    // confirmation appears.
    accept.run = [](const ActionCall&) { HudRoot::acceptNextConfirm = true; };
    verbs.Add(std::move(accept));
}

}  // namespace solvane
