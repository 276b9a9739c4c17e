#pragma once
// The collection of the fallen giant's 31 body parts (artifacts 301501000 to 301501030): one icon
// per part in part order (a part not held looks disabled), the parts held drawn on the figure,
// and the completion rate; past 60 % the figure moves. It is filled anew on every showing; the
// icons made for the first showing are reused.
#include <array>
#include <string>
#include <vector>

#include "engine/Template.h"
#include "ui/OverlayUI.h"

namespace engine {
class Image;
class SortingGroup;
class Text;
class Transform;
class TweenAnimation;
}  // namespace engine

namespace solvane {

class ItemIconUI;

class DeadPartsCollectionUI : public OverlayUI {
public:
    static constexpr int kParts = 31;
    // The figure moves above this completion rate (percent).
    static constexpr double kAnimatedAbove = 60;

    // --- scene data ---
    engine::Text* completeRateTextUI = nullptr;
    engine::Transform* contentArea = nullptr;
    engine::Template itemIcon;
    std::array<engine::Image*, kParts> deadParts{};
    engine::SortingGroup* deadPartsSorting = nullptr;
    engine::TweenAnimation* animator = nullptr;

    // The icons in the content area, one per part once shown.
    std::vector<ItemIconUI*> icons;
    int ownedCount = 0;
    double rate = 0;

    std::string ScreenName() const override { return "DeadPartsCollectionUI"; }
    void OnBeforeShown() override { UpdateUI(); }
    void UpdateUI();

private:
    // What each icon was last set up as (-1: not yet, 0: not held, 1: held): an icon shown again
    // as it was is left alone, so a showing that changes nothing sets up nothing.
    std::array<signed char, kParts> iconShows_{};
    // The rate text's count and language when it was last written (-1: never).
    int textCount_ = -1;
    std::string textLanguage_;
};

// Builds the screen hidden under `parent` (the root UI; without one it is made undrawn; scene row
// "DeadPartsCollectionUI").
DeadPartsCollectionUI* BuildDeadPartsCollectionUI(engine::Transform* parent);

}  // namespace solvane
