#pragma once
// One-time tutorial guides over buttons, keyed by a tutorial flag of the player record: shown
// only while the flag is off, at most one per flag at a time, and ended by the feature the guide
// points at (usually setting the flag, so the guide never comes back). The use-case registry holds
// it; its bodies and the guide views live with the soldiers and the HUD
// (soldiers/UseCase_ViewTapGuide.cpp, ui/WorldView.h), so a caller that makes a guide of its own
// view type includes those.
#include <cstdint>
#include <map>
#include <string>

#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/ui/RectTransform.h"
#include "save/FlagType.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace solvane {

class Main;
class TapGuideUI;
class TapGuideUIBase;

class UseCase_ViewTapGuide {
public:
    static constexpr int kSortingOrder = 150;

    Main* main = nullptr;
    engine::Template defaultTapGuideUI;  // the finger guide
    engine::Template arrowTapGuideUI;    // the arrow guide
    // The root UI's canvas and the camera it draws with (taken from main unless set).
    engine::Canvas* rootCanvas = nullptr;
    engine::Camera* uiCamera = nullptr;

    void Setup(Main* m);
    // The guide made from the template over the target, or none when it was not needed.
    template <class T>
    T* ShowIfNeed(FlagType flagType, engine::RectTransform* target, const engine::Template& tmpl) {
        if (!NeedsGuide(flagType) || !target || !tmpl) return nullptr;
        T* guide = engine::Object::Instantiate<T>(tmpl, target->transform());
        if (!guide) return nullptr;
        Place(flagType, *guide, *target);
        return guide;
    }
    // The finger guide made from the default template.
    TapGuideUI* ShowIfNeed(FlagType flagType, engine::RectTransform* target);
    void HideIfNeed(FlagType flagType, bool setFlag);
    bool IsShowing(FlagType flagType) const;
    static std::string CaptionKey(FlagType flagType);

private:
    bool NeedsGuide(FlagType flagType);
    void Place(FlagType flagType, TapGuideUIBase& guide, engine::RectTransform& target);

    std::map<int32_t, bool> cacheFlag_;
    std::map<int32_t, engine::WeakRef<TapGuideUIBase>> cacheComponent_;
};

}  // namespace solvane
