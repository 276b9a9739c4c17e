/*
 * Builds the general options and the play options and connects them to the use cases. OptionUI and
 * GameOptionUI draw themselves from the saved settings and offer their buttons to a running script
 * while shown; OptionScreens holds both, binds their controls in Bind and is the object the rest
 * of the program finds as OptionScreenUI. A change made by the player goes from the control to a
 * use case handler, and closing the play options calls the save handler. The order matters on
 * opening: the play toggles are bound to the current settings before the rest of the screen is
 * drawn. Bind has to run with use cases present before the controls do their work.
 */
#include "screens/dialogs/OptionScreens.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "app/screens/TransferScreens.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "growth/AbilityManager.h"
#include "masterdata/types/AbilityType.h"
#include "masterdata/types/FlagType.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "ui/Badges.h"
#include "ui/HudCommon.h"
#include "ui/HudRoot.h"
#include "ui/LayoutHelpers.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

// Over the panels, below the popups and dialogs they open.
constexpr int kOptionSortingOrder = 90;

// Red, green, blue and alpha from 0 to 1. Only the shade and the body let something through from
// behind.
constexpr engine::Color kOptShade{0, 0, 0, 0.6f};
constexpr engine::Color kOptBody{0.12f, 0.13f, 0.2f, 0.98f};
constexpr engine::Color kOptRow{0.18f, 0.19f, 0.27f, 1};
constexpr engine::Color kOptButton{0.3f, 0.42f, 0.62f, 1};
constexpr engine::Color kOptWhite{1, 1, 1, 1};
constexpr engine::Color kOptTrack{0.35f, 0.35f, 0.4f, 1};
constexpr engine::Color kOptFill{0.4f, 0.75f, 0.45f, 1};
constexpr engine::Color kOptBadge{0.85f, 0.2f, 0.2f, 1};

// Points into the save data itself, so it shows the settings as they are now. Null while there is
// no save manager, which callers must check.
ConfigData* OptionConfig() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? &save->Get<ConfigData>(SaveRecordSlot::config) : nullptr;
}

// A flag counts as not set while there is no save manager, so rows that depend on it stay hidden.
bool OptionFlag(FlagType flag) {
    SaveManager* save = Mgr::SaveOrNull();
    return save && save->Get<PlayData>(SaveRecordSlot::play).flag.IsTrue(flag);
}

engine::GameObject* Node(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, size);
    return go;
}

// Touches pass through a panel unless the caller turns them on again, as the shade, the slider
// track and the language list do. Otherwise decoration would catch touches meant for what lies
// behind it.
engine::Image* Panel(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                     engine::Vector2 at, engine::Vector2 size, engine::Color colour) {
    auto* image = Node(parent, name, anchor, at, size)->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Label(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                    engine::Vector2 at, engine::Vector2 size, std::string text,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    auto* label = Node(parent, name, anchor, at, size)->AddComponent<engine::Text>();
    label->SetFontSize(22);
    label->SetColor(kOptWhite);
    label->SetAlignment(align);
    label->SetRaycastTarget(false);
    label->SetText(std::move(text));
    return label;
}

// A label that shows the text of `key` in the language in use: the scene is built before the
// language is known, so the text follows it when the screen first shows.
engine::Text* KeyedLabel(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 at, engine::Vector2 size, std::string_view key,
                         engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    // The text is looked up once now so the label is not blank, and the key is kept on the object
    // for the later lookup.
    engine::Text* label = Label(parent, name, anchor, at, size, hud::Localized(key), align);
    label->gameObject()->AddComponent<LocalizedText>()->key = std::string(key);
    return label;
}

// A labelled button; its script name is the object's name.
MyButton* LabelButton(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                      engine::Vector2 at, engine::Vector2 size, std::string_view key) {
    // The face takes the plain name and the label the same name with "Text" added.
    // OptionUI::OnAfterShown builds the script name from the face's object name, so renaming a
    // button here also renames it for scripts.
    engine::Image* face = Panel(parent, name, anchor, at, size, kOptButton);
    KeyedLabel(face->transform(), name + "Text", {0.5f, 0.5f}, {0, 0}, size, key);
    return MakeImageButton(face->gameObject());
}

// Adds a counter to the top right corner of an existing button. It starts hidden with no text;
// OptionUI::UpdateBadges fills it in and shows it.
BadgedButton* Badged(MyButton* button) {
    auto* badged = button->gameObject()->AddComponent<BadgedButton>();
    badged->btn = button;
    engine::Image* badge = Panel(button->transform(), button->gameObject()->name() + "Badge",
                                 {1, 1}, {0, 0}, {36, 36}, kOptBadge);
    badged->badgeObj = badge->gameObject();
    badged->badgeText = Label(badge->transform(), button->gameObject()->name() + "BadgeText",
                              {0.5f, 0.5f}, {0, 0}, {36, 36}, "");
    badged->HideBadge();
    return badged;
}

// The track takes the touches and the fill only shows the value. The range of 0 to 1 is the one
// VolumeText turns into 0 % to 100 %.
engine::Slider* VolumeSlider(engine::Transform* parent, const std::string& name, float y) {
    engine::Image* track = Panel(parent, name, {0.5f, 1}, {40, y}, {360, 24}, kOptTrack);
    track->SetRaycastTarget(true);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    engine::GameObject* fill = Node(track->transform(), name + "Fill", {0, 0.5f}, {0, 0}, {0, 24});
    auto* fillRect = fill->GetComponent<engine::RectTransform>();
    // Both anchors sit on the left edge and span the full height, so the fill begins with no width
    // and grows to the right from there.
    fillRect->SetAnchorMin({0, 0});
    fillRect->SetAnchorMax({0, 1});
    fill->AddComponent<engine::Image>()->SetColor(kOptFill);
    fill->GetComponent<engine::Image>()->SetRaycastTarget(false);
    slider->SetFillRect(fillRect);
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    return slider;
}

// The on/off options, in the screen's order: object name, label key.
struct ToggleRow {
    // The name ties three places together: the object built from it, the entry FindToggle searches
    // and the binding in SetupToggles. All three have to use the same spelling, including the odd
    // ones.
    const char* name;
    const char* key;
};
// clang-format off
constexpr ToggleRow kToggleRows[] = {
    {"voiceToggle",                    "option-voice"},
    {"questToggle",                    "option-quest-toast"},
    {"portalToggle",                   "option-portal-camera"},
    {"shopConfirmToggle",              "option-purchase-confirmation"},
    {"effectToggle",                   "option-effect"},
    {"damegeTextToggle",               "option-damage-text"},
    {"flashToggle",                    "option-flash"},
    {"cameraScrollToggle",             "option-camera-scroll"},
    {"bulkMaterialToggle",             "option-bulk-material-chest"},
    {"skipIllusionToggle",             "option-skip-illusion-chest"},
    {"skipGodToggle",                  "option-skip-god-chest"},
    {"showCointToggle",                "option-coin-gain"},
    {"showExpToggle",                  "option-exp-gain"},
    {"showShopBadgeToggle",            "option-shop-badge"},
    {"autoLoginToggle",                "option-login-services"},
    {"secretBossToggle",               "option-secret-boss"},
    {"limitedBossToggle",              "option-limited-boss"},
    {"showUniqueSoldierResultToggle",  "option-unique-soldier-result"},
    {"focusUniqueSoldierDeadToggle",   "option-focus-unique-soldier-dead"},
    {"enabledAutoUniqueFormingToggle", "option-auto-unique-forming"},
};
// clang-format on

constexpr float kRowHeight = 40;
// Distance from one row to the next: the row height of 40 and a gap of 3.
constexpr float kOptionRowPitch = 43;

// A row with a label and an ON / OFF button pair.
MyToggleButton* ToggleRowObject(engine::Transform* parent, const std::string& name,
                                std::string_view key, float y, engine::GameObject** rowOut) {
    // From one name come the objects nameRow, nameLabel, name, nameOn and nameOff.
    // BuildOptionScreens looks up one of the labels by this pattern, so the endings cannot change
    // on their own.
    engine::Image* row = Panel(parent, name + "Row", {0.5f, 1}, {0, y}, {620, kRowHeight}, kOptRow);
    KeyedLabel(row->transform(), name + "Label", {0, 0.5f}, {16, 0}, {380, kRowHeight}, key,
               engine::TextAnchor::MiddleLeft);
    engine::Image* face = Panel(row->transform(), name, {1, 0.5f}, {-10, 0}, {180, 34}, kOptButton);
    auto* toggle = face->gameObject()->AddComponent<MyToggleButton>();
    toggle->button = MakeImageButton(face->gameObject());
    toggle->onText =
        KeyedLabel(face->transform(), name + "On", {0, 0.5f}, {0, 0}, {90, 34}, "option-on");
    toggle->offText =
        KeyedLabel(face->transform(), name + "Off", {1, 0.5f}, {0, 0}, {90, 34}, "option-off");
    // The row is handed out apart from the toggle because hiding an option means hiding the whole
    // row with its label, not just the button.
    if (rowOut) *rowOut = row->gameObject();
    return toggle;
}

// A row with a label and one button per choice.
MyOnceToggleButton* ChoiceRowObject(engine::Transform* parent, const std::string& name,
                                    std::string_view key, const std::vector<const char*>& choices,
                                    float y, engine::GameObject** rowOut) {
    engine::Image* row = Panel(parent, name + "Row", {0.5f, 1}, {0, y}, {620, kRowHeight}, kOptRow);
    KeyedLabel(row->transform(), name + "Label", {0, 0.5f}, {16, 0}, {250, kRowHeight}, key,
               engine::TextAnchor::MiddleLeft);
    auto* group = row->gameObject()->AddComponent<MyOnceToggleButton>();
    const float width = 110;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Counted from the right edge, so the last choice always sits at -10 whatever their
        // number. With three choices the positions are -230, -120 and -10; each face is 104 wide,
        // which leaves 6 between them.
        const float x = -10 - width * static_cast<float>(choices.size() - 1 - i);
        engine::Image* face = Panel(row->transform(), name + std::to_string(i), {1, 0.5f}, {x, 0},
                                    {width - 6, 34}, kOptButton);
        // The three lists grow together: entry i of each belongs to choice i. Adding a button
        // without its image and text would shift the later ones against each other.
        group->button.push_back(MakeImageButton(face->gameObject()));
        group->btnImgs.push_back(face);
        group->btnText.push_back(KeyedLabel(face->transform(), name + std::to_string(i) + "Text",
                                            {0.5f, 0.5f}, {0, 0}, {width - 6, 34}, choices[i]));
    }
    if (rowOut) *rowOut = row->gameObject();
    return group;
}

// The shade covers the 720 x 1280 screen and takes touches, so the game behind cannot be pressed
// while one of these screens is open.
engine::GameObject* ScreenRoot(engine::Transform* parent, const std::string& name) {
    engine::Image* shade = Panel(parent, name, {0.5f, 0.5f}, {0, 0}, {720, 1280}, kOptShade);
    shade->SetRaycastTarget(true);
    result_parts::OwnLayer(shade->gameObject(), kOptionSortingOrder);
    return shade->gameObject();
}

// Makes the action the button's only listener. Bind can therefore run more than once without a
// press being handled twice, and an empty action leaves the button without effect. A missing
// button is ignored.
void Bound(MyButton* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

// One of the HUD header's buttons; none before the HUD is built.
HeaderBtn* HeaderButton(HeaderBtn* UpperBtnUI::*field) {
    // Each step may be missing, the HUD, its upper buttons or the button itself, and any of them
    // gives null. Existence is asked before Instance is called.
    HudRoot* hud = HudRoot::Exists() ? HudRoot::Instance() : nullptr;
    UpperBtnUI* upper = hud ? hud->upperBtns() : nullptr;
    return upper ? upper->*field : nullptr;
}

}  // namespace

// --- OptionUI ---------------------------------------------------------------------------

void OptionUI::Setup(std::function<void()> onClickGift) {
    // Gives the two data buttons their fixed actions and the gift button the one passed in. It
    // runs once while building, with no gift action, and again from Bind with the real one.
    engine::WeakRef<OptionUI> self = this;
    Bound(dataTransferBtn, [self] {
        if (OptionUI* ui = self.get()) ui->OnClickDataTransfer();
    });
    Bound(restoreBtn, [self] {
        if (OptionUI* ui = self.get()) ui->OnClickRestore();
    });
    Bound(giftBtn ? giftBtn->btn : nullptr, std::move(onClickGift));
}

// When no confirmation screen is registered the backup starts straight away. Without the main
// object or its use cases the press does nothing.
void OptionUI::OnClickDataTransfer() {
    // The question first; its button runs the backup that issues the transfer key (whose own
    // result screens tell how it went).
    if (IConfirmDataTransferUI* confirm = Screens::Find<IConfirmDataTransferUI>())
        confirm->Show();
    else if (main && main->useCase)
        main->useCase->backupAndRestore.OnBackupClicked().Forget();
}

void OptionUI::OnClickRestore() {
    if (IRestoreDataUI* restore = Screens::Find<IRestoreDataUI>()) restore->Show();
}

// Draws the id, the version line and the language list. OptionScreens::Show calls it before
// opening the screen; OnBeforeShown by itself refreshes only the id.
void OptionUI::UpdateUI() {
    UpdateUserId();
    // The build number is the version's last part (the counter every build raises).
    const std::string version = engine::Application::version();
    // Version "1.4.37" gives build "37". Without a dot the whole text serves as the build.
    const std::size_t dot = version.rfind('.');
    const std::string build = dot == std::string::npos ? version : version.substr(dot + 1);
    hud::SetText(verText, hud::LocalizedFormat("option-ver", {version, build}));
    if (!langDrop) return;
    // The list is emptied first, because this runs on each opening and would otherwise add the
    // three languages again.
    langDrop->ClearOptions();
    langDrop->AddOptions({hud::Localized("option-lang-ja"), hud::Localized("option-lang-en"),
                          hud::Localized("option-lang-ko")});
    const ConfigData* config = OptionConfig();
    // The numbers below follow the order of AddOptions, and the same index goes to
    // OnLangValueChange when the player picks an entry, so a new language has to fit in all these
    // places. Setting the value without notifying keeps drawing the screen from counting as a
    // choice. A language outside the three, or no settings at all, sets nothing.
    const std::string lang = config ? config->lang : std::string();
    if (lang == "ja")
        langDrop->SetValueWithoutNotify(0);
    else if (lang == "en")
        langDrop->SetValueWithoutNotify(1);
    else if (lang == "ko")
        langDrop->SetValueWithoutNotify(2);
}

void OptionUI::UpdateUserId() {
    if (userIdBtn) userIdBtn->UpdateUI(SessionData::Current().backendPlayerId);
}

// A count of 1 or more is written and shown; 0 or less hides the badge. Either button may be
// missing.
void OptionUI::UpdateBadges(int giftCount, int newsCount) {
    const auto badge = [](BadgedButton* button, int count) {
        if (!button) return;
        if (count >= 1) {
            button->UpdateBadge(count);
            button->ShowBadge();
        } else {
            button->HideBadge();
        }
    };
    badge(giftBtn, giftCount);
    badge(newsBtn, newsCount);
}

void OptionUI::OnBeforeShown() {
    UpdateUserId();
}

void OptionUI::OnAfterShown() {
    // Offers left from an earlier opening go first, so that each name is offered once.
    ScriptButtons::WithdrawIfPlaying(this);
    for (MyButton* button :
         {creditBtn, termsBtn, dataTransferBtn, restoreBtn, inquiryForm, answerForm, discordBtn,
          twitterBtn, giftBtn ? giftBtn->btn : nullptr, newsBtn ? newsBtn->btn : nullptr}) {
        if (!button) continue;
        // The script name is "option_" and the object's name, for example "option_termsBtn".
        // PressIfShown is used because a button on an open screen can still be hidden.
        ScriptButtons::OfferIfPlaying(
            "option_" + button->gameObject()->name(), [button] { PressIfShown(button); }, this);
    }
    ScriptButtons::OfferIfPlaying(
        "option_close", [this] { Hide(); }, this);
}

void OptionUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
    // An open language list is closed along with the screen, so it is not left unfolded for the
    // next opening.
    if (langDrop) langDrop->Hide();
}

// --- GameOptionUI -----------------------------------------------------------------------

std::string GameOptionUI::VolumeText(float vol) {
    // The product is formed in single precision: 0.255 shows 26 %, 0.125 shows 12 %.
    const float percent = vol * 100.0f;
    // nearbyint follows the current rounding mode, by default halves to the even neighbour, which
    // is why 12.5 becomes 12. std::round would give 13.
    return std::to_string(static_cast<long>(std::nearbyint(percent))) + "%";
}

// Stores the save action for OnHidden and replaces the listeners of both sliders and the art style
// button. An empty callback leaves its control without a listener.
void GameOptionUI::Setup(std::function<void(float)> onChangeVolumeBgm,
                         std::function<void(float)> onChangeVolumeSe,
                         std::function<void()> saveOptionData,
                         std::function<void()> onClickSelectArtStyle) {
    saveOptionData_ = std::move(saveOptionData);
    Bound(selectArtStyleBtn, std::move(onClickSelectArtStyle));
    if (bgmSlider) {
        bgmSlider->onValueChanged().RemoveAllListeners();
        if (onChangeVolumeBgm)
            bgmSlider->onValueChanged().AddListener(std::move(onChangeVolumeBgm));
    }
    if (seSlider) {
        seSlider->onValueChanged().RemoveAllListeners();
        if (onChangeVolumeSe) seSlider->onValueChanged().AddListener(std::move(onChangeVolumeSe));
    }
}

// Draws volumes, texts and the rows that depend on progress. Without settings both volumes read 0.
void GameOptionUI::UpdateUI() {
    const ConfigData* config = OptionConfig();
    const float bgm = config ? static_cast<float>(config->volumeBgm) : 0;
    const float se = config ? static_cast<float>(config->volumeSe) : 0;
    if (bgmSlider) bgmSlider->SetValue(bgm);
    if (seSlider) seSlider->SetValue(se);
    // The percentages are written here as well, so they are right even if no slider listener has
    // been bound.
    UpdateBgmText(bgm);
    UpdateSeText(se);
    hud::SetText(autoLoginText, hud::Localized("option-login-services"));
    const AbilityManager* ability = Mgr::AbilityOrNull();
    // Either of the two abilities is enough to show the row; without an ability manager it stays
    // hidden.
    const int64_t timeAttack =
        ability ? ability->Get(AbilityType::TimeAttack) + ability->Get(AbilityType::HardTimeAttack)
                : 0;
    hud::SetActiveIfDiffers(timeAttackObj, timeAttack != 0);
    hud::SetActiveIfDiffers(secretBossObj, OptionFlag(FlagType::UnlockSecretBoss));
    // One flag governs all three soldier rows. Rows have fixed positions, so a hidden one leaves
    // its space empty and the rows below do not move up.
    const bool bar = OptionFlag(FlagType::UnlockMenuBar);
    hud::SetActiveIfDiffers(showUniqueSoldierResultObj, bar);
    hud::SetActiveIfDiffers(focusUniqueSoldierDeadObj, bar);
    hud::SetActiveIfDiffers(enabledAutoUniqueFormingObj, bar);
    RedrawSharedToggles();
}

// Redraws two toggles from the settings without touching their handlers; binding is the work of
// OptionScreens::SetupToggles. Without settings they stay as drawn.
void GameOptionUI::RedrawSharedToggles() {
    const ConfigData* config = OptionConfig();
    if (!config) return;
    if (MyToggleButton* t = FindToggle("shopConfirmToggle"))
        t->UpdateToggle(config->showPurchaseConfirmation);
    if (MyToggleButton* t = FindToggle("showUniqueSoldierResultToggle"))
        t->UpdateToggle(config->showUniqueSoldierResult);
}

void GameOptionUI::UpdateBgmText(float vol) {
    hud::SetText(bgmVolumeText, VolumeText(vol));
}

void GameOptionUI::UpdateSeText(float vol) {
    hud::SetText(seVolumeText, VolumeText(vol));
}

// Compares names exactly and returns null for an unknown one, which the callers take as nothing to
// do. An entry may also hold a null toggle.
MyToggleButton* GameOptionUI::FindToggle(const std::string& name) const {
    for (const Toggle& t : toggles)
        if (t.name == name) return t.toggle;
    return nullptr;
}

void GameOptionUI::OnBeforeShown() {
    // Binds the toggles to the current settings through SetupToggles and has to come before the
    // drawing. It is empty until Bind has run with use cases.
    if (beforeShown) beforeShown();
    UpdateUI();
    RedrawSharedToggles();
}

void GameOptionUI::OnAfterShown() {
    ScriptButtons::WithdrawIfPlaying(this);
    // A toggle is offered under "option_" and its row name, such as "option_voiceToggle". The time
    // attack and graphics choices are not offered.
    for (const Toggle& t : toggles) {
        MyButton* button = t.toggle ? t.toggle->button : nullptr;
        if (button)
            ScriptButtons::OfferIfPlaying(
                "option_" + t.name, [button] { PressIfShown(button); }, this);
    }
    if (selectArtStyleBtn)
        ScriptButtons::OfferIfPlaying(
            "option_selectArtStyleBtn", [this] { PressIfShown(selectArtStyleBtn); }, this);
    ScriptButtons::OfferIfPlaying(
        "game_option_close", [this] { Hide(); }, this);
}

void GameOptionUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
    // The save handler is called on hiding without checking whether anything changed. Until Bind
    // has stored it there is nothing to call.
    if (saveOptionData_) saveOptionData_();
}

// --- OptionScreens ----------------------------------------------------------------------

OptionScreens::~OptionScreens() {
    // Repeats the work of OnDestroy, so that neither the script offers nor the registration can
    // outlive the object if it goes without that call. Doing both is why the steps must tolerate
    // being run twice.
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<OptionScreenUI>(this);
}

void OptionScreens::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<OptionScreenUI>(this);
}

// Tells only about the general options; with just the play options open it is false.
bool OptionScreens::IsShown() const {
    return option && option->IsShown();
}

void OptionScreens::Show() {
    if (option) {
        // Drawn before it opens, so the player does not see the old version line or language
        // first.
        option->UpdateUI();
        option->Show();
    }
}

void OptionScreens::ShowGameOption() {
    if (gameOption) gameOption->Show();
}

void OptionScreens::UpdateBadges(int giftCount, int newsCount) {
    if (option) option->UpdateBadges(giftCount, newsCount);
}

// Does nothing before the HUD is built, and the request is not remembered: it has to be made again
// afterwards.
void OptionScreens::SetConfigButtonBadge(bool shown) {
    HeaderBtn* config = HeaderButton(&UpperBtnUI::config);
    if (!config) return;
    if (shown)
        config->ShowBadge();
    else
        config->HideBadge();
}

void OptionScreens::HideGameOption() {
    // Checked first so that a call on a closed screen does not go through Hide.
    if (gameOption && gameOption->IsShown()) gameOption->Hide();
}

// Writes only the two percentages; the sliders keep their positions.
void OptionScreens::UpdateVolumeTexts(float bgm, float se) {
    if (!gameOption) return;
    gameOption->UpdateBgmText(bgm);
    gameOption->UpdateSeText(se);
}

// Connects both screens to the use cases and can be repeated, since every binding replaces the one
// before. Without use cases it stores main and stops, leaving the controls unbound until a later
// call. The lambdas keep plain pointers into the use cases, which therefore have to outlive these
// bindings.
void OptionScreens::Bind(Main* main) {
    UseCases* u = main ? main->useCase : nullptr;
    if (option) option->main = main;
    if (!u) return;
    UseCase_Option* opt = &u->option;
    UseCase_GameOption* game = &u->gameOption;
    // The header's option buttons open the two screens; a script presses them by these names.
    if (HeaderBtn* config = HeaderButton(&UpperBtnUI::config))
        Bound(config->btn, [opt] { opt->OnClickConfigBtn(); });
    if (HeaderBtn* gameOptionBtn = HeaderButton(&UpperBtnUI::gameOption))
        Bound(gameOptionBtn->btn, [this] { ShowGameOption(); });
    // The script names are offered even when the HUD has no header buttons yet. Unlike the names
    // offered by the two screens, they stay until this object is destroyed or bound again.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "header_option", [opt] { opt->OnClickConfigBtn(); }, this);
    ScriptButtons::OfferIfPlaying(
        "header_game_option", [this] { ShowGameOption(); }, this);
    if (option) {
        option->Setup([opt] { opt->OnClickGift(); });
        if (option->langDrop) {
            option->langDrop->onValueChanged().RemoveAllListeners();
            // Replaced by hand, because the list reports a number and Bound handles only buttons.
            // The number is the index in the order used by OptionUI::UpdateUI.
            option->langDrop->onValueChanged().AddListener(
                [opt](int value) { opt->OnLangValueChange(value); });
        }
        Bound(option->inquiryForm, [opt] { opt->OpenInquiry(); });
        Bound(option->answerForm, [opt] { opt->OpenAlphaTestUrl(); });
        Bound(option->creditBtn, [opt] { opt->ShowCredit(); });
        Bound(option->termsBtn, [opt] { opt->ShowTerms(); });
        Bound(option->discordBtn, [opt] { opt->OpenDiscord(); });
        Bound(option->twitterBtn, [opt] { opt->OpenTwitter(); });
        Bound(option->newsBtn ? option->newsBtn->btn : nullptr, [opt] { opt->OnClickNews(); });
        if (option->userIdBtn) {
            IdButton* id = option->userIdBtn;
            // The id panel's button is not kept in a field of its own, so it is fetched from the
            // same object, where BuildOptionScreens put it.
            Bound(id->GetComponent<MyButton>(), [id] { id->OnClick(); });
        }
    }
    if (!gameOption) return;
    gameOption->Setup([game](float v) { game->OnChangeVolumeBgm(v); },
                      [game](float v) { game->OnChangeVolumeSe(v); },
                      [game] { game->SaveOptionData(); },
                      [game] { game->OnClickSelectArtStyle(); });
    engine::WeakRef<OptionScreens> self = this;
    // Runs at each opening of the play options, so the toggles start from the settings of that
    // moment and not from those at the time of Bind.
    gameOption->beforeShown = [self, game] {
        if (OptionScreens* screens = self.get()) screens->SetupToggles(game);
    };
}

// Each toggle from the settings as they are when the screen opens, bound to its handler.
void OptionScreens::SetupToggles(UseCase_GameOption* game) {
    if (!gameOption || !game) return;
    const ConfigData* config = OptionConfig();
    // Without settings the toggles keep whatever state and handlers they had.
    if (!config) return;
    struct Binding {
        const char* name;
        void (UseCase_GameOption::*handler)(bool);
        bool on;
    };
    // One line per toggle: its name, its handler and whether it starts on. The camera toggle is
    // the odd one, as the setting says "off": with offCameraScroll true it starts off, and its
    // handler is still given the toggle's own state, true for on.
    const Binding bindings[] = {
        {"voiceToggle", &UseCase_GameOption::OnChangeVoice, config->isVoice},
        {"questToggle", &UseCase_GameOption::OnChangeQuestToast, config->isQuestToast},
        {"portalToggle", &UseCase_GameOption::OnChangePortalCamera, config->isPortalCamera},
        {"shopConfirmToggle", &UseCase_GameOption::OnChangePurchaseConfirmation,
         config->showPurchaseConfirmation},
        {"effectToggle", &UseCase_GameOption::OnChangeEffect, config->showEffect},
        {"damegeTextToggle", &UseCase_GameOption::OnChangeDamageText, config->showDamgeText},
        {"flashToggle", &UseCase_GameOption::OnChangeFlash, config->showFlash},
        {"cameraScrollToggle", &UseCase_GameOption::OnChangeCameraScroll, !config->offCameraScroll},
        {"bulkMaterialToggle", &UseCase_GameOption::OnChangeBulkOpenMaterialChest,
         config->bulkOpenMaterialChest},
        {"skipIllusionToggle", &UseCase_GameOption::OnChangeSkipIllusionChest,
         config->skipIllusionChest},
        {"skipGodToggle", &UseCase_GameOption::OnChangeSkipGodChest, config->skipGodChest},
        {"showCointToggle", &UseCase_GameOption::OnChangeCoinGain, config->showCoinGain},
        {"showExpToggle", &UseCase_GameOption::OnChangeExpGain, config->showExpGain},
        {"showShopBadgeToggle", &UseCase_GameOption::OnChangeShopBadge, config->showShopBadge},
        {"autoLoginToggle", &UseCase_GameOption::OnChangeAutoLogin, config->autoLogin},
        {"secretBossToggle", &UseCase_GameOption::OnChangeSecretBoss, config->appearSecretBoss},
        {"limitedBossToggle", &UseCase_GameOption::OnChangeLimitedBoss, config->appearLimitedBoss},
        {"showUniqueSoldierResultToggle", &UseCase_GameOption::OnChangeUniqueSoldierResult,
         config->showUniqueSoldierResult},
        {"focusUniqueSoldierDeadToggle", &UseCase_GameOption::OnChangeFocusUniqueSoldierDead,
         config->focusUniqueSoldierDead},
        {"enabledAutoUniqueFormingToggle", &UseCase_GameOption::OnChangeAutoUniqueForming,
         config->enabledAutoUniqueForming},
    };
    for (const Binding& b : bindings) {
        MyToggleButton* toggle = gameOption->FindToggle(b.name);
        // A name without a matching row is passed over silently, so a misspelt one shows up only
        // as a toggle that does nothing.
        if (!toggle) continue;
        // Copied out because the table is local to this function and the lambda is called long
        // after it is gone.
        auto handler = b.handler;
        toggle->Setup([game, handler](bool on) { (game->*handler)(on); }, b.on);
    }
    if (gameOption->timeAttackToggle)
        gameOption->timeAttackToggle->Setup(
            [game](std::int32_t no) { game->OnChangeTimeAttackOption(no); },
            static_cast<std::int32_t>(config->timeAttackOptionNo));
    if (gameOption->graphicsQualityToggleGroup)
        gameOption->graphicsQualityToggleGroup->Setup(
            [game](std::int32_t mode) { game->OnChangeGraphicsQuality(mode); },
            static_cast<std::int32_t>(config->graphicsQualityMode));
}

// Creates both screens under the given parent, each hidden, then the object that joins them.
// Expects to be called once per parent, since the object names are fixed.
OptionScreens* BuildOptionScreens(engine::Transform* parent, Main* main) {
    // The general options.
    engine::GameObject* optionRoot = ScreenRoot(parent, "OptionUI");
    auto* option = optionRoot->AddComponent<OptionUI>();
    engine::Transform* body =
        Panel(optionRoot->transform(), "OptionBody", {0.5f, 0.5f}, {0, 0}, {640, 1000}, kOptBody)
            ->transform();
    KeyedLabel(body, "OptionTitle", {0.5f, 1}, {0, -20}, {600, 50}, "option-title")
        ->SetFontSize(30);
    option->verText = Label(body, "verText", {0.5f, 1}, {0, -80}, {600, 36}, "");
    engine::Image* idFace = Panel(body, "userIdBtn", {0.5f, 1}, {0, -130}, {560, 50}, kOptRow);
    option->userIdBtn = idFace->gameObject()->AddComponent<IdButton>();
    option->userIdBtn->idText =
        Label(idFace->transform(), "userIdText", {0.5f, 0.5f}, {0, 0}, {540, 50}, "");
    // Adds the button that Bind later looks for on this object.
    MakeImageButton(idFace->gameObject());
    engine::Image* drop = Panel(body, "langDrop", {0.5f, 1}, {0, -200}, {400, 56}, kOptButton);
    drop->SetRaycastTarget(true);
    option->langDrop = drop->gameObject()->AddComponent<engine::Dropdown>();
    option->langDrop->SetItemHeight(56);
    option->langDrop->SetCaptionText(
        Label(drop->transform(), "langDropCaption", {0.5f, 0.5f}, {0, 0}, {380, 56}, ""));
    // Two columns, centred 150 to the left and right; at 280 wide they leave 20 between them. The
    // lines are 90 apart.
    const auto button = [&](const char* name, const char* key, float x, float y) {
        return LabelButton(body, name, {0.5f, 1}, {x, y}, {280, 64}, key);
    };
    option->giftBtn = Badged(button("giftBtn", "option-gift", -150, -290));
    option->newsBtn = Badged(button("newsBtn", "option-news", 150, -290));
    option->dataTransferBtn = button("dataTransferBtn", "option-data-transfer", -150, -380);
    option->restoreBtn = button("restoreBtn", "option-restore", 150, -380);
    option->termsBtn = button("termsBtn", "option-terms", -150, -470);
    option->creditBtn = button("creditBtn", "option-credit", 150, -470);
    option->inquiryForm = button("inquiryForm", "option-inquiry", -150, -560);
    option->answerForm = button("answerForm", "option-survey", 150, -560);
    option->discordBtn = button("discordBtn", "option-community-chat", -150, -650);
    option->twitterBtn = button("twitterBtn", "option-social-media", 150, -650);
    option->debugBtn = button("debugBtn", "option-debug", 0, -740);
    // Hidden outside development builds, but still created, so the pointer is valid in both.
    option->debugBtn->gameObject()->SetActive(engine::Application::developmentBuild());
    MyButton* optionClose =
        LabelButton(body, "optionCloseBtn", {0.5f, 0}, {0, 30}, {240, 70}, "option-close");
    option->canBack = true;
    // The qualified name reaches the base class's Setup. The next line calls OptionUI's own, which
    // takes the gift action.
    option->OverlayUI::Setup(nullptr);
    option->Setup(nullptr);
    engine::WeakRef<OptionUI> optionRef = option;
    Bound(optionClose, [optionRef] {
        if (OptionUI* ui = optionRef.get()) ui->Hide();
    });
    optionRoot->SetActive(false);

    // The play options.
    engine::GameObject* gameRoot = ScreenRoot(parent, "GameOptionUI");
    auto* game = gameRoot->AddComponent<GameOptionUI>();
    engine::Transform* gbody =
        Panel(gameRoot->transform(), "GameOptionBody", {0.5f, 0.5f}, {0, 0}, {680, 1240}, kOptBody)
            ->transform();
    KeyedLabel(gbody, "BgmLabel", {0.5f, 1}, {-250, -20}, {120, 36}, "option-bgm");
    game->bgmSlider = VolumeSlider(gbody, "bgmSlider", -26);
    game->bgmVolumeText = Label(gbody, "bgmVolumeText", {0.5f, 1}, {280, -20}, {100, 36}, "");
    KeyedLabel(gbody, "SeLabel", {0.5f, 1}, {-250, -64}, {120, 36}, "option-se");
    game->seSlider = VolumeSlider(gbody, "seSlider", -70);
    game->seVolumeText = Label(gbody, "seVolumeText", {0.5f, 1}, {280, -64}, {100, 36}, "");
    float y = -110;
    for (const ToggleRow& row : kToggleRows) {
        engine::GameObject* rowObject = nullptr;
        MyToggleButton* toggle = ToggleRowObject(gbody, row.name, row.key, y, &rowObject);
        // Filled in the order of kToggleRows, which is also the order from top to bottom.
        game->toggles.push_back({row.name, toggle});
        const std::string_view name = row.name;
        // Only rows that UpdateUI shows or hides are remembered as objects; the others are always
        // visible.
        if (name == "secretBossToggle") game->secretBossObj = rowObject;
        if (name == "showUniqueSoldierResultToggle") game->showUniqueSoldierResultObj = rowObject;
        if (name == "focusUniqueSoldierDeadToggle") game->focusUniqueSoldierDeadObj = rowObject;
        if (name == "enabledAutoUniqueFormingToggle") game->enabledAutoUniqueFormingObj = rowObject;
        if (name == "autoLoginToggle")
            game->autoLoginText =
                rowObject->transform()->Find("autoLoginToggleLabel")->GetComponent<engine::Text>();
        // From -110 in steps of 43 the 20 toggles end at -927, time attack follows at -970 and
        // graphics at -1013. A further toggle pushes both down by 43, towards the buttons at the
        // bottom of the 1240 high body.
        y -= kOptionRowPitch;
    }
    game->timeAttackToggle =
        ChoiceRowObject(gbody, "timeAttackToggle", "option-time-attack",
                        {"option-time-attack-0", "option-time-attack-1", "option-time-attack-2"}, y,
                        &game->timeAttackObj);
    y -= kOptionRowPitch;
    // Taken but not stored, because the graphics row is never hidden.
    engine::GameObject* qualityRow = nullptr;
    game->graphicsQualityToggleGroup = ChoiceRowObject(
        gbody, "graphicsQualityToggleGroup", "option-graphics",
        {"option-graphics-low", "option-graphics-middle", "option-graphics-high"}, y, &qualityRow);
    game->selectArtStyleBtn = LabelButton(gbody, "selectArtStyleBtn", {0.5f, 0}, {-150, 24},
                                          {260, 64}, "option-art-style");
    game->closeBtn =
        LabelButton(gbody, "gameOptionCloseBtn", {0.5f, 0}, {150, 24}, {260, 64}, "option-close");
    game->canBack = true;
    game->OverlayUI::Setup(nullptr);
    engine::WeakRef<GameOptionUI> gameRef = game;
    Bound(game->closeBtn, [gameRef] {
        if (GameOptionUI* ui = gameRef.get()) ui->Hide();
    });
    gameRoot->SetActive(false);

    // Shares the object of the general options, so it goes when that object is destroyed. The play
    // options have a root of their own.
    auto* screens = optionRoot->AddComponent<OptionScreens>();
    screens->option = option;
    screens->gameOption = game;
    // Bound before it is registered, so whoever finds the screens through the registry gets them
    // with their controls connected, provided main already has its use cases.
    screens->Bind(main);
    Screens::SetUnlessFaked<OptionScreenUI>(screens);
    return screens;
}

}  // namespace solvane
