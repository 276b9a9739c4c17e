#pragma once
// The mission panel, the pass's purchase popup and the roulette's wheel until their screens
// exist. The panel keeps what it was given (three tabs: daily rows, normal rows, the season's
// steps), logs each receipt-worthy change ("MissionPanel: ..."), offers its buttons to scripted
// play ("mission_open" in place of the header's mission button, "mission_tab_<daily|normal|
// season>", "mission_receive_daily_<row>", "mission_receive_normal_<category>",
// "mission_season_<normal|premium>_<step>", "mission_premium_pass", "mission_close") and in a
// window draws its current tab as a plain panel. The wheel offers "roulette_stop" and stops by
// itself after 30 frames when nobody watches; the popup logs what it was given.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/screens/MissionScreens.h"
#include "ui/standins/StandInPanelView.h"
#include "ui/standins/StandInTimer.h"

namespace solvane {

class StandInMissionPanelUI : public IMissionPanelUI {
public:
    StandInMissionPanelUI();
    ~StandInMissionPanelUI() override;
    void Setup(Handlers handlers) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override { return shown_; }
    void SelectTab(int tab) override;
    int CurrentTab() const override { return tab_; }
    void SetDailyListActive(bool) override {}
    void SetNormalListActive(bool) override {}
    void SetSeasonListActive(bool active) override { seasonActive_ = active; }
    void SetBottomButtonsActive(bool) override {}
    void SetTabBadge(int tab, bool shown) override;
    void SetMenuBadge(bool shown) override { menuBadge = shown; }
    void SetErrorText(const std::string& text) override { errorText_ = text; }
    std::string ErrorText() const override { return errorText_; }
    void SetDailyRow(int position, const MissionBase& mission, double value,
                     MissionStatusType status) override;
    const std::vector<MissionCategory>& NormalCategories() const override { return categories; }
    void SetNormalRow(MissionCategory category, const MissionBase* mission, double value,
                      MissionStatusType status) override;
    void SetupSeason(const OneSeasonalMissionViewData& season) override;
    void ApplySeason(bool isPurchasedPremiumPass, int32_t currentStep,
                     int32_t totalProgress) override;
    void SetRemainingTime(DateTime, DateTime) override {}
    void SetPurchaseButton(bool bought, const std::string& label,
                           const std::string& price) override;
    void ShowSeasonRewardReceived(int32_t step, bool isNormal) override;

    // The normal chains the panel lists (scene data of the list).
    std::vector<MissionCategory> categories{MissionCategory::Depth, MissionCategory::MonsterTap,
                                            MissionCategory::Rebirth};
    bool menuBadge = false;
    bool tabBadges[3] = {false, false, false};

private:
    struct Row {
        std::string text;
        MissionStatusType status = MissionStatusType::NotCompleted;
    };
    void Offer();
    void Redraw();
    Handlers handlers_;
    bool shown_ = false;
    int tab_ = TogglesIdx_Daily;
    bool seasonActive_ = false;
    std::string errorText_;
    std::map<int, Row> dailyRows_;
    std::map<int32_t, Row> normalRows_;
    int32_t seasonSteps_ = 0;
    std::string seasonText_;
    StandInPanelView panel_{"MissionPanel"};
};

class StandInRouletteUI : public IRouletteUI {
public:
    ~StandInRouletteUI() override;
    void Setup(std::function<void()> onTap) override { onTap_ = std::move(onTap); }
    void UpdateUI(const std::vector<const RouletteSampleMaster*>& rows,
                  const std::function<BigInteger(const RouletteSampleMaster&)>& amount) override;
    void Show() override;
    void Hide() override;
    void Roulette(int cell) override { highlighted = cell; }
    engine::Task<> BlinkAsync(int cell) override;
    int highlighted = -1;

private:
    void Stop();
    std::function<void()> onTap_;
    std::string body_;
    bool shown_ = false;
    StandInTimer timer_;
    StandInPanelView panel_{"Roulette"};
};

}  // namespace solvane
