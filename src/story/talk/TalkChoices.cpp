/*
 * Puts the caller's entries on a fixed set of buttons and records the position of the last press,
 * which neither Show nor Hide clears, so ResetSelected has to come before waiting for a new press.
 */
#include "story/talk/TalkChoices.h"

#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/MasterText.h"

namespace solvane {

namespace {

void SetActiveIfChanged(engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

std::string ChoiceText(const std::string& key) {
    const LocalizationManager* local = Mgr::LocalOrNull();
    return local ? local->Get(key) : MasterText::Get(key);
}

}  // namespace

void TalkChoiceBtn::UpdateUI(const std::string& newText) {
    if (textUI) textUI->SetText(newText);
}

void TalkChoiceBtn::UpdateBadge(bool show) {
    if (badgeObj) badgeObj->SetActive(show);
}

void TalkChoices::Show(const std::vector<std::string>& keys, const std::vector<bool>& badges,
                       const std::vector<bool>& show) {
    SetActiveIfChanged(gameObject(), true);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        TalkChoiceBtn* choice = choices[i];
        if (!choice) continue;
        // A position past the end of keys or show counts as not offered. With three keys and show
        // {true, false, true}, buttons 0 and 2 appear, and pressing the second visible one reports
        // 2.
        const bool offered = i < keys.size() && i < show.size() && show[i];
        SetActiveIfChanged(choice->gameObject(), offered);
        if (!offered) continue;
        choice->UpdateUI(ChoiceText(keys[i]));
        choice->UpdateBadge(i < badges.size() && badges[i]);
    }
}

void TalkChoices::Hide() {
    gameObject()->SetActive(false);
}

void TalkChoices::BindButtons() {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (!choices[i] || !choices[i]->btn) continue;
        const int position = static_cast<int>(i);
        // The listener holds a weak reference because a click may come after the list is
        // destroyed.
        engine::WeakRef<TalkChoices> self = this;
        choices[i]->btn->onClick.AddListener([self, position] {
            if (TalkChoices* list = self.get()) list->OnClick(position);
        });
    }
}

}  // namespace solvane
