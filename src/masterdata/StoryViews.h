#pragma once
// What the story and talk tables need of the subsystems above them: the character views of the
// talk screens (owned by the story subsystem), the loading of their templates (the app core's
// resource manager), the story conditions and the login bonus state of a talk menu's badge.
// Each is a narrow interface the owning subsystem implements; with nothing registered a view
// loads as none.
#include <string>

#include "engine/Math.h"
#include "masterdata/types/FaceType.h"

namespace engine {
class Transform;
}

namespace solvane {

// IStoryCharaView: the view component found on a story character's template (a loaded template
// answers only Instantiate; the copies it makes are the portraits shown).
class IStoryCharaView {
public:
    virtual ~IStoryCharaView() = default;
    // Active, with that face of the ordinary set where the portrait has faces.
    virtual void Show(FaceType faceType) = 0;
    virtual void Hide() = 0;
    // A copy of this template under the parent.
    virtual IStoryCharaView* Instantiate(engine::Transform* parent) = 0;
    virtual void Destroy() = 0;
    virtual void Play(FaceType faceType, AdditionalFaceType group) = 0;
    // Moves the mouth for that many seconds (0 or less: until the next face or line).
    virtual void PlayTalk(float seconds) = 0;
    // "en": 12 non-blank characters a second; else 6 characters a second; at most 3 s.
    virtual float CalcTalkSeconds(const std::string& text, const std::string& langCode) = 0;
    virtual void PlayCloseEye() = 0;
    virtual void PlayOpenEye() = 0;
    virtual void PlayTears() = 0;
    virtual void StopTears() = 0;
    virtual void PlayFadingParticle() = 0;
    virtual void StopFadingParticle() = 0;
    virtual void SetLocalPosition(engine::Vector3 position) = 0;
    virtual void SetScale(float scale) = 0;
    virtual void SetSortingOrder(int sortNo) = 0;
};

// The component a character's template carries, by its template type.
enum class StoryCharaViewKind { StoryCharaView, StoryCharaViewBase, StoryCharaViewDevil };

// ResourceManager.LoadTemplate followed by the look-up of the view component: none when the
// template is missing (the loader logs it) or has no such component.
class IStoryCharaViewLoader {
public:
    virtual ~IStoryCharaViewLoader() = default;
    virtual IStoryCharaView* LoadView(const std::string& path, StoryCharaViewKind kind) = 0;
};

class StoryCharaViews {
public:
    // The loader in use (not owned), or none.
    static IStoryCharaViewLoader* Loader();
    static void SetLoader(IStoryCharaViewLoader* loader);
};

// The context of one story run, which a condition is checked in (owned by the story subsystem,
// story/Ev.h).
class EvEnvironment;

// EvCond: one story condition (the conditions are the story subsystem's, story/Conditions.h).
class EvCond {
public:
    virtual ~EvCond() = default;
    virtual bool Check(const EvEnvironment* env) const = 0;
};

// The part of the main object a talk menu's badge asks: whether the daily login bonus can be
// received now.
class ILoginBonusState {
public:
    virtual ~ILoginBonusState() = default;
    virtual bool CanReceiveLoginBonus() const = 0;
};

}  // namespace solvane
