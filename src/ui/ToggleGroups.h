#pragma once
// Tab rows beyond the plain MyToggleGroup: one with a badge per tab, and one with a selection
// bar that slides under the chosen tab and a highlighted label.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Badges.h"
#include "ui/MyButton.h"

namespace solvane {

class MyBadgedToggleGroup : public MyToggleGroup {
public:
    std::vector<BadgeSwitcher*> badgedToggles;  // one per tab
    std::vector<bool> hasBadges;                // one per tab

    // Every badge hidden and forgotten, then the group opens on firstActiveIndex.
    void Setup();
    void ShowBadge(std::int32_t index, BadgeSwitcher::BadgeType badgeType);
    void HideBadge(std::int32_t index);
    bool HasBadge(std::int32_t index) const;
};

class AnimatedToggleGroup : public engine::Behaviour {
public:
    static constexpr float BarMoveSecs = 0.16f;

    std::vector<MyButton*> toggles;
    std::vector<engine::Text*> texts;  // one label per tab
    engine::Image* bar = nullptr;
    engine::Tween tween;
    std::int32_t selectedIndex = 0;
    std::function<void(std::int32_t)> OnToggled;

    // The screen calls it from its tabs' click listeners.
    void OnClick(std::int32_t i);
};

}  // namespace solvane
