/*
 * Builds and runs a list of news titles on an overlay stack, and makes the screens that show one
 * news text. The builder turns the table of rows into objects, wires them to the screen component,
 * registers it under two interfaces and leaves it inactive. Each rebuild throws the old rows away,
 * keeps its own copy of the news and ties every row's button to an index into that copy. Fixed
 * texts get their wording just before each showing. Script buttons are offered while the list is
 * shown and withdrawn when it hides or is destroyed.
 */
#include "screens/news/TitleNewsListUI.h"

#include <string>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ScriptButtons.h"
#include "screens/news/NewsMessageUI.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/HudRoot.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

constexpr int kNewsListSortingOrder = 84;
constexpr float kNewsRowPitch = 100;
// Must stay lower than kNewsRowPitch, or neighbouring rows overlap: 88 high at a pitch of 100
// leaves a gap of 12.
constexpr engine::Vector2 kNewsRowSize{600, 88};

constexpr engine::Color kNewsShade{0, 0, 0, 0.6f};
constexpr engine::Color kNewsBody{0.12f, 0.13f, 0.2f, 0.98f};
constexpr engine::Color kNewsRow{0.22f, 0.25f, 0.36f, 1};
constexpr engine::Color kNewsWhite{1, 1, 1, 1};
constexpr engine::Color kNewsClose{0.4f, 0.4f, 0.45f, 1};
constexpr engine::Color kNewsClear{0, 0, 0, 0};

// clang-format off
const std::vector<SoldierScreenRow> kNewsList = {
    // name                  parent              part      anchor        position    size         colour
    {"TitleNewsListUI",      "",                 P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, kNewsShade},
    {"TitleNewsListArea",    "TitleNewsListUI",  P::Panel, {0.5f, 0.5f}, {0, 0},     {660, 1000}, kNewsBody},
    {"TitleNewsListHeader",  "TitleNewsListArea", P::Text, {0.5f, 1},    {0, -24},   {600, 60},   kNewsWhite},
    {"TitleNewsListScroll",  "TitleNewsListArea", P::Group, {0.5f, 1},   {0, -110},  {620, 760},  kNewsClear},
    {"TitleNewsListContent", "TitleNewsListScroll", P::Group, {0.5f, 1}, {0, 0},     {620, 760},  kNewsClear},
    {"TitleNewsListEmpty",   "TitleNewsListArea", P::Text, {0.5f, 0.5f}, {0, 40},    {600, 80},   kNewsWhite},
    {"TitleNewsListClose",   "TitleNewsListArea", P::Panel, {0.5f, 0},   {0, 30},    {240, 80},   kNewsClose},
    {"TitleNewsListCloseText", "TitleNewsListClose", P::Text, {0.5f, 0.5f}, {0, 0},  {230, 70},   kNewsWhite},
};
// clang-format on

TitleNewsRowUI* BuildNewsRow(engine::Transform* parent, std::size_t index) {
    // Rows hang from the top of the parent by index alone: row 0 sits at y 0, row 3 at y -300. The
    // caller still has to fill in the title and add the click listener.
    auto* go = engine::GameObject::Create("TitleNewsRow" + std::to_string(index), parent);
    hud::AnchoredRect(go, {0.5f, 1}, {0, -static_cast<float>(index) * kNewsRowPitch}, kNewsRowSize);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(kNewsRow);
    auto* row = go->AddComponent<TitleNewsRowUI>();
    row->button = MakeImageButton(go);
    auto* textGo = engine::GameObject::Create("TitleNewsRowName", go->transform());
    // Inset from the row on both axes: 600 by 88 gives a text area of 560 by 72.
    hud::AnchoredRect(textGo, {0.5f, 0.5f}, {0, 0}, {kNewsRowSize.x - 40, kNewsRowSize.y - 16});
    row->nameText = textGo->AddComponent<engine::Text>();
    row->nameText->SetFontSize(28);
    row->nameText->SetColor(kNewsWhite);
    row->nameText->SetAlignment(engine::TextAnchor::MiddleLeft);
    // The text covers most of the row, so it must not take the touch meant for the row's button.
    row->nameText->SetRaycastTarget(false);
    return row;
}

}  // namespace

void TitleNewsRowUI::UpdateUI(const TarvoTitleNews& news) {
    hud::SetText(nameText, news.title);
}

// Replaces all rows at once; calling it again with any list, an empty one included, is fine. The
// rows are held weakly, so one that is already gone is skipped.
void TitleNewsListUI::RebuildUI(const std::vector<TarvoTitleNews>& news) {
    for (auto& row : rows)
        if (TitleNewsRowUI* old = row.get()) engine::Object::Destroy(old->gameObject());
    rows.clear();
    // The listeners below look the news up here by index, so the caller's vector need not outlive
    // this call.
    news_ = news;
    for (std::size_t i = 0; i < news_.size(); ++i) {
        TitleNewsRowUI* row = BuildNewsRow(content, i);
        row->UpdateUI(news_[i]);
        // OnClicked is read at the press, not here, so SetOnClicked may come before or after the
        // rebuild. The index check keeps a press from reading past the end of news_.
        row->button->onClick.AddListener([this, i, row] {
            if (OnClicked && i < news_.size()) OnClicked(news_[i], row);
        });
        row->gameObject()->SetActive(true);
        rows.emplace_back(row);
    }
    // Exactly one of the two views is active: with no news the empty text, otherwise the scroll
    // area.
    hud::SetActiveIfDiffers(scrollContent, !news_.empty());
    hud::SetActiveIfDiffers(noItemContent, news_.empty());
    // The offered names follow the row count, so a shown list must renew them. A hidden one gets
    // them in OnBeforeShown.
    if (IsShown()) OfferScriptButtons();
}

// Gives null when the list has no stack to put the text screen on. The template is built on the
// first call that gets past this check and reused for later ones.
INewsMessageUI* TitleNewsListUI::InstantiateUI() {
    if (!parentStack) return nullptr;
    static const engine::Template kTemplate = NewsMessageTemplate();
    return parentStack->InstantiateUI<NewsMessageUI>(kTemplate);
}

// Looking the texts up at each showing lets a language chosen in the meantime take effect.
void TitleNewsListUI::OnBeforeShown() {
    for (auto& [text, key] : labels) hud::SetText(text.get(), hud::Localized(key));
    OfferScriptButtons();
}

void TitleNewsListUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

// The list can be destroyed without being hidden first, so the script buttons are withdrawn here
// too. Both interfaces set by the builder are cleared, so that Screens keeps no pointer to a dead
// screen.
void TitleNewsListUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<ITitleNewsListUI>(this);
    Screens::Clear<INewsMessageMaker>(this);
}

void TitleNewsListUI::OfferScriptButtons() {
    if (engine::Service<ScriptButtons>::Find() == nullptr) return;  // no script plays
    // Clears the previous set first. After a rebuild from five rows to three, "title_news_row_3"
    // and "title_news_row_4" would otherwise stay on offer.
    ScriptButtons::WithdrawIfPlaying(this);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (TitleNewsRowUI* row = rows[i].get())
            ScriptButtons::OfferIfPlaying(
                "title_news_row_" + std::to_string(i),
                [weak = engine::WeakRef<TitleNewsRowUI>(row)] {
                    // A rebuild may have destroyed the row since the offer; the weak reference
                    // then gives null and the press does nothing.
                    if (TitleNewsRowUI* r = weak.get()) PressIfShown(r->button);
                },
                this);
    ScriptButtons::OfferIfPlaying(
        "title_news_close", [this] { PressIfShown(closeButton); }, this);
}

TitleNewsListUI* BuildTitleNewsListUI(OverlayStackUI* stack) {
    if (!stack) return nullptr;
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kNewsList, stack->transform());
    // Every name asked for below has to stand in kNewsList, as the results are used without a null
    // check.
    const auto object = [&](std::string_view name) { return objects.at(name); };
    const auto text = [&](std::string_view name) {
        return object(name)->GetComponent<engine::Text>();
    };
    engine::GameObject* root = object("TitleNewsListUI");
    // The shade spans the full 720 by 1280, so taking touches here keeps them from what lies
    // beneath the list.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kNewsListSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* screen = root->AddComponent<TitleNewsListUI>();
    screen->content = object("TitleNewsListContent")->transform();
    screen->scrollContent = object("TitleNewsListScroll");
    screen->noItemContent = object("TitleNewsListEmpty");
    screen->closeButton = MakeImageButton(object("TitleNewsListClose"));
    screen->closeButton->onClick.AddListener([screen] { screen->Hide(); });
    text("TitleNewsListHeader")->SetAlignment(engine::TextAnchor::MiddleCenter);
    text("TitleNewsListHeader")->SetFontSize(34);
    text("TitleNewsListEmpty")->SetAlignment(engine::TextAnchor::MiddleCenter);
    text("TitleNewsListCloseText")->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Only the key is stored now; the wording is set in OnBeforeShown.
    screen->labels.emplace_back(text("TitleNewsListHeader"), "title-news-header");
    screen->labels.emplace_back(text("TitleNewsListEmpty"), "title-news-empty");
    screen->labels.emplace_back(text("TitleNewsListCloseText"), "title-news-close");
    screen->OverlayUI::Setup(stack);
    // One object serves both interfaces. OnDestroy has to clear the same two.
    Screens::Set<ITitleNewsListUI>(screen);
    Screens::Set<INewsMessageMaker>(screen);
    root->SetActive(false);
    return screen;
}

// A stack made here is stored in the hud, so a second call finds it and adds no other.
TitleNewsListUI* BuildTitleNewsListUI(HudRoot& hud) {
    if (!hud.overlayStackUI) {
        auto* go = engine::GameObject::Create("OverlayStack", hud.transform());
        hud::AnchoredRect(go, {0.5f, 0.5f}, {0, 0}, {720, 1280});
        hud.overlayStackUI = go->AddComponent<OverlayStackUI>();
    }
    return BuildTitleNewsListUI(hud.overlayStackUI);
}

}  // namespace solvane
