/*
 * Shows the gifts waiting for the player as a scrolling list, or a line of text when there are
 * none. The box's UpdateUI throws away the old rows and makes one per gift from a hidden template
 * row, handing each the box's OnRecieve, so that callback must be set before the box is filled. A
 * press passes the gift and its row to the callback, and CheckRestGift takes that same row out
 * again and closes the gap. The script buttons are numbered by row, so they are offered anew
 * whenever the rows change while the box shows.
 */
#include "screens/menu/GiftBoxUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/ResourceManager.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RewardBase.h"
#include "masterdata/ShopTable.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

namespace rp = result_parts;
using P = SoldierScreenPart;

constexpr int kGiftBoxSortingOrder = 84;
// Row height 140 plus a gap of 10. Row i sits at -150 * i, and the content is 150 high per gift:
// three gifts lie at 0, -150 and -300 in a content of 450. Five gifts (750) fit the scroll area of
// 800, and a sixth (900) makes it scroll. Changing the row's height means changing this too.
constexpr float kGiftRowPitch = 150;
constexpr engine::Vector2 kGiftRowSize{620, 140};
constexpr float kGiftIconSize = 110;
constexpr engine::Color kGiftRowBack{0.22f, 0.25f, 0.36f, 1};
constexpr engine::Color kGiftLimit{1, 0.75f, 0.45f, 1};
constexpr engine::Color kGiftFrame{0.85f, 0.8f, 0.6f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kGiftBoxLayout = {
    // name               parent          part      anchor        position    size         colour
    {"GiftBoxUI",         "",             P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, rp::kShade},
    {"GiftBoxArea",       "GiftBoxUI",    P::Panel, {0.5f, 0.5f}, {0, 0},     {680, 1060}, rp::kBody},
    {"GiftBoxTitle",      "GiftBoxArea",  P::Text,  {0.5f, 1},    {0, -24},   {600, 60},   rp::kWhite},
    {"GiftBoxScroll",     "GiftBoxArea",  P::Group, {0.5f, 1},    {0, -110},  {640, 800},  rp::kClear},
    {"GiftBoxContent",    "GiftBoxScroll", P::Group, {0.5f, 1},   {0, 0},     {640, 800},  rp::kClear},
    {"GiftBoxEmpty",      "GiftBoxArea",  P::Text,  {0.5f, 0.5f}, {0, 40},    {600, 80},   rp::kWhite},
    {"GiftBoxClose",      "GiftBoxArea",  P::Panel, {0.5f, 0},    {0, 40},    {240, 80},   rp::kGrey},
    {"GiftBoxCloseText",  "GiftBoxClose", P::Text,  {0.5f, 0.5f}, {0, 0},     {230, 70},   rp::kWhite},
};
// clang-format on

engine::Text* GiftText(engine::Transform* parent, const char* name, engine::Vector2 at,
                       engine::Vector2 size, float fontSize, engine::Color colour) {
    auto* go = engine::GameObject::Create(name, parent);
    // Positions count from the row's top left corner, so y is negative going down.
    hud::AnchoredRect(go, {0, 1}, at, size);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(colour);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    text->SetRaycastTarget(false);
    return text;
}

// Builds the widgets of a row without any gift. Two icons share the same place on the left: an
// item icon for rewards and a framed picture for shop entries. UpdateUI shows the one that suits
// the gift and hides the other, so the frame starts hidden.
GiftRowUI* BuildGiftRow() {
    auto* go = engine::GameObject::Create("GiftRow");
    hud::AnchoredRect(go, {0.5f, 1}, {0, 0}, kGiftRowSize);
    go->AddComponent<engine::Image>()->SetColor(kGiftRowBack);
    auto* row = go->AddComponent<GiftRowUI>();
    engine::Transform* at = go->transform();

    auto* slot = engine::GameObject::Create("GiftRowIcon", at);
    hud::AnchoredRect(slot, {0, 0.5f}, {15, 0}, {kGiftIconSize, kGiftIconSize});
    row->itemIcon =
        engine::Object::Instantiate<ItemIconUI>(ItemIconTemplate(kGiftIconSize), slot->transform());
    row->iconFrame = engine::GameObject::Create("GiftRowFrame", at);
    hud::AnchoredRect(row->iconFrame, {0, 0.5f}, {15, 0}, {kGiftIconSize, kGiftIconSize});
    row->iconFrame->AddComponent<engine::Image>()->SetColor(kGiftFrame);
    auto* picture = engine::GameObject::Create("GiftRowPicture", row->iconFrame->transform());
    hud::AnchoredRect(picture, {0.5f, 0.5f}, {0, 0}, {kGiftIconSize - 12, kGiftIconSize - 12});
    row->icon = picture->AddComponent<engine::Image>();
    row->icon->SetRaycastTarget(false);
    row->iconFrame->SetActive(false);

    // The texts start at 140: 15 of margin, 110 of icon and 15 of gap. They are 300 wide and so
    // end at 440, before the receive button, which takes the last 165 of the row's 620 with its
    // margin.
    row->nameText = GiftText(at, "GiftRowName", {140, -10}, {300, 40}, 26, rp::kWhite);
    row->descText = GiftText(at, "GiftRowDesc", {140, -52}, {300, 40}, 22, rp::kWhite);
    row->limitedText = GiftText(at, "GiftRowLimit", {140, -94}, {300, 34}, 20, kGiftLimit);

    auto* button = engine::GameObject::Create("GiftRowReceive", at);
    hud::AnchoredRect(button, {1, 0.5f}, {-15, 0}, {150, 80});
    button->AddComponent<engine::Image>()->SetColor(rp::kOk);
    row->recieveBtn = MakeImageButton(button);
    auto* label = engine::GameObject::Create("GiftRowReceiveText", button->transform());
    hud::AnchoredRect(label, {0.5f, 0.5f}, {0, 0}, {140, 70});
    row->recieveText = label->AddComponent<engine::Text>();
    row->recieveText->SetFontSize(26);
    row->recieveText->SetColor(rp::kWhite);
    row->recieveText->SetAlignment(engine::TextAnchor::MiddleCenter);
    row->recieveText->SetRaycastTarget(false);
    return row;
}

const engine::Template& GiftRowTemplate() {
    // Created at the first call and shared by every box built after it.
    static const engine::Template kTemplate("GiftRow", [] { return BuildGiftRow()->gameObject(); });
    return kTemplate;
}

// The text of a key, or the stand-in words when the tables lack it.
std::string GiftKeyText(const std::string& key, const char* missing) {
    return !key.empty() && hud::HasLocalized(key) ? hud::Localized(key) : std::string(missing);
}

engine::SpritePtr GiftSprite(const std::string& key) {
    // An empty key gives no picture. With a resource manager its answer is final, even when it
    // finds nothing; the direct loader serves only when there is no manager.
    if (key.empty()) return nullptr;
    if (ResourceManager* res = Mgr::ResOrNull()) return res->Load<engine::Sprite>(key);
    return SpriteLoader::Load(key);
}

void GiftShowRewardIcon(GiftRowUI& row, const RewardBase* reward, int32_t amount) {
    // The frame goes first, even when the row has no item icon, so a picture from an earlier gift
    // does not stay behind.
    hud::SetActiveIfDiffers(row.iconFrame, false);
    if (!row.itemIcon) return;
    hud::SetActiveIfDiffers(row.itemIcon, true);
    // A double holds every int32_t exactly, so no amount is rounded on its way into BigInteger.
    row.itemIcon->Setup(reward, BigInteger(static_cast<double>(amount)).ToReadableString(), false,
                        false, false);
}

}  // namespace

// --- one row ---

void GiftRowUI::Setup(const SolvaneGift& rowGift,
                      std::function<void(const SolvaneGift&, IGiftRowUI*)> onRecieve) {
    // The row keeps its own copy, so the caller's list of gifts may change or go. It is stored
    // before the button check, which lets a row without a button still be drawn.
    gift = rowGift;
    if (!recieveBtn) return;
    // Keeps a row that is set up again from reporting one press twice.
    recieveBtn->onClick.RemoveAllListeners();
    recieveBtn->onClick.AddListener([this, onRecieve = std::move(onRecieve)] {
        if (onRecieve) onRecieve(gift, this);
    });
}

// Draws the stored gift, so Setup must have run. The button label and the time limit are set first
// and do not depend on the kind of gift. When the data behind a gift is not found, the switch is
// left early, and name, description and icons stay as they were.
void GiftRowUI::UpdateUI() {
    hud::SetText(recieveText, hud::Localized("gift-receive"));
    if (gift.limitDate) {
        hud::SetActiveIfDiffers(limitedText, true);
        hud::SetText(
            limitedText,
            hud::LocalizedFormat("gift-limited", {gift.limitDate->ToString("yyyy/MM/dd HH:mm")}));
    } else {
        hud::SetActiveIfDiffers(limitedText, false);
    }
    const MasterManager* master = Mgr::MasterOrNull();
    switch (gift.giftType) {
        case GiftType::Reward: {
            // Leaves the switch before front() is used on an empty list or its null reward is
            // followed.
            if (!gift.reward || gift.reward->empty() || !gift.reward->front().first) break;
            // The row has room for one reward, so a gift with several shows its first.
            const auto& [reward, amount] = gift.reward->front();
            hud::SetText(nameText, hud::Localized(reward->nameKey()) + " " +
                                       hud::LocalizedFormat("unit-item", {int64_t{amount}}));
            hud::SetText(descText, GiftKeyText(gift.giftNameKey, "No Message"));
            GiftShowRewardIcon(*this, reward, amount);
            break;
        }
        case GiftType::Shop:
        // Both kinds name a shop entry by id and are drawn from it. Without loaded master data the
        // entry counts as not found.
        case GiftType::IAPItem: {
            const ShopMaster* shop = master ? master->GetShopMaster(gift.id) : nullptr;
            if (!shop) {
                engine::Log::WarningF("GiftBoxUI: no shop entry {}", gift.id);
                break;
            }
            const auto [name, desc] = shop->GetNameAndDesc();
            hud::SetText(nameText, name);
            hud::SetText(descText, desc);
            if (icon) icon->SetSprite(GiftSprite(shop->iconKey()));
            hud::SetActiveIfDiffers(iconFrame, true);
            // The reverse of GiftShowRewardIcon: the framed picture shows and the item icon gives
            // way.
            hud::SetActiveIfDiffers(itemIcon, false);
            break;
        }
        case GiftType::Event: {
            const RankingReward* ranking =
                master ? master->gameEventTable.FindRankingReward(gift.id) : nullptr;
            if (!ranking || ranking->rewardIds.empty()) {
                engine::Log::WarningF("GiftBoxUI: no ranking reward {}", gift.id);
                break;
            }
            // A ranking can only come from master, so master is not null here. The first reward
            // stands for the whole prize.
            const RewardBase* reward = master->FindRewardById(ranking->rewardIds.front());
            hud::SetText(nameText, GiftKeyText(ranking->descKey(), "No Name"));
            hud::SetText(descText, GiftKeyText(gift.giftNameKey, "No Message"));
            // Rewards and amounts are separate lists, so the amounts can be empty while a reward
            // exists; the icon then gets 0.
            GiftShowRewardIcon(*this, reward,
                               ranking->values.empty() ? 0 : ranking->values.front());
            break;
        }
        default:
            break;
    }
}

// --- the box ---

GiftBoxUI::~GiftBoxUI() {
    Screens::Clear<IGiftBoxUI>(this);
}

// Replaces the whole filling. With gifts it clears the content, makes and places the rows, sizes
// the content and shows the list. With none it only swaps the list for the empty text. The rows
// are made from the current OnRecieve, so a callback set later reaches them only with the next
// filling.
void GiftBoxUI::UpdateUI(const std::vector<SolvaneGift>& gifts) {
    rows.clear();
    if (gifts.empty()) {
        // The rows of an earlier filling stay in the hidden list; they are no longer the box's.
        hud::SetActiveIfDiffers(noItemContent, true);
        hud::SetActiveIfDiffers(scrollContent, false);
        if (IsShown()) OfferScriptButtons();
        return;
    }
    if (content) {
        // Clears by the content's children and not by rows, because rows left over from before an
        // empty filling are no longer in rows. The children are gathered first, so destroying them
        // cannot disturb the list being walked.
        std::vector<engine::GameObject*> children;
        for (engine::Transform* child : content->children())
            children.push_back(child->gameObject());
        for (engine::GameObject* child : children) engine::Object::Destroy(child);
    }
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        GiftRowUI* row = engine::Object::Instantiate<GiftRowUI>(rowUI, content);
        // Without a row to copy, the loop ends and the box keeps the rows made so far.
        if (!row) break;
        if (auto* rect = row->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, -static_cast<float>(i) * kGiftRowPitch});
        row->Setup(gifts[i], OnRecieve);
        row->UpdateUI();
        // The copied row is kept inactive, so each copy has to be switched on.
        row->gameObject()->SetActive(true);
        rows.emplace_back(row);
    }
    if (rowUI) rowUI->gameObject()->SetActive(false);
    if (auto* rect =
            content ? content->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetSizeDelta({rect->sizeDelta().x, static_cast<float>(gifts.size()) * kGiftRowPitch});
    hud::SetActiveIfDiffers(scrollContent, true);
    hud::SetActiveIfDiffers(noItemContent, false);
    // A hidden box offers nothing; its buttons are offered when it is shown.
    if (IsShown()) OfferScriptButtons();
}

void GiftBoxUI::CheckRestGift(IGiftRowUI* row) {
    // The cast gives both sides the same interface type, so the comparison holds wherever that
    // base lies inside the row. References to rows already gone are passed over, and so a null
    // argument matches nothing.
    const auto found = std::find_if(rows.begin(), rows.end(), [row](const auto& live) {
        return live.get() != nullptr && static_cast<IGiftRowUI*>(live.get()) == row;
    });
    // A row that is not in the box is ignored, so a second call for the same row does no harm.
    if (found == rows.end()) return;
    // Taken before the erase, which makes found invalid.
    GiftRowUI* gone = found->get();
    rows.erase(found);
    // The rows left close up.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (GiftRowUI* left = rows[i].get())
            if (auto* rect = left->gameObject()->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({0, -static_cast<float>(i) * kGiftRowPitch});
    if (rows.empty()) {
        hud::SetActiveIfDiffers(noItemContent, true);
        hud::SetActiveIfDiffers(scrollContent, false);
        engine::Log::Info("GiftBoxUI: empty");
    }
    engine::Object::Destroy(gone->gameObject());
    // The rows behind the removed one have moved up, so their script buttons need new numbers.
    if (IsShown()) OfferScriptButtons();
}

int GiftBoxUI::giftCount() const {
    int live = 0;
    // Rows are held weakly, so one destroyed elsewhere leaves an empty reference that must not be
    // counted.
    for (const auto& row : rows)
        if (row.get()) ++live;
    return live;
}

void GiftBoxUI::LogShown() const {
    // Gifts with the item ids a and b give "GiftBoxUI: a, b", and a box without live rows gives
    // "GiftBoxUI: empty".
    std::string line = "GiftBoxUI:";
    bool first = true;
    for (const auto& row : rows) {
        if (const GiftRowUI* live = row.get()) {
            line += (first ? " " : ", ") + live->gift.itemId;
            first = false;
        }
    }
    if (first) line += " empty";
    engine::Log::Info(line);
}

void GiftBoxUI::Show() {
    // Logged before the overlay is asked to show, so the line appears for every call, whether or
    // not the box ends up on screen.
    LogShown();
    OverlayUI::Show();
    if (IsShown()) OfferScriptButtons();
}

void GiftBoxUI::OnBeforeShown() {
    // The fixed texts get their words at each showing and not when the box is built, so they
    // follow the language in use by then.
    for (auto& [text, key] : labels) hud::SetText(text.get(), hud::Localized(key));
    OfferScriptButtons();
}

void GiftBoxUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void GiftBoxUI::OnDestroy() {
    // The offered close action holds a plain this, so it must not outlive the box.
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IGiftBoxUI>(this);
}

void GiftBoxUI::OfferScriptButtons() {
    if (engine::Service<ScriptButtons>::Find() == nullptr) return;  // no script plays
    // Withdraws the whole set and offers it again, so no button of a removed row stays. Live rows
    // are numbered from 0 in list order: once the first of three is gone, the former
    // "gift_receive_1" is "gift_receive_0".
    ScriptButtons::WithdrawIfPlaying(this);
    std::size_t index = 0;
    for (const auto& row : rows) {
        GiftRowUI* live = row.get();
        if (!live) continue;
        ScriptButtons::OfferIfPlaying(
            "gift_receive_" + std::to_string(index++),
            [weak = engine::WeakRef<GiftRowUI>(live)] {
                if (GiftRowUI* r = weak.get()) PressIfShown(r->recieveBtn);
            },
            this);
    }
    ScriptButtons::OfferIfPlaying(
        "gift_box_close", [this] { PressIfShown(closeButton); }, this);
}

GiftBoxUI* BuildGiftBoxUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kGiftBoxLayout, parent);
    engine::GameObject* root = rp::Object(objects, "GiftBoxUI");
    // The shade takes the taps beside the box, so they do not fall through to the screen beneath.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kGiftBoxSortingOrder);
    auto* screen = root->AddComponent<GiftBoxUI>();

    engine::GameObject* scroll = rp::Object(objects, "GiftBoxScroll");
    engine::GameObject* list = rp::Object(objects, "GiftBoxContent");
    auto* view = scroll->AddComponent<engine::ScrollRect>();
    view->SetViewport(scroll->GetComponent<engine::RectTransform>());
    view->SetContent(list->GetComponent<engine::RectTransform>());
    view->SetHorizontal(false);
    // The mask cuts its children by the image on the same object, so this one must exist; its
    // alpha of 0.01 keeps it practically invisible.
    scroll->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.01f});
    scroll->AddComponent<engine::Mask>();
    screen->scrollContent = scroll;
    screen->content = list->transform();
    // The same object also carries the "gift-box-empty" label below, so switching it on shows the
    // text.
    screen->noItemContent = rp::Object(objects, "GiftBoxEmpty");
    // Placed under the root and not under the content, because UpdateUI destroys all children of
    // the content and would take the template with them.
    screen->rowUI = engine::Object::Instantiate<GiftRowUI>(GiftRowTemplate(), root->transform());
    screen->rowUI->gameObject()->SetActive(false);

    screen->closeButton = rp::Button(objects, "GiftBoxClose");
    screen->closeButton->onClick.AddListener([screen] { screen->Hide(); });
    screen->labels.emplace_back(rp::CentredText(objects, "GiftBoxTitle"), "gift-box-title");
    screen->labels.emplace_back(rp::CentredText(objects, "GiftBoxEmpty"), "gift-box-empty");
    screen->labels.emplace_back(rp::CentredText(objects, "GiftBoxCloseText"), "gift-box-close");
    // Neither a list nor its rows exist for the player until UpdateUI has been given gifts.
    screen->scrollContent->SetActive(false);
    screen->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    Screens::Set<IGiftBoxUI>(screen);
    return screen;
}

}  // namespace solvane
