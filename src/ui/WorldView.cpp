/*
 * Runs the world camera and the widgets that depend on it: focus on the leading figure, music by
 * stage, indicators that lead back to the leader, and finger hints. BuildWorldCamera creates the
 * camera and hands it to Main and World; HudWorldCamera::Setup then adds the source of the leader
 * and the pool events. From there focus moves between a chosen target, the leader and free
 * scrolling. The stage checker and the indicators read the X of the draggable camera they were
 * given. Tween and event callbacks reach their widget through weak references, since it can be
 * destroyed before they run.
 */
#include "ui/WorldView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/Main.h"
#include "app/ResourceManager.h"
#include "app/screens/Screens.h"
#include "battle/BattleView.h"
#include "battle/CharaViews.h"
#include "battle/DepthChecker.h"
#include "battle/PlayerPools.h"
#include "battle/World.h"
#include "battle/WorldBgObjectManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/Mgr.h"
#include "foundation/scene/TarvoTweenUtil.h"
#include "masterdata/StageTable.h"
#include "modes/IGameMode.h"
#include "presentation/BgmCtrl.h"
#include "presentation/DraggableCameraControl.h"
#include "save/ConfigData.h"
#include "save/SaveManager.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

// The checker is looked up on each call, not when the function is made, so this may be called
// before main has one. The function keeps the plain main pointer, so main must outlive it. Null
// means there is no leader.
std::function<const BattleView*()> LeadOf(Main* main) {
    return [main]() -> const BattleView* {
        DepthChecker* checker = main ? main->depthChecker : nullptr;
        if (!checker || !checker->hasCurrentMaxPlayer()) return nullptr;
        return checker->currentMaxPlayer;
    };
}

}  // namespace

// --- world camera
// ---------------------------------------------------------------------------------

struct HudWorldCamera::PoolSubscriptions {
    engine::WeakRef<World> world;
    BattleSubscription<PlayerView&> returned;
    BattleSubscription<UniquePlayerView&> uniqueReturned;
    BattleSubscription<UniquePlayerView&> uniqueDeadEnd;
};

// Constructor and destructor are defined here because the unique_ptr to PoolSubscriptions needs
// the complete type to delete it.
HudWorldCamera::HudWorldCamera() = default;

HudWorldCamera::~HudWorldCamera() {
    ForgetPools();
}

void HudWorldCamera::Setup(Main* m) {
    main = m;
    // A lead assigned before Setup is kept, so a caller can supply its own source.
    if (!lead) lead = LeadOf(m);
    if (m && m->world) {
        if (auto* control = dynamic_cast<DraggableCameraControl*>(m->world->draggableCam))
            Bind(control);
        SubscribePools(*m->world);
    }
}

// The old subscriptions go first, so a repeated Setup does not deliver an event twice. A unique
// soldier gives up the camera at the end of its death animation as well as on its return; if focus
// has moved on by the second event, OnPlayerReturned ignores it.
void HudWorldCamera::SubscribePools(World& world) {
    if (!world.playerPool || !world.uniquePlayerPool) return;
    ForgetPools();
    pools_ = std::make_unique<PoolSubscriptions>();
    pools_->world = &world;
    engine::WeakRef<HudWorldCamera> self = this;
    pools_->returned =
        BattleSubscription<PlayerView&>(world.playerPool->onPlayerReturned, [self](PlayerView& v) {
            if (auto* c = self.get()) c->OnPlayerReturned(v);
        });
    pools_->uniqueReturned = BattleSubscription<UniquePlayerView&>(
        world.uniquePlayerPool->onPlayerReturned, [self](UniquePlayerView& v) {
            if (auto* c = self.get()) c->OnPlayerReturned(v);
        });
    pools_->uniqueDeadEnd = BattleSubscription<UniquePlayerView&>(
        world.uniquePlayerPool->onPlayerDeadAnimationEnd, [self](UniquePlayerView& v) {
            if (auto* c = self.get()) c->OnPlayerReturned(v);
        });
}

void HudWorldCamera::ForgetPools() {
    if (!pools_) return;
    // The pools go with their world: a camera that outlives it must not touch their events.
    if (!pools_->world) {
        pools_->returned.Release();
        pools_->uniqueReturned.Release();
        pools_->uniqueDeadEnd.Release();
    }
    pools_.reset();
}

void HudWorldCamera::OnDestroy() {
    ForgetPools();
    // The background sets outlive a scene reload; they must not keep this camera's edges.
    if (ownDraggable_)
        if (WorldBgObjectManager* backgrounds = Mgr::WorldBgObjectOrNull())
            backgrounds->ForgetWorldContext(&ownDraggable_->edges);
    Unbind();
}

// Unbind must run before draggable_ changes, because it unsubscribes from the old control. On a
// disabled component the control is only remembered, and OnEnable binds the same pointer again to
// subscribe.
void HudWorldCamera::Bind(DraggableCameraControl* camera) {
    Unbind();
    draggable_ = camera;
    if (draggable_ && isActiveAndEnabled()) {
        engine::WeakRef<HudWorldCamera> self = this;
        unfocusToken_ = draggable_->onUnfocus.Subscribe([self] {
            if (auto* c = self.get()) c->OnUnfocus();
        });
        // Kept beside the token so that Unbind can tell whether the event still exists before it
        // touches the control.
        unfocusEvent_ = draggable_->onUnfocus.Lifetime();
    }
}

void HudWorldCamera::Unbind() {
    // The lifetime is tested first: if the control is already destroyed, draggable_ dangles and
    // must not be dereferenced.
    if (!unfocusEvent_.expired() && draggable_) draggable_->onUnfocus.Unsubscribe(unfocusToken_);
    unfocusEvent_.reset();
}

void HudWorldCamera::OnEnable() {
    Bind(draggable_);
}

void HudWorldCamera::OnDisable() {
    Unbind();
}

void HudWorldCamera::SetCamera(engine::Camera* camera) {
    camera_ = camera;
}

DraggableCameraControl* HudWorldCamera::Own(std::unique_ptr<DraggableCameraControl> camera) {
    // Replacing a control owned earlier destroys it here, before Bind runs; Unbind then finds the
    // lifetime expired and leaves the old pointer alone.
    ownDraggable_ = std::move(camera);
    Bind(ownDraggable_.get());
    return ownDraggable_.get();
}

IDraggableCamera* HudWorldCamera::draggableCamera() const {
    return draggable_;
}

const CharaViewBase* HudWorldCamera::currentTarget() const {
    return dynamic_cast<const CharaViewBase*>(currentTarget_);
}

engine::Transform* HudWorldCamera::cameraTransform() const {
    engine::Camera* cam = camera_.get();
    return cam ? cam->transform() : nullptr;
}

float HudWorldCamera::GetOrthoSize() const {
    if (engine::Camera* cam = camera_.get()) return cam->orthographicSize();
    // Neither camera nor control: the lane's default half height.
    return draggable_ ? draggable_->orthographicSize : 5.0f;
}

engine::Tween HudWorldCamera::DOOrthoSize(float endValue, float duration) {
    engine::Camera* cam = camera_.get();
    if (!cam) return {};
    return engine::TweenTo::OrthoSize(cam, endValue, duration);
}

void HudWorldCamera::SetCanvas(engine::Canvas* canvas) const {
    if (canvas) canvas->SetWorldCamera(camera_.get());
}

void HudWorldCamera::SetCameraEnabled(bool enabled) {
    if (engine::Camera* cam = camera_.get()) cam->SetEnabled(enabled);
}

bool HudWorldCamera::RaycastTouch(engine::Vector2 screen, engine::RaycastHit2D& hit,
                                  std::int32_t layerMask) const {
    // The bar's camera answers while the bar is shown; the world's hits nothing meanwhile.
    if (!isActiveAndEnabled()) {
        hit = {};
        return false;
    }
    return RaycastTouchThrough(camera(), screen, hit, layerMask);
}

// The hit is cleared up front, so a failed call never leaves an earlier result in it. The ray
// starts under the touched point and runs 100 units along the camera's forward; from the camera
// built below at z = -10, a hero at z = -1 is 9 units away.
bool RaycastTouchThrough(engine::Camera* cam, engine::Vector2 screen, engine::RaycastHit2D& hit,
                         std::int32_t layerMask) {
    hit = {};
    if (!cam || !cam->isActiveAndEnabled()) return false;
    const engine::Vector3 origin = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    const engine::Ray ray{origin, cam->transform()->forward()};
    hit = engine::Physics2D::GetRayIntersection(ray, 100.0f, layerMask);
    return static_cast<bool>(hit);
}

void HudWorldCamera::LateUpdate() {
    engine::Camera* cam = camera_.get();
    if (useReflectionCamera && reflectionCamera && cam)
        reflectionCamera->SetOrthographicSize(cam->orthographicSize());
}

const BattleView* HudWorldCamera::Lead() const {
    return lead ? lead() : nullptr;
}

// True keeps the camera from following the leader by itself. The offCameraScroll function, when
// set, overrides the saved setting; with no save or no config record the answer is false, so
// following stays on.
bool HudWorldCamera::OffCameraScroll() const {
    if (offCameraScroll) return offCameraScroll();
    SaveManager* save = Mgr::SaveOrNull();
    if (!save || !save->HasRecord(SaveRecordSlot::config)) return false;
    auto* config = dynamic_cast<ConfigData*>(&save->Record(SaveRecordSlot::config));
    return config && config->offCameraScroll;
}

// Shared last step of the focus calls. It switches autoFocus back on, so a focus after a manual
// scroll also resumes the following of later leaders.
void HudWorldCamera::FocusTarget(const BattleView* target) {
    currentTarget_ = target;
    autoFocus = true;
    if (draggable_) draggable_->Focus(target);
}

void HudWorldCamera::Focus(const BattleView* newTarget) {
    if (ignoreFocus) return;
    FocusTarget(newTarget);
}

// While isForceFocus is set, a new deepest player does not take the camera away. OnPlayerReturned
// for this target, or FocusPortal, clears it. Lifting ignoreFocus lets later plain Focus calls
// through again.
void HudWorldCamera::FocusForce(const BattleView* newTarget) {
    isForceFocus = true;
    ignoreFocus = false;
    FocusTarget(newTarget);
}

void HudWorldCamera::FocusForce(CharaViewBase& view) {
    FocusForce(static_cast<const BattleView*>(&view));
}

// Parks the camera at x with no target. autoFocus has to go off here, or OnLowUpdate would see the
// empty target and pull the camera back to the leader within 30 frames.
void HudWorldCamera::FocusPortal(float x) {
    autoFocus = false;
    isForceFocus = false;
    ignoreFocus = false;
    currentTarget_ = nullptr;
    if (draggable_) {
        draggable_->target = nullptr;
        draggable_->SetX(x);
    }
}

void HudWorldCamera::OnMaxDepthPlayerUpdated(CharaViewBase& view) {
    OnMaxDepthPlayerUpdated(static_cast<const BattleView&>(view));
}

// The camera changes to the new leader only while it is following by itself: a forced target, a
// manual scroll, ignoreFocus or the player's setting each keep it where it is.
void HudWorldCamera::OnMaxDepthPlayerUpdated(const BattleView& view) {
    if (isForceFocus || !autoFocus || ignoreFocus || OffCameraScroll()) return;
    FocusTarget(&view);
}

// Views are compared by address, so the return of a figure the camera is not on changes nothing.
// For the current target, forced focus ends here, and the camera passes to the leader if there is
// one and following is allowed.
void HudWorldCamera::OnPlayerReturned(const BattleView& view) {
    if (&view != currentTarget_) return;
    isForceFocus = false;
    const BattleView* leader = Lead();
    if (leader && !OffCameraScroll()) {
        if (!ignoreFocus) FocusTarget(leader);
        return;
    }
    currentTarget_ = nullptr;
    if (draggable_) draggable_->UnFocus();
    // Set after UnFocus on purpose: if that call raises onUnfocus, OnUnfocus clears the flag, and
    // OnLowUpdate would then never pick up the next leader.
    autoFocus = true;
}

// Following stays off from here until a focus call, or the return path in OnPlayerReturned,
// switches it on again; OnLowUpdate does not do so.
void HudWorldCamera::OnUnfocus() {
    currentTarget_ = nullptr;
    autoFocus = false;
}

void HudWorldCamera::OnUpdate() {
    // Every 30th frame, which at 60 frames a second is twice a second.
    if (engine::Time::frameCount() % 30 == 0) OnLowUpdate();
}

// Fills an empty target only. A change of leader while a target is set arrives through
// OnMaxDepthPlayerUpdated instead.
void HudWorldCamera::OnLowUpdate() {
    if (!autoFocus || currentTarget_ || ignoreFocus || OffCameraScroll()) return;
    if (const BattleView* leader = Lead()) FocusTarget(leader);
}

// The distance is left squared, so compare it with squared limits: with the camera at 3 and x at 7
// the result is 16. Without a control it is measured from 0.
float HudWorldCamera::Distance2(float x) const {
    const float cx = draggable_ ? draggable_->GetX() : 0.0f;
    return (cx - x) * (cx - x);
}

namespace {

// Half the view's height in world units: an area of the lane fills the screen's width.
constexpr float kWorldOrthoSize = 3.1f;
// The camera sits this high, so the lane stands between the header and the menu panels.
constexpr float kWorldCameraY = 0.4f;
// In front of every figure (the hero stands at z = -1), looking along +z.
constexpr float kWorldCameraZ = -10;

}  // namespace

// Works with a null main or world and skips the hand-over to whichever is missing. The
// HudWorldCamera owns the control; main and world receive plain pointers to it, so these are valid
// only as long as that component keeps it.
HudWorldCamera* BuildWorldCamera(Main* main) {
    World* world = main ? main->world : nullptr;
    auto* go = engine::GameObject::Create("WorldCamera", world ? world->transform() : nullptr);
    go->transform()->SetLocalPosition({0, kWorldCameraY, kWorldCameraZ});
    auto* cam = go->AddComponent<engine::Camera>();
    // Drawn first: the lane is the picture's bottom layer, the HUD canvases go over it.
    cam->SetDepth(-1);
    auto* worldCamera = go->AddComponent<HudWorldCamera>();
    worldCamera->SetCamera(cam);
    auto control = std::make_unique<DraggableCameraControl>();
    // A free camera's goal moves by the offset every frame, so the world's offset is none.
    control->SetOffsetX(0);
    // Half height 3.1 makes the view 6.2 units tall; centred on y = 0.4 it spans -2.7 to 3.5 in
    // the parent's space, if the parent is not scaled.
    control->SetOrthographicSize(kWorldOrthoSize);
    control->Attach(cam);
    DraggableCameraControl* draggable = worldCamera->Own(std::move(control));
    if (main) {
        main->worldCamera = worldCamera;
        main->draggableCam = draggable;
        // The world is drawn by its own camera only; the UI camera draws the canvases.
        if (main->mainCam) main->mainCam->SetCullingMask(0);
    }
    if (world) {
        world->worldCam = worldCamera;
        world->draggableCam = draggable;
        world->worldCamObject = go;
        // This points into the control itself, so it lives no longer than the control does.
        world->boundaries = &draggable->edges;
    }
    return worldCamera;
}

// --- stage checker
// --------------------------------------------------------------------------------

std::vector<int32_t> HudStageChecker::BuildStageMap(const StageTable& table) {
    // The map has one entry more than there are stages, for boss indices 0 to n. A single cursor
    // walks the stages and moves on by at most one per boss index, so the table must be ordered by
    // position. With three stages, each left behind at the next boss index, the map is 0, 1, 2, 2:
    // the cursor stops at the last stage. An empty table gives the single entry 0.
    const int32_t n = table.Count();
    std::vector<int32_t> map(static_cast<std::size_t>(n) + 1, 0);
    if (n == 0) return map;
    int32_t index = 0;
    for (int32_t i = 0; i <= n; ++i) {
        if (!table.Item(index).isInInterval(static_cast<float>(kBossWidth * i)))
            index = std::min(index + 1, n - 1);
        map[static_cast<std::size_t>(i)] = index;
    }
    return map;
}

void HudStageChecker::Setup(Main* main, IGameMode* mode) {
    currentMode = mode;
    BgmCtrl* ctrl = main && main->world ? main->world->bgmCtrl : nullptr;
    Setup(mode ? mode->stageTable() : nullptr, main ? main->draggableCam : nullptr, ctrl);
}

void HudStageChecker::Setup(const StageTable* table, IDraggableCamera* camera, BgmCtrl* ctrl) {
    stages = table;
    camTrans = camera;
    bgmCtrl = ctrl;
    bossIndex2stageIndex = table ? BuildStageMap(*table) : std::vector<int32_t>{};
}

// Unlike BossIndexAt, this does not clamp: an index outside the map gives -1.
int32_t HudStageChecker::GetStageAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(bossIndex2stageIndex.size())) return -1;
    return bossIndex2stageIndex[static_cast<std::size_t>(index)];
}

// Clamps to the map, so the result can index any map that is not empty. With a map of four
// entries, x at 2.5 boss widths gives 2 and x at 9 widths gives 3. The limits are compared as
// floats before the cast, because casting a float too large for the integer is undefined; the
// negated test also sends NaN to 0.
int32_t HudStageChecker::BossIndexAt(float x) const {
    const auto last = static_cast<int32_t>(bossIndex2stageIndex.size()) - 1;
    const float b = std::floor(x / static_cast<float>(kBossWidth));
    if (!(b > 0)) return 0;
    return b >= static_cast<float>(last) ? std::max(last, 0) : static_cast<int32_t>(b);
}

void HudStageChecker::OnUpdate() {
    if (!camTrans || !stages || bossIndex2stageIndex.empty()) return;
    const int32_t s = bossIndex2stageIndex[static_cast<std::size_t>(BossIndexAt(camTrans->GetX()))];
    // Music is set on a change of stage only; otherwise the clip would be loaded and set again
    // every frame.
    if (s == prevStageIndex) return;
    const StageMaster* stage = stages->Get(s);
    const std::string key = stage ? stage->bgmKey : std::string();
    // A setStageBgm function takes over completely: it gets the bare key, and bgmCtrl is not
    // touched. A stage missing from the table yields an empty key.
    if (setStageBgm) {
        setStageBgm(key);
    } else if (bgmCtrl) {
        ResourceManager* res = Mgr::ResOrNull();
        bgmCtrl->SetNormalBgm(res ? res->Load<engine::AudioClip>("bgm/" + key) : AudioClipPtr{});
    }
    prevStageIndex = s;
}

void HudStageChecker::CheckCameraMax(int32_t b) {
    engine::Log::Info("CheckCameraMax: " + std::to_string(b));
    if (!camTrans) return;
    const int32_t n = stages ? stages->Count() : 0;
    // Normally the limit is the far edge of boss index b, less 0.6; when b equals the stage count
    // it is the near edge. With five stages and a boss width W, b = 2 gives 3W - 0.6 and b = 5
    // gives 5W.
    camTrans->maxDistance = b == n ? static_cast<float>(b * kBossWidth)
                                   : static_cast<float>(kBossWidth * (b + 1)) - 0.6f;
}

// --- camera indicators
// ----------------------------------------------------------------------------

void CameraIndicatorBase::Awake() {
    // Both callbacks are made once and reused by each fade. They check the state first, so the end
    // of a fade that has since been reversed cannot mark the indicator active or switch it off.
    engine::WeakRef<CameraIndicatorBase> self = this;
    showCallback_ = std::make_shared<TarvoTween::TarvoTweenCallback>(nullptr, [self] {
        if (auto* ui = self.get(); ui && ui->currentState == State::Showing)
            ui->currentState = State::Active;
    });
    hideCallback_ = std::make_shared<TarvoTween::TarvoTweenCallback>(nullptr, [self] {
        CameraIndicatorBase* ui = self.get();
        if (!ui || ui->currentState != State::Hiding) return;
        ui->currentState = State::Inactive;
        ui->SetButtonInteractable(false);
        ui->gameObject()->SetActive(false);
    });
}

engine::CanvasGroup* CameraIndicatorBase::group() {
    if (!group_) group_ = GetComponent<engine::CanvasGroup>();
    return group_.get();
}

void CameraIndicatorBase::SetButtonInteractable(bool value) {
    if (button) button->SetInteractable(value);
}

void CameraIndicatorBase::Setup(Main* main) {
    if (!main) return;
    camera = main->draggableCam;
    worldCamera = dynamic_cast<HudWorldCamera*>(main->worldCamera);
    lead = LeadOf(main);
}

// OnLowUpdate calls this again and again, so the state test is what keeps a running fade from
// restarting. Called during a fade-out, it drops that fade and starts over from alpha 0.
void CameraIndicatorBase::Show() {
    if (currentState == State::Showing || currentState == State::Active) return;
    currentState = State::Showing;
    SetButtonInteractable(true);
    gameObject()->SetActive(true);
    tween.Kill(false);
    engine::CanvasGroup* g = group();
    if (!g) {
        currentState = State::Active;
        return;
    }
    g->SetAlpha(0);
    if (auto* t = TarvoTween::TarvoTweenUtil::DOFade(g, 1, 0.6f))
        tween = t->WithCallback(showCallback_)->GetKiller();
}

// The object stays active through the 0.6 second fade; hideCallback_ switches it off at the end.
// Without a canvas group there is nothing to fade, and it disappears at once.
void CameraIndicatorBase::Hide() {
    if (currentState == State::Inactive || currentState == State::Hiding) return;
    currentState = State::Hiding;
    tween.Kill(false);
    engine::CanvasGroup* g = group();
    if (!g) {
        HideInstantly();
        return;
    }
    if (auto* t = TarvoTween::TarvoTweenUtil::DOFade(g, 0, 0.6f))
        tween = t->WithCallback(hideCallback_)->GetKiller();
}

void CameraIndicatorBase::HideInstantly() {
    tween.Kill(false);
    currentState = State::Inactive;
    SetButtonInteractable(false);
    gameObject()->SetActive(false);
}

void CameraIndicatorBase::OnClicked() {
    const BattleView* leader = lead ? lead() : nullptr;
    if (!leader) return;
    // The button goes dead immediately, so a second tap during the fade does nothing; Show makes
    // it usable again.
    SetButtonInteractable(false);
    if (worldCamera) worldCamera->Focus(leader);
    Hide();
}

void CameraIndicatorBase::OnLowUpdate() {
    // Outside the world the indicator keeps whatever state it has. Inside it, a missing leader or
    // camera counts as a reason to hide.
    if (inWorld && !inWorld()) return;
    const BattleView* leader = lead ? lead() : nullptr;
    if (leader && camera && ShouldShow(camera->GetX(), leader->x()))
        Show();
    else
        Hide();
}

// --- auto-mode notice and first-death help -------------------------------------------------------

engine::CanvasGroup* CameraAutoModeUI::group() {
    if (!group_) group_ = GetComponent<engine::CanvasGroup>();
    return group_.get();
}

void CameraAutoModeUI::Awake() {
    Screens::Set<ICameraAutoModeUI>(this);
}

void CameraAutoModeUI::OnDestroy() {
    Screens::Clear<ICameraAutoModeUI>(this);
}

void CameraAutoModeUI::ShowAutoModeUI() {
    gameObject()->SetActive(true);
    hud::SetText(text, hud::Localized("camera-auto-mode"));
    engine::CanvasGroup* g = group();
    if (!g) return;
    // Both kills are needed for a repeated call: the fade-in is a loose tween on the group, while
    // the hold and the fade-out belong to seq_. Left alive, the old sequence would switch the
    // notice off too early.
    engine::Tweens::Kill(g);
    seq_.Kill(false);
    engine::WeakRef<CameraAutoModeUI> self = this;
    engine::TweenTo::Fade(g, 1, 0.1f).OnComplete([self] {
        CameraAutoModeUI* ui = self.get();
        engine::CanvasGroup* cg = ui ? ui->group() : nullptr;
        if (!cg) return;
        engine::Tweens::Kill(cg);
        // One showing takes 0.1 + 0.7 + 0.6 = 1.4 seconds, after which the object is switched off.
        ui->seq_ = engine::Tweens::NewSequence();
        ui->seq_.AppendInterval(0.7f);
        ui->seq_.Append(engine::TweenTo::Fade(cg, 0, 0.6f));
        ui->seq_.AppendCallback([self] {
            if (auto* u = self.get()) u->gameObject()->SetActive(false);
        });
    });
}

engine::Task<> FirstDeadHelpUI::Show() {
    if (button) button->SetInteractable(true);
    gameObject()->SetActive(true);
    // Taken before the wait, because the help can be destroyed while the coroutine is suspended;
    // after it, members are reached through this reference alone.
    engine::WeakRef<FirstDeadHelpUI> self = this;
    co_await engine::Tasks::Delay(6000);
    if (auto* ui = self.get()) ui->gameObject()->SetActive(false);
}

void FirstDeadHelpUI::OnClicked() {
    if (button) button->SetInteractable(false);
    World* world = main ? main->world : nullptr;
    // With no world the camera goes to x = 0. The wait in Show keeps running, and its end merely
    // switches off an object that is already inactive.
    if (auto* cam = main ? dynamic_cast<HudWorldCamera*>(main->worldCamera) : nullptr)
        cam->FocusPortal(world ? world->GetPortalX() : 0.0f);
    gameObject()->SetActive(false);
}

void IndicatorUI::Setup(Main* main) {
    if (cameraBackIndicator) cameraBackIndicator->Setup(main);
    if (cameraTopIndicator) cameraTopIndicator->Setup(main);
    if (firstDeadHelpUI) firstDeadHelpUI->main = main;
}

void IndicatorUI::OnLowUpdate() {
    if (cameraBackIndicator) cameraBackIndicator->OnLowUpdate();
    if (cameraTopIndicator) cameraTopIndicator->OnLowUpdate();
}

// --- tap-guide widgets
// ----------------------------------------------------------------------------

void TapGuideUIBase::SetText(const std::string& text) {
    if (!Text) return;
    Text->SetText(text);
    auto* rect = Text->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The width is set first because the preferred height of wrapped text depends on it; the
    // second call then reads the height that fits the new width.
    rect->SetSizeDelta({Text->preferredWidth(), rect->sizeDelta().y});
    rect->SetSizeDelta({Text->preferredWidth(), Text->preferredHeight()});
    if (TextBackground) TextBackground->SetSizeDelta(rect->sizeDelta());
}

void TapGuideUIBase::SetTextPosition(engine::Rect canvasRect, engine::Vector2 targetPos) {
    auto* rect = Text ? Text->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    const float half = rect->sizeDelta().x / 2;
    const float right = canvasRect.xMax() - kEdgeMargin;
    const float left = canvasRect.xMin() + kEdgeMargin;
    engine::Vector2 p = rect->anchoredPosition();
    // Pushes the text back inside by the amount it sticks out. With limits of -480 and 480 and a
    // half width of 60, a target at 450 reaches 510, so p.x becomes -30; a target at -450 gives
    // 30. If the text fits, its position is kept; if it sticks out on both sides, the right edge
    // decides.
    if (targetPos.x + half > right)
        p.x = right - (targetPos.x + half);
    else if (targetPos.x - half < left)
        p.x = left - (targetPos.x - half);
    rect->SetAnchoredPosition(p);
    if (TextBackground) TextBackground->SetAnchoredPosition(p);
}

engine::Tween TapGuideUIBase::Play() {
    sequence.Kill(false);
    if (!canvasGroup) return {};
    canvasGroup->SetAlpha(0);
    sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::TweenTo::Fade(canvasGroup, 1, 0.3f));
    return sequence;
}

engine::Task<> TapGuideUIBase::Stop() {
    sequence.Kill(false);
    // The flag is shared, not a member, because finish destroys the guide while the coroutine
    // still waits on it.
    auto done = std::make_shared<bool>(false);
    engine::WeakRef<TapGuideUIBase> self = this;
    auto finish = [self, done] {
        if (auto* g = self.get()) engine::Object::Destroy(g->gameObject());
        *done = true;
    };
    if (canvasGroup) {
        sequence = engine::Tweens::NewSequence();
        sequence.Append(engine::TweenTo::Fade(canvasGroup, 0, 0.3f));
        sequence.AppendCallback(finish);
        // A guide destroyed with its target during the fade ends the wait as well.
        sequence.OnKill([done] { *done = true; });
    } else {
        finish();
    }
    const std::function<bool()> finished = [done] { return *done; };
    co_await engine::Tasks::WaitUntil(finished);
}

void TapGuideUIBase::OnDestroy() {
    sequence.Kill(false);
}

engine::Tween TapGuideUI::Play() {
    if (fingerImage && fingerSprite) fingerImage->SetSprite(fingerSprite);
    loopSequence.Kill(false);
    // The fade and the finger animation are separate sequences. The returned tween therefore ends
    // after 0.3 seconds, while the finger goes on alternating, half a second up and half a second
    // pressed.
    engine::Tween fade = TapGuideUIBase::Play();
    loopSequence = engine::Tweens::NewSequence();
    engine::WeakRef<TapGuideUI> self = this;
    loopSequence.AppendCallback([self] {
        if (auto* g = self.get(); g && g->fingerImage && g->fingerSprite)
            g->fingerImage->SetSprite(g->fingerSprite);
    });
    loopSequence.AppendInterval(0.5f);
    loopSequence.AppendCallback([self] {
        if (auto* g = self.get(); g && g->fingerImage && g->fingerPressSprite)
            g->fingerImage->SetSprite(g->fingerPressSprite);
    });
    loopSequence.AppendInterval(0.5f);
    loopSequence.SetLoops(-1);
    // The loop has no end of its own, so it is tied to the object and dies with it.
    engine::SetLink(loopSequence, gameObject());
    return fade;
}

void TapGuideUI::OnDestroy() {
    loopSequence.Kill(false);
    // This override replaces the base version, so the fade sequence is killed only through this
    // call.
    TapGuideUIBase::OnDestroy();
}

// --- finger hints
// ------------------------------------------------------------------------------------

void CameraMoveHelp::Setup() {
    // The start point is read once. Play moves the finger, so reading it again in mid-swipe would
    // take a shifted position as the start.
    if (isSetup) return;
    isSetup = true;
    if (engine::RectTransform* rect = fingerRect()) origPoint = rect->anchoredPosition();
    goalPoint = origPoint - engine::Vector2{kSwipe, 0};
}

engine::RectTransform* CameraMoveHelp::fingerRect() {
    if (!fingerRect_ && finger) fingerRect_ = finger->GetComponent<engine::RectTransform>();
    return fingerRect_.get();
}

void CameraMoveHelp::SetFingerSprite(bool pressed) {
    const engine::SpritePtr& sprite = pressed ? fingerPressSprite : fingerSprite;
    if (finger && sprite) finger->SetSprite(sprite);
}

void CameraMoveHelp::Play() {
    Setup();
    engine::RectTransform* rect = fingerRect();
    if (rect) rect->SetAnchoredPosition(origPoint);
    // The group's fades are not part of sequence and need their own kill; otherwise an old fade-in
    // could still complete and start a second loop.
    if (canvasGroup) engine::Tweens::Kill(canvasGroup);
    sequence.Kill(false);
    gameObject()->SetActive(true);
    if (finger) {
        engine::Color c = finger->color();
        c.a = 0;
        finger->SetColor(c);
    }
    SetFingerSprite(false);

    engine::WeakRef<CameraMoveHelp> self = this;
    auto sprite = [self](bool pressed) {
        return [self, pressed] {
            if (auto* help = self.get()) help->SetFingerSprite(pressed);
        };
    };
    // One round of the swipe, played three times once the hint has faded in.
    auto startLoop = [self, sprite] {
        CameraMoveHelp* help = self.get();
        if (!help) return;
        engine::RectTransform* r = help->fingerRect();
        help->sequence.Kill(false);
        help->sequence = engine::Tweens::NewSequence();
        engine::Sequence& loop = help->sequence;
        // Each round ends with the finger at goalPoint, so the next has to put it back first,
        // while it is still invisible.
        loop.AppendCallback([self] {
            auto* h = self.get();
            if (engine::RectTransform* fr = h ? h->fingerRect() : nullptr)
                fr->SetAnchoredPosition(h->origPoint);
        });
        if (help->finger) loop.Append(engine::TweenTo::Fade(help->finger, 1, 0.2f));
        loop.AppendCallback(sprite(true));
        if (r) loop.Append(engine::TweenTo::AnchorPos(r, help->goalPoint, 1.2f));
        loop.AppendCallback(sprite(false));
        if (help->finger) loop.Append(engine::TweenTo::Fade(help->finger, 0, 0.2f));
        loop.AppendInterval(0.5f);
        // One full round takes 0.2 + 1.2 + 0.2 + 0.5 = 2.1 seconds, so three last 6.3 seconds
        // before the hint fades out.
        loop.SetLoops(3);
        loop.OnComplete([self] {
            CameraMoveHelp* h = self.get();
            if (!h) return;
            auto hide = [self] {
                if (auto* done = self.get()) done->gameObject()->SetActive(false);
            };
            if (h->canvasGroup)
                engine::TweenTo::Fade(h->canvasGroup, 0, 0.3f).OnComplete(hide);
            else
                hide();
        });
        engine::SetLink(loop, help->gameObject());
    };
    if (canvasGroup)
        engine::TweenTo::Fade(canvasGroup, 1, 0.3f).OnComplete(startLoop);
    else
        startLoop();
}

// Show and Hide fade the group and nothing more: they neither start nor stop the swipe, nor switch
// the object on or off. Without a group they return an empty tween.
engine::Tween CameraMoveHelp::Show() {
    SetFingerSprite(false);
    return canvasGroup ? engine::TweenTo::Fade(canvasGroup, 1, 0.3f) : engine::Tween{};
}

engine::Tween CameraMoveHelp::Hide() {
    return canvasGroup ? engine::TweenTo::Fade(canvasGroup, 0, 0.3f) : engine::Tween{};
}

void CameraMoveHelp::OnDestroy() {
    sequence.Kill(false);
}

void WorldTapHelpUI::SetFingerSprite(bool pressed) {
    const engine::SpritePtr& sprite = pressed ? fingerPressSprite : fingerSprite;
    if (fingerImage && sprite) fingerImage->SetSprite(sprite);
}

// The position is copied in world space, then the local z is flattened so that the hint stays in
// its parent's plane. Once the target is gone, the hint stays where it last was.
void WorldTapHelpUI::Follow() {
    engine::Transform* followed = target_.get();
    if (!followed) return;
    transform()->SetPosition(followed->position() + offset);
    engine::Vector3 local = transform()->localPosition();
    local.z = 0;
    transform()->SetLocalPosition(local);
}

// A one-time hint: 0.3 seconds of fade-in, five finger images of 0.5 seconds and 0.3 of fade-out,
// 3.1 seconds in all, and then it destroys its own object. Callers must not keep a plain pointer
// to it beyond that.
engine::Tween WorldTapHelpUI::Play(engine::Transform* followed) {
    if (canvasGroup) canvasGroup->SetAlpha(0);
    target_ = followed;
    // Placed at once, so the hint does not start at its old position before the first LateUpdate.
    Follow();
    SetFingerSprite(false);
    sequence.Kill(false);
    engine::WeakRef<WorldTapHelpUI> self = this;
    sequence = engine::Tweens::NewSequence();
    if (canvasGroup) sequence.Append(engine::TweenTo::Fade(canvasGroup, 1, 0.3f));
    for (bool pressed : {false, true, false, true, false}) {
        sequence.AppendCallback([self, pressed] {
            if (auto* help = self.get()) help->SetFingerSprite(pressed);
        });
        sequence.AppendInterval(0.5f);
    }
    if (canvasGroup) sequence.Append(engine::TweenTo::Fade(canvasGroup, 0, 0.3f));
    sequence.OnComplete([self] {
        if (auto* help = self.get()) engine::Object::Destroy(help->gameObject());
    });
    return sequence;
}

void WorldTapHelpUI::LateUpdate() {
    Follow();
}

void WorldTapHelpUI::OnDestroy() {
    sequence.Kill(false);
}

}  // namespace solvane
