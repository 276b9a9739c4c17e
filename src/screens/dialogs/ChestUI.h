#pragma once
// The material chest screen: the chest's title line with its icon, one log line per material
// found (what was gained and what is held now), the ad button for one more material, OK and the
// next chest. The title line and the log line are shared with the other chest screens.
//
// Nobody can press in a headless run without a script: a few frames after each question the
// screen then answers OK by itself.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/ChestScreens.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class AbstractLocalizedText;
class AdsButton;
class AdsOrOkChooseFlow;
class MyButton;

// A chest screen's title with the chest's icon in front of it, the pair centred together.
class ChestHeaderUI : public engine::Behaviour {
public:
    static constexpr float chestIconActualScale = 0.5f;
    static constexpr float eachChestIconOffsetX = 30.0f;

    engine::Image* eachChestIcon = nullptr;
    engine::Text* headerText = nullptr;
    AbstractLocalizedText* headerLocalizedText = nullptr;

    void SetEachChestIcon(const std::string& iconKey);
    // Lays the title and the icon out; call it once the screen is shown, when the title's
    // width is known.
    void AdjustmentHeader();
};

// One log line: the material's icon and "name +gained (held)".
class ChestLogRowUI : public engine::Behaviour {
public:
    engine::Image* rewardUI = nullptr;
    engine::Text* contentText = nullptr;

    void UpdateUI(const RewardBase& reward, const BigInteger& size, const BigInteger& newSize);
};

class ChestUI : public OverlayUI, public IChestUI {
public:
    // Twice the material kinds, so the lines of an ad's extra material still fit.
    static constexpr std::size_t kLogLines = 12;

    ~ChestUI() override;

    ChestHeaderUI* chestHeaderUI = nullptr;
    std::array<ChestLogRowUI*, kLogLines> chestLogs{};
    MyButton* okBtn = nullptr;
    MyButton* nextBtn = nullptr;
    AdsButton* adsButton = nullptr;
    engine::GameObject* nextBtnLongTapAnnotation = nullptr;
    int currentIndex = 0;
    bool answerWhenNobodyCan = true;
    // Fixed labels, set in the language of the moment when shown.
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;

    std::string ScreenName() const override { return "ChestUI"; }

    // IChestUI
    void Setup() override {}
    void ClearUI() override;
    void SetEachChestIcon(const std::string& iconKey) override;
    void AdjustmentHeader() override;
    // A line past the last one is logged as an error and dropped.
    void AddLog(const RewardBase& reward, const BigInteger& amount,
                const BigInteger& held) override;
    void ActiveAdsButton() override;
    void InActiveAdsButton() override;
    void SetNextBtn(bool show, bool showLongTapHint) override;
    void Show() override { OverlayUI::Show(); }
    void Hide() override { OverlayUI::Hide(); }
    engine::Task<ChooseBtnResult> WaitForInputAsync(Main* main) override;

    bool adsActive() const { return adsActive_; }
    // The log lines shown, in order.
    int shownLogLines() const;

protected:
    void Update() override;
    // The title in the language of the moment.
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void Withdraw();
    UnwatchedAnswer unwatched_;
    // The flow of the open question; kept until the next one, as an ad may still be playing.
    std::unique_ptr<AdsOrOkChooseFlow> flow_;
    bool adsActive_ = false;
};

// Builds the screen hidden under `parent` (the root UI; the scene row "ChestUI") and registers it.
ChestUI* BuildChestUI(engine::Transform* parent);

}  // namespace solvane
