/*
 * Builds the parts of an upgrade row and answers how its cost button looks and reads at a given
 * level. The level functions are plain calculations, apart from LevelUpNumAt, which reads the
 * saved settings, and LevelText, which reads the localized prefix. The Make functions create
 * objects under a given parent and return the component or object the panel keeps to fill in
 * later. A panel makes its list view first, puts rows into its content, and calls LayOutListRows
 * whenever rows are shown or hidden, since that call also sets the height that can be scrolled.
 */
#include "screens/menu/MenuListRows.h"

#include "actions/ActionRecords.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scene/SpriteLoader.h"
#include "save/ConfigData.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

constexpr engine::Color kListRowColour{0.2f, 0.24f, 0.34f, 1};
constexpr engine::Color kListWhite{1, 1, 1, 1};
constexpr engine::Color kListCostDark{0.05f, 0.05f, 0.08f, 0.6f};
constexpr engine::Color kListLockText{1, 0.85f, 0.4f, 1};
constexpr engine::Color kListFill{1, 1, 1, 0.35f};

}  // namespace

// The order of the tests matters: a button that cannot be bought is Normal whatever its level, and
// a return row is Yellow even at level 9. For an ordinary buyable row, level 0 is Yellow, 9 and 19
// are Red, and 10 is Normal.
CostLook RowCostLook(int32_t level, bool buyable, bool isReturn) {
    if (!buyable) return CostLook::Normal;
    if (isReturn || level == 0) return CostLook::Yellow;
    if (level % 10 == 9) return CostLook::Red;
    return CostLook::Normal;
}

void ApplyCostLook(CostButton& button, CostLook look, bool badge) {
    switch (look) {
        case CostLook::Yellow:
            button.UpdateYellow(badge);
            break;
        case CostLook::Red:
            // With a hidden fill no update is made at all, so the button keeps the look it had
            // before.
            if (!button.hideFill) button.UpdateRed();
            break;
        case CostLook::Normal:
            button.UpdateNormal();
            break;
    }
}

std::string_view CostTextKey(int32_t level, bool hideFill) {
    if (level == 0) return "btn-unlock";
    if (hideFill) return "btn-reinforce";
    // Level 99 also ends in 9, so the hundred test must stand before the ten test: 99 and 199 give
    // "btn-reinforce-3", 19 gives "btn-reinforce-2".
    if (level % 100 == 99) return "btn-reinforce-3";
    if (level % 10 == 9) return "btn-reinforce-2";
    return "btn-reinforce";
}

float CostFill(int32_t level) {
    // Dividing by 9 rather than 10 makes the bar full at the last level before a step: level 13
    // gives a third, 19 gives 1, and 20 starts again at 0.
    return static_cast<float>(level % 10) / 9.0f;
}

int32_t LevelUpNumAt(int32_t level) {
    const ConfigData* config = SavedRecordOrNull<ConfigData>(SaveRecordSlot::config);
    // The record can be absent, and one level per press is then the fallback.
    return config ? config->CalcLevelUpNum(level) : 1;
}

std::string LevelText(int32_t level) {
    return hud::Localized("lv") + std::to_string(level);
}

// The font size follows the rectangle's height, so a 32 high text gets 19.2; callers that need
// another size or colour set it afterwards.
engine::Text* ListText(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                       engine::Vector2 at, engine::Vector2 size, engine::TextAnchor align) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, size);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(size.y * 0.6f);
    text->SetColor(kListWhite);
    text->SetAlignment(align);
    // Texts lie on top of buttons, so they must not catch the presses meant for what is beneath
    // them.
    text->SetRaycastTarget(false);
    return text;
}

ListView MakeListView(engine::GameObject* panel, const std::string& prefix) {
    auto* viewport = engine::GameObject::Create(prefix + "Viewport", panel->transform());
    auto* viewRect = viewport->AddComponent<engine::RectTransform>();
    viewRect->SetAnchorMin({0, 0});
    viewRect->SetAnchorMax({1, 1});
    // With the anchors at opposite corners, a zero size delta makes the viewport exactly as large
    // as the panel, and it follows the panel's size.
    viewRect->SetSizeDelta({0, 0});
    viewport->AddComponent<engine::RectMask2D>();
    auto* contentObject = engine::GameObject::Create(prefix + "Content", viewport->transform());
    // The content hangs from the top centre with no height yet; LayOutListRows gives it one, and
    // until then there is nothing to scroll.
    auto* contentRect = hud::AnchoredRect(contentObject, {0.5f, 1}, {0, 0}, {700, 0});
    ListView view;
    view.scrollRect = panel->AddComponent<engine::ScrollRect>();
    view.scrollRect->SetContent(contentRect);
    view.scrollRect->SetViewport(viewRect);
    view.scrollRect->SetHorizontal(false);
    view.scrollRect->SetVertical(true);
    view.scrollRect->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    view.content = contentObject->transform();
    return view;
}

engine::GameObject* MakeListRow(const std::string& name, engine::Transform* content, int32_t slot) {
    auto* row = engine::GameObject::Create(name, content);
    // Slot 0 stands 8 below the top and each further slot 58 lower, so slot 2 is at -124. With
    // rows 52 high this leaves 6 between neighbours. LayOutListRows uses the same formula, so the
    // two must change together.
    hud::AnchoredRect(row, {0.5f, 1}, {0, -8 - kListRowStep * static_cast<float>(slot)},
                      {680, kListRowHeight});
    row->AddComponent<engine::Image>()->SetColor(kListRowColour);
    return row;
}

// Positions count only the rows shown, in the order of the vector. With three rows and the middle
// one hidden, the others go to -8 and -66 and the content becomes 124 high. With none shown the
// height is 8.
void LayOutListRows(engine::Transform* content, const std::vector<engine::GameObject*>& rows) {
    int32_t shown = 0;
    for (engine::GameObject* row : rows) {
        // The row's own active flag is asked, which lets the layout be done while the panel around
        // it is hidden.
        if (!row || !row->activeSelf()) continue;
        if (auto* rt = row->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition({0, -8 - kListRowStep * static_cast<float>(shown)});
        ++shown;
    }
    if (auto* rt = content ? content->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
        rt->SetSizeDelta({rt->sizeDelta().x, 8 + kListRowStep * static_cast<float>(shown)});
}

engine::Image* ListImage(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                         engine::Vector2 at, engine::Vector2 size, engine::Color colour) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, size);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
}

// Only the attack gets an icon object; for other types the panel's icon is not set here. The
// icon's picture is not chosen here either, only its place.
StatusPanel* MakeRowStatus(const std::string& name, engine::Transform* parent,
                           engine::Vector2 anchor, engine::Vector2 at, float width, float fontSize,
                           ParameterType type) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, {width, 24});
    auto* panel = go->AddComponent<StatusPanel>();
    panel->parameterType = type;
    panel->valueText = ListText(name + "Text", go->transform(), {0, 0.5f}, {0, 0}, {width, 24},
                                engine::TextAnchor::MiddleLeft);
    // Replaces the size ListText derived from the height of 24.
    panel->valueText->SetFontSize(fontSize);
    // The attack's value carries its mark: a blade, or a cross for a healer.
    if (type == ParameterType::Atk) {
        auto* iconObject = engine::GameObject::Create(name + "Icon", go->transform());
        hud::AnchoredRect(iconObject, {0, 0.5f}, {0, 0}, {20, 20});
        panel->icon = iconObject->AddComponent<engine::Image>();
        panel->icon->SetRaycastTarget(false);
        // Moves the value past the 20 wide icon, with 2 to spare.
        if (auto* rt = panel->valueText->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition({22, 0});
    }
    return panel;
}

// Children are created from back to front: fill, label, price, badge and then the dark cover,
// which has to come last to lie over the rest. Each of them ignores raycasts or leaves that to its
// images and texts, so presses reach the button's own image.
CostButton* MakeRowCostButton(const std::string& name, engine::Transform* row, engine::Vector2 at,
                              engine::Vector2 size) {
    auto* costObject = engine::GameObject::Create(name, row);
    hud::AnchoredRect(costObject, {1, 0.5f}, at, size);
    auto* costImage = costObject->AddComponent<engine::Image>();
    costImage->SetColor(kListWhite);
    // Held, it buys again and again while its panel ticks it.
    auto* cost = CostButton::AddTo(costObject, costImage);
    // The step's fill along the lower edge.
    auto* fillObject = engine::GameObject::Create(name + "Fill", costObject->transform());
    hud::AnchoredRect(fillObject, {0.5f, 0}, {0, 3}, {size.x - 12, 5});
    cost->fill = fillObject->AddComponent<engine::Image>();
    cost->fill->SetColor(kListFill);
    // The fill amount only has an effect on an image of the Filled type, and the horizontal method
    // makes it grow sideways.
    cost->fill->SetType(engine::Image::Type::Filled);
    cost->fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    cost->fill->SetFillAmount(0);
    cost->fill->SetRaycastTarget(false);
    cost->text = ListText(name + "Text", costObject->transform(), {0.5f, 1}, {0, -2},
                          {size.x - 8, size.y * 0.42f}, engine::TextAnchor::MiddleCenter);
    // The price: the currency's icon and the amount.
    auto* price = engine::GameObject::Create(name + "Price", costObject->transform());
    // The price's parts are sized from the button's height, so a button 50 high gets an icon of 21
    // and an amount 23 high.
    hud::AnchoredRect(price, {0.5f, 0}, {0, 6}, {size.x - 8, size.y * 0.46f});
    cost->currencyUI = price->AddComponent<CurrencyUI>();
    auto* icon = engine::GameObject::Create(name + "PriceIcon", price->transform());
    hud::AnchoredRect(icon, {0, 0.5f}, {4, 0}, {size.y * 0.42f, size.y * 0.42f});
    cost->currencyUI->iconImage = icon->AddComponent<engine::Image>();
    cost->currencyUI->iconImage->SetRaycastTarget(false);
    cost->currencyUI->valueText =
        ListText(name + "PriceText", price->transform(), {0.5f, 0.5f}, {10, 0},
                 {size.x - 40, size.y * 0.46f}, engine::TextAnchor::MiddleCenter);
    // The small badge of a first purchase, at the upper right corner.
    auto* badgeObject = engine::GameObject::Create(name + "Badge", costObject->transform());
    hud::AnchoredRect(badgeObject, {1, 1}, {4, 4}, {20, 20});
    auto* badgeIcon = badgeObject->AddComponent<engine::Image>();
    // The icon starts with the same picture as the first entry of the switcher's list.
    badgeIcon->SetSprite(SpriteLoader::Load("ui/badge-new"));
    badgeIcon->SetRaycastTarget(false);
    cost->badgeSwitcher = badgeObject->AddComponent<BadgeSwitcher>();
    cost->badgeSwitcher->icon = badgeIcon;
    cost->badgeSwitcher->badgeSprs = {SpriteLoader::Load("ui/badge-new"),
                                      SpriteLoader::Load("ui/badge-info"),
                                      SpriteLoader::Load("ui/badge-ok")};
    cost->badge = badgeObject;
    badgeObject->SetActive(false);
    // Over the button (and its texts) while it cannot be pressed.
    auto* dark = engine::GameObject::Create(name + "Dark", costObject->transform());
    hud::AnchoredRect(dark, {0.5f, 0.5f}, {0, 0}, size);
    // The button holds the cover it darkens itself with; it starts hidden, as a new button is not
    // yet blocked.
    cost->button->dark = dark->AddComponent<engine::Image>();
    cost->button->dark->SetColor(kListCostDark);
    cost->button->dark->SetRaycastTarget(false);
    dark->SetActive(false);
    return cost;
}

engine::GameObject* MakeRowLock(const std::string& name, engine::Transform* row, engine::Vector2 at,
                                engine::Text** text, float textWidth) {
    auto* lock = engine::GameObject::Create(name, row);
    hud::AnchoredRect(lock, {0, 0.5f}, at, {36, 36});
    auto* lockImage = lock->AddComponent<engine::Image>();
    lockImage->SetSprite(SpriteLoader::Load("ui/lock"));
    lockImage->SetRaycastTarget(false);
    // The condition text is a child of the padlock, so hiding or showing the padlock takes the
    // text with it. It starts at 40, just past the 36 wide picture.
    engine::Text* lockText = ListText(name + "Text", lock->transform(), {0, 0.5f}, {40, 0},
                                      {textWidth, 32}, engine::TextAnchor::MiddleLeft);
    lockText->SetColor(kListLockText);
    // The out parameter is optional: a caller that never changes the condition text may pass null.
    if (text) *text = lockText;
    lock->SetActive(false);
    return lock;
}

}  // namespace solvane
