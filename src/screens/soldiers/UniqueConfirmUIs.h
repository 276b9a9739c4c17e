#pragma once
// The two confirmations that come before soldiers leave: the burial of one soldier (from its
// record screen) and the release of the ticked soldiers (from the soldier list's delete mode).
// Both show the question and what the soldiers leave behind as a grid of item icons, four a row;
// the dialog body grows by a row's height for every full row. Each button also closes its
// dialog, and the flows wait until it is closed. The dialogs hold no rules.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/RosterScreens.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "ui/OverlayUI.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class ItemIconUI;
class MergedRewardList;
class MyButton;

class UniqueRewardsConfirmUI : public OverlayUI {
public:
    static constexpr float kBaseHeight = 480;
    static constexpr float kRowHeight = 110;
    static constexpr int kIconsPerRow = 4;

    // --- scene data ---
    MyButton* okButton = nullptr;
    MyButton* cancelButton = nullptr;
    engine::Template iconTemplate;
    engine::Transform* itemsParent = nullptr;
    // Every icon made so far, in order; reused and hidden, never destroyed.
    std::vector<ItemIconUI*> itemIcons;
    engine::Text* descText = nullptr;
    engine::RectTransform* Area = nullptr;
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;
    // Nobody can press in a run without a window or a script: the dialog then says yes by itself,
    // as the record screen before it buries by itself.
    bool answerWhenNobodyCan = true;

    // The two buttons run the actions (none for a null one), the icons show the rewards and the
    // body takes its height.
    void UpdateUI(const MergedRewardList& rewards, std::function<void()> okClick,
                  std::function<void()> cancelClick);
    void UpdateDescText(const std::string& text);
    // Shows the question with the rewards and completes with true when OK was pressed.
    engine::Task<bool> AskAsync(const MergedRewardList& rewards, std::string text);
    // How many icons show now.
    int32_t ShownIcons() const;

    std::string logPrefix;
    std::string scriptPrefix;

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void OfferScriptButtons();
    // A button's action: the answer (if none yet), then the dialog closes.
    std::function<void()> AnswerAndClose(std::shared_ptr<int> answer, int value);
    std::shared_ptr<int> answer_ = std::make_shared<int>(0);
};

class UniqueBuryConfirmUI : public UniqueRewardsConfirmUI, public IUniqueBuryConfirmUI {
public:
    std::string ScreenName() const override { return "UniqueBuryConfirmUI"; }
    engine::Task<bool> ConfirmAsync(const MergedRewardList& rewards, std::string text) override {
        return AskAsync(rewards, std::move(text));
    }

protected:
    void OnDestroy() override;
};

class UniqueDeleteConfirmUI : public UniqueRewardsConfirmUI, public IUniqueDeleteConfirmUI {
public:
    std::string ScreenName() const override { return "UniqueDeleteConfirmUI"; }
    engine::Task<bool> ConfirmAsync(const MergedRewardList& rewards, std::string text) override {
        return AskAsync(rewards, std::move(text));
    }

protected:
    void OnDestroy() override;
};

// Build the dialogs hidden under `parent` (the root UI; the scene rows "UniqueBuryConfirmUI" and
// "UniqueDeleteConfirmUI") and register them.
UniqueBuryConfirmUI* BuildUniqueBuryConfirmUI(engine::Transform* parent);
UniqueDeleteConfirmUI* BuildUniqueDeleteConfirmUI(engine::Transform* parent);

}  // namespace solvane
