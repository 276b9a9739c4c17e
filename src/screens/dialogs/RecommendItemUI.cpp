/*
 * Fills a popup with one card per recommended shop entry, shows it under a header and a reason
 * text, and closes it once no card is left on offer. Setup stores the entries and builds the cards
 * as two lists matched by index, and UpdateTime walks both to hide, show or relabel each card
 * against the server clock. BuildRecommendItemUI creates the popup inactive and registers it as
 * the IRecommendItemUI screen, so Setup and UpdateRecommendType should run before ShowAsync. While
 * it is open, the popup offers its close button to scripts, and it withdraws that offer on hiding
 * and on destruction.
 */
#include "screens/dialogs/RecommendItemUI.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/GameDisplay.h"
#include "app/UIManager.h"
#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/CryptoInt.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/MasterText.h"
#include "masterdata/ShopTable.h"
#include "save/PlayData.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/menu/ShopRows.h"
#include "server/ServerManager.h"
#include "server/TitleData.h"
#include "shop/ShopMenuRules.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

// Above the reward popup a purchase may bring, below the detail popups a pack card opens.
constexpr int kRecommendSortingOrder = 110;
// Three pack cards fit the body under the header and the reason.
constexpr float kRecommendBodyWidth = 700;
constexpr float kRecommendBodyHeight = 1000;
// With the list's spacing of 8, three cards share 760 - 2 x 8 = 744, which leaves 248 in height
// for each.
constexpr float kRecommendListHeight = 760;
constexpr engine::Color kRecommendShade{0, 0, 0, 0.6f};
constexpr engine::Color kRecommendBody{0.12f, 0.13f, 0.2f, 0.98f};
constexpr engine::Color kRecommendHeaderBand{0.55f, 0.2f, 0.3f, 1};
constexpr engine::Color kRecommendWhite{1, 1, 1, 1};
constexpr engine::Color kRecommendClose{0.4f, 0.4f, 0.45f, 1};

engine::GameObject* RecommendPart(const std::string& name, engine::Transform* parent,
                                  engine::Vector2 anchor, engine::Vector2 at,
                                  engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, size);
    return go;
}

// Anchored to the parent's top centre, so a negative y moves the text down from the top edge. It
// is no raycast target: a touch on the close caption goes to the button image behind it.
engine::Text* RecommendText(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                            engine::Vector2 size, float fontSize) {
    auto* text = RecommendPart(name, parent, {0.5f, 1}, at, size)->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(kRecommendWhite);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

// The day's stored end of a limited pack; none stored reads as long over.
DateTime LimitedPackEnd(int32_t shopId) {
    const PlayData* play = hud::CurrentPlay();
    if (!play) return DateTime::MinValue;
    // The map's keys are CryptoInt, so the plain shop id is wrapped before the lookup.
    const auto it = play->limitedPackDate.find(CryptoInt(shopId));
    return it == play->limitedPackDate.end() ? DateTime::MinValue : it->second;
}

}  // namespace

RecommendItemUI::~RecommendItemUI() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IRecommendItemUI>(this);
}

// Replaces the whole content on each call. Afterwards rows has exactly one slot per entry, in the
// same order, and a slot may be null; UpdateTime relies on this pairing.
void RecommendItemUI::Setup(const std::vector<RecommendedData>& recommendList,
                            std::function<void(const ShopMaster*)> onPressed) {
    recommendedList = recommendList;
    if (content)
        for (engine::Transform* child : content->children())
            engine::Object::Destroy(child->gameObject());
    // The old cards go at the frame's end; nothing reaches them after this.
    rows.clear();
    UIManager* ui = Mgr::UIOrNull();
    ShopRowUICreator* creator = ui ? ui->shopUICreator : nullptr;
    if (!creator) {
        if (!recommendedList.empty())
            engine::Log::Error("RecommendItemUI: no shop row creator, the cards are not made");
        // Null slots keep the lists paired. Three entries give three nulls, which the other
        // methods skip; UpdateTime then counts no shown card and closes the popup if it is open.
        rows.assign(recommendedList.size(), nullptr);
        return;
    }
    // All cards get the same handler, so it is moved once into a local and passed to each of them.
    const ShopRowUICreator::OnPressed pressed = std::move(onPressed);
    for (const RecommendedData& data : recommendedList)
        rows.push_back(creator->CreateCardUI(data, content, pressed));
}

// Call this before showing: ShowAsync and OnBeforeShown read the header back from the text for
// their log lines.
void RecommendItemUI::UpdateRecommendType(RecommendType recommendType) {
    hud::SetText(headerTextUI, RecommendTypeExtensions::GetHeaderText(recommendType));
    hud::SetText(recommendTextUI,
                 MasterText::Get(RecommendTypeExtensions::ToLocalKey(recommendType), ""));
}

void RecommendItemUI::UpdateIAPPrice() {
    for (ShopCardRowUI* card : rows)
        if (card) card->UpdateIAPPrice();
}

// When the script service exists, it alone decides and the window state is not looked at. The name
// must stay equal to the one offered in OnAfterShown, or scripted runs would skip the popup or
// wait on it.
bool RecommendItemUI::SomeoneCanAnswer() {
    if (engine::Service<ScriptButtons>::Find())
        return ScriptButtons::ScriptWillPress({"recommend_close"});
    return GameDisplay::windowShown();
}

// Gives false at once, without opening, when nobody could close the popup, since the caller would
// otherwise wait for ever. True means it was shown and has closed; it does not tell whether
// anything was bought.
engine::Task<bool> RecommendItemUI::ShowAsync() {
    const std::string header = headerTextUI ? headerTextUI->text() : std::string();
    if (!SomeoneCanAnswer()) {
        engine::Log::InfoF("RecommendItemUI: {} with {} entries, nobody to answer it", header,
                           recommendedList.size());
        co_return false;
    }
    auto closed = OverlayUI::ShowAsync();
    co_await closed;
    co_return true;
}

void RecommendItemUI::UpdateTime() {
    ServerManager* server = Mgr::ServerOrNull();
    // Without a fetched server time no entry can be judged, so the cards stay as they are. The
    // IsShown check also keeps a hidden popup from being closed again below.
    if (!server || !server->hasServerTimeFetched() || !IsShown()) return;
    const DateTime now = server->serverTimeNow();
    int shownCount = 0;
    const std::size_t n = std::min(recommendedList.size(), rows.size());
    for (std::size_t i = 0; i < n; ++i) {
        const RecommendedData& data = recommendedList[i];
        ShopCardRowUI* card = rows[i];
        if (!card || !data.master) continue;
        // The limited type is tested first, so such a pack follows the end date in the player's
        // save even if it also carries server data.
        if (data.master->limitedPackType != LimitedPackType::None) {
            const DateTime end = LimitedPackEnd(data.master->shopId);
            if (shop::IsLimitedPackOver(end, now)) {
                card->SetShown(false);
                continue;
            }
            card->SetShown(true);
            card->SetLimitedTextShown(true);
            card->SetLimitedText(end, now);
        } else if (data.HasServerData()) {
            // Judged afresh on each call, so a card hidden outside its publishing period comes
            // back once the period includes the current time.
            if (!data.serverData->IsPublishing(now)) {
                card->SetShown(false);
                continue;
            }
            card->SetShown(true);
            if (data.serverData->HasEndDate()) {
                card->SetLimitedTextShown(true);
                card->SetLimitedText(data.serverData->EndDateTime(), now);
            }
        } else {
            card->SetLimitedTextShown(false);
        }
        // An entry without a time limit counts while its card is shown. With one expired pack, one
        // unpublished entry and one unlimited entry the count is 1 and the popup stays; without
        // the last it is 0. An empty list also gives 0.
        if (card->IsShown()) ++shownCount;
    }
    if (shownCount == 0) {
        engine::Log::Info("RecommendItemUI: no entry is on offer any more, closed");
        Hide();
    }
}

void RecommendItemUI::OnBeforeShown() {
    engine::Log::InfoF("RecommendItemUI: {} with {} entries",
                       headerTextUI ? headerTextUI->text() : std::string(), recommendedList.size());
    hud::SetText(closeText, hud::Localized("btn-close"));
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE("se/special_powerup");
}

void RecommendItemUI::OnAfterShown() {
    for (ShopCardRowUI* card : rows)
        if (card) card->AdjustRecommendBadge();
    // Withdrawing first keeps repeated showings from piling up offers. The offered handler holds a
    // bare this, which is why hiding, OnDestroy and the destructor each withdraw it too.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "recommend_close", [this] { result_parts::Press(closeButton); }, this);
}

void RecommendItemUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void RecommendItemUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IRecommendItemUI>(this);
}

RecommendItemUI* BuildRecommendItemUI(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("RecommendItemUI", parent);
    auto* rect = root->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no size delta stretch the root, and so its shade, over the
    // whole parent.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    // The shade takes the touches meant for what lies beneath.
    root->AddComponent<engine::Image>()->SetColor(kRecommendShade);
    result_parts::OwnLayer(root, kRecommendSortingOrder);
    auto* popup = root->AddComponent<RecommendItemUI>();
    auto* body = RecommendPart("RecommendBody", root->transform(), {0.5f, 0.5f}, {0, 0},
                               {kRecommendBodyWidth, kRecommendBodyHeight});
    body->AddComponent<engine::Image>()->SetColor(kRecommendBody);
    engine::Transform* bodyT = body->transform();
    auto* band =
        RecommendPart("RecommendHeaderBand", bodyT, {0.5f, 1}, {0, 0}, {kRecommendBodyWidth, 80});
    band->AddComponent<engine::Image>()->SetColor(kRecommendHeaderBand);
    popup->headerTextUI = RecommendText("RecommendHeader", bodyT, {0, -10}, {660, 60}, 36);
    popup->recommendTextUI = RecommendText("RecommendText", bodyT, {0, -90}, {660, 70}, 24);
    auto* list = RecommendPart("RecommendCards", bodyT, {0.5f, 1}, {0, -170},
                               {kRecommendBodyWidth - 10, kRecommendListHeight});
    auto* layout = list->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(8);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // With control and expansion off, the cards keep their own sizes and are only stacked from the
    // top centre.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    popup->content = list->transform();
    auto* close = RecommendPart("RecommendClose", bodyT, {0.5f, 0}, {0, 20}, {260, 60});
    close->AddComponent<engine::Image>()->SetColor(kRecommendClose);
    popup->closeButton = MakeImageButton(close);
    popup->closeText =
        RecommendText("RecommendCloseText", close->transform(), {0, -5}, {250, 50}, 28);
    // The listener holds a weak reference, so a press after the popup is gone does nothing.
    engine::WeakRef<RecommendItemUI> self = popup;
    popup->closeButton->onClick.AddListener([self] {
        if (RecommendItemUI* ui = self.get()) ui->Hide();
    });
    popup->canBack = true;
    // Qualified because the class's own Setup hides the base one of the same name.
    popup->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    // A screen of another kind registered before (a test's fake) keeps its slot.
    Screens::SetUnlessFaked<IRecommendItemUI>(popup);
    return popup;
}

}  // namespace solvane
