/*
 * Builds and runs the paged tutorial screen. BuildTutorialUI makes the hidden objects and wires
 * their pointers; Setup then reads the pages, and SetupPages installs them, draws page 0 and hooks
 * up the buttons, so this has to happen before Show. OnNext and OnPrev move currentPageIndex and
 * hand it to UpdateUI, which draws one page; going past the last page hides the screen. While the
 * screen is up, OnAfterShown keeps script buttons and a closing timer running, which OnHidden and
 * OnDestroy take back.
 */
#include "screens/dialogs/TutorialUI.h"

#include <algorithm>
#include <utility>

#include "app/ResourceManager.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

constexpr int kTutorialSortingOrder = 105;

constexpr engine::Color kTutShade{0, 0, 0, 0.7f};
constexpr engine::Color kTutBody{0.95f, 0.93f, 0.86f, 1};
constexpr engine::Color kTutInk{0.15f, 0.12f, 0.1f, 1};
constexpr engine::Color kTutPicture{1, 1, 1, 1};
constexpr engine::Color kTutButton{0.3f, 0.42f, 0.62f, 1};
constexpr engine::Color kTutWhite{1, 1, 1, 1};

// The next button's x positions are measured from the body's left edge.
// clang-format off
const std::vector<SoldierScreenRow> kTutorialRows = {
    // name              parent          part      anchor        position     size         colour
    {"TutorialUI",       "",             P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, kTutShade},
    {"TutorialBody",     "TutorialUI",   P::Panel, {0.5f, 0.5f}, {0, 0},      {530, 860},  kTutBody},
    {"TutorialHeader",   "TutorialBody", P::Text,  {0.5f, 1},    {0, -20},    {490, 60},   kTutInk},
    {"TutorialPicture",  "TutorialBody", P::Panel, {0.5f, 1},    {0, -100},   {470, 400},  kTutPicture},
    {"TutorialText",     "TutorialBody", P::Text,  {0.5f, 1},    {0, -520},   {470, 200},  kTutInk},
    {"TutorialPrev",     "TutorialBody", P::Panel, {0, 0},       {30, 30},    {200, 76},   kTutButton},
    {"TutorialPrevText", "TutorialPrev", P::Text,  {0.5f, 0.5f}, {0, 0},      {190, 66},   kTutWhite},
    {"TutorialNext",     "TutorialBody", P::Panel, {0, 0},       {390, 30},   {200, 76},   kTutButton},
    {"TutorialNextText", "TutorialNext", P::Text,  {0.5f, 0.5f}, {0, 0},      {190, 66},   kTutWhite},
};
// clang-format on

std::vector<TutorialPamphletPage> ReadPages(const std::string& key) {
    // A missing manager, document or "pages" array gives an empty list, which Show reports. A
    // field that is missing or not a string becomes empty without dropping its page:
    // [{"headerKey": "a"}, 5] gives one page with the heading "a" and an empty body and picture,
    // and the 5 is skipped.
    std::vector<TutorialPamphletPage> pages;
    ResourceManager* res = Mgr::ResOrNull();
    const engine::JsonPtr doc = res ? res->Load<engine::Json>(key) : nullptr;
    if (!doc) return pages;
    const auto list = doc->find("pages");
    if (list == doc->end() || !list->is_array()) return pages;
    for (const engine::Json& page : *list) {
        if (!page.is_object()) continue;
        TutorialPamphletPage p;
        const auto text = [&page](const char* name) {
            const auto it = page.find(name);
            return it != page.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        p.headerKey = text("headerKey");
        p.bodyKey = text("bodyKey");
        p.mainSprite = text("mainSprite");
        pages.push_back(std::move(p));
    }
    return pages;
}

}  // namespace

void TutorialUI::Setup(const TutorialPamphlet& pamphlet) {
    key_ = pamphlet.key;
    SetupPages(ReadPages(pamphlet.key));
}

void TutorialUI::SetupPages(std::vector<TutorialPamphletPage> pamphletPages) {
    pages = std::move(pamphletPages);
    currentPageIndex = 0;
    if (!pages.empty()) UpdateUI(0);
    // The listeners hold a weak reference, so a click that arrives after the screen is gone does
    // nothing.
    engine::WeakRef<TutorialUI> self = this;
    if (next) {
        // Setup can run again for another pamphlet on the same buttons; without this, one press
        // would turn two pages.
        next->onClick.RemoveAllListeners();
        next->onClick.AddListener([self] {
            if (TutorialUI* ui = self.get()) ui->OnNext();
        });
    }
    if (prev) {
        prev->onClick.RemoveAllListeners();
        prev->onClick.AddListener([self] {
            if (TutorialUI* ui = self.get()) ui->OnPrev();
        });
    }
    if (nextButtonRect) {
        engine::Vector2 at = nextButtonRect->anchoredPosition();
        // Only x changes; the y of 30 from the row table stays. An empty list takes rightPosX like
        // a longer one.
        at.x = pages.size() == 1 ? centerPosX : rightPosX;
        nextButtonRect->SetAnchoredPosition(at);
    }
}

void TutorialUI::Show() {
    OverlayUI::Show();
    if (pages.empty()) {
        // Nothing to page through: closed at once instead of reading past the list.
        engine::Log::Error("TutorialUI: the pamphlet \"" + key_ + "\" has no pages");
        Hide();
    }
}

// Draws the page without touching currentPageIndex, which the callers set first. An index outside
// the list is ignored and leaves the old page on screen.
void TutorialUI::UpdateUI(int pageIndex) {
    const int n = static_cast<int>(pages.size());
    if (pageIndex < 0 || pageIndex >= n) return;
    const TutorialPamphletPage& page = pages[static_cast<std::size_t>(pageIndex)];
    if (mainImage) {
        ResourceManager* res = Mgr::ResOrNull();
        // A page without a picture clears the sprite, or the previous page's picture would stay.
        mainImage->SetSprite(res && !page.mainSprite.empty()
                                 ? res->Load<engine::Sprite>(page.mainSprite)
                                 : engine::SpritePtr());
    }
    hud::SetText(headerUI, hud::Localized(page.headerKey));
    hud::SetText(bodyUI, hud::Localized(page.bodyKey));
    // The first page hides the previous button. With three pages, page 0 shows next alone, page 1
    // shows previous and next, and page 2 shows previous and close; a single page shows close
    // alone.
    const bool paged = n > 1 && pageIndex > 0;
    hud::SetActiveIfDiffers(prev, paged);
    hud::SetActiveIfDiffers(next, true);
    if (paged) {
        hud::SetText(prevTextUI, hud::Localized("tutorial-prev"));
        hud::SetText(nextTextUI,
                     hud::Localized(pageIndex < n - 1 ? "tutorial-next" : "tutorial-close"));
    } else {
        hud::SetText(nextTextUI, hud::Localized(n == 1 ? "tutorial-close" : "tutorial-next"));
    }
}

void TutorialUI::OnNext() {
    const int n = static_cast<int>(pages.size());
    // The index may reach n, one past the last page, which stands for closed: with three pages, 2
    // becomes 3 and the screen hides. The clamp keeps further calls at 3.
    currentPageIndex = std::min(currentPageIndex + 1, n);
    if (currentPageIndex < n)
        UpdateUI(currentPageIndex);
    else
        Hide();
}

void TutorialUI::OnPrev() {
    currentPageIndex = std::max(currentPageIndex - 1, 0);
    UpdateUI(currentPageIndex);
}

void TutorialUI::OnAfterShown() {
    if (!IsShown()) return;
    // Old offers go first so that showing the screen again does not leave two under one name. The
    // new ones capture this directly, so OnHidden and OnDestroy have to withdraw them.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "tutorial_next", [this] { result_parts::Press(next); }, this);
    ScriptButtons::OfferIfPlaying(
        "tutorial_prev", [this] { result_parts::Press(prev); }, this);
    engine::WeakRef<TutorialUI> self = this;
    // Both functions go through the weak reference and so leave a destroyed screen alone; the
    // first also answers false once the screen is hidden.
    timer_.Start(
        [self] {
            const TutorialUI* ui = self.get();
            return ui && ui->IsShown();
        },
        [self] {
            if (TutorialUI* ui = self.get()) ui->Hide();
        },
        /*scriptAnswers=*/false);
}

void TutorialUI::OnHidden() {
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

// The slot is cleared however the screen goes (one never shown is destroyed without OnDestroy).
TutorialUI::~TutorialUI() {
    Screens::Clear<ITutorialUI>(this);
}

void TutorialUI::OnDestroy() {
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<ITutorialUI>(this);
}

TutorialUI* BuildTutorialUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kTutorialRows, parent);
    engine::GameObject* root = result_parts::Object(objects, "TutorialUI");
    // The 720 by 1280 shade becomes a touch target, so touches do not fall through to what lies
    // beneath.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    result_parts::OwnLayer(root, kTutorialSortingOrder);
    auto* ui = root->AddComponent<TutorialUI>();
    ui->headerUI = result_parts::CentredText(objects, "TutorialHeader");
    ui->headerUI->SetFontSize(30);
    ui->bodyUI = result_parts::Object(objects, "TutorialText")->GetComponent<engine::Text>();
    ui->mainImage = result_parts::Object(objects, "TutorialPicture")->GetComponent<engine::Image>();
    ui->prevTextUI = result_parts::CentredText(objects, "TutorialPrevText");
    ui->nextTextUI = result_parts::CentredText(objects, "TutorialNextText");
    ui->prev = result_parts::Button(objects, "TutorialPrev");
    ui->next = result_parts::Button(objects, "TutorialNext");
    ui->nextButtonRect =
        result_parts::Object(objects, "TutorialNext")->GetComponent<engine::RectTransform>();
    ui->canBack = false;
    // The qualified call is needed: TutorialUI declares its own Setup, which hides the base one by
    // name.
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    // The slot gets the screen only when its pointers are filled and it is hidden; the destructor
    // and OnDestroy empty it again.
    Screens::SetUnlessFaked<ITutorialUI>(ui);
    return ui;
}

}  // namespace solvane
