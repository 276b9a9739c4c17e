#pragma once
// The cached fighter parameters, as far as the app core's one-time set-up reaches them: the
// growth logic provides the manager and registers it with Mgr::SetChara.
namespace solvane {

class CharaManager {
public:
    virtual ~CharaManager() = default;
    // One parameter record per row of the player table (read before the master indexes exist).
    virtual void Setup() = 0;
};

}  // namespace solvane
