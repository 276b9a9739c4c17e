/*
 * Drives two kinds of tab row: one keeps a remembered flag beside each tab's badge, the other
 * slides a bar and recolours labels on a click. Widgets are looked up by index through a
 * bounds-checked helper, so an index outside the list or an empty slot is ignored.
 */
#include "ui/ToggleGroups.h"

#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"

namespace solvane {

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kSelectedYellow = engine::Color::yellow();

template <class T>
T* At(const std::vector<T*>& items, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return nullptr;
    return items[static_cast<std::size_t>(index)];
}

}  // namespace

void MyBadgedToggleGroup::Setup() {
    hasBadges.assign(badgedToggles.size(), false);
    for (BadgeSwitcher* badge : badgedToggles)
        if (badge) badge->HideBadge();
    MyToggleGroup::Setup(0);
}

// The flags get their size in Setup, so before it the size test fails and the call does nothing,
// even with a valid badge.
void MyBadgedToggleGroup::ShowBadge(std::int32_t index, BadgeSwitcher::BadgeType badgeType) {
    BadgeSwitcher* badge = At(badgedToggles, index);
    if (!badge || static_cast<std::size_t>(index) >= hasBadges.size()) return;
    hasBadges[static_cast<std::size_t>(index)] = true;
    badge->ShowBadge(badgeType);
}

void MyBadgedToggleGroup::HideBadge(std::int32_t index) {
    BadgeSwitcher* badge = At(badgedToggles, index);
    if (!badge || static_cast<std::size_t>(index) >= hasBadges.size()) return;
    hasBadges[static_cast<std::size_t>(index)] = false;
    badge->HideBadge();
}

bool MyBadgedToggleGroup::HasBadge(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= hasBadges.size()) return false;
    return hasBadges[static_cast<std::size_t>(index)];
}

void AnimatedToggleGroup::OnClick(std::int32_t i) {
    MyButton* toggle = At(toggles, i);
    if (!toggle) return;
    // The running slide ends first, or two tweens would pull the bar to different tabs after quick
    // taps.
    tween.Kill();
    if (bar)
        tween = engine::TweenTo::MoveX(bar->transform(), toggle->transform()->position().x,
                                       BarMoveSecs);
    // White comes before yellow, so a tap on the tab already selected still leaves its label
    // yellow.
    if (engine::Text* previous = At(texts, selectedIndex)) previous->SetColor(kWhite);
    if (engine::Text* label = At(texts, i)) label->SetColor(kSelectedYellow);
    selectedIndex = i;
    if (OnToggled) OnToggled(i);
}

}  // namespace solvane
