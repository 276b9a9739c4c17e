/*
 * Builds and runs the tabbed terms dialog and the scrolling credits. The terms are built once from
 * the row table and reached through Screens, where the builder registers them; the tabs switch
 * between page objects by index. The credits come from a template, so a copy can be made under the
 * root UI or on an overlay stack, and PlacedRoll sets its rectangle in both cases. Each frame
 * Update passes time and touch state to Step, which moves the content until finished() holds and
 * then waits for a touch to end. Where no window is shown, a timer hides the roll instead.
 */
#include "screens/dialogs/InformationScreens.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/GameDisplay.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizationManager.h"
#include "foundation/scene/LocalizedComponents.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Over the option screen, with the other dialogs.
constexpr int kInfoSortingOrder = 120;

constexpr engine::Color kInfoTab{0.3f, 0.42f, 0.62f, 1};
constexpr engine::Color kInfoPage{0.95f, 0.94f, 0.9f, 1};
constexpr engine::Color kInfoInk{0.12f, 0.12f, 0.16f, 1};
constexpr engine::Color kRollBack{0.02f, 0.02f, 0.05f, 1};

// The pages of the terms: a tab button and a page each; the last is the commerce-law page.
constexpr int kTermsPages = 3;
// Entry i belongs to the objects TermsTab<i> and TermsPage<i>, so the count, both key arrays and
// the rows have to change together. The commerce entry must stay last, because the builder takes
// the last button as commerce_btn.
constexpr const char* kTermsTabKeys[kTermsPages] = {"terms-tab-service", "terms-tab-licences",
                                                    "terms-tab-commerce"};
constexpr const char* kTermsPageKeys[kTermsPages] = {"terms-page-service", "terms-page-licences",
                                                     "terms-page-commerce"};

// clang-format off
const std::vector<SoldierScreenRow> kTermsRows = {
    // name               parent        part      anchor        position     size         colour
    {"TermsUI",           "",           P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, result_parts::kShade},
    {"TermsBody",         "TermsUI",    P::Panel, {0.5f, 0.5f}, {0, 0},      {660, 1120}, result_parts::kBody},
    {"TermsTitle",        "TermsBody",  P::Text,  {0.5f, 1},    {0, -20},    {600, 56},   result_parts::kWhite},
    {"TermsTab0",         "TermsBody",  P::Panel, {0.5f, 1},    {-210, -90}, {196, 60},   kInfoTab},
    {"TermsTab0Text",     "TermsTab0",  P::Text,  {0.5f, 0.5f}, {0, 0},      {186, 52},   result_parts::kWhite},
    {"TermsTab1",         "TermsBody",  P::Panel, {0.5f, 1},    {0, -90},    {196, 60},   kInfoTab},
    {"TermsTab1Text",     "TermsTab1",  P::Text,  {0.5f, 0.5f}, {0, 0},      {186, 52},   result_parts::kWhite},
    {"TermsTab2",         "TermsBody",  P::Panel, {0.5f, 1},    {210, -90},  {196, 60},   kInfoTab},
    {"TermsTab2Text",     "TermsTab2",  P::Text,  {0.5f, 0.5f}, {0, 0},      {186, 52},   result_parts::kWhite},
    {"TermsPage0",        "TermsBody",  P::Panel, {0.5f, 1},    {0, -170},   {620, 800},  kInfoPage},
    {"TermsPage0Text",    "TermsPage0", P::Text,  {0.5f, 1},    {0, -16},    {580, 770},  kInfoInk},
    {"TermsPage1",        "TermsBody",  P::Panel, {0.5f, 1},    {0, -170},   {620, 800},  kInfoPage},
    {"TermsPage1Text",    "TermsPage1", P::Text,  {0.5f, 1},    {0, -16},    {580, 770},  kInfoInk},
    {"TermsPage2",        "TermsBody",  P::Panel, {0.5f, 1},    {0, -170},   {620, 800},  kInfoPage},
    {"TermsPage2Text",    "TermsPage2", P::Text,  {0.5f, 1},    {0, -16},    {580, 770},  kInfoInk},
    {"TermsClose",        "TermsBody",  P::Panel, {0.5f, 0},    {0, 36},     {240, 80},   result_parts::kOk},
    {"TermsCloseText",    "TermsClose", P::Text,  {0.5f, 0.5f}, {0, 0},      {230, 70},   result_parts::kWhite},
};

// The content starts below the screen's bottom edge and scrolls up until it has left the top.
constexpr float kRollContentHeight = 2400;
const std::vector<SoldierScreenRow> kRollRows = {
    // name               parent            part      anchor        position  size                        colour
    {"StaffRollBack",     "",               P::Panel, {0.5f, 0.5f}, {0, 0},   {720, 1280},                kRollBack},
    {"StaffRollContent",  "",               P::Group, {0.5f, 0},    {0, 0},   {640, kRollContentHeight},  result_parts::kWhite},
    {"StaffRollText",     "StaffRollContent", P::Text, {0.5f, 1},   {0, 0},   {620, kRollContentHeight},  result_parts::kWhite},
};
// clang-format on

// The label follows the language in use (the texts are not loaded while the scene is built).
engine::Text* KeyedText(const SoldierScreenObjects& objects, const char* name,
                        const std::string& key) {
    engine::Text* text = result_parts::CentredText(objects, name);
    result_parts::Object(objects, name)->AddComponent<LocalizedText>()->key = key;
    return text;
}

// Without a localization manager the result is empty, which does not equal "ja", so the commerce
// tab stays hidden.
std::string TermsLanguage() {
    const LocalizationManager* local = Mgr::LocalOrNull();
    return local ? local->usingLangCode() : std::string();
}

engine::Template StaffRollTemplate() {
    // The builder lambda runs without knowing the final parent, so the rectangle given here is
    // provisional and PlacedRoll sets it again. All pointers and speeds are filled in here, so
    // each copy is complete wherever it is made.
    return engine::Template("StaffRollUI", [] {
        auto* root = engine::GameObject::Create("StaffRollUI");
        hud::AnchoredRect(root, {0.5f, 0.5f}, {0, 0}, {720, 1280});
        const SoldierScreenObjects objects = BuildSoldierScreenRows(kRollRows, root->transform());
        result_parts::OwnLayer(root, kInfoSortingOrder);
        auto* roll = root->AddComponent<StaffRollUI>();
        roll->background =
            result_parts::Object(objects, "StaffRollBack")->GetComponent<engine::Image>();
        roll->background->SetRaycastTarget(true);
        roll->content = result_parts::Object(objects, "StaffRollContent")
                            ->GetComponent<engine::RectTransform>();
        // Its top edge on the screen's bottom edge at position 0.
        roll->content->SetPivot({0.5f, 1});
        engine::Text* text = KeyedText(objects, "StaffRollText", "staff-roll");
        text->SetAlignment(engine::TextAnchor::UpperCenter);
        text->SetFontSize(26);
        roll->speedY = 80;
        // At position 0 the content's top edge is at the screen's bottom. It must travel the
        // screen height plus its own height to leave at the top: 1280 + 2400 = 3680. At 80 units
        // per second that takes 46 seconds without touches. A change to kRollContentHeight moves
        // this end along with the rows.
        roll->endY = 1280 + kRollContentHeight;
        return root;
    });
}

// A copy built from the template keeps the place the builder gave it on no parent: set it again
// on the parent it now has, filling the screen.
StaffRollUI* PlacedRoll(StaffRollUI* roll) {
    // Null passes straight through, so callers can hand over the result of an instantiation
    // without checking it first.
    if (!roll) return nullptr;
    if (auto* rt = roll->gameObject()->GetComponent<engine::RectTransform>()) {
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({720, 1280});
        rt->SetAnchoredPosition({0, 0});
        rt->transform()->SetLocalScale({1, 1, 1});
    }
    return roll;
}

}  // namespace

// --- the terms ---

void TermsUI::Setup() {
    for (std::size_t i = 0; i < termsBtns.size(); ++i) {
        MyButton* button = termsBtns[i];
        if (!button) continue;
        // The page number is captured by value, giving each button its own index, and the weak
        // reference makes a late click harmless once the dialog is destroyed. Removing the old
        // listeners first allows Setup to run again without doubling them.
        engine::WeakRef<TermsUI> self = this;
        const int page = static_cast<int>(i);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, page] {
            if (TermsUI* ui = self.get()) ui->OnClickTermsBtn(page);
        });
    }
}

void TermsUI::OnClickTermsBtn(int i) {
    // Exactly the page whose index equals i is on: i = 1 shows TermsPage1 and turns pages 0 and 2
    // off. Null entries are skipped, and an index outside the list would turn every page off.
    for (std::size_t p = 0; p < termsObjs.size(); ++p)
        if (engine::GameObject* page = termsObjs[p])
            hud::SetActiveIfDiffers(page, static_cast<int>(p) == i);
}

void TermsUI::OnBeforeShown() {
    // Checked at each showing, so a language changed since the last one is respected. Opening on
    // page 0 also ensures that the commerce page is not left visible from an earlier showing in
    // Japanese.
    if (commerce_btn) hud::SetActiveIfDiffers(commerce_btn, TermsLanguage() == "ja");
    OnClickTermsBtn(0);
}

void TermsUI::OnAfterShown() {
    if (!IsShown()) return;
    ScriptButtons::WithdrawIfPlaying(this);
    // The names follow the index: terms_page_0, terms_page_1 and terms_page_2. The commerce tab is
    // offered under its name even when its button is hidden.
    for (std::size_t i = 0; i < termsBtns.size(); ++i) {
        MyButton* button = termsBtns[i];
        ScriptButtons::OfferIfPlaying(
            "terms_page_" + std::to_string(i), [button] { result_parts::Press(button); }, this);
    }
    ScriptButtons::OfferIfPlaying(
        "terms_close", [this] { result_parts::Press(closeBtn); }, this);
}

void TermsUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

TermsUI::~TermsUI() {
    // The registration is cleared here as well as in OnDestroy, so Screens does not keep a pointer
    // to a dialog that ends by either route.
    Screens::Clear<ITermsUI>(this);
}

void TermsUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<ITermsUI>(this);
}

// --- the credits roll ---

void StaffRollUI::SetBackground(bool isOn) {
    if (background) hud::SetActiveIfDiffers(background->gameObject(), isOn);
}

engine::Task<> StaffRollUI::ShowAsync() {
    return OverlayUI::ShowAsync();
}

IStaffRollUI* StaffRollUI::InstantiateOn(OverlayStackUI& stack) {
    return PlacedRoll(stack.InstantiateUI<StaffRollUI>(StaffRollTemplate()));
}

bool StaffRollUI::finished() const {
    // A zero speed would never reach the end, so it counts as finished and lets the end of a touch
    // close the roll.
    if (!content || speedY == 0) return true;
    // Multiplying both sides by the direction makes one comparison serve upward and downward
    // rolls. With speed 80 and end 3680 the roll is finished at y = 3681 but not yet at exactly
    // 3680; with a negative speed it is finished once y drops below endY.
    const float d = speedY > 0 ? 1.0f : -1.0f;
    return d * content->anchoredPosition().y > d * endY;
}

void StaffRollUI::Step(float deltaTime, bool touching, bool released) {
    if (!content) return;
    // The end is tested before moving, so the step that crosses it only moves the content. Closing
    // takes a later step in which a touch ends.
    if (finished()) {
        // Past its end only the end of a touch closes it; earlier touches only speed it up.
        if (released) Hide();
        return;
    }
    engine::Vector2 at = content->anchoredPosition();
    // Movement scales with the frame time, so the pace does not depend on the frame rate: 0.05 s
    // at speed 80 moves 4 units, multiplied by kTouchSpeedUp while a touch is down.
    at.y += deltaTime * speedY * (touching ? kTouchSpeedUp : 1.0f);
    content->SetAnchoredPosition(at);
}

void StaffRollUI::Update() {
    if (IsHidden()) return;
    // The count is tested before touch 0 is read, so no touch is requested when there is none.
    // Only the first touch can release; further fingers merely count as touching. In the frame
    // where it ends, touching and released are both true.
    const int touches = engine::Input::touchCount();
    const bool released =
        touches > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
    Step(engine::Time::deltaTime(), touches > 0, released);
}

void StaffRollUI::OnBeforeShown() {
    // The same roll can be opened again, so each showing starts from the bottom; otherwise a
    // finished roll would reopen at its end. Only y is reset.
    if (content) {
        engine::Vector2 at = content->anchoredPosition();
        at.y = 0;
        content->SetAnchoredPosition(at);
    }
}

void StaffRollUI::OnAfterShown() {
    if (!IsShown()) return;
    engine::Log::Info("StaffRollUI: shown");
    // A window shows the roll to the end, scripted or not; only a run nobody sees cuts it short.
    if (GameDisplay::windowShown()) return;
    engine::WeakRef<StaffRollUI> self = this;
    // The first callback tells whether the roll is still up, and the second hides it. Both go
    // through a weak reference, so neither touches a roll that has been destroyed.
    timer_.Start(
        [self] {
            const StaffRollUI* ui = self.get();
            return ui && ui->IsShown();
        },
        [self] {
            if (StaffRollUI* ui = self.get()) ui->Hide();
        },
        /*scriptAnswers=*/false);
}

void StaffRollUI::OnHidden() {
    // A timer left over from this showing could otherwise close the roll early when it is opened
    // again.
    timer_.Cancel();
}

StaffRollUI::~StaffRollUI() = default;

void StaffRollUI::OnDestroy() {
    timer_.Cancel();
}

// --- the row ---

StaffRollUI* BuildInformationScreens(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kTermsRows, parent);
    engine::GameObject* termsRoot = result_parts::Object(objects, "TermsUI");
    termsRoot->GetComponent<engine::Image>()->SetRaycastTarget(true);
    result_parts::OwnLayer(termsRoot, kInfoSortingOrder);
    auto* terms = termsRoot->AddComponent<TermsUI>();
    KeyedText(objects, "TermsTitle", "option-terms")->SetFontSize(32);
    for (int i = 0; i < kTermsPages; ++i) {
        const std::string tab = "TermsTab" + std::to_string(i);
        const std::string page = "TermsPage" + std::to_string(i);
        KeyedText(objects, (tab + "Text").c_str(), kTermsTabKeys[i])->SetFontSize(20);
        engine::Text* body = KeyedText(objects, (page + "Text").c_str(), kTermsPageKeys[i]);
        body->SetAlignment(engine::TextAnchor::UpperLeft);
        body->SetFontSize(20);
        terms->termsBtns.push_back(result_parts::Button(objects, tab.c_str()));
        terms->termsObjs.push_back(result_parts::Object(objects, page.c_str()));
    }
    // The loop has just added the commerce tab last, so back() is that button; it is the one
    // OnBeforeShown hides outside Japanese.
    terms->commerce_btn = terms->termsBtns.back();
    KeyedText(objects, "TermsCloseText", "btn-close");
    terms->closeBtn = result_parts::Button(objects, "TermsClose");
    engine::WeakRef<TermsUI> self = terms;
    terms->closeBtn->onClick.AddListener([self] {
        if (TermsUI* ui = self.get()) ui->Hide();
    });
    terms->canBack = true;
    // Two different set-ups: the qualified call prepares the overlay base, and the next one
    // attaches the tab listeners. The latter loops over termsBtns, so it has to come after the
    // list is filled.
    terms->OverlayUI::Setup(nullptr);
    terms->Setup();
    termsRoot->SetActive(false);
    Screens::SetUnlessFaked<ITermsUI>(terms);

    // Only the roll is returned to the caller; the terms are already registered with Screens by
    // now, and stay available even if the roll cannot be made and null is returned.
    auto* roll = PlacedRoll(engine::Object::Instantiate<StaffRollUI>(StaffRollTemplate(), parent));
    if (!roll) return nullptr;
    roll->canBack = true;
    roll->OverlayUI::Setup(nullptr);
    roll->gameObject()->SetActive(false);
    return roll;
}

}  // namespace solvane
