#pragma once
// What the story and talk tables need of the subsystems above them: the character views of the
// talk screens (owned by the story subsystem), the loading of their templates (the app core's
// resource manager), the story conditions and the login bonus state of a talk menu's badge.
// Each is a narrow interface the owning subsystem implements; with nothing registered a view
// loads as none.
#include <string>

namespace solvane {

// IStoryCharaView: the view component found on a story character's template.
class IStoryCharaView {
public:
    virtual ~IStoryCharaView() = default;
    virtual void SetScale(float scale) = 0;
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
