#pragma once
// The talk screen every conversation and story is shown on: a speech bubble, one portrait at a
// time, a choice list, a dimming image, black and fade layers, a caption on black, and the arrows
// with which tutorial stories make the player press one control. It holds no rules: it shows
// lines, portraits and guidance and reports taps and choices by completing its tasks.
#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "masterdata/StoryTables.h"
#include "masterdata/StoryViews.h"
#include "ui/InputWidgets.h"
#include "ui/OverlayUI.h"

namespace solvane {

class Main;
class IPlace;
class IStatusRadarUI;
class MyButton;
class UniqueSoldierData;
class TalkChoices;
class UniquePlayerParamMaster;
class UniqueSoldierConversationMaster;

class TalkUIBase : public OverlayUI {
public:
    static constexpr std::size_t kCharaTypeCount = 10;

    engine::Image* dark = nullptr;
    engine::Canvas* frontCanvas = nullptr;
    engine::RectTransform* arrow = nullptr;
    engine::RectTransform* arrowUp = nullptr;
    engine::Transform* charaRoot = nullptr;
    std::array<IStoryCharaView*, kCharaTypeCount> characterViews{};
    std::map<int32_t, IStoryCharaView*> uniqueCharaViews;
    std::array<engine::Transform*, kCharaTypeCount> characterPlaces{};
    IStoryCharaView* currentCharaView = nullptr;
    SpeechBubbleUI* speech = nullptr;
    TalkChoices* talkChoices = nullptr;
    engine::Image* black = nullptr;
    engine::Image* fade = nullptr;
    Main* main = nullptr;

    std::string ScreenName() const override { return "TalkUIBase"; }

    virtual void Setup(Main* mainRoot);
    // Alpha 0 and no portraits, or back; the screen stays on the stack and catches input.
    virtual void SetInvisible(bool invisible);
    virtual IStoryCharaView* CreateCharaViewIfNotExists(StoryCharaType type);
    virtual void DestroyAllCharaViews();
    virtual void SetAndShowCharaView(StoryCharaType type);
    void SetAndShowCharaView(int32_t masterIndex);
    virtual void HideCharacter();
    virtual engine::Task<> PlayConversationAsync(
        const UniqueSoldierConversationMaster& conversation, bool skipUISetup,
        bool waitOtherOverlayHide);
    virtual void PlayMessage(const UniqueSoldierConversationMaster& conversation);
    virtual engine::Task<> PlayStoryAsync(std::string textKey, std::string voiceKey, bool isGrim,
                                          bool noMouse, float emSize);
    virtual engine::Task<> PlayMessageAsync(std::string message, std::string voiceKey, bool isGrim,
                                            bool noMouse);
    virtual void PlayStory(const std::string& textKey, const std::string& voiceKey);
    virtual void PlayMessage(const std::string& message, const std::string& voiceKey);
    // Lifts the target above the screen (its own canvas, order 2000) and points an arrow at it.
    virtual engine::Canvas* PlayPointOut(engine::GameObject* target, bool up, float posYOffset);
    virtual void StopPointOut(engine::GameObject* target);
    virtual void StartTrySomething();
    virtual void FinishTrySomething();
    virtual void DisableDark();
    virtual void EnableDark();

    // A line is shown in full and waits for the player's tap; lines are counted from 1 as they
    // start waiting, so a script can tell the next line from the one it just tapped.
    bool AwaitsTap() const { return awaitingTap_; }
    int LinesWaited() const { return linesWaited_; }
    // The control lifted above the screen, while one is (none when it is gone), and how many
    // controls were lifted so far.
    engine::GameObject* PointedTarget() const { return pointed_.get(); }
    int PointingsMade() const { return pointings_; }

    // "<size=1.2em>text</size>" outside 0.99 .. 1.01 em, the text itself inside.
    static std::string SizedText(const std::string& text, float emSize);

    void OnBeforeShown() override { OverlayUI::OnBeforeShown(); }
    void OnHidden() override { OverlayUI::OnHidden(); }

protected:
    virtual void SetAndShowCharaView(const UniquePlayerParamMaster* master);
    // The voice of a line, when voices are on and the key is not blank.
    static void PlayVoice(const std::string& voiceKey);
    void PlayMouth(const std::string& message);
    // The show steps after the tap locks (both screens): the talk button hidden, the arrows off,
    // the bubble emptied and open, the choices hidden, portraits and front canvas over order S.
    void PrepareShown();
    // The hide steps both screens share: the portrait forgotten, the talk button back when open.
    void ForgetPortraitAndFreeTalkButton();
    // Every portrait that exists gets that order.
    void SetPortraitOrders(int order, bool uniqueToo);
    // The centre of a control (a UI object) in the arrows' layer; false for a world object.
    bool UiCentreOnArrowLayer(const engine::GameObject& target, engine::Vector2& at);

private:
    bool awaitingTap_ = false;
    int linesWaited_ = 0;
    engine::WeakRef<engine::GameObject> pointed_;
    int pointings_ = 0;
};

class TalkUI : public TalkUIBase {
public:
    engine::Text* blackCenterText = nullptr;
    bool pressed = false;

    std::string ScreenName() const override { return "TalkUI"; }
    void Setup(Main* mainRoot) override { TalkUIBase::Setup(mainRoot); }

    engine::Task<> PlayCenterTextAsync(std::string textKey, float duration, std::string voiceKey);
    engine::Task<> FadeOutAsync(float duration);
    engine::Task<> FadeInAsync(float duration);
    engine::Task<> ShowDarkAsync(float duration);
    engine::Task<> HideDarkAsync(float duration);
    engine::Task<> WaitForNextBtnAsync();
    engine::Task<> WaitForNextBtnAsync(engine::GameObject* target);
    engine::Task<> WaitForNextBtnAsync(MyButton* button);
    void OnNextPressed() { pressed = true; }

    void OnBeforeShown() override;
    void OnHidden() override;
};

// The status panel beside a bar conversation: the soldier's name and its statistics' radar.
class BarTalkStatusUI : public engine::Behaviour {
public:
    IStatusRadarUI* radarUI = nullptr;
    engine::Text* name = nullptr;

    void Setup();
    void UpdateUI(const UniqueSoldierData& data);
};

// The talk screen of the bar's conversations with unique soldiers: the status panel and a detail
// button beside the talk, and taps locked on the bar as well as on the world while it is open.
class BarTalkUI : public TalkUIBase {
public:
    BarTalkStatusUI* statusUI = nullptr;
    MyButton* detailBtn = nullptr;
    IPlace* bar = nullptr;
    const UniquePlayerParamMaster* master = nullptr;

    std::string ScreenName() const override { return "BarTalkUI"; }
    // The base's set-up, the radar's, the bar place; the panel shown.
    void SetupBar(Main* mainRoot);
    // The soldier of the conversation: its row, the panel, and the detail button calling
    // `onClickSoldierDetail` with its id only.
    void SetUniqueStatus(const UniqueSoldierData& data,
                         std::function<void(int32_t)> onClickSoldierDetail);
    // The portrait of the soldier set by SetUniqueStatus.
    void SetAndShowUniqueCharaView() { TalkUIBase::SetAndShowCharaView(master); }
    using TalkUIBase::SetAndShowCharaView;
    void HideSpeech();

    void OnBeforeShown() override;
    void OnHidden() override;
};

}  // namespace solvane
