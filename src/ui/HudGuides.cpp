/*
 * Builds the on-screen hints from code: object trees with their pictures, captions and canvas
 * groups. The tap guides and the monster hint are registered as templates, to be instantiated
 * later, while the auto-mode notice and the swipe hint are made at once under the root UI and
 * start hidden. The root UI keeps the swipe hint and the monster hint's template and parent, and
 * the camera buttons get a listener that plays the swipe hint.
 */
#include "ui/HudGuides.h"

#include <string>

#include "app/usecases/UseCase_ViewTapGuide.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/scene/SpriteLoader.h"
#include "ui/HudCommon.h"
#include "ui/HudRoot.h"
#include "ui/WorldView.h"

namespace solvane {

namespace {

constexpr engine::Color kCaptionBack{0.05f, 0.05f, 0.08f, 0.85f};
constexpr engine::Color kCaption{1, 0.95f, 0.6f, 1};

// Makes a child with a rectangle and leaves anchors and pivot at their defaults, so `at` is the
// offset from the default anchor. Use hud::AnchoredRect for a part that must hang from an edge or
// a corner.
engine::RectTransform* Part(const char* name, engine::Transform* parent, engine::Vector2 size,
                            engine::Vector2 at) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

engine::Image* Picture(engine::RectTransform* rect, const char* spriteKey) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(SpriteLoader::Load(spriteKey));
    // The picture must not take touches itself, or it would catch the tap meant for the button it
    // points at.
    image->SetRaycastTarget(false);
    return image;
}

// The caption above the guided button, on a dark plate of its size.
void AddCaption(TapGuideUIBase& guide, engine::Transform* parent) {
    // Plate and label are siblings with the same size and place, so the centred text sits in the
    // middle of the plate. A change to one must be made to the other.
    engine::RectTransform* back = Part("TextBackground", parent, {200, 44}, {0, 110});
    auto* plate = back->gameObject()->AddComponent<engine::Image>();
    plate->SetColor(kCaptionBack);
    plate->SetRaycastTarget(false);
    guide.TextBackground = back;
    engine::RectTransform* label = Part("Text", parent, {200, 44}, {0, 110});
    guide.Text = label->gameObject()->AddComponent<engine::Text>();
    guide.Text->SetFontSize(26);
    guide.Text->SetColor(kCaption);
    guide.Text->SetAlignment(engine::TextAnchor::MiddleCenter);
    guide.Text->SetRaycastTarget(false);
}

// T is deduced from the pointer passed in, which is filled with the new component while the object
// itself is returned. The canvas group goes on the root so that one alpha fades the whole guide
// and one switch lets touches through it.
template <class T>
engine::GameObject* GuideRoot(const char* name, T*& guide) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({120, 120});
    guide = go->AddComponent<T>();
    guide->canvasGroup = go->AddComponent<engine::CanvasGroup>();
    guide->canvasGroup->SetBlocksRaycasts(false);
    return go;
}

engine::GameObject* BuildFingerGuide() {
    TapGuideUI* guide = nullptr;
    engine::GameObject* go = GuideRoot("TapGuideUI", guide);
    // Both sprites are handed to the guide so that it can swap them; the image below starts with
    // the unpressed finger.
    guide->fingerSprite = SpriteLoader::Load("ui/finger");
    guide->fingerPressSprite = SpriteLoader::Load("ui/finger-press");
    // With its pivot in the middle, the 54 by 72 picture spans x from 1 to 55 and y from -72 to 0,
    // which puts its upper left corner at the guide's centre.
    guide->fingerImage = Picture(Part("Finger", go->transform(), {54, 72}, {28, -36}), "ui/finger");
    AddCaption(*guide, go->transform());
    return go;
}

engine::GameObject* BuildArrowGuide() {
    TapGuideArrowUI* guide = nullptr;
    engine::GameObject* go = GuideRoot("TapGuideArrowUI", guide);
    // The 48 tall arrow centred at 66 covers 42 to 90, right under the caption plate, whose 44
    // around 110 cover 88 to 132.
    Picture(Part("Arrow", go->transform(), {48, 48}, {0, 66}), "ui/arrow-down");
    AddCaption(*guide, go->transform());
    return go;
}

// In world units: a finger as tall as a third of a fighter, just above its head.
engine::GameObject* BuildMonsterTapHelp() {
    auto* go = engine::GameObject::Create("MonsterTapHelpUI");
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({0.4f, 0.5f});
    auto* help = go->AddComponent<WorldTapHelpUI>();
    help->canvasGroup = go->AddComponent<engine::CanvasGroup>();
    help->canvasGroup->SetBlocksRaycasts(false);
    help->offset = {0.1f, 0.55f, 0};
    help->fingerSprite = SpriteLoader::Load("ui/finger");
    help->fingerPressSprite = SpriteLoader::Load("ui/finger-press");
    help->fingerImage = Picture(Part("Finger", go->transform(), {0.3f, 0.4f}, {0, 0}), "ui/finger");
    return go;
}

// Looks the key up first, so calling a setup again gives back the template already registered and
// the builder is not used. Two different builders must therefore not share a key: the second would
// get the first one's template.
engine::Template Registered(const char* key, engine::Template::Builder builder) {
    engine::Template found = engine::Templates::Find(key);
    return found ? found : engine::Templates::Register(key, std::move(builder));
}

}  // namespace

void SetupTapGuideTemplates(UseCase_ViewTapGuide& guides) {
    guides.defaultTapGuideUI = Registered(kTapGuideTemplateKey, BuildFingerGuide);
    guides.arrowTapGuideUI = Registered(kArrowTapGuideTemplateKey, BuildArrowGuide);
}

void BuildCameraAutoModeUI(HudRoot& root) {
    auto* parent = root.transform();
    engine::RectTransform* rect = Part("CameraAutoMode", parent, {320, 48}, {0, 300});
    auto* go = rect->gameObject();
    // The group is on the same object as the plate and above the label, so this one alpha hides
    // both.
    go->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    auto* plate = go->AddComponent<engine::Image>();
    plate->SetColor(kCaptionBack);
    plate->SetRaycastTarget(false);
    engine::RectTransform* label = Part("CameraAutoModeText", rect->transform(), {300, 44}, {0, 0});
    auto* notice = go->AddComponent<CameraAutoModeUI>();
    notice->text = label->gameObject()->AddComponent<engine::Text>();
    notice->text->SetFontSize(26);
    notice->text->SetColor(kCaption);
    notice->text->SetAlignment(engine::TextAnchor::MiddleCenter);
    notice->text->SetRaycastTarget(false);
    // Hidden by its alpha (not made inactive), so it wakes and registers itself at once.
    if (root.indicator) root.indicator->cameraAutoModeUI = notice;
}

void BuildCameraMoveHelp(HudRoot& root) {
    engine::RectTransform* rect = Part("CameraMoveHelp", root.transform(), {400, 200}, {0, 60});
    auto* go = rect->gameObject();
    auto* help = go->AddComponent<CameraMoveHelp>();
    help->canvasGroup = go->AddComponent<engine::CanvasGroup>();
    // Starts invisible, and lets touches through so that the lane beneath can still be dragged
    // while the hint is shown.
    help->canvasGroup->SetAlpha(0);
    help->canvasGroup->SetBlocksRaycasts(false);
    help->fingerSprite = SpriteLoader::Load("ui/finger");
    help->fingerPressSprite = SpriteLoader::Load("ui/finger-press");
    // The swipe starts right of the middle and runs 280 units to the left.
    help->finger = Picture(Part("Finger", rect->transform(), {54, 72}, {140, 0}), "ui/finger");
    engine::RectTransform* label = Part("Text", rect->transform(), {360, 44}, {0, 70});
    help->helpText = label->gameObject()->AddComponent<engine::Text>();
    help->helpText->SetFontSize(26);
    help->helpText->SetColor(kCaption);
    help->helpText->SetAlignment(engine::TextAnchor::MiddleCenter);
    help->helpText->SetRaycastTarget(false);
    // The text is localized once, when the hint is built; it does not follow a later change of
    // language.
    help->helpText->SetText(hud::Localized("camera-move-help"));
    root.cameraMoveHelp = help;
    if (root.indicator)
        for (CameraIndicatorBase* indicator :
             {static_cast<CameraIndicatorBase*>(root.indicator->cameraBackIndicator),
              static_cast<CameraIndicatorBase*>(root.indicator->cameraTopIndicator)}) {
            // Either indicator may be missing, and the cast keeps a null pointer null, so the test
            // can wait until here. The casts give the list one element type.
            if (!indicator || !indicator->button) continue;
            // The listener lives as long as the button, which may outlast the hint. The weak
            // reference makes a tap after that do nothing.
            engine::WeakRef<CameraMoveHelp> ref = help;
            indicator->button->onClick.AddListener([ref] {
                if (auto* h = ref.get()) h->Play();
            });
        }
    // Switched off last, once every part is made and wired.
    go->SetActive(false);
}

// Makes nothing visible yet: it stores the template and the canvas, and
// HudRoot::PlayMonsterTapHelp makes the hint from them. That method does nothing while either is
// missing, so this must run before the first attack that should show it.
void SetupMonsterTapHelp(HudRoot& root, engine::Transform* worldCanvas) {
    root.monsterTapHelpTemplate = Registered(kMonsterTapHelpTemplateKey, BuildMonsterTapHelp);
    root.monsterTapHelpParent = worldCanvas;
}

}  // namespace solvane
