/*
 * Runs what the player sees during a talk or story: portraits, spoken lines, arrows pointing at
 * controls, and fades. TalkUIBase holds the shared work, while TalkUI and BarTalkUI add the tap
 * locks, taken in OnBeforeShown and given back in OnHidden. Portraits are created on first use and
 * cached by type or by soldier index; currentCharaView points at the cached one in use. The layers
 * depend on sorting orders: the screen, the portraits one above it, the front canvas two above it.
 * The asynchronous methods suspend on delays, on WaitForTap or on the pressed flag, so a story
 * plays by awaiting them in turn.
 */
#include "story/talk/TalkUI.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "app/Main.h"
#include "app/screens/Audio.h"
#include "app/screens/StatusRadarUI.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Tasks.h"
#include "engine/Utf8.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/ScrollRect.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/GeneralUtils.h"
#include "foundation/GenericUtils.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierConversationTable.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "story/StoryCatalogue.h"
#include "story/talk/TalkChoices.h"
#include "ui/Badges.h"
#include "ui/HudRoot.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

// Well above the 203 to 205 that PlayPointOut gives this screen for a target whose canvas is at
// 200 or lower, so the target stands clear of the dimming image.
constexpr int kPointOutOrder = 2000;

std::string Localized(const std::string& key) {
    const LocalizationManager* local = Mgr::LocalOrNull();
    // Without a localization manager the text comes straight from the master texts.
    return local ? local->Get(key) : MasterText::Get(key);
}

std::string LangCode() {
    const LocalizationManager* local = Mgr::LocalOrNull();
    return local ? local->usingLangCode() : std::string("en");
}

const ConfigData* Config() {
    const SaveManager* save = Mgr::SaveOrNull();
    // The record is tested before it is fetched. Callers treat null as defaults: voices on, art
    // style 0.
    return save && save->HasRecord(SaveRecordSlot::config)
               ? &save->Get<ConfigData>(SaveRecordSlot::config)
               : nullptr;
}

// "{You}" becomes the player's name; without the save records there is no name to put in.
void ReplaceYou(std::string& text) {
    if (Mgr::SaveOrNull()) Utils::ReplaceYouText(text);
}

int32_t ArtStyle() {
    const ConfigData* config = Config();
    return config ? static_cast<int32_t>(config->elieArtStyle) : 0;
}

TalkBtn* TalkButtonOf(Main* main) {
    auto* hud = main ? dynamic_cast<HudRoot*>(main->ui) : nullptr;
    return hud ? hud->talkBtn : nullptr;
}

bool HasGraphic(engine::GameObject* target) {
    // Inactive children count too.
    return !target->GetComponentsInChildren<engine::Graphic>(true).empty();
}

// The search starts at the given transform itself, so a canvas on it wins; StopPointOut passes the
// parent to leave the target out.
const engine::Canvas* CanvasAbove(const engine::Transform* from) {
    for (const engine::Transform* t = from; t; t = t->parent())
        if (const auto* canvas = t->gameObject()->GetComponent<engine::Canvas>()) return canvas;
    return nullptr;
}

// Starts at the parent: a target that is itself a scroll view is not taken for its own container.
engine::ScrollRect* ScrollAbove(engine::GameObject* target) {
    for (engine::Transform* t = target->transform()->parent(); t; t = t->parent())
        if (auto* scroll = t->gameObject()->GetComponent<engine::ScrollRect>()) return scroll;
    return nullptr;
}

}  // namespace

// --- set-up and portraits
// -------------------------------------------------------------------------

void TalkUIBase::Setup(Main* mainRoot) {
    main = mainRoot;
    characterViews.fill(nullptr);
    uniqueCharaViews.clear();
}

// The group's alpha hides the UI graphics, and the portraits, which are sorted apart from them,
// are switched off through their root. The screen object stays active.
void TalkUIBase::SetInvisible(bool invisible) {
    if (engine::CanvasGroup* group = canvasGroup()) group->SetAlpha(invisible ? 0.0f : 1.0f);
    if (charaRoot) charaRoot->gameObject()->SetActive(!invisible);
}

// Answers the cached view of the type, creating it on first use. The type's integer value indexes
// both the cache and the places, so it is range-checked first. The result is null for an unknown
// type or a portrait that cannot be created.
IStoryCharaView* TalkUIBase::CreateCharaViewIfNotExists(StoryCharaType type) {
    const MasterManager* master = Mgr::MasterOrNull();
    const StoryCharaMaster* row = master ? master->storyCharaTable.Get(type) : nullptr;
    const int32_t slot = ToInt(type);
    if (!row || slot < 0 || static_cast<std::size_t>(slot) >= kCharaTypeCount) {
        engine::Log::Error("Unknown charaType: " + EnumName(type));
        return nullptr;
    }
    // A reference to the cache slot, so assigning to it stores the view. After a failed load the
    // slot stays null and the next call tries again.
    IStoryCharaView*& view = characterViews[static_cast<std::size_t>(slot)];
    if (!view) {
        // The art style is read only here; a cached portrait keeps its style until
        // DestroyAllCharaViews empties the cache.
        if (IStoryCharaView* tmpl = row->Load(ArtStyle())) {
            view = tmpl->Instantiate(characterPlaces[static_cast<std::size_t>(slot)]);
            if (view) {
                view->SetScale(row->scale);
                view->SetSortingOrder(SortingOrder() + 1);
            }
        }
    }
    return view;
}

void TalkUIBase::DestroyAllCharaViews() {
    for (IStoryCharaView*& view : characterViews) {
        if (view) view->Destroy();
        view = nullptr;
    }
    for (auto& [index, view] : uniqueCharaViews)
        if (view) view->Destroy();
    uniqueCharaViews.clear();
    // It pointed at one of the views just destroyed, and the next portrait change would call Hide
    // on it.
    currentCharaView = nullptr;
}

void TalkUIBase::SetAndShowCharaView(StoryCharaType type) {
    // Asking for the portrait already shown hides and shows it again, which brings back its normal
    // face.
    if (currentCharaView) currentCharaView->Hide();
    currentCharaView = CreateCharaViewIfNotExists(type);
    if (currentCharaView) currentCharaView->Show(FaceType::Normal);
}

void TalkUIBase::SetAndShowCharaView(int32_t masterIndex) {
    const MasterManager* master = Mgr::MasterOrNull();
    // The two branches differ in kind, so rows is a copy that lives until this function returns.
    // The row pointer passed on below is valid for that call only and must not be kept.
    const auto& rows =
        master ? master->uniquePlayerTable.rows : std::vector<UniquePlayerParamMaster>{};
    SetAndShowCharaView(masterIndex >= 0 && static_cast<std::size_t>(masterIndex) < rows.size()
                            ? &rows[static_cast<std::size_t>(masterIndex)]
                            : nullptr);
}

void TalkUIBase::SetAndShowCharaView(const UniquePlayerParamMaster* row) {
    // A missing row, such as an index outside the table, leaves the current portrait standing.
    if (!row) return;
    if (currentCharaView) currentCharaView->Hide();
    if (auto found = uniqueCharaViews.find(row->index); found != uniqueCharaViews.end()) {
        currentCharaView = found->second;
        if (currentCharaView) currentCharaView->Show(FaceType::Normal);
        return;
    }
    // Cleared before loading, so the early return below leaves no portrait current rather than the
    // one just hidden.
    currentCharaView = nullptr;
    const int32_t style = ArtStyle();
    try {
        IStoryCharaView* tmpl = row->LoadStoryCharaView(style);
        if (!tmpl) return;
        // Unique soldiers share one place, where the row's scale and offset adjust each portrait;
        // the previous one was hidden above.
        IStoryCharaView* view = tmpl->Instantiate(
            characterPlaces[static_cast<std::size_t>(ToInt(StoryCharaType::UniqueSoldier))]);
        // Thrown to end in the same handler as a failing load, which logs the portrait's key.
        if (!view) throw std::runtime_error("no portrait");
        view->SetScale(row->storyViewScale);
        view->SetSortingOrder(SortingOrder() + 1);
        view->SetLocalPosition({row->storyViewOffsetX, row->storyViewOffsetY, 0});
        // Cached only once it is fully set up; a failed attempt leaves no entry and is tried again
        // next time.
        uniqueCharaViews[row->index] = view;
        currentCharaView = view;
        view->Show(FaceType::Normal);
    } catch (const std::exception&) {
        engine::Log::Error("不正な立ち絵 path: " + row->GetStoryCharaViewKey(style));
        currentCharaView = nullptr;
    }
}

void TalkUIBase::HideCharacter() {
    if (currentCharaView) currentCharaView->Hide();
}

void TalkUIBase::SetPortraitOrders(int order, bool uniqueToo) {
    for (IStoryCharaView* view : characterViews)
        if (view) view->SetSortingOrder(order);
    if (!uniqueToo) return;
    for (auto& [index, view] : uniqueCharaViews)
        if (view) view->SetSortingOrder(order);
}

// --- lines
// -----------------------------------------------------------------------------------------

void TalkUIBase::PlayVoice(const std::string& voiceKey) {
    const ConfigData* config = Config();
    // Voices are dropped only when a config record exists and turns them off.
    if (config && !config->isVoice) return;
    if (engine::IsBlank(voiceKey)) return;
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(voiceKey);
}

void TalkUIBase::PlayMouth(const std::string& message) {
    if (!currentCharaView) return;
    // The mouth moves for a time worked out from the text and language, so callers pass the text
    // as displayed, not its key.
    currentCharaView->PlayTalk(currentCharaView->CalcTalkSeconds(message, LangCode()));
}

void TalkUIBase::PlayMessage(const std::string& message, const std::string& voiceKey) {
    PlayVoice(voiceKey);
    if (speech) speech->ShowText(message);
    PlayMouth(message);
}

void TalkUIBase::PlayStory(const std::string& textKey, const std::string& voiceKey) {
    PlayMessage(Localized(textKey), voiceKey);
}

void TalkUIBase::PlayMessage(const UniqueSoldierConversationMaster& conversation) {
    // A conversation with a story key is a whole story, which PlayConversationAsync can play; this
    // method shows a single line without waiting.
    if (!engine::IsBlank(conversation.storyKey)) {
        engine::Log::Error("ストーリーは一言として表示できません。");
        return;
    }
    std::string text = conversation.GetText(LangCode());
    // Done here because the string overload of PlayMessage shows its text as given.
    ReplaceYou(text);
    PlayMessage(text, conversation.voiceKey);
}

// Shows one line and finishes when the player taps. The strings are taken by value because they
// must outlive the caller's expression while the coroutine is suspended. The unnamed flag, which
// PlayStoryAsync fills with isGrim, has no effect here; noMouse keeps the portrait's mouth still.
engine::Task<> TalkUIBase::PlayMessageAsync(std::string message, std::string voiceKey, bool,
                                            bool noMouse) {
    PlayVoice(voiceKey);
    ReplaceYou(message);
    if (speech) {
        if (speech->IsHidden()) speech->ShowWindow();
        speech->ShowText(message);
    }
    if (!noMouse) PlayMouth(message);
    // The wait for a tap begins half a second after the line appears.
    co_await engine::Tasks::Delay(500);
    // True exactly while a tap is awaited. The handler below clears it when the wait is cancelled
    // or fails, since the flag would otherwise stay set on a screen that waits for nothing.
    // linesWaited_ counts the lines that got this far, including those cut short.
    awaitingTap_ = true;
    ++linesWaited_;
    try {
        co_await GeneralUtils::WaitForTap();
    } catch (...) {
        awaitingTap_ = false;
        throw;
    }
    awaitingTap_ = false;
}

std::string TalkUIBase::SizedText(const std::string& text, float emSize) {
    // A size within one percent of normal gets no tag; the range avoids an exact comparison of
    // floats.
    if (emSize >= 0.99f && emSize <= 1.01f) return text;
    char size[32];
    // Six significant digits hide the rounding of the float: 0.8f widens to about 0.80000001 and
    // is printed as 0.8, giving "<size=0.8em>".
    std::snprintf(size, sizeof size, "%g", static_cast<double>(emSize));
    return "<size=" + std::string(size) + "em>" + text + "</size>";
}

engine::Task<> TalkUIBase::PlayStoryAsync(std::string textKey, std::string voiceKey, bool isGrim,
                                          bool noMouse, float emSize) {
    // The key is localized before the size tag goes around it; the player's name is filled in
    // later, by PlayMessageAsync.
    co_await PlayMessageAsync(SizedText(Localized(textKey), emSize), std::move(voiceKey), isGrim,
                              noMouse);
}

// Plays a conversation either as one line or as the story it names. The two flags matter only to
// the story; a single line uses the screen as it stands. Both branches take what they need from
// the conversation before suspending.
engine::Task<> TalkUIBase::PlayConversationAsync(
    const UniqueSoldierConversationMaster& conversation, bool skipUISetup,
    bool waitOtherOverlayHide) {
    if (engine::IsBlank(conversation.storyKey)) {
        co_await PlayMessageAsync(conversation.GetText(LangCode()), conversation.voiceKey, false,
                                  false);
        co_return;
    }
    auto* catalogue = main ? dynamic_cast<events::StoryCatalogue*>(main->story) : nullptr;
    events::IStoryAssets* story =
        catalogue ? catalogue->FindStoryAssets(conversation.storyKey) : nullptr;
    // A story key the catalogue does not know ends the conversation with nothing shown.
    if (!story) co_return;
    co_await catalogue->Play(*story, this, skipUISetup, waitOtherOverlayHide);
}

// --- guidance
// --------------------------------------------------------------------------------------

namespace {

// The camera a screen-space point of this canvas goes through; none for an overlay.
const engine::Camera* CameraOf(const engine::Canvas* canvas) {
    const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    return root && root->renderMode() != engine::RenderMode::ScreenSpaceOverlay
               ? root->worldCamera()
               : nullptr;
}

}  // namespace

// Finds the target's centre in the coordinates the arrows are placed in. False means that the
// target is no UI control or that the arrows have no layer, and the caller then falls back on the
// world position.
bool TalkUIBase::UiCentreOnArrowLayer(const engine::GameObject& target, engine::Vector2& at) {
    // A control is placed by its own canvas: its centre on screen, then in the arrows' layer (the
    // world camera would put it somewhere else entirely).
    const auto* rect = target.GetComponent<engine::RectTransform>();
    engine::Transform* layerTransform = arrow ? arrow->transform()->parent() : nullptr;
    const auto* layer = layerTransform
                            ? layerTransform->gameObject()->GetComponent<engine::RectTransform>()
                            : nullptr;
    if (!rect || !layer) return false;
    // The rectangle's corner is relative to the pivot, so adding half the size gives the centre
    // for any pivot. A control 200 wide with its pivot in the middle has x = -100 and centre 0;
    // with the pivot at the left edge, x = 0 and centre 100.
    const engine::Rect r = rect->rect();
    const engine::Vector3 centre =
        rect->transform()->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    // Two cameras take part: the one of the target's canvas to reach the screen, then the one of
    // this screen's canvas to come back.
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(
        CameraOf(rect->GetComponentInParent<engine::Canvas>()), centre);
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*layer, screen,
                                                                            CameraOf(canvas()), at);
}

// Raises the target above the dimmed screen and sets an arrow beside it. It answers the canvas
// added to the target, or null without a target. StopPointOut undoes the lift and has to be given
// the same target.
engine::Canvas* TalkUIBase::PlayPointOut(engine::GameObject* target, bool up, float posYOffset) {
    if (!target) return nullptr;
    if (HasGraphic(target)) {
        // Read before the target gets its own canvas, which this search would otherwise find. A
        // target on a canvas at 80 puts the screen at max(80, 200) + 3 = 203, the portraits at 204
        // and the front canvas at 205; one at 500 gives 503, 504 and 505.
        const engine::Canvas* near = CanvasAbove(target->transform());
        const int p = near ? near->sortingOrder() : 0;
        const int order = std::max(p, 200) + 3;
        if (engine::Canvas* own = canvas()) own->SetSortingOrder(order);
        if (frontCanvas) frontCanvas->SetSortingOrder(order + 2);
        SetPortraitOrders(order + 1, false);
    }
    if (engine::ScrollRect* scroll = ScrollAbove(target)) {
        // A recycling list counts its rows from the other end: its top is position 0.
        bool recycling = false;
        for (engine::Transform* t = target->transform(); t && !recycling; t = t->parent())
            for (auto* list : t->gameObject()->GetComponents<engine::LoopScrollRect>())
                recycling = recycling || list->scrollRect == scroll;
        // The list is moved to its top and held there before the target's position is measured, so
        // the arrow and the target cannot drift apart. StopPointOut lets it scroll again.
        scroll->SetVertical(false);
        scroll->SetVerticalNormalizedPosition(recycling ? 0.0f : 1.0f);
    }
    pointed_ = target;
    ++pointings_;
    // A canvas with its own order lifts the target out of its parent's layering without moving it
    // in the hierarchy.
    auto* lifted = target->AddComponent<engine::Canvas>();
    lifted->SetOverrideSorting(true);
    lifted->SetSortingLayerName("UI");
    lifted->SetSortingOrder(kPointOutOrder);
    // A character view in a screen is a sprite ordered on its own: it goes above the lifted target.
    for (engine::SpriteRenderer* view :
         target->GetComponentsInChildren<engine::SpriteRenderer>(true))
        view->SetSortingOrder(kPointOutOrder + 1);
    // Stays at zero when neither way of locating the target works, which puts the arrow at the
    // centre of its layer.
    engine::Vector2 c{};
    auto* hud = main ? dynamic_cast<HudRoot*>(main->ui) : nullptr;
    if (!UiCentreOnArrowLayer(*target, c) && main && main->mainCam && hud && hud->canvas())
        c = GenericUtils::ToCanvasPosition(target->transform()->position(), *main->mainCam,
                                           *hud->canvas());
    // The distance between the target's centre and the arrow. With the centre at y = 200 and no
    // extra offset, the downward arrow goes to 320, above the target, and the upward one to 80,
    // below it.
    const float d = posYOffset + 120;
    if (up && arrowUp) {
        arrowUp->gameObject()->SetActive(true);
        arrowUp->SetAnchoredPosition({c.x, c.y - d});
    } else if (!up && arrow) {
        arrow->gameObject()->SetActive(true);
        arrow->SetAnchoredPosition({c.x, c.y + d});
    }
    return lifted;
}

// Takes back what PlayPointOut did to the target and hides both arrows. Without a target only the
// arrows and the remembered target are dealt with.
void TalkUIBase::StopPointOut(engine::GameObject* target) {
    if (target) {
        if (auto* lifted = target->GetComponent<engine::Canvas>()) {
            lifted->SetOverrideSorting(false);
            // Removed at once rather than at the end of the frame, so that pointing at the same
            // target again straight away does not meet the old canvas.
            engine::Object::DestroyImmediate(lifted);
        }
        if (engine::ScrollRect* scroll = ScrollAbove(target)) scroll->SetVertical(true);
        const std::vector<engine::SpriteRenderer*> views =
            target->GetComponentsInChildren<engine::SpriteRenderer>(true);
        // The sprites' earlier orders are not stored; they are set to one above the canvas that
        // encloses the target.
        const engine::Canvas* above =
            target->transform()->parent() ? CanvasAbove(target->transform()->parent()) : nullptr;
        if (above)
            for (engine::SpriteRenderer* view : views)
                view->SetSortingOrder(above->sortingOrder() + 1);
    }
    if (pointed_ == target) pointed_.reset();
    if (arrow) arrow->gameObject()->SetActive(false);
    if (arrowUp) arrowUp->gameObject()->SetActive(false);
}

// Clears the portrait and bubble away while the player tries something. currentCharaView is kept,
// so FinishTrySomething brings the same portrait back, with its normal face.
void TalkUIBase::StartTrySomething() {
    if (currentCharaView) currentCharaView->Hide();
    if (speech) speech->HideWindow();
}

void TalkUIBase::FinishTrySomething() {
    if (speech) speech->ShowWindow();
    if (currentCharaView) currentCharaView->Show(FaceType::Normal);
}

void TalkUIBase::DisableDark() {
    // A disabled image neither darkens the display nor catches taps, so the controls below can be
    // reached until EnableDark.
    if (dark) dark->SetEnabled(false);
}

void TalkUIBase::EnableDark() {
    if (dark) dark->SetEnabled(true);
}

// --- TalkUI ------------------------------------------------------------------------------------

void TalkUIBase::PrepareShown() {
    // Drops what an earlier talk may have left behind, since the same screen object is shown again
    // and again.
    awaitingTap_ = false;
    pointed_.reset();
    if (TalkBtn* talkBtn = TalkButtonOf(main)) talkBtn->Hide();
    if (arrow) arrow->gameObject()->SetActive(false);
    if (arrowUp) arrowUp->gameObject()->SetActive(false);
    if (speech) {
        speech->Setup();
        // Hiding before showing opens the bubble from a known state, whatever the last talk left.
        speech->HideWindow();
        speech->ShowWindow();
    }
    if (talkChoices) talkChoices->Hide();
    // With the screen at 80, the portraits go to 81 and the bubble and choices to 82. Cached
    // portraits may still carry another order, so they are set again on each showing.
    const int s = SortingOrder();
    SetPortraitOrders(s + 1, true);
    if (frontCanvas) {
        frontCanvas->SetEnabled(true);
        frontCanvas->SetSortingOrder(s + 2);
    }
}

void TalkUIBase::ForgetPortraitAndFreeTalkButton() {
    // The portrait is only hidden; it stays cached for the next talk.
    if (currentCharaView) currentCharaView->Hide();
    currentCharaView = nullptr;
    const SaveManager* save = Mgr::SaveOrNull();
    // PrepareShown hides the talk button unconditionally, but it returns only if the play record
    // says it is unlocked. Without that record it stays hidden.
    const bool unlock =
        save && save->HasRecord(SaveRecordSlot::play) &&
        save->Get<PlayData>(SaveRecordSlot::play).flag.IsTrue(FlagType::UnlockTalkBtn);
    if (unlock)
        if (TalkBtn* talkBtn = TalkButtonOf(main)) talkBtn->Show();
}

void TalkUI::OnBeforeShown() {
    // Paired with the unlock in OnHidden; a change to one needs the same change in the other.
    if (main && main->world) main->world->LockTap();
    PrepareShown();
}

void TalkUI::OnHidden() {
    if (frontCanvas) frontCanvas->SetEnabled(false);
    if (black) black->gameObject()->SetActive(false);
    ForgetPortraitAndFreeTalkButton();
    if (main && main->world) main->world->UnlockTap();
}

// --- the bar's talk screen ---------------------------------------------------------------------

void BarTalkStatusUI::Setup() {
    if (radarUI) radarUI->Setup();
}

void BarTalkStatusUI::UpdateUI(const UniqueSoldierData& data) {
    if (name) name->SetText(data.Name());
    if (radarUI) radarUI->UpdateUI(data);
}

void BarTalkUI::SetupBar(Main* mainRoot) {
    // Comes first because it sets main, which the lookup of the bar below reads.
    TalkUIBase::Setup(mainRoot);
    if (statusUI) statusUI->Setup();
    bar = main && main->placeRoot ? main->placeRoot->GetPlace(PlaceType::Bar) : nullptr;
    if (statusUI) statusUI->gameObject()->SetActive(true);
}

void BarTalkUI::SetUniqueStatus(const UniqueSoldierData& data,
                                std::function<void(int32_t)> onClickSoldierDetail) {
    const MasterManager* m = Mgr::MasterOrNull();
    const int32_t index = data.MasterIndex();
    // An index outside the table leaves master null, while the panel is still filled from the
    // soldier's own data.
    master = m && index >= 0 && static_cast<std::size_t>(index) < m->uniquePlayerTable.rows.size()
                 ? &m->uniquePlayerTable.rows[static_cast<std::size_t>(index)]
                 : nullptr;
    if (statusUI) {
        // OnHidden switches the panel off, so the next soldier's status has to switch it on again.
        if (!statusUI->gameObject()->activeSelf()) statusUI->gameObject()->SetActive(true);
        statusUI->UpdateUI(data);
    }
    if (detailBtn) {
        // Otherwise one press would also open the details of the soldiers shown before.
        detailBtn->onClick.RemoveAllListeners();
        // The listener keeps the id rather than a reference to data, which need not live until the
        // button is pressed.
        const int32_t id = data.UniqueId();
        detailBtn->onClick.AddListener([handler = std::move(onClickSoldierDetail), id] {
            if (handler) handler(id);
        });
    }
}

void BarTalkUI::HideSpeech() {
    if (speech) speech->HideWindow();
}

void BarTalkUI::OnBeforeShown() {
    if (main && main->world) main->world->LockTap();
    // The bar has a tap lock besides the world's; OnHidden releases both.
    if (bar) bar->LockTap();
    PrepareShown();
}

void BarTalkUI::OnHidden() {
    if (frontCanvas) frontCanvas->SetEnabled(false);
    if (black) black->gameObject()->SetActive(false);
    if (statusUI) statusUI->gameObject()->SetActive(false);
    ForgetPortraitAndFreeTalkButton();
    if (main && main->world) main->world->UnlockTap();
    if (bar) bar->UnlockTap();
}

namespace {

engine::Task<> Wait(float duration) {
    // Seconds to whole milliseconds, cut off rather than rounded: 0.25 waits 250.
    co_await engine::Tasks::Delay(static_cast<int>(duration * 1000.0f));
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
    engine::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}

}  // namespace

// Covers the screen and leaves the cover active and opaque; FadeInAsync takes it away.
engine::Task<> TalkUI::FadeOutAsync(float duration) {
    if (!fade) co_return;
    fade->gameObject()->SetActive(true);
    // The image may still be opaque from its creation, so the fade starts from an explicit zero.
    SetAlpha(fade, 0);
    engine::TweenTo::Fade(fade, 1, duration);
    co_await Wait(duration);
}

engine::Task<> TalkUI::FadeInAsync(float duration) {
    if (!fade) co_return;
    engine::TweenTo::Fade(fade, 0, duration);
    co_await Wait(duration);
    // Switched off only after the tween has had its time, or the fade would be cut short.
    fade->gameObject()->SetActive(false);
}

// Works on the black image, not on the dimming one that EnableDark controls. It stays up until
// HideDarkAsync or until the screen is hidden.
engine::Task<> TalkUI::ShowDarkAsync(float duration) {
    if (!black) co_return;
    engine::Log::Info("Show dark");
    black->gameObject()->SetActive(true);
    SetAlpha(black, 0);
    engine::TweenTo::Fade(black, 1, duration);
    co_await Wait(duration);
    engine::Log::Info("Show end");
}

engine::Task<> TalkUI::HideDarkAsync(float duration) {
    if (!black) co_return;
    engine::TweenTo::Fade(black, 0, duration);
    co_await Wait(duration);
    black->gameObject()->SetActive(false);
}

// Fades a caption in, holds it until a tap and fades it out. With a duration of 0.5 that takes at
// least one second plus the wait. The voice plays even when the screen has no caption object.
engine::Task<> TalkUI::PlayCenterTextAsync(std::string textKey, float duration,
                                           std::string voiceKey) {
    PlayVoice(voiceKey);
    if (!blackCenterText) co_return;
    blackCenterText->gameObject()->SetActive(true);
    SetAlpha(blackCenterText, 0);
    blackCenterText->SetText(Localized(textKey));
    engine::TweenTo::Fade(blackCenterText, 1, duration);
    co_await Wait(duration);
    co_await GeneralUtils::WaitForTap();
    engine::TweenTo::Fade(blackCenterText, 0, duration);
    co_await Wait(duration);
    blackCenterText->gameObject()->SetActive(false);
}

engine::Task<> TalkUI::WaitForNextBtnAsync() {
    // Reset first, so that a press made before this call does not end the wait.
    pressed = false;
    while (!pressed) co_await engine::Tasks::DelayFrame(1);
}

engine::Task<> TalkUI::WaitForNextBtnAsync(engine::GameObject* target) {
    pressed = false;
    PlayPointOut(target, false, 0);
    while (!pressed) co_await engine::Tasks::DelayFrame(1);
    StopPointOut(target);
}

// Waits for a press of this very button while pointing at it; without a button it returns at once.
engine::Task<> TalkUI::WaitForNextBtnAsync(MyButton* button) {
    pressed = false;
    if (!button) co_return;
    // The listener sits on the button and may outlast this screen, so it holds the screen weakly.
    engine::WeakRef<TalkUI> self = this;
    const engine::EventToken token = button->onClick.AddListener([self] {
        if (TalkUI* ui = self.get()) ui->OnNextPressed();
    });
    // The button may be destroyed during the wait; then there is nothing left to restore.
    engine::WeakRef<MyButton> held = button;
    PlayPointOut(button->gameObject(), false, 0);
    while (!pressed) co_await engine::Tasks::DelayFrame(1);
    if (MyButton* b = held.get()) {
        StopPointOut(b->gameObject());
        // Removes this listener by its token and leaves the button's others in place.
        b->onClick.RemoveListener(token);
    }
}

}  // namespace solvane
