#pragma once
// The action-script verb of the test store: `store buy|later|cancel|decline|fail N` answers the
// next purchase as the store sheet's buttons would (N: the store's failure reason, 0-7).
namespace solvane {

class ActionVerbs;
void RegisterStoreActions(ActionVerbs& verbs);

}  // namespace solvane
