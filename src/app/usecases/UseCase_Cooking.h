#pragma once
// Cooking in the run: a recipe's cook button pays its materials and a coin price that grows with
// every dish made of it, and completes at once; three abilities may each add a dish by chance.
// Everything lives in the run record. The rules live with the items (src/items).
#include <cstdint>
#include <vector>

namespace solvane {

class Main;
class World;
class IGameMode;
class ICookingListUI;
class CookingMaster;
class ItemData;
class CookingData;
class StatsData;

class UseCase_Cooking {
public:
    void Setup(Main* mainRoot);
    void SetupNewMode(World* world);
    void Reload();
    void OnItemOrCurrencyChanged();
    void UpdateAllLvAndCosts();
    void UpdateLvAndCosts(int32_t index);
    void OnPointerDown(int32_t index);
    void OnPointerUp(int32_t index);
    void OnClick(int32_t index);
    void OnCookinggCompleted(int32_t index);

    IGameMode* currentMode() const;
    ItemData* item() const;
    CookingData* cooking() const;
    StatsData* stats() const;

    Main* main = nullptr;
    ICookingListUI* listUI = nullptr;
    const std::vector<CookingMaster>* cookingMasters = nullptr;
    // Scene setting: a cooked equipment leaves the cooking ability cache alone.
    bool skipReflect = false;

private:
    int32_t Total(int32_t index) const;
    int32_t Held(const CookingMaster& master) const;
};

}  // namespace solvane
