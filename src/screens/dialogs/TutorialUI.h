#pragma once
// The tutorial pamphlet: a short book of pages (a picture, a heading and a body text each),
// paged with next and previous and closed after the last page. The pages are designer data
// (`{"pages": [{"headerKey", "bodyKey", "mainSprite"}]}` under the pamphlet's key). A pamphlet
// without pages cannot be shown: it is logged and the screen closes at once. Nobody can page in
// a run without a window, so there it closes by itself after a few frames.
#include <string>
#include <vector>

#include "app/screens/ActionScreens.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class MyButton;

struct TutorialPamphletPage {
    std::string headerKey;
    std::string bodyKey;
    std::string mainSprite;
};

class TutorialUI : public OverlayUI, public ITutorialUI {
public:
    static constexpr float centerPosX = 265;
    static constexpr float rightPosX = 390;

    ~TutorialUI() override;

    // --- scene data ---
    engine::Text* headerUI = nullptr;
    engine::Text* bodyUI = nullptr;
    engine::Text* nextTextUI = nullptr;
    engine::Text* prevTextUI = nullptr;
    engine::Image* mainImage = nullptr;
    MyButton* next = nullptr;
    MyButton* prev = nullptr;
    engine::RectTransform* nextButtonRect = nullptr;

    std::vector<TutorialPamphletPage> pages;
    int currentPageIndex = 0;

    // Reads the pamphlet's pages, starts at page 0 and places the next button (centred for a
    // single page).
    void Setup(const TutorialPamphlet& pamphlet) override;
    // The same with pages given directly.
    void SetupPages(std::vector<TutorialPamphletPage> pamphletPages);
    void Show() override;
    bool IsShown() const override { return OverlayUI::IsShown(); }
    void UpdateUI(int pageIndex);
    void OnNext();
    void OnPrev();

    std::string ScreenName() const override { return "TutorialUI"; }

protected:
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    std::string key_;
    UnwatchedAnswer timer_;
};

// Builds the pamphlet screen hidden under `parent` (the root UI), scene row "TutorialUI".
TutorialUI* BuildTutorialUI(engine::Transform* parent);

}  // namespace solvane
