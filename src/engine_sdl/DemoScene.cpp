/*
 * Builds a fixed scene of world sprites and a canvas with a panel, two texts and a button that
 * counts its clicks. The pointers and the click count live in one static struct, refilled by each
 * build and shared with the button's listener. Parents are made before their children, because the
 * UI helper takes the parent component as an argument.
 */
#include "engine_sdl/DemoScene.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"

namespace engine::sdl {
namespace {

// Makes a UI object under the parent's transform with its size and position set. Within this
// namespace the function's name hides the engine's Rect type, which is why the sprite code below
// spells out engine::Rect.
RectTransform* Rect(const char* name, Component* parent, Vector2 size, Vector2 position) {
    auto* go = GameObject::Create(name, parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

}  // namespace

DemoScene& BuildDemoScene() {
    static DemoScene scene;
    // A rebuild starts from null pointers and zero clicks. Objects of an earlier build are not
    // destroyed here, only forgotten, and references returned earlier now show the new scene.
    scene = DemoScene{};

    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition(Vector3(0, 0, -10));
    scene.camera = camGo->AddComponent<Camera>();
    scene.camera->SetOrthographicSize(6.4f);  // 100 pixels a unit on a 1280 pixel tall screen
    scene.camera->SetBackgroundColor(Color(0.12f, 0.16f, 0.22f, 1));

    // Sprites of 128 x 128 pixels in a row, by key; without art each is a labelled placeholder.
    const char* keys[] = {"demo/knight", "demo/slime", "demo/chest"};
    // The sprites stand at x = -2.2, 0 and 2.2. At the default 100 pixels per unit each is 1.28
    // units wide, so neighbours are 0.92 apart and do not overlap.
    for (int i = 0; i < 3; ++i) {
        auto* go = GameObject::Create(keys[i]);
        go->transform()->SetPosition(Vector3(-2.2f + 2.2f * static_cast<float>(i), 4.2f, 0));
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(Sprite::Create(keys[i], engine::Rect(0, 0, 128, 128)));
        sr->SetSortingOrder(i);
    }

    auto* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    scene.canvas = canvasGo->AddComponent<Canvas>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    scene.image =
        Rect("Panel", scene.canvas, {560, 420}, {0, 40})->gameObject()->AddComponent<Image>();
    scene.image->SetColor(Color(0.20f, 0.45f, 0.75f, 0.9f));

    auto* textRt = Rect("Greeting", scene.image, {520, 90}, {0, 100});
    scene.text = textRt->gameObject()->AddComponent<Text>();
    scene.text->SetFontSize(48);
    scene.text->SetAlignment(TextAnchor::MiddleCenter);
    scene.text->SetColor(Color::white());
    scene.text->SetText(kDemoText);

    // Latin and Korean in a warm colour, apart from the white greeting.
    auto* subtitle =
        Rect("Subtitle", scene.image, {520, 50}, {0, 30})->gameObject()->AddComponent<Text>();
    subtitle->SetFontSize(30);
    subtitle->SetAlignment(TextAnchor::MiddleCenter);
    subtitle->SetColor(Color(1.0f, 0.85f, 0.45f, 1));
    subtitle->SetText("Hello · 안녕하세요");

    auto* buttonRt = Rect("Button", scene.image, {280, 110}, {0, -90});
    auto* buttonImage = buttonRt->gameObject()->AddComponent<Image>();
    buttonImage->SetColor(kDemoButtonColor);
    scene.button = buttonRt->gameObject()->AddComponent<Button>();
    scene.button->SetTargetGraphic(buttonImage);
    scene.button->SetTransition(Selectable::Transition::None);
    // The listener captures nothing, since the struct is static and outlives this call. It adds to
    // the count of whichever build came last.
    scene.button->onClick().AddListener([] { ++scene.clicks; });
    return scene;
}

void RegisterDemoScene() {
    // The returned reference is dropped here. The struct is local to the builder, so code that
    // needs its pointers has to call BuildDemoScene itself.
    SceneManager::RegisterScene("Demo", [] { BuildDemoScene(); });
}

}  // namespace engine::sdl
