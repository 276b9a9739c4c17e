#pragma once
// The recommendation popup: a header and a line saying why, then a card per offered shop entry
// that buys it straight away (`ShopRowUICreator::CreateCardUI`). While shown it keeps the dated
// cards' time left and hides the cards whose offer has ended; with none left it closes itself.
// A close button ("recommend_close" for scripts) only closes it.
//
// The recommendation flow waits for it to close and then counts the day's offer as seen. Where
// nobody can answer it (no window, or a script that never presses "recommend_close") it is not
// put on screen at all: its wait ends at once and reports it unseen, so the day's offer stays
// open and the flow goes on exactly as without a popup. Each showing logs
// "RecommendItemUI: <header> with <n> entries".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/screens/ShopScreens.h"
#include "app/usecases/UseCase_RecommendItem.h"
#include "ui/OverlayUI.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class MyButton;
class ShopCardRowUI;

class RecommendItemUI : public OverlayUI, public IRecommendItemUI {
public:
    ~RecommendItemUI() override;
    // --- scene data ---
    engine::Text* headerTextUI = nullptr;
    engine::Text* recommendTextUI = nullptr;
    // The cards' parent.
    engine::Transform* content = nullptr;
    MyButton* closeButton = nullptr;
    engine::Text* closeText = nullptr;

    // What is shown, and its cards in the same order (a card that could not be made is null).
    std::vector<RecommendedData> recommendedList;
    std::vector<ShopCardRowUI*> rows;

    void Setup(const std::vector<RecommendedData>& recommendList,
               std::function<void(const ShopMaster*)> onPressed) override;
    void UpdateRecommendType(RecommendType recommendType) override;
    // The store prices again, once the store is ready.
    void UpdateIAPPrice();
    engine::Task<bool> ShowAsync() override;
    void Hide() override { OverlayUI::Hide(); }
    bool IsShown() const override { return OverlayUI::IsShown(); }
    void UpdateTime() override;

    // A player at the window, or a script that presses "recommend_close".
    static bool SomeoneCanAnswer();

    std::string ScreenName() const override { return "RecommendItemUI"; }

protected:
    void OnBeforeShown() override;
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;
};

// Builds the popup hidden under `parent` (the root UI; none: unparented and undrawn) and
// registers it (scene row "RecommendItemUI").
RecommendItemUI* BuildRecommendItemUI(engine::Transform* parent);

}  // namespace solvane
