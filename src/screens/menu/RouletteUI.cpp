/*
 * Builds the roulette screen from a layout table, makes one row per prize by copying a hidden
 * template, and moves a highlight over the rows by index. UpdateUI fills `list`, and Roulette and
 * BlinkAsync then find their rows in it, so the rows must be made before the wheel runs. Setup
 * puts the flow's callback on the stop button, and a finger, a script or the unwatched timer all
 * reach it through that button. Showing the screen offers the button and starts the timer; hiding
 * or destroying it takes both back.
 */
#include "screens/menu/RouletteUI.h"

#include <string>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RewardBase.h"
#include "masterdata/SampleTables.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

namespace rp = result_parts;
using P = SoldierScreenPart;

constexpr int kRouletteSortingOrder = 84;
// Rows are 136 high, so a pitch of 150 leaves a gap of 14 between them.
constexpr float kRoulettePitch = 150;
constexpr engine::Vector2 kRouletteRowSize{560, 136};
constexpr float kRouletteIconSize = 120;
constexpr float kRouletteIconButtonScale = 0.7f;
constexpr engine::Color kRouletteRowBack{0.22f, 0.25f, 0.36f, 1};
constexpr engine::Color kRouletteHighlight{1, 1, 1, 0.85f};
constexpr engine::Color kRouletteStop{0.8f, 0.25f, 0.25f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kRouletteLayout = {
    // name                parent          part      anchor        position    size         colour
    {"RouletteUI",         "",             P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, rp::kShade},
    {"RouletteArea",       "RouletteUI",   P::Panel, {0.5f, 0.5f}, {0, 0},     {640, 1000}, rp::kBody},
    {"RouletteTitle",      "RouletteArea", P::Text,  {0.5f, 1},    {0, -24},   {600, 60},   rp::kWhite},
    {"RouletteList",       "RouletteArea", P::Group, {0.5f, 1},    {0, -110},  {580, 720},  rp::kClear},
    {"RouletteStop",       "RouletteArea", P::Panel, {0.5f, 0},    {0, 40},    {260, 90},   kRouletteStop},
    {"RouletteStopText",   "RouletteStop", P::Text,  {0.5f, 0.5f}, {0, 0},     {250, 80},   rp::kWhite},
};
// clang-format on

RouletteListUI* BuildRouletteRow() {
    // The row is anchored to the top centre of its parent, which is why UpdateUI gives later rows
    // a negative y.
    auto* go = engine::GameObject::Create("RouletteRow");
    hud::AnchoredRect(go, {0.5f, 1}, {0, 0}, kRouletteRowSize);
    go->AddComponent<engine::Image>()->SetColor(kRouletteRowBack);
    auto* row = go->AddComponent<RouletteListUI>();
    // The highlight is as large as the row and is made before the icon and the label so that it
    // lies behind them. It takes no taps and starts switched off.
    auto* white = engine::GameObject::Create("RouletteRowHighlight", go->transform());
    hud::AnchoredRect(white, {0.5f, 0.5f}, {0, 0}, kRouletteRowSize);
    row->whiteBgImg = white->AddComponent<engine::Image>();
    row->whiteBgImg->SetColor(kRouletteHighlight);
    row->whiteBgImg->SetRaycastTarget(false);
    row->whiteBgImg->SetEnabled(false);
    auto* slot = engine::GameObject::Create("RouletteRowIcon", go->transform());
    hud::AnchoredRect(slot, {0, 0.5f}, {20, 0}, {kRouletteIconSize, kRouletteIconSize});
    row->itemIconUI = engine::Object::Instantiate<ItemIconUI>(ItemIconTemplate(kRouletteIconSize),
                                                              slot->transform());
    auto* label = engine::GameObject::Create("RouletteRowText", go->transform());
    hud::AnchoredRect(label, {0, 0.5f}, {160, 0}, {380, 80});
    row->itemText = label->AddComponent<engine::Text>();
    row->itemText->SetFontSize(30);
    row->itemText->SetColor(rp::kWhite);
    row->itemText->SetAlignment(engine::TextAnchor::MiddleLeft);
    row->itemText->SetRaycastTarget(false);
    return row;
}

const engine::Template& RouletteRowTemplate() {
    // A static local is built on the first call, and later calls return the same template.
    static const engine::Template kTemplate("RouletteRow",
                                            [] { return BuildRouletteRow()->gameObject(); });
    return kTemplate;
}

}  // namespace

// --- one prize ---

void RouletteListUI::UpdateUI(const RewardBase* reward, const std::string& itemValue) {
    // Without a reward the text stays as it was, but the icon is still set up and the row still
    // shown, so the prize keeps its place in the column.
    if (reward)
        hud::SetText(itemText, hud::Localized(reward->nameKey()) + " " +
                                   hud::LocalizedFormat("unit-item", {itemValue}));
    if (itemIconUI) {
        itemIconUI->Setup(reward, std::string(), false, false, false);
        if (itemIconUI->myButton)
            itemIconUI->myButton->transform()->SetLocalScale(
                {kRouletteIconButtonScale, kRouletteIconButtonScale, kRouletteIconButtonScale});
    }
    // The template is kept inactive, so a copy is switched on here once it is filled.
    gameObject()->SetActive(true);
}

// Only the image component is switched, so the row's icon and text are unaffected.
void RouletteListUI::ShowWhiteImg() {
    if (whiteBgImg) whiteBgImg->SetEnabled(true);
}

void RouletteListUI::HideWhiteImg() {
    if (whiteBgImg) whiteBgImg->SetEnabled(false);
}

bool RouletteListUI::highlighted() const {
    return whiteBgImg && whiteBgImg->enabled();
}

// --- the screen ---

RouletteUI::~RouletteUI() {
    Screens::Clear<IRouletteUI>(this);
}

void RouletteUI::Setup(std::function<void()> tapRoulette) {
    // Without a stop button the callback is dropped. Otherwise the old listeners go first, so
    // calling Setup again leaves one callback per tap.
    if (!stopBtn) return;
    stopBtn->onClick.RemoveAllListeners();
    stopBtn->onClick.AddListener([tap = std::move(tapRoulette)] {
        // Calling an empty std::function throws, hence the test.
        if (tap) tap();
    });
}

void RouletteUI::UpdateUI(const std::vector<const RouletteSampleMaster*>& rows,
                          const std::function<BigInteger(const RouletteSampleMaster&)>& calcValue) {
    // The children are gathered before any is destroyed, so the child list is not walked while it
    // may change. The template also lives under listPlace and must be spared, as the new rows are
    // copied from it.
    if (listPlace) {
        std::vector<engine::GameObject*> earlier;
        for (engine::Transform* child : listPlace->children())
            if (!listUI || child != listUI->transform()) earlier.push_back(child->gameObject());
        for (engine::GameObject* child : earlier) engine::Object::Destroy(child);
    }
    list.clear();
    const MasterManager* master = Mgr::MasterOrNull();
    std::string line = "RouletteUI:";
    for (const RouletteSampleMaster* prize : rows) {
        // A null entry gets no row, so the indices used by Roulette count the rows made, not the
        // entries passed in.
        if (!prize || !listUI) continue;
        const RewardBase* reward = master ? master->FindRewardById(prize->rewardId) : nullptr;
        // An unknown reward is only logged; its row is still made, so the rows after it keep their
        // indices.
        if (!reward) engine::Log::WarningF("RouletteUI: no reward {}", prize->rewardId);
        RouletteListUI* row = engine::Object::Instantiate<RouletteListUI>(listUI, listPlace);
        if (!row) continue;
        // The amount from calcValue wins; the table's own value is used only when no function is
        // given.
        const std::string amount =
            calcValue ? calcValue(*prize).ToReadableString() : std::to_string(prize->value);
        // The row is not in `list` yet, so the size is its index: the rows stand at 0, -150, -300
        // and so on.
        if (auto* rect = row->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, -static_cast<float>(list.size()) * kRoulettePitch});
        row->UpdateUI(reward, amount);
        row->HideWhiteImg();
        list.emplace_back(row);
        line += (list.size() == 1 ? " " : ", ") + std::to_string(prize->rewardId) + " x " + amount;
    }
    engine::Log::Info(line);
}

// Gives null for an index out of range and for a row that has since been destroyed, as `list`
// holds weak references.
RouletteListUI* RouletteUI::Row(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

// Clears only the row before `index`, so the caller must step one row at a time: going from 1
// straight to 3 would leave row 1 lit. With five rows, index 0 clears row 4. With a single row
// both are row 0, and hiding before showing keeps it lit.
void RouletteUI::Roulette(int index) {
    if (list.empty()) return;
    const int before = index == 0 ? static_cast<int>(list.size()) - 1 : index - 1;
    if (RouletteListUI* row = Row(before)) row->HideWhiteImg();
    if (RouletteListUI* row = Row(index)) row->ShowWhiteImg();
}

// Turns the row off after 250 ms and on again after another 250 ms, so it ends lit. The screen may
// be destroyed during either wait, so it is held weakly, and the row is looked up again each time
// because UpdateUI may have replaced the list.
engine::Task<> RouletteUI::BlinkAsync(int index) {
    engine::WeakRef<RouletteUI> self = this;
    auto first = engine::Tasks::Delay(kBlinkMillisecs);
    co_await first;
    if (RouletteUI* ui = self.get())
        if (RouletteListUI* row = ui->Row(index)) row->HideWhiteImg();
    auto second = engine::Tasks::Delay(kBlinkMillisecs);
    co_await second;
    if (RouletteUI* ui = self.get())
        if (RouletteListUI* row = ui->Row(index)) row->ShowWhiteImg();
}

void RouletteUI::OnBeforeShown() {
    for (auto& [text, key] : labels) hud::SetText(text.get(), hud::Localized(key));
    // Withdrawing first keeps a repeated show from leaving two offers. The offered action holds a
    // plain `this`, so OnHidden and OnDestroy must withdraw it.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "roulette_stop", [this] { PressIfShown(stopBtn); }, this);
    // A script need not press stop either: the wheel stops by itself unless a player watches.
    if (answerWhenNobodyCan) {
        // These callbacks run later, perhaps after the screen is gone, so they hold it weakly; a
        // destroyed or hidden screen counts as no longer spinning.
        engine::WeakRef<RouletteUI> self = this;
        const std::function<bool()> spinning = [self] {
            RouletteUI* ui = self.get();
            return ui && ui->IsShown();
        };
        const std::function<void()> stop = [self] {
            if (RouletteUI* ui = self.get()) PressIfShown(ui->stopBtn);
        };
        unwatched_.Start(spinning, stop, false);
    }
}

void RouletteUI::OnHidden() {
    unwatched_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

void RouletteUI::OnDestroy() {
    // Repeats the steps of OnHidden for a screen that is destroyed while still shown.
    unwatched_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IRouletteUI>(this);
}

RouletteUI* BuildRouletteUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kRouletteLayout, parent);
    engine::GameObject* root = rp::Object(objects, "RouletteUI");
    // The shade behind the window takes taps, so they do not reach what lies below it.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kRouletteSortingOrder);
    auto* screen = root->AddComponent<RouletteUI>();
    screen->listPlace = rp::Object(objects, "RouletteList")->transform();
    // The template is a real row under listPlace, switched off so that only its copies are seen.
    screen->listUI =
        engine::Object::Instantiate<RouletteListUI>(RouletteRowTemplate(), screen->listPlace);
    screen->listUI->gameObject()->SetActive(false);
    screen->stopBtn = rp::Button(objects, "RouletteStop");
    // Only the text and its key are stored here; OnBeforeShown looks the words up at each show.
    screen->labels.emplace_back(rp::CentredText(objects, "RouletteTitle"), "roulette-title");
    screen->labels.emplace_back(rp::CentredText(objects, "RouletteStopText"), "roulette-stop");
    // The base must be named: RouletteUI's own Setup hides it, and a plain Setup(nullptr) would
    // replace the stop button's callback with an empty one.
    screen->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    Screens::Set<IRouletteUI>(screen);
    return screen;
}

}  // namespace solvane
