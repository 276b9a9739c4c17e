#pragma once
// The two full-screen text effects a story plays between its talk scenes: one centred line on a
// plain black or white screen for a set time, and a burst of shaking, growing, fading curse words
// around a point with a sound for each word. Neither is an overlay: each shows itself by turning
// its own object on and hides by turning it off, and each play is a task the story waits on.
#include <memory>
#include <string>

#include "app/screens/StoryScreens.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "engine/Template.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class BlackCenterDialogueUI : public engine::Behaviour, public IBlackCenterDialogueUI {
public:
    ~BlackCenterDialogueUI() override;

    // --- scene data ---
    engine::Text* textUI = nullptr;
    engine::Image* background = nullptr;

    // White: a white screen with black text; else black with white text.
    void Setup(bool isWhite) override;
    // Shows the text for the seconds (cut to whole milliseconds), then hides. A second play
    // while one runs replaces the text; the first one's end still hides the screen.
    engine::Task<> Play(std::string text, float duration) override;
    void Show(const std::string& text);
    void Hide();

protected:
    void OnDestroy() override;
};

// One word of the burst, copied from the burst's template.
class CurseWordUI : public engine::Behaviour {
public:
    engine::Text* textUI = nullptr;

    // Puts the word at `pos` (world), opaque and at scale 1, then shakes it by `strength`,
    // grows it to `finalScale` and fades it out, all over `duration` seconds.
    void Play(float duration, float finalScale, float strength, engine::Vector3 pos);
};

class CurseWordsUI : public engine::Behaviour, public ICurseWordsUI {
public:
    static constexpr const char* kClip = "se/claim";
    static constexpr int kEndWaitMs = 1200;

    ~CurseWordsUI() override;

    // --- scene data ---
    engine::Template wordTemplate;        // its root carries a CurseWordUI
    engine::Transform* center = nullptr;  // the words scatter around it
    engine::Transform* parent = nullptr;  // where the copies go
    float scatterRadius = 3;              // in world units around the centre
    float unitPixels = 100;               // screen pixels of a world unit

    // The burst: `count` words a few milliseconds apart, then 1.2 s, then hidden. The draws
    // (pitch, place, length, growth, strength, gaps) come from the game's seeded generator.
    engine::Task<> Play(int count) override;
    // Word copies of the current burst (destroyed when it ends).
    int wordsShown() const;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<int> burst_ = std::make_shared<int>(0);
};

// Builds both hidden under `parent` (the root UI) and registers them; scene row
// "StoryTextScreens".
void BuildStoryTextScreens(engine::Transform* parent);

}  // namespace solvane
