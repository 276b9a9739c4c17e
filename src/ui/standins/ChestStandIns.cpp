#include "ui/standins/ChestStandIns.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "items/RewardSampler.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "ui/AdsOrOkChooseFlow.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

bool ChestScriptPlays() {
    return engine::Service<ScriptButtons>::Find() != nullptr;
}

// A reward as a player reads it: its name, else its id.
std::string RewardName(int32_t rewardId) {
    const MasterManager* master = Mgr::MasterOrNull();
    const RewardBase* row = master ? master->FindRewardById(rewardId) : nullptr;
    std::string name = row ? row->name() : std::string();
    return name.empty() ? std::to_string(rewardId) : name;
}

}  // namespace

// --- the secret-boss draw screen ---

StandInSecretBossRewardUI::~StandInSecretBossRewardUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInSecretBossRewardUI::SetCallbacks(std::function<void()> onNext,
                                             std::function<void()> onSkip) {
    onNext_ = std::move(onNext);
    onSkip_ = std::move(onSkip);
}

void StandInSecretBossRewardUI::UpdateUI(RewardSampler& sampler) {
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.1f%%", sampler.DefaultRetentionRate() * 100.0f);
    header = rate;
}

void StandInSecretBossRewardUI::StartDrawFlow() {
    drawn.clear();
}

void StandInSecretBossRewardUI::Show() {
    shown_ = true;
    engine::Log::InfoF("SecretBossRewardUI: retention {}", header);
    Redraw(false);
}

void StandInSecretBossRewardUI::Redraw(bool ended) {
    ScriptButtons::WithdrawIfPlaying(this);
    std::string body = header;
    for (int32_t id : drawn) body += "\n" + RewardName(id);
    std::vector<StandInPanelView::Button> buttons;
    if (ended) {
        ScriptButtons::OfferIfPlaying(
            "secret_chest_close", [this] { Close(); }, this);
        buttons.push_back({"standin-close", [this] { Close(); }});
        if (!ChestScriptPlays()) timer_.Start([this] { return shown_; }, [this] { Close(); });
    } else {
        auto next = [this] {
            if (onNext_) onNext_();
        };
        auto skip = [this] {
            if (onSkip_) onSkip_();
        };
        ScriptButtons::OfferIfPlaying("secret_chest_draw", next, this);
        ScriptButtons::OfferIfPlaying("secret_chest_skip", skip, this);
        buttons.push_back({"standin-secret-chest-draw", next});
        buttons.push_back({"standin-secret-chest-skip", skip});
        if (!ChestScriptPlays() && drawn.empty()) timer_.Start([this] { return shown_; }, skip);
    }
    panel_.Show("standin-secret-chest-title", body, std::move(buttons));
}

void StandInSecretBossRewardUI::PlayAddArtifact(const RewardBase* reward) {
    SkipPlayAddArtifact(reward);
}

void StandInSecretBossRewardUI::SkipPlayAddArtifact(const RewardBase* reward) {
    if (!reward) return;
    drawn.push_back(reward->rewardId);
    engine::Log::InfoF("SecretBossRewardUI: draw {}", reward->rewardId);
    if (shown_) Redraw(false);
}

void StandInSecretBossRewardUI::PlayLastArtifact(const RewardBase* reward) {
    if (reward) {
        drawn.push_back(reward->rewardId);
        engine::Log::InfoF("SecretBossRewardUI: last {}", reward->rewardId);
    }
    if (shown_) Redraw(true);
}

void StandInSecretBossRewardUI::Close() {
    shown_ = false;
    timer_.Cancel();
    panel_.Hide();
    ScriptButtons::WithdrawIfPlaying(this);
}

// --- the multiple-reward popup ---

}  // namespace solvane
