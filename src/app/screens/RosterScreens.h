#pragma once
// What the roster's flows show: the farewell (record) screen with its burial confirmation, the
// reward and bar level-up screens, the immortality effect; the soldier list with its deletion
// confirmation; the party and the party change screens; the soldier detail popup; the status-up
// banner; the inheritance item list and its present confirmation. Flows reach them through
// `Screens`; with none registered a flow runs without the display (a missing confirmation counts
// as "yes", a missing record screen buries at once).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/RewardGetMultipleScreen.h"
#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/BattleStatusType.h"

namespace solvane {

class MergedRewardList;
class RewardBase;
class UniqueSoldierData;
class UniqueSoldierFormingData;
class UniqueSoldierIndexDataIndex;
class UniquePlayerParams;
struct RecordData;

// The farewell of one soldier (UniqueSoldierRecordUI): its life records, then the buttons.
class IUniqueSoldierRecordUI {
public:
    struct Actions {
        // (soldier, record, hasBuryChoice)
        std::function<void(UniqueSoldierData&, const RecordData&, bool)> bury;
        // (soldier, useImmortalPotion, isPayDia)
        std::function<void(UniqueSoldierData&, bool, bool)> immortal;
        std::function<void(UniqueSoldierData&)> revive;
    };
    virtual ~IUniqueSoldierRecordUI() = default;
    virtual void SetAction(Actions actions) = 0;
    virtual void Clear() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // Plays the record rows, then offers the buttons the flags allow.
    virtual engine::Task<> UpdateUIAsync(UniqueSoldierData& soldier, const RecordData& record,
                                         bool canResuscitate, bool hasBuryChoice) = 0;
};

// The burial and deletion confirmations (UniqueBuryConfirmUI, UniqueDeleteConfirmUI): the rewards
// left and the question; true when OK was pressed.
class IUniqueBuryConfirmUI {
public:
    virtual ~IUniqueBuryConfirmUI() = default;
    virtual engine::Task<bool> ConfirmAsync(const MergedRewardList& rewards, std::string text) = 0;
};
class IUniqueDeleteConfirmUI {
public:
    virtual ~IUniqueDeleteConfirmUI() = default;
    virtual engine::Task<bool> ConfirmAsync(const MergedRewardList& rewards, std::string text) = 0;
};

// The bar's level-up with the level rewards (BarLevelUpUI); completes when closed.
class IBarLevelUpUI {
public:
    virtual ~IBarLevelUpUI() = default;
    virtual void ClearUI() = 0;
    virtual void SetLevel(int32_t oldLevel, int32_t newLevel) = 0;
    virtual void AddReward(int32_t rewardId, const BigInteger& value) = 0;
    virtual engine::Task<> ShowAsync() = 0;
};

// The immortality effect (ImmortalGetUI).
class IImmortalGetUI {
public:
    virtual ~IImmortalGetUI() = default;
    virtual engine::Task<> WaitForImmortalEffect(const UniqueSoldierData& soldier) = 0;
};

// The roster screen (UniqueSoldierListUI): rows, the three modes' looks and buttons.
class IUniqueSoldierListUI {
public:
    using Entry = std::shared_ptr<UniqueSoldierIndexDataIndex>;
    struct Callbacks {
        std::function<void(const Entry&)> onClickItem;
        std::function<bool(const Entry&)> getEnable;
        std::function<void()> onMoveStart, onMoveEnd;
        std::function<void()> onDeleteStart, onDeleteEnd, onApplyDelete;
        std::function<void()> onSort;
        std::function<void()> onHide;
    };
    virtual ~IUniqueSoldierListUI() = default;
    virtual void Setup(Callbacks callbacks) = 0;
    virtual void UpdateUI(const std::vector<Entry>& entries,
                          const UniqueSoldierFormingData& party) = 0;
    // Redraws the rows (dimming from getEnable) with the deletion selection, if any.
    virtual void RedrawRows(const std::vector<int32_t>& selectedIds) = 0;
    virtual void UpdateCount(const std::string& barCount, const std::string& lodgingCount) = 0;
    virtual void UpdateSortText(const std::string& text) = 0;
    virtual void StartMove() = 0;
    virtual void EndMove() = 0;
    virtual void StartDelete() = 0;
    virtual void EndDelete() = 0;
    virtual void SetApplyDeleteShown(bool shown) = 0;
    // The finish and cancel buttons go while the records are shown.
    virtual void OnApplyDelete() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

// The party screen (UniqueSoldierPartyUI): the slots of a party and its three buttons.
class IUniqueSoldierPartyUI {
public:
    virtual ~IUniqueSoldierPartyUI() = default;
    virtual void Setup(std::function<void()> onSave, std::function<void()> onStrongest,
                       std::function<void()> onRemoval) = 0;
    virtual void ApplyForming(int32_t maxShownCount, const std::array<int32_t, 12>& uniqueIds,
                              std::function<void(int32_t)> onSlotTap) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

// The choice of a soldier for one slot (UniqueSoldierPartyChangeUI). It answers once: (false,
// none) for cancel, (true, the chosen soldier or none) for its save button.
class IUniqueSoldierPartyChangeUI {
public:
    using Entry = std::shared_ptr<UniqueSoldierIndexDataIndex>;
    virtual ~IUniqueSoldierPartyChangeUI() = default;
    virtual void Setup(std::function<void(bool, UniqueSoldierData*)> onHide,
                       std::function<void(int32_t)> onDetail, std::function<void()> onSort) = 0;
    // formingUniqueIds: the working party (-1 = an empty place); its soldiers are marked.
    virtual void ApplyContents(UniqueSoldierData* before, const std::vector<Entry>& candidates,
                               const std::array<int32_t, 12>& formingUniqueIds) = 0;
    virtual void UpdateContents(const std::vector<Entry>& candidates,
                                const std::array<int32_t, 12>& formingUniqueIds) = 0;
    virtual void UpdateSortText(const std::string& text) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// The detail popup of one soldier (UniqueSoldierDetailUI).
class IUniqueSoldierDetailUI {
public:
    struct Callbacks {
        std::function<void(BattleStatusType)> onStatusReinforce;
        std::function<void(const RewardBase&)> onStatusReset;
        std::function<void(const RewardBase&)> onAbilityTrain;
        std::function<void(bool)> onFavorite;
        std::function<void()> onHidden;
    };
    virtual ~IUniqueSoldierDetailUI() = default;
    virtual void Setup(Callbacks callbacks) = 0;
    // The soldier, its computed figures while it stands in the running party (else null),
    // whether it is a candidate (employment display), the reset row and its price.
    virtual void UpdateUI(UniqueSoldierData& soldier, const UniquePlayerParams* params,
                          bool employment, const RewardBase* resetRow, int32_t resetPrice) = 0;
    virtual void UpdateStatusRow(BattleStatusType type) = 0;
    virtual void UpdateStatusPoint(int32_t points) = 0;
    virtual void UpdateAbilityPoint(int32_t ap) = 0;
    virtual void Refresh() = 0;
    virtual void SelectTab(int32_t toggleNo) = 0;
    virtual void AddOnExit(std::function<void()> onExit) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    virtual void OnUpdate() = 0;
};

// The status-up banner (BattleStatusUpUI): the status with its value before and after.
class IBattleStatusUpUI {
public:
    virtual ~IBattleStatusUpUI() = default;
    virtual void ShowAndPlay(BattleStatusType type, double before, double after) = 0;
};

// The inheritance item list (InheritanceItemListUI) and its present confirmation
// (PresentConfirmUI).
class IInheritanceItemListUI {
public:
    struct Item {
        const RewardBase* row = nullptr;
        int64_t held = 0;
    };
    virtual ~IInheritanceItemListUI() = default;
    // `onClose` gets the reward id given, -1 when the list closes without a present.
    virtual void Setup(std::function<void(const RewardBase&, int64_t)> onClick,
                       std::function<void(int32_t)> onClose) = 0;
    virtual void UpdateUI(const std::vector<Item>& items) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};
class IPresentConfirmUI {
public:
    virtual ~IPresentConfirmUI() = default;
    // `onPresent` gets the item and the number chosen.
    virtual void Setup(std::function<void(const RewardBase&, int32_t)> onPresent) = 0;
    // The item, how many the player holds, the count the input starts at and the receiver.
    virtual void UpdateUI(const RewardBase& row, int64_t held, int32_t initialCount,
                          UniqueSoldierData& soldier) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace solvane
