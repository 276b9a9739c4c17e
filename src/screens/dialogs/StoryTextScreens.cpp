/*
 * Plays a story's centred caption and its burst of curse words as coroutines that switch their own
 * root object on and off. The scene rows are turned into objects by BuildStoryTextScreens, which
 * hangs the two components on them, fills their pointers, hides them and registers them. A burst
 * copies its word template once per word and lets each copy run its own tweens, then destroys the
 * copies. Both plays wait on delays during which their component may be destroyed, so they hold
 * weak references to themselves and look again after waiting.
 */
#include "screens/dialogs/StoryTextScreens.h"

#include <utility>
#include <vector>

#include "app/ResourceManager.h"
#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tasks.h"
#include "engine/Transform.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Over the talk screens and their front canvas, under the dialogs.
constexpr int kStoryTextSortingOrder = 90;

constexpr engine::Color kStoryBlack{0, 0, 0, 1};
constexpr engine::Color kStoryWhite{1, 1, 1, 1};
constexpr engine::Color kCurseRed{0.78f, 0.1f, 0.12f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kStoryTextRows = {
    // name                   parent                  part      anchor        position  size         colour
    {"BlackCenterDialogueUI", "",                     P::Panel, {0.5f, 0.5f}, {0, 0},   {720, 1280}, kStoryBlack},
    {"BlackCenterText",       "BlackCenterDialogueUI", P::Text, {0.5f, 0.5f}, {0, 0},   {640, 1100}, kStoryWhite},
    {"CurseWordsUI",          "",                     P::Group, {0.5f, 0.5f}, {0, 0},   {720, 1280}, kStoryWhite},
    {"CurseWordsCenter",      "CurseWordsUI",         P::Group, {0.5f, 0.5f}, {0, 80},  {10, 10},    kStoryWhite},
    {"CurseWordsParent",      "CurseWordsUI",         P::Group, {0.5f, 0.5f}, {0, 0},   {720, 1280}, kStoryWhite},
};
// clang-format on

constexpr int kCurseFontSize = 30;
constexpr engine::Vector2 kCurseWordSize{360, 48};

// The recipe for one word. It sets the textUI pointer that CurseWordUI::Play needs for its fade,
// and turns the raycast off so that the flying words take no touches.
engine::Template CurseWordTemplate() {
    return engine::Template("CurseWord", [] {
        auto* word = engine::GameObject::Create("CurseWord");
        hud::AnchoredRect(word, {0.5f, 0.5f}, {0, 0}, kCurseWordSize);
        auto* text = word->AddComponent<engine::Text>();
        text->SetFontSize(kCurseFontSize);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetColor(kCurseRed);
        text->SetRaycastTarget(false);
        text->SetText(hud::Localized("curse-word"));
        word->AddComponent<CurseWordUI>()->textUI = text;
        return word;
    });
}

// A point drawn evenly from the unit disc.
engine::Vector2 InsideUnitCircle() {
    // Draws from the square around the disc and throws away points outside it, which keeps the
    // spread even. (0.6, 0.5) gives 0.61 and is kept; (0.9, 0.8) gives 1.45 and is drawn again.
    // The number of draws taken from the generator therefore varies from word to word.
    for (;;) {
        const float x = engine::Random::Range(-1.0f, 1.0f);
        const float y = engine::Random::Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

}  // namespace

// --- the centred line ---

void BlackCenterDialogueUI::Setup(bool isWhite) {
    // The two colours always swap together, so the text never has the colour of its background.
    if (background) background->SetColor(isWhite ? kStoryWhite : kStoryBlack);
    if (textUI) textUI->SetColor(isWhite ? kStoryBlack : kStoryWhite);
}

engine::Task<> BlackCenterDialogueUI::Play(std::string text, float duration) {
    // The component can be destroyed during the delay, so after the wait it is reached only
    // through this weak reference and not through `this`.
    engine::WeakRef<BlackCenterDialogueUI> self = this;
    engine::Log::Info("BlackCenterDialogueUI: " + text);
    Show(text);
    // The cast drops the fraction: 2.5 seconds wait 2500 ms, while 0.0005 seconds wait 0 ms.
    co_await engine::Tasks::Delay(static_cast<int>(duration * 1000.0f));
    if (BlackCenterDialogueUI* ui = self.get()) ui->Hide();
}

void BlackCenterDialogueUI::Show(const std::string& text) {
    hud::SetText(textUI, text);
    gameObject()->SetActive(true);
}

void BlackCenterDialogueUI::Hide() {
    gameObject()->SetActive(false);
}

BlackCenterDialogueUI::~BlackCenterDialogueUI() {
    Screens::Clear<IBlackCenterDialogueUI>(this);
}

void BlackCenterDialogueUI::OnDestroy() {
    Screens::Clear<IBlackCenterDialogueUI>(this);
}

// --- one word ---

void CurseWordUI::Play(float duration, float finalScale, float strength, engine::Vector3 pos) {
    // Place, scale and alpha are set before the tweens are created, so growth starts from 1 and
    // the fade from fully opaque.
    engine::Transform* t = transform();
    t->SetPosition(pos);
    t->SetLocalScale({1, 1, 1});
    if (textUI) {
        // Only the alpha is changed; the colour given by the template stays.
        engine::Color c = textUI->color();
        c.a = 1;
        textUI->SetColor(c);
    }
    engine::ShakeOptions shake;
    shake.vibrato = 10;
    shake.randomness = 90;
    shake.snapping = false;
    shake.fadeOut = true;
    engine::Tween moved = engine::ShakeTweens::LocalPosition(t, duration, strength, shake);
    engine::Tween grown = engine::TweenTo::LocalScale(t, finalScale, duration);
    engine::SetLink(grown, gameObject());
    if (textUI) {
        engine::Tween faded = engine::TweenTo::Fade(textUI, 0, duration);
        engine::SetLink(faded, gameObject());
    }
    (void)moved;
}

// --- the burst ---

engine::Task<> CurseWordsUI::Play(int count) {
    engine::WeakRef<CurseWordsUI> self = this;
    // Numbers this burst so that its end can tell whether a newer one has started. If burst 2
    // begins while burst 1 runs, the counter reads 2 when burst 1 ends, so burst 1 leaves the
    // screen on; burst 2 finds its own number and hides it.
    const int burst = ++*burst_;
    // A weak pointer to the counter lets the end of the burst check it without keeping it alive
    // after the component is gone.
    const std::weak_ptr<int> bursts = burst_;
    engine::Log::InfoF("CurseWordsUI: {} words", count);
    gameObject()->SetActive(true);
    // Loaded once and shared by all words of the burst. With no resource manager or a count of
    // zero the clip stays empty and the words run silently.
    ResourceManager* res = Mgr::ResOrNull();
    engine::AudioClipPtr clip =
        res && count > 0 ? res->Load<engine::AudioClip>(kClip) : engine::AudioClipPtr();
    std::vector<engine::WeakRef<engine::GameObject>> words;
    for (int i = 0; i < count; ++i) {
        // Fetched anew on each turn, because the delay at the end of the previous turn may have
        // outlived the component.
        CurseWordsUI* ui = self.get();
        if (!ui) co_return;
        // Drawn before the check for audio, so a run without sound takes the same numbers from the
        // seeded generator as a run with it. The draws further down come before the check of the
        // word for the same reason.
        const float pitch = engine::Random::Range(0.7f, 1.1f);
        if (IAudioManager* audio = Mgr::AudioOrNull(); audio && clip)
            audio->PlaySE(clip, 1.0f, false, pitch, 0);
        auto* word = engine::Object::Instantiate<CurseWordUI>(ui->wordTemplate, ui->parent);
        // With the default radius of 3 units and 100 pixels per unit the words land within 300
        // pixels of the centre: a disc point of (0.5, -0.2) becomes an offset of (150, -60).
        const engine::Vector2 offset = InsideUnitCircle() * (ui->scatterRadius * ui->unitPixels);
        const engine::Vector3 at = ui->center ? ui->center->position() : engine::Vector3{0, 0, 0};
        const float duration = engine::Random::Range(1.0f, 3.0f);
        const float finalScale = engine::Random::Range(2.0f, 5.0f);
        const float strength = engine::Random::Range(20.0f, 50.0f);
        if (word) {
            word->Play(duration, finalScale, strength, {at.x + offset.x, at.y + offset.y, at.z});
            words.emplace_back(word->gameObject());
        }
        co_await engine::Tasks::Delay(engine::Random::Range(10, 60));
    }
    // Counted from the gap after the last word. A count of zero skips the loop but still waits
    // this long before hiding.
    co_await engine::Tasks::Delay(kEndWaitMs);
    clip.reset();
    // The words end transparent; they go with their burst rather than piling up under the
    // parent, and a newer burst keeps the screen shown.
    for (const auto& word : words)
        if (engine::GameObject* go = word.get()) engine::Object::Destroy(go);
    CurseWordsUI* ui = self.get();
    const auto alive = bursts.lock();
    if (ui && alive && *alive == burst) ui->gameObject()->SetActive(false);
}

int CurseWordsUI::wordsShown() const {
    // Counts every child of the parent, so the words of overlapping bursts add up; without a
    // parent the answer is 0.
    return parent ? parent->childCount() : 0;
}

CurseWordsUI::~CurseWordsUI() {
    Screens::Clear<ICurseWordsUI>(this);
}

void CurseWordsUI::OnDestroy() {
    Screens::Clear<ICurseWordsUI>(this);
}

// --- the row ---

void BuildStoryTextScreens(engine::Transform* parent) {
    // The names in the table are the keys of this map, and the lookups below use the same strings,
    // so a renamed row must be renamed there too.
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kStoryTextRows, parent);

    engine::GameObject* captionRoot = result_parts::Object(objects, "BlackCenterDialogueUI");
    result_parts::OwnLayer(captionRoot, kStoryTextSortingOrder);
    auto* caption = captionRoot->AddComponent<BlackCenterDialogueUI>();
    caption->background = captionRoot->GetComponent<engine::Image>();
    caption->background->SetRaycastTarget(true);  // the talk beneath waits
    caption->textUI = result_parts::CentredText(objects, "BlackCenterText");
    caption->textUI->SetFontSize(34);
    // Has to come after background and textUI are filled in, since Setup skips a null pointer and
    // would leave the colours as they were.
    caption->Setup(false);
    captionRoot->SetActive(false);
    Screens::SetUnlessFaked<IBlackCenterDialogueUI>(caption);

    engine::GameObject* curseRoot = result_parts::Object(objects, "CurseWordsUI");
    result_parts::OwnLayer(curseRoot, kStoryTextSortingOrder);
    auto* curse = curseRoot->AddComponent<CurseWordsUI>();
    curse->wordTemplate = CurseWordTemplate();
    curse->center = result_parts::Object(objects, "CurseWordsCenter")->transform();
    curse->parent = result_parts::Object(objects, "CurseWordsParent")->transform();
    // Hidden before registering, like the caption above, so the burst is invisible until Play
    // turns its object on.
    curseRoot->SetActive(false);
    Screens::SetUnlessFaked<ICurseWordsUI>(curse);
}

}  // namespace solvane
