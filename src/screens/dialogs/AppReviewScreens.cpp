/*
 * Shows two dialogs: one asks for a star rating, the other apologises and offers an inquiry form.
 * The rating dialog is awaited through RequestAndShowAsync, which returns the stars last chosen,
 * or kLater, once the dialog closes. Neither dialog opens the other. Both keep the same cycle:
 * once shown they offer their buttons to scripts and start a timer holding a default answer, and
 * when hidden or destroyed they take both back. One table of rows describes both, and the builder
 * wires, hides and registers them.
 */
#include "screens/dialogs/AppReviewScreens.h"

#include <string>
#include <utility>

#include "app/Inquiry.h"
#include "app/ResourceManager.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizationManager.h"
#include "save/SessionData.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// With the other dialogs, over the panels and popups.
constexpr int kReviewSortingOrder = 120;

// Only the starting tint: the builder's call to OnStarClicked recolours the stars before the
// dialog is first seen.
constexpr engine::Color kReviewStar{1, 1, 1, 1};

// clang-format off
const std::vector<SoldierScreenRow> kReviewRows = {
    // name                  parent                 part      anchor        position     size         colour
    {"AppReviewUI",          "",                    P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, result_parts::kShade},
    {"AppReviewBody",        "AppReviewUI",         P::Panel, {0.5f, 0.5f}, {0, 0},      {600, 520},  result_parts::kBody},
    {"AppReviewTitle",       "AppReviewBody",       P::Text,  {0.5f, 1},    {0, -24},    {560, 60},   result_parts::kWhite},
    {"AppReviewText",        "AppReviewBody",       P::Text,  {0.5f, 1},    {0, -96},    {540, 150},  result_parts::kWhite},
    {"AppReviewStars",       "AppReviewBody",       P::Group, {0.5f, 1},    {0, -260},   {500, 90},   result_parts::kWhite},
    {"AppReviewStar0",       "AppReviewStars",      P::Panel, {0, 0.5f},    {5, 0},      {84, 84},    kReviewStar},
    {"AppReviewStar1",       "AppReviewStars",      P::Panel, {0, 0.5f},    {107, 0},    {84, 84},    kReviewStar},
    {"AppReviewStar2",       "AppReviewStars",      P::Panel, {0, 0.5f},    {208, 0},    {84, 84},    kReviewStar},
    {"AppReviewStar3",       "AppReviewStars",      P::Panel, {0, 0.5f},    {309, 0},    {84, 84},    kReviewStar},
    {"AppReviewStar4",       "AppReviewStars",      P::Panel, {0, 0.5f},    {411, 0},    {84, 84},    kReviewStar},
    {"AppReviewLater",       "AppReviewBody",       P::Panel, {0.5f, 0},    {-130, 40},  {220, 80},   result_parts::kGrey},
    {"AppReviewLaterText",   "AppReviewLater",      P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},   result_parts::kWhite},
    {"AppReviewSubmit",      "AppReviewBody",       P::Panel, {0.5f, 0},    {130, 40},   {220, 80},   result_parts::kOk},
    {"AppReviewSubmitText",  "AppReviewSubmit",     P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},   result_parts::kWhite},
    {"BadAppReviewResultUI", "",                    P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, result_parts::kShade},
    {"BadReviewBody",        "BadAppReviewResultUI", P::Panel, {0.5f, 0.5f}, {0, 0},     {600, 460},  result_parts::kBody},
    {"BadReviewTitle",       "BadReviewBody",       P::Text,  {0.5f, 1},    {0, -24},    {560, 60},   result_parts::kWhite},
    {"BadReviewText",        "BadReviewBody",       P::Text,  {0.5f, 1},    {0, -96},    {540, 200},  result_parts::kWhite},
    {"BadReviewInquiry",     "BadReviewBody",       P::Panel, {0.5f, 0},    {-130, 40},  {220, 80},   result_parts::kAds},
    {"BadReviewInquiryText", "BadReviewInquiry",    P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},   result_parts::kWhite},
    {"BadReviewOk",          "BadReviewBody",       P::Panel, {0.5f, 0},    {130, 40},   {220, 80},   result_parts::kOk},
    {"BadReviewOkText",      "BadReviewOk",         P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},   result_parts::kWhite},
};
// clang-format on

std::string ReviewLanguage() {
    // Falls back to English when there is no localization manager, so the inquiry form can still
    // be opened.
    LocalizationManager* local = Mgr::LocalOrNull();
    return local ? local->usingLangCode() : std::string("en");
}

// Makes `action` the only listener of the button, dropping earlier ones, so hooking the same
// button twice does not run the action twice. A null button is skipped. The star buttons are wired
// separately because their action takes a value.
template <class T>
void HookPress(MyButton* button, T* ui, void (T::*action)()) {
    if (!button) return;
    // A press that arrives after the dialog is destroyed finds the weak reference empty and does
    // nothing.
    engine::WeakRef<T> self = ui;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, action] {
        if (T* target = self.get()) (target->*action)();
    });
}

}  // namespace

// --- the rating ---

engine::Task<int32_t> AppReviewUI::RequestAndShowAsync() {
    // The dialog may be destroyed while this coroutine waits, so after the await it is reached
    // only through the weak reference. A dialog that is gone counts as kLater. Example: a tap on
    // the third star and then submit returns 3.
    engine::WeakRef<AppReviewUI> self = this;
    engine::Task<> shown = ShowAsync();
    co_await shown;
    const AppReviewUI* ui = self.get();
    co_return ui ? ui->reviewValue : kLater;
}

// `value` is a count starting at 1, while the images are indexed from 0. With 3, indices 0, 1 and
// 2 get the enabled colour and the rest the disabled one. The buttons, the builder and each new
// showing all come through here, which keeps the colours and reviewValue in step.
void AppReviewUI::OnStarClicked(int32_t value) {
    reviewValue = value;
    for (std::size_t i = 0; i < starImages.size(); ++i)
        if (engine::Image* star = starImages[i])
            star->SetColor(static_cast<int32_t>(i) < value ? enabledStarColor : disabledStarColor);
}

void AppReviewUI::OnLater() {
    // Set before Hide, because OnHidden logs the value and RequestAndShowAsync returns it once the
    // dialog has closed. It also overwrites any stars already tapped.
    reviewValue = kLater;
    Hide();
}

// Leaves reviewValue alone: the last star tapped, or the preset if none was, is the answer.
void AppReviewUI::OnSubmit() {
    Hide();
}

void AppReviewUI::OnBeforeShown() {
    // The texts are read at each showing, in the language of the moment.
    hud::SetText(titleText, hud::Localized("app-review-title"));
    hud::SetText(bodyText, hud::Localized("app-review-body"));
    hud::SetText(laterText, hud::Localized("app-review-later"));
    hud::SetText(submitText, hud::Localized("app-review-submit"));
    // Each showing starts with all the stars lit, which also clears the answer of the previous
    // showing, kLater included. Submitting without touching a star therefore returns kStars.
    OnStarClicked(kStars);
}

void AppReviewUI::OnAfterShown() {
    // The dialog may already have been closed by the time this runs; going on would leave script
    // buttons and a timer behind for a closed dialog.
    if (!IsShown()) return;
    // Takes back this dialog's earlier offers first, so that a repeated showing does not offer the
    // same names twice.
    ScriptButtons::WithdrawIfPlaying(this);
    for (std::size_t i = 0; i < starButtons.size(); ++i) {
        MyButton* star = starButtons[i];
        // Script names count from 1 like the rating itself: "review_star_1" presses
        // starButtons[0]. The offered lambdas hold raw pointers, so they must be withdrawn before
        // the dialog goes; OnHidden and OnDestroy both do so.
        ScriptButtons::OfferIfPlaying(
            "review_star_" + std::to_string(i + 1), [star] { result_parts::Press(star); }, this);
    }
    ScriptButtons::OfferIfPlaying(
        "review_later", [this] { result_parts::Press(laterButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "review_submit", [this] { result_parts::Press(submitButton); }, this);
    engine::WeakRef<AppReviewUI> self = this;
    // The first callable tells whether the dialog is still open, the second gives the default
    // answer. That default is Later rather than the preset stars, so a dialog nobody answered is
    // not reported as a full rating.
    timer_.Start(
        [self] {
            const AppReviewUI* ui = self.get();
            return ui && ui->IsShown();
        },
        [self] {
            if (AppReviewUI* ui = self.get()) ui->OnLater();
        });
}

void AppReviewUI::OnHidden() {
    engine::Log::InfoF("AppReviewUI: answered {}", reviewValue);
    // A timer left running could answer a later showing of the same dialog.
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

// Repeats the clearing done in OnDestroy, so the registry does not keep a pointer to this dialog
// even if it is deleted without that call.
AppReviewUI::~AppReviewUI() {
    Screens::Clear<IAppReviewUI>(this);
}

void AppReviewUI::OnDestroy() {
    // Needed besides OnHidden, since the dialog can be destroyed while it is still open.
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IAppReviewUI>(this);
}

// --- the apology ---

engine::Task<> BadAppReviewResultUI::ShowAsync() {
    // The texts are looked up at each call, before the base class starts the showing, so they
    // follow a language change between two showings. This is a plain function that hands on the
    // base task, not a coroutine, so the texts are set as soon as it is called.
    hud::SetText(titleText, hud::Localized("bad-review-title"));
    hud::SetText(bodyText, hud::Localized("bad-review-body"));
    hud::SetText(inquiryText, hud::Localized("option-inquiry"));
    hud::SetText(okText, hud::Localized("btn-ok"));
    return OverlayUI::ShowAsync();
}

// Leaves the dialog open, so the player comes back to it after the form and closes it with OK.
void BadAppReviewResultUI::OnInquiry() {
    const SessionData* session = engine::Service<SessionData>::Find();
    // The session may not exist; the form is opened all the same.
    const std::string playerId = session ? session->backendPlayerId : std::string();
    Inquiry::OpenFormURL(playerId, ReviewLanguage(), "", "", false, "");
}

void BadAppReviewResultUI::OnOk() {
    Hide();
}

void BadAppReviewResultUI::OnAfterShown() {
    if (!IsShown()) return;
    engine::Log::Info("BadAppReviewResultUI: shown");
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "review_inquiry", [this] { result_parts::Press(inquiryButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "review_ok", [this] { result_parts::Press(okButton); }, this);
    engine::WeakRef<BadAppReviewResultUI> self = this;
    timer_.Start(
        [self] {
            const BadAppReviewResultUI* ui = self.get();
            return ui && ui->IsShown();
        },
        [self] {
            // The default only closes the dialog; it does not open the inquiry form.
            if (BadAppReviewResultUI* ui = self.get()) ui->OnOk();
        });
}

void BadAppReviewResultUI::OnHidden() {
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

BadAppReviewResultUI::~BadAppReviewResultUI() {
    Screens::Clear<IBadAppReviewResultUI>(this);
}

void BadAppReviewResultUI::OnDestroy() {
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IBadAppReviewResultUI>(this);
}

// --- the row ---

void BuildAppReviewScreens(engine::Transform* parent) {
    // Builds both dialogs in one go: the two rows without a parent name, "AppReviewUI" and
    // "BadAppReviewResultUI", are their roots.
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kReviewRows, parent);

    engine::GameObject* reviewRoot = result_parts::Object(objects, "AppReviewUI");
    // The full-screen shade takes the presses, so the screens below cannot be used while the
    // dialog is open.
    reviewRoot->GetComponent<engine::Image>()->SetRaycastTarget(true);
    result_parts::OwnLayer(reviewRoot, kReviewSortingOrder);
    auto* review = reviewRoot->AddComponent<AppReviewUI>();
    review->titleText = result_parts::CentredText(objects, "AppReviewTitle");
    review->titleText->SetFontSize(34);
    review->bodyText = result_parts::CentredText(objects, "AppReviewText");
    review->laterText = result_parts::CentredText(objects, "AppReviewLaterText");
    review->submitText = result_parts::CentredText(objects, "AppReviewSubmitText");
    ResourceManager* res = Mgr::ResOrNull();
    for (int i = 0; i < AppReviewUI::kStars; ++i) {
        // Each name must have a row in kReviewRows, which now lists AppReviewStar0 to
        // AppReviewStar4; raising kStars needs new rows as well.
        const std::string name = "AppReviewStar" + std::to_string(i);
        MyButton* star = result_parts::Button(objects, name.c_str());
        auto* image = result_parts::Object(objects, name.c_str())->GetComponent<engine::Image>();
        // Without a resource manager the star stays a plain tinted panel that can still be
        // pressed.
        if (res) image->SetSprite(res->Load<engine::Sprite>("ui/review-star"));
        // Image and button are added together, so the same index means the same star in both
        // lists.
        review->starImages.push_back(image);
        review->starButtons.push_back(star);
        engine::WeakRef<AppReviewUI> self = review;
        star->onClick.AddListener([self, i] {
            // `i` is captured by value, so each button keeps its own number: the first star, i =
            // 0, gives a rating of 1.
            if (AppReviewUI* ui = self.get()) ui->OnStarClicked(i + 1);
        });
    }
    review->laterButton = result_parts::Button(objects, "AppReviewLater");
    review->submitButton = result_parts::Button(objects, "AppReviewSubmit");
    HookPress(review->laterButton, review, &AppReviewUI::OnLater);
    HookPress(review->submitButton, review, &AppReviewUI::OnSubmit);
    review->Setup(nullptr);
    // Must follow the loop above, since it colours the images collected there.
    review->OnStarClicked(AppReviewUI::kStars);
    reviewRoot->SetActive(false);
    Screens::SetUnlessFaked<IAppReviewUI>(review);

    engine::GameObject* badRoot = result_parts::Object(objects, "BadAppReviewResultUI");
    badRoot->GetComponent<engine::Image>()->SetRaycastTarget(true);
    // Shares the rating dialog's sorting order, so the order alone does not put one above the
    // other.
    result_parts::OwnLayer(badRoot, kReviewSortingOrder);
    auto* bad = badRoot->AddComponent<BadAppReviewResultUI>();
    bad->titleText = result_parts::CentredText(objects, "BadReviewTitle");
    bad->titleText->SetFontSize(34);
    bad->bodyText = result_parts::CentredText(objects, "BadReviewText");
    bad->inquiryText = result_parts::CentredText(objects, "BadReviewInquiryText");
    bad->okText = result_parts::CentredText(objects, "BadReviewOkText");
    bad->inquiryButton = result_parts::Button(objects, "BadReviewInquiry");
    bad->okButton = result_parts::Button(objects, "BadReviewOk");
    HookPress(bad->inquiryButton, bad, &BadAppReviewResultUI::OnInquiry);
    HookPress(bad->okButton, bad, &BadAppReviewResultUI::OnOk);
    bad->Setup(nullptr);
    badRoot->SetActive(false);
    Screens::SetUnlessFaked<IBadAppReviewResultUI>(bad);
}

}  // namespace solvane
