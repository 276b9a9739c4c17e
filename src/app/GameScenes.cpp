#include "app/GameScenes.h"

#include "app/BootFailureWindow.h"
#include "app/GameInitializer.h"
#include "app/Main.h"
#include "app/MgrHost.h"
#include "app/UseCases.h"
#include "battle/DepthChecker.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Camera.h"
#include "ui/HudScene.h"

namespace solvane {

namespace {

// The only object of the first scene: hands over to the main scene as soon as it starts.
class LogoScene : public engine::Behaviour {
protected:
    void Start() override { engine::SceneManager::LoadScene("Main"); }
};

}  // namespace

// The main scene, one object per row:
//   Mgr            MgrHost (made once per process, kept across loads; holds the managers)
//   Main           Main (the root; wired to every row below)
//   UICamera       Camera
//   EventSystem    EventSystem (the UI input lock switches it)
//   World          World (not kept across loads)
//     WorldCamera  the lane's camera, its draggable camera and the HUD's world camera (made by
//                  the root UI's builder below)
//   PlaceRoot      PlaceRoot (world of this scene; the bar comes with the bar)
//   UseCases       UseCases (the boot-failure canvas template is its scene data)
//   DepthChecker   DepthChecker (reports new depths to the depth-progress use case)
//   SolvaneUI      the root UI and its HUD (ui/HudScene.cpp's layout table)
//   StageChecker   the stage music along the lane
void BuildMainScene() {
    if (!MgrHost::Exists()) {
        auto* mgr = engine::GameObject::Create("Mgr")->AddComponent<MgrHost>();
        mgr->CreateManagers();
    }
    auto* main = engine::GameObject::Create("Main")->AddComponent<Main>();
    auto* camObject = engine::GameObject::Create("UICamera");
    main->mainCam = camObject->AddComponent<engine::Camera>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    main->world = engine::GameObject::Create("World")->AddComponent<World>();
    main->placeRoot = engine::GameObject::Create("PlaceRoot")->AddComponent<PlaceRoot>();
    main->placeRoot->SetWorld(main->world);
    main->useCase = engine::GameObject::Create("UseCases")->AddComponent<UseCases>();
    main->depthCheckerObject = engine::GameObject::Create("DepthChecker");
    main->depthChecker = main->depthCheckerObject->AddComponent<DepthChecker>();
    main->depthChecker->progress = &main->useCase->progressDepth;
    main->useCase->handleFatalError.BootFailureCanvasObj =
        engine::Templates::Find(BootFailureWindow::kTemplateKey);
    BuildRootUI(main);
}

void RegisterGameScenes() {
    GameInitializer::OnGameStart();
    BootFailureWindow::RegisterTemplate();
    engine::SceneManager::SetBuildScenes({"Scenes/Logo.scene", "Scenes/Main.scene"});
    engine::SceneManager::RegisterScene(
        "Logo", [] { engine::GameObject::Create("LogoScene")->AddComponent<LogoScene>(); });
    engine::SceneManager::RegisterScene("Main", BuildMainScene);
}

}  // namespace solvane
