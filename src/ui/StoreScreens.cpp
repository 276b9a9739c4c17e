/*
 * Shows the test store's purchase sheet and the test ad, each through its own
 * `FullScreenSheetView` that is built once and refilled for each use. `StoreScreens` plugs the two
 * into the managers; a purchase or an ad then opens its view, and a button press travels through
 * the view's `presses_` to `Choose` or `End`, which hide the view and deliver the answer. An
 * answer still owed at destruction is given as a cancel or an unearned ad.
 */
#include "ui/StoreScreens.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "app/GameDisplay.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "ui/HudCommon.h"
#include "ui/HudRoot.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

// Fixed capacity of a sheet: `Show` leaves out lines and buttons beyond these counts, and the
// store sheet already uses all four buttons.
constexpr int kLines = 3;
constexpr int kButtons = 4;
constexpr engine::Vector2 kScreen{720, 1280};
constexpr engine::Vector2 kButtonSize{400, 80};
constexpr engine::Color kSheet{0.07f, 0.08f, 0.11f, 1};
constexpr engine::Color kButton{0.2f, 0.42f, 0.8f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kTitle{1, 0.85f, 0.4f, 1};
// The platform's sheets lie over everything the game draws, its own panels included.
constexpr int kSortingOrder = 120;

engine::Text* AddText(engine::GameObject* go, float size, engine::Color colour) {
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(colour);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace

FullScreenSheetView::~FullScreenSheetView() {
    ScriptButtons::WithdrawIfPlaying(this);
    // Its buttons call back into this view.
    if (engine::GameObject* sheet = sheet_.get()) engine::Object::Destroy(sheet);
}

// Creates the sheet on first use, and again if its object has been destroyed, since the weak
// reference is then empty. False means nothing was made, and a later `Show` tries again.
bool FullScreenSheetView::Build() {
    if (sheet_.get()) return true;
    if (!GameDisplay::windowShown() || !HudRoot::Exists()) return false;
    HudRoot* root = HudRoot::Instance();
    auto* sheet = engine::GameObject::Create(name_ + "Sheet", root->transform());
    hud::AnchoredRect(sheet, {0.5f, 0.5f}, {0, 0}, kScreen);
    auto* canvas = sheet->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);
    // Opaque and taking every tap: nothing of the game is reached while it shows.
    auto* background = sheet->AddComponent<engine::Image>();
    background->SetColor(kSheet);
    background->SetRaycastTarget(true);
    auto* title = engine::GameObject::Create(name_ + "Title", sheet->transform());
    hud::AnchoredRect(title, {0.5f, 1}, {0, -200}, {640, 80});
    title_ = AddText(title, 52, kTitle);
    lines_.clear();
    for (int i = 0; i < kLines; ++i) {
        auto* line =
            engine::GameObject::Create(name_ + "Line" + std::to_string(i), sheet->transform());
        // Measured down from the top edge: lines at -340, -410 and -480, then the buttons from
        // -660 to -990 in steps of 110, which leaves 30 between buttons 80 high.
        hud::AnchoredRect(line, {0.5f, 1}, {0, -340.0f - 70.0f * static_cast<float>(i)}, {640, 60});
        lines_.emplace_back(AddText(line, 34, kWhite));
    }
    buttons_.clear();
    presses_.assign(kButtons, nullptr);
    for (int i = 0; i < kButtons; ++i) {
        auto* go =
            engine::GameObject::Create(name_ + "Button" + std::to_string(i), sheet->transform());
        hud::AnchoredRect(go, {0.5f, 1}, {0, -660.0f - 110.0f * static_cast<float>(i)},
                          kButtonSize);
        go->AddComponent<engine::Image>()->SetColor(kButton);
        auto* button = go->AddComponent<MyButton>();
        const auto at = static_cast<std::size_t>(i);
        // The listener keeps only the slot's index, so `Show` can rebind the button by changing
        // `presses_` and needs no second listener.
        button->onClick.AddListener([this, at] {
            // The press hides the sheet: run a copy.
            std::function<void()> press = at < presses_.size() ? presses_[at] : nullptr;
            if (press) press();
        });
        auto* label = engine::GameObject::Create(name_ + "Button" + std::to_string(i) + "Label",
                                                 go->transform());
        hud::AnchoredRect(label, {0.5f, 0.5f}, {0, 0}, {380, 70});
        AddText(label, 34, kWhite);
        buttons_.emplace_back(go);
    }
    sheet_ = sheet;
    sheet->SetActive(false);
    return true;
}

void FullScreenSheetView::Show(const std::string& titleKey, const std::vector<std::string>& lines,
                               std::vector<Button> buttons) {
    if (!Build()) return;
    hud::SetText(title_.get(), hud::Localized(titleKey));
    for (std::size_t i = 0; i < lines_.size(); ++i)
        hud::SetText(lines_[i].get(), i < lines.size() ? lines[i] : std::string());
    // Names offered for the previous content go first; otherwise a script could still press a
    // button that is no longer shown.
    ScriptButtons::WithdrawIfPlaying(this);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        engine::GameObject* go = buttons_[i].get();
        if (!go) continue;
        const bool used = i < buttons.size();
        go->SetActive(used);
        presses_[i] = used ? buttons[i].press : nullptr;
        if (!used) continue;
        if (auto* label = go->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>())
            label->SetText(hud::Localized(buttons[i].labelKey));
        if (!buttons[i].scriptName.empty())
            ScriptButtons::OfferIfPlaying(buttons[i].scriptName, buttons[i].press, this);
    }
    if (engine::GameObject* sheet = sheet_.get()) sheet->SetActive(true);
}

void FullScreenSheetView::Hide() {
    ScriptButtons::WithdrawIfPlaying(this);
    // Drops the callbacks and whatever they capture, so a late press on a hidden sheet finds
    // nothing to run.
    for (auto& press : presses_) press = nullptr;
    if (engine::GameObject* sheet = sheet_.get()) sheet->SetActive(false);
}

bool FullScreenSheetView::shown() const {
    const engine::GameObject* sheet = sheet_.get();
    return sheet && sheet->activeSelf();
}

// The members are still alive in the destructor's body, so `Choose` can use `view_` here.
StoreSheet::~StoreSheet() {
    // A purchase it still shows ends as if the player had cancelled it.
    if (answer_) Choose(platform::TestStore::AnswerKind::Cancel);
}

// The suffix is cut only when something stands before it: "gems.sale" looks up
// "store-product-gems", while ".sale" alone stays whole. Without a text the full id is returned,
// suffix included.
std::string StoreSheet::ProductName(const std::string& productId) {
    constexpr std::string_view kSale = ".sale";
    std::string id = productId;
    if (id.size() > kSale.size() && std::string_view(id).substr(id.size() - kSale.size()) == kSale)
        id.resize(id.size() - kSale.size());
    const std::string key = "store-product-" + id;
    return hud::HasLocalized(key) ? hud::Localized(key) : productId;
}

void StoreSheet::Open(const platform::StoreProduct& product,
                      std::function<void(platform::TestStore::PurchaseAnswer)> answer) {
    using Kind = platform::TestStore::AnswerKind;
    answer_ = std::move(answer);
    engine::Log::InfoF("StoreSheet: {} {}", product.id, product.localizedPriceString);
    view_.Show("store-sheet-title",
               {ProductName(product.id),
                hud::LocalizedFormat("store-sheet-price", {product.localizedPriceString})},
               {{"store-sheet-buy", "store_buy", [this] { Choose(Kind::Buy); }},
                {"store-sheet-later", "store_later", [this] { Choose(Kind::Later); }},
                {"store-sheet-cancel", "store_cancel", [this] { Choose(Kind::Cancel); }},
                {"store-sheet-decline", "store_decline", [this] { Choose(Kind::Decline); }}});
}

void StoreSheet::Close() {
    // Dropped without being called: closing from the store's side gives no answer.
    answer_ = nullptr;
    view_.Hide();
}

void StoreSheet::Choose(platform::TestStore::AnswerKind kind) {
    // The answer is taken out and the sheet hidden before the call, because the callback may open
    // the next purchase, which sets `answer_` and shows the sheet again. A second choice finds no
    // answer left to give.
    std::function<void(platform::TestStore::PurchaseAnswer)> answer = std::move(answer_);
    answer_ = nullptr;
    view_.Hide();
    platform::TestStore::PurchaseAnswer picked;
    picked.kind = kind;
    if (answer) answer(picked);
}

TestAdScreen::~TestAdScreen() {
    // An ad still playing ends closed, unearned.
    if (playing_ && !*playing_) *playing_ = false;
}

engine::Task<bool> TestAdScreen::Play() {
    // The answer outlives the screen: a screen destroyed mid-ad leaves "closed" in it.
    std::shared_ptr<std::optional<bool>> answer = std::make_shared<std::optional<bool>>();
    playing_ = answer;
    engine::Log::Info("TestAd: playing");
    std::vector<std::string> lines;
    const std::string body = hud::Localized("ad-test-body");
    // Splits the text at each line break; a break at the very end adds an empty last line, and an
    // empty text gives one empty line.
    for (std::size_t from = 0;;) {
        const std::size_t end = body.find('\n', from);
        lines.push_back(body.substr(from, end == std::string::npos ? end : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    view_.Show("ad-test-title", lines,
               {{"ad-test-reward", "ad_reward", [this] { End(true); }},
                {"ad-test-close", "ad_close", [this] { End(false); }}});
    while (!*answer) co_await engine::Tasks::Yield();
    co_return **answer;
}

void TestAdScreen::End(bool earned) {
    view_.Hide();
    // The first answer stands. `Play` polls the same shared value through its own reference, so
    // dropping this one does not lose the answer.
    if (playing_ && !*playing_) *playing_ = earned;
    playing_.reset();
    engine::Log::InfoF("TestAd: {}", earned ? "watched" : "closed");
}

StoreScreens::StoreScreens() {
    // These are raw pointers into this object, valid only while it lives, which is why `Uninstall`
    // must run before the members are destroyed.
    if (IAPManager* iap = Mgr::IAPOrNull()) iap->store.sheet = &sheet;
    if (AdsManager* ads = Mgr::AdsOrNull()) ads->generalRewardAdUnit.placeholder = &ad;
}

StoreScreens::~StoreScreens() {
    Uninstall();
}

void StoreScreens::Uninstall() {
    // Runs from both `OnDestroy` and the destructor, so it must bear repeating; comparing the
    // pointers also leaves in place a sheet or ad that someone else has installed since.
    IAPManager* iap = Mgr::IAPOrNull();
    if (iap && iap->store.sheet == &sheet) iap->store.sheet = nullptr;
    AdsManager* ads = Mgr::AdsOrNull();
    if (ads && ads->generalRewardAdUnit.placeholder == &ad)
        ads->generalRewardAdUnit.placeholder = nullptr;
}

void BuildStoreScreens() {
    if (!GameDisplay::windowShown()) return;
    engine::GameObject::Create("StoreScreens")->AddComponent<StoreScreens>();
}

}  // namespace solvane
