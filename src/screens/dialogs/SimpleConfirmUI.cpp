/*
 * Asks yes-or-no questions and shows one-button messages with dialogs built from a single row
 * table. UpdateUI sets texts, callbacks and listeners and clears the previous answer; a tap then
 * runs the matching callback and hides the dialog. ConfirmAsync wraps this in a coroutine that
 * waits for the close and turns the OK flag into its result. MessageDialogUI reuses the same
 * machinery with the cancel button switched off, and a timer can press OK on either dialog while
 * it is shown.
 */
#include "screens/dialogs/SimpleConfirmUI.h"

#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ScriptButtons.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Over the panels, the popups (100) and the other dialogs.
constexpr int kConfirmSortingOrder = 120;

constexpr engine::Color kConfirmShade{0, 0, 0, 0.6f};
constexpr engine::Color kConfirmBody{0.12f, 0.13f, 0.2f, 0.98f};
constexpr engine::Color kConfirmWhite{1, 1, 1, 1};
constexpr engine::Color kConfirmOk{0.24f, 0.6f, 0.32f, 1};
constexpr engine::Color kConfirmCancel{0.4f, 0.4f, 0.45f, 1};

// One table for both dialogs; the names take the dialog's own name first.
// clang-format off
const std::vector<SoldierScreenRow> kConfirmDialogRows = {
    // name          parent    part      anchor        position     size         colour
    {"",             "",       P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, kConfirmShade},
    {"Body",         "",       P::Panel, {0.5f, 0.5f}, {0, 0},      {600, 440},  kConfirmBody},
    {"Title",        "Body",   P::Text,  {0.5f, 1},    {0, -24},    {560, 60},   kConfirmWhite},
    {"Desc",         "Body",   P::Text,  {0.5f, 1},    {0, -100},   {540, 200},  kConfirmWhite},
    {"Ok",           "Body",   P::Panel, {0.5f, 0},    {130, 40},   {220, 80},   kConfirmOk},
    {"OkText",       "Ok",     P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},   kConfirmWhite},
    {"Cancel",       "Body",   P::Panel, {0.5f, 0},    {-130, 40},  {220, 80},   kConfirmCancel},
    {"CancelText",   "Cancel", P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},   kConfirmWhite},
};
// clang-format on

template <class T>
T* BuildDialog(engine::Transform* parent, const std::string& name) {
    // A copy, because the names are rewritten below and the shared table has to stay unprefixed
    // for the other dialog.
    std::vector<SoldierScreenRow> rows = kConfirmDialogRows;
    std::vector<std::string> names;
    // The rows refer to strings stored in this vector, so it must not reallocate while they are
    // added. Two per row is enough: the eight rows reserve 16 places and use 15, as the root gets
    // no parent name.
    names.reserve(rows.size() * 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SoldierScreenRow& row = rows[i];
        names.push_back(name + std::string(row.name));
        row.name = names.back();
        // The root keeps its empty parent and so hangs under `parent`. For other rows an empty
        // parent means the root: with the name "MessageDialogUI", "Body" becomes
        // "MessageDialogUIBody" under "MessageDialogUI", and "OkText" goes under
        // "MessageDialogUIOk".
        if (i > 0) {
            names.push_back(name + std::string(row.parent));
            row.parent = names.back();
        }
    }
    const SoldierScreenObjects objects = BuildSoldierScreenRows(rows, parent);
    const auto object = [&](const char* suffix) { return objects.at(name + suffix); };
    const auto text = [&](const char* suffix) {
        auto* t = object(suffix)->template GetComponent<engine::Text>();
        t->SetAlignment(engine::TextAnchor::MiddleCenter);
        return t;
    };
    engine::GameObject* root = object("");
    // The shade covers the screen and takes the taps that miss the body, so nothing behind an open
    // question reacts.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    result_parts::OwnLayer(root, kConfirmSortingOrder);
    auto* dialog = root->AddComponent<T>();
    dialog->titleText = text("Title");
    dialog->titleText->SetFontSize(34);
    dialog->descText = text("Desc");
    dialog->okText = text("OkText");
    dialog->cancelText = text("CancelText");
    dialog->okButton = result_parts::Button(objects, (name + "Ok").c_str());
    dialog->cancelButton = result_parts::Button(objects, (name + "Cancel").c_str());
    dialog->canBack = true;
    dialog->Setup(nullptr);
    root->SetActive(false);
    return dialog;
}

}  // namespace

// Prepares the dialog for one question without showing it. A label left as nullopt falls back to
// the localised default, while a given string is used as it is.
void SimpleConfirmUI::UpdateUI(const std::string& title, const std::string& desc,
                               const std::optional<std::string>& ok,
                               const std::optional<std::string>& cancel,
                               std::function<void()> onClickOk,
                               std::function<void()> onClickCancel) {
    hud::SetText(titleText, title);
    hud::SetText(descText, desc);
    hud::SetText(okText, ok ? *ok : hud::Localized("btn-ok"));
    hud::SetText(cancelText, cancel ? *cancel : hud::Localized("cancel"));
    onClickOk_ = std::move(onClickOk);
    onClickCancel_ = std::move(onClickCancel);
    // The dialog is reused, so without this reset a cancelled question would still count as
    // confirmed after an earlier OK.
    isClickedOk = false;
    engine::WeakRef<SimpleConfirmUI> self = this;
    if (okButton) {
        okButton->onClick.RemoveAllListeners();
        okButton->onClick.AddListener([self] {
            if (SimpleConfirmUI* ui = self.get()) ui->OnClickOk();
        });
    }
    if (cancelButton) {
        cancelButton->onClick.RemoveAllListeners();
        cancelButton->onClick.AddListener([self] {
            if (SimpleConfirmUI* ui = self.get()) ui->OnClickCancel();
        });
    }
}

void SimpleConfirmUI::OnClickOk() {
    // Set before Hide, because ConfirmAsync reads the flag once the dialog has closed.
    isClickedOk = true;
    // The callback may open the next question on this dialog: it is run from a copy.
    if (std::function<void()> callback = onClickOk_) callback();
    Hide();
}

// Leaves isClickedOk false, so a waiting ConfirmAsync gives false.
void SimpleConfirmUI::OnClickCancel() {
    if (std::function<void()> callback = onClickCancel_) callback();
    Hide();
}

// The strings are taken by value so that the coroutine owns its copies and does not depend on the
// caller's arguments.
engine::Task<bool> SimpleConfirmUI::ConfirmAsync(std::string title, std::string text,
                                                 std::string okLabel, std::string cancelLabel) {
    engine::Log::Info(std::string(LogName()) + ": " + title + " / " + text);
    UpdateUI(title, text, okLabel, cancelLabel, nullptr, nullptr);
    // Taken before the wait: the dialog can be destroyed while the coroutine is suspended, and
    // `this` must not be used after it resumes.
    engine::WeakRef<SimpleConfirmUI> self = this;
    auto closed = ShowAsync();
    co_await closed;
    // A dialog gone with its scene was not confirmed.
    co_return self && self->isClickedOk;
}

void SimpleConfirmUI::OnAfterShown() {
    // The log name selects the script names: "MessageUI" gives "message_ok", other names give
    // "confirm_ok" and "confirm_cancel". Changing a log name can therefore break scripts.
    const std::string prefix = LogName() == std::string("MessageUI") ? "message" : "confirm";
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        prefix + "_ok", [this] { result_parts::Press(okButton); }, this);
    // The message dialog's cancel button is inactive, so no "message_cancel" is offered.
    if (cancelButton && cancelButton->gameObject()->activeSelf())
        ScriptButtons::OfferIfPlaying(
            prefix + "_cancel", [this] { result_parts::Press(cancelButton); }, this);
    engine::WeakRef<SimpleConfirmUI> self = this;
    // The first function tells the timer whether the question is still open, the second answers
    // it. It presses the real OK button, so the callback and the flag work as they do for a
    // player's tap.
    timer_.Start(
        [self] {
            const SimpleConfirmUI* ui = self.get();
            return ui && ui->IsShown();
        },
        [self] {
            if (SimpleConfirmUI* ui = self.get()) result_parts::Press(ui->okButton);
        },
        /*scriptAnswers=*/false);
}

void SimpleConfirmUI::OnHidden() {
    // A timer left running could press OK on the next question shown in this dialog.
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

SimpleConfirmUI::~SimpleConfirmUI() {
    Screens::Clear<ISimpleConfirmUI>(this);
}

void SimpleConfirmUI::OnDestroy() {
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<ISimpleConfirmUI>(this);
}

// Takes text keys, not finished texts, and logs the keys, so the log line does not depend on the
// language.
void MessageDialogUI::Show(const std::string& titleKey, const std::string& bodyKey) {
    engine::Log::Info("MessageUI: " + titleKey + " / " + bodyKey);
    UpdateUI(hud::Localized(titleKey), hud::Localized(bodyKey), std::nullopt, std::nullopt, nullptr,
             nullptr);
    // Qualified because the two-argument Show hides the inherited one.
    OverlayUI::Show();
}

MessageDialogUI::~MessageDialogUI() {
    Screens::Clear<MessageDialog>(this);
}

void MessageDialogUI::OnDestroy() {
    // The base part stops the timer and withdraws the script buttons but clears only the
    // ISimpleConfirmUI slot; this dialog is registered as MessageDialog and has to clear that slot
    // itself.
    SimpleConfirmUI::OnDestroy();
    Screens::Clear<MessageDialog>(this);
}

SimpleConfirmUI* BuildSimpleConfirmUI(engine::Transform* parent) {
    auto* dialog = BuildDialog<SimpleConfirmUI>(parent, "SimpleConfirmUI");
    // A screen of another kind registered before (a test's fake) keeps its slot.
    Screens::SetUnlessFaked<ISimpleConfirmUI>(dialog);
    return dialog;
}

MessageDialogUI* BuildMessageDialog(engine::Transform* parent) {
    auto* dialog = BuildDialog<MessageDialogUI>(parent, "MessageDialogUI");
    // One button: OK centred, no cancel.
    dialog->cancelButton->gameObject()->SetActive(false);
    // The table puts OK at x 130 to leave room for cancel at -130; only x changes here, and the
    // height of 40 stays.
    if (auto* rect = dialog->okButton->gameObject()->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0, 40});
    // A screen of another kind registered before (a test's fake) keeps its slot.
    Screens::SetUnlessFaked<MessageDialog>(dialog);
    return dialog;
}

}  // namespace solvane
