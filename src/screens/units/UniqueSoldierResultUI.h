#pragma once
// The screen after a run: one row per soldier of the run's party, sliding in one after another,
// each telling how old the soldier becomes (or that it fell in battle), the years of ageing, a
// next button and a toggle that stops the screen from showing after later runs. A tap on the
// screen completes every row's entrance. The result use case decides what next and the toggle do.
//
// Nobody can press in a headless run without a script: the rows then come in at once and the
// screen presses next by itself a few frames after it shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/UniqueSoldierScreens.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace solvane {

class CharaFlipAnimation;
class MyButton;
class UniqueSoldierData;
class UniqueSoldierViewUIWithId;

class UniqueSoldierResultRowUI : public engine::Behaviour {
public:
    static constexpr float ShowDuration = 1.0f;
    static constexpr float ShowDelay = 0.2f;
    static constexpr float kStartX = -100;

    UniqueSoldierViewUIWithId* uniqueSoldierViewUI = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* agingText = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    bool isEndAnimation = false;
    std::unique_ptr<CharaFlipAnimation> figureAnimation;

    void UpdateUI(UniqueSoldierData& soldier, int32_t agingNum, int32_t sortingOrder);
    engine::Task<> ShowUIAsync(int32_t index);
    void EndAnimation();

protected:
    void OnDestroy() override;

private:
    void KillMoves();
    engine::Tween move_, fade_, spriteFade_;
    float spriteAlpha_ = 1;
};

class UniqueSoldierResultUI : public OverlayUI, public IUniqueSoldierResultUI {
public:
    // --- scene data ---
    engine::Text* msgText = nullptr;
    std::vector<UniqueSoldierResultRowUI*> rows;
    engine::Toggle* skipToggle = nullptr;
    MyButton* nextButton = nullptr;
    engine::Transform* rowsParent = nullptr;
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;
    bool answerWhenNobodyCan = true;
    // Makes one more row under `rowsParent` (the copy of the first row).
    std::function<UniqueSoldierResultRowUI*(int32_t index)> makeRow;

    // --- state ---
    int32_t agingNum = 0;
    // How many rows the last fill used.
    int32_t shownRows = 0;

    std::string ScreenName() const override { return "UniqueSoldierResultUI"; }

    // IUniqueSoldierResultUI
    void Setup(std::function<void(int32_t)> onClickNext,
               std::function<void(bool)> onChangeSkip) override;
    engine::Task<> ShowUniqueSoldierResultAsync(
        int32_t aging, const std::vector<const OnePlayUniqueSoldierData*>& soldiers) override;
    void Hide() override { OverlayUI::Hide(); }

    void ClearUI();
    // Fills the rows and completes when the last has come in; then next and the toggle show.
    engine::Task<> UpdateUIAsync(int32_t aging,
                                 const std::vector<const OnePlayUniqueSoldierData*>& soldiers);
    void OnClickNext();
    // The tap on the screen.
    void SkipAnimation();

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void OfferScriptButtons();
    std::function<void(int32_t)> onClickNext_;
    std::function<void(bool)> onChangeSkip_;
    UnwatchedAnswer unwatched_;
};

// Builds the screen hidden under `parent` (the root UI; the scene row "UniqueSoldierResultUI")
// and registers it.
UniqueSoldierResultUI* BuildUniqueSoldierResultUI(engine::Transform* parent);

}  // namespace solvane
