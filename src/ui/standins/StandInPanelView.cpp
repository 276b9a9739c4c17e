/*
 * Shows a titled panel with a body text and up to three buttons, built once and refilled on every
 * Show. Show first calls Build, which gives up without a window or a HUD root, and then nothing is
 * shown. The actions sit in `presses_`, parallel to `buttons_`, and each button looks its action
 * up by position when pressed, so Show and Hide swap actions without touching the listeners. The
 * scene objects are held by weak references, so a panel destroyed with its scene is built anew.
 */
#include "ui/standins/StandInPanelView.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "app/GameDisplay.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/HudCommon.h"
#include "ui/HudRoot.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

// Show drops any buttons past this count. Three of them with their gaps take 3 * 190 + 2 * 16 =
// 602, which fits the panel's width of 640.
constexpr int kButtons = 3;
constexpr engine::Vector2 kPanelSize{640, 560};
constexpr engine::Vector2 kButtonSize{190, 72};
constexpr engine::Color kShade{0, 0, 0, 0.55f};
constexpr engine::Color kPanel{0.12f, 0.13f, 0.2f, 0.97f};
constexpr engine::Color kButton{0.25f, 0.45f, 0.75f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kTitle{1, 0.85f, 0.4f, 1};
// Over the HUD, the menus and the banners.
constexpr int kSortingOrder = 80;

engine::Text* AddText(engine::GameObject* go, float size, engine::TextAnchor align,
                      engine::Color colour) {
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(colour);
    text->SetAlignment(align);
    // Labels lie over their buttons and must not catch the press.
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace

StandInPanelView::~StandInPanelView() {
    // Its buttons call back into this view.
    if (engine::GameObject* panel = panel_.get()) engine::Object::Destroy(panel);
}

// True when a panel exists on return. A failed attempt leaves nothing behind, so the next Show
// simply tries again.
bool StandInPanelView::Build() {
    if (panel_.get()) return true;
    if (!GameDisplay::windowShown() || !HudRoot::Exists()) return false;
    HudRoot* root = HudRoot::Instance();
    // A full-screen shade (taking the taps meant for the lane unless told not to), with the panel
    // in its middle.
    auto* shade = engine::GameObject::Create(name_ + "Panel", root->transform());
    hud::AnchoredRect(shade, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    auto* canvas = shade->AddComponent<engine::Canvas>();
    // A nested canvas follows its parent's order unless it overrides sorting, so the order below
    // depends on this.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);
    auto* shadeImage = shade->AddComponent<engine::Image>();
    shadeImage->SetColor(kShade);
    shadeImage->SetRaycastTarget(shadeTakesTaps_);
    auto* box = engine::GameObject::Create(name_ + "Box", shade->transform());
    hud::AnchoredRect(box, {0.5f, 0.5f}, {0, 60}, kPanelSize);
    box->AddComponent<engine::Image>()->SetColor(kPanel);
    auto* title = engine::GameObject::Create(name_ + "Title", box->transform());
    hud::AnchoredRect(title, {0.5f, 1}, {0, -24}, {600, 64});
    title_ = AddText(title, 44, engine::TextAnchor::MiddleCenter, kTitle);
    auto* body = engine::GameObject::Create(name_ + "Body", box->transform());
    hud::AnchoredRect(body, {0.5f, 1}, {0, -104}, {580, 330});
    body_ = AddText(body, 30, engine::TextAnchor::UpperCenter, kWhite);
    // Clears entries left from a panel that is gone; otherwise the new buttons would land behind
    // the dead ones and no longer match `presses_` by index.
    buttons_.clear();
    presses_.assign(kButtons, nullptr);
    for (int i = 0; i < kButtons; ++i) {
        auto* go =
            engine::GameObject::Create(name_ + "Button" + std::to_string(i), box->transform());
        // All the buttons start in the same spot; Show spreads out the ones it uses.
        hud::AnchoredRect(go, {0.5f, 0}, {0, 28}, kButtonSize);
        go->AddComponent<engine::Image>()->SetColor(kButton);
        auto* button = go->AddComponent<MyButton>();
        const auto at = static_cast<std::size_t>(i);
        button->onClick.AddListener([this, at] {
            // The press may hide the panel or show another: run a copy.
            std::function<void()> press = at < presses_.size() ? presses_[at] : nullptr;
            if (press) press();
        });
        // The label has to stay the button's first child, since Show finds it with GetChild(0).
        auto* label = engine::GameObject::Create(name_ + "Button" + std::to_string(i) + "Label",
                                                 go->transform());
        hud::AnchoredRect(label, {0.5f, 0.5f}, {0, 0}, {180, 60});
        AddText(label, 28, engine::TextAnchor::MiddleCenter, kWhite);
        buttons_.emplace_back(go);
    }
    panel_ = shade;
    shade->SetActive(false);
    return true;
}

void StandInPanelView::Show(const std::string& titleKey, const std::string& body,
                            std::vector<Button> buttons) {
    if (!Build()) return;
    hud::SetText(title_.get(), hud::Localized(titleKey));
    hud::SetText(body_.get(), body);
    const std::size_t shownButtons = std::min<std::size_t>(buttons.size(), buttons_.size());
    // The shown buttons side by side, centred under the report.
    const float step = kButtonSize.x + 16;
    // Centre of the leftmost button. The step is 190 + 16 = 206, so two buttons stand at -103 and
    // 103, and three at -206, 0 and 206.
    const float left = -step * static_cast<float>(shownButtons - 1) / 2;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        engine::GameObject* go = buttons_[i].get();
        if (!go) continue;
        const bool used = i < shownButtons;
        go->SetActive(used);
        // Unused buttons lose their old action as well as being hidden. Only `press` is moved out,
        // so the label key is still there to read below.
        presses_[i] = used ? std::move(buttons[i].press) : nullptr;
        if (!used) continue;
        if (auto* rt = go->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition({left + step * static_cast<float>(i), 28});
        if (auto* label = go->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>())
            label->SetText(hud::Localized(buttons[i].labelKey));
    }
    // Activated last, so the panel appears with its new contents in place.
    if (engine::GameObject* panel = panel_.get()) panel->SetActive(true);
}

void StandInPanelView::Hide() {
    // Dropping the actions also releases whatever they captured; the next Show has to bring them
    // again.
    for (auto& press : presses_) press = nullptr;
    if (engine::GameObject* panel = panel_.get()) panel->SetActive(false);
}

bool StandInPanelView::shown() const {
    const engine::GameObject* panel = panel_.get();
    // Looks only at the panel's own flag, so an inactive parent does not make this false.
    return panel && panel->activeSelf();
}

}  // namespace solvane
