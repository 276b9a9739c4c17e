/*
 * Assembles the object trees of the two talk screens in code and wires the pointers through which
 * TalkUIBase, TalkUI and BarTalkUI reach their parts. BuildScreen lays out what both share;
 * BuildTalkScreens then adds the caption to one and the status panel to the other, switches both
 * off and registers them with the HUD. Siblings are drawn in the order they are created, so the
 * sequence of the calls decides what covers what. Setup runs on the finished trees and hands them
 * the Main they work with.
 */
#include "story/talk/TalkScreens.h"

#include <string>

#include "app/Main.h"
#include "app/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "story/talk/StoryPortraitTemplates.h"
#include "story/talk/TalkChoices.h"
#include "story/talk/TalkUI.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"
#include "ui/ToastManager.h"

namespace solvane {

namespace {

// Under the toasts (90), over every panel of the HUD.
constexpr int kTalkSortingOrder = 80;

// Without a resource manager the answer is null, and the screens are still built, with images that
// have no sprite.
engine::SpritePtr Sprite(const char* key) {
    ResourceManager* res = Mgr::ResOrNull();
    return res ? res->Load<engine::Sprite>(key) : nullptr;
}

// Anchors on the parent's corners with zero offsets make the rectangle follow the parent's size.
engine::GameObject* Stretched(const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return go;
}

engine::Image* FullImage(const std::string& name, engine::Transform* parent, engine::Color color) {
    auto* image = Stretched(name, parent)->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

// Labels are no raycast targets, so a tap on a button's text reaches the button's image behind it.
engine::Text* Label(engine::GameObject* go, float size, engine::TextAnchor anchor) {
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor({1, 1, 1, 1});
    text->SetAlignment(anchor);
    text->SetRaycastTarget(false);
    return text;
}

// One sprite serves both directions: the upward arrow is the downward one mirrored by a negative y
// scale. The anchor in the parent's centre matters to PlayPointOut, which places the arrow by an
// offset from that centre.
engine::RectTransform* Arrow(const std::string& name, engine::Transform* parent, bool up) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rect = hud::AnchoredRect(go, {0.5f, 0.5f}, {0, 0}, {48, 48});
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(Sprite("ui/arrow-down"));
    image->SetRaycastTarget(false);
    if (up) go->transform()->SetLocalScale({1, -1, 1});
    go->SetActive(false);
    return rect;
}

// The parts both screens share; the caller adds its own and hides the screen.
template <class Screen>
Screen* BuildScreen(const std::string& name, engine::Transform* parent) {
    engine::GameObject* root = Stretched(name, parent);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Overriding the sorting makes the order below count by itself instead of following the canvas
    // the screen is nested in.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kTalkSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* screen = root->AddComponent<Screen>();
    // The dimming image covers the display and catches every tap meant for what lies below.
    screen->dark = FullImage("Dark", root->transform(), {0, 0, 0, 0.35f});
    engine::GameObject* charaRoot = Stretched("CharaRoot", root->transform());
    screen->charaRoot = charaRoot->transform();
    // The index of a place is the integer value of StoryCharaType: CreateCharaViewIfNotExists uses
    // the same number for the place and for its cached view.
    for (std::size_t i = 0; i < TalkUIBase::kCharaTypeCount; ++i) {
        auto* place =
            engine::GameObject::Create("Place" + std::to_string(i), charaRoot->transform());
        hud::AnchoredRect(place, {0.5f, 0.5f}, {0, 60}, {10, 10});
        // One unit of a portrait placed here covers 100 canvas units.
        place->transform()->SetLocalScale({100, 100, 1});
        screen->characterPlaces[i] = place->transform();
    }
    // Drawn over the portraits: the bubble and the choices.
    engine::GameObject* front = Stretched("FrontCanvas", root->transform());
    screen->frontCanvas = front->AddComponent<engine::Canvas>();
    // This canvas needs an order of its own because the portraits are sorted between it and the
    // dimming image. PrepareShown sets that order and enables the canvas; OnHidden disables it
    // again.
    screen->frontCanvas->SetOverrideSorting(true);
    screen->frontCanvas->SetEnabled(false);
    // The bubble along the bottom.
    auto* bubbleObject = engine::GameObject::Create("SpeechBubble", front->transform());
    hud::AnchoredRect(bubbleObject, {0.5f, 0}, {0, 40}, {680, 220});
    auto* bubbleImage = bubbleObject->AddComponent<engine::Image>();
    bubbleImage->SetSprite(Sprite("ui/panel"));
    bubbleImage->SetType(engine::Image::Type::Sliced);
    // Taps on the bubble fall through to the dimming image.
    bubbleImage->SetRaycastTarget(false);
    auto* textObject = engine::GameObject::Create("SpeechText", bubbleObject->transform());
    hud::AnchoredRect(textObject, {0.5f, 0.5f}, {0, 0}, {640, 190});
    auto* bubble = bubbleObject->AddComponent<SpeechBubbleUI>();
    bubble->textUI = Label(textObject, 28, engine::TextAnchor::UpperLeft);
    bubble->messageAnimation = textObject->AddComponent<MessageAnimation>();
    bubble->messageAnimation->text = bubble->textUI;
    bubble->messageAnimation->dy = 8;
    screen->speech = bubble;
    // Four choices above the bubble.
    auto* choicesObject = engine::GameObject::Create("TalkChoices", front->transform());
    hud::AnchoredRect(choicesObject, {0.5f, 0}, {0, 280}, {560, 360});
    auto* choices = choicesObject->AddComponent<TalkChoices>();
    for (int i = 0; i < 4; ++i) {
        auto* go = engine::GameObject::Create("TalkChoice" + std::to_string(i),
                                              choicesObject->transform());
        // The offsets from the top edge are -10, -98, -186 and -274; with a height of 76 and a
        // step of 88, neighbouring buttons are 12 units apart.
        hud::AnchoredRect(go, {0.5f, 1}, {0, -10.0f - 88.0f * static_cast<float>(i)}, {540, 76});
        auto* image = go->AddComponent<engine::Image>();
        image->SetSprite(Sprite("ui/button"));
        image->SetType(engine::Image::Type::Sliced);
        auto* choice = go->AddComponent<TalkChoiceBtn>();
        choice->btn = go->AddComponent<MyButton>();
        choice->btn->SetTargetGraphic(image);
        auto* label = engine::GameObject::Create("Text", go->transform());
        hud::AnchoredRect(label, {0.5f, 0.5f}, {0, 0}, {520, 70});
        choice->textUI = Label(label, 26, engine::TextAnchor::MiddleCenter);
        auto* badge = engine::GameObject::Create("Badge", go->transform());
        hud::AnchoredRect(badge, {1, 1}, {-8, -8}, {24, 24});
        badge->AddComponent<engine::Image>()->SetSprite(Sprite("ui/badge-new"));
        choice->badgeObj = badge;
        // Collected from top to bottom, and complete before BindButtons runs.
        choices->choices.push_back(choice);
    }
    choices->BindButtons();
    choicesObject->SetActive(false);
    screen->talkChoices = choices;
    screen->arrow = Arrow("Arrow", front->transform(), false);
    screen->arrowUp = Arrow("ArrowUp", front->transform(), true);
    // Created after the bubble, the choices and the arrows, so black covers them, and fade in turn
    // covers black. Both start opaque and have to be switched off here, or they would hide the
    // whole screen.
    screen->black = FullImage("Black", front->transform(), {0, 0, 0, 1});
    screen->black->gameObject()->SetActive(false);
    screen->fade = FullImage("Fade", front->transform(), {0, 0, 0, 1});
    screen->fade->gameObject()->SetActive(false);
    return screen;
}

}  // namespace

void TalkScreens::Setup(Main* main) {
    // The portrait templates are registered before either screen is set up; without master data
    // this step is skipped.
    if (const MasterManager* master = Mgr::MasterOrNull()) RegisterStoryPortraitTemplates(*master);
    if (talk) talk->Setup(main);
    if (barTalk) barTalk->SetupBar(main);
}

TalkUIBase* TalkScreens::talkUI() {
    return talk;
}

void TalkScreens::DestroyAllTalkCharaViews() {
    // Frees this screen's portraits only; the bar's screen keeps a cache of its own.
    if (talk) talk->DestroyAllCharaViews();
}

void TalkScreens::DestroyAllBarTalkCharaViews() {
    if (barTalk) barTalk->DestroyAllCharaViews();
}

void BuildTalkScreens(Main* main) {
    HudRoot* hud = HudRoot::Instance();
    // With no Main, no UI object or no HUD nothing is built, and the HUD's talkScreens stays as it
    // was.
    if (!main || !main->uiObject || !hud) return;
    auto* screens = main->uiObject->AddComponent<TalkScreens>();
    engine::Transform* parent = main->uiObject->transform();

    screens->talk = BuildScreen<TalkUI>("TalkUI", parent);
    // Added to the front canvas after black and fade, so the caption stays readable on the black
    // image that ShowDarkAsync brings up.
    auto* caption =
        engine::GameObject::Create("BlackCenterText", screens->talk->frontCanvas->transform());
    hud::AnchoredRect(caption, {0.5f, 0.5f}, {0, 0}, {640, 200});
    screens->talk->blackCenterText = Label(caption, 32, engine::TextAnchor::MiddleCenter);
    caption->SetActive(false);

    screens->barTalk = BuildScreen<BarTalkUI>("BarTalkUI", parent);
    // The panel hangs from the screen's root rather than the front canvas, so while the screen is
    // shown the portraits and the bubble are drawn over it.
    auto* panel = engine::GameObject::Create("BarTalkStatus", screens->barTalk->transform());
    hud::AnchoredRect(panel, {0, 1}, {16, -180}, {300, 120});
    auto* panelImage = panel->AddComponent<engine::Image>();
    panelImage->SetSprite(Sprite("ui/panel-dark"));
    panelImage->SetType(engine::Image::Type::Sliced);
    auto* status = panel->AddComponent<BarTalkStatusUI>();
    auto* nameObject = engine::GameObject::Create("Name", panel->transform());
    hud::AnchoredRect(nameObject, {0.5f, 1}, {0, -8}, {280, 40});
    status->name = Label(nameObject, 26, engine::TextAnchor::MiddleCenter);
    screens->barTalk->statusUI = status;
    auto* detail = engine::GameObject::Create("DetailBtn", panel->transform());
    hud::AnchoredRect(detail, {0.5f, 0}, {0, 8}, {200, 48});
    auto* detailImage = detail->AddComponent<engine::Image>();
    detailImage->SetSprite(Sprite("ui/button"));
    // The button gets its click handler from SetUniqueStatus, which replaces it for each soldier.
    screens->barTalk->detailBtn = detail->AddComponent<MyButton>();
    screens->barTalk->detailBtn->SetTargetGraphic(detailImage);
    auto* detailLabel = engine::GameObject::Create("Text", detail->transform());
    hud::AnchoredRect(detailLabel, {0.5f, 0.5f}, {0, 0}, {190, 44});
    Label(detailLabel, 24, engine::TextAnchor::MiddleCenter)
        ->SetText(hud::Localized("talk-detail"));

    // The two pointers have different types, and the list needs a common one, hence the casts to
    // the base.
    for (TalkUIBase* screen :
         {static_cast<TalkUIBase*>(screens->talk), static_cast<TalkUIBase*>(screens->barTalk)})
        screen->gameObject()->SetActive(false);
    // Registered last, when both trees are complete.
    hud->talkScreens = screens;
}

}  // namespace solvane
