/*
 * Builds an event's shop popup in code and keeps its currency plate and list of entries up to
 * date. BuildEventShopOpener registers the popup's factory as a template and an opener as a
 * screen; NewEventShop then makes a copy of the popup on the overlay stack. The caller passes in
 * the event, the source of the entries and the purchase callbacks, and Setup makes that copy the
 * current IEventShopUI. Showing the popup and later item or currency changes go through the same
 * refresh, and destruction gives the screen slot up again.
 */
#include "screens/dialogs/EventShopUI.h"

#include <cstddef>
#include <string>
#include <utility>

#include "app/UIManager.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/types/CurrencyType.h"
#include "save/PlayData.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/menu/GeneralShopInnerListUI.h"
#include "screens/menu/ShopRows.h"
#include "ui/CurrencyUI.h"
#include "ui/HudCommon.h"
#include "ui/HudRoot.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

// Registering and finding the template both use this key; if the two differed, NewEventShop would
// find nothing and return null.
constexpr const char* kEventShopTemplate = "event/EventShopPopup";
constexpr engine::Color kEventShopPlate{0.2f, 0.22f, 0.32f, 1};
// Margins of the list from the body's top and bottom edges. With a body 1100 high they leave 1100
// - 150 - 120 = 830 for the rows, between the title strip and the close button.
constexpr float kEventShopListTop = -150;
constexpr float kEventShopListBottom = 120;

engine::GameObject* EventShopPart(const std::string& name, engine::Transform* parent,
                                  engine::Vector2 anchor, engine::Vector2 at,
                                  engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, size);
    return go;
}

engine::Text* EventShopText(const std::string& name, engine::Transform* parent,
                            engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                            float fontSize) {
    auto* text = EventShopPart(name, parent, anchor, at, size)->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(result_parts::kWhite);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Labels lie over buttons, so they must not take the press meant for the button.
    text->SetRaycastTarget(false);
    return text;
}

GeneralShopInnerListUI* EventShopList(engine::Transform* body) {
    auto* view = engine::GameObject::Create("EventShopList", body);
    auto* rect = view->AddComponent<engine::RectTransform>();
    // Anchored to opposite corners, the list stretches with the body, and the two offsets below
    // act as margins instead of a size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, kEventShopListBottom});
    rect->SetOffsetMax({0, kEventShopListTop});
    // Clips rows scrolled past the view, which would otherwise be drawn over the title and the
    // close button.
    view->AddComponent<engine::RectMask2D>();
    engine::Transform* content = MakeShopRowScroll(view, rect, "EventShopContent");
    auto* list = view->AddComponent<GeneralShopInnerListUI>();
    list->content = content;
    list->rowTemplate = ShopRowTemplate();
    list->charaLockTemplate = ShopRowTemplate();
    return list;
}

engine::GameObject* BuildEventShopPopup() {
    auto* root = engine::GameObject::Create("EventShopUI");
    hud::AnchoredRect(root, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    auto* shade = root->AddComponent<engine::Image>();
    shade->SetColor(result_parts::kShade);
    // The shade covers the whole screen and takes touches, so presses beside the body do not reach
    // the event page underneath.
    shade->SetRaycastTarget(true);
    result_parts::OwnLayer(root, 120);
    auto* shop = root->AddComponent<EventShopUI>();

    auto* body =
        EventShopPart("EventShopBody", root->transform(), {0.5f, 0.5f}, {0, 0}, {720, 1100});
    body->AddComponent<engine::Image>()->SetColor(result_parts::kBody);
    engine::Text* title =
        EventShopText("EventShopTitle", body->transform(), {0.5f, 1}, {0, -40}, {600, 56}, 36);
    // Resolved when shown, in the language of the launch.
    title->gameObject()->AddComponent<LocalizedText>()->key = "event-shop";

    auto* plate =
        EventShopPart("EventShopCurrency", body->transform(), {1, 1}, {-20, -96}, {260, 48});
    plate->AddComponent<engine::Image>()->SetColor(kEventShopPlate);
    shop->currencyUI = plate->AddComponent<CurrencyUI>();
    auto* icon =
        EventShopPart("EventShopCurrencyIcon", plate->transform(), {0, 0.5f}, {6, 0}, {36, 36})
            ->AddComponent<engine::Image>();
    icon->SetRaycastTarget(false);
    shop->currencyUI->iconImage = icon;
    shop->currencyUI->valueText = EventShopText("EventShopCurrencyText", plate->transform(),
                                                {1, 0.5f}, {-10, 0}, {200, 40}, 26);
    shop->currencyUI->valueText->SetAlignment(engine::TextAnchor::MiddleRight);

    shop->innerPanel = EventShopList(body->transform());

    auto* close = EventShopPart("EventShopClose", body->transform(), {0.5f, 0}, {0, 20}, {300, 84});
    close->AddComponent<engine::Image>()->SetColor(result_parts::kOk);
    shop->closeBtn = MakeImageButton(close);
    EventShopText("EventShopCloseText", close->transform(), {0.5f, 0.5f}, {0, 0}, {290, 76}, 28)
        ->gameObject()
        ->AddComponent<LocalizedText>()
        ->key = "btn-close";
    // The listener holds a weak reference, so a press that arrives after the popup is gone does
    // nothing.
    engine::WeakRef<EventShopUI> self = shop;
    shop->closeBtn->onClick.AddListener([self] {
        if (EventShopUI* ui = self.get()) ui->Hide();
    });
    shop->canBack = true;
    // Named with its class because EventShopUI's own two-callback Setup hides the inherited one.
    shop->OverlayUI::Setup(nullptr);
    return root;
}

// The root UI's overlay stack (made with the first screen that needs it), else the UI
// manager's.
OverlayStackUI* EventShopStack() {
    // Existence is asked first, so that looking for a stack does not depend on a HUD root being
    // there. With neither a HUD root nor a UI manager the result is null, which NewEventShop
    // passes on.
    if (HudRoot::Exists()) {
        HudRoot& hud = *HudRoot::Instance();
        if (!hud.overlayStackUI) {
            auto* go = engine::GameObject::Create("OverlayStack", hud.transform());
            hud::AnchoredRect(go, {0.5f, 0.5f}, {0, 0}, {720, 1280});
            hud.overlayStackUI = go->AddComponent<OverlayStackUI>();
        }
        return hud.overlayStackUI;
    }
    UIManager* ui = Mgr::UIOrNull();
    return ui ? ui->overlayStackUI : nullptr;
}

}  // namespace

// --- EventShopUI -----------------------------------------------------------------------------

void EventShopUI::SetGetShopMasters(std::function<std::vector<const ShopMaster*>()> get) {
    // The list keeps the getter; without a list it is dropped.
    if (innerPanel) innerPanel->GetShopMasters = std::move(get);
}

// Keeps a pointer to the event, not a copy, so the event's master data must outlive the popup.
// currencyMaster stays null without a currency, without loaded master data or when the lookup
// finds none.
void EventShopUI::SetEventMasterId(const GameEventMaster& event) {
    eventMaster = &event;
    eventId = event.eventId;
    const MasterManager* master = Mgr::MasterOrNull();
    currencyMaster = event.hasCurrency && master
                         ? master->FindCurrencyById(CurrencyType::EventGem, eventId)
                         : nullptr;
}

void EventShopUI::Setup(std::function<void(const ShopMaster&)> onClick,
                        std::function<bool(const ShopMaster&)> canPurchase) {
    // The open shop is the one the flow refreshes after a purchase.
    Screens::Set<IEventShopUI>(this);
    if (innerPanel) innerPanel->Setup(std::move(onClick), std::move(canPurchase));
}

// Hides the plate for an event without a currency, or before an event is set. It can run
// repeatedly, because visibility is set in both directions.
void EventShopUI::UpdateCurrencyUI() {
    if (!currencyUI) return;
    const bool shown = eventMaster && eventMaster->hasCurrency;
    hud::SetActiveIfDiffers(currencyUI->gameObject(), shown);
    if (!shown) return;
    const PlayData* play = hud::CurrentPlay();
    // eventId indexes the save's list directly. No save, the initial -1 or an id past the end
    // counts as 0 gems instead of reading out of range: with 3 entries, ids 0 to 2 are read and id
    // 3 shows 0.
    const bool known =
        play && eventId >= 0 && static_cast<std::size_t>(eventId) < play->eventId2data.size();
    const BigInteger gem =
        known ? play->eventId2data[static_cast<std::size_t>(eventId)].gem : BigInteger(0);
    if (currencyMaster)
        currencyUI->UpdateUI(*currencyMaster, gem);
    else
        currencyUI->UpdateUI(gem);
}

// Plate and rows are refreshed together, as a purchase changes the amount held and with it what
// can still be bought.
void EventShopUI::OnItemOrCurrencyChanged() {
    UpdateCurrencyUI();
    if (innerPanel) innerPanel->OnItemOrCurrencyChanged();
}

void EventShopUI::OnBeforeShown() {
    OnItemOrCurrencyChanged();
}

// Logs after the refresh in OnBeforeShown, so the row count and the amount are those on display. A
// hidden plate is logged as "none".
void EventShopUI::OnAfterShown() {
    const std::size_t rows = innerPanel ? innerPanel->rows.size() : 0;
    engine::Log::Info("EventShopUI: event " + std::to_string(eventId) + ", " +
                      std::to_string(rows) + " rows");
    const bool currency = currencyUI && currencyUI->gameObject()->activeSelf();
    engine::Log::Info(std::string("EventShopUI: currency ") + (currency && currencyUI->valueText
                                                                   ? currencyUI->valueText->text()
                                                                   : std::string("none")));
    // The action holds the button as a plain pointer, so it must be withdrawn before the button
    // goes; `this` is the owner under which OnHidden and OnDestroy withdraw it.
    ScriptButtons::OfferIfPlaying(
        "event_shop_close", [btn = closeBtn] { result_parts::Press(btn); }, this);
}

void EventShopUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

// The list gets its frame updates from here.
void EventShopUI::Update() {
    if (innerPanel) innerPanel->OnUpdate();
}

void EventShopUI::OnDestroy() {
    // Repeated from OnHidden for a popup that is destroyed without being hidden first.
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IEventShopUI>(this);
}

// --- EventShopOpener -------------------------------------------------------------------------

IEventShopUI* EventShopOpener::NewEventShop() {
    // Returns null when the template is not registered yet or there is no stack to put the popup
    // on, so the caller has to check the result.
    const engine::Template shopTemplate = engine::Templates::Find(kEventShopTemplate);
    OverlayStackUI* stack = EventShopStack();
    if (!shopTemplate || !stack) return nullptr;
    EventShopUI* shop = stack->InstantiateUI<EventShopUI>(shopTemplate);
    // Built without a parent: placed again in the stack's rectangle, which it now has.
    if (auto* rect = shop ? shop->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetAnchoredPosition({0, 0});
    return shop;
}

void EventShopOpener::OnDestroy() {
    Screens::Clear<IEventShopOpener>(this);
}

void BuildEventShopOpener() {
    // The template is registered before the opener can be found, so an opener that is found can
    // already make its popup.
    engine::Templates::Register(kEventShopTemplate, [] { return BuildEventShopPopup(); });
    auto* opener = engine::GameObject::Create("EventShopOpener")->AddComponent<EventShopOpener>();
    Screens::SetUnlessFaked<IEventShopOpener>(opener);
}

}  // namespace solvane
