/*
 * Keeps a list of options with one chosen index, and builds the open list from new UI objects at
 * each opening. Show puts a blocker under the root canvas and a list under the control; a click on
 * the blocker or a row comes back through DropdownItem to OnItemClicked, which closes both and,
 * for a row, sets the value. Set clamps and stores the value and updates the caption before it
 * tells the listeners.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

// A row of the open list, or the blocker behind it (index -1): a click reports to the owner.
class DropdownItem : public UIBehaviour, public IPointerClickHandler {
public:
    // Weak, so the row does not keep its dropdown alive.
    WeakRef<Dropdown> owner;
    int index = -1;
    void OnPointerClick(PointerEventData& e) override {
        if (e.button != PointerButton::Left) return;
        // Keep this call last: it asks for the destruction of the list this row belongs to.
        if (Dropdown* d = owner.get()) d->OnItemClicked(index);
    }
};

namespace {

// Over everything else the control's canvas draws.
constexpr std::int32_t kListSorting = 30000;

// Reuses a RectTransform the object already has, so a second one is not added.
RectTransform* AddRect(GameObject* go) {
    auto* rt = go->GetComponent<RectTransform>();
    return rt ? rt : go->AddComponent<RectTransform>();
}

}  // namespace

void Dropdown::ClearOptions() {
    // The open rows carry indices into the old options, so they must go before the options do.
    Hide();
    options_.clear();
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    // The inner max keeps the upper bound at 0 for an empty list, since clamp needs low <= high.
    // With value 3 and two options the value becomes 1; listeners are not told.
    value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    const int n = static_cast<int>(options_.size());
    // Clamped before the comparison, so a request out of range can count as no change: with three
    // options and value 2, Set(9) gives 2 and notifies nobody.
    v = n == 0 ? 0 : std::clamp(v, 0, n - 1);
    if (v == value_) {
        RefreshShownValue();
        return;
    }
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::SetCaptionText(Text* t) {
    caption_ = t;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* t = caption_.get();
    if (!t) return;
    const auto i = static_cast<std::size_t>(value_);
    // With no options even index 0 is out of range, and the caption goes blank.
    t->SetText(i < options_.size() ? options_[i] : std::string());
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded() || options_.empty() || !IsActive()) return;
    auto* own = GetComponent<RectTransform>();
    if (!own) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;

    // The blocker fills the root canvas: a tap outside the list closes it.
    if (root) {
        GameObject* blocker = GameObject::Create("Blocker", root->transform());
        RectTransform* rt = AddRect(blocker);
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        auto* layer = blocker->AddComponent<Canvas>();
        // Sorts at 29999, one below the list, so rows win over the blocker where they overlap. Its
        // item keeps index -1, which closes without choosing.
        layer->SetOverrideSorting(true);
        layer->SetSortingOrder(kListSorting - 1);
        blocker->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0));
        auto* item = blocker->AddComponent<DropdownItem>();
        item->owner = this;
        blocker_ = blocker;
    }

    GameObject* list = GameObject::Create("DropdownList", transform());
    list_ = list;
    RectTransform* lrt = AddRect(list);
    // Five options at the default row height of 60 make a list 300 high. The anchors follow the
    // control's bottom edge and the pivot is the list's top, so it hangs below the control.
    const float height = itemHeight_ * static_cast<float>(options_.size());
    lrt->SetAnchorMin({0, 0});
    lrt->SetAnchorMax({1, 0});
    lrt->SetPivot({0.5f, 1});
    lrt->SetSizeDelta({0, height});
    lrt->SetAnchoredPosition({0, 0});
    auto* layer = list->AddComponent<Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kListSorting);
    list->AddComponent<Image>()->SetColor(Color(0.15f, 0.15f, 0.2f, 0.98f));
    Text* caption = caption_.get();
    for (std::size_t i = 0; i < options_.size(); ++i) {
        GameObject* row = GameObject::Create("DropdownItem" + std::to_string(i), list->transform());
        RectTransform* rrt = AddRect(row);
        rrt->SetAnchorMin({0, 1});
        rrt->SetAnchorMax({1, 1});
        rrt->SetPivot({0.5f, 1});
        rrt->SetSizeDelta({0, itemHeight_});
        // Rows stack downwards from the top edge: at height 60, row 2 sits at -120.
        rrt->SetAnchoredPosition({0, -itemHeight_ * static_cast<float>(i)});
        const bool chosen = static_cast<int>(i) == value_;
        row->AddComponent<Image>()->SetColor(chosen ? Color(0.3f, 0.35f, 0.5f, 1)
                                                    : Color(0.2f, 0.2f, 0.26f, 1));
        auto* item = row->AddComponent<DropdownItem>();
        item->owner = this;
        item->index = static_cast<int>(i);
        GameObject* label = GameObject::Create("DropdownItemLabel", row->transform());
        RectTransform* trt = AddRect(label);
        trt->SetAnchorMin({0, 0});
        trt->SetAnchorMax({1, 1});
        trt->SetSizeDelta({-16, 0});
        auto* text = label->AddComponent<Text>();
        if (caption) {
            text->SetFont(caption->font());
            text->SetFontSize(caption->fontSize());
            text->SetColor(caption->color());
        } else {
            text->SetColor(Color::white());
        }
        text->SetAlignment(TextAnchor::MiddleLeft);
        // The row's image takes the hits, not its label.
        text->SetRaycastTarget(false);
        text->SetText(options_[i]);
    }
}

// Does nothing when the list is closed. The references are cleared at once, so IsExpanded is false
// as soon as this returns.
void Dropdown::Hide() {
    if (GameObject* list = list_.get()) Object::Destroy(list);
    if (GameObject* blocker = blocker_.get()) Object::Destroy(blocker);
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::OnItemClicked(int index) {
    // Closed before the value changes, so a listener that calls Show opens a new list that stays
    // open.
    Hide();
    if (index >= 0) SetValue(index);
}

void Dropdown::OnDisable() {
    // The blocker sits under the root canvas, not under this control, so it has to be removed
    // explicitly.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() {
    Hide();
}

}  // namespace engine
