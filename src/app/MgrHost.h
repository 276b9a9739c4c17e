#pragma once
// The registry's own state and the scene object that holds the managers for the whole process.
// The main scene's builder makes the "Mgr" object once (it is kept across scene loads); a
// second one destroys itself, so a reload finds the first one with everything it holds.
#include <filesystem>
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
    // The registry holds the backend's scripted stand-in instead of the working client (tests
    // that script the backend's answers set it before the main scene is built).
    bool useScriptedServer = false;
    // A hosted backend's URL (`solvane --backend URL`); empty: the embedded backend.
    std::string backendUrl;
    // A hosted backend answers each request by the next frame (runs stepped without a clock).
    bool backendAnswersEachFrame = false;

    static MgrState& Get();
};

class MgrHost : public SceneSingleton<MgrHost> {
public:
    MgrHost();
    ~MgrHost() override;
    // Makes every manager the registry holds and registers it.
    void CreateManagers();
    // The embedded backend's folder: SOLVANE_BACKEND_DIR, else "<save folder>-backend" beside
    // the save folder (so the device id outlives a deleted save).
    static std::filesystem::path BackendFolder();

protected:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override { Mgr::OnApplicationFocus(hasFocus); }
    void OnApplicationPause(bool paused) override { Mgr::OnApplicationPause(paused); }
    void OnDestroy() override;

private:
    struct Managers;
    std::unique_ptr<Managers> managers_;
};

}  // namespace solvane
