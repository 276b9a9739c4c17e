#pragma once
// What the battle world shows: the camera that decides whom the draggable camera follows, the
// stage checker that switches the stage music as the camera moves along the lane, and the HUD
// pieces that tell the player where the action is (the camera indicators, the auto-mode notice,
// the first-death help) and what to tap (the tap-guide widgets).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MainParts.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/scene/TarvoTween.h"
#include "presentation/WorldCamera.h"
#include "run/ActionSeams.h"
#include "ui/MyButton.h"

namespace solvane {

class BattleView;
class BgmCtrl;
class DraggableCameraControl;
class StageTable;
class World;

inline constexpr int32_t kBossWidth = 30;

// The world's camera: follows the lead soldier on its own, a fighter the player tapped, or a
// fixed spot; a drag of the view drops the target until something brings it back.
class HudWorldCamera : public engine::Behaviour, public WorldCamera {
public:
    DraggableCameraControl* draggableCamera = nullptr;
    const BattleView* currentTarget = nullptr;
    Main* main = nullptr;
    bool isForceFocus = false;
    bool ignoreFocus = false;
    // The lead soldier, or none (the depth checker's unless set).
    std::function<const BattleView*()> lead;
    // The player's "camera scroll off" option (the config record's unless set).
    std::function<bool()> offCameraScroll;

    void Setup(Main* m) override;
    void OnUpdate() override;
    void OnMaxDepthPlayerUpdated(CharaViewBase& view) override;
    void OnMaxDepthPlayerUpdated(const BattleView& view);

    void Focus(const BattleView* newTarget);
    void FocusForce(const BattleView* newTarget);
    // A spot along the lane (the portal, a boss, a background spot).
    void FocusPortal(float x);
    void OnPlayerReturned(const BattleView& view);
    void OnLowUpdate();
    // (camera x - x)², for the volume and presence of sounds at a world x.
    float Distance2(float x) const;
    // Follows the events of a draggable camera (the drag drops the target).
    void Bind(DraggableCameraControl* camera);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const BattleView* Lead() const;
    bool OffCameraScroll() const;
    void FocusTarget(const BattleView* target);
    void OnUnfocus();
    // Drops the subscription, when the camera's event still exists (the camera can go first
    // when a scene is torn down).
    void Unbind();

    engine::EventToken unfocusToken_{};
    std::weak_ptr<const void> unfocusEvent_;
};

// Which stage of the mode lies under the camera; switches the stage music when it changes.
class HudStageChecker : public engine::Behaviour, public StageChecker {
public:
    std::vector<int32_t> bossIndex2stageIndex;
    BgmCtrl* bgmCtrl = nullptr;
    DraggableCamera* camTrans = nullptr;
    IGameMode* currentMode = nullptr;
    const StageTable* stages = nullptr;
    int32_t prevStageIndex = -1;
    // Hands the stage track to the music (loads "bgm/<key>" into the world music unless set).
    std::function<void(const std::string& bgmKey)> setStageBgm;

    void Setup(Main* main, IGameMode* mode) override;
    void Setup(const StageTable* table, DraggableCamera* camera, BgmCtrl* ctrl);
    // At most one stage further per boss index, in table order.
    static std::vector<int32_t> BuildStageMap(const StageTable& table);
    int32_t GetStageAt(int32_t index) const;
    int32_t BossIndexAt(float x) const;
    void OnUpdate() override;
    void CheckCameraMax(int32_t currentBossIndex);
};

// A button that fades in when the view has drifted more than an area from the lead soldier, and
// brings the camera back when tapped.
class CameraIndicatorBase : public engine::Behaviour {
public:
    enum class State : int32_t { Inactive = 0, Showing = 1, Active = 2, Hiding = 3 };

    MyButton* button = nullptr;
    DraggableCamera* camera = nullptr;
    HudWorldCamera* worldCamera = nullptr;
    std::function<const BattleView*()> lead;
    // Whether the world is the current place (always, unless set).
    std::function<bool()> inWorld;
    State currentState = State::Inactive;
    TarvoTween::TarvoTweenKiller tween;

    void Setup(Main* main);
    void Show();
    void Hide();
    void HideInstantly();
    void OnClicked();
    void OnMoved() {}
    // Every 10th frame.
    void OnLowUpdate();

protected:
    // Whether the camera is far enough on this indicator's side of the lead.
    virtual bool ShouldShow(float cameraX, float leadX) const = 0;
    void Awake() override;

private:
    engine::CanvasGroup* group();
    void SetButtonInteractable(bool value);
    engine::WeakRef<engine::CanvasGroup> group_;
    std::shared_ptr<TarvoTween::ITarvoTweenCallback> showCallback_, hideCallback_;
};

class CameraBackIndicator : public CameraIndicatorBase {
protected:
    bool ShouldShow(float cameraX, float leadX) const override { return cameraX > leadX + 3; }
};

class CameraTopIndicator : public CameraIndicatorBase {
protected:
    bool ShouldShow(float cameraX, float leadX) const override { return cameraX < leadX - 3; }
};

// Registered as the auto-mode notice the player's taps raise while it exists.
class CameraAutoModeUI : public engine::Behaviour, public ICameraAutoModeUI {
public:
    engine::Text* text = nullptr;
    void Awake() override;
    void OnDestroy() override;
    void ShowAutoModeUI() override;

private:
    engine::CanvasGroup* group();
    engine::WeakRef<engine::CanvasGroup> group_;
    engine::Sequence seq_;
};

class FirstDeadHelpUI : public engine::Behaviour {
public:
    engine::Text* text = nullptr;
    MyButton* button = nullptr;
    Main* main = nullptr;
    // Shown for 6000 ms of game time.
    engine::Task<> Show();
    void OnClicked();
};

class IndicatorUI : public engine::Behaviour {
public:
    CameraBackIndicator* cameraBackIndicator = nullptr;
    CameraTopIndicator* cameraTopIndicator = nullptr;
    CameraAutoModeUI* cameraAutoModeUI = nullptr;
    FirstDeadHelpUI* firstDeadHelpUI = nullptr;

    void Setup(Main* main);
    void OnLowUpdate();
};

// A one-time tutorial guide placed over a button, with a caption kept inside the screen.
class TapGuideUIBase : public engine::Behaviour {
public:
    static constexpr float kEdgeMargin = 20;

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Text* Text = nullptr;
    engine::RectTransform* TextBackground = nullptr;
    engine::Sequence sequence;

    virtual void SetTextPosition(engine::Rect canvasRect, engine::Vector2 targetPos);
    virtual void SetText(const std::string& text);
    virtual engine::Tween Play();
    // Fades out, destroys the guide and then completes.
    virtual engine::Task<> Stop();

protected:
    void OnDestroy() override;
};

class TapGuideUI : public TapGuideUIBase {
public:
    engine::Image* fingerImage = nullptr;
    engine::SpritePtr fingerSprite, fingerPressSprite;
    engine::Sequence loopSequence;

    engine::Tween Play() override;

protected:
    void OnDestroy() override;
};

class TapGuideArrowUI : public TapGuideUIBase {};

}  // namespace solvane
