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

    void OnItemOrCurrencyChanged(int /*shopId*/) {}
    void RecreatePackRows(bool /*force*/) {}
    Main* main = nullptr;
};

}  // namespace solvane
