/*
 * Keeps a boss row, its mission progress and a shown flag, and reports them as log lines.
 * UpdateMissionRow may run before or after Show: it stores the text either way and logs at once
 * only while the panel is shown. UpdateUI keeps the row's address, not a copy, so the row must
 * outlive its use here.
 */
#include "ui/standins/EventStandIns.h"

#include <string>

#include "engine/Log.h"
#include "engine/Tasks.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/types/EnumInfo.h"
#include "server/CampaignTitleData.h"
#include "server/ServerManager.h"
#include "server/TitleData.h"

namespace solvane {

// --- the limited boss ---

StandInLimitedBossInfoUI::~StandInLimitedBossInfoUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInLimitedBossInfoUI::UpdateMissionRow(int32_t goal, double value, bool found,
                                                int32_t rowStatus) {
    status = rowStatus;
    // The fraction is cut, not rounded: 3.9 of a goal of 5 reads "3/5".
    mission_ = found ? std::to_string(static_cast<int64_t>(value)) + "/" + std::to_string(goal)
                     : std::string("no mission");
    if (shown_ && row_)
        engine::Log::Info("LimitedBossInfoUI: " + row_->key + " " + mission_ + " status " +
                          std::to_string(status));
}

void StandInLimitedBossInfoUI::Show() {
    shown_ = true;
    if (row_)
        engine::Log::Info("LimitedBossInfoUI: " + row_->key + " " + mission_ + " status " +
                          std::to_string(status));
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "limited_boss_receive",
        [this] {
            // A receipt leaves the panel open; without a handler or a row the press does nothing.
            if (onReceive_ && row_) onReceive_(*row_);
        },
        this);
    ScriptButtons::OfferIfPlaying(
        "limited_boss_close", [this] { Close(); }, this);
}

void StandInLimitedBossInfoUI::Close() {
    shown_ = false;
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

}  // namespace solvane
