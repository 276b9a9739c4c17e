#pragma once
// The shop menu; its rows come with the shop feature.
namespace solvane {

class Main;
class World;

class UseCase_ViewShopMenu {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void SetupNewMode(World* /*world*/) {}
    void OnUpdate() {}
    void OnLowUpdate() {}
    void UpdateAdsRowUI() {}
    void OnSkillCoolTimeChanged() {}
    void UpdateShowHeldRowUI(int /*rewardId*/) {}
    // The shop tabs refresh (artifact holdings changed).
    void OnArtifactChanged() {}

    void OnItemOrCurrencyChanged(int /*shopId*/) {}
    void RecreatePackRows(bool /*force*/) {}
    // The shop tab's badge, again (the badge option changed).
    void CheckBadge() {}
    void OnPanelOpened() {}
    // The shop tab's badge is the ad kind / a sale runs.
    bool isAdBadge = false;
    bool isSale = false;
    Main* main = nullptr;
};

}  // namespace solvane
