#pragma once
// The commands a tutorial story teaches the game with: waits for the player to press a pointed
// control, for an opened screen to close or a quest to run to its end; pointing at a control
// without waiting; stepping the bubble and portrait aside while the player tries something; and
// the illustrated pamphlet. They act on the run's talk screen (the environment's talkUI).
#include <cstdint>
#include <string>

#include "story/Ev.h"

namespace engine {
class GameObject;
}

namespace solvane {
class MyButton;
}

namespace solvane::events {

// Points the talk screen's arrow at one button and waits until the player presses it. A button
// that cannot be found logs an error and is skipped; one that is not active is skipped silently.
class AbstractWaitForButtonPress : public Ev {
public:
    bool isArrowUp = false;
    float arrowPosYOffset = 0;

    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    // The button to wait for; none when it or its screen does not exist.
    virtual MyButton* FindButton(Main* main) = 0;

    static constexpr const char* kNotFound =
        "AbstractWaitForButtonPress.ExecuteAsync: 待つべきボタンが見つかりませんでした.";
};

// A button of the main scene, named by its scene object.
class EvWaitForButtonPress : public AbstractWaitForButtonPress {
public:
    std::string btn;
    MyButton* FindButton(Main* main) override;
    std::string ToString() const override { return "EvWaitForButtonPress(" + btn + ")"; }
};

// The cost button of a quest row on the quest panel.
class EvWaitForQuestCostBtn : public AbstractWaitForButtonPress {
public:
    int32_t questIndex = 0;
    MyButton* FindButton(Main* main) override;
    std::string ToString() const override {
        return "EvWaitForQuestCostBtn(" + std::to_string(questIndex) + ")";
    }
};

// A row of the bar panel: 0 recruitment, 1 soldier list, 2 party; any other value names none.
class EvWaitForBarButtonPress : public AbstractWaitForButtonPress {
public:
    int32_t rowIndex = 0;
    MyButton* FindButton(Main* main) override;
    std::string ToString() const override {
        return "EvWaitForBarButtonPress(" + std::to_string(rowIndex) + ")";
    }
};

// The chest button of one chest group on the reward button bar.
class EvWaitForChestButtonPress : public AbstractWaitForButtonPress {
public:
    int32_t groupType = 0;
    MyButton* FindButton(Main* main) override;
    std::string ToString() const override {
        return "EvWaitForChestButtonPress(" + std::to_string(groupType) + ")";
    }
};

// The waits on screens that draw no button of their own yet (the unit-ability screen's ability
// rows, the unit list's icons, the quest rows' start buttons, the party and party-change rows):
// each counts as not found, so the story logs it and goes on.
class ScreenWithoutButtonWait : public AbstractWaitForButtonPress {
public:
    MyButton* FindButton(Main* main) override {
        (void)main;
        return nullptr;
    }
};

class EvWaitForAbilityButtonPress : public ScreenWithoutButtonWait {
public:
    int32_t abilityIndex = 0;
    std::string ToString() const override {
        return "EvWaitForAbilityButtonPress(" + std::to_string(abilityIndex) + ")";
    }
};

class EvWaitForPlayerButtonPress : public ScreenWithoutButtonWait {
public:
    int32_t playerIndex = 0;
    std::string ToString() const override {
        return "EvWaitForPlayerButtonPress(" + std::to_string(playerIndex) + ")";
    }
};

class EvWaitForQuestStartBtn : public ScreenWithoutButtonWait {
public:
    int32_t questIndex = 0;
    std::string ToString() const override {
        return "EvWaitForQuestStartBtn(" + std::to_string(questIndex) + ")";
    }
};

class EvWaitForUniquePartyButtonPress : public ScreenWithoutButtonWait {
public:
    int32_t rowIndex = 0;
    std::string ToString() const override {
        return "EvWaitForUniquePartyButtonPress(" + std::to_string(rowIndex) + ")";
    }
};

class EvWaitForUniquePartyChangeButtonPress : public ScreenWithoutButtonWait {
public:
    int32_t rowIndex = 0;
    std::string ToString() const override {
        return "EvWaitForUniquePartyChangeButtonPress(" + std::to_string(rowIndex) + ")";
    }
};

// Until no overlay is shown or the main talk screen is on top again.
class EvWaitForAnotherOverlay : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvWaitForAnotherOverlay"; }
};

// Until the recruitment screen is no longer shown.
class EvWaitForEmployComplete : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvWaitForEmployComplete"; }
};

// Lets a quest run to its end inside a story: done when the quest is automated or not running;
// meanwhile the quest step runs each frame (it advances only while the quest panel is open).
// The one guidance wait a cancelled run ends.
class EvWaitForQuestTime : public Ev {
public:
    int32_t questIndex = 0;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override {
        return "EvWaitForQuestTime(" + std::to_string(questIndex) + ")";
    }
};

// Lifts a scene object (named) above the talk screen with the arrow, or (`hide`) undoes it.
class EvPlayPointOut : public Ev {
public:
    std::string target;
    bool hide = false;
    bool up = false;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvPlayPointOut(" + target + ")"; }
};

// The same for the footer button that opens a menu panel (a menu number).
class EvPlayPointOutMenu : public Ev {
public:
    int32_t menuIndex = 0;
    bool hide = false;
    bool up = false;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override {
        return "EvPlayPointOutMenu(" + std::to_string(menuIndex) + ")";
    }
};

class EvStartTrySomething : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvStartTrySomething"; }
};

class EvFinishTrySomething : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvFinishTrySomething"; }
};

// Shows the pamphlet "tutorial/" + key with the talk screen made invisible meanwhile; the
// screen is visible again however the command ends (a missing pamphlet included).
class ViewTutorial : public Ev {
public:
    std::string key;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "ViewTutorial(" + key + ")"; }
};

}  // namespace solvane::events
