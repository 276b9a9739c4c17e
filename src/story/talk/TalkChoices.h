#pragma once
// The choice list of the talk screens: a fixed column of buttons a talk flow fills with a
// conversation's menu entries and then polls until one is pressed. It holds no rules: which
// entries exist, which are shown and which carry a badge is the caller's.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/MyButton.h"

namespace solvane {

class TalkChoiceBtn : public engine::Behaviour {
public:
    MyButton* btn = nullptr;
    engine::Text* textUI = nullptr;
    engine::GameObject* badgeObj = nullptr;

    void UpdateUI(const std::string& newText);
    void UpdateBadge(bool show);
    void ShowBadge() { UpdateBadge(true); }
    void HideBadge() { UpdateBadge(false); }
};

class TalkChoices : public engine::Behaviour {
public:
    // Top to bottom; their number is the most entries one list can offer.
    std::vector<TalkChoiceBtn*> choices;

    int currentClicked() const { return currentClicked_; }
    void SetCurrentClicked(int value) { currentClicked_ = value; }
    void ResetSelected() { currentClicked_ = -1; }
    // Button i shows entry i when there is one and show[i] holds; a hidden entry keeps its
    // position, so a pressed position is always the position in the caller's arrays.
    void Show(const std::vector<std::string>& keys, const std::vector<bool>& badges,
              const std::vector<bool>& show);
    void OnClick(int i) { currentClicked_ = i; }
    void Hide();
    // What the template binds: button i's click to OnClick(i).
    void BindButtons();

private:
    int currentClicked_ = 0;
};

}  // namespace solvane
