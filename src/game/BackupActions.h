#pragma once
// The action-script verbs of the cloud backup: `transfer` (the data-transfer button),
// `restore-input ID KEY` (the restore screen opened with both typed in) and `accept-restore` (the
// next confirmation, the login's restore offer, is answered yes).
namespace solvane {

class ActionVerbs;
void RegisterBackupActions(ActionVerbs& verbs);

}  // namespace solvane
