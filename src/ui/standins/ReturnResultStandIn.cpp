#include "ui/standins/ReturnResultStandIn.h"

#include "engine/Tasks.h"
#include "ui/HudCommon.h"

namespace solvane {

engine::Task<> StandInReturnResultUI::UpdateUIAsync(IGameMode& mode, bool firstRebirth,
                                                    Main* main) {
    (void)mode;
    (void)firstRebirth;
    (void)main;
    // Only a player watching the window reads the result: a headless or scripted run goes on
    // in the same frame, exactly as it did with no result screen, so its figures stay those of
    // the same run headless.
    if (!StandInTimer::PlayerAnswers()) co_return;
    open_ = true;
    ShowPanel();
    std::shared_ptr<bool> open = openFlag_;
    *open = true;
    while (*open) co_await engine::Tasks::DelayFrame(1);
}

void StandInReturnResultUI::ShowPanel() {
    std::string body;
    for (const auto& [rewardId, amount] : rows) {
        if (!body.empty()) body += "\n";
        body += hud::LocalizedFormat("standin-result-row", {rewardId, amount.ToString()});
    }
    if (body.empty()) body = hud::Localized("standin-result-none");
    panel_.Show(headerKey.empty() ? "return-result-title" : headerKey, body,
                {{"standin-result-next", [this] { Leave(); }}});
}

void StandInReturnResultUI::Leave() {
    if (!open_) return;
    open_ = false;
    *openFlag_ = false;
    panel_.Hide();
}

}  // namespace solvane
