#pragma once
// The stand-ins of the screens story commands show until the real ones exist: the caption
// centred on black or white and the curse lines. Each logs what it shows and, in a window, draws
// it plainly on a full-screen layer over the talk screens. Both are one row of the main scene.
#include <memory>
#include <string>

#include "app/screens/StoryScreens.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace solvane {

class Main;

// A full-screen layer with one centred text (built in a window only, under the root UI).
class StandInTextLayer {
public:
    explicit StandInTextLayer(std::string name) : name_(std::move(name)) {}
    ~StandInTextLayer();
    StandInTextLayer(const StandInTextLayer&) = delete;
    StandInTextLayer& operator=(const StandInTextLayer&) = delete;
    // `shade` false: no background, the text alone.
    void Show(const std::string& text, bool shade, bool white);
    void Hide();
    bool shown() const;
    const std::string& text() const { return text_; }

private:
    bool Build();
    std::string name_;
    std::string text_;
    engine::WeakRef<engine::GameObject> layer_;
};

class StandInBlackCenterDialogueUI : public IBlackCenterDialogueUI {
public:
    void Setup(bool isWhite) override { white_ = isWhite; }
    engine::Task<> Play(std::string text, float seconds) override;
    const StandInTextLayer& layer() const { return layer_; }

private:
    bool white_ = false;
    StandInTextLayer layer_{"BlackCenterDialogue"};
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// Shows `count` curse lines at once (one a line, as many as fit), then hides after 1.2 s.
class StandInCurseWordsUI : public ICurseWordsUI {
public:
    static constexpr int kShownLines = 16;
    engine::Task<> Play(int count) override;
    const StandInTextLayer& layer() const { return layer_; }

private:
    StandInTextLayer layer_{"CurseWords"};
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// The scene row: the caption and curse screens on the "StandIns" object.
void BuildStoryStandIns();

}  // namespace solvane
