/*
 * Builds and runs the screen that greets a newly employed soldier. ShowAsync shows the screen,
 * which resets it through OnBeforeShown, then UpdateUI fills it and starts the name, star and
 * message tweens. The end of the message tween leads to EndAnimation, which reveals the close hint
 * and starts a timer for unwatched runs. Taps, script presses and that timer all end in Hide, and
 * ShowAsync completes once the screen is no longer shown. isAnimation decides whether a tap
 * finishes the tweens or closes the screen, so it has to be true from UpdateUI until EndAnimation.
 */
#include "screens/soldiers/UniqueSoldierAfterSelectedUI.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/Utils.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/StoryViews.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierConversationTable.h"
#include "save/ConfigData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "screens/soldiers/UniqueSoldierEmployUI.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"
#include "ui/HudCommon.h"
#include "ui/InputWidgets.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Over the choice screen (80), under the bar's white cover (85).
constexpr int kWelcomeSortingOrder = 82;
constexpr int kWelcomeStars = 6;
constexpr float kPortraitScale = 100;

constexpr engine::Color kWelcomeShade{0.02f, 0.02f, 0.05f, 0.9f};
constexpr engine::Color kWelcomeText{1, 1, 1, 1};
constexpr engine::Color kWelcomeTitle{1, 0.85f, 0.4f, 1};
constexpr engine::Color kWelcomeMessageBox{0.1f, 0.1f, 0.16f, 0.95f};
constexpr engine::Color kWelcomeStar{1, 0.85f, 0.3f, 1};
constexpr engine::Color kWelcomeHint{0.75f, 0.8f, 0.9f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kWelcomeRows = {
    // name                           parent                         part      anchor        position    size         colour
    {"UniqueSoldierAfterSelectedUI", "",                             P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, kWelcomeShade},
    {"AfterSelectedPlace",           "UniqueSoldierAfterSelectedUI", P::Group, {0.5f, 0.5f}, {0, 60},    {10, 10},    kWelcomeShade},
    {"AfterSelectedNameBlock",       "UniqueSoldierAfterSelectedUI", P::Group, {0.5f, 0.5f}, {0, -250},  {600, 170},  kWelcomeShade},
    {"AfterSelectedNickName",        "AfterSelectedNameBlock",       P::Text,  {0.5f, 1},    {0, 0},     {600, 40},   kWelcomeTitle},
    {"AfterSelectedName",            "AfterSelectedNameBlock",       P::Text,  {0.5f, 1},    {0, -44},   {600, 70},   kWelcomeText},
    {"AfterSelectedStars",           "AfterSelectedNameBlock",       P::Group, {0.5f, 1},    {0, 50},    {10, 40},    kWelcomeStar},
    {"AfterSelectedMessageBox",      "UniqueSoldierAfterSelectedUI", P::Panel, {0.5f, 0},    {0, 170},   {660, 160},  kWelcomeMessageBox},
    {"AfterSelectedMessage",         "AfterSelectedMessageBox",      P::Text,  {0.5f, 0.5f}, {0, 0},     {620, 140},  kWelcomeText},
    {"AfterSelectedClose",           "UniqueSoldierAfterSelectedUI", P::Text,  {0.5f, 0},    {0, 90},    {600, 40},   kWelcomeHint},
};
// clang-format on

engine::GameObject* WelcomeObject(const SoldierScreenObjects& objects, std::string_view name) {
    // Gives null for an unknown name instead of throwing, and WelcomeTextOf passes that null on.
    auto found = objects.find(name);
    return found == objects.end() ? nullptr : found->second;
}
engine::Text* WelcomeTextOf(const SoldierScreenObjects& objects, std::string_view name) {
    engine::GameObject* go = WelcomeObject(objects, name);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

// Falls back to style 0 when there is no save manager or no config record yet.
int32_t WelcomeArtStyle() {
    const SaveManager* save = Mgr::SaveOrNull();
    return save && save->HasRecord(SaveRecordSlot::config)
               ? static_cast<int32_t>(save->Get<ConfigData>(SaveRecordSlot::config).elieArtStyle)
               : 0;
}

std::string WelcomeLangCode() {
    const LocalizationManager* local = Mgr::LocalOrNull();
    return local ? local->usingLangCode() : std::string("en");
}

// "{You}" is the player's name, "You" without one (or without the save records to read it).
void WelcomeReplaceYou(std::string& text) {
    // Utils::ReplaceYouText is used only when the user record exists; otherwise the loop below
    // puts in plain "You".
    const SaveManager* save = Mgr::SaveOrNull();
    if (save && save->HasRecord(SaveRecordSlot::user)) {
        Utils::ReplaceYouText(text);
        return;
    }
    static constexpr std::string_view kYou = "{You}";
    // Searches from the start after each replacement, so "{You} and {You}" becomes "You and You".
    // It ends because the inserted text does not contain the five characters being looked for.
    for (std::size_t at; (at = text.find(kYou)) != std::string::npos;)
        text.replace(at, kYou.size(), "You");
}

// A soldier without a master entry still gives a usable speaker: the sex is then None, and the
// indexes and personality come from the soldier itself.
ConversationSpeaker WelcomeSpeakerOf(const UniqueSoldierData& soldier) {
    ConversationSpeaker speaker;
    speaker.master = soldier.Master();
    speaker.sex = speaker.master ? speaker.master->sexType : SexType::None;
    speaker.personality = soldier.personality;
    speaker.masterIndex = soldier.MasterIndex();
    speaker.nameIndex = soldier.NameIndex();
    return speaker;
}

}  // namespace

engine::Task<> UniqueSoldierAfterSelectedUI::ShowAsync(const UniqueSoldierData& soldier) {
    engine::Log::InfoF("AfterSelectedUI: employed id {}: {}", soldier.UniqueId(),
                       UniqueSoldierEmployUI::Describe(soldier));
    // Shown first, then filled: showing clears the last soldier's picture.
    Show();
    UpdateUI(soldier);
    OfferScriptButtons(true);
    // The wait holds a weak reference, so a screen destroyed while shown counts as closed and the
    // task still completes. `soldier` is not read after this point, so the caller's object need
    // not outlive the wait for this coroutine's sake.
    engine::WeakRef<UniqueSoldierAfterSelectedUI> self = this;
    const std::function<bool()> shown = [self] {
        UniqueSoldierAfterSelectedUI* screen = self.get();
        return screen && screen->IsShown();
    };
    co_await engine::Tasks::WaitWhile(shown);
}

// Puts the screen in its starting state: message and name transparent, name block lowered, hint
// hidden, old picture removed. UpdateUI animates from this state, so it has to run after this
// step.
void UniqueSoldierAfterSelectedUI::OnBeforeShown() {
    for (auto& [text, key] : labels) hud::SetText(text.get(), hud::Localized(key));
    if (msgCg) msgCg->SetAlpha(0);
    if (nameCg) {
        nameCg->SetAlpha(0);
        if (auto* rect = nameCg->gameObject()->GetComponent<engine::RectTransform>()) {
            // The resting height is read once, on the first showing. A screen closed halfway
            // leaves the block below its place; reading again would take that as the new base.
            // With a base of -250 the block starts at -400, and a second reading there would make
            // the next start -550.
            if (!nameBaseKnown_) {
                nameBaseY_ = rect->anchoredPosition().y;
                nameBaseKnown_ = true;
            }
            rect->SetAnchoredPosition({rect->anchoredPosition().x, nameBaseY_ - kNameRise});
        }
    }
    hud::SetActiveIfDiffers(closeTextObj, false);
    if (characterPlace)
        for (int i = characterPlace->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(characterPlace->GetChild(i)->gameObject());
}

void UniqueSoldierAfterSelectedUI::UpdateUI(const UniqueSoldierData& soldier) {
    // Set before any tween starts, because without a message group EndAnimation runs inside this
    // very call and has to have the last word. The timer of an earlier soldier is stopped so that
    // it can't close this one.
    isAnimation = true;
    timer_.Cancel();
    const UniquePlayerParamMaster* master = soldier.Master();

    // The standing picture; a broken one is logged and the screen goes on without it.
    if (master && characterPlace) {
        // The picture is sorted one above the screen itself, so with an order of 82 it draws at
        // 83. The offsets come from the soldier's master entry and place each portrait
        // individually.
        if (IStoryCharaView* view = MakeStandingPicture(
                *master, WelcomeArtStyle(), characterPlace, SortingOrder() + 1,
                {master->afterSelectedViewOffsetX, master->afterSelectedViewOffsetY, 0}))
            view->Show(FaceType::Normal);
    }

    // The first-meeting line.
    std::string message;
    const MasterManager* masters = Mgr::MasterOrNull();
    if (masters) {
        engine::RandomGenerator& draw = random ? *random : engine::Random::Presentation();
        if (const UniqueSoldierConversationMaster* line =
                masters->uniqueSoldierConversationTable.ChooseConversation(
                    ConversationContextType::FirstTime, WelcomeSpeakerOf(soldier), -1, &draw))
            message = line->GetText(WelcomeLangCode());
    }
    WelcomeReplaceYou(message);
    hud::SetText(msgText, message);
    hud::SetText(nameText, master ? MasterText::Get(master->nameKey()) : std::string());
    hud::SetText(nickNameText, master ? hud::Localized("nick-name-" + master->key) : std::string());

    // Stops tweens left from an earlier call, which would otherwise work on the same objects as
    // the new ones.
    KillAnimations();
    if (nameCg) {
        // Both tweens are joined, so the block rises to nameBaseY_ and fades in over the same half
        // second. The stars sit inside this block and fade in with it.
        engine::Sequence name = engine::Tweens::NewSequence();
        if (auto* rect = nameCg->gameObject()->GetComponent<engine::RectTransform>())
            name.Join(engine::TweenTo::AnchorPosY(rect, nameBaseY_, kFadeSeconds));
        name.Join(engine::TweenTo::Fade(nameCg, 1, kFadeSeconds));
        nametween = name;
    }
    // The message waits until the stars are done. If they take 1.2 seconds, the message fades from
    // 1.2 to 1.7; without stars the delay is 0 and it fades together with the name.
    float starSeconds = 0;
    if (starUI && master) {
        auto [seconds, sequence] =
            starUI->UpdateRefineStar(master->rarity, kStarBaseX, kStarOffsetY);
        starSeconds = seconds;
        startween = sequence;
    }
    engine::WeakRef<UniqueSoldierAfterSelectedUI> self = this;
    if (msgCg) {
        msgtween = engine::TweenTo::Fade(msgCg, 1, kFadeSeconds).SetDelay(starSeconds);
        msgtween.OnComplete([self] {
            if (UniqueSoldierAfterSelectedUI* screen = self.get()) screen->EndAnimation();
        });
    } else {
        // With no message group there is no tween whose end could call this, so the animation
        // counts as over at once.
        EndAnimation();
    }
}

void UniqueSoldierAfterSelectedUI::EndAnimation() {
    isAnimation = false;
    hud::SetActiveIfDiffers(closeTextObj, true);
    // A run nobody watches closes the screen a moment later (also a script that does not tap).
    engine::WeakRef<UniqueSoldierAfterSelectedUI> self = this;
    // The condition is tested again through the weak reference: a screen that is gone, hidden or
    // animating a new soldier is not closed by this timer.
    timer_.Start(
        [self] {
            UniqueSoldierAfterSelectedUI* screen = self.get();
            return screen && screen->IsShown() && !screen->isAnimation;
        },
        [self] {
            if (UniqueSoldierAfterSelectedUI* screen = self.get()) screen->Hide();
        },
        false);
}

// Serves both taps and the script button. The first press during the animation jumps to its end
// and returns, so that the same press does not also close the screen; the next one hides it.
// Presses on a hidden screen are ignored.
void UniqueSoldierAfterSelectedUI::SkipAnimationOrHide() {
    if (!IsShown()) return;
    if (isAnimation) {
        nametween.Complete();
        startween.Complete();
        // Completing the message runs the end step; a message already gone runs it here.
        if (msgtween.IsActive()) msgtween.Complete();
        // Still true only if completing the message did not run its end step, for example because
        // the tween was no longer active. The message is then made visible by hand so the screen
        // can't stay stuck in its animation.
        if (isAnimation) {
            if (msgCg) msgCg->SetAlpha(1);
            EndAnimation();
        }
        return;
    }
    Hide();
}

// Killing leaves the objects wherever they are; OnBeforeShown puts alpha and height back for the
// next showing.
void UniqueSoldierAfterSelectedUI::KillAnimations() {
    nametween.Kill();
    startween.Kill();
    msgtween.Kill();
}

// Withdraws in both cases, so repeated showings leave one offer; with false nothing is offered
// again.
void UniqueSoldierAfterSelectedUI::OfferScriptButtons(bool shown) {
    ScriptButtons::WithdrawIfPlaying(this);
    if (!shown) return;
    ScriptButtons::OfferIfPlaying(
        "after_selected_close", [this] { SkipAnimationOrHide(); }, this);
}

// isAnimation may stay true if the screen closes early. That does no harm, as SkipAnimationOrHide
// checks IsShown first and UpdateUI sets the flag anew.
void UniqueSoldierAfterSelectedUI::OnHidden() {
    timer_.Cancel();
    KillAnimations();
    OfferScriptButtons(false);
}

void UniqueSoldierAfterSelectedUI::OnDestroy() {
    timer_.Cancel();
    KillAnimations();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IUniqueSoldierAfterSelectedUI>(this);
}

UniqueSoldierAfterSelectedUI* BuildUniqueSoldierAfterSelectedUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kWelcomeRows, parent);
    engine::GameObject* root = WelcomeObject(objects, "UniqueSoldierAfterSelectedUI");
    if (!root) return nullptr;
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kWelcomeSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* screen = root->AddComponent<UniqueSoldierAfterSelectedUI>();

    // A tap anywhere on the screen.
    auto* shade = root->GetComponent<engine::Image>();
    // The button sits on the root and uses the shade as its graphic, so the whole 720 by 1280
    // panel takes the tap. The listener can hold a plain pointer because button and screen are
    // components of the same object.
    shade->SetRaycastTarget(true);
    screen->tapButton = root->AddComponent<MyButton>();
    screen->tapButton->SetTargetGraphic(shade);
    screen->tapButton->onClick.AddListener([screen] { screen->SkipAnimationOrHide(); });

    screen->characterPlace = WelcomeObject(objects, "AfterSelectedPlace")->transform();
    // A portrait's units are a hundred screen pixels, as on the talk screens.
    screen->characterPlace->SetLocalScale({kPortraitScale, kPortraitScale, 1});
    // Name block and message box each get their own group, so that the two can fade at different
    // times.
    screen->nameCg =
        WelcomeObject(objects, "AfterSelectedNameBlock")->AddComponent<engine::CanvasGroup>();
    screen->msgCg =
        WelcomeObject(objects, "AfterSelectedMessageBox")->AddComponent<engine::CanvasGroup>();
    screen->nickNameText = WelcomeTextOf(objects, "AfterSelectedNickName");
    screen->nameText = WelcomeTextOf(objects, "AfterSelectedName");
    screen->msgText = WelcomeTextOf(objects, "AfterSelectedMessage");
    screen->closeTextObj = WelcomeObject(objects, "AfterSelectedClose");
    for (engine::Text* text : {screen->nickNameText, screen->nameText, screen->msgText})
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
    screen->nickNameText->SetFontSize(28);
    screen->nameText->SetFontSize(48);
    screen->msgText->SetFontSize(28);
    engine::Text* hint = WelcomeTextOf(objects, "AfterSelectedClose");
    hint->SetAlignment(engine::TextAnchor::MiddleCenter);
    screen->labels.emplace_back(hint, "after-selected-close");

    engine::GameObject* stars = WelcomeObject(objects, "AfterSelectedStars");
    screen->starUI = stars->AddComponent<RarityStarUI>();
    // All six stars are made at the centre; UpdateRefineStar receives the start x and the offset
    // when a soldier is shown. They ignore raycasts so that a tap on a star goes to the shade.
    for (int s = 0; s < kWelcomeStars; ++s) {
        auto* star =
            engine::GameObject::Create("AfterSelectedStar" + std::to_string(s), stars->transform());
        hud::AnchoredRect(star, {0.5f, 0.5f}, {0, 0}, {40, 40});
        auto* image = star->AddComponent<engine::Image>();
        image->SetColor(kWelcomeStar);
        image->SetRaycastTarget(false);
        screen->starUI->starImages.push_back(image);
    }

    // Registered under the interface, which OnDestroy clears again. The screen stays inactive
    // until ShowAsync.
    Screens::Set<IUniqueSoldierAfterSelectedUI>(screen);
    root->SetActive(false);
    return screen;
}

}  // namespace solvane
