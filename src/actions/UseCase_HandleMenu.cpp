// The main footer menu and the rebirth menu, and their handlers on the overlay stack.
#include "app/usecases/UseCase_HandleMenu.h"

#include <utility>

#include "app/Main.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/MenuScreens.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_HandleRebirthMenu.h"
#include "battle/World.h"
#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "modes/IGameMode.h"
#include "run/ActionSeams.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "ui/OverlayUI.h"

namespace solvane {

namespace {

template <class T>
T* Screen() {
    return Screens::Find<T>();
}

// Null without a save manager; callers treat that as nothing unlocked and no tutorial done.
PlayData* Play() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? &save->Get<PlayData>(SaveRecordSlot::play) : nullptr;
}

OverlayStackUI* Stack() {
    UIManager* ui = Mgr::UIOrNull();
    return ui ? ui->overlayStackUI : nullptr;
}

// Menu indexes 0 to 6 are cast straight to MenuType and double as footer button indexes, so this
// count, the enum and the footer must change together.
constexpr int kMenuCount = 7;

}  // namespace

// --- OverlayStackHandlers ---------------------------------------------------------------

void OverlayStackHandlers::Attach(OverlayStackUI* stack, Handler onAdded, Handler onHidden) {
    // Drops any earlier subscription first, so attaching again cannot make a handler run twice.
    // With a null stack the handlers simply stay detached.
    Detach();
    if (!stack) return;
    stack_ = stack;
    // The tokens are the only way to remove these two handlers later, so they are kept next to the
    // stack they came from.
    addedToken_ = stack->onOverlayAdded.Subscribe(std::move(onAdded));
    hiddenToken_ = stack->onOverlayHidden.Subscribe(std::move(onHidden));
}

void OverlayStackHandlers::Detach() {
    // A stack that is gone has nothing left to unsubscribe from. Clearing stack_ makes a second
    // Detach harmless.
    if (OverlayStackUI* stack = stack_.get()) {
        stack->onOverlayAdded.Unsubscribe(addedToken_);
        stack->onOverlayHidden.Unsubscribe(hiddenToken_);
    }
    stack_ = nullptr;
}

// --- UseCase_HandleMenu -----------------------------------------------------------------

UseCase_HandleMenu::~UseCase_HandleMenu() {
    // The stack's handlers capture this object, so they must be removed before it goes away.
    Teardown();
}

void UseCase_HandleMenu::Setup(Main* mainRoot) {
    // Repeated calls do nothing until Teardown clears the flag.
    if (isSetup) return;
    main = mainRoot;
    if (MainMenuUI* menu = Screen<MainMenuUI>()) {
        menu->Setup([this](MenuType m) { OnMenuClick(m); });
        // All panels start hidden, because OnMenuClick hides just the previous one and relies on
        // the others being out of sight.
        for (int i = 0; i < kMenuCount; ++i)
            if (MenuPanel* panel = menu->panel(static_cast<MenuType>(i))) panel->HideInstantly();
    }
    // None means that no tab has been opened yet: the first click then has no panel to close, and
    // overlay events are ignored.
    current = MenuType::None;
    overlays_.Attach(
        Stack(), [this](OverlayUI* o, OverlayStackUI* s) { OnOverlayAdded(o, s); },
        [this](OverlayUI* o, OverlayStackUI* s) { OnOverlayHidden(o, s); });
    isSetup = true;
}

void UseCase_HandleMenu::Teardown() {
    overlays_.Detach();
    isSetup = false;
}

void UseCase_HandleMenu::SetupNewMode(World* world) {
    currentMode = world ? world->currentMode : nullptr;
    // The new mode may lock tabs of its own before its first tab opens.
    if (MainMenuUI* menu = Screen<MainMenuUI>()) menu->UpdateFooterUnlock();
    // The first tab goes through the normal click path, so it must pass GetUnlock too. Without a
    // mode the choice is PowerUp.
    OnMenuClick(currentMode ? currentMode->FirstSelectedMenu() : MenuType::PowerUp);
}

// More than a query: a refusal also shows a toast, so call it only in answer to an attempt to open
// the menu. A menu needs the player's own unlock and no lock from the mode. If both stand in the
// way, the toast speaks of the missing unlock.
bool UseCase_HandleMenu::GetUnlock(MenuType menuType) {
    PlayData* play = Play();
    const bool unlocked = play && play->flag.IsMenuUnlocked(menuType);
    World* world = main ? main->world : nullptr;
    const bool lockedByMode = world && world->IsFooterMenuBtnLocked(static_cast<int>(menuType));
    if (unlocked && !lockedByMode) return true;
    actions::Toast(unlocked ? "toast-cant-use-menu" : "toast-locked-menu", 2.0f);
    return false;
}

// Opens a tab in a fixed order: check the lock, move to the right place, mark the footer button,
// close the previous panel, then show the new one. A refused click changes nothing but the toast.
void UseCase_HandleMenu::OnMenuClick(MenuType menuType) {
    if (!GetUnlock(menuType)) return;
    UseCases* u = main ? main->useCase : nullptr;
    const SessionData& session = SessionData::Current();
    // During an event the button leads to the running event instead of a tab. The return comes
    // before current and the footer change, so the open tab stays selected.
    if (menuType == MenuType::Event && session.IsInEvent()) {
        if (auto* sources = Screen<MenuBadgeSources>())
            sources->OpenRunningEvent(session.currentEventIndex);
        return;
    }
    if (u) {
        // Bar is the one tab with a place of its own; the others belong to the world. If the world
        // is already current, BackToWorld only fires its same-place hook.
        if (menuType == MenuType::Bar)
            u->changePlace.ChangeAnotherPlace(PlaceType::Bar);
        else
            u->changePlace.BackToWorld();
    }
    MainMenuUI* menu = Screen<MainMenuUI>();
    if (menu) menu->footer().SetOn(static_cast<int>(menuType));
    const MenuType previous = current;
    // Set before UpdateTapGuide and the panel calls, which may look at the selected tab; previous
    // keeps the one to close.
    current = menuType;
    // Clicking the open tab again closes and reopens its panel, because previous and menuType are
    // then the same.
    if (previous != MenuType::None && menu) {
        if (MenuPanel* panel = menu->panel(previous)) {
            panel->HideInstantly();
            panel->OnDeactive();
        }
    }
    // The guide's position depends on whether Soldier is open, so it is worked out again on the
    // first opening and on entering or leaving Soldier. Going from Quest to Shop changes nothing
    // about it.
    if (previous == MenuType::None || previous == MenuType::Soldier ||
        menuType == MenuType::Soldier)
        UpdateTapGuide();

    const bool levelUpTab = menuType == MenuType::PowerUp || menuType == MenuType::Quest ||
                            menuType == MenuType::Soldier;
    AbilityManager* ability = Mgr::AbilityOrNull();
    // The count needs both a level-up tab and the ability above zero. The value is also sent when
    // false, which hides a count left by the previous tab.
    const bool showCount = levelUpTab && ability && ability->Get(AbilityType::ShowLevelUpNum) > 0;
    if (menu) {
        menu->SetLevelUpNumVisible(showCount);
        PlayData* play = Play();
        // The hint for the count stays until its tutorial flag is set, and does not appear without
        // play data.
        menu->SetLevelUpNumGuide(showCount && play &&
                                 play->flag.IsFalse(FlagType::Tutorial_LevelUpNum));
        if (MenuPanel* panel = menu->panel(menuType)) {
            panel->Show();
            panel->OnActive();
        }
    }
    // Runs after the panel has been shown and activated.
    if (menuType == MenuType::Shop && u) u->viewShopMenu.OnPanelOpened();
}

// Points the player to a possible level-up until the tutorial flag is set. On the Soldier tab the
// hint goes to the list there, on other tabs to the main menu.
void UseCase_HandleMenu::UpdateTapGuide() {
    PlayData* play = Play();
    if (play && play->flag.IsTrue(FlagType::Tutorial_LevelUp)) return;
    MainMenuUI* menu = Screen<MainMenuUI>();
    MenuBadgeSources* sources = Screen<MenuBadgeSources>();
    // Switched off before the checks, so an early return or a move to Soldier leaves no old hint
    // behind.
    if (menu) menu->SetLevelUpGuide(false);
    if (!sources || !sources->canLevelUpSwordsman()) return;
    if (current == MenuType::Soldier)
        sources->ShowPlayerListTapGuide();
    else if (menu)
        menu->SetLevelUpGuide(true);
}

void UseCase_HandleMenu::OnOverlayAdded(OverlayUI* overlay, OverlayStackUI* stack) {
    (void)overlay;
    // The panel hears only of the first overlay, the one that covers it. A second one makes the
    // count 2 and is skipped.
    if (current == MenuType::None || !stack || stack->CountOfStack() != 1) return;
    if (MainMenuUI* menu = Screen<MainMenuUI>())
        if (MenuPanel* panel = menu->panel(current)) panel->OnOverlayAdded();
}

void UseCase_HandleMenu::OnOverlayHidden(OverlayUI* overlay, OverlayStackUI* stack) {
    (void)overlay;
    // The counterpart of OnOverlayAdded: closing one of two overlays leaves a count of 1 and is
    // skipped, and closing the last gives 0 and tells the panel.
    if (current == MenuType::None || !stack || stack->CountOfStack() != 0) return;
    if (MainMenuUI* menu = Screen<MainMenuUI>())
        if (MenuPanel* panel = menu->panel(current)) panel->OnOverlayHidden();
}

void UseCase_HandleMenu::OnUpdate() {
    MainMenuUI* menu = Screen<MainMenuUI>();
    if (!menu) return;
    // Without badge sources the bar shows the plain badge and no event campaign runs.
    const MenuBadgeSources* sources = Screen<MenuBadgeSources>();
    const UseCases* u = main ? main->useCase : nullptr;
    FooterButtonsUI& footer = menu->footer();
    for (int i = 0; i < kMenuCount; ++i) {
        const auto type = static_cast<MenuType>(i);
        MenuPanel* panel = menu->panel(type);
        // Panels are updated even while hidden, and their answer decides the badge. A missing
        // panel or a false answer sends -1 to clear what an earlier update set.
        if (panel && panel->OnUpdate()) {
            int badge = 0;
            // Shop and Bar choose the kind of badge. With a true answer from the shop panel,
            // isAdBadge gives 1 and otherwise 0.
            if (type == MenuType::Shop) badge = u && u->viewShopMenu.isAdBadge ? 1 : 0;
            if (type == MenuType::Bar) badge = sources ? sources->barBadgeType() : 0;
            footer.SetBadge(i, badge);
        } else {
            footer.SetBadge(i, -1);
        }
        // The left badge does not depend on the panel's answer, so a sale or an event campaign can
        // show it alone.
        bool left = false;
        if (type == MenuType::Shop) left = u && u->viewShopMenu.isSale;
        if (type == MenuType::Event) left = sources && sources->eventCampaign();
        footer.SetLeftBadge(i, left);
    }
}

// --- UseCase_HandleRebirthMenu ----------------------------------------------------------

UseCase_HandleRebirthMenu::~UseCase_HandleRebirthMenu() {
    Teardown();
}

void UseCase_HandleRebirthMenu::Setup(Main* mainRoot) {
    if (isSetup) return;
    main = mainRoot;
    if (IRebirthMenuFooterBtnUI* footer = Screen<IRebirthMenuFooterBtnUI>())
        footer->Setup([this](AfterDeadMenuType m) { OnClickMenu(m); },
                      [this] { OnClickRebirth(); });
    if (IRebirthMenuUI* menu = Screen<IRebirthMenuUI>()) {
        // The panels start hidden here as well; OnClickMenu shows one when its button is chosen.
        for (int i = 0; i < menu->panelCount(); ++i)
            if (MenuPanel* panel = menu->panelAt(i)) panel->HideInstantly();
    }
    overlays_.Attach(
        Stack(), [this](OverlayUI* o, OverlayStackUI* s) { OnOverlayAdded(o, s); },
        [this](OverlayUI* o, OverlayStackUI* s) { OnOverlayHidden(o, s); });
    isSetup = true;
}

void UseCase_HandleRebirthMenu::Teardown() {
    overlays_.Detach();
    isSetup = false;
}

// The list is used for the seasonal shop alone, at index 0. Other types and an empty list give
// null, so callers must test the result.
MenuPanel* UseCase_HandleRebirthMenu::MenuPanel_(AfterDeadMenuType menuType) const {
    IRebirthMenuUI* menu = Screen<IRebirthMenuUI>();
    if (!menu || menuType != AfterDeadMenuType::SeasonalShop || menu->panelCount() < 1)
        return nullptr;
    return menu->panelAt(0);
}

// Checks whether the button may be used, closes the seasonal panel if it was open, sets the screen
// layers for the new choice and then opens its panel. The refusals return before current changes,
// so the earlier choice stays.
void UseCase_HandleRebirthMenu::OnClickMenu(AfterDeadMenuType menuType) {
    if (static_cast<int>(menuType) > 2) {
        actions::Toast("toast-cant-use-menu", 2.0f);
        return;
    }
    if (menuType == AfterDeadMenuType::SeasonalShop) {
        PlayData* play = Play();
        // Missing play data counts as locked, which also makes the later uses of play in this
        // branch valid.
        if (!play || play->flag.IsFalse(FlagType::Stage10Clear)) {
            actions::Toast("toast-locked-menu", 2.0f);
            return;
        }
        if (IRebirthMenuUI* menu = Screen<IRebirthMenuUI>()) menu->SetSeasonalShopGuide(false);
        // The finger the after-death flow put on this button goes with the first opening.
        if (UseCases* u = main ? main->useCase : nullptr)
            u->viewTapGuide.HideIfNeed(FlagType::Tutorial_SeasonalShop, true);
        // The flag is written and saved on the first opening only, so later openings cost no save.
        if (play->flag.IsFalse(FlagType::Tutorial_SeasonalShop)) {
            play->flag.SetOn(FlagType::Tutorial_SeasonalShop);
            play->Save(false);
        }
    } else if (menuType == AfterDeadMenuType::Bar) {
        UseCases* u = main ? main->useCase : nullptr;
        // GetUnlock has already shown the fitting toast when it refuses, so none is added here.
        if (!u || !u->handleMenu.GetUnlock(MenuType::Bar)) return;
    }
    IRebirthMenuUI* menu = Screen<IRebirthMenuUI>();
    IRebirthMenuFooterBtnUI* footer = Screen<IRebirthMenuFooterBtnUI>();
    if (footer) footer->SetOn(static_cast<int>(menuType));
    const AfterDeadMenuType previous = current;
    current = menuType;
    if (previous == AfterDeadMenuType::SeasonalShop) {
        if (MenuPanel* panel = MenuPanel_(AfterDeadMenuType::SeasonalShop)) {
            panel->HideInstantly();
            panel->OnDeactive();
        }
    }
    // Each handled case sets the same five properties, so nothing is left over from the previous
    // choice. A new case must set all five as well.
    switch (menuType) {
        case AfterDeadMenuType::SeasonalShop:
            if (menu) {
                menu->SetCurrencySortingOrder(300);
                menu->SetAfterDeadShopShown(false);
                menu->SetMainMenuCanvasEnabled(false);
                menu->SetShown(true);
                menu->SetBackgroundShown(true);
            }
            break;
        case AfterDeadMenuType::Bar:
            // The bar is a tab of the main menu, so the click is passed on there, which also
            // changes the place. That is why this case keeps the main menu canvas enabled.
            if (main && main->useCase) main->useCase->handleMenu.OnMenuClick(MenuType::Bar);
            if (menu) {
                menu->SetCurrencySortingOrder(113);
                menu->SetAfterDeadShopShown(false);
                menu->SetMainMenuCanvasEnabled(true);
                menu->SetShown(false);
                menu->SetBackgroundShown(false);
            }
            break;
        case AfterDeadMenuType::AfterDeadShop:
            if (menu) {
                menu->SetCurrencySortingOrder(300);
                menu->SetAfterDeadShopShown(true);
                menu->SetMainMenuCanvasEnabled(false);
                menu->SetShown(false);
                menu->SetBackgroundShown(true);
            }
            break;
        default:
            break;
    }
    // Follows the switch, because the menu that holds the panel is made visible there.
    if (menuType == AfterDeadMenuType::SeasonalShop) {
        if (MenuPanel* panel = MenuPanel_(AfterDeadMenuType::SeasonalShop)) {
            panel->Show();
            panel->OnActive();
        }
    }
    if (footer) footer->SetOn(static_cast<int>(menuType));
}

void UseCase_HandleRebirthMenu::OnClickRebirth() {
    // Closing the after-death shop ends the after-death wait, so the next run starts.
    if (main && main->useCase) main->useCase->afterDead.HideAfterDeadShop();
    if (IRebirthMenuUI* menu = Screen<IRebirthMenuUI>()) {
        menu->SetAfterDeadShopShown(false);
        menu->SetShown(false);
        menu->SetBackgroundShown(false);
    }
    if (IRebirthMenuFooterBtnUI* footer = Screen<IRebirthMenuFooterBtnUI>()) footer->Hide();
}

void UseCase_HandleRebirthMenu::OnOverlayAdded(OverlayUI* overlay, OverlayStackUI* stack) {
    (void)overlay;
    // As in the main menu, only the first overlay counts, and only while the seasonal shop is the
    // chosen entry.
    if (current != AfterDeadMenuType::SeasonalShop || !stack || stack->CountOfStack() != 1) return;
    if (MenuPanel* panel = MenuPanel_(AfterDeadMenuType::SeasonalShop)) panel->OnOverlayAdded();
}

void UseCase_HandleRebirthMenu::OnOverlayHidden(OverlayUI* overlay, OverlayStackUI* stack) {
    (void)overlay;
    // The panel is told once the stack is empty again, not for each overlay closed.
    if (current != AfterDeadMenuType::SeasonalShop || !stack || stack->CountOfStack() != 0) return;
    if (MenuPanel* panel = MenuPanel_(AfterDeadMenuType::SeasonalShop)) panel->OnOverlayHidden();
}

void UseCase_HandleRebirthMenu::OnUpdate() {
    IRebirthMenuFooterBtnUI* footerUI = Screen<IRebirthMenuFooterBtnUI>();
    if (!footerUI) return;
    FooterButtonsUI& footer = *footerUI;
    // The list holds only the seasonal shop's panel, so its button's badge follows that panel.
    MenuPanel* seasonal = MenuPanel_(AfterDeadMenuType::SeasonalShop);
    const int seasonalIndex = static_cast<int>(AfterDeadMenuType::SeasonalShop);
    footer.SetBadge(seasonalIndex, seasonal && seasonal->OnUpdate() ? 0 : -1);
    footer.SetLeftBadge(seasonalIndex, false);
    MenuBadgeSources* sources = Screen<MenuBadgeSources>();
    const int bar = static_cast<int>(AfterDeadMenuType::Bar);
    // The bar's own badge wins over the ad badge: if both are set, 0 is sent and not 1. Without
    // sources the value is -1.
    if (sources && sources->barHasBadge())
        footer.SetBadge(bar, 0);
    else if (sources && sources->barAdsBadge())
        footer.SetBadge(bar, 1);
    else
        footer.SetBadge(bar, -1);
}

}  // namespace solvane
