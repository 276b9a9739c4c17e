#pragma once
// What each kind of row of the unit ability screen shows, worked out apart from the widgets so
// the rules read (and are checked) in one place, and the list's layout: which row index holds
// the draw, each limit break, each point-bought and each random ability, and the reset.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "masterdata/types/CurrencyType.h"

namespace solvane {

class ISoldierAbility;
class ISoldierData;
class PlayerParamMaster;
class PlayerParamMasterBase;
class RandomAbilityMaster;
class ResetAbilityMaster;
class RewardBase;
class SoldierAbilityMaster;
class SoldierData;
class SoldierLvLimitBreakMaster;
enum class AbilityStatusType : std::int32_t;

enum class AbilityRowKind { Level, Random, Draw, LimitBreak, Reset, NotFound };

// Every element of a row. Elements a kind leaves alone sit inside an object the kind hides (the
// free text and the price inside the cost button, the drop rate inside the alternative object),
// so nothing stale shows.
struct AbilityRowLook {
    AbilityRowKind kind = AbilityRowKind::Level;
    const RewardBase* master = nullptr;
    int32_t iconLevel = -1;
    std::string name;
    float nameWidth = 240;
    float height = 130;
    bool levelShown = false;
    std::string levelText;
    std::string desc;
    bool alternativeShown = false;
    std::string dropRateText;
    bool buttonShown = false;
    std::string buttonText;
    bool priceShown = false;
    CurrencyType priceCurrency = CurrencyType::Dia;
    int64_t price = 0;
    std::string priceText;  // the price and its currency, when shown
    bool freeShown = false;
    bool badgeShown = false;
};

namespace ability_rows {

// "drop-rate" then the rate in percent with one decimal ("Drop rate 12.5%").
std::string DropRateText(float rate);
// The rate in percent with one decimal and "%".
std::string PercentText(float rate);
// A price as a readable big number and the currency's name ("1.2K Dia").
std::string PriceText(CurrencyType currency, int64_t price);

// `level` is the shown level (never negative); `employDisplay` hides the button.
AbilityRowLook Level(const SoldierAbilityMaster& master, int32_t level, bool canTrain,
                     bool employDisplay);
AbilityRowLook Random(const SoldierAbilityMaster& master, int32_t level, float dropRate,
                      bool canTrain);
AbilityRowLook Draw(const RandomAbilityMaster& draw, bool isFree, bool hasBadge, bool canTrain);
AbilityRowLook LimitBreak(const SoldierLvLimitBreakMaster& master, bool canTrain);
AbilityRowLook Reset(const ResetAbilityMaster& reset, bool canTrain);
// Any row that is not found yet: a point-bought ability or a limit break.
AbilityRowLook NotFound(const RewardBase& master, const ISoldierAbility& ability,
                        const PlayerParamMasterBase& playerMaster);

}  // namespace ability_rows

using AbilityCheckFound = std::function<AbilityStatusType(
    const ISoldierAbility&, const PlayerParamMasterBase&, ISoldierData&, int32_t)>;

// Rows of one kind by row index. Each kind takes a run of consecutive row indices, so the rows
// sit in a vector from the run's first index on; a rebuild keeps the vector's storage.
template <class T>
class AbilityRowRun {
public:
    void Clear(int32_t first) {
        first_ = first;
        items_.clear();
    }
    // Takes the next row index.
    void Add(T item) { items_.push_back(item); }
    int32_t first() const { return first_; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    std::size_t count(int32_t row) const { return Find(row) ? 1 : 0; }
    const T* Find(int32_t row) const {
        if (row < first_ || row - first_ >= static_cast<int32_t>(items_.size())) return nullptr;
        return &items_[static_cast<std::size_t>(row - first_)];
    }
    const T& at(int32_t row) const {
        if (const T* item = Find(row)) return *item;
        throw std::out_of_range("no such ability row: " + std::to_string(row));
    }
    // The row index of the item at `position` of the run.
    int32_t RowOf(std::size_t position) const { return first_ + static_cast<int32_t>(position); }
    const std::vector<T>& items() const { return items_; }

private:
    int32_t first_ = 0;
    std::vector<T> items_;
};

// The list's rows: 0 the draw, then the limit breaks still to do, the point-bought abilities that
// are not hidden, every random ability, and the reset last. Asking the status records what
// became visible or found, so building the layout is also when that happens.
struct AbilityListLayout {
    struct NormalRow {
        int32_t index = 0;  // position in the unit's point-bought list
        const SoldierAbilityMaster* master = nullptr;
    };
    int32_t randomPickRowIndex = 0;
    int32_t resetPickRowIndex = 1;
    AbilityRowRun<const SoldierLvLimitBreakMaster*> limitBreaks;
    AbilityRowRun<NormalRow> normals;
    AbilityRowRun<const SoldierAbilityMaster*> randoms;

    int32_t rowCount() const { return resetPickRowIndex + 1; }
    void Build(const std::vector<SoldierLvLimitBreakMaster>* breaks,
               const std::vector<SoldierAbilityMaster>* masters,
               const std::vector<SoldierAbilityMaster>* randomMasters,
               const AbilityCheckFound& checkFound, const PlayerParamMaster& player,
               SoldierData& data);
};

}  // namespace solvane
