#pragma once
// An event's own shop over the event page: one list of the event's entries (the general shop
// list, which asks the game-event flow for them) and the event's currency with the amount held,
// or no currency for an event without one. A new copy per opening from the template
// "event/EventShopPopup", made by `EventShopOpener`; it goes when it closes.
//
// | object                 | kind    | parent         | place        | size       |
// |------------------------|---------|----------------|--------------|------------|
// | EventShopUI            | shade   | overlay stack  | centre       | 720 x 1280 |
// | EventShopBody          | panel   | EventShopUI    | centre       | 720 x 1100 |
// | EventShopTitle         | text    | EventShopBody  | top          | 600 x 56   |
// | EventShopCurrency      | plate   | EventShopBody  | top right    | 260 x 48   |
// | EventShopList          | scroll  | EventShopBody  | middle       | full width |
// | EventShopClose         | button  | EventShopBody  | bottom       | 300 x 84   |
//
// Scripted play presses "event_shop_close"; each showing logs "EventShopUI: event <id>, <n> rows"
// and the currency line.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/screens/EventScreens.h"
#include "engine/Behaviour.h"
#include "ui/OverlayUI.h"

namespace solvane {

class CurrencyMaster;
class CurrencyUI;
class GameEventMaster;
class GeneralShopInnerListUI;
class MyButton;

class EventShopUI : public OverlayUI, public IEventShopUI {
public:
    // --- scene data ---
    GeneralShopInnerListUI* innerPanel = nullptr;
    CurrencyUI* currencyUI = nullptr;
    MyButton* closeBtn = nullptr;

    std::int32_t eventId = -1;
    const GameEventMaster* eventMaster = nullptr;
    const CurrencyMaster* currencyMaster = nullptr;

    std::string ScreenName() const override { return "EventShopUI"; }
    void SetGetShopMasters(std::function<std::vector<const ShopMaster*>()> get) override;
    void SetEventMasterId(const GameEventMaster& event) override;
    void Setup(std::function<void(const ShopMaster&)> onClick,
               std::function<bool(const ShopMaster&)> canPurchase) override;
    void Show() override { OverlayUI::Show(); }
    void OnItemOrCurrencyChanged() override;
    // The event's gem amount with its currency, or hidden for an event without one.
    void UpdateCurrencyUI();

    void OnBeforeShown() override;
    void OnAfterShown() override;
    void OnHidden() override;
    void Update() override;
    void OnDestroy() override;
};

class EventShopOpener : public engine::Behaviour, public IEventShopOpener {
public:
    IEventShopUI* NewEventShop() override;
    void OnDestroy() override;
};

// Registers the template "event/EventShopPopup" and the opener (scene row "EventShopUI").
void BuildEventShopOpener();

}  // namespace solvane
