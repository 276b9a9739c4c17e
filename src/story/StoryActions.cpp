/*
 * Adds five verbs to scripted play: three hold the script until the playing story reaches a state,
 * one taps the control a story points out, and one ends the run. The verbs look up the story
 * player anew on each call through World, Main and the catalogue, so they keep no pointer to a
 * story or screen. The two counting waits share one record: ready compares the screen's count with
 * it, and run then stores that count.
 */
#include "story/StoryActions.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Main.h"
#include "battle/World.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "foundation/ActionScript.h"
#include "story/StoryCatalogue.h"
#include "story/Story_General.h"
#include "story/talk/TalkUI.h"
#include "ui/HudActions.h"

namespace solvane {

namespace {

// A tutorial's moment comes when the run gets there (a depth, a screen), and a wait counts from
// the line's own frame: a generous limit, so a script may write its story lines at frame 1.
constexpr int64_t kWaitFrames = 36000;

// Each link of the chain may be missing (no world, no main, another kind of Story behind
// main->story, no runner). The result is then null, which the callers treat as no story playing.
events::Story_General* StoryPlayer() {
    Main* main = World::Exists() ? World::Instance()->main : nullptr;
    auto* catalogue = main ? dynamic_cast<events::StoryCatalogue*>(main->story) : nullptr;
    return catalogue ? catalogue->storyRunner : nullptr;
}

// The talk screen of the story playing; none while no story plays.
TalkUIBase* PlayingScreen() {
    events::Story_General* player = StoryPlayer();
    return player && player->IsRunning() ? player->ui : nullptr;
}

// What the script already waited for: a line or pointing counts once.
struct Seen {
    int line = 0;
    int pointing = 0;
};

}  // namespace

void RegisterStoryActions(ActionVerbs& verbs) {
    // Captured by value as a shared pointer, because the registered lambdas outlive this call and
    // need the same record.
    auto seen = std::make_shared<Seen>();

    ActionVerb story;
    story.name = "wait-story";
    story.usage = "KEY";
    story.minArgs = story.maxArgs = 1;
    story.ready = [](const ActionCall& call) {
        events::Story_General* player = StoryPlayer();
        return player && player->IsRunning() && player->PlayingKey() == call.args[0];
    };
    story.maxWaitFrames = kWaitFrames;
    story.waitFailure = [](const ActionCall& call) {
        return "the story \"" + call.args[0] + "\" did not play within " +
               std::to_string(kWaitFrames) + " frames of its line's frame";
    };
    story.run = [](const ActionCall&) {};
    verbs.Add(std::move(story));

    ActionVerb line;
    line.name = "wait-line";
    line.ready = [seen](const ActionCall&) {
        const TalkUIBase* screen = PlayingScreen();
        // The counts are compared for inequality: with 2 remembered, a count of 3 passes, and once
        // run has stored 3 a second wait-line holds until the count changes again.
        return screen && screen->AwaitsTap() && screen->LinesWaited() != seen->line;
    };
    line.maxWaitFrames = kWaitFrames;
    line.waitFailure = [](const ActionCall&) {
        return "no story line waited for a tap within " + std::to_string(kWaitFrames) +
               " frames of its line's frame";
    };
    line.run = [seen](const ActionCall&) {
        if (const TalkUIBase* screen = PlayingScreen()) seen->line = screen->LinesWaited();
    };
    verbs.Add(std::move(line));

    ActionVerb pointed;
    pointed.name = "wait-pointed";
    pointed.ready = [seen](const ActionCall&) {
        const TalkUIBase* screen = PlayingScreen();
        const engine::GameObject* target = screen ? screen->PointedTarget() : nullptr;
        // A target that is not shown does not end the wait, since tap-pointed would refuse it.
        return target && target->activeInHierarchy() && screen->PointingsMade() != seen->pointing;
    };
    pointed.maxWaitFrames = kWaitFrames;
    pointed.waitFailure = [](const ActionCall&) {
        return "no story pointed out a control within " + std::to_string(kWaitFrames) +
               " frames of its line's frame";
    };
    pointed.run = [seen](const ActionCall&) {
        if (const TalkUIBase* screen = PlayingScreen()) seen->pointing = screen->PointingsMade();
    };
    verbs.Add(std::move(pointed));

    ActionVerb tap;
    tap.name = "tap-pointed";
    // This verb has no ready test: without a shown target it fails at once, so a script puts
    // wait-pointed before it.
    tap.run = [](const ActionCall&) {
        const TalkUIBase* screen = PlayingScreen();
        engine::GameObject* target = screen ? screen->PointedTarget() : nullptr;
        if (!target || !target->activeInHierarchy())
            throw ActionScriptError("no story points out a control");
        TapShownObject(target, target->name());
    };
    verbs.Add(std::move(tap));

    ActionVerb quit;
    quit.name = "quit";
    quit.check = [](const std::vector<std::string>&) {
        return engine::Application::developmentBuild()
                   ? std::string()
                   : std::string("quit is for development builds only");
    };
    quit.run = [](const ActionCall&) { engine::Application::Quit(); };
    verbs.Add(std::move(quit));
}

}  // namespace solvane
