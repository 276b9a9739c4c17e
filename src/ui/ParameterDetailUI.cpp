/*
 * Shows one shared tooltip beside whichever element asks for it. The typed UpdateUI overloads turn
 * a value into text and pass it to the string overload, which moves the tooltip under the target,
 * toggles it for a repeated selectable and sizes the plate to the text. Update closes it when a
 * touch ends elsewhere, and Hide returns it to its root parent. currentSelectable links the three:
 * it names the element that opened the tooltip and is cleared on closing.
 */
#include "ui/ParameterDetailUI.h"

#include "app/UIManager.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

// Without a localization manager the key itself is shown, so the tooltip is not blank.
std::string Localized(const std::string& key) {
    auto* local = Mgr::LocalOrNull();
    return local ? local->Get(key) : key;
}

// The background reaches this far past the text on each axis.
constexpr float kTextPadding = 20;
constexpr float kBackY = -20;
// Used only for isSelf tooltips that are not ability displays; the others are centred at x 0.
constexpr float kSelfBackX = 40;
constexpr engine::Color kBackColour{0.05f, 0.05f, 0.08f, 0.92f};
constexpr engine::Color kTextColour{1, 1, 1, 1};
constexpr int kTextSize = 22;

}  // namespace

void ParameterDetailUI::UpdateUI(engine::Transform* detailTran, ParameterType parameterType,
                                 engine::Selectable* obj) {
    UpdateUI(detailTran, ParameterTypeExtensions::LocalizedName(parameterType), false, false, obj);
}
// isSelf matters twice here: it selects the description and, unless isAbilityDisp is set, shifts
// the plate sideways.
void ParameterDetailUI::UpdateUI(engine::Transform* detailTran, AttrType attrType, bool isSelf,
                                 bool isAbilityDisp, engine::Selectable* obj) {
    UpdateUI(detailTran, AttrTypeExtensions::LocalizedDesc(attrType, isSelf), isSelf, isAbilityDisp,
             obj);
}
void ParameterDetailUI::UpdateUI(engine::Transform* detailTran, FighterType fighterType,
                                 engine::Selectable* obj) {
    UpdateUI(detailTran, FighterExtensions::LocalizedName(fighterType), false, false, obj);
}
// This type supplies a key instead of finished text, so it goes through Localized first.
void ParameterDetailUI::UpdateUI(engine::Transform* detailTran, BattleStatusType statusType,
                                 engine::Selectable* obj) {
    UpdateUI(detailTran, Localized(BattleStatusTypeExtensions::ToLocalKey(statusType)), false,
             false, obj);
}
void ParameterDetailUI::UpdateUI(engine::Transform* detailTran, CurrencyType currencyType,
                                 engine::Selectable* obj) {
    UpdateUI(detailTran, Localized(CurrencyTypeExtensions::ToLocalKey(currencyType)), false, false,
             obj);
}
void ParameterDetailUI::UpdateUI(engine::Transform* detailTran, RecruitHumanType humanType,
                                 engine::Selectable* obj) {
    UpdateUI(detailTran, RecruitHumanTypeExtensions::LocalizedName(humanType), false, false, obj);
}

void ParameterDetailUI::UpdateUI(engine::Transform* detailTran, const std::string& text,
                                 bool isSelf, bool isAbilityDisp, engine::Selectable* obj) {
    engine::Transform* t = transform();
    // A null detailTran leaves the tooltip under its present parent; the position is reset either
    // way.
    if (detailTran) t->SetParent(detailTran, false);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    // A second request from the same element closes the tooltip. A null obj never matches, so such
    // callers cannot toggle it, and a different element takes it over without a Hide in between.
    if (obj != nullptr && obj == currentSelectable) {
        Hide();
        return;
    }
    currentSelectable = obj;
    if (detailText) detailText->SetText(text);
    isShowing = true;
    gameObject()->SetActive(true);
    // Without a plate or a text the tooltip still counts as showing; only the layout is skipped.
    if (!back || !detailText) return;
    // Measured after SetText, since the preferred size depends on the new text. With mergin at 0,
    // a text of 180 by 30 gives a plate of 200 by 50.
    const float width = detailText->preferredWidth() + kTextPadding + mergin;
    const float height = detailText->preferredHeight() + kTextPadding;
    if (auto* rect = back->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({width, height});
    // Subtracting half the width keeps x plus half the width at 40 for any text length: a width of
    // 200 gives x = -60, and a width of 100 gives -10.
    const float x = isSelf && !isAbilityDisp ? kSelfBackX - width / 2 : 0;
    back->transform()->SetLocalPosition({x, kBackY, 0});
}

void ParameterDetailUI::Hide() {
    // Cleared so that the next request from the same element opens the tooltip instead of being
    // taken for a toggle.
    currentSelectable = nullptr;
    gameObject()->SetActive(false);
    // Goes back under rootParent so that the hidden tooltip does not remain a child of the element
    // it was shown on.
    transform()->SetParent(rootParent, false);
    isShowing = false;
}

void ParameterDetailUI::Update() {
    if (!isShowing) return;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        // Reacts to the lift of a finger, so a touch still held or moving leaves the tooltip open.
        if (engine::Input::GetTouch(i).phase != engine::TouchPhase::Ended) continue;
        engine::GameObject* selected = nullptr;
        if (auto* ui = Mgr::UIOrNull()) selected = ui->currentSelectedSceneObject();
        // A touch that ends on the opening element is left to UpdateUI. If the tooltip were closed
        // here first, UpdateUI would find no match and open it again. A tooltip opened with a null
        // selectable closes on any ended touch.
        if (!selected || !currentSelectable || selected != currentSelectable->gameObject()) {
            Hide();
            return;
        }
    }
}

ParameterDetailUI* BuildParameterDetailUI(engine::Transform* root) {
    auto* go = engine::GameObject::Create("ParameterDetailUI", root);
    hud::AnchoredRect(go, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* tooltip = go->AddComponent<ParameterDetailUI>();
    // Has to be set before the first Hide, which moves the tooltip to this parent.
    tooltip->rootParent = root;
    // The plate hangs from its top edge; the text fills it. Neither takes a touch, so a tap
    // reaches whatever lies under the tooltip (and closes it).
    auto* backObject = engine::GameObject::Create("ParameterDetailBack", go->transform());
    // The size given here is provisional, as UpdateUI replaces it from the measured text.
    hud::AnchoredRect(backObject, {0.5f, 1}, {0, 0}, {120, 48});
    tooltip->back = backObject->AddComponent<engine::Image>();
    tooltip->back->SetColor(kBackColour);
    tooltip->back->SetRaycastTarget(false);
    auto* textObject = engine::GameObject::Create("ParameterDetailText", backObject->transform());
    auto* textRect = textObject->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the text rectangle follow the plate,
    // so UpdateUI resizes the plate alone.
    textRect->SetAnchorMin({0, 0});
    textRect->SetAnchorMax({1, 1});
    textRect->SetSizeDelta({0, 0});
    tooltip->detailText = textObject->AddComponent<engine::Text>();
    tooltip->detailText->SetFontSize(kTextSize);
    tooltip->detailText->SetColor(kTextColour);
    tooltip->detailText->SetAlignment(engine::TextAnchor::MiddleCenter);
    tooltip->detailText->SetRaycastTarget(false);
    // Starts inactive; UpdateUI switches the object on when there is something to show.
    go->SetActive(false);
    return tooltip;
}

}  // namespace solvane
