/*
 * Shows a tap guide beside a screen element until its tutorial flag is set, with at most one
 * registered guide per flag. NeedsGuide answers whether one is due, Place positions, registers and
 * starts it, and HideIfNeed stops it and can record the flag as done. The methods share two maps
 * keyed by the flag's number: a copy of the saved flags and the registered guides.
 */
#include "soldiers/UseCase_ViewTapGuide.h"

#include "app/Main.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "foundation/GenericUtils.h"
#include "save/PlayData.h"
#include "ui/HudCommon.h"
#include "ui/HudRoot.h"

namespace solvane {

void UseCase_ViewTapGuide::Setup(Main* m) {
    main = m;
    if (!m) return;
    if (!uiCamera) uiCamera = m->mainCam;
    if (!rootCanvas)
        if (auto* root = dynamic_cast<HudRoot*>(m->ui)) rootCanvas = root->canvas();
}

TapGuideUI* UseCase_ViewTapGuide::ShowIfNeed(FlagType flagType, engine::RectTransform* target) {
    return ShowIfNeed<TapGuideUI>(flagType, target, defaultTapGuideUI);
}

std::string UseCase_ViewTapGuide::CaptionKey(FlagType flagType) {
    return "tap-guide-" + FlagTypeName(flagType);
}

// The save is read once per flag and the copy is used afterwards. Finish a guide through
// HideIfNeed with setFlag, which updates both the save and the copy.
bool UseCase_ViewTapGuide::NeedsGuide(FlagType flagType) {
    const auto key = static_cast<int32_t>(flagType);
    if (!cacheFlag_.contains(key)) {
        PlayData* play = hud::CurrentPlay();
        cacheFlag_[key] = play && play->flag.IsTrue(flagType);
    }
    return !cacheFlag_[key] && !cacheComponent_.contains(key);
}

void UseCase_ViewTapGuide::Place(FlagType flagType, TapGuideUIBase& guide,
                                 engine::RectTransform& target) {
    auto* canvas = guide.GetComponent<engine::Canvas>();
    if (!canvas) canvas = guide.gameObject()->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);
    canvas->SetSortingLayerName("UI");

    // Without a root canvas both values stay zero, and the guide still plays, placed from those
    // zeros.
    engine::Vector2 targetPos{};
    engine::Rect canvasRect{};
    if (rootCanvas) {
        if (uiCamera)
            targetPos = GenericUtils::ToCanvasPosition(target.transform()->position(), *uiCamera,
                                                       *rootCanvas);
        if (auto* rect = rootCanvas->GetComponent<engine::RectTransform>())
            canvasRect = rect->rect();
    }
    cacheComponent_[static_cast<int32_t>(flagType)] = &guide;
    guide.SetText(hud::Localized(CaptionKey(flagType)));
    guide.SetTextPosition(canvasRect, targetPos);
    guide.Play();
}

void UseCase_ViewTapGuide::HideIfNeed(FlagType flagType, bool setFlag) {
    const auto key = static_cast<int32_t>(flagType);
    if (setFlag) {
        // Saves only when the flag was still off, so repeated calls cause no further writes.
        if (PlayData* play = hud::CurrentPlay(); play && play->flag.IsFalse(flagType)) {
            play->flag.SetOn(flagType);
            play->Save(false);
        }
        cacheFlag_[key] = true;
    }
    auto found = cacheComponent_.find(key);
    if (found == cacheComponent_.end()) return;
    // A guide destroyed together with its target stays registered: its flag keeps counting as
    // showing, so no new guide is made for it while the game runs.
    TapGuideUIBase* guide = found->second.get();
    if (!guide) return;
    // Unregistered before it is stopped, so IsShowing turns false at once. If the flag was not
    // set, NeedsGuide can then ask for a new guide.
    cacheComponent_.erase(found);
    guide->Stop().Forget();
}

bool UseCase_ViewTapGuide::IsShowing(FlagType flagType) const {
    return cacheComponent_.contains(static_cast<int32_t>(flagType));
}

}  // namespace solvane
