/*
 * Builds the result screen from layout tables and runs it as one awaited task.
 * ShowUniqueSoldierResultAsync clears the old state, shows the screen, awaits the fill and then
 * waits until the screen is hidden or gone. The fill packs the party's soldiers into rows, starts
 * their entrances side by side and waits on the last row's isEndAnimation, which the entrance's
 * own time, a tap or a headless run sets. After that the next button and the toggle appear. Both
 * pass their event to the callbacks given in Setup, so hiding the screen is left to whoever set
 * them.
 */
#include "screens/units/UniqueSoldierResultUI.h"

#include <string>
#include <utility>
#include <vector>

#include "app/GameDisplay.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/SolvaneConst.h"
#include "growth/CharaManager.h"
#include "masterdata/MasterText.h"
#include "presentation/CharaAnimation.h"
#include "save/OnePlayUniqueSoldierData.h"
#include "save/UniqueSoldierData.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"
#include "soldiers/UniquePlayerParams.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

constexpr int kResultSortingOrder = 80;
// Rows hang down from the top edge: row 0 sits at -170 and row 3 at -170 - 3 * 74 = -392. A band
// is 68 high, so a pitch of 74 leaves a gap of 6; change the two together.
constexpr float kResultRowTop = -170;
constexpr float kResultRowPitch = 74;
constexpr float kResultFigureScale = 70;

constexpr engine::Color kResultShade{0, 0, 0, 0.75f};
constexpr engine::Color kResultRowBand{0.16f, 0.17f, 0.26f, 0.96f};
constexpr engine::Color kResultWhite{1, 1, 1, 1};
constexpr engine::Color kResultAging{1, 0.86f, 0.45f, 1};
constexpr engine::Color kResultNext{0.24f, 0.6f, 0.32f, 1};
constexpr engine::Color kResultToggle{0.3f, 0.3f, 0.36f, 1};
constexpr engine::Color kResultClear{0, 0, 0, 0};

// clang-format off
const std::vector<SoldierScreenRow> kResultLayout = {
    // name                  parent                  part      anchor        position    size         colour
    {"UniqueSoldierResultUI", "",                    P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, kResultShade},
    {"ResultMsg",            "UniqueSoldierResultUI", P::Text, {0.5f, 1},    {0, -60},   {660, 90},   kResultWhite},
    {"ResultRows",           "UniqueSoldierResultUI", P::Group, {0.5f, 1},   {0, 0},     {720, 1280}, kResultClear},
    {"ResultSkip",           "UniqueSoldierResultUI", P::Panel, {0, 0},      {40, 60},   {54, 54},    kResultToggle},
    {"ResultSkipMark",       "ResultSkip",           P::Panel, {0.5f, 0.5f}, {0, 0},     {34, 34},    kResultAging},
    {"ResultSkipText",       "UniqueSoldierResultUI", P::Text, {0, 0},       {106, 60},  {300, 54},   kResultWhite},
    {"ResultNext",           "UniqueSoldierResultUI", P::Panel, {1, 0},      {-40, 50},  {240, 86},   kResultNext},
    {"ResultNextText",       "ResultNext",           P::Text,  {0.5f, 0.5f}, {0, 0},     {230, 80},   kResultWhite},
};
// clang-format on

bool ResultNobodyCanPress() {
    // Asked anew at each use, so it follows a script service that comes or goes while the program
    // runs. A window or a script alone is enough for somebody to be able to press.
    return !GameDisplay::windowShown() && engine::Service<ScriptButtons>::Find() == nullptr;
}

// One row: a band with the figure, the name and the ageing line.
UniqueSoldierResultRowUI* MakeResultRow(engine::Transform* parent, int32_t index) {
    // The index goes into every name because the built objects are looked up by name: index 2
    // gives "ResultRow2" and its child "ResultRow2Figure".
    const std::string name = "ResultRow" + std::to_string(index);
    const std::string figure = name + "Figure", title = name + "Name", aging = name + "Aging";
    const float y = kResultRowTop - static_cast<float>(index) * kResultRowPitch;
    const std::vector<SoldierScreenRow> layout = {
        {name, "", P::Panel, {0.5f, 1}, {0, y}, {640, 68}, kResultRowBand},
        {figure, name, P::Group, {0, 0}, {60, 6}, {10, 10}, kResultClear},
        {title, name, P::Text, {0, 1}, {120, -2}, {480, 32}, kResultWhite},
        {aging, name, P::Text, {0, 0}, {120, 2}, {500, 32}, kResultAging},
    };
    const SoldierScreenObjects objects = BuildSoldierScreenRows(layout, parent);
    engine::GameObject* go = objects.at(name);
    auto* row = go->AddComponent<UniqueSoldierResultRowUI>();
    row->rectTransform = go->GetComponent<engine::RectTransform>();
    row->canvasGroup = go->AddComponent<engine::CanvasGroup>();
    row->nameText = objects.at(title)->GetComponent<engine::Text>();
    row->agingText = objects.at(aging)->GetComponent<engine::Text>();
    // The row's own figureAnimation is handed in here, so the animation lives as long as the row;
    // OnDestroy cuts the view from it again.
    row->uniqueSoldierViewUI = MakeScreenFigure(objects.at(figure)->transform(), figure,
                                                kResultFigureScale, row->figureAnimation);
    // A row stays inactive until ShowUIAsync starts it. SkipAnimation relies on this to pass over
    // rows that this run does not use.
    go->SetActive(false);
    return row;
}

}  // namespace

// --- a row ---

void UniqueSoldierResultRowUI::UpdateUI(UniqueSoldierData& soldier, int32_t aging,
                                        int32_t sortingOrder) {
    // Only fills in the contents; position and alpha belong to ShowUIAsync, which the fill calls
    // right after this.
    hud::SetText(nameText, soldier.Name());
    if (uniqueSoldierViewUI) {
        // The figure is sorted one step above the order passed in, so that it lies over its row's
        // band.
        uniqueSoldierViewUI->SetSortingOrder(sortingOrder + 1);
        uniqueSoldierViewUI->UpdateUI(soldier, CharaAnimType::Idle);
    }
    // A fallen soldier gets the death line instead of ages, and the Die clip replaces the Idle one
    // that the figure was given just above.
    if (!soldier.Alive()) {
        hud::SetText(agingText, hud::Localized("unique-chara-death-by-battle"));
        if (uniqueSoldierViewUI) uniqueSoldierViewUI->PlayOnce(CharaAnimType::Die, 1.0f, false);
    } else {
        // The line takes the age before and after: age 20 with 3 years of ageing gives 20 and 23.
        // Age() must therefore not contain this run's years yet when the row is filled.
        const BigInteger age = soldier.Age();
        hud::SetText(agingText,
                     MasterText::Format("unique-chara-aging-msg",
                                        {age.Value(), (age + BigInteger(aging)).Value()}));
    }
}

// Stops what is left of an earlier entrance, so that two tweens never drive the same position or
// alpha. Unlike EndAnimation it moves nothing to its end and leaves isEndAnimation as it is.
void UniqueSoldierResultRowUI::KillMoves() {
    for (engine::Tween* t : {&move_, &fade_, &spriteFade_})
        if (t->IsActive()) t->Kill(false);
}

// Slides and fades the row in, and completes when that time is over or EndAnimation has run. Each
// index starts 0.2 s later than the one before: row 2 waits 0.4 s, moves for 1 s and is done after
// 1.4 s.
engine::Task<> UniqueSoldierResultRowUI::ShowUIAsync(int32_t index) {
    isEndAnimation = false;
    gameObject()->SetActive(true);
    KillMoves();
    const float delay = ShowDelay * static_cast<float>(index);
    if (rectTransform) {
        // Only x is reset; y holds the row's place in the list, set once when the row was made.
        rectTransform->SetAnchoredPosition({kStartX, rectTransform->anchoredPosition().y});
        move_ = engine::TweenTo::AnchorPosX(rectTransform, 0, ShowDuration);
        move_.SetDelay(delay).SetEase(engine::Ease::OutCubic);
    }
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        fade_ = engine::TweenTo::Fade(canvasGroup, 1, ShowDuration);
        fade_.SetDelay(delay);
    }
    if (uniqueSoldierViewUI) {
        engine::WeakRef<UniqueSoldierResultRowUI> self = this;
        // The figure fades through its own SetAlpha beside the canvas group's fade. spriteAlpha_
        // holds the current value, since the tween needs something to read its start from.
        spriteAlpha_ = 0;
        uniqueSoldierViewUI->SetAlpha(0);
        // Both lambdas go through a weak reference: once the row is gone, the getter answers 1,
        // the tween's end value, and the setter does nothing.
        spriteFade_ = engine::Tweens::To<float>(
            [self] { return self.get() ? self.get()->spriteAlpha_ : 1.0f; },
            [self](float a) {
                UniqueSoldierResultRowUI* row = self.get();
                if (!row) return;
                row->spriteAlpha_ = a;
                if (row->uniqueSoldierViewUI) row->uniqueSoldierViewUI->SetAlpha(a);
            },
            1.0f, ShowDuration);
        spriteFade_.SetDelay(delay);
        engine::SetLink(spriteFade_, gameObject());
    }
    engine::WeakRef<UniqueSoldierResultRowUI> self = this;
    // Adding 0.5 rounds to the nearest millisecond, so a float sum just below 1200 still gives
    // 1200 and not 1199.
    const int waitMs = static_cast<int>((ShowDuration + delay) * 1000.0f + 0.5f);
    auto waiting = engine::Tasks::Delay(waitMs);
    // A destroyed row counts as done too, or this wait would go on polling for a row that can no
    // longer finish.
    const std::function<bool()> done = [self] {
        UniqueSoldierResultRowUI* row = self.get();
        return !row || row->isEndAnimation;
    };
    // The wait ends early when the row was completed by a tap.
    std::vector<engine::Task<>> either;
    either.push_back(std::move(waiting));
    either.push_back(engine::Tasks::WaitUntil(done));
    auto first = engine::Tasks::WhenAny(std::move(either));
    co_await first;
    // Set whichever wait ended first, because the screen's fill polls this flag on the last row.
    // From the await on, the row is reached only through the weak reference.
    if (UniqueSoldierResultRowUI* row = self.get()) row->isEndAnimation = true;
}

// Jumps to the end state. The values are also set directly, so the row ends at x 0 with full alpha
// even if a tween was no longer active. Setting isEndAnimation then releases both the row's own
// wait and the screen's wait on the last row.
void UniqueSoldierResultRowUI::EndAnimation() {
    for (engine::Tween* t : {&move_, &fade_, &spriteFade_})
        if (t->IsActive()) t->Complete();
    if (rectTransform) rectTransform->SetAnchoredPosition({0, rectTransform->anchoredPosition().y});
    if (canvasGroup) canvasGroup->SetAlpha(1);
    if (uniqueSoldierViewUI) uniqueSoldierViewUI->SetAlpha(1);
    isEndAnimation = true;
}

// The tweens hold pointers to the row's parts, so they stop first. The view then lets go of its
// flip animation, as the row's figureAnimation is destroyed together with the row.
void UniqueSoldierResultRowUI::OnDestroy() {
    KillMoves();
    if (uniqueSoldierViewUI) uniqueSoldierViewUI->flipAnimation = nullptr;
}

// --- the screen ---

void UniqueSoldierResultUI::Setup(std::function<void(int32_t)> onClickNext,
                                  std::function<void(bool)> onChangeSkip) {
    // May be called again at any time: the new callbacks replace the old ones. Either may be
    // empty, in which case the press or the change has no effect beyond the log; the builder
    // starts the screen that way.
    onClickNext_ = std::move(onClickNext);
    onChangeSkip_ = std::move(onChangeSkip);
    if (nextButton) {
        // Without removing the old listeners, a second Setup would make one press call next twice.
        nextButton->onClick.RemoveAllListeners();
        nextButton->onClick.AddListener([this] { OnClickNext(); });
    }
    if (skipToggle) {
        skipToggle->onValueChanged().RemoveAllListeners();
        skipToggle->onValueChanged().AddListener([this](bool on) {
            if (onChangeSkip_) onChangeSkip_(on);
        });
        // Set without notifying, so that putting the toggle back to off is not reported as a
        // choice of the player.
        skipToggle->SetIsOnWithoutNotify(false);
    }
}

// Brings the screen back to its state before a fill. The first call also makes the rows still
// missing, up to MaxFormingSoldierNum; later calls find them there and only hide them.
void UniqueSoldierResultUI::ClearUI() {
    // The new row's index is the current row count, so rows stay in list order. A null from
    // makeRow still takes a place, which keeps the loop finite; the users of rows check for null.
    while (static_cast<int32_t>(rows.size()) < SolvaneConst::MaxFormingSoldierNum && makeRow)
        rows.push_back(makeRow(static_cast<int32_t>(rows.size())));
    for (UniqueSoldierResultRowUI* row : rows)
        if (row) hud::SetActiveIfDiffers(row->gameObject(), false);
    hud::SetActiveIfDiffers(nextButton, false);
    hud::SetActiveIfDiffers(skipToggle, false);
    if (skipToggle) skipToggle->SetIsOnWithoutNotify(false);
    shownRows = 0;
}

// Completes when the screen has been hidden, not when it has been filled, so the caller can await
// the player's answer. Clearing comes before Show so that the rows of the last run never flash up.
engine::Task<> UniqueSoldierResultUI::ShowUniqueSoldierResultAsync(
    int32_t aging, const std::vector<const OnePlayUniqueSoldierData*>& soldiers) {
    ClearUI();
    Show();
    engine::WeakRef<UniqueSoldierResultUI> self = this;
    auto filling = UpdateUIAsync(aging, soldiers);
    co_await filling;
    // If the screen is destroyed meanwhile, this turns false and the caller goes on instead of
    // waiting forever.
    const std::function<bool()> shown = [self] {
        UniqueSoldierResultUI* s = self.get();
        return s && !s->IsHidden();
    };
    co_await engine::Tasks::WaitWhile(shown);
}

// Slot i of the party and row n of the screen differ: empty slots are passed over and the rows
// close up. With slots 0 and 2 taken, rows 0 and 1 are used, with delays of 0 and 0.2 s.
engine::Task<> UniqueSoldierResultUI::UpdateUIAsync(
    int32_t aging, const std::vector<const OnePlayUniqueSoldierData*>& soldiers) {
    agingNum = aging;
    hud::SetText(msgText, MasterText::Format("unique-chara-lifespan-msg", {int64_t{aging}}));
    engine::Log::Info("UniqueSoldierResultUI: " + (msgText ? msgText->text() : std::string()));
    // Without a CharaManager no row is filled, but the message, next and the toggle still appear,
    // so the screen can be left.
    const CharaManager* chara = Mgr::CharaOrNull();
    int32_t n = 0;
    for (int32_t i = 0; chara && i < SolvaneConst::MaxFormingSoldierNum; ++i) {
        if (static_cast<std::size_t>(i) >= soldiers.size()) break;
        const OnePlayUniqueSoldierData* slot = soldiers[static_cast<std::size_t>(i)];
        if (!slot || !slot->isExist()) continue;
        // The soldier shown comes from the CharaManager by slot number, not from the list entry,
        // so both must be in the same slot order.
        UniquePlayerParams* params = nullptr;
        if (!chara->TryGetUniquePlayerParam(i, params) || !params || !params->uniqueSoldier)
            continue;
        if (static_cast<std::size_t>(n) >= rows.size() || !rows[static_cast<std::size_t>(n)]) break;
        UniqueSoldierResultRowUI* row = rows[static_cast<std::size_t>(n)];
        row->UpdateUI(*params->uniqueSoldier, aging, SortingOrder() + 1);
        engine::Log::Info(
            "UniqueSoldierResultUI: " + (row->nameText ? row->nameText->text() : std::string()) +
            ": " + (row->agingText ? row->agingText->text() : std::string()));
        // Not awaited, because the entrances overlap; waiting here would hold each row back until
        // the one before had finished.
        row->ShowUIAsync(n).Forget();
        ++n;
    }
    shownRows = n;
    // Must come after the rows were started and before the wait below, which then finds the last
    // row already complete.
    if (ResultNobodyCanPress()) SkipAnimation();
    // The last row has the longest delay, so its end means that the others have come in as well.
    // With no rows there is nothing to wait for.
    if (n > 0) {
        UniqueSoldierResultRowUI* last = rows[static_cast<std::size_t>(n - 1)];
        engine::WeakRef<UniqueSoldierResultRowUI> lastRow = last;
        const std::function<bool()> entering = [lastRow] {
            UniqueSoldierResultRowUI* row = lastRow.get();
            return row && !row->isEndAnimation;
        };
        co_await engine::Tasks::WaitWhile(entering);
    }
    engine::WeakRef<UniqueSoldierResultUI> self = this;
    if (!self.get()) co_return;
    hud::SetActiveIfDiffers(nextButton, true);
    hud::SetActiveIfDiffers(skipToggle, true);
    OfferScriptButtons();
    // Comes after next is visible. The answer arrives later, so both lambdas ask a weak reference
    // whether the screen still exists before they touch it.
    if (answerWhenNobodyCan && ResultNobodyCanPress()) {
        unwatched_.Start(
            [self] {
                UniqueSoldierResultUI* s = self.get();
                return s && s->IsShown();
            },
            [self] {
                if (UniqueSoldierResultUI* s = self.get()) s->OnClickNext();
            });
    }
}

// Reached from the button and from the unwatched answer alike. It does not hide the screen; the
// callback has to, or ShowUniqueSoldierResultAsync keeps waiting.
void UniqueSoldierResultUI::OnClickNext() {
    engine::Log::InfoF("UniqueSoldierResultUI: next, {} years", agingNum);
    if (onClickNext_) onClickNext_(agingNum);
}

// Completes every active row at once, those still in their delay included, which lets the fill go
// on to show next and the toggle.
void UniqueSoldierResultUI::SkipAnimation() {
    for (UniqueSoldierResultRowUI* row : rows)
        if (row && row->gameObject()->activeSelf()) row->EndAnimation();
}

// Withdraws first, so that filling the screen again does not leave two offers under one name.
void UniqueSoldierResultUI::OfferScriptButtons() {
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "result_next",
        [this] {
            // A script may press only what a player could: the button has to be interactable and
            // visible. Invoking onClick keeps the script on the same path as a real press.
            if (nextButton && nextButton->IsInteractable() &&
                nextButton->gameObject()->activeInHierarchy())
                nextButton->onClick.Invoke();
        },
        this);
    ScriptButtons::OfferIfPlaying(
        "result_skip_toggle",
        [this] {
            // Uses the notifying setter, unlike the resets, so that onChangeSkip_ hears of a
            // script's change.
            if (skipToggle && skipToggle->gameObject()->activeInHierarchy())
                skipToggle->SetIsOn(!skipToggle->isOn());
        },
        this);
}

// Looked up again at each show, so a language changed since the screen was built takes effect.
void UniqueSoldierResultUI::OnBeforeShown() {
    for (auto& [label, key] : labels) hud::SetText(label.get(), hud::Localized(key));
}

// An answer still pending must not press next on a hidden screen, and scripts must no longer find
// its buttons.
void UniqueSoldierResultUI::OnHidden() {
    unwatched_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

// Repeats the cleanup of OnHidden, as the screen may be destroyed while it is still shown, and
// then takes it out of the registry.
void UniqueSoldierResultUI::OnDestroy() {
    unwatched_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IUniqueSoldierResultUI>(this);
}

UniqueSoldierResultUI* BuildUniqueSoldierResultUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kResultLayout, parent);
    const auto text = [&](std::string_view name) {
        return objects.at(name)->GetComponent<engine::Text>();
    };
    engine::GameObject* root = objects.at("UniqueSoldierResultUI");
    // The full-size background has to receive touches, or a tap beside the buttons would not reach
    // the skip listener below.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kResultSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* tap = root->AddComponent<MyButton>();
    tap->SetTargetGraphic(root->GetComponent<engine::Image>());
    auto* screen = root->AddComponent<UniqueSoldierResultUI>();
    // The plain pointer is enough here, because the tap button and the screen sit on the same
    // object and go together.
    tap->onClick.AddListener([screen] { screen->SkipAnimation(); });
    screen->msgText = text("ResultMsg");
    screen->msgText->SetAlignment(engine::TextAnchor::MiddleCenter);
    screen->rowsParent = objects.at("ResultRows")->transform();
    engine::Transform* rowsParent = screen->rowsParent;
    // Holds the parent's transform only; the screen calls it from ClearUI with the next free
    // index.
    screen->makeRow = [rowsParent](int32_t index) { return MakeResultRow(rowsParent, index); };
    // The first row; the others are its copies, made at the first clear.
    screen->rows.push_back(MakeResultRow(rowsParent, 0));
    engine::GameObject* skip = objects.at("ResultSkip");
    auto* skipImage = skip->GetComponent<engine::Image>();
    skipImage->SetRaycastTarget(true);
    screen->skipToggle = skip->AddComponent<engine::Toggle>();
    screen->skipToggle->SetTargetGraphic(skipImage);
    screen->skipToggle->SetGraphic(objects.at("ResultSkipMark")->GetComponent<engine::Image>());
    screen->skipToggle->SetIsOnWithoutNotify(false);
    auto* next = objects.at("ResultNext");
    next->GetComponent<engine::Image>()->SetRaycastTarget(true);
    screen->nextButton = next->AddComponent<MyButton>();
    screen->nextButton->SetTargetGraphic(next->GetComponent<engine::Image>());
    text("ResultNextText")->SetAlignment(engine::TextAnchor::MiddleCenter);
    screen->labels.emplace_back(text("ResultNextText"), "unique-result-next");
    screen->labels.emplace_back(text("ResultSkipText"), "unique-result-skip");
    for (auto& [label, key] : screen->labels) hud::SetText(label.get(), hud::Localized(key));
    screen->Setup({}, {});
    root->SetActive(false);
    // Registered last, when all parts are wired and the root is hidden, so whoever looks the
    // screen up gets a complete one.
    Screens::Set<IUniqueSoldierResultUI>(screen);
    return screen;
}

}  // namespace solvane
