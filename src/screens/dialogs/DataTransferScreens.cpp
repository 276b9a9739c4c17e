/*
 * Lays out three modal screens from one row table and ties them to their components, buttons and
 * input fields. BuildDataTransferScreens fills each component's pointers, runs the overlay's own
 * setup, hides the root and registers the screen by its interface in Screens. The actions arrive
 * later from outside: the question gets its click handler through Setup, and the restore screen
 * reads both inputs on a click and hands them to OnRestore. While a screen is shown it offers its
 * buttons to ScriptButtons under its own pointer, and it withdraws them when it is hidden or
 * destroyed.
 */
#include "screens/dialogs/DataTransferScreens.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// With the other dialogs, over the option screen.
constexpr int kTransferSortingOrder = 120;

// The input boxes are light with near-black text, the reverse of the white text on the dialog
// bodies, so a typed id needs this ink to be readable.
constexpr engine::Color kTransferField{0.93f, 0.93f, 0.95f, 1};
constexpr engine::Color kTransferInk{0.1f, 0.1f, 0.14f, 1};
constexpr engine::Color kTransferLabel{0.75f, 0.78f, 0.86f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kTransferRows = {
    // name                        parent                     part      anchor        position     size         colour
    {"ConfirmDataTransferUI",      "",                        P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, result_parts::kShade},
    {"ConfirmTransferBody",        "ConfirmDataTransferUI",   P::Panel, {0.5f, 0.5f}, {0, 0},      {600, 440},  result_parts::kBody},
    {"ConfirmTransferTitle",       "ConfirmTransferBody",     P::Text,  {0.5f, 1},    {0, -24},    {560, 60},   result_parts::kWhite},
    {"ConfirmTransferText",        "ConfirmTransferBody",     P::Text,  {0.5f, 1},    {0, -100},   {540, 200},  result_parts::kWhite},
    {"ConfirmTransferClose",       "ConfirmTransferBody",     P::Panel, {0.5f, 0},    {-130, 40},  {220, 80},   result_parts::kGrey},
    {"ConfirmTransferCloseText",   "ConfirmTransferClose",    P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},   result_parts::kWhite},
    {"ConfirmTransferOk",          "ConfirmTransferBody",     P::Panel, {0.5f, 0},    {130, 40},   {220, 80},   result_parts::kOk},
    {"ConfirmTransferOkText",      "ConfirmTransferOk",       P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},   result_parts::kWhite},
    {"CompleteDataTransferUI",     "",                        P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, result_parts::kShade},
    {"CompleteTransferBody",       "CompleteDataTransferUI",  P::Panel, {0.5f, 0.5f}, {0, 0},      {600, 520},  result_parts::kBody},
    {"CompleteTransferTitle",      "CompleteTransferBody",    P::Text,  {0.5f, 1},    {0, -24},    {560, 60},   result_parts::kWhite},
    {"CompleteTransferText",       "CompleteTransferBody",    P::Text,  {0.5f, 1},    {0, -90},    {540, 110},  result_parts::kWhite},
    {"CompleteTransferIdLabel",    "CompleteTransferBody",    P::Text,  {0.5f, 1},    {0, -210},   {540, 36},   kTransferLabel},
    {"CompleteTransferId",         "CompleteTransferBody",    P::Text,  {0.5f, 1},    {0, -246},   {540, 44},   result_parts::kWhite},
    {"CompleteTransferKeyLabel",   "CompleteTransferBody",    P::Text,  {0.5f, 1},    {0, -300},   {540, 36},   kTransferLabel},
    {"CompleteTransferKey",        "CompleteTransferBody",    P::Text,  {0.5f, 1},    {0, -336},   {540, 44},   result_parts::kWhite},
    {"CompleteTransferClose",      "CompleteTransferBody",    P::Panel, {0.5f, 0},    {0, 30},     {220, 80},   result_parts::kOk},
    {"CompleteTransferCloseText",  "CompleteTransferClose",   P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},   result_parts::kWhite},
    {"RestoreDataUI",              "",                        P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, result_parts::kShade},
    {"RestoreDataBody",            "RestoreDataUI",           P::Panel, {0.5f, 0.5f}, {0, 0},      {600, 560},  result_parts::kBody},
    {"RestoreDataTitle",           "RestoreDataBody",         P::Text,  {0.5f, 1},    {0, -24},    {560, 60},   result_parts::kWhite},
    {"RestoreDataText",            "RestoreDataBody",         P::Text,  {0.5f, 1},    {0, -90},    {540, 80},   result_parts::kWhite},
    {"RestoreDataIdLabel",         "RestoreDataBody",         P::Text,  {0.5f, 1},    {0, -180},   {540, 36},   kTransferLabel},
    {"RestoreDataId",              "RestoreDataBody",         P::Panel, {0.5f, 1},    {0, -218},   {540, 64},   kTransferField},
    {"RestoreDataIdText",          "RestoreDataId",           P::Text,  {0.5f, 0.5f}, {0, 0},      {510, 56},   kTransferInk},
    {"RestoreDataKeyLabel",        "RestoreDataBody",         P::Text,  {0.5f, 1},    {0, -294},   {540, 36},   kTransferLabel},
    {"RestoreDataKey",             "RestoreDataBody",         P::Panel, {0.5f, 1},    {0, -332},   {540, 64},   kTransferField},
    {"RestoreDataKeyText",         "RestoreDataKey",          P::Text,  {0.5f, 0.5f}, {0, 0},      {510, 56},   kTransferInk},
    {"RestoreDataClose",           "RestoreDataBody",         P::Panel, {0.5f, 0},    {-130, 36},  {220, 80},   result_parts::kGrey},
    {"RestoreDataCloseText",       "RestoreDataClose",        P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},   result_parts::kWhite},
    {"RestoreDataRestore",         "RestoreDataBody",         P::Panel, {0.5f, 0},    {130, 36},   {220, 80},   result_parts::kOk},
    {"RestoreDataRestoreText",     "RestoreDataRestore",      P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},   result_parts::kWhite},
};
// clang-format on

// A key as a log line shows it: the first two characters, then stars.
std::string TransferMaskedKey(const std::string& key) {
    // The minimum keeps the unsigned subtraction below from wrapping on short keys. "K7QX9" gives
    // head 2 and three stars, "K7***"; an empty key gives head 0 and an empty string.
    const std::size_t head = std::min<std::size_t>(2, key.size());
    return key.substr(0, head) + std::string(key.size() - head, '*');
}

// Replaces whatever the button did before, so binding twice does not run an action twice. A null
// button is ignored, and an empty action leaves the button without a listener, since calling an
// empty std::function would throw.
void BindOnly(MyButton* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

// Makes the button close the screen, dropping the button's other listeners. T is the concrete
// screen, so the click reaches that class's Hide; for the restore screen that is the one that also
// clears the id.
template <class T>
void HideOn(MyButton* button, T* screen) {
    // The listener holds a weak reference and tests it at click time, so it does not depend on the
    // screen still being there.
    engine::WeakRef<T> self = screen;
    BindOnly(button, [self] {
        if (T* ui = self.get()) ui->Hide();
    });
}

// Turns a box row and the text row inside it into an input field. `field` must name a Panel row,
// because its Image is used without a test.
engine::InputField* FieldOn(const SoldierScreenObjects& objects, const char* field,
                            const char* text) {
    engine::GameObject* object = result_parts::Object(objects, field);
    object->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* input = object->AddComponent<engine::InputField>();
    auto* shown = result_parts::CentredText(objects, text);
    // The text lies over the box. With its raycasts off, a tap on the letters goes to the box,
    // which carries the input.
    shown->SetRaycastTarget(false);
    input->SetTextComponent(shown);
    return input;
}

}  // namespace

// --- the question ---

void ConfirmDataTransferUI::Setup(std::function<void()> onClicked) {
    // Until this has been called the transfer button has no listener, since the build only assigns
    // the pointer. An empty `onClicked` takes the action away again.
    BindOnly(dataTransferBtn, std::move(onClicked));
}

// Offers both buttons by name. The callbacks press the real buttons, so they run the same
// listeners as a tap. They capture `this` bare, which is why OnHidden and OnDestroy both have to
// withdraw them.
void ConfirmDataTransferUI::OnAfterShown() {
    // A screen that is no longer shown when this runs must not offer buttons.
    if (!IsShown()) return;
    // Takes back the offers of an earlier showing first, so that showing twice does not leave two
    // sets.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "data_transfer_confirm", [this] { result_parts::Press(dataTransferBtn); }, this);
    ScriptButtons::OfferIfPlaying(
        "data_transfer_close", [this] { result_parts::Press(closeBtn); }, this);
}

void ConfirmDataTransferUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

// The registration is dropped here as well as in OnDestroy, which covers an object deleted without
// OnDestroy having run. When both run, Clear is called twice with the same pointer.
ConfirmDataTransferUI::~ConfirmDataTransferUI() {
    Screens::Clear<IConfirmDataTransferUI>(this);
}

void ConfirmDataTransferUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IConfirmDataTransferUI>(this);
}

// --- the issued key ---

void CompleteDataTransferUI::UpdateUI(const std::string& userId, const std::string& key) {
    hud::SetText(idText, userId);
    hud::SetText(keyText, key);
}

// The texts are set before the overlay appears, so it does not come up with the id and key of an
// earlier transfer. The label gets the whole key; the mask applies to the log line alone.
void CompleteDataTransferUI::Show(const std::string& backendPlayerId,
                                  const std::string& backupKey) {
    engine::Log::Info("TransferCompleteUI: player " + backendPlayerId + ", key " +
                      TransferMaskedKey(backupKey));
    UpdateUI(backendPlayerId, backupKey);
    OverlayUI::Show();
}

void CompleteDataTransferUI::OnAfterShown() {
    if (!IsShown()) return;
    // Same order as on the question: withdraw, then offer, so the list holds one close button for
    // this screen.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "transfer_complete_close", [this] { result_parts::Press(closeBtn); }, this);
}

void CompleteDataTransferUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

CompleteDataTransferUI::~CompleteDataTransferUI() {
    Screens::Clear<ITransferCompleteUI>(this);
}

// The offered callback holds a bare pointer to this screen, so it has to go before the object
// does, even if the screen is destroyed while shown.
void CompleteDataTransferUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<ITransferCompleteUI>(this);
}

// --- the restore ---

void RestoreDataUI::Setup() {
    // Copies the pointer, so inpId must already be assigned. Until Setup has run, idForm_ is null
    // and neither Hide nor OnHidden clears the id.
    idForm_ = inpId;
    engine::WeakRef<RestoreDataUI> self = this;
    // Calling Setup again replaces this listener rather than adding a second, so one click starts
    // one restore.
    BindOnly(restoreBtn, [self] {
        if (RestoreDataUI* ui = self.get()) ui->OnClickRestore();
    });
    // OnClickRestore can be called directly as well as by the button; this flag makes it do
    // nothing before Setup.
    bound_ = true;
}

void RestoreDataUI::Show() {
    engine::Log::Info("RestoreDataUI: shown");
    OverlayUI::Show();
}

// Does nothing on a screen that is not shown, so text put in by Type beforehand survives a stray
// Hide.
void RestoreDataUI::Hide() {
    if (!IsShown()) return;
    OverlayUI::Hide();
    if (idForm_) idForm_->SetText("");
}

// Fills the inputs as if the player had typed, without starting the restore; OnClickRestore reads
// the same two inputs later. A missing input is skipped.
void RestoreDataUI::Type(const std::string& backendPlayerId, const std::string& backupKey) {
    if (inpId) inpId->SetText(backendPlayerId);
    if (inpPass) inpPass->SetText(backupKey);
}

// Takes the texts at the moment of the click and passes them on unchecked, so judging an empty or
// malformed id is up to the handler. The handler itself is copied before the call, so it may
// replace OnRestore while it runs. With no handler set, the click is logged and nothing else
// happens.
void RestoreDataUI::OnClickRestore() {
    if (!bound_) return;
    const std::string id = inpId ? inpId->text() : std::string();
    const std::string key = inpPass ? inpPass->text() : std::string();
    // The id is logged, the key is left out.
    engine::Log::Info("RestoreDataUI: restore for player " + id);
    // The handler may hide this screen (which clears the id input): it gets its own copies.
    if (auto onRestore = OnRestore) onRestore(id, key);
}

// The script names reach the same buttons as a tap, so "restore_data_restore" still passes through
// the bound_ check in OnClickRestore.
void RestoreDataUI::OnAfterShown() {
    if (!IsShown()) return;
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "restore_data_restore", [this] { result_parts::Press(restoreBtn); }, this);
    ScriptButtons::OfferIfPlaying(
        "restore_data_close", [this] { result_parts::Press(closeBtn); }, this);
}

void RestoreDataUI::OnHidden() {
    // Hide has already cleared the id once; this second time catches an id that Type put in while
    // the screen was still closing.
    if (idForm_) idForm_->SetText("");
    ScriptButtons::WithdrawIfPlaying(this);
}

RestoreDataUI::~RestoreDataUI() {
    Screens::Clear<IRestoreDataUI>(this);
}

// Both the offers and the registration refer to this object, so both are taken back here; the
// destructor repeats the second step.
void RestoreDataUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IRestoreDataUI>(this);
}

// --- the row ---

void BuildDataTransferScreens(engine::Transform* parent) {
    // The parts are looked up by row name from here on, so a renamed row in kTransferRows needs
    // the same change below.
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kTransferRows, parent);
    // Adds a LocalizedText on each call, so call it once per row. It returns the text so that the
    // caller can go on to style it, as the titles do.
    const auto text = [&objects](const char* name, const std::string& key) {
        // The label follows the language in use (the texts are not loaded yet while the scene
        // is built).
        engine::Text* t = result_parts::CentredText(objects, name);
        result_parts::Object(objects, name)->AddComponent<LocalizedText>()->key = key;
        return t;
    };
    // The shade covers the whole 720 by 1280 area and takes raycasts, so taps beside the dialog do
    // not reach the screen below. All three roots share one sorting order.
    const auto layer = [&objects](const char* name) {
        engine::GameObject* root = result_parts::Object(objects, name);
        root->GetComponent<engine::Image>()->SetRaycastTarget(true);
        result_parts::OwnLayer(root, kTransferSortingOrder);
        return root;
    };

    engine::GameObject* confirmRoot = layer("ConfirmDataTransferUI");
    auto* confirm = confirmRoot->AddComponent<ConfirmDataTransferUI>();
    text("ConfirmTransferTitle", "option-data-transfer")->SetFontSize(34);
    text("ConfirmTransferText", "data-transfer-confirm-msg");
    text("ConfirmTransferCloseText", "cancel");
    text("ConfirmTransferOkText", "data-transfer-confirm-btn");
    confirm->dataTransferBtn = result_parts::Button(objects, "ConfirmTransferOk");
    confirm->closeBtn = result_parts::Button(objects, "ConfirmTransferClose");
    // The button must be assigned before this line: BindOnly ignores a null button silently, and
    // the dialog would then have no working cancel.
    HideOn(confirm->closeBtn, confirm);
    // Set for the question and the restore screen; the issued-key screen keeps the base's default.
    confirm->canBack = true;
    // The qualification matters. A plain Setup(nullptr) would pick this class's own Setup, bind an
    // empty action to the transfer button and skip the overlay's setup.
    confirm->OverlayUI::Setup(nullptr);
    confirmRoot->SetActive(false);
    // Registered last, when the pointers are filled and the root is hidden, so whoever fetches the
    // screen finds it complete.
    Screens::SetUnlessFaked<IConfirmDataTransferUI>(confirm);

    engine::GameObject* completeRoot = layer("CompleteDataTransferUI");
    auto* complete = completeRoot->AddComponent<CompleteDataTransferUI>();
    text("CompleteTransferTitle", "transfer-complete-title")->SetFontSize(34);
    text("CompleteTransferText", "transfer-complete-msg");
    text("CompleteTransferIdLabel", "transfer-player-id");
    text("CompleteTransferKeyLabel", "transfer-key");
    text("CompleteTransferCloseText", "btn-ok");
    // The id and key values get no LocalizedText, because UpdateUI writes them; only their labels
    // are translated.
    complete->idText = result_parts::CentredText(objects, "CompleteTransferId");
    complete->keyText = result_parts::CentredText(objects, "CompleteTransferKey");
    complete->closeBtn = result_parts::Button(objects, "CompleteTransferClose");
    HideOn(complete->closeBtn, complete);
    complete->OverlayUI::Setup(nullptr);
    completeRoot->SetActive(false);
    Screens::SetUnlessFaked<ITransferCompleteUI>(complete);

    engine::GameObject* restoreRoot = layer("RestoreDataUI");
    auto* restore = restoreRoot->AddComponent<RestoreDataUI>();
    text("RestoreDataTitle", "restore-data-title")->SetFontSize(34);
    text("RestoreDataText", "restore-data-msg");
    text("RestoreDataIdLabel", "transfer-player-id");
    text("RestoreDataKeyLabel", "transfer-key");
    text("RestoreDataCloseText", "cancel");
    text("RestoreDataRestoreText", "restore-data-restore");
    // Both inputs must exist before anyone calls RestoreDataUI::Setup, which copies inpId.
    restore->inpId = FieldOn(objects, "RestoreDataId", "RestoreDataIdText");
    restore->inpPass = FieldOn(objects, "RestoreDataKey", "RestoreDataKeyText");
    restore->inpPass->SetContentType(engine::InputField::ContentType::Password);
    restore->restoreBtn = result_parts::Button(objects, "RestoreDataRestore");
    restore->closeBtn = result_parts::Button(objects, "RestoreDataClose");
    HideOn(restore->closeBtn, restore);
    restore->canBack = true;
    // This runs the overlay's setup alone. The restore button stays unbound until
    // RestoreDataUI::Setup is called on the registered screen.
    restore->OverlayUI::Setup(nullptr);
    restoreRoot->SetActive(false);
    Screens::SetUnlessFaked<IRestoreDataUI>(restore);
}

}  // namespace solvane
