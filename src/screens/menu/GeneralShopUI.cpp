/*
 * Builds the after-death shop and connects its five tabs, its five lists and the end button to the
 * callbacks of whoever opens it. The builder leaves a hidden shell, and Setup then copies the
 * hooks of innerPanels into the lists, binds the tabs and has the lists make their rows, so
 * innerPanels must be filled before Setup. A tab click goes through the toggle group to OnToggled,
 * which stores currentIndex; refreshes and per-frame updates use that index to pick their list. A
 * tap, the script button and the timer all close the shop through the end button's listeners.
 */
#include "screens/menu/GeneralShopUI.h"

#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/menu/GeneralShopInnerListUI.h"
#include "screens/menu/ShopRows.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

// Over the after-death scene and its footer; the confirmations (120) come on top.
constexpr int kGeneralShopSortingOrder = 110;
constexpr float kGeneralShopTabWidth = 136;
// Tab row and list area share one vertical budget. The row needs 44 units from its top, so moving
// it or making the tabs taller means moving kGeneralShopListTop as well. In the body of 1100 the
// lists get 1100 - 146 - 130 = 824 units.
constexpr float kGeneralShopTabsTop = -96;
constexpr float kGeneralShopListTop = -146;
constexpr float kGeneralShopListBottom = 130;
constexpr engine::Color kGeneralShopTabColour{0.85f, 0.7f, 0.25f, 1};
constexpr engine::Color kGeneralShopWhite{1, 1, 1, 1};
// Entry i captions tab i, which shows list i, so the order must match the tab indices of
// IGeneralShopUI.
constexpr const char* kGeneralShopTabKeys[] = {"aftershop-tab-quest", "aftershop-tab-soldier",
                                               "aftershop-tab-func", "aftershop-tab-boss",
                                               "aftershop-tab-emerald"};

engine::Text* GeneralShopLabel(const std::string& name, engine::Transform* parent,
                               engine::Vector2 anchor, engine::Vector2 position,
                               engine::Vector2 size, float fontSize, const char* key) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, position, size);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(kGeneralShopWhite);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    // Resolved when shown, in the language of the launch.
    go->AddComponent<LocalizedText>()->key = key;
    return text;
}

GeneralShopInnerListUI* GeneralShopMakeList(engine::Transform* body, int index) {
    const std::string suffix = std::to_string(index);
    auto* view = engine::GameObject::Create("AfterDeadShopList" + suffix, body);
    // Stretched over the whole body and then inset by the two offsets, so the list follows a
    // change of the body's size.
    auto* rect = view->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // Between the tabs and the end button.
    rect->SetOffsetMin({0, kGeneralShopListBottom});
    rect->SetOffsetMax({0, kGeneralShopListTop});
    view->AddComponent<engine::RectMask2D>();
    engine::Transform* content = MakeShopRowScroll(view, rect, "AfterDeadShopContent" + suffix);
    auto* list = view->AddComponent<GeneralShopInnerListUI>();
    list->content = content;
    list->rowTemplate = ShopRowTemplate();
    // Soldier locks use the same row template here; the separate field lets a list give them
    // another one.
    list->charaLockTemplate = ShopRowTemplate();
    view->SetActive(index == IGeneralShopUI::kFunc);
    return list;
}

// The flow's hooks speak of rows as an entry and whether it shows.
ShopRowState GeneralShopState(const ShopRowUI& row) {
    // The row's present flag is the starting value of visible, so a hook that leaves it alone
    // changes nothing.
    return {row.master(), row.gameObject()->activeSelf()};
}

}  // namespace

GeneralShopUI::~GeneralShopUI() {
    Screens::Clear<IGeneralShopUI>(this);
}

GeneralShopInnerListUI* GeneralShopUI::List(int index) const {
    // currentIndex comes unchecked from OnToggled, so this check is what turns a bad index into no
    // list. The negative test must precede the cast, since -1 would become a huge std::size_t.
    if (index < 0 || index >= static_cast<int>(lists.size())) return nullptr;
    return lists[static_cast<std::size_t>(index)];
}

MyButton* GeneralShopUI::GetToggle(int index) const {
    return toggleGroup ? toggleGroup->GetToggle(index) : nullptr;
}

void GeneralShopUI::Setup(std::function<void(const ShopMaster&)> onClick,
                          std::function<void()> hideUI,
                          std::function<bool(const ShopMaster&)> canPurchase) {
    // Held weakly by the tab callback, so a click that arrives after the shop is gone does
    // nothing.
    engine::WeakRef<GeneralShopUI> self = this;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        GeneralShopInnerListUI* list = lists[i];
        if (!list) continue;
        // Panel i belongs to list i. The hooks are copied, so a later change to innerPanels has no
        // effect until the next Setup.
        const Panel& panel = innerPanels[i];
        list->GetShopMasters = panel.GetShopMasters;
        // Cleared first, so that a hook from an earlier Setup does not live on when the panel has
        // none now.
        list->OnItemOrCurrencyChangedAction = nullptr;
        if (auto action = panel.OnItemOrCurrencyChangedAction) {
            list->OnItemOrCurrencyChangedAction = [action](std::vector<ShopRowUI*>& rows) {
                std::vector<ShopRowState> states;
                states.reserve(rows.size());
                for (ShopRowUI* row : rows) states.push_back(GeneralShopState(*row));
                action(states);
                // States are matched to rows by position, so a hook may change visible but must
                // keep the number and order of the entries.
                for (std::size_t r = 0; r < rows.size(); ++r)
                    hud::SetActiveIfDiffers(rows[r]->gameObject(), states[r].visible);
            };
        }
        list->OnItemOrCurrencyChangedActionSingle = nullptr;
        if (auto single = panel.OnItemOrCurrencyChangedActionSingle) {
            list->OnItemOrCurrencyChangedActionSingle = [single](ShopRowUI& row) {
                ShopRowState state = GeneralShopState(row);
                single(state);
                hud::SetActiveIfDiffers(row.gameObject(), state.visible);
            };
        }
    }
    if (toggleGroup) {
        // Each set-up binds the tabs afresh (the group adds its own listeners).
        for (MyButton* tab : toggleGroup->toggles)
            if (tab) tab->onClick.RemoveAllListeners();
        toggleGroup->onClick = [self](int32_t index) {
            if (GeneralShopUI* ui = self.get()) ui->OnToggled(index);
        };
        // Runs after the old listeners are gone and the new callback is set. Without the removal,
        // a second Setup would leave two listeners on a tab and one click would run OnToggled
        // twice.
        toggleGroup->Setup();
    }
    currentIndex = kFunc;
    // An empty std::function throws when called, so the check moves into this wrapper and the rows
    // can call it freely.
    const auto onPressed = [onClick](const ShopMaster& m) {
        if (onClick) onClick(m);
    };
    // Must follow the hook loop above: a list's Setup asks GetShopMasters for its entries and ends
    // in a refresh that runs the hooks.
    for (GeneralShopInnerListUI* list : lists)
        if (list) list->Setup(onPressed, canPurchase);
    OnToggled(kFunc);
    if (endBtn) {
        endBtn->onClick.RemoveAllListeners();
        // The button itself hides nothing; closing is left to hideUI. With an empty hideUI a press
        // has no effect.
        endBtn->onClick.AddListener([hideUI = std::move(hideUI)] {
            if (hideUI) hideUI();
        });
    }
}

void GeneralShopUI::SetToggleVisible(int index, bool visible) {
    // Touches the tab button alone. The list behind it and currentIndex stay as they are, so
    // hiding the current tab does not switch to another.
    if (MyButton* tab = GetToggle(index)) hud::SetActiveIfDiffers(tab->gameObject(), visible);
}

void GeneralShopUI::OnToggled(int newIndex) {
    // Stored without a range check. An index that fits no list, such as -1, hides all lists, and
    // later refreshes and updates find none.
    currentIndex = newIndex;
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (lists[i])
            hud::SetActiveIfDiffers(lists[i]->gameObject(), static_cast<int>(i) == newIndex);
    // The group's click callback is this very method, so marking the tab with the callback would
    // call back into it.
    if (toggleGroup) toggleGroup->SetActiveToggleWithoutCallback(newIndex);
}

void GeneralShopUI::OnItemOrCurrencyChanged() {
    if (GeneralShopInnerListUI* list = List(currentIndex)) list->OnItemOrCurrencyChanged();
}

void GeneralShopUI::OnItemOrCurrencyChangedAllPanels() {
    for (GeneralShopInnerListUI* list : lists)
        if (list) list->OnItemOrCurrencyChanged();
}

void GeneralShopUI::UpdateSolderShopUI() {
    // Independent of currentIndex, so the soldiers' rows are brought up to date even while another
    // tab is open.
    if (GeneralShopInnerListUI* list = List(kSoldier)) list->OnItemOrCurrencyChanged();
}

void GeneralShopUI::OnUpdate() {
    // Lists of the other tabs get no update, so a purchase button on a hidden tab cannot repeat.
    if (GeneralShopInnerListUI* list = List(currentIndex)) list->OnUpdate();
}

void GeneralShopUI::Show() {
    OverlayUI::Show();
    // Taking back the earlier offer first keeps a repeated Show from leaving two "shop_close"
    // buttons.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "shop_close", [this] { PressEnd(); }, this);
    engine::WeakRef<GeneralShopUI> self = this;
    timer_.Start(
        [self] {
            const GeneralShopUI* ui = self.get();
            return ui && ui->IsShown();
        },
        [self] {
            if (GeneralShopUI* ui = self.get()) ui->PressEnd();
        },
        /*scriptAnswers=*/false);
}

void GeneralShopUI::PressEnd() {
    // Runs the same listeners as a tap, so the script and the timer close the shop exactly as a
    // player would. Without an end button, or before Setup gave it a listener, nothing happens.
    if (endBtn) endBtn->onClick.Invoke();
}

void GeneralShopUI::OnBeforeShown() {
    // The soldiers' second refresh comes after the hooks of all lists have run, so it sees what
    // they changed.
    OnItemOrCurrencyChangedAllPanels();
    UpdateSolderShopUI();
}

void GeneralShopUI::OnHidden() {
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

void GeneralShopUI::OnDestroy() {
    timer_.Cancel();
    // The offered action holds a plain this, so it must be withdrawn before the object goes.
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IGeneralShopUI>(this);
}

// Makes the objects and the references between them, but no rows. The lists stay empty and the end
// button has no action from here until Setup is called.
GeneralShopUI* BuildGeneralShopUI(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("AfterDeadShopUI", parent);
    auto* rootRect = hud::AnchoredRect(root, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    (void)rootRect;
    auto* shade = root->AddComponent<engine::Image>();
    shade->SetColor(result_parts::kShade);
    // Lets the shade catch taps beside the body, so they do not reach the screens beneath.
    shade->SetRaycastTarget(true);
    result_parts::OwnLayer(root, kGeneralShopSortingOrder);
    auto* body = engine::GameObject::Create("AfterDeadShopBody", root->transform());
    hud::AnchoredRect(body, {0.5f, 0.5f}, {0, 0}, {720, 1100});
    body->AddComponent<engine::Image>()->SetColor(result_parts::kBody);
    GeneralShopLabel("AfterDeadShopTitle", body->transform(), {0.5f, 1}, {0, -40}, {600, 56}, 36,
                     "aftershop-title");

    auto* shop = root->AddComponent<GeneralShopUI>();
    auto* group = root->AddComponent<MyToggleGroup>();
    for (int i = 0; i < 5; ++i) {
        const std::string name = "AfterDeadShopTab" + std::to_string(i);
        auto* tab = engine::GameObject::Create(name, body->transform());
        // Tabs start at 10, 150, 290, 430 and 570. Together with their gaps they take 5 * 136 + 4
        // * 4 = 696 of the body's 720, so a wider tab or a sixth one does not fit.
        hud::AnchoredRect(
            tab, {0, 1},
            {10 + (kGeneralShopTabWidth + 4) * static_cast<float>(i), kGeneralShopTabsTop},
            {kGeneralShopTabWidth, 44});
        tab->AddComponent<engine::Image>()->SetColor(kGeneralShopTabColour);
        MyButton* button = MakeImageButton(tab);
        GeneralShopLabel(name + "Caption", tab->transform(), {0.5f, 0.5f}, {0, 0},
                         {kGeneralShopTabWidth - 6, 36}, 18, kGeneralShopTabKeys[i]);
        // The dark cover of a tab not shown.
        auto* dark = engine::GameObject::Create(name + "Dark", tab->transform());
        hud::AnchoredRect(dark, {0.5f, 0.5f}, {0, 0}, {kGeneralShopTabWidth, 44});
        button->dark = dark->AddComponent<engine::Image>();
        button->dark->SetColor({0.05f, 0.05f, 0.08f, 0.45f});
        // The cover lies over the tab, so it must let taps through to the button below.
        button->dark->SetRaycastTarget(false);
        dark->SetActive(i != IGeneralShopUI::kFunc);
        group->toggles.push_back(button);
    }
    // The shop opens on the functions tab.
    group->firstActiveIndex = IGeneralShopUI::kFunc;
    shop->toggleGroup = group;
    for (int i = 0; i < 5; ++i)
        shop->lists[static_cast<std::size_t>(i)] = GeneralShopMakeList(body->transform(), i);

    auto* close = engine::GameObject::Create("AfterDeadShopClose", body->transform());
    hud::AnchoredRect(close, {0.5f, 0}, {0, 60}, {300, 84});
    close->AddComponent<engine::Image>()->SetColor(result_parts::kOk);
    shop->endBtn = MakeImageButton(close);
    GeneralShopLabel("AfterDeadShopCloseText", close->transform(), {0.5f, 0.5f}, {0, 0}, {290, 76},
                     28, "aftershop-close");

    shop->canBack = false;
    // Named with its class because the shop's own three-argument Setup hides the base's.
    shop->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    // A screen of another kind registered before (a test's fake) keeps its slot.
    Screens::SetUnlessFaked<IGeneralShopUI>(shop);
    return shop;
}

}  // namespace solvane
