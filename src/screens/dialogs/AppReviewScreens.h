#pragma once
// The rating request: one to five stars or "later", and, after a low rating, an apology with a
// button to the support inquiry form. Both open over the HUD. Unanswered in a run without a
// player (headless, or a script that does not press them), the rating answers "later" (nothing
// stored, asked again next time) and the apology closes, after the usual few frames.
#include <cstdint>
#include <vector>

#include "app/screens/ReviewScreens.h"
#include "engine/Math.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class MyButton;

class AppReviewUI : public OverlayUI, public IAppReviewUI {
public:
    static constexpr int kStars = 5;
    static constexpr int32_t kLater = -1;

    ~AppReviewUI() override;

    // --- scene data ---
    std::vector<engine::Image*> starImages;  // first star first
    std::vector<MyButton*> starButtons;      // star i passes i + 1
    engine::Color enabledStarColor{1.0f, 0.78f, 0.15f, 1};
    engine::Color disabledStarColor{0.35f, 0.35f, 0.4f, 1};
    MyButton* laterButton = nullptr;
    MyButton* submitButton = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* bodyText = nullptr;
    engine::Text* laterText = nullptr;
    engine::Text* submitText = nullptr;

    int32_t reviewValue = kStars;

    // Shows the screen and completes, once it is hidden, with the stars chosen or -1.
    engine::Task<int32_t> RequestAndShowAsync() override;
    void OnStarClicked(int32_t value);
    void OnLater();
    void OnSubmit();

    std::string ScreenName() const override { return "AppReviewUI"; }

protected:
    void OnBeforeShown() override;
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    UnwatchedAnswer timer_;
};

class BadAppReviewResultUI : public OverlayUI, public IBadAppReviewResultUI {
public:
    ~BadAppReviewResultUI() override;

    // --- scene data ---
    MyButton* inquiryButton = nullptr;
    MyButton* okButton = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* bodyText = nullptr;
    engine::Text* inquiryText = nullptr;
    engine::Text* okText = nullptr;

    // Completes when the player closes it.
    engine::Task<> ShowAsync() override;
    // The support form, named by the backend player id and the language in use.
    void OnInquiry();
    void OnOk();

    std::string ScreenName() const override { return "BadAppReviewResultUI"; }

protected:
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    UnwatchedAnswer timer_;
};

// Builds both hidden under `parent` (the root UI) and registers them; scene row
// "AppReviewScreens".
void BuildAppReviewScreens(engine::Transform* parent);

}  // namespace solvane
