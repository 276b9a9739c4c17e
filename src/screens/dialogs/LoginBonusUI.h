#pragma once
// The login bonus screens. `SpecialLoginBonusUI` shows one calendar of the backend's title data:
// its banner (tapped, it opens enlarged), headers, end date, body and a side-scrolling strip of
// day rows along which a small figure walks to today's reward when the player takes it.
// `LoginBonusUI` is the daily login bonus: a title, a row per bonus day and an OK button, with a
// check mark put on the current day.
//
// Layout of the calendar (own layer over the HUD, 720 x 1280):
// | object                         | kind   | parent            | place            | size      |
// | SpecialLoginBonusUI            | shade  | layer             | fills the screen | 720 x 1280|
// | SpecialLoginBonusArea          | panel  | SpecialLoginBonusUI | centre         | 660 x 1000|
// | ..Title, ..MainHeader          | texts  | area              | top              | 600 x 50  |
// | ..Banner                       | image  | area              | under the texts  | 600 x 220 |
// | ..Schedule, ..Caption          | texts  | area              | under the banner | 600 x ... |
// | SpecialLoginBonusStrip(Viewport/Content) | scroll | area    | middle           | 620 x 260 |
// | SpecialLoginBonusRow<i>        | row    | content           | 130 apart        | 120 x 220 |
// | SpecialLoginBonusWalker        | figure | content           | over the rows    |           |
// | SpecialLoginBonusOk            | button | area              | bottom           | 240 x 80  |
// | SpecialLoginBonusCover         | cover  | area              | fills the area   | (input)   |
// | SpecialLoginBonusBig           | group  | SpecialLoginBonusUI | centre         | 700 x 520 |
// A row: its day, the reward icon, the check badge, today's glow and receive button.
//
// Scripted play presses "calendar_receive" (today's receive button) and "calendar_close" (OK)
// while the calendar is shown. Unanswered (nobody at the window, or a script that does not
// answer), it takes today's reward a few frames after opening and closes once the walk ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/EventScreens.h"
#include "engine/Behaviour.h"
#include "engine/Template.h"
#include "engine/tween/Tween.h"
#include "engine/world/Sprite.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class BadgeSwitcher;
class CharaFlipAnimation;
class ItemIconUI;
class MyButton;
class PlayerViewUI;
struct LoginRewardData;

// One day of a calendar.
class SpecialLoginBonusRowUI : public engine::Behaviour {
public:
    static constexpr float kTodayScale = 1.1f;
    static constexpr float kTodayPulseSecs = 0.3f;
    static constexpr float kReceivedAlpha = 0.5f;

    ItemIconUI* itemIcon = nullptr;
    BadgeSwitcher* badgeSwitcher = nullptr;
    engine::Text* dayText = nullptr;
    engine::Image* bgImage = nullptr;
    std::vector<engine::SpritePtr> bgSprite;  // normal, today
    engine::CanvasGroup* canvasGroup = nullptr;
    MyButton* receiveRewardBtn = nullptr;
    engine::GameObject* outline = nullptr;
    engine::GameObject* grow = nullptr;

    // `day` counts from 0; an amount of 1 is not written on the icon.
    void Setup(int32_t rewardId, int32_t value, int32_t day, int32_t viewType);
    void UpdateUI(bool isReceived, bool isTodayReward);

protected:
    void OnDestroy() override;

private:
    engine::Tween pulse_;
};

class SpecialLoginBonusUI : public OverlayUI, public ISpecialLoginBonusUI {
public:
    static constexpr float kScrollWaitSecs = 2;
    static constexpr float kScrollSecs = 2;
    static constexpr float kWalkSecs = 0.8f;
    static constexpr float kBigImageFadeSecs = 0.2f;
    static constexpr float kRowStep = 130;

    // --- scene data ---
    engine::Text* titleText = nullptr;
    engine::Text* mainHeaderText = nullptr;
    engine::Text* scheduleText = nullptr;
    engine::Text* captionText = nullptr;
    engine::Image* image = nullptr;
    engine::Image* bigImage = nullptr;
    engine::CanvasGroup* bigImageGroup = nullptr;
    engine::GameObject* panel = nullptr;
    MyButton* okButton = nullptr;
    engine::Template rowTemplate;
    engine::Transform* rowParent = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    std::vector<engine::ParticleSystem*> particles;
    std::vector<std::string> sound;
    PlayerViewUI* playerViewUI = nullptr;
    engine::Transform* walker = nullptr;
    engine::Transform* startObj = nullptr;
    bool answerWhenNobodyCan = true;

    // --- run time ---
    std::vector<SpecialLoginBonusRowUI*> rows;
    const OneSpecialLoginBonusTitleData* titleData = nullptr;
    std::function<void()> onClickReceive;
    int32_t receivedCount = 0;
    bool isTodayReceived = false;
    bool isUpdateScrollView = false;
    engine::Sequence playerViewSeq;
    bool isPlayerViewAnimation = false;
    engine::Sequence bigImageSeq;
    bool isBigImageAnimation = false;
    engine::Sequence focusSeq;

    // The slot is cleared however the screen goes (also without ever having woken).
    ~SpecialLoginBonusUI() override;

    std::string ScreenName() const override { return "SpecialLoginBonusUI"; }

    void SetRewards(const std::vector<LoginRewardData>& masters);
    void SetScrollViewUpdate() { isUpdateScrollView = true; }
    void UpdateScrollView();
    void PlayParticle();
    // Where the strip scrolls to for the next day: (taken + 1) / (days + 1), 0 below 0.2, and
    // none (a negative value) from 0.8 on.
    static float NextStepTarget(int32_t taken, std::size_t days);
    void ReceiveReward();
    void ShowBigImage();
    void HideBigImage();

    // --- ISpecialLoginBonusUI ---
    void Setup(std::function<void()> action, const OneSpecialLoginBonusTitleData& data,
               const std::string& picture) override;
    void UpdateUI(int32_t taken, bool receivedToday) override;
    void Show() override;
    bool IsShown() const override { return OverlayUI::IsShown(); }
    void FocusToNextStep() override;

    void OnBeforeShown() override;
    void OnHidden() override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    float RowX(int32_t index) const;
    void Offer();
    std::string picture_;
    bool closeAfterWalk_ = false;
    UnwatchedAnswer unwatched_;
    std::unique_ptr<CharaFlipAnimation> animation_;
    friend SpecialLoginBonusUI* BuildSpecialLoginBonusUI(engine::Transform* parent);
};

// One day of the daily bonus.
class LoginBonusRowUI : public engine::Behaviour {
public:
    static constexpr float kCheckFromScale = 0.5f;
    static constexpr float kCheckSecs = 0.5f;

    engine::Text* dayText = nullptr;
    engine::Image* icon = nullptr;
    engine::GameObject* checkMark = nullptr;
    engine::Text* numText = nullptr;

    void UpdateUI(int32_t day, const std::string& iconKey, int32_t value, bool isCheckMark);
    // The check mark grows from half its size over half a second.
    void PutCheckMark();

private:
    engine::Tween tween_;
};

class LoginBonusUI : public OverlayUI {
public:
    static constexpr int kOkLockMs = 500;
    static constexpr int kDays = 7;

    engine::Text* titleText = nullptr;
    MyButton* okButton = nullptr;
    std::vector<LoginBonusRowUI*> rows;
    int32_t day = 0;

    std::string ScreenName() const override { return "LoginBonusUI"; }

    // The title, and the current day from the player's daily bonus record; the rows stay.
    void UpdateUI();
    // Shows the screen, puts the check mark on the current day and frees OK half a second later.
    engine::Task<> LoginBounusAnimAsync();
};

// Build the screens hidden under `parent` (the root UI; the scene rows "SpecialLoginBonusUI" and
// "LoginBonusUI"); the calendar registers itself.
SpecialLoginBonusUI* BuildSpecialLoginBonusUI(engine::Transform* parent);
LoginBonusUI* BuildLoginBonusUI(engine::Transform* parent);

}  // namespace solvane
