#pragma once
// The two option screens of the header: the general options (player id, version, language,
// gift box and news with their badges, data transfer and restore, terms, credits, the inquiry
// and survey forms, the community pages) and the play options (volumes, display and behaviour
// toggles, graphics quality, art style). They only show and collect: every button, toggle and
// slider runs a handler of the option flows, which change the player's settings and save them.
#include <functional>
#include <string>
#include <vector>

#include "app/screens/ActionScreens.h"
#include "engine/Behaviour.h"
#include "ui/OverlayUI.h"

namespace engine {
class Dropdown;
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class BadgedButton;
class IdButton;
class Main;
class MyButton;
class UseCase_GameOption;
class MyOnceToggleButton;
class MyToggleButton;

class OptionUI : public OverlayUI {
public:
    // --- scene data ---
    MyButton* debugBtn = nullptr;
    MyButton* discordBtn = nullptr;
    MyButton* twitterBtn = nullptr;
    engine::Text* verText = nullptr;
    MyButton* creditBtn = nullptr;
    MyButton* restoreBtn = nullptr;
    MyButton* dataTransferBtn = nullptr;
    MyButton* answerForm = nullptr;
    MyButton* inquiryForm = nullptr;
    MyButton* termsBtn = nullptr;
    IdButton* userIdBtn = nullptr;
    engine::Dropdown* langDrop = nullptr;
    BadgedButton* giftBtn = nullptr;
    BadgedButton* newsBtn = nullptr;
    // Whose backup the data-transfer button starts (none: it does nothing).
    Main* main = nullptr;

    // Rebinds the data-transfer, restore and gift buttons.
    void Setup(std::function<void()> onClickGift);
    void OnClickDataTransfer();
    void OnClickRestore();
    // The user id, the version and the language list, its choice set silently from the settings
    // ("ja" 0, "en" 1, "ko" 2; any other code leaves the choice as it was).
    void UpdateUI();
    void UpdateUserId();
    void UpdateBadges(int giftCount, int newsCount);

    std::string ScreenName() const override { return "OptionUI"; }

protected:
    void OnBeforeShown() override;
    void OnAfterShown() override;
    void OnHidden() override;
};

class GameOptionUI : public OverlayUI {
public:
    // One on/off option: its toggle and what it shows and changes.
    struct Toggle {
        std::string name;
        MyToggleButton* toggle = nullptr;
    };

    // --- scene data ---
    engine::Slider* bgmSlider = nullptr;
    engine::Slider* seSlider = nullptr;
    engine::Text* bgmVolumeText = nullptr;
    engine::Text* seVolumeText = nullptr;
    engine::Text* autoLoginText = nullptr;
    std::vector<Toggle> toggles;
    MyOnceToggleButton* timeAttackToggle = nullptr;
    MyOnceToggleButton* graphicsQualityToggleGroup = nullptr;
    engine::GameObject* timeAttackObj = nullptr;
    engine::GameObject* secretBossObj = nullptr;
    engine::GameObject* showUniqueSoldierResultObj = nullptr;
    engine::GameObject* focusUniqueSoldierDeadObj = nullptr;
    engine::GameObject* enabledAutoUniqueFormingObj = nullptr;
    MyButton* selectArtStyleBtn = nullptr;
    MyButton* closeBtn = nullptr;
    // Run first when the screen is about to be shown (the toggles' set-up from the settings).
    std::function<void()> beforeShown;

    void Setup(std::function<void(float)> onChangeVolumeBgm,
               std::function<void(float)> onChangeVolumeSe, std::function<void()> saveOptionData,
               std::function<void()> onClickSelectArtStyle);
    // The sliders from the settings (their change runs the volume handlers), the texts, the
    // rows shown by progress and the two toggles the other screens also change.
    void UpdateUI();
    // vol x 100 rounded to the nearest whole number (halves to even), then "%".
    void UpdateBgmText(float vol);
    void UpdateSeText(float vol);
    MyToggleButton* FindToggle(const std::string& name) const;
    static std::string VolumeText(float vol);

    std::string ScreenName() const override { return "GameOptionUI"; }

protected:
    void OnBeforeShown() override;
    void OnAfterShown() override;
    void OnHidden() override;

private:
    void RedrawSharedToggles();
    std::function<void()> saveOptionData_;
};

// The option flows' view of both screens (scene row "OptionScreens").
class OptionScreens : public engine::Behaviour, public OptionScreenUI {
public:
    OptionUI* option = nullptr;
    GameOptionUI* gameOption = nullptr;

    ~OptionScreens() override;
    // Binds every control to the option flows of `main` (none: the screens only show).
    void Bind(Main* main);
    void SetupToggles(UseCase_GameOption* game);

    bool IsShown() const override;
    void Show() override;
    void ShowGameOption();
    void UpdateBadges(int giftCount, int newsCount) override;
    void SetConfigButtonBadge(bool shown) override;
    void HideGameOption() override;
    void UpdateVolumeTexts(float bgm, float se) override;
    MyButton* debugBtn() override { return option ? option->debugBtn : nullptr; }

protected:
    void OnDestroy() override;
};

// Builds both screens hidden under `parent` (the root UI) and registers the flows' view.
OptionScreens* BuildOptionScreens(engine::Transform* parent, Main* main);

}  // namespace solvane
