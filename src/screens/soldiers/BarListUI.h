#pragma once
// The bar tab of the main menu: the recruit row (with the bar level and the roster's size), the
// soldier-list and party rows, and three purchase rows (one more lodging place, the next party
// slot, an immortal potion). The screen holds no rules: the bar's use case sets it up once with
// its callbacks and pushes every number into it. Shown while the bar is entered.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/BarScreens.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "ui/Badges.h"
#include "ui/MenuPanelBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class CostButton;
class FillLevelBarUI;
class ItemIconUI;
class MyButton;

// The time left until the next ad draw, redrawn at most once a second although it is fed every
// frame.
class AdsCoolTimeBarUI : public engine::Behaviour {
public:
    engine::Text* leftTimeTextUI = nullptr;
    // The milliseconds last drawn.
    int32_t prevUpdateTime = -1000;

    // Nothing for a negative time or one within the whole second last drawn.
    void UpdateLeftTime(int32_t leftMsecs);
    // How often the text was rebuilt (what the per-frame feed must keep low).
    int32_t redraws() const { return redraws_; }

private:
    int32_t redraws_ = 0;
};

// A row that opens another screen; a locked row dims, shows its lock and, with a locked message,
// toasts it instead of opening.
class BarRowUI : public engine::Behaviour {
public:
    MyButton* btn = nullptr;
    engine::GameObject* denableBlack = nullptr;
    engine::GameObject* lockImage = nullptr;
    std::string lockMsgKey;
    bool isLock = false;
    std::function<void()> onClickBtn;

    void Setup(std::function<void()> onClick, std::string lockMessageKey);
    MyButton* Btn() const { return btn; }
    void UpdateLock(bool locked);
    void OnClickBtn();
};

// A purchase row: the reward's icon, a held count and a dia price, or the sold-out mark.
class BarItemRowUI : public engine::Behaviour {
public:
    CostButton* costButton = nullptr;
    ItemIconUI* itemIcon = nullptr;
    engine::Text* totalText = nullptr;
    engine::GameObject* soldout = nullptr;
    std::function<void()> onClickBtn;

    void Setup(std::function<void()> onClick);
    void OnClickBtn();
    void UpdateUI(int32_t rewardId, int32_t price);
    void UpdateCost(int32_t price);
    void UpdateTotal(const std::string& key, int64_t count);
    void UpdateEnableUI(bool enabled);
    bool enabled() const { return enabled_; }

private:
    bool enabled_ = true;
};

// The recruit row: a cost button opening the recruit detail, an icon opening the recruit rates,
// the roster's size, the bar level and whether the next draw is free or an ad.
class ConvocationRowUI : public engine::Behaviour {
public:
    CostButton* button = nullptr;
    engine::GameObject* freeToDrawText = nullptr;
    engine::Text* currentTotal = nullptr;
    MyButton* iconButton = nullptr;
    FillLevelBarUI* fillLevelBarUI = nullptr;

    void Setup(std::function<void()> onClickCostBtn, std::function<void()> onIconClicked);
    void UpdateTotal(const std::string& key, int32_t total);
    void UpdateBarLevel(int32_t level, int32_t current, int32_t next);
    // Free: the Normal badge and the free text instead of the button's text; otherwise the Ad
    // badge for an ad draw (none for dia) and the button's text.
    void UpdateCost(int32_t price, bool isAds, bool isFree);
};

class BarListUI : public MenuPanelBase, public IBarListUI {
public:
    ConvocationRowUI* convocationRowUI = nullptr;
    BarRowUI* uniqueSoldierListRow = nullptr;
    BarRowUI* uniqueSoldierPartyRow = nullptr;
    BarItemRowUI* expandRowUI = nullptr;
    BarItemRowUI* expandFormingRowUI = nullptr;
    BarItemRowUI* buyImmortalPotionRowUI = nullptr;
    bool showBadge = false;
    BadgeType badgeType = BadgeType::Normal;

    // The bar was entered (shown) or left (hidden).
    void SetPanelShown(bool shown);
    // The text shows the key's localized text each time the tab is shown.
    void Label(engine::Text* text, std::string key);
    bool OnUpdate() override { return showBadge; }

    // --- IBarListUI ---
    void Setup(Callbacks callbacks) override;
    void UpdateConvocationPrice(int32_t price, bool isAds, bool isFree) override;
    void UpdateTotal(int32_t soldierCount) override;
    void UpdateExpandLodgingRow(int32_t rewardId, int32_t price) override;
    void UpdateLodgingNum(int32_t lodgingMax, bool enabled) override;
    void UpdateExpandFormingRow(int32_t rewardId, int32_t price) override;
    void UpdateBuyImmortalPotionRow(int32_t rewardId, int32_t price) override;
    void UpdateImmortalPotionNum(int64_t held) override;
    void SetImmortalPotionRowShown(bool shown) override;
    void UpdateBarLevel(int32_t level, int32_t expInLevel, int32_t levelSpan) override;
    void UpdatePartyLock(bool locked) override;
    void SetBadge(bool show) override { showBadge = show; }
    void SetBadgeType(BadgeType type) override { badgeType = type; }

    // The navigation rows' buttons (what a story waits for).
    MyButton* ConvocationRowBtn() const;
    MyButton* uniqueSoldierListRowBtn() const;
    MyButton* uniqueSoldierPartyRowBtn() const;
    MyButton* RowButton(int32_t rowIndex) const override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OfferScriptButtons();
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels_;
    Callbacks callbacks_;
    bool loggedPrice_ = false;
    int32_t lastPrice_ = 0;
    bool lastAds_ = false;
    bool lastFree_ = false;
};

// Builds the bar tab under `parent` (the root UI; the scene row "BarListUI") from its layout
// table and registers it as the bar list; hidden until the bar is entered.
BarListUI* BuildBarListUI(engine::Transform* parent);

}  // namespace solvane
