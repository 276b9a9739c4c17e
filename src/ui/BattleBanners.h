#pragma once
// The timed banners of the battle HUD: the boss-defeat banner with its jingle, the warning before
// a secret boss, and the stage-name banner shown when the camera enters another stage.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/screens/ModeScreens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/OverlayUI.h"

namespace solvane {

class BgmCtrl;
class IDraggableCamera;
class IGameMode;
class Main;
class SoundPlayer;
class StageTable;

class WinUI : public engine::Behaviour {
public:
    static constexpr float kTotalSecs = 10.9f;

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Image* dark = nullptr;
    engine::Text* defeatBossText = nullptr;
    engine::Text* bossPointText = nullptr;
    std::array<engine::GameObject*, 2> frame{};  // ordinary, secret
    engine::Sequence sequence;
    BgmCtrl* bgmCtrl = nullptr;
    // Plays a music track once (the audio manager's music player unless set).
    std::function<void(std::string_view key)> playJingle;

    void Setup(Main* main);
    void Setup(BgmCtrl* ctrl) { bgmCtrl = ctrl; }
    void Show(const std::string& bossName, int32_t meter, bool isSecret);
    bool IsShowing() const;
};

// The banner that warns of a boss ahead: after a 0.7 s lead the warning sounds and the banner
// fades in, dips and comes back, then fades out (2.7 s in all). Played again while it runs, it
// ends the running one at once and starts over from transparent.
class CautionUI : public engine::Behaviour, public ICautionUI {
public:
    static constexpr float kLeadSecs = 0.7f;
    static constexpr float kTotalSecs = 2.7f;
    ~CautionUI() override;

    SoundPlayer* ac = nullptr;
    engine::Sequence sequence;

    void Play() override;
    // Completes the running banner at once.
    void Kill();
    bool IsActive();

private:
    engine::Canvas* canvas();
    engine::CanvasGroup* cg();
    engine::WeakRef<engine::Canvas> canvas_;
    engine::WeakRef<engine::CanvasGroup> cg_;
};

class SecretCautionUI : public engine::Behaviour, public ICautionUI {
public:
    static constexpr float kTotalSecs = 2.9f;

    SoundPlayer* ac = nullptr;
    engine::Sequence sequence;

    void Play() override;
    // Completes the running warning at once.
    void Kill();
    bool IsActive();

private:
    engine::Canvas* canvas();
    engine::CanvasGroup* canvasGroup();
    engine::WeakRef<engine::Canvas> canvas_;
    engine::WeakRef<engine::CanvasGroup> cg_;
};

class StageDispUI : public NonStackedOverlayUI {
public:
    engine::Text* textUI = nullptr;
    // While set the banner is not shown (boss and event flows).
    bool isLock = false;
    engine::Sequence sequence;
    int32_t currentShown = -1;
    IDraggableCamera* _camTrans = nullptr;
    IGameMode* currentMode = nullptr;
    const StageTable* stageTable = nullptr;

    void Setup(Main* main);
    void Setup(IDraggableCamera* camera);
    void SetGameMode(IGameMode* gameMode);
    // Every 10th frame: the stage next to the one shown last, when the camera is in it.
    void OnUpdate();
    // A full search from the first stage (a mode starts).
    void CheckAll();
    // "ev-<event>-stage-<stage>" in an event, "stage-<stage>" otherwise; empty when missing.
    std::string StageText(int32_t stageIndex) const;

    engine::Tween PlayShow() override;
    engine::Tween PlayHide() override;

private:
    bool Holds(int32_t stageIndex, float x) const;
    void ShowStage(int32_t stageIndex);
};

}  // namespace solvane
