#pragma once
// The missions screen, opened from the mission button: three tabs (the daily missions, the
// lifetime missions one row per category, the season pass). Every mission shows in a row with
// its description, reward icon, progress bar and a receive button whose look follows the
// mission's status. The screen holds no rules: the mission use case sets it up, switches the
// tabs, computes progress and status and pushes them into the rows; a receive tap calls back
// with the mission type and the row (daily) or the category (lifetime).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/screens/MissionScreens.h"
#include "engine/Behaviour.h"
#include "engine/world/Sprite.h"
#include "foundation/BigInteger.h"
#include "masterdata/MissionBase.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class FillBarUI;
class ItemIconUI;
class MyButton;
class MyToggleGroup;
class SeasonalMissionListUI;

class MissionRowUI : public engine::Behaviour {
public:
    MyButton* rewardBtn = nullptr;
    engine::Image* btnImage = nullptr;
    ItemIconUI* rewardIconUI = nullptr;
    engine::Image* missionImage = nullptr;
    FillBarUI* fillBarUI = nullptr;
    engine::Text* descText = nullptr;
    engine::Text* receiveTextUI = nullptr;
    engine::SpritePtr notCompletedSprite;
    engine::SpritePtr compltedSprite;
    engine::SpritePtr receivedSprite;

    // Reward icon (tappable for its detail) and description.
    void UpdateUI(const MissionBase& mission);
    // The description: the mission's key filled with its target value.
    void UpdateDesc(const MissionBase& mission);
    // Writes the last description and button text again in the language in use.
    void RefreshDesc();
    // The reward icon, not tappable.
    void UpdateReward(const MissionBase& mission);
    // The bar shows current against maxValue; an unchanged pair redraws nothing.
    void UpdateValue(const BigInteger& current, int32_t maxValue);
    // "---/---" and a full bar.
    void UpdateValueAsError();
    // The button's sprite, text and whether it can be pressed; other values change nothing.
    void UpdateStatus(MissionStatusType status);

    // What was pushed last (none yet: -1), so an unchanged refresh costs nothing.
    int32_t shownMissionId = -1;
    int32_t shownStatus = -1;

private:
    std::string descKey_;
    const char* statusKey_ = nullptr;
    int32_t descValue_ = 0;
    double shownValue_ = -1;
    int32_t shownMax_ = -1;
    bool shownError_ = false;
};

class MissionListUI : public engine::Behaviour {
public:
    std::vector<MissionRowUI*> rows;
    engine::GameObject* badge = nullptr;
    // Makes row i (scene data); used at set-up when the screen was built before the tables
    // were read and so has no rows yet.
    std::function<MissionRowUI*(int32_t)> makeRow;

    // Row i shows daily mission i of the table; rows past the table's end are hidden (logged).
    void Setup(const IMissionPanelUI::Handlers& handlers);
};

class NormalMissionListUI : public engine::Behaviour {
public:
    // The order the categories are listed in, whatever the order of the table.
    static const std::vector<MissionCategory>& CategoryOrder();

    // Makes a row from the template under the template's parent (scene data).
    std::function<MissionRowUI*()> makeRow;
    MissionRowUI* rowTemplate = nullptr;
    engine::GameObject* badge = nullptr;
    std::vector<MissionRowUI*> rows;
    std::vector<MissionCategory> categories;
    std::map<MissionCategory, MissionRowUI*> cat2row;

    // One row per category with a level-0 mission; a category without one is logged and left
    // out.
    void Setup(const IMissionPanelUI::Handlers& handlers);
    MissionRowUI* RowOf(MissionCategory category) const;
};

class MissionPanelUI : public OverlayUI, public IMissionPanelUI {
public:
    MyToggleGroup* toggleGroup = nullptr;
    MissionListUI* dailyList = nullptr;
    NormalMissionListUI* normalList = nullptr;
    SeasonalMissionListUI* seasonList = nullptr;
    engine::GameObject* bottomButtonsGroup = nullptr;
    MyButton* leaderBoardBtn = nullptr;
    MyButton* achievementBtn = nullptr;
    MyButton* seasonalMissionButton = nullptr;
    engine::GameObject* seasonalMissionBadge = nullptr;
    engine::GameObject* errorObject = nullptr;
    engine::Text* errorText = nullptr;
    MyButton* closeButton = nullptr;
    // The mission button's badge (the HUD's header button, when there is one).
    engine::GameObject* menuBadge = nullptr;

    ~MissionPanelUI() override;
    std::string ScreenName() const override { return "MissionPanelUI"; }

    // --- IMissionPanelUI ---
    void Setup(Handlers handlers) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override { return OverlayUI::IsShown(); }
    void SelectTab(int tab) override;
    int CurrentTab() const override;
    void SetDailyListActive(bool active) override;
    void SetNormalListActive(bool active) override;
    void SetSeasonListActive(bool active) override;
    void SetBottomButtonsActive(bool active) override;
    void SetTabBadge(int tab, bool shown) override;
    void SetMenuBadge(bool shown) override;
    void SetErrorText(const std::string& text) override;
    std::string ErrorText() const override;
    void SetDailyRow(int position, const MissionBase& mission, double value,
                     MissionStatusType status) override;
    const std::vector<MissionCategory>& NormalCategories() const override;
    void SetNormalRow(MissionCategory category, const MissionBase* mission, double value,
                      MissionStatusType status) override;
    void SetupSeason(const OneSeasonalMissionViewData& season) override;
    void ApplySeason(bool isPurchasedPremiumPass, int32_t currentStep,
                     int32_t totalProgress) override;
    void SetRemainingTime(DateTime end, DateTime now) override;
    void SetPurchaseButton(bool bought, const std::string& label,
                           const std::string& price) override;
    void ShowSeasonRewardReceived(int32_t step, bool isNormal) override;

protected:
    void OnDestroy() override;

private:
    void Offer();
    Handlers handlers_;
    struct SeasonShown {
        bool bought = false;
        int32_t step = 0;
        int32_t progress = 0;
        bool operator==(const SeasonShown&) const = default;
    };
    bool seasonReady_ = false;
    std::optional<SeasonShown> seasonShown_;
    int loggedTab_ = TogglesIdx_Daily;
    int32_t shownPassBought_ = -1;
};

// One mission row (icon, description, bar, receive button) named `name` under `parent`, its top
// `y` below the parent's top; other screens show a mission with it too.
MissionRowUI* BuildMissionRowUI(const std::string& name, engine::Transform* parent, float y);

// Builds the screen hidden under `parent` (the root UI; the scene row "MissionPanelUI") with one
// daily row per daily mission of the loaded table and registers it.
MissionPanelUI* BuildMissionPanelUI(engine::Transform* parent);

}  // namespace solvane
