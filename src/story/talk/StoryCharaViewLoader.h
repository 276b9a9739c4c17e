#pragma once
// Loads a story character's portrait template through the resource manager and answers the
// portrait component its kind names. A template is built once into an inactive copy kept for the
// process (built again if it was destroyed); the talk screens make their portraits from it
// (IStoryCharaView::Instantiate).
#include <string>
#include <unordered_map>

#include "engine/Object.h"
#include "masterdata/StoryViews.h"

namespace solvane {

class StoryCharaViewLoader : public IStoryCharaViewLoader {
public:
    // None, after the resource manager's error, when the template is missing; none, after an
    // error naming the template, when it carries no portrait of that kind.
    IStoryCharaView* LoadView(const std::string& path, StoryCharaViewKind kind) override;

private:
    std::unordered_map<std::string, engine::WeakRef<engine::GameObject>> loaded_;
};

}  // namespace solvane
