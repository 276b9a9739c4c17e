/*
 * Builds the art-style question and the privacy notice as hidden overlays and runs them.
 * BuildFirstLaunchScreens turns the row tables into objects, fills in the component pointers and
 * returns both screens. Setup has to run on a screen before Show, because the art-style callback
 * and the privacy message are attached there. CreateElieObject adds the previews, and hiding the
 * screen removes them. Show asks FirstLaunchNobodyAnswers whether a press can come, and if not the
 * screen answers itself. While a screen is up its answer buttons are offered to ScriptButtons, and
 * they are withdrawn when it hides or is destroyed.
 */
#include "screens/dialogs/FirstLaunchScreens.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameDisplay.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/SolvaneConst.h"
#include "foundation/SolvaneStringUtils.h"
#include "foundation/scene/LocalizedComponents.h"
#include "masterdata/MasterManager.h"
#include "masterdata/StoryTables.h"
#include "save/ConfigData.h"
#include "save/SaveManager.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Over the HUD and the loading cover's leftovers, below the confirmation dialogs.
constexpr int kFirstLaunchSortingOrder = 115;

constexpr engine::Color kStylePlace{0.2f, 0.22f, 0.32f, 1};
constexpr engine::Color kStyleNormal{0.28f, 0.46f, 0.7f, 1};
constexpr engine::Color kStyleDot{0.62f, 0.36f, 0.62f, 1};
constexpr engine::Color kPrivacyLink{0.3f, 0.42f, 0.62f, 1};
constexpr engine::Color kAttention{1, 0.85f, 0.4f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kArtStyleRows = {
    // name                  parent              part      anchor        position     size         colour
    {"SelectArtStyleUI",     "",                 P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, result_parts::kShade},
    {"ArtStyleBody",         "SelectArtStyleUI", P::Panel, {0.5f, 0.5f}, {0, 0},      {660, 860},  result_parts::kBody},
    {"ArtStyleTitle",        "ArtStyleBody",     P::Text,  {0.5f, 1},    {0, -24},    {600, 56},   result_parts::kWhite},
    {"ArtStyleAttention",    "ArtStyleBody",     P::Text,  {0.5f, 1},    {0, -96},    {600, 90},   kAttention},
    {"ArtStyleNormalPlace",  "ArtStyleBody",     P::Panel, {0.5f, 0.5f}, {-150, 10},  {280, 420},  kStylePlace},
    {"ArtStyleDotPlace",     "ArtStyleBody",     P::Panel, {0.5f, 0.5f}, {150, 10},   {280, 420},  kStylePlace},
    {"ArtStyleNormal",       "ArtStyleBody",     P::Panel, {0.5f, 0},    {-150, 60},  {260, 90},   kStyleNormal},
    {"ArtStyleNormalText",   "ArtStyleNormal",   P::Text,  {0.5f, 0.5f}, {0, 0},      {250, 80},   result_parts::kWhite},
    {"ArtStyleDot",          "ArtStyleBody",     P::Panel, {0.5f, 0},    {150, 60},   {260, 90},   kStyleDot},
    {"ArtStyleDotText",      "ArtStyleDot",      P::Text,  {0.5f, 0.5f}, {0, 0},      {250, 80},   result_parts::kWhite},
};

// The names are lookup keys: BuildFirstLaunchScreens finds each object by its string, so renaming
// a row here means renaming it there too.
const std::vector<SoldierScreenRow> kPrivacyRows = {
    // name                  parent              part      anchor        position     size         colour
    {"PrivacyPolicyUI",      "",                 P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, result_parts::kShade},
    {"PrivacyBody",          "PrivacyPolicyUI",  P::Panel, {0.5f, 0.5f}, {0, 0},      {620, 620},  result_parts::kBody},
    {"PrivacyTitle",         "PrivacyBody",      P::Text,  {0.5f, 1},    {0, -24},    {580, 56},   result_parts::kWhite},
    {"PrivacyMsg",           "PrivacyBody",      P::Text,  {0.5f, 1},    {0, -100},   {560, 260},  result_parts::kWhite},
    {"PrivacyService",       "PrivacyBody",      P::Panel, {0.5f, 0},    {0, 150},    {360, 70},   kPrivacyLink},
    {"PrivacyServiceText",   "PrivacyService",   P::Text,  {0.5f, 0.5f}, {0, 0},      {350, 60},   result_parts::kWhite},
    {"PrivacyOk",            "PrivacyBody",      P::Panel, {0.5f, 0},    {0, 40},     {240, 80},   result_parts::kOk},
    {"PrivacyOkText",        "PrivacyOk",        P::Text,  {0.5f, 0.5f}, {0, 0},      {230, 70},   result_parts::kWhite},
};
// clang-format on

constexpr const char* kArtNormalButton = "art_style_normal";
// Each of these names is used twice: to offer the button to scripts and to ask whether a script
// will press it. Both uses must share one constant, or a screen could answer itself although a
// script was about to.
constexpr const char* kArtDotButton = "art_style_dot";
constexpr const char* kPrivacyOkButton = "privacy_ok";

// Nobody will press: no player at a window, and no script that names the buttons.
bool FirstLaunchNobodyAnswers(std::initializer_list<const char*> buttons) {
    // When the ScriptButtons service exists its answer alone decides, and the window is not
    // consulted. A script that presses none of the given buttons therefore counts as nobody, even
    // with a window open. Without the service, a shown window means that a player may answer.
    if (engine::Service<ScriptButtons>::Find()) return !ScriptButtons::ScriptWillPress(buttons);
    return !GameDisplay::windowShown();
}

engine::Text* FirstLaunchText(const SoldierScreenObjects& objects, const char* name,
                              const std::string& key, float fontSize) {
    engine::Text* text = result_parts::CentredText(objects, name);
    // The language is set only after the scene is built: the label follows it.
    result_parts::Object(objects, name)->AddComponent<LocalizedText>()->key = key;
    text->SetFontSize(fontSize);
    return text;
}

// Returns null when the master data, Elie's row, the place or the portrait template is absent; the
// screen then simply has no preview on that side. The style is 0 for illustrated and 1 for pixel
// art, the same numbers the buttons report, and it selects the resource path. The copy is switched
// on explicitly, so it does not depend on the template's own active state.
engine::GameObject* MakePreview(int style, engine::Transform* place) {
    const MasterManager* master = Mgr::MasterOrNull();
    const StoryCharaMaster* row =
        master ? master->storyCharaTable.Get(StoryCharaType::Elie) : nullptr;
    if (!row || !place) return nullptr;
    const engine::Template portrait = engine::Templates::Find(row->GetResourcePath(style));
    if (!portrait) return nullptr;
    engine::GameObject* preview = engine::Object::Instantiate(portrait, place);
    if (preview) preview->SetActive(true);
    return preview;
}

}  // namespace

// --- the art style ---

void SelectArtStyleUI::Setup(std::function<void(int)> selectElie) {
    // Both buttons share one callback object, so any state it carries is common to them instead of
    // being copied per button. Old listeners are removed first, so a second Setup replaces the
    // earlier callback and one click reports once. An empty callback is accepted and makes the
    // buttons do nothing. A click only reports its style, 0 or 1; closing the screen is left to
    // the callback.
    auto shared = std::make_shared<std::function<void(int)>>(std::move(selectElie));
    for (auto [button, style] : {std::pair{normalBtn, 0}, std::pair{dotBtn, 1}}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([shared, style] {
            if (*shared) (*shared)(style);
        });
    }
}

void SelectArtStyleUI::CreateElieObject() {
    // Clearing first lets this be called repeatedly without stacking a second pair of portraits on
    // the places. It also runs when the early return below is taken.
    DestroyPreviews();
    // A screen nobody answers is answered as soon as it shows: nobody would see a preview, and
    // making one would still wake the portraits (their blinking draws from the game's generator).
    if (FirstLaunchNobodyAnswers({kArtNormalButton, kArtDotButton})) return;
    elieNormal = MakePreview(0, nomalPlace);
    elieDot = MakePreview(1, dotPlace);
}

// The pointers are reset after the destroy, so a second call finds nothing to do. Either one may
// already be null, because MakePreview can fail for one style alone.
void SelectArtStyleUI::DestroyPreviews() {
    if (elieNormal) engine::Object::Destroy(elieNormal);
    if (elieDot) engine::Object::Destroy(elieDot);
    elieNormal = nullptr;
    elieDot = nullptr;
}

void SelectArtStyleUI::Show() {
    OverlayUI::Show();
    engine::Log::Info("SelectArtStyleUI: shown");
    // The state is read after the base Show, so nothing is pressed unless the screen is really up.
    // The automatic answer goes through the normal button rather than calling the callback
    // directly, so it follows the same path as a player's choice and depends on Setup having
    // attached the listener.
    if (!IsShown() || !FirstLaunchNobodyAnswers({kArtNormalButton, kArtDotButton})) return;
    engine::Log::Info("SelectArtStyleUI: nobody answers, the illustrated style is taken");
    result_parts::Press(normalBtn);
}

void SelectArtStyleUI::OnBeforeShown() {
    SaveManager* save = Mgr::SaveOrNull();
    // A stored style of -1 means that no choice was made yet. Without a save manager the screen
    // behaves as on a first run and shows the attention text; with 0 or 1 stored, the text is
    // hidden.
    const bool neverChosen =
        !save || save->Get<ConfigData>(SaveRecordSlot::config).elieArtStyle == -1;
    if (attentionTextObj) hud::SetActiveIfDiffers(attentionTextObj, neverChosen);
}

void SelectArtStyleUI::OnAfterShown() {
    // Withdrawing before offering keeps a repeated showing from leaving two offers under one name.
    // `this` is the owner passed to both calls. The offered lambdas hold a plain `this`, so
    // OnHidden and OnDestroy must withdraw them before the screen is gone.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        kArtNormalButton, [this] { result_parts::Press(normalBtn); }, this);
    ScriptButtons::OfferIfPlaying(
        kArtDotButton, [this] { result_parts::Press(dotBtn); }, this);
}

void SelectArtStyleUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
    // The previews last for one showing only, so CreateElieObject has to be called again for the
    // next one.
    DestroyPreviews();
}

SelectArtStyleUI::~SelectArtStyleUI() = default;

void SelectArtStyleUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
}

// --- the privacy notice ---

void PrivacyPolicyUI::Setup() {
    // The message is the one label that gets its key here and not in the builder. The component is
    // reused if it exists, so calling Setup again does not add another. The text is also set at
    // once, while the key lets the label follow a later change of language.
    if (!msg) return;
    auto* localized = msg->gameObject()->GetComponent<LocalizedText>();
    if (!localized) localized = msg->gameObject()->AddComponent<LocalizedText>();
    localized->key = "privacy-policy-android";
    hud::SetText(msg, hud::Localized("privacy-policy-android"));
}

void PrivacyPolicyUI::OnClickService() {
    const bool japanese = SolvaneStringUtils::GetSystemLanguageCode() == "ja";
    engine::Application::OpenURL(japanese ? SolvaneConst::PrivacyPolicyURL_ja()
                                          : SolvaneConst::PrivacyPolicyURL_en());
}

void PrivacyPolicyUI::Show() {
    OverlayUI::Show();
    engine::Log::Info("PrivacyPolicyUI: shown");
    // Only the OK button counts as an answer: a script that merely knows some other button does
    // not keep the notice open. Hide is all that the OK button's own listener does, so passing the
    // notice this way ends in the same state as pressing it.
    if (!IsShown() || !FirstLaunchNobodyAnswers({kPrivacyOkButton})) return;
    engine::Log::Info("PrivacyPolicyUI: nobody answers, the notice is passed");
    Hide();
}

void PrivacyPolicyUI::OnAfterShown() {
    ScriptButtons::WithdrawIfPlaying(this);
    // The link button is not offered, so a script can accept the notice but cannot open the policy
    // page through it.
    ScriptButtons::OfferIfPlaying(
        kPrivacyOkButton, [this] { result_parts::Press(okBtn); }, this);
}

void PrivacyPolicyUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

PrivacyPolicyUI::~PrivacyPolicyUI() = default;

void PrivacyPolicyUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
}

// --- the row ---

FirstLaunchScreens BuildFirstLaunchScreens(engine::Transform* parent) {
    FirstLaunchScreens built;

    const SoldierScreenObjects art = BuildSoldierScreenRows(kArtStyleRows, parent);
    engine::GameObject* artRoot = result_parts::Object(art, "SelectArtStyleUI");
    // The full-screen shade takes the touches, so they do not reach what lies behind the question.
    artRoot->GetComponent<engine::Image>()->SetRaycastTarget(true);
    result_parts::OwnLayer(artRoot, kFirstLaunchSortingOrder);
    auto* style = artRoot->AddComponent<SelectArtStyleUI>();
    FirstLaunchText(art, "ArtStyleTitle", "art-style-title", 32);
    FirstLaunchText(art, "ArtStyleAttention", "art-style-attention", 22);
    FirstLaunchText(art, "ArtStyleNormalText", "art-style-normal", 26);
    FirstLaunchText(art, "ArtStyleDotText", "art-style-dot", 26);
    style->attentionTextObj = result_parts::Object(art, "ArtStyleAttention");
    style->nomalPlace = result_parts::Object(art, "ArtStyleNormalPlace")->transform();
    style->dotPlace = result_parts::Object(art, "ArtStyleDotPlace")->transform();
    style->normalBtn = result_parts::Button(art, "ArtStyleNormal");
    style->dotBtn = result_parts::Button(art, "ArtStyleDot");
    // The base class must be named here. A plain Setup(nullptr) would pick the art-style Setup,
    // turn nullptr into an empty callback and leave the overlay's own set-up undone.
    style->OverlayUI::Setup(nullptr);
    artRoot->SetActive(false);
    built.selectArtStyle = style;

    const SoldierScreenObjects privacy = BuildSoldierScreenRows(kPrivacyRows, parent);
    engine::GameObject* privacyRoot = result_parts::Object(privacy, "PrivacyPolicyUI");
    privacyRoot->GetComponent<engine::Image>()->SetRaycastTarget(true);
    result_parts::OwnLayer(privacyRoot, kFirstLaunchSortingOrder);
    auto* policy = privacyRoot->AddComponent<PrivacyPolicyUI>();
    FirstLaunchText(privacy, "PrivacyTitle", "privacy-title", 32);
    FirstLaunchText(privacy, "PrivacyServiceText", "privacy-link", 24);
    FirstLaunchText(privacy, "PrivacyOkText", "privacy-agree", 26);
    // This label bypasses FirstLaunchText because PrivacyPolicyUI::Setup gives it its key later.
    policy->msg = result_parts::CentredText(privacy, "PrivacyMsg");
    policy->msg->SetFontSize(22);
    policy->serviceBtn = result_parts::Button(privacy, "PrivacyService");
    policy->okBtn = result_parts::Button(privacy, "PrivacyOk");
    // The listeners hold a weak reference, so a click that arrives after the screen is destroyed
    // does nothing.
    engine::WeakRef<PrivacyPolicyUI> self = policy;
    policy->serviceBtn->onClick.AddListener([self] {
        if (PrivacyPolicyUI* ui = self.get()) ui->OnClickService();
    });
    policy->okBtn->onClick.AddListener([self] {
        if (PrivacyPolicyUI* ui = self.get()) ui->Hide();
    });
    policy->OverlayUI::Setup(nullptr);
    privacyRoot->SetActive(false);
    built.privacyPolicy = policy;
    return built;
}

}  // namespace solvane
