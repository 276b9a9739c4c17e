#pragma once
// The action-script verb of the test store: `store buy|later|cancel|decline|fail N` answers the
// next purchase as the store sheet's buttons would (N: the store's failure reason, 0-7). In a
// development build `store purchase PRODUCT` starts a purchase of the store product the way the
// shop does, and logs its outcome ("store: purchase <id> ended <code>, paid yes|no").
namespace solvane {

class ActionVerbs;
void RegisterStoreActions(ActionVerbs& verbs);

}  // namespace solvane
