#pragma once
// What a stand-in screen shows in a window: a plain panel over the HUD with its title, what it
// reports and its buttons. Made on first use under the scene's root UI and only while a window
// shows the game (a headless run makes nothing); a press runs the button's action.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace solvane {

class StandInPanelView {
public:
    struct Button {
        std::string labelKey;  // a localization key
        std::function<void()> press;
    };

    // `name` names the panel's objects ("<name>Panel", "<name>Title", "<name>Body",
    // "<name>Button0", ...). Texts are localization keys except the body, shown as given.
    // A panel that is a place's own menu, shown the whole time the place is (the bar's), lets a
    // touch beside it through to the place (`shadeTakesTaps` false); any other panel's shade
    // takes the taps meant for what lies under it.
    explicit StandInPanelView(std::string name, bool shadeTakesTaps = true)
        : name_(std::move(name)), shadeTakesTaps_(shadeTakesTaps) {}
    ~StandInPanelView();
    StandInPanelView(const StandInPanelView&) = delete;
    StandInPanelView& operator=(const StandInPanelView&) = delete;
    void Show(const std::string& titleKey, const std::string& body, std::vector<Button> buttons);
    void Hide();
    bool shown() const;
    // The panel's full-screen object once built (none headless), for what a screen draws over it.
    engine::GameObject* panelObject() const { return panel_.get(); }

private:
    bool Build();
    std::string name_;
    bool shadeTakesTaps_ = true;
    engine::WeakRef<engine::GameObject> panel_;
    engine::WeakRef<engine::Text> title_;
    engine::WeakRef<engine::Text> body_;
    std::vector<engine::WeakRef<engine::GameObject>> buttons_;
    std::vector<std::function<void()>> presses_;
};

}  // namespace solvane
