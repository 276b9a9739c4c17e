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
#include "app/screens/ActionScreens.h"
#include "app/screens/WorldCamera.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "foundation/scene/TarvoTween.h"
#include "run/ActionSeams.h"
#include "ui/MyButton.h"

namespace solvane {

class BattleView;
class BgmCtrl;
class DraggableCameraControl;
class StageTable;
class World;
class Boundaries;

inline constexpr int32_t kBossWidth = 30;

// What a touch at a screen point hits on the layers of the mask through an engine camera: a ray
// of 100 units from the touch's world point along the camera's forward axis. No camera, or a
// disabled one, hits nothing.
bool RaycastTouchThrough(engine::Camera* camera, engine::Vector2 screen, engine::RaycastHit2D& hit,
                         std::int32_t layerMask);

// The world's camera: follows the lead soldier on its own, a fighter the player tapped, or a
// fixed spot; a drag of the view drops the target until something brings it back. It also
// answers what depends on the camera: touches cast into the world, the orthographic size and
// how far a point of the lane is from the view.
class HudWorldCamera : public engine::Behaviour, public IWorldCamera {
public:
    HudWorldCamera();
    ~HudWorldCamera() override;

    Main* main = nullptr;
    bool isForceFocus = false;
    bool ignoreFocus = false;
    // A second camera whose orthographic size follows the world camera's at the end of a frame.
    engine::Camera* reflectionCamera = nullptr;
    bool useReflectionCamera = false;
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
    void FocusForce(CharaViewBase& view) override;
    // A spot along the lane (the portal, a boss, a background spot).
    void FocusPortal(float x) override;
    void OnPlayerReturned(const BattleView& view);
    void OnLowUpdate();
    // (camera x - x)², for the volume and presence of sounds at a world x.
    float Distance2(float x) const;
    // Follows the events of a draggable camera (the drag drops the target).
    void Bind(DraggableCameraControl* camera);
    // Subscribes to the soldier pools' returns (a returned target hands the camera back to the
    // lead); undone when the camera goes away.
    void SubscribePools(World& world);

    // The engine camera this component steers (none: no picture, as in tests).
    void SetCamera(engine::Camera* camera);
    // Keeps the draggable camera for the life of this component and follows it.
    DraggableCameraControl* Own(std::unique_ptr<DraggableCameraControl> camera);
    engine::Camera* camera() const override { return camera_.get(); }
    IDraggableCamera* draggableCamera() const override;
    DraggableCameraControl* draggableControl() const { return draggable_; }
    const BattleView* currentTargetView() const { return currentTarget_; }
    const CharaViewBase* currentTarget() const override;
    engine::Transform* cameraTransform() const override;
    float GetOrthoSize() const override;
    // A tween of the camera's orthographic size (none without a camera).
    engine::Tween DOOrthoSize(float endValue, float duration) override;
    void SetCanvas(engine::Canvas* canvas) const;
    void SetCameraEnabled(bool enabled) override;
    bool RaycastTouch(engine::Vector2 screen, engine::RaycastHit2D& hit,
                      std::int32_t layerMask) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    const BattleView* Lead() const;
    bool OffCameraScroll() const;
    void FocusTarget(const BattleView* target);
    void OnUnfocus();
    // Drops the subscription, when the camera's event still exists (the camera can go first
    // when a scene is torn down).
    void Unbind();
    // Drops the pool subscriptions without touching the pools once their world is gone.
    void ForgetPools();

    DraggableCameraControl* draggable_ = nullptr;
    // The draggable camera of the main scene, which lives as long as this component.
    std::unique_ptr<DraggableCameraControl> ownDraggable_;
    const BattleView* currentTarget_ = nullptr;
    engine::WeakRef<engine::Camera> camera_;
    engine::EventToken unfocusToken_{};
    std::weak_ptr<const void> unfocusEvent_;
    struct PoolSubscriptions;
    std::unique_ptr<PoolSubscriptions> pools_;
};

// The main scene's world camera: an orthographic camera riding along the lane, the draggable
// camera that moves it and the component above, wired into the main object and the world (the
// same in the window and headless, so one seed runs the same either way).
HudWorldCamera* BuildWorldCamera(Main* main);

// Which stage of the mode lies under the camera; switches the stage music when it changes.
class HudStageChecker : public engine::Behaviour, public StageChecker {
public:
    std::vector<int32_t> bossIndex2stageIndex;
    BgmCtrl* bgmCtrl = nullptr;
    IDraggableCamera* camTrans = nullptr;
    IGameMode* currentMode = nullptr;
    const StageTable* stages = nullptr;
    int32_t prevStageIndex = -1;
    // Hands the stage track to the music (loads "bgm/<key>" into the world music unless set).
    std::function<void(const std::string& bgmKey)> setStageBgm;

    void Setup(Main* main, IGameMode* mode) override;
    void Setup(const StageTable* table, IDraggableCamera* camera, BgmCtrl* ctrl);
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
    IDraggableCamera* camera = nullptr;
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

// A swipe hint: a finger that slides 280 units to the left, three times, then fades away.
class CameraMoveHelp : public engine::Behaviour {
public:
    static constexpr float kSwipe = 280;

    engine::Image* finger = nullptr;
    engine::Text* helpText = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::SpritePtr fingerSprite, fingerPressSprite;
    engine::Vector2 origPoint, goalPoint;
    engine::Sequence sequence;
    bool isSetup = false;

    void Play();
    engine::Tween Show();
    engine::Tween Hide();

protected:
    void OnDestroy() override;

private:
    // Once: the finger's laid-out position is where every swipe starts.
    void Setup();
    engine::RectTransform* fingerRect();
    void SetFingerSprite(bool pressed);
    engine::WeakRef<engine::RectTransform> fingerRect_;
};

// Taps shown on a world object (the first monster that attacks): follows the object, presses
// twice and removes itself when done.
class WorldTapHelpUI : public engine::Behaviour {
public:
    engine::Image* fingerImage = nullptr;
    engine::Vector3 offset;
    engine::SpritePtr fingerSprite, fingerPressSprite;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Sequence sequence;

    engine::Tween Play(engine::Transform* followed);
    engine::Transform* target() const { return target_.get(); }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Follow();
    void SetFingerSprite(bool pressed);
    engine::WeakRef<engine::Transform> target_;
};

}  // namespace solvane
