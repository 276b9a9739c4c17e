#pragma once
// The roster screen: browsing (a tap opens the soldier's detail), moving soldiers between the
// bar and lodging, and deleting (the chosen soldiers are sent off through their record screens
// and leave their inheritance rewards), with six sort orders. The rules live with the unique
// soldiers (src/soldiers/UseCase_ViewUniqueSoldierList.cpp).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "masterdata/MergedRewardList.h"
#include "masterdata/types/EnumInfo.h"

namespace solvane {

class Main;
class Bar;
class UseCase_ViewBar;
class UniqueSoldierFormingData;
class UniqueSoldierIndexDataIndex;

#define SOLVANE_UNIQUE_SOLDIER_SORT_TYPE(X) \
    X(Id, 0) X(TotalStatus, 1) X(Hp, 2) X(Atk, 3) X(WalkSpd, 4) X(Favorite, 5)
SOLVANE_ENUM(UniqueSoldierSortType, SOLVANE_UNIQUE_SOLDIER_SORT_TYPE)

class UniqueSoldierSortTypeExtensions {
public:
    using Entry = std::shared_ptr<UniqueSoldierIndexDataIndex>;
    static const std::array<UniqueSoldierSortType, 6>& All();
    static std::string ToLocalizeString(UniqueSoldierSortType type);
    // The type's key, highest first; equal keys keep their order (a stable sort).
    static void Sort(UniqueSoldierSortType type, std::vector<Entry>& entries);
    // The type's key as a descending ordering value (a value outside the six gives 0).
    static double Key(UniqueSoldierSortType type, UniqueSoldierIndexDataIndex& entry);
};

class UseCase_ViewUniqueSoldierList {
public:
    using Entry = std::shared_ptr<UniqueSoldierIndexDataIndex>;

    UseCase_ViewUniqueSoldierList();
    ~UseCase_ViewUniqueSoldierList();
    UseCase_ViewUniqueSoldierList(const UseCase_ViewUniqueSoldierList&) = delete;
    UseCase_ViewUniqueSoldierList& operator=(const UseCase_ViewUniqueSoldierList&) = delete;

    void Setup(Main* mainRoot);
    void ShowUniqueSoldierListUI();
    void OnClickItem(const Entry& data);
    bool GetEnable(const Entry& data) const;
    void ChangeSortNext();
    void ChangePlaceModeStart();
    void ChangePlaceModeEnd();
    void DeleteModeStart();
    void DeleteModeEnd();
    void CancelDeleteMode() { DeleteModeEnd(); }
    void ApplyDelete();
    engine::Task<> ApplyDeleteAsync();
    void OnDeleteClick();
    engine::Task<> OnDeleteClickAsync();
    MergedRewardList& EvaluateDeleteRewards();
    void UpdateUniqueSoldierListUI();
    void UpdateSortTextUI();
    void UpdateCount();
    bool CheckBarFull() const;
    bool CheckLodgingFull() const;
    void OnClosed();
    UniqueSoldierSortType currentUniqueSoldierSortType() const;

    Main* main = nullptr;
    Bar* bar = nullptr;
    UseCase_ViewBar* viewBar = nullptr;
    bool isMoveMode = false;
    bool isMoved = false;
    bool isFormingMax = false;
    bool isLodgingMax = false;
    bool isDeleteMode = false;
    std::vector<Entry> currentIndexes;
    UniqueSoldierFormingData* currentFormingData = nullptr;
    std::vector<Entry> selectedIndexData;
    MergedRewardList currentDeleteRewards;
    int32_t currentUniqueSoldierSortTypeIndex = 0;

private:
    void MoveAction(const Entry& data);
    void SelectAction(const Entry& data);
    void RedrawRows();
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace solvane
