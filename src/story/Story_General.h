#pragma once
// The story player: one story at a time, around its commands the battle world stopped and its
// taps locked, normal game speed, the talk screen shown, and (for a story that may be
// restarted) its key kept in the cached record, so that a story cut off by closing the app
// plays again at the next start.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Task.h"
#include "story/Ev.h"

namespace solvane {

class Main;
class TalkUIBase;

namespace events {

class IStoryAssets;

class Story_General : public engine::Behaviour {
public:
    // Plays the story; false at once, playing nothing, while another story plays. A command's
    // error passes on after everything the story changed around it has been restored.
    // `skipUISetup`: the caller shows and hides the talk screen. `waitForOtherOverlayHidden`:
    // the story waits until the stage display and every overlay are gone.
    engine::Task<bool> PlayAsync(Main* main, const IStoryAssets& ev, EvEnvironment environment,
                                 bool skipUISetup, bool waitForOtherOverlayHidden,
                                 bool savePlayingStoryKey);
    bool IsRunning() const { return isRunnning; }
    // The key of the story playing; empty while none plays.
    const std::string& PlayingKey() const { return playingKey_; }

    TalkUIBase* ui = nullptr;
    bool isRunnning = false;

private:
    std::string playingKey_;
};

}  // namespace events
}  // namespace solvane
