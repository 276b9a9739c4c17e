#pragma once
// The choice of the soldier for one party slot from a sorted list: the soldiers outside the
// party first (in the chosen order), then the party's members in slot order. The rules live with
// the unique soldiers (src/soldiers/UseCase_ViewUniqueSoldierParty.cpp).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace solvane {

class Main;
class UniqueSoldierData;
class UniqueSoldierFormingData;
class UniqueSoldierIndexDataIndex;

class UseCase_ViewUniqueSoldierPartyChange {
public:
    using Entry = std::shared_ptr<UniqueSoldierIndexDataIndex>;
    using OnHide = std::function<void(bool, UniqueSoldierData*)>;

    void Setup(Main* mainRoot);
    void Show(const UniqueSoldierFormingData* formingData, int32_t beforeUniqueId,
              const std::array<int32_t, 12>& formingUniqueIds, OnHide onHide);
    void ChangeSortNext();
    void UpdateSortTextUI();
    // The candidates in the order shown.
    std::vector<Entry> OrderedCandidates() const;

    Main* main = nullptr;
    OnHide onHide;
    int32_t currentUniqueSoldierSortTypeIndex = 0;
    std::array<int32_t, 12> formingUniqueIds{};
};

}  // namespace solvane
