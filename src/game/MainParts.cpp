/*
 * Plays a story by key: an unknown key is logged and ends quietly, a known one awaits the overload
 * taking the asset.
 */
#include "app/MainParts.h"

#include <utility>

#include "engine/Log.h"

namespace solvane {

engine::Task<> Story::Play(std::string key, bool skipUiSetup, bool waitForOtherOverlays) {
    StoryAsset* story = FindStory(key);
    if (!story) {
        engine::Log::Error("指定のストーリーが見つかりません: " + key);
        co_return;
    }
    engine::Task<> play = Play(*story, skipUiSetup, waitForOtherOverlays);
    co_await play;
}

}  // namespace solvane
