/*
 * Builds and runs three modal dialogs: an error message, a quit question and an update notice.
 * Each starts as a table of rows that BuildSystemDialog turns into named objects on a sorted
 * layer; the matching Build function then adds the component, looks up its texts and buttons by
 * name, wires them and leaves the root hidden. Showing a dialog writes its text and offers script
 * buttons that press the real ones, so scripts and players take the same path. The error dialog
 * also runs a timer that can close it, which must be cancelled whenever it hides or is destroyed.
 */
#include "screens/dialogs/SystemDialogs.h"

#include <string>
#include <utility>
#include <vector>

#include "app/Inquiry.h"
#include "app/screens/Screens.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/TextTemplate.h"
#include "foundation/scene/LocalizationManager.h"
#include "foundation/scene/LocalizedComponents.h"
#include "save/SessionData.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// The error and the quit question over every popup; the update popup over everything.
constexpr int kSystemDialogOrder = 125;
constexpr int kUpdatePopupOrder = 130;

constexpr engine::Color kSystemShade{0, 0, 0, 0.65f};
constexpr engine::Color kSystemBody{0.14f, 0.12f, 0.16f, 0.98f};
constexpr engine::Color kSystemWhite{1, 1, 1, 1};
constexpr engine::Color kSystemRed{0.75f, 0.3f, 0.3f, 1};
constexpr engine::Color kSystemBlue{0.22f, 0.45f, 0.75f, 1};
constexpr engine::Color kSystemGrey{0.4f, 0.4f, 0.45f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kErrorRows = {
    // name                   parent                part      anchor        position     size         colour
    {"ErrorWithInquiryUI",    "",                   P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, kSystemShade},
    {"ErrorPanel",            "ErrorWithInquiryUI", P::Panel, {0.5f, 0.5f}, {0, 0},      {620, 420},  kSystemBody},
    {"ErrorTitle",            "ErrorPanel",         P::Text,  {0.5f, 1},    {0, -24},    {580, 60},   kSystemRed},
    {"ErrorMessage",          "ErrorPanel",         P::Text,  {0.5f, 1},    {0, -96},    {560, 120},  kSystemWhite},
    {"ErrorInquiry",          "ErrorPanel",         P::Panel, {0.5f, 0},    {-130, 36},  {240, 76},   kSystemBlue},
    {"ErrorInquiryText",      "ErrorInquiry",       P::Text,  {0.5f, 0.5f}, {0, 0},      {230, 66},   kSystemWhite},
    {"ErrorClose",            "ErrorPanel",         P::Panel, {0.5f, 0},    {130, 36},   {240, 76},   kSystemGrey},
    {"ErrorCloseText",        "ErrorClose",         P::Text,  {0.5f, 0.5f}, {0, 0},      {230, 66},   kSystemWhite},
};
// The names double as lookup keys in BuildApplicationQuitUI, so a row and its lookup must be
// renamed together. The first row has to be the root.
const std::vector<SoldierScreenRow> kQuitRows = {
    {"ApplicationQuitUI",     "",                   P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, kSystemShade},
    {"QuitPanel",             "ApplicationQuitUI",  P::Panel, {0.5f, 0.5f}, {0, 0},      {600, 340},  kSystemBody},
    {"QuitText",              "QuitPanel",          P::Text,  {0.5f, 1},    {0, -40},    {560, 140},  kSystemWhite},
    {"QuitYes",               "QuitPanel",          P::Panel, {0.5f, 0},    {130, 40},   {220, 80},   kSystemRed},
    {"QuitYesText",           "QuitYes",            P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},   kSystemWhite},
    {"QuitNo",                "QuitPanel",          P::Panel, {0.5f, 0},    {-130, 40},  {220, 80},   kSystemGrey},
    {"QuitNoText",            "QuitNo",             P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},   kSystemWhite},
};
// There is a single button row: the popup offers no way to decline.
const std::vector<SoldierScreenRow> kUpdateRows = {
    {"CheckAppVerPopupUI",    "",                   P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, kSystemShade},
    {"UpdatePanel",           "CheckAppVerPopupUI", P::Panel, {0.5f, 0.5f}, {0, 0},      {600, 380},  kSystemBody},
    {"UpdateMessage",         "UpdatePanel",        P::Text,  {0.5f, 1},    {0, -40},    {560, 180},  kSystemWhite},
    {"UpdateOk",              "UpdatePanel",        P::Panel, {0.5f, 0},    {0, 40},     {260, 80},   kSystemBlue},
    {"UpdateOkText",          "UpdateOk",           P::Text,  {0.5f, 0.5f}, {0, 0},      {250, 70},   kSystemWhite},
};
// clang-format on

struct Built {
    // All objects of one dialog by row name, with the root picked out for adding the component and
    // switching the dialog on and off.
    SoldierScreenObjects objects;
    engine::GameObject* root = nullptr;
};

// Turns a table into a dialog layer. The rows must not be empty, and the first must be a panel
// with an image, because its object becomes the root and its image is used without a check.
Built BuildSystemDialog(const std::vector<SoldierScreenRow>& rows, engine::Transform* parent,
                        int sortingOrder) {
    Built built{BuildSoldierScreenRows(rows, parent), nullptr};
    built.root = built.objects.at(rows.front().name);
    // The full-screen shade takes the touches, so nothing beneath the dialog can be pressed while
    // it is up.
    built.root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    result_parts::OwnLayer(built.root, sortingOrder);
    // Centres every text row in one pass, which spares the Build functions from doing it label by
    // label.
    for (const SoldierScreenRow& row : rows)
        if (row.part == P::Text)
            built.objects.at(row.name)->GetComponent<engine::Text>()->SetAlignment(
                engine::TextAnchor::MiddleCenter);
    return built;
}

// The name must be in the table, as `at` throws for an unknown one, and it must belong to a text
// row, since callers use the result unchecked.
engine::Text* SystemText(const Built& built, const char* name) {
    return built.objects.at(name)->GetComponent<engine::Text>();
}

// Falls back to English when there is no localization manager.
std::string LanguageInUse() {
    LocalizationManager* local = Mgr::LocalOrNull();
    return local ? local->usingLangCode() : std::string("en");
}

}  // namespace

// ---------------------------------------------------------------- ErrorWithInquiryUI

void ErrorWithInquiryUI::UpdateUI(const std::string& title, const std::string& msg,
                                  const std::string& errorCode) {
    // The message is written first without the code because the panel is measured from what the
    // text holds at that moment. A message 96 high gives a panel of 96 + 204.8 = 300.8, with the
    // width unchanged. The code is then added straight after the message, so "Failed" with code 12
    // reads "Failed(ErrorCode:12)".
    hud::SetText(titleText, title);
    hud::SetText(msgText, msg);
    if (msgText && panelRect) {
        const engine::Vector2 size = panelRect->sizeDelta();
        panelRect->SetSizeDelta({size.x, msgText->preferredHeight() + sizePadding});
    }
    if (!errorCode.empty()) hud::SetText(msgText, msg + "(ErrorCode:" + errorCode + ")");
}

// Works without a session too: the form then opens with an empty player id and an empty program
// message. The ads error code is turned into text here because the program message takes it as a
// string.
void ErrorWithInquiryUI::OnInquiry() {
    const SessionData* session = engine::Service<SessionData>::Find();
    const std::string playerId = session ? session->backendPlayerId : std::string();
    const std::string program =
        session ? Inquiry::CreateProgramMessage(session->lastLoginErrorCode,
                                                std::to_string(session->lastAdsErrorCode),
                                                session->lastAdsErrorResponseId)
                : std::string();
    Inquiry::OpenFormURL(playerId, LanguageInUse(), playerId, "", false, program);
}

void ErrorWithInquiryUI::Show(const std::string& titleKey, const std::string& messageKey,
                              const std::string& errorCode) {
    // The log gets the keys and not the translated texts, so the line reads the same in every
    // language.
    engine::Log::Warning("ErrorWithInquiryUI: " + titleKey + " / " + messageKey +
                         (errorCode.empty() ? "" : " (" + errorCode + ")"));
    // Filled before the overlay is shown, so the panel already has the right size when it appears.
    UpdateUI(hud::Localized(titleKey), hud::Localized(messageKey), errorCode);
    OverlayUI::Show();
    // Showing again while the dialog is open would otherwise offer the same script buttons a
    // second time.
    ScriptButtons::WithdrawIfPlaying(this);
    // The callbacks hold a plain `this`; that works because OnHidden and OnDestroy withdraw
    // everything offered under this owner.
    ScriptButtons::OfferIfPlaying(
        "error_close", [this] { result_parts::Press(closeButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "error_inquiry", [this] { result_parts::Press(inquiryButton); }, this);
    // The timer's callbacks run later, when the dialog may be gone, so they hold a weak reference.
    // The first tells whether the dialog is still up, and a destroyed one counts as closed; the
    // second closes it.
    engine::WeakRef<ErrorWithInquiryUI> self = this;
    timer_.Start(
        [self] {
            const ErrorWithInquiryUI* ui = self.get();
            return ui && ui->IsShown();
        },
        [self] {
            if (ErrorWithInquiryUI* ui = self.get()) ui->Hide();
        },
        /*scriptAnswers=*/false);
}

void ErrorWithInquiryUI::OnHidden() {
    // Without this, a timer started for one error could still be running when the next one is
    // shown and close that one early.
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

ErrorWithInquiryUI::~ErrorWithInquiryUI() {
    Screens::Clear<IErrorWithInquiryUI>(this);
}

void ErrorWithInquiryUI::OnDestroy() {
    // Repeats the work of OnHidden for a dialog that is destroyed while still open.
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IErrorWithInquiryUI>(this);
}

ErrorWithInquiryUI* BuildErrorWithInquiryUI(engine::Transform* parent) {
    const Built built = BuildSystemDialog(kErrorRows, parent, kSystemDialogOrder);
    auto* ui = built.root->AddComponent<ErrorWithInquiryUI>();
    // Set for this dialog alone; the other two builders leave canBack at its default.
    ui->canBack = true;
    ui->titleText = SystemText(built, "ErrorTitle");
    ui->titleText->SetFontSize(32);
    ui->msgText = SystemText(built, "ErrorMessage");
    ui->msgText->SetFontSize(24);
    ui->panelRect = built.objects.at("ErrorPanel")->GetComponent<engine::RectTransform>();
    ui->inquiryButton = result_parts::Button(built.objects, "ErrorInquiry");
    ui->closeButton = result_parts::Button(built.objects, "ErrorClose");
    // The button listeners go through a weak reference, so a press that arrives after the dialog
    // is destroyed does nothing.
    engine::WeakRef<ErrorWithInquiryUI> self = ui;
    ui->inquiryButton->onClick.AddListener([self] {
        if (ErrorWithInquiryUI* dialog = self.get()) dialog->OnInquiry();
    });
    ui->closeButton->onClick.AddListener([self] {
        if (ErrorWithInquiryUI* dialog = self.get()) dialog->Hide();
    });
    // The button labels are fixed keys, while the title and message are written anew by each Show.
    built.objects.at("ErrorInquiryText")->AddComponent<LocalizedText>()->key = "option-inquiry";
    built.objects.at("ErrorCloseText")->AddComponent<LocalizedText>()->key = "btn-close";
    ui->Setup(nullptr);
    built.root->SetActive(false);
    // A screen of another kind registered before (a test's fake) keeps its slot.
    Screens::SetUnlessFaked<IErrorWithInquiryUI>(ui);
    return ui;
}

// ---------------------------------------------------------------- ApplicationQuitUI

void ApplicationQuitUI::Setup() {
    // Binds both buttons. The old listeners are removed first, so calling this twice does not make
    // one press act twice, and a missing button is skipped.
    engine::WeakRef<ApplicationQuitUI> self = this;
    if (yesBtn) {
        yesBtn->onClick.RemoveAllListeners();
        yesBtn->onClick.AddListener([self] {
            if (ApplicationQuitUI* ui = self.get()) ui->OnClickYes();
        });
    }
    if (noBtn) {
        noBtn->onClick.RemoveAllListeners();
        noBtn->onClick.AddListener([self] {
            if (ApplicationQuitUI* ui = self.get()) ui->Hide();
        });
    }
}

// Does not hide the dialog; it only asks the application to quit.
void ApplicationQuitUI::OnClickYes() {
    engine::Log::Info("ApplicationQuitUI: quit");
    engine::Application::Quit();
}

void ApplicationQuitUI::OnAfterShown() {
    // Resolved at each showing and not at build time, so the question follows a language changed
    // in between.
    hud::SetText(questionText, hud::Localized("application-quit-msg"));
    ScriptButtons::WithdrawIfPlaying(this);
    // Presses the actual button, so a script's answer runs the listeners bound in Setup.
    ScriptButtons::OfferIfPlaying(
        "quit_yes", [this] { result_parts::Press(yesBtn); }, this);
    ScriptButtons::OfferIfPlaying(
        "quit_no", [this] { result_parts::Press(noBtn); }, this);
}

void ApplicationQuitUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

ApplicationQuitUI* BuildApplicationQuitUI(engine::Transform* parent) {
    const Built built = BuildSystemDialog(kQuitRows, parent, kSystemDialogOrder);
    auto* ui = built.root->AddComponent<ApplicationQuitUI>();
    ui->questionText = SystemText(built, "QuitText");
    ui->questionText->SetFontSize(30);
    ui->yesBtn = result_parts::Button(built.objects, "QuitYes");
    ui->noBtn = result_parts::Button(built.objects, "QuitNo");
    built.objects.at("QuitYesText")->AddComponent<LocalizedText>()->key = "btn-yes";
    built.objects.at("QuitNoText")->AddComponent<LocalizedText>()->key = "btn-no";
    // The base must be named here: this class declares its own Setup without arguments, which
    // hides the overlay's version. The plain call after it binds the buttons and so needs yesBtn
    // and noBtn already set.
    ui->OverlayUI::Setup(nullptr);
    ui->Setup();
    built.root->SetActive(false);
    return ui;
}

// ---------------------------------------------------------------- CheckAppVerPopupUI

void CheckAppVerPopupUI::Bind(std::function<void()> onOk) {
    // Replaces whatever OK did before, so only the latest callback runs. It can run on every
    // press, since the popup stays open, and an empty callback makes the press do nothing.
    if (!okBtn) return;
    okBtn->onClick.RemoveAllListeners();
    okBtn->onClick.AddListener([onOk = std::move(onOk)] {
        if (onOk) onOk();
    });
}

// Only fills the popup; unlike Open it neither shows it nor offers a script button.
void CheckAppVerPopupUI::Setup(const std::string& ver, std::function<void()> onOk) {
    hud::SetText(msgText, hud::LocalizedFormat("check-app-version-msg", {TemplateArg(ver)}));
    Bind(std::move(onOk));
}

void CheckAppVerPopupUI::Open(const std::string& text, std::function<void()> onOk) {
    engine::Log::Info("CheckAppVerPopupUI: " + text);
    hud::SetText(msgText, text);
    // Text and callback are in place before the popup is shown, so a press cannot reach the
    // callback of an earlier opening.
    Bind(std::move(onOk));
    Show();
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "update_ok", [this] { result_parts::Press(okBtn); }, this);
}

CheckAppVerPopupUI::~CheckAppVerPopupUI() {
    // Also done in OnDestroy, so the registration is given up on whichever path the popup goes
    // away.
    Screens::Clear<UpdatePopupUI>(this);
}

void CheckAppVerPopupUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<UpdatePopupUI>(this);
}

CheckAppVerPopupUI* BuildCheckAppVerPopupUI(engine::Transform* parent) {
    const Built built = BuildSystemDialog(kUpdateRows, parent, kUpdatePopupOrder);
    auto* ui = built.root->AddComponent<CheckAppVerPopupUI>();
    ui->msgText = SystemText(built, "UpdateMessage");
    ui->msgText->SetFontSize(28);
    ui->okBtn = result_parts::Button(built.objects, "UpdateOk");
    built.objects.at("UpdateOkText")->AddComponent<LocalizedText>()->key = "btn-ok";
    // Named through the base because the Setup of this class, which takes a version and a
    // callback, hides it. No OK action is bound yet; that comes with Setup or Open.
    ui->OverlayUI::Setup(nullptr);
    built.root->SetActive(false);
    // A screen of another kind registered before (a test's fake) keeps its slot.
    Screens::SetUnlessFaked<UpdatePopupUI>(ui);
    return ui;
}

}  // namespace solvane
