#pragma once
// The artifact list's filter: five groups of toggles (owned count, rarity, category, target, mode
// of acquisition), each with an all-off toggle kept consistent with it, and the answer whether
// the list shows an artifact. Kept in memory only. The rules live with the run flow (src/run).
#include <cstdint>
#include <functional>

namespace solvane {

class Main;
class ArtifactMaster;

// Every toggle state, false when made (the filter starts all off).
struct ArtifactFilterData {
    bool count0Toggle = false, countAnyToggle = false, countCompletedToggle = false;
    bool rair3Toggle = false, rair4Toggle = false, rair5Toggle = false, rair6Toggle = false;
    bool categoryStatusToggle = false, categoryTapToggle = false, categoryCurrencyToggle = false,
         categoryTreasureToggle = false, categorySkillToggle = false, categoryOthersToggle = false;
    bool targetAllToggle = false, targetSoldierToggle = false, targetArcherToggle = false,
         targetSorcererToggle = false, targetNoneToggle = false;
    bool modeNormalToggle = false, modeHardToggle = false, modeEventToggle = false,
         modeSecretToggle = false, modeNoneToggle = false;
};

// One toggle of the filter panel.
class IArtifactFilterUIToggle {
public:
    virtual ~IArtifactFilterUIToggle() = default;
    virtual void Subscribe(std::function<void(bool)> callback) = 0;
    virtual void ForceSetIsOn(bool isOn, bool useCallBack) = 0;
};

// The filter panel: one toggle per data field and one all-off toggle per group.
class IArtifactFilterUI {
public:
    virtual ~IArtifactFilterUI() = default;
    virtual IArtifactFilterUIToggle* toggle(const char* name) = 0;
    virtual void ResetToggle() = 0;
};

class UseCase_ArtifactFilter {
public:
    void Setup(Main* mainRoot);
    void ResetFilter();
    void SetUpCount();
    void SetUpRarity();
    void SetUpCategory();
    void SetUpTarget();
    void SetUpMode();
    // `size` is the owned count of the artifact.
    bool CanShow(const ArtifactMaster& master, int32_t size) const;

    Main* main = nullptr;
    ArtifactFilterData filterData;
    // The filter panel of the scene (none without one).
    IArtifactFilterUI* ui = nullptr;
};

}  // namespace solvane
