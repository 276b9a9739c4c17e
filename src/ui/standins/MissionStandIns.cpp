#include "ui/standins/MissionStandIns.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Tasks.h"
#include "foundation/Format.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/MissionBase.h"
#include "masterdata/SampleTables.h"
#include "masterdata/types/EnumInfo.h"
#include "missions/OneSeasonalMissionViewData.h"

namespace solvane {
namespace {

const char* StatusWord(MissionStatusType status) {
    switch (status) {
        case MissionStatusType::Completed:
            return "completed";
        case MissionStatusType::Received:
            return "received";
        default:
            return "open";
    }
}

const char* const kTabNames[] = {"daily", "normal", "season"};

}  // namespace

StandInMissionPanelUI::StandInMissionPanelUI() = default;

StandInMissionPanelUI::~StandInMissionPanelUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInMissionPanelUI::Setup(Handlers handlers) {
    handlers_ = std::move(handlers);
    Offer();
}

void StandInMissionPanelUI::Show() {
    shown_ = true;
    Offer();
    Redraw();
}

void StandInMissionPanelUI::Hide() {
    shown_ = false;
    panel_.Hide();
    Offer();
}

void StandInMissionPanelUI::SelectTab(int tab) {
    if (tab < 0 || tab > 2) return;
    if (shown_ && tab != tab_)
        engine::Log::Info(std::string("MissionPanel: tab ") + kTabNames[tab]);
    tab_ = tab;
    if (handlers_.onToggled) handlers_.onToggled(tab);
    if (shown_) {
        Offer();
        Redraw();
    }
}

void StandInMissionPanelUI::SetTabBadge(int tab, bool shown) {
    if (tab < 0 || tab > 2 || tabBadges[tab] == shown) return;
    tabBadges[tab] = shown;
    engine::Log::Info(Format("MissionPanel: {0} badge {1}", kTabNames[tab], shown ? "on" : "off"));
}

void StandInMissionPanelUI::SetDailyRow(int position, const MissionBase& mission, double value,
                                        MissionStatusType status) {
    Row& row = dailyRows_[position];
    row.text = Format("{0} {1}/{2}", EnumName(mission.category), static_cast<int64_t>(value),
                      mission.value);
    if (row.status != status)
        engine::Log::Info(Format("MissionPanel: daily {0} {1} {2}", position,
                                 EnumName(mission.category), StatusWord(status)));
    row.status = status;
    if (shown_) Offer();
}

void StandInMissionPanelUI::SetNormalRow(MissionCategory category, const MissionBase* mission,
                                         double value, MissionStatusType status) {
    Row& row = normalRows_[static_cast<int32_t>(category)];
    row.text = mission ? Format("{0} {1}/{2}", EnumName(category), static_cast<int64_t>(value),
                                mission->value)
                       : Format("{0} -", EnumName(category));
    row.status = mission ? status : MissionStatusType::Received;
    if (shown_) Offer();
}

void StandInMissionPanelUI::SetupSeason(const OneSeasonalMissionViewData& season) {
    seasonSteps_ = static_cast<int32_t>(season.rewards.size());
    engine::Log::Info(Format("MissionPanel: season {0}, {1} steps", season.seasonId, seasonSteps_));
    if (shown_) Offer();
}

void StandInMissionPanelUI::ApplySeason(bool isPurchasedPremiumPass, int32_t currentStep,
                                        int32_t totalProgress) {
    std::string text = Format("pass {0}, step {1}, progress {2}",
                              isPurchasedPremiumPass ? "yes" : "no", currentStep, totalProgress);
    if (text == seasonText_) return;
    seasonText_ = std::move(text);
    engine::Log::Info("MissionPanel: season " + seasonText_);
}

void StandInMissionPanelUI::SetPurchaseButton(bool bought, const std::string&,
                                              const std::string& price) {
    engine::Log::Info(
        Format("MissionPanel: pass button {0} {1}", bought ? "bought" : "for sale", price));
}

void StandInMissionPanelUI::ShowSeasonRewardReceived(int32_t step, bool isNormal) {
    engine::Log::Info(Format("MissionPanel: season step {0} {1} received", step,
                             isNormal ? "normal" : "premium"));
}

void StandInMissionPanelUI::Offer() {
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "mission_open",
        [this] {
            if (handlers_.onPanelShown) handlers_.onPanelShown();
        },
        this);
    if (!shown_) return;
    for (int tab = 0; tab < 3; ++tab)
        ScriptButtons::OfferIfPlaying(
            std::string("mission_tab_") + kTabNames[tab], [this, tab] { SelectTab(tab); }, this);
    ScriptButtons::OfferIfPlaying(
        "mission_close", [this] { Hide(); }, this);
    if (tab_ == TogglesIdx_Daily)
        for (const auto& [position, row] : dailyRows_)
            ScriptButtons::OfferIfPlaying(
                "mission_receive_daily_" + std::to_string(position),
                [this, p = position] {
                    if (handlers_.onReceivePressed) handlers_.onReceivePressed(0, p);
                },
                this);
    if (tab_ == TogglesIdx_Normal)
        for (const auto& [category, row] : normalRows_)
            ScriptButtons::OfferIfPlaying(
                "mission_receive_normal_" + EnumName(static_cast<MissionCategory>(category)),
                [this, c = category] {
                    if (handlers_.onReceivePressed) handlers_.onReceivePressed(1, c);
                },
                this);
    if (tab_ == TogglesIdx_Season && seasonActive_) {
        for (int32_t step = 1; step <= seasonSteps_; ++step) {
            for (const bool isNormal : {true, false})
                ScriptButtons::OfferIfPlaying(
                    Format("mission_season_{0}_{1}", isNormal ? "normal" : "premium", step),
                    [this, step, isNormal] {
                        if (handlers_.onSeasonRewardPressed)
                            handlers_.onSeasonRewardPressed(step, isNormal);
                    },
                    this);
        }
        ScriptButtons::OfferIfPlaying(
            "mission_premium_pass",
            [this] {
                if (handlers_.onPremiumPassPressed) handlers_.onPremiumPassPressed();
            },
            this);
    }
}

void StandInMissionPanelUI::Redraw() {
    if (!shown_) return;
    std::string body = std::string("[") + kTabNames[tab_] + "]";
    std::vector<StandInPanelView::Button> buttons;
    if (tab_ == TogglesIdx_Daily)
        for (const auto& [position, row] : dailyRows_)
            body += "\n" + row.text + " " + StatusWord(row.status);
    if (tab_ == TogglesIdx_Normal)
        for (const MissionCategory category : categories)
            if (auto it = normalRows_.find(static_cast<int32_t>(category)); it != normalRows_.end())
                body += "\n" + it->second.text + " " + StatusWord(it->second.status);
    if (tab_ == TogglesIdx_Season) body += "\n" + (seasonActive_ ? seasonText_ : errorText_);
    for (int tab = 0; tab < 3; ++tab)
        buttons.push_back(
            {std::string("mission-tab-") + kTabNames[tab], [this, tab] { SelectTab(tab); }});
    buttons.push_back({"mission-close", [this] { Hide(); }});
    panel_.Show("mission-panel-title", body, std::move(buttons));
}

StandInRouletteUI::~StandInRouletteUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInRouletteUI::UpdateUI(
    const std::vector<const RouletteSampleMaster*>& rows,
    const std::function<BigInteger(const RouletteSampleMaster&)>& amount) {
    body_.clear();
    for (const RouletteSampleMaster* row : rows)
        body_ += Format("{0} x {1}\n", row->rewardId, amount(*row).ToString());
}

void StandInRouletteUI::Show() {
    shown_ = true;
    ScriptButtons::OfferIfPlaying(
        "roulette_stop", [this] { Stop(); }, this);
    panel_.Show("roulette-title", body_, {{"roulette-stop", [this] { Stop(); }}});
    const std::function<bool()> waiting = [this] { return shown_; };
    timer_.Start(waiting, [this] { Stop(); });
}

void StandInRouletteUI::Hide() {
    shown_ = false;
    timer_.Cancel();
    panel_.Hide();
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInRouletteUI::Stop() {
    ScriptButtons::WithdrawIfPlaying(this);
    if (onTap_) onTap_();
}

engine::Task<> StandInRouletteUI::BlinkAsync(int cell) {
    highlighted = cell;
    auto wait = engine::Tasks::Delay(250);
    co_await wait;
}

}  // namespace solvane
