/*
 * Shows a news text in a popup whose height follows the length of the body. BuildNewsMessage
 * creates the objects from a table, wires them to the screen component and leaves them hidden; the
 * template runs it when an instance is made. Setup supplies the link action and UpdateUI the
 * texts, both meant to come before showing, since the links are collected from the body once the
 * popup is shown. While a script plays, links and the close button are also offered to it by name,
 * and withdrawn on hiding or destruction.
 */
#include "screens/news/NewsMessageUI.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ScriptButtons.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/HudHelpers.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

constexpr int kNewsMessageSortingOrder = 86;
// The body is 580 wide inside this 640, which leaves 30 on each side; change the two widths
// together.
constexpr float kNewsMessageWidth = 640;
// The area without the body: the header above it, the close button below it.
constexpr float kNewsHeightWithoutText = 260;
// Used by the table and again by UpdateUI, so that resizing the body changes its height and not
// its width.
constexpr float kNewsBodyWidth = 580;

// The colour of the root panel, which lies behind the message area and lets the screen below show
// through dimly.
constexpr engine::Color kMessageShade{0, 0, 0, 0.6f};
constexpr engine::Color kMessageBody{0.12f, 0.13f, 0.2f, 0.98f};
constexpr engine::Color kMessageWhite{1, 1, 1, 1};
constexpr engine::Color kMessageClose{0.4f, 0.4f, 0.45f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kNewsMessage = {
    // name                  parent             part      anchor        position    size          colour
    {"NewsMessageUI",        "",                P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280},  kMessageShade},
    {"NewsMessageArea",      "NewsMessageUI",   P::Panel, {0.5f, 0.5f}, {0, 0},     {kNewsMessageWidth, kNewsHeightWithoutText}, kMessageBody},
    {"NewsMessageHeader",    "NewsMessageArea", P::Text,  {0.5f, 1},    {0, -24},   {580, 60},    kMessageWhite},
    {"NewsMessageBody",      "NewsMessageArea", P::Text,  {0.5f, 1},    {0, -110},  {kNewsBodyWidth, 40}, kMessageWhite},
    {"NewsMessageClose",     "NewsMessageArea", P::Panel, {0.5f, 0},    {0, 30},    {240, 80},    kMessageClose},
    {"NewsMessageCloseText", "NewsMessageClose", P::Text, {0.5f, 0.5f}, {0, 0},     {230, 70},    kMessageWhite},
};
// clang-format on

engine::GameObject* BuildNewsMessage() {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kNewsMessage, nullptr);
    const auto object = [&](std::string_view name) { return objects.at(name); };
    const auto text = [&](std::string_view name) {
        return object(name)->GetComponent<engine::Text>();
    };
    engine::GameObject* root = object("NewsMessageUI");
    // The root takes presses as well, so those beside the message area stop at the shade instead
    // of reaching what lies below.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // The sorting order set next counts only for a canvas that overrides the sorting of its
    // parent.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kNewsMessageSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* screen = root->AddComponent<NewsMessageUI>();
    screen->areaRect = object("NewsMessageArea")->GetComponent<engine::RectTransform>();
    screen->headerTextUI = text("NewsMessageHeader");
    screen->headerTextUI->SetAlignment(engine::TextAnchor::MiddleCenter);
    screen->headerTextUI->SetFontSize(32);
    screen->bodyTextUI = text("NewsMessageBody");
    screen->bodyTextUI->SetAlignment(engine::TextAnchor::UpperLeft);
    screen->bodyTextUI->SetEnableWordWrapping(true);
    screen->bodyTextUI->SetSupportRichText(true);
    screen->bodyTextUI->SetFontSize(26);
    // The body must receive presses itself, because the HyperlinkUI that handles its links is
    // added to this same object.
    screen->bodyTextUI->SetRaycastTarget(true);
    screen->hyperlinkUI = object("NewsMessageBody")->AddComponent<HyperlinkUI>();
    screen->heightWithoutText = kNewsHeightWithoutText;
    auto* close = object("NewsMessageClose");
    close->GetComponent<engine::Image>()->SetRaycastTarget(true);
    screen->closeButton = close->AddComponent<MyButton>();
    screen->closeButton->SetTargetGraphic(close->GetComponent<engine::Image>());
    // The listener holds a plain pointer to the screen. The button is a descendant of the screen's
    // object, so it belongs to the same popup.
    screen->closeButton->onClick.AddListener([screen] { screen->Hide(); });
    text("NewsMessageCloseText")->SetAlignment(engine::TextAnchor::MiddleCenter);
    hud::SetText(text("NewsMessageCloseText"), hud::Localized("title-news-close"));
    // Hidden only after everything is wired, so the popup first appears when it is shown on
    // purpose.
    root->SetActive(false);
    return root;
}

}  // namespace

// The action is kept as well as given to the hyperlinks, because the script buttons read
// onClickLink_ at the moment of the press. A later Setup therefore also applies to buttons already
// offered.
void NewsMessageUI::Setup(std::function<void(const std::string&)> onClickLink) {
    onClickLink_ = std::move(onClickLink);
    if (hyperlinkUI) hyperlinkUI->SetCallBack(onClickLink_);
}

void NewsMessageUI::UpdateUI(const TarvoTitleNews& news) {
    UpdateUI(news.title, news.body);
}

// The texts go in first, since the preferred height is measured from the new body. A body 400 high
// gets a rect of 580 by 400, and the area becomes 400 + 260 = 660 high with its width unchanged.
// Without an area the texts are still set and only the resizing is left out.
void NewsMessageUI::UpdateUI(const std::string& header, const std::string& body) {
    hud::SetText(headerTextUI, header);
    hud::SetText(bodyTextUI, body);
    if (!areaRect || !bodyTextUI) return;
    const float bodyHeight = bodyTextUI->preferredHeight();
    if (auto* bodyRect = bodyTextUI->GetComponent<engine::RectTransform>())
        bodyRect->SetSizeDelta({kNewsBodyWidth, bodyHeight});
    areaRect->SetSizeDelta({areaRect->sizeDelta().x, bodyHeight + heightWithoutText});
}

void NewsMessageUI::OnAfterShown() {
    OfferScriptButtons();
}

void NewsMessageUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

// The offered actions capture this object, so they must also go when it is destroyed without
// having been hidden first.
void NewsMessageUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void NewsMessageUI::OfferScriptButtons() {
    if (engine::Service<ScriptButtons>::Find() == nullptr) return;  // no script plays
    // Earlier offers are dropped first, so showing the popup again with another text leaves no
    // links of the old one behind.
    ScriptButtons::WithdrawIfPlaying(this);
    // Each link is offered under its id: a link "shop" becomes "news_link_shop". The id is copied
    // into the action, which therefore does not depend on the text's link list staying unchanged.
    if (bodyTextUI)
        for (const auto& link : bodyTextUI->linkInfo())
            ScriptButtons::OfferIfPlaying(
                "news_link_" + link.id,
                [this, id = link.id] {
                    if (onClickLink_) onClickLink_(id);
                },
                this);
    // The script's close goes through the real button, so it runs the same listener as a player's
    // press.
    ScriptButtons::OfferIfPlaying(
        "news_message_close", [this] { PressIfShown(closeButton); }, this);
}

engine::Template NewsMessageTemplate() {
    return engine::Template("NewsMessageUI", [] { return BuildNewsMessage(); });
}

}  // namespace solvane
