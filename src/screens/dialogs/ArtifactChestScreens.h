#pragma once
// The screens of an artifact won from a chest: the quick reveal (flash, the redraw ad, next) and
// the slow staged reveal of the top rarities with its own jingle, both under the chest's title
// line with its icon; and the choice chest, which offers a few artifacts to take one of, or all
// of them for an ad.
//
// Nobody can press in a headless run without a script: a few frames after each question the
// screens then answer by themselves (OK, or the first offer).
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/ChestScreens.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "screens/dialogs/BasePanel.h"
#include "screens/soldiers/UnwatchedAnswer.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class AdsButton;
class AdsOrOkChooseFlow;
class ArtifactRowUI;
class BgmCtrl;
class ChestHeaderUI;
class ItemIconUI;
class MyButton;

// What both reveals share: the chest's title line, the chest's sparkle, the flash object shown
// with the flash setting, and the note on the extra artifacts an ability grants.
class BaseAFChestUI : public BasePanel {
public:
    ChestHeaderUI* chestHeaderUI = nullptr;
    engine::GameObject* chestParticle = nullptr;
    engine::GameObject* chestParticleFlash = nullptr;
    // Fixed labels, set in the language of the moment when shown.
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;

    // The extra-artifact note, then the screen's own filling.
    void UpdateUI(int32_t rewardId, bool isRedraw, bool isNext);
    void SetEachChestIcon(const std::string& iconKey);
    void AdjustmentHeader();
    // The note on extra artifacts.
    engine::Text* pandoraDesc = nullptr;

protected:
    virtual void UpdateUIInner(int32_t rewardId, bool isRedraw) = 0;
    void OnBeforeShown() override;
    // The extra artifacts the player's abilities add to an opening.
    static int64_t AdditionalArtifacts();
    // The title of the chest's line (none: the screen writes its own).
    virtual std::string TitleKey() const = 0;
};

class ArtifactChestUI : public BaseAFChestUI, public IArtifactChestUI {
public:
    static constexpr float kOkWithNextX = -120;

    ~ArtifactChestUI() override;

    engine::Tween sequence;
    ItemIconUI* itemIcon = nullptr;
    engine::Text* nameTextUI = nullptr;
    engine::Text* rarityTextUI = nullptr;
    engine::Text* descTextUI = nullptr;
    engine::Text* redrawNumTextUI = nullptr;
    MyButton* okBtn = nullptr;
    MyButton* nextBtn = nullptr;
    AdsButton* adsButton = nullptr;
    engine::Image* flash = nullptr;
    engine::GameObject* nextBtnLongTapAnnotation = nullptr;
    bool answerWhenNobodyCan = true;

    std::string ScreenName() const override { return "ArtifactChestUI"; }

    // IArtifactChestUI
    void Setup() override {}
    void SetEachChestIcon(const std::string& iconKey) override {
        BaseAFChestUI::SetEachChestIcon(iconKey);
    }
    void AdjustmentHeader() override { BaseAFChestUI::AdjustmentHeader(); }
    void UpdateUI(int32_t rewardId, bool isRedraw, bool hasNext) override {
        BaseAFChestUI::UpdateUI(rewardId, isRedraw, hasNext);
    }
    void UpdateRedrawNumText(int32_t redrawNum) override;
    void SetNextBtn(bool show, bool showLongTapHint) override;
    void Show() override { OverlayUI::Show(); }
    void Hide() override { OverlayUI::Hide(); }
    engine::Task<ChooseBtnResult> WaitForInputAsync(Main* main) override;

    int32_t rewardId() const { return rewardId_; }

protected:
    void UpdateUIInner(int32_t rewardId, bool isRedraw) override;
    std::string TitleKey() const override { return "chest-artifact-title"; }
    void Update() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void Withdraw();
    UnwatchedAnswer unwatched_;
    std::unique_ptr<AdsOrOkChooseFlow> flow_;
    int32_t rewardId_ = 0;
    int32_t redrawNum_ = 0;
    bool isRedraw_ = false;
};

class EpicUI : public BaseAFChestUI, public IEpicUI {
public:
    // The jingle's place on the reveal's time line, with and without the flash.
    static constexpr float kJingleWithFlash = 1.314f;
    static constexpr float kJingleWithoutFlash = 1.23f;
    static constexpr float kIconEndX = -204.1f;

    ~EpicUI() override;

    engine::Tween sequence;
    engine::Text* headerTextUI = nullptr;
    ItemIconUI* itemIcon = nullptr;
    engine::Text* nameTextUI = nullptr;
    engine::Text* rarityTextUI = nullptr;
    engine::Text* descTextUI = nullptr;
    MyButton* okBtn = nullptr;
    engine::Image* flash = nullptr;
    MyButton* skipBtn = nullptr;
    BgmCtrl* bgmCtrl = nullptr;
    // Plays the jingle (tests count it); by default the music player plays "bgm/artifact" once.
    std::function<void()> playJingle;
    bool answerWhenNobodyCan = true;

    std::string ScreenName() const override { return "EpicUI"; }

    void Setup(Main* main);
    void SkipAnimation();
    void PlayJingle();

    // IEpicUI
    void SetEachChestIcon(const std::string& iconKey) override {
        BaseAFChestUI::SetEachChestIcon(iconKey);
    }
    void AdjustmentHeader() override { BaseAFChestUI::AdjustmentHeader(); }
    void UpdateUI(int32_t rewardId, bool isRedraw, bool hasNext) override {
        BaseAFChestUI::UpdateUI(rewardId, isRedraw, hasNext);
    }
    void Show() override { OverlayUI::Show(); }
    void Hide() override { OverlayUI::Hide(); }
    engine::Task<ChooseBtnResult> WaitForInputAsync(int32_t rewardId, Main* main) override;

    // The parts the reveal fades in, as one list (icon, name, description, rarity).
    std::vector<engine::Graphic*> fadedParts() const;

protected:
    void UpdateUIInner(int32_t rewardId, bool isRedraw) override;
    std::string TitleKey() const override { return std::string(); }
    void OnOkInner() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void Withdraw();
    void ShowSkip(bool shown);
    UnwatchedAnswer unwatched_;
    bool okPressed_ = false;
};

class ChooseArtifactChestUI : public OverlayUI, public IChooseArtifactChestUI {
public:
    // Three offers (the choice chest draws three).
    static constexpr std::size_t kRows = 3;
    // Presses are refused this long after the screen opens, so a tap meant for the screen
    // before does not choose.
    static constexpr int kInputLockMillisecs = 300;

    ~ChooseArtifactChestUI() override;

    std::array<ArtifactRowUI*, kRows> rows{};
    std::array<MyButton*, kRows> buttons{};
    AdsButton* adsButton = nullptr;
    engine::Image* chestImage = nullptr;
    MyButton* continuationToggle = nullptr;
    engine::GameObject* continuationMark = nullptr;
    bool continuationOn = false;
    bool watchingAds = false;
    bool adsWatched = false;
    bool isChoosing = false;
    bool answerWhenNobodyCan = true;
    // Tests: the ad call (default: Main.WatchMovieAd) and whether any ad is showing.
    std::function<engine::Task<std::pair<bool, bool>>()> watchAd;
    std::function<bool()> anyAdShowing;
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;

    std::string ScreenName() const override { return "ChooseArtifactChestUI"; }

    void SetChestIcon(const std::string& iconKey) override;
    void UpdateUI(const std::vector<int32_t>& rewardIds);
    engine::Task<Choice> WaitForChoose(std::vector<int32_t> rewardIds, Main* main) override;
    void OnAdsPlay(Main* main);
    void SetContinuation(bool on);
    bool inputLocked() const { return inputLocked_; }

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    engine::Task<> PlayWatchAds(Main* main);
    void Choose(int index);
    void Withdraw();
    UnwatchedAnswer unwatched_;
    int chosenIndex_ = -1;
    bool inputLocked_ = false;
    // Shared with the waits still running when the screen goes.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

struct ArtifactChestScreens {
    ArtifactChestUI* chest = nullptr;
    EpicUI* epic = nullptr;
    ChooseArtifactChestUI* choose = nullptr;
};

// Builds the three screens hidden under `parent` (the root UI; the scene row "ArtifactChestUI")
// and registers them.
ArtifactChestScreens BuildArtifactChestScreens(engine::Transform* parent, Main* main);

}  // namespace solvane
