/*
 * Answers the footer menus' badge questions by asking the use cases, the bar and the event list at
 * the moment of the call, so no answer is stored here. Where a link on the way is null, a question
 * reads as no badge and a command does nothing. The object takes the badge source slot when it is
 * free and clears itself from it on destruction.
 */
#include "actions/MenuBadges.h"

#include "app/Bar.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/EventScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_ViewBar.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterManager.h"

namespace solvane {

MenuBadges::MenuBadges() {
    if (!Screens::Find<MenuBadgeSources>()) Screens::Set<MenuBadgeSources>(this);
}

MenuBadges::~MenuBadges() {
    Screens::Clear<MenuBadgeSources>(this);
}

void MenuBadges::OnDestroy() {
    Screens::Clear<MenuBadgeSources>(this);
}

namespace {
UseCases* Flows(Main* main) {
    return main ? main->useCase : nullptr;
}
}  // namespace

bool MenuBadges::shopAdBadge() const {
    const UseCases* u = Flows(main);
    return u && u->viewShopMenu.isAdBadge;
}

bool MenuBadges::shopSale() const {
    const UseCases* u = Flows(main);
    return u && u->viewShopMenu.isSale;
}

// The ad kind is reported just when the bar has no badge of its own. With both badges on the
// result is 0, and with both off it is 0 as well, so barHasBadge has to tell those two apart.
int MenuBadges::barBadgeType() const {
    return !barHasBadge() && barAdsBadge() ? 1 : 0;
}

bool MenuBadges::canLevelUpSwordsman() const {
    const UseCases* u = Flows(main);
    return u && u->viewPlayerList.CanLevelUpSwordsman();
}

void MenuBadges::ShowPlayerListTapGuide() {
    if (UseCases* u = Flows(main)) u->viewPlayerList.ShowTapGuide();
}

void MenuBadges::OnShopPanelOpened() {
    if (UseCases* u = Flows(main)) u->viewShopMenu.OnPanelOpened();
}

bool MenuBadges::eventCampaign() const {
    const IEventListUI* list = Screens::Find<IEventListUI>();
    return list && list->HasCampaignBadge();
}

// An index the event table does not know is ignored.
void MenuBadges::OpenRunningEvent(int32_t eventIndex) {
    UseCases* u = Flows(main);
    const GameEventMaster* event = nullptr;
    if (u && MasterManager::Current().gameEventTable.TryGet(eventIndex, event) && event)
        u->gameEvent.OnEventClick(*event);
}

namespace {
// The bar's own flow (none before the bar is built).
const UseCase_ViewBar* BarFlow(Main* main) {
    return main && main->bar ? main->bar->GetUseCase<UseCase_ViewBar>() : nullptr;
}
}  // namespace

bool MenuBadges::barHasBadge() const {
    const UseCase_ViewBar* bar = BarFlow(main);
    return bar && bar->HasBadge();
}

bool MenuBadges::barAdsBadge() const {
    const UseCase_ViewBar* bar = BarFlow(main);
    return bar && bar->isAdsBadge();
}

}  // namespace solvane
