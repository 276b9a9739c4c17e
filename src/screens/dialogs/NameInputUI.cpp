/*
 * Builds the name dialog from a table of rows and runs it while it is open. Each opening refills
 * the field and hides the warning; OK and cancel then do nothing but call the handlers stored by
 * SetHandlers, so closing the dialog is left to those handlers or to the timer. Button listeners
 * and timer callbacks reach the dialog through weak references, while the names offered to a
 * running script are owned by the dialog and withdrawn when it hides or is destroyed. Where nobody
 * can answer, Show closes the dialog again before it returns.
 */
#include "screens/dialogs/NameInputUI.h"

#include <utility>
#include <vector>

#include "app/GameDisplay.h"
#include "app/screens/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/tween/ShakeTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "save/SaveManager.h"
#include "save/UserData.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Over the panels and popups, below the confirmation dialogs.
constexpr int kNameInputSortingOrder = 110;

// Components run from 0 to 1, alpha last: the shade at 0.6 lets the game show through while the
// root image still blocks its touches.
constexpr engine::Color kNameShade{0, 0, 0, 0.6f};
constexpr engine::Color kNameBody{0.12f, 0.13f, 0.2f, 0.98f};
constexpr engine::Color kNameField{0.95f, 0.95f, 0.97f, 1};
constexpr engine::Color kNameInk{0.1f, 0.1f, 0.12f, 1};
constexpr engine::Color kNameWhite{1, 1, 1, 1};
constexpr engine::Color kNameWarn{0.9f, 0.25f, 0.2f, 1};
constexpr engine::Color kNameOk{0.24f, 0.6f, 0.32f, 1};
constexpr engine::Color kNameCancel{0.4f, 0.4f, 0.45f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kNameInputRows = {
    // name                     parent                  part      anchor        position     size         colour
    {"NameInputUI",             "",                     P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, kNameShade},
    {"NameInputBody",           "NameInputUI",          P::Panel, {0.5f, 0.5f}, {0, 80},     {620, 420},  kNameBody},
    {"NameInputTitle",          "NameInputBody",        P::Text,  {0.5f, 1},    {0, -24},    {580, 56},   kNameWhite},
    {"NameInputField",          "NameInputBody",        P::Panel, {0.5f, 1},    {0, -110},   {540, 80},   kNameField},
    {"NameInputFieldText",      "NameInputField",       P::Text,  {0.5f, 0.5f}, {0, 0},      {510, 70},   kNameInk},
    {"NameInputAnnotation",     "NameInputBody",        P::Group, {0.5f, 1},    {0, -210},   {560, 50},   kNameWarn},
    {"NameInputAnnotationText", "NameInputAnnotation",  P::Text,  {0.5f, 0.5f}, {0, 0},      {560, 50},   kNameWarn},
    {"NameInputOk",             "NameInputBody",        P::Panel, {0.5f, 0},    {130, 40},   {220, 80},   kNameOk},
    {"NameInputOkText",         "NameInputOk",          P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},   kNameWhite},
    {"NameInputCancel",         "NameInputBody",        P::Panel, {0.5f, 0},    {-130, 40},  {220, 80},   kNameCancel},
    {"NameInputCancelText",     "NameInputCancel",      P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},   kNameWhite},
};
// clang-format on

void PlayNameSe(std::string_view key) {
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(key);
}

}  // namespace

// Empty both for an empty field and for a missing one, so a caller cannot tell the two apart.
std::string NameInputUI::inputName() const {
    return inputField ? inputField->text() : std::string();
}

// Opens the dialog and closes it in the same call when no answer can come. With a script running
// only the script counts, even if a window is open; without one, an open window is enough.
void NameInputUI::Show() {
    OverlayUI::Show();
    engine::Log::Info("NameInputUI: shown");
    const bool script = engine::Service<ScriptButtons>::Find() != nullptr;
    const bool nobody = script ? !ScriptButtons::ScriptWillPress({"name_ok", "name_cancel"})
                               : !GameDisplay::windowShown();
    // IsShown is asked again because the base class may have left the dialog closed, and then
    // there is nothing to hide.
    if (!IsShown() || !nobody) return;
    engine::Log::Info("NameInputUI: nobody answers, closed");
    Hide();
}

void NameInputUI::SetCancelVisible(bool visible) {
    if (cancel) cancel->gameObject()->SetActive(visible);
}

// Replaces both handlers. The listeners read onOk_ and onCancel_ at the moment of the press, not
// at binding, and clearing the old listeners first keeps a second call from making one press run
// twice.
void NameInputUI::SetHandlers(std::function<void()> onOk, std::function<void()> onCancel) {
    onOk_ = std::move(onOk);
    onCancel_ = std::move(onCancel);
    engine::WeakRef<NameInputUI> self = this;
    if (ok) {
        ok->onClick.RemoveAllListeners();
        ok->onClick.AddListener([self] {
            NameInputUI* ui = self.get();
            if (!ui) return;
            // The handler is copied before it runs, so it may call SetHandlers or close the dialog
            // without destroying the function being executed. An empty handler makes the press do
            // nothing.
            if (std::function<void()> callback = ui->onOk_) callback();
        });
    }
    if (cancel) {
        cancel->onClick.RemoveAllListeners();
        cancel->onClick.AddListener([self] {
            NameInputUI* ui = self.get();
            if (!ui) return;
            if (std::function<void()> callback = ui->onCancel_) callback();
        });
    }
}

// Can be called again while the warning is still shaking, for example when a second name is
// refused at once: the text is replaced and the shake starts over.
void NameInputUI::ShowAnnotation(const std::string& text) {
    PlayNameSe("se/error");
    if (annotation) {
        annotation->gameObject()->SetActive(true);
        // The old shake has to end before the new one begins, or two tweens would move the same
        // rect at once.
        if (shake_.IsActive()) shake_.Kill(true);
        engine::ShakeOptions options;
        options.vibrato = 10;
        options.randomness = 90;
        options.snapping = false;
        options.fadeOut = true;
        shake_ = engine::ShakeTweens::AnchorPos(annotation, 1.0f, 3.0f, options);
    }
    hud::SetText(annotationTextUI, text);
}

void NameInputUI::OnDecided() {
    PlayNameSe("se/system/ok2");
}

void NameInputUI::OnBeforeShown() {
    if (inputField) {
        SaveManager* save = Mgr::SaveOrNull();
        // Filled without notifying, so that putting in the current name does not count as typing.
        // Without save data the field starts empty.
        inputField->SetTextWithoutNotify(save ? save->user().displayedUserName() : std::string());
    }
    // A warning from the last opening must not greet the player again, so its shake is ended and
    // its line hidden.
    if (shake_.IsActive()) shake_.Kill(true);
    if (annotation) annotation->gameObject()->SetActive(false);
}

void NameInputUI::OnAfterShown() {
    // Withdrawing first keeps one offer per name when the dialog is opened repeatedly.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "name_ok", [this] { result_parts::Press(ok); }, this);
    ScriptButtons::OfferIfPlaying(
        "name_cancel", [this] { result_parts::Press(cancel); }, this);
    // Unanswered, the dialog goes away as if it had never been there: nothing is stored. A
    // script that presses one of its buttons answers it, however late its line comes.
    const bool scriptAnswers = ScriptButtons::ScriptWillPress({"name_ok", "name_cancel"});
    // The timer can fire after the dialog is gone, so both callbacks go through a weak reference:
    // the first reports whether there is still something to answer, the second closes it.
    engine::WeakRef<NameInputUI> self = this;
    timer_.Start(
        [self] {
            const NameInputUI* ui = self.get();
            return ui && ui->IsShown();
        },
        [self] {
            if (NameInputUI* ui = self.get()) ui->Hide();
        },
        scriptAnswers);
}

// Cancelling the timer here keeps a countdown from this opening from closing the next one.
void NameInputUI::OnHidden() {
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    if (inputField) inputField->DeactivateInputField();
}

void NameInputUI::OnDestroy() {
    timer_.Cancel();
    if (shake_.IsActive()) shake_.Kill(false);
    ScriptButtons::WithdrawIfPlaying(this);
}

// Creates the rows, adds the behaviour to the root and fills its pointers, then switches the root
// off so the dialog starts hidden.
NameInputUI* BuildNameInputUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kNameInputRows, parent);
    engine::GameObject* root = result_parts::Object(objects, "NameInputUI");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    result_parts::OwnLayer(root, kNameInputSortingOrder);
    auto* ui = root->AddComponent<NameInputUI>();

    // The labels follow the language in use, which is not known yet while the scene is built.
    for (const auto& [name, key] :
         {std::pair{"NameInputTitle", "name-input-title"}, std::pair{"NameInputOkText", "btn-ok"},
          std::pair{"NameInputCancelText", "cancel"}}) {
        hud::SetText(result_parts::CentredText(objects, name), hud::Localized(key));
        result_parts::Object(objects, name)->AddComponent<LocalizedText>()->key = key;
    }

    engine::GameObject* fieldObject = result_parts::Object(objects, "NameInputField");
    // The panel behind the text takes the touches for the field; the text itself lets them
    // through.
    fieldObject->GetComponent<engine::Image>()->SetRaycastTarget(true);
    ui->inputField = fieldObject->AddComponent<engine::InputField>();
    auto* fieldText = result_parts::CentredText(objects, "NameInputFieldText");
    fieldText->SetRaycastTarget(false);
    ui->inputField->SetTextComponent(fieldText);
    ui->inputField->SetCharacterLimit(12);

    ui->annotation =
        result_parts::Object(objects, "NameInputAnnotation")->GetComponent<engine::RectTransform>();
    ui->annotationTextUI = result_parts::CentredText(objects, "NameInputAnnotationText");
    ui->ok = result_parts::Button(objects, "NameInputOk");
    ui->cancel = result_parts::Button(objects, "NameInputCancel");
    ui->Setup(nullptr);
    root->SetActive(false);
    return ui;
}

}  // namespace solvane
