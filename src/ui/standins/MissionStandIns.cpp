/*
 * Lists the roulette's rewards as text and passes a stop on to the tap handler. The scripted
 * button, the panel's button and the timer all end in Stop, which leaves the wheel shown until
 * Hide is called. UpdateUI belongs before Show, which hands over the text as it stands.
 */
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

StandInRouletteUI::~StandInRouletteUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInRouletteUI::UpdateUI(
    const std::vector<const RouletteSampleMaster*>& rows,
    const std::function<BigInteger(const RouletteSampleMaster&)>& amount) {
    body_.clear();
    // Reward 5 with an amount of 20 becomes the line "5 x 20".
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
    // Withdrawn before the handler runs, so buttons offered by a Show inside it remain.
    ScriptButtons::WithdrawIfPlaying(this);
    if (onTap_) onTap_();
}

engine::Task<> StandInRouletteUI::BlinkAsync(int cell) {
    highlighted = cell;
    auto wait = engine::Tasks::Delay(250);
    co_await wait;
}

}  // namespace solvane
