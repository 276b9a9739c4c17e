#pragma once
// What the footer menus' badges and the level-up guide read from the flows behind them: the
// shop's ad badge and sale, the bar's badges, the running event and the soldier panel's guide.
// One lives on the scene's use cases and registers itself as the menus' badge source while it
// lives (a source registered before it, a test's fake, keeps its slot).
#include <cstdint>

#include "app/screens/MenuScreens.h"
#include "engine/Behaviour.h"

namespace solvane {

class Main;

class MenuBadges : public engine::Behaviour, public MenuBadgeSources {
public:
    MenuBadges();
    ~MenuBadges() override;

    bool shopAdBadge() const override;
    bool shopSale() const override;
    // 0 for the bar's own news (a bartender's talk, a free draw), 1 for a draw an ad pays.
    int barBadgeType() const override;
    // While an event row of the event tab wears its campaign badge.
    bool eventCampaign() const override;
    bool canLevelUpSwordsman() const override;
    void ShowPlayerListTapGuide() override;
    void OnShopPanelOpened() override;
    void OpenRunningEvent(int32_t eventIndex) override;
    bool barHasBadge() const override;
    bool barAdsBadge() const override;

    Main* main = nullptr;

protected:
    void OnDestroy() override;
};

}  // namespace solvane
