#include "ui/standins/BarStandIns.h"

#include <memory>
#include <utility>

#include "app/GameInitializer.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_PresentInheritanceItem.h"
#include "app/usecases/UseCase_TalkBartender.h"
#include "app/usecases/UseCase_TalkZovovo.h"
#include "app/usecases/UseCase_TapBarPlayer.h"
#include "app/usecases/UseCase_ViewBar.h"
#include "battle/World.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/world/Collider2D.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UniqueRecruitVfxTables.h"
#include "presentation/CharacterViewUI.h"
#include "screens/soldiers/BarListUI.h"
#include "screens/soldiers/BarScreenUI.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"
#include "ui/HudCommon.h"
#include "ui/WorldView.h"

namespace solvane {

namespace {

// The bar's party slots, as many as the unlock table's rows.
constexpr int kPartySlots = 9;
// The bar stands far to the lane's left, out of every view of the world's camera; its camera's
// default height is the one the after-death flow moves it back to.
constexpr engine::Vector3 kBarPosition{-10000, 8, 0};
constexpr engine::Vector3 kBarCameraLocal{8, 2.4f, -10};
constexpr float kBarOrthoSize = 3.1f;
// The figures: the party on the floor in one row, the bartender and Zovovo behind the counter
// (in a window, the party below the bar menu's panel and the counter above it, so neither is
// under a screen a touch would stop at).
constexpr float kFigureSpacing = 0.36f;
constexpr float kCounterY = 4.4f;
constexpr engine::Vector2 kFigureSize{0.32f, 0.9f};

// Owns what the bar's place points at: its use cases, its screen and its figures.
class BarParts : public engine::Behaviour {
public:
    // The bar menu shows while the bar is entered.
    void OnEnable() override { ShowMenu(true); }
    void OnDisable() override { ShowMenu(false); }
    static void ShowMenu(bool shown) {
        if (auto* list = dynamic_cast<BarListUI*>(Screens::Find<IBarListUI>()))
            list->SetPanelShown(shown);
    }
    UseCase_ViewBar viewBar;
    UseCase_TapBarPlayer tapBarPlayer;
    UseCase_PresentInheritanceItem presentInheritanceItem;
    UseCase_TalkBartender talkBartender;
    UseCase_TalkZovovo talkZovovo;
};

}  // namespace

// --- the cover, the still and the figures ---

engine::Task<> StandInRecruitPresentation::PlayAsync(
    const std::array<const UniqueRecruitVfxMaster*, 3>& stages,
    const std::array<int32_t, 3>& soulRanks) {
    const int32_t vfx = stages[0] ? stages[0]->recruitVfxId : -1;
    engine::Log::InfoF("RecruitPresentation: still {}, souls {} {} {}", vfx, soulRanks[0],
                       soulRanks[1], soulRanks[2]);
    co_return;
}

// --- the camera ---

engine::Transform* BarCamera::cameraTransform() const {
    engine::Camera* cam = camera_.get();
    return cam ? cam->transform() : nullptr;
}

float BarCamera::GetOrthoSize() const {
    engine::Camera* cam = camera_.get();
    return cam ? cam->orthographicSize() : 0.0f;
}

engine::Tween BarCamera::DOOrthoSize(float endValue, float duration) {
    engine::Camera* cam = camera_.get();
    if (!cam) return {};
    return engine::TweenTo::OrthoSize(cam, endValue, duration);
}

void BarCamera::SetCameraEnabled(bool enabled) {
    if (engine::Camera* cam = camera_.get()) cam->SetEnabled(enabled);
}

bool BarCamera::RaycastTouch(engine::Vector2 screen, engine::RaycastHit2D& hit,
                             std::int32_t layerMask) const {
    return RaycastTouchThrough(camera_.get(), screen, hit, layerMask);
}

// --- the place ---

void BuildBar(Main* main) {
    if (main == nullptr || main->placeRoot == nullptr) return;
    engine::GameObject* object = engine::GameObject::Create("Bar");
    auto* parts = object->AddComponent<BarParts>();
    auto* bar = object->AddComponent<Bar>();
    bar->useCases = {&parts->viewBar, &parts->tapBarPlayer, &parts->presentInheritanceItem,
                     &parts->talkBartender, &parts->talkZovovo};
    parts->tapBarPlayer.talkBartender = [parts] { parts->talkBartender.OnTalkClick(); };
    parts->tapBarPlayer.talkZovovo = [parts] { parts->talkZovovo.OnTalkClick(); };
    parts->tapBarPlayer.talkUniqueSoldier = [main](int32_t id) {
        if (main->useCase) main->useCase->talkUniqueSoldier.OnTalkClick(id);
    };
    // The bar's screen with the white cover of the recruiting flow.
    bar->barUI = BuildBarScreenUI(object->transform());
    object->transform()->SetPosition(kBarPosition);
    engine::GameObject* camObject = engine::GameObject::Create("BarCamera", object->transform());
    camObject->transform()->SetLocalPosition(kBarCameraLocal);
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(kBarOrthoSize);
    // Where the world's camera draws: under the canvases (the two are never on together).
    cam->SetDepth(-1);
    auto* barCamera = camObject->AddComponent<BarCamera>();
    barCamera->SetCamera(cam);
    bar->barCam = barCamera;
    bar->barCamObject = camObject;
    const int32_t playerLayer = MyLayers::NameToLayer(MyLayers::PlayerLayerName);
    const auto tappable = [&](const std::string& name, engine::Transform* parent,
                              engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(at);
        go->SetTag(MyTags::Player);
        if (playerLayer >= 0) go->SetLayer(playerLayer);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(kFigureSize);
        return go;
    };
    const auto figure = [&](const std::string& name, int32_t index, engine::Vector3 at) {
        BarUniqueSoldierViewUI slot;
        slot.root = tappable(name, object->transform(), at);
        // The picture's own offset and scale stay off the tappable object (no root of its own).
        slot.viewUI = slot.root->AddComponent<UniqueSoldierViewUIWithId>();
        slot.index = index;
        return slot;
    };
    // A party slot's figure is hidden while the slot is empty; its place stays to be tapped.
    for (int32_t i = 0; i < kPartySlots; ++i) {
        const float x =
            kBarCameraLocal.x + kFigureSpacing * static_cast<float>(i - kPartySlots / 2);
        engine::GameObject* place =
            tappable("bar_slot" + std::to_string(i), object->transform(), {x, bar->landWorldY, 0});
        BarUniqueSoldierViewUI slot = figure("bar_figure" + std::to_string(i), i, {});
        slot.root->transform()->SetParent(place->transform(), false);
        slot.tapArea = place;
        bar->playerViewUIs.push_back(slot);
    }
    bar->bartenderUI = figure("bartender", -1, {kBarCameraLocal.x - 0.6f, kCounterY, 0});
    bar->zovovoUI = figure("zovovo", -1, {kBarCameraLocal.x + 0.6f, kCounterY, 0});
    bar->partyCommanderViewUI =
        engine::GameObject::Create("commander", object->transform())->AddComponent<PlayerViewUI>();
    main->placeRoot->bar = bar;
    // Set now, not by Main's set-up, so the use cases set up before the bar's find it.
    main->bar = bar;
    // Entered through the bar's menu; until then only its hidden update runs.
    object->SetActive(false);
}

}  // namespace solvane
