#pragma once
// The soldier menu's other screens: the soldier gacha's draw screen and the cooking list. The
// flows decide every state; the screens (or their stand-ins) show it and call back.
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/RarityType.h"

namespace solvane {

class World;

class IGameMode;

// What the gacha screen's buttons call: an ad (or magic key) redraw, decide, decide and draw
// again at once.
struct GachaCallbacks {
    std::function<void()> onAds;
    std::function<void()> onDecide;
    std::function<void()> onDecideAndDraw;
};

// One rarity's line of the draw-rate screen: the summed draw weight of the types of that rarity
// that can be drawn, the abilities' weight-up (percent), the weight with it, and its share.
struct GachaRateRow {
    RarityType rarity{};
    float weight = 0;
    float up = 0;
    float result = 0;
    float share = 0;
};

// The draw-rate screen (GachaRateUI): recomputes its table from `rates` every time it is shown.
class IGachaRateUI {
public:
    virtual ~IGachaRateUI() = default;
    virtual void Setup(std::function<std::vector<GachaRateRow>()> rates) = 0;
    virtual void UpdateUI() = 0;
    virtual void Show() = 0;
};

// The gacha screen (GachaUI): the drawn soldier type, the count the player will hold of it, the
// redraw button (offered or not, the minimum rarity a redraw gives, redraws left) and the decide
// buttons.
class IGachaUI {
public:
    virtual ~IGachaUI() = default;
    // Whether deciding and drawing again is affordable (asked when the buttons are drawn).
    virtual void SetCanDrawMore(std::function<bool()> canDrawMore) = 0;
    virtual void UpdateUI(int32_t playerIndex, int32_t number, bool canReroll, bool canRedraw,
                          RarityType rerollRarity, GachaCallbacks callbacks) = 0;
    virtual void UpdateRerollNumText(int32_t redrawNum) = 0;
    // The redraw button for that minimum rarity; off when no redraws are left.
    virtual void UpdateRedrawButton(RarityType rarity, int32_t redrawNum) = 0;
    // Drops the decide and ad callbacks (a decision was taken).
    virtual void ClearCallbacks() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool isShown() const = 0;
    // One frame of the decide-and-draw-again button's long press.
    virtual void OnUpdate() = 0;
};

// The row callbacks of the cooking list (recipe position).
struct CookingRowCallbacks {
    std::function<void(int32_t)> onPointerDown;
    std::function<void(int32_t)> onPointerUp;
    std::function<void(int32_t)> onClick;
};

// The cooking list (CookingListUI): one row per recipe.
class ICookingListUI {
public:
    virtual ~ICookingListUI() = default;
    virtual bool isOpen() const = 0;
    // The world whose current mode's run the rows read.
    virtual void Setup(World* world, CookingRowCallbacks callbacks) = 0;
    // The row's dish and how many are held, the dishes made, the materials held, the price, and
    // whether its cook button is enabled (running or at the maximum count: `running`,
    // `atMaxLevel` for its text).
    virtual void UpdateRow(int32_t index, int32_t held, int32_t total, const BigInteger& price,
                           bool enabled, bool running, bool atMaxLevel) = 0;
    // While a cook button is held: the row previews the next level.
    virtual void UpdateLevelUpUI(int32_t index) = 0;
    // The cook buttons' states again; the cooking tab never has a badge (false).
    virtual bool OnItemOrCurrencyChanged() = 0;
};

}  // namespace solvane
