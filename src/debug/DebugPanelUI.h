#pragma once
// The developer panel of development builds: the player and title ids, a frame of buttons (game
// speed, time shifts, the console, die now, reset all data, story playback, reward grants, exit)
// and the command row, a filterable list of every cheat command run by name.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "debug/DebugCommands.h"
#include "debug/DebugOptionRow.h"
#include "engine/Event.h"
#include "ui/OverlayUI.h"

namespace engine {
class InputField;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace solvane {

class MyButton;

// A name, a value and a button.
struct DebugPanelRow {
    engine::Text* nameTextUI = nullptr;
    engine::Text* valueTextUI = nullptr;
    MyButton* button = nullptr;
};

struct DebugPanelToggleRow {
    engine::Text* nameTextUI = nullptr;
    engine::Toggle* toggle = nullptr;
};

// Two number fields and a button.
struct DebugPanel2Input {
    engine::InputField* inputField1 = nullptr;
    engine::InputField* inputField2 = nullptr;
    MyButton* button = nullptr;

    // The field's text as a 32-bit whole number; 0 when it is not one.
    std::int32_t GetInput1AsInt() const;
    std::int32_t GetInput2AsInt() const;
};

// A filter field over a list of options, the list (its selected entry shown, the two arrow
// buttons stepping through it) and a button.
struct DebugPanelOptionRowWithInput {
    DebugOptionRow options;
    engine::Text* dropDown = nullptr;
    engine::InputField* inputField = nullptr;
    MyButton* previous = nullptr;
    MyButton* next = nullptr;
    MyButton* button = nullptr;

    void SetOptions(std::vector<std::string> list);
    void OnValueChanged(const std::string& newValue);
    std::string GetCurrentOption() const { return options.GetCurrentOption(); }
    std::string GetOption(std::int32_t value) const { return options.GetOption(value); }
    // Steps the selection by one entry, round the list.
    void Step(std::int32_t by);
    // The list shows the selected entry.
    void Refresh();
};

// What the frame reaches in the running game; an empty entry does nothing.
struct DebugPanelServices {
    std::function<std::string()> userId;
    std::function<std::string()> titleId;
    // The story keys in catalogue order, and the playback of one.
    std::function<std::vector<std::string>()> storyKeys;
    std::function<void(const std::string&)> playStory;
    // Every reward id in catalogue order; whether an id has a reward row; a grant of an amount
    // (saved, shown in the reward popup, the abilities refreshed after it).
    std::function<std::vector<std::int32_t>()> rewardIds;
    std::function<bool(std::int32_t)> hasReward;
    std::function<void(std::int32_t, std::int32_t)> receiveReward;
    // The middle toast for two seconds.
    std::function<void(const std::string&)> toast;
    std::function<void()> initDebugConsole;
    std::function<void()> youDead;
    std::function<void()> resetAllData;
    // What the commands reach, made afresh for every command.
    std::function<DebugCommandContext()> commandContext;
};

class DebugPanelUI : public OverlayUI {
public:
    DebugPanelRow userId, titleId, fast, elapse1Hour, elapse30days, showDebugConsole, onYouDead,
        resetAllData, exit;
    DebugPanelOptionRowWithInput storyPlayRow, artifactGetRow;
    DebugPanel2Input rewardSetRow;
    DebugPanelOptionRowWithInput methodRow, flagOn, flagOff;
    DebugPanelToggleRow stopRanking;

    DebugPanelServices services;

    std::string ScreenName() const override { return "DebugPanelUI"; }
    void OnBeforeShown() override;
    void OnHidden() override;

    // The command row's button: runs the selected command by name.
    void ExecuteCommand();
    // The frame's operations.
    void Fast();
    void InitDebugConsole();
    void OnYouDead();
    void ResetAllData();
    void PlayStory();
    void GetArtifact();
    void SetReward();
    void Elapse1Hour();
    void Elapse30days();
    // The flag rows' buttons: the selected flag on or off, saved.
    void SetFlag(bool isOn);
    void SetFlagOn();
    void SetFlagOff();
    // The ranking switch's handler: ranking sends stop while it is on.
    void StopRanking(const engine::Toggle& change);
    // The server clock moved ahead.
    void MoveForwardTime(float seconds);

    ~DebugPanelUI() override;

protected:
    void OnDestroy() override;

private:
    // Binds a button for as long as the panel is shown.
    void Hook(MyButton* button, void (DebugPanelUI::*operation)());
    void Unhook();
    void HookFilter(DebugPanelOptionRowWithInput& row);

    struct Hooked {
        MyButton* button;
        engine::EventToken token;
    };
    DebugCommandContext CommandContext() const;

    std::vector<Hooked> hooked_;
    bool filtersHooked_ = false;
    engine::EventToken toggleToken_{};
    bool toggleHooked_ = false;
};

// The panel, hidden, on its own layer under `parent`; registered as the scene's panel.
DebugPanelUI* BuildDebugPanelUI(engine::Transform* parent);

}  // namespace solvane
