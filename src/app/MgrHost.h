#pragma once
// The registry's own state and the scene object that holds the managers for the whole process.
// The main scene's builder makes the "Mgr" object once (it is kept across scene loads); a
// second one destroys itself, so a reload finds the first one with everything it holds.
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "foundation/Mgr.h"
#include "foundation/scene/SceneSingleton.h"

namespace solvane {

// Process-wide: one per process, emptied with every service slot between tests.
struct MgrState {
    bool isSetup = false;
    Mgr::SetupStatus currentExLibState = Mgr::SetupStatus::NotSetup;
    bool isAppRunning = false;
    engine::Event<> onAppFocus;
    engine::Event<> onAppUnfocus;
    // What the first read of the master tables reported (the start fails while any is listed).
    std::vector<std::string> masterTableErrors;

    static MgrState& Get();
};

class MgrHost : public SceneSingleton<MgrHost> {
public:
    MgrHost();
    ~MgrHost() override;
    // Makes every manager the registry holds and registers it.
    void CreateManagers();

protected:
    void OnApplicationFocus(bool hasFocus) override { Mgr::OnApplicationFocus(hasFocus); }
    void OnApplicationPause(bool paused) override { Mgr::OnApplicationPause(paused); }
    void OnDestroy() override;

private:
    struct Managers;
    std::unique_ptr<Managers> managers_;
};

}  // namespace solvane
