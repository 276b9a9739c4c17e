#pragma once
// Reads the story files: {"stories": [...], "sceneStories": [...]}, each story an object with the
// story record's field names, its condition and command trees nodes whose "class" names their
// class and whose other keys are that class's fields. The reader is strict: an unknown class or
// field, a value of the wrong type, a missing operand, an engine event call no one registered,
// or a left-out progress flag (it would silently mean the first one) stops it with an error
// naming the file, the story and the node.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "story/StoryAssets.h"
#include "story/commands/FlowCommands.h"

namespace solvane::events {

class TalkLibrary;

class StoryDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StoryReader {
public:
    // Nodes nested deeper than this are refused (no story is written so deep).
    static constexpr int MaxDepth = 64;

    // `calls`: the engine-event calls a story may name (none: a story naming one is refused).
    // `makeSceneStory` adds a scene story to the scene (none: a file with scene stories is
    // refused).
    StoryReader(std::string source, const StoryCalls* calls,
                std::function<EvBehaviour*()> makeSceneStory = {});

    // The stories of one document, appended in their order; throws StoryDataError.
    void Read(const engine::Json& doc, std::vector<std::shared_ptr<StoryAssets>>& stories,
              std::vector<EvBehaviour*>& sceneStories) const;
    // The talk data of one document, {"menus": {...}, "greetings": {...}, "talks": {...}},
    // added to `talks`; a name given twice, an empty greeting table or a bad row throws.
    void ReadTalks(const engine::Json& doc, TalkLibrary& talks) const;
    // Whether a story command node may name this class ("EvWait").
    static bool IsCommandClass(std::string_view className);

private:
    std::string source_;
    const StoryCalls* calls_;
    std::function<EvBehaviour*()> makeSceneStory_;
};

}  // namespace solvane::events
