// The shop's rows and cards: the price kind each entry shows on its button, the store prices
// once the store is ready, the pack contents and their icon's detail, the sale and bonus
// ribbons of a card, held counts and the creator binding the purchase button; then the shop
// panel's lists over them: rows kept across an in-place rebuild, artifact rows, hidden entries,
// the cached rows of a rebuilt list and the tabs' badges.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/UIManager.h"
#include "app/screens/ActionScreens.h"
#include "app/screens/ShopDetailPopup.h"
#include "app/usecases/UseCase_RecommendItem.h"
#include "common/game/TempSaveFolder.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ShopTable.h"
#include "nlohmann/json.hpp"
#include "platform/VendorManagers.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "screens/menu/ShopListUI.h"
#include "screens/menu/ShopRows.h"
#include "server/TitleData.h"
#include "ui/Badges.h"
#include "ui/CostButtons.h"
#include "ui/CurrencyUI.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"
#include "ui/ToggleGroups.h"

namespace {

using namespace solvane;

// Builds shop entries in code, has ShopRowUICreator turn them into rows and cards, and checks what
// these show against the player's save, the store and the recommendation data. ShopRowsTest
// registers the tables, a save and the store manager in Mgr, and leaves the store unopened until a
// test calls OpenStore, so both states can be seen. ShopListTest adds the shop panel on top and
// uses the same creator. Changes to the save or the filter reach existing rows when a test asks
// for a refresh, so the order of change, refresh and check matters. Presses are collected in
// pressed_.
constexpr int32_t kCoinReward = 100000000;

// Stands in for the feedback service and keeps the toast keys in order, so a test can check both
// which message was asked for and that there was no second one. Sounds are dropped.
struct RecordingFeedback : ActionFeedback {
    void ShowToast(const std::string& key, float, bool) override { toasts.push_back(key); }
    void PlaySE(const std::string&) override {}
    std::vector<std::string> toasts;
};

// Records requests without making a popup. The two vectors grow together, so the same index in
// both describes one request; withPurchase tells whether the request carried a callback to buy
// with.
struct RecordingOpener : IShopDetailPopupOpener {
    BundlePurchaseUI* Open(const ShopDetailPopupRequest& request) override {
        opened.push_back(request.shopId);
        withPurchase.push_back(static_cast<bool>(request.onPurchaseClicked));
        return nullptr;
    }
    std::vector<int32_t> opened;
    std::vector<bool> withPurchase;
};

class ShopRowsTest : public uitest::UiTest {
protected:
    // The temporary folder is set up before the SaveManager is made and started, and the save is
    // registered in Mgr before OnGameStart. The creator needs both templates before a test asks it
    // for a row, since entries can become either plain rows or cards.
    void SetUp() override {
        UiTest::SetUp();
        master_.LoadTables();
        Mgr::SetMaster(&master_);
        master_.Load();
        folder_.emplace("solvane-shop-rows-");
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        ASSERT_TRUE(save_->OnGameStart());
        Mgr::SetIAP(&iap_);
        canvas_ = MakeCanvas("root");
        creator_ = engine::GameObject::Create("creator", canvas_->transform())
                       ->AddComponent<ShopRowUICreator>();
        creator_->templateRow = ShopRowTemplate();
        creator_->templateCard = ShopCardTemplate();
        Frame();
    }
    // The scene is cleaned while the managers are still registered. Mgr lets go of the save before
    // save_ is reset, so the global slot never points at a destroyed object.
    void TearDown() override {
        Clean();
        Mgr::SetIAP(nullptr);
        Mgr::SetSave(nullptr);
        save_.reset();
        Mgr::SetMaster(nullptr);
        UiTest::TearDown();
    }
    // Gives the live record, not a copy: what a test writes here is what the rows read when they
    // are next built or refreshed.
    PlayData& play() { return save_->Get<PlayData>(SaveRecordSlot::play); }

    // The store with two products, "gem" (a sale under it) and "pack"; ready once this returns.
    void OpenStore() {
        // The transaction file lives in the fixture's own folder, which keeps one test's purchases
        // away from the next.
        iap_.store.file = folder_->path() / "store-transactions.json";
        const nlohmann::json products = {
            {"products",
             {{{"id", "gem"}, {"priceText", "¥1000"}, {"price", "1000"}, {"currency", "JPY"}},
              {{"id", "gem.sale"}, {"priceText", "¥700"}, {"price", "700"}, {"currency", "JPY"}},
              {{"id", "pack"}, {"priceText", "¥400"}, {"price", "400"}, {"currency", "JPY"}}}}};
        iap_.store.LoadProducts(&products);
        // Both hooks are in place before initialisation starts. The catalogue also names
        // "pack.sale", which has no product in the list above, so the store comes up with one id
        // it cannot price.
        iap_.isLoggedIn = [] { return true; };
        iap_.catalogue = [] {
            return std::vector<std::string>{"gem", "gem.sale", "pack", "pack.sale"};
        };
        // The task is kept in the fixture so that it lives on after this function returns.
        init_.emplace(iap_.InitializeAsync());
        // Waits for at most 600 frames of 0.1 s, a minute of game time, and stops as soon as the
        // store is ready.
        for (int i = 0; i < 600 && !iap_.IsInitialized(); ++i) Frame(0.1f);
        ASSERT_TRUE(iap_.IsInitialized());
    }

    // Money entries are tied to the product "gem", so their store price is ¥1000 once the store is
    // open; a test that wants another product overwrites purchaseItemId. The other kinds use the
    // amount given, zero by default.
    static ShopMaster Entry(int32_t shopId, CurrencyType price, int32_t amount = 0) {
        ShopMaster m;
        m.shopId = shopId;
        m.priceType = price;
        m.price = amount;
        m.rewardType = RewardType::Coin;
        m.rewardId = kCoinReward;
        if (price == CurrencyType::Money) m.purchaseItemId = "gem";
        return m;
    }
    // Built on a money entry, so a pack is priced as "gem" too. Its two contents share one reward
    // id, which lets a test see that they are not merged into one icon.
    static ShopMaster Pack(int32_t shopId, int32_t bonus = 0) {
        ShopMaster m = Entry(shopId, CurrencyType::Money);
        m.isPack = true;
        m.bonusDisp = bonus;
        m.packContents = {{shopId, kCoinReward, 5, 0}, {shopId, kCoinReward, 7, 0}};
        return m;
    }
    // The callback notes the pressed entry's id, or -1 if it is handed a null entry, so an
    // unexpected null shows up in pressed_ and does not crash the test.
    ShopRowUI* Row(const ShopMaster& m) {
        return creator_->CreateRow(m, canvas_->transform(), [this](const ShopMaster* p) {
            pressed_.push_back(p ? p->shopId : -1);
        });
    }
    static std::string Price(const ShopRowUI& row) {
        return row.button->currencyUI->valueText->text();
    }
    static bool Pressable(const ShopRowUI& row) { return row.button->button->interactable(); }

    MasterManager master_;
    // Members are destroyed in reverse order: the task goes before the store manager it came from,
    // and the folder outlasts both the store manager and the save.
    std::optional<solvane::testing::TempSaveFolder> folder_;
    std::unique_ptr<SaveManager> save_;
    IAPManager iap_;
    std::optional<engine::Task<IAPManager::InitializeResult>> init_;
    engine::Canvas* canvas_ = nullptr;
    ShopRowUICreator* creator_ = nullptr;
    std::vector<int32_t> pressed_;
};

TEST_F(ShopRowsTest, EachPriceKindShowsOnTheButtonAsTheEntryAndThePlayerStandAllow) {
    play().magicKey = 0;
    play().shopId2elapsedMillisecs[CryptoInt(12)] = 1000;  // cooling
    // Shops 12 and 13 are cooling alike and differ in the keys held. With 3 keys shop 12 offers
    // the key and can be pressed; with none, shop 13 still shows the ad text but is disabled. Shop
    // 11 has no cooldown and stays pressable.
    play().shopId2elapsedMillisecs[CryptoInt(13)] = 1000;
    struct Case {
        ShopMaster entry;
        int32_t keys;
        std::string price;  // contained in the button's text
        // An empty value means the case makes no claim about the button's state.
        std::optional<bool> pressable;
    };
    // The same id is tried with two price kinds, and both show the detail text. For this entry the
    // id wins over the price, whereas shop 20 with a Gem price shows its amount.
    ShopMaster seven = Entry(1000, CurrencyType::Gem, 50);
    ShopMaster sevenMoney = Entry(1000, CurrencyType::Money);
    ShopMaster unsold = Entry(5, CurrencyType::Money);
    unsold.purchaseItemId = "nothing";
    const std::vector<Case> cases = {
        {seven, 0, "show-detail", std::nullopt},
        {sevenMoney, 0, "show-detail", std::nullopt},
        {Entry(3, CurrencyType::Money), 0, "Connecting...", std::nullopt},
        {Entry(4, CurrencyType::Free), 0, "pay-free", true},
        {Entry(11, CurrencyType::Ads), 0, "btn-view-ads", true},
        {Entry(12, CurrencyType::Ads), 3, "magic-key-text", true},
        {Entry(13, CurrencyType::Ads), 0, "btn-view-ads", false},
        {Entry(20, CurrencyType::Gem, 250), 0, "250", std::nullopt},
    };
    for (const Case& c : cases) {
        // Set before the row is made, because the row reads the player's keys while it is being
        // built.
        play().magicKey = c.keys;
        ShopRowUI* row = Row(c.entry);
        ASSERT_NE(row, nullptr);
        const std::string shown = Price(*row);
        // Looks for the expected text inside the button's text, so anything else the button writes
        // around it does not matter.
        EXPECT_NE(shown.find(c.price), std::string::npos)
            << "shop " << c.entry.shopId << " shows " << shown;
        if (c.pressable) {
            EXPECT_EQ(Pressable(*row), *c.pressable) << "shop " << c.entry.shopId;
        }
        EXPECT_EQ(row->gameObject()->name(), "ShopRow" + std::to_string(c.entry.shopId));
    }
    (void)unsold;

    // Once the store is ready a store entry's row shows the store's price, or says it is not
    // sold; other rows keep theirs.
    ShopMaster money = Entry(3, CurrencyType::Money);
    // Both rows are made before the store opens, so they start without a store price and need
    // UpdateIAPPrice to pick one up. "nothing" is not among the products, which gives the
    // unavailable text.
    ShopRowUI* store = Row(money);
    ShopRowUI* missing = Row(unsold);
    OpenStore();
    store->UpdateIAPPrice();
    missing->UpdateIAPPrice();
    EXPECT_NE(Price(*store).find("¥1000"), std::string::npos) << Price(*store);
    EXPECT_NE(Price(*missing).find("Unavailable"), std::string::npos) << Price(*missing);
}

TEST_F(ShopRowsTest, APackShowsEachContentOnceAndItsIconOpensTheDetailOnlyWhenTheStoreIsReady) {
    RecordingFeedback feedback;
    // The scoped slot is declared after the object it refers to, so it is released first when the
    // test ends. The opener below follows the same order.
    engine::ScopedService<ActionFeedback> feedbackSlot(feedback);
    RecordingOpener opener;
    engine::ScopedService<IShopDetailPopupOpener> openerSlot(opener);
    ShopMaster pack = Pack(8001);
    pack.detailPopupTemplate = "popup";
    ShopRowUI* card = Row(pack);
    ASSERT_NE(dynamic_cast<ShopCardRowUI*>(card), nullptr) << "a pack is always a card";
    EXPECT_EQ(card->packIcons().size(), 2u);
    card->UpdateUI(pack);  // the ad and ticket rows are updated again in place
    // Passing a frame lets anything waiting for the frame's end to be destroyed go before the
    // children are counted. Two icons must remain: a second update that merely added its own would
    // leave four.
    Frame();
    EXPECT_EQ(card->packIcons().size(), 2u);
    EXPECT_EQ(card->packItemIconContent->childCount(), 2);
    EXPECT_FALSE(card->iconUI->gameObject()->activeSelf());
    EXPECT_EQ(card->packIcons()[1]->reward, master_.FindRewardById(kCoinReward));
    EXPECT_TRUE(card->packIcons()[1]->valueObj->activeSelf()) << "with its amount";

    // The same button is pressed before and after the store opens. The first press must end in the
    // toast without reaching the opener; the second must reach it.
    PressIfShown(card->iconFrameBtn);
    EXPECT_EQ(feedback.toasts, std::vector<std::string>{"toast-payment-not-prepared"});
    EXPECT_TRUE(opener.opened.empty());
    OpenStore();
    PressIfShown(card->iconFrameBtn);
    EXPECT_EQ(opener.opened, std::vector<int32_t>{8001});
    EXPECT_EQ(opener.withPurchase, std::vector<bool>{false}) << "a look, not a purchase";

    // A plain row has no pack icon; its purchase button calls back with its entry. The row keeps
    // a pointer to its entry, as it does to a table row in the game, so the entry must outlive it.
    const ShopMaster plainEntry = Entry(21, CurrencyType::Gem, 10);
    ShopRowUI* row = Row(plainEntry);
    EXPECT_FALSE(row->iconFrameBtn->gameObject()->activeSelf());
    PressIfShown(row->button->button);
    EXPECT_EQ(pressed_, std::vector<int32_t>{21});
}

// The sale and the bonus share one ribbon and one text. Each card goes from plain to sale and
// back, once with a bonus of 20 and once with none, to show that neither state leaves traces in
// the other.
TEST_F(ShopRowsTest, ACardSwitchesBetweenTheSalePriceAndTheBonusRibbon) {
    OpenStore();
    ShopMaster withBonus = Pack(8002, 20);
    ShopMaster noBonus = Pack(8003, 0);
    OneServerShopData sale;
    sale.isDiscount = true;
    sale.badgeType = RecommendBadgeType::Sale;
    for (const ShopMaster* m : {&withBonus, &noBonus}) {
        RecommendedData plain(m, 1, RecommendBadgeType::New, nullptr);
        auto* card =
            dynamic_cast<ShopCardRowUI*>(creator_->CreateRow(plain, canvas_->transform(), nullptr));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->bonusRibbon->activeSelf(), m->bonusDisp >= 1) << m->shopId;
        if (m->bonusDisp >= 1) {
            // The text is compared with the bare key, so the 20 itself is not checked here.
            EXPECT_EQ(card->bonusText->text(), "item-bonus-display");
        }
        EXPECT_FALSE(card->discountLine->activeSelf());

        RecommendedData onSale(m, 1, RecommendBadgeType::Sale, &sale);
        card->UpdateRecommendedUI(&onSale);
        EXPECT_TRUE(card->isDiscount);
        EXPECT_TRUE(card->discountLine->activeSelf());
        // The pack's product is "gem" and its sale product "gem.sale" costs ¥700. The normal price
        // of ¥1000 belongs to the button and is checked after the sale is taken back.
        EXPECT_EQ(card->discountText->text(), "¥700");
        EXPECT_TRUE(card->bonusRibbon->activeSelf()) << "the discount ribbon, whatever the bonus";
        EXPECT_EQ(card->bonusText->text(), "item-discount-display");

        // Undoing the sale must hide the line and the second price and hand the ribbon back to the
        // bonus: it stays on for 8002 and goes off for 8003.
        card->UpdateRecommendedUI(&plain);
        EXPECT_FALSE(card->discountLine->activeSelf());
        EXPECT_FALSE(card->discountText->gameObject()->activeSelf());
        EXPECT_EQ(card->bonusRibbon->activeSelf(), m->bonusDisp >= 1) << m->shopId;
        EXPECT_NE(Price(*card).find("¥1000"), std::string::npos);
    }
}

TEST_F(ShopRowsTest, HeldCountsAndLongTapFollowTheEntry) {
    ShopMaster held = Entry(30, CurrencyType::Gem, 5);
    held.showHeldNum = true;
    // The two entries differ in this field and in the held flag. The row that has both shows a
    // count and takes a long tap; the row with neither does not.
    held.resultType = ShopResultType::LevelAndEffect;
    ShopMaster plain = Entry(31, CurrencyType::Gem, 5);
    ShopRowUI* heldRow = Row(held);
    ShopRowUI* plainRow = Row(plain);
    EXPECT_TRUE(heldRow->heldText->gameObject()->activeSelf()) << "shown from the start";
    heldRow->UpdateHeldNum(12);
    EXPECT_EQ(heldRow->heldText->text(), "unit-held-num");
    // Setting a count must not bring up the text on an entry that does not ask for it.
    plainRow->UpdateHeldNum(12);
    EXPECT_FALSE(plainRow->heldText->gameObject()->activeSelf());
    EXPECT_TRUE(heldRow->button->button->isLongTap);
    EXPECT_FALSE(plainRow->button->button->isLongTap);
    // A text of nothing but spaces counts as empty and hides the label.
    heldRow->UpdateHeldText("  ");
    EXPECT_FALSE(heldRow->heldText->gameObject()->activeSelf());
}

// Puts the whole panel over the row fixture. refused_ holds the ids that the panel's filter turns
// away, and a test can change it between refreshes because the filter reads it at each call.
class ShopListTest : public ShopRowsTest {
protected:
    // The base set-up comes first because it makes the canvas and the creator used here. The
    // creator is handed to ui_ before the panel is built.
    void SetUp() override {
        ShopRowsTest::SetUp();
        ui_.shopUICreator = creator_;
        Mgr::SetUI(&ui_);
        auto* panel = engine::GameObject::Create("ShopPanel", canvas_->transform());
        panel->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 600});
        shop_ = BuildShopListUI(panel);
        shop_->Setup([this](const ShopMaster* m) { pressed_.push_back(m ? m->shopId : -1); },
                     [this](const ShopMaster& m) { return !refused_.contains(m.shopId); });
        Frame();
    }
    // The slot is emptied before the base cleans the scene, so from then on Mgr no longer points
    // at this fixture's ui_.
    void TearDown() override {
        Mgr::SetUI(nullptr);
        ShopRowsTest::TearDown();
    }
    // Reads the order from the children of the list's content, which is the order on screen, and
    // not from the rows vector. Hidden rows and children that are not rows are left out.
    static std::vector<int32_t> Order(const ShopInnerListUI& list) {
        std::vector<int32_t> ids;
        for (engine::Transform* child : list.content->children())
            if (auto* row = child->GetComponent<ShopRowUI>(); row && row->IsShown())
                ids.push_back(row->master()->shopId);
        return ids;
    }

    UIManager ui_;
    ShopListUI* shop_ = nullptr;
    std::set<int32_t> refused_;
};

TEST_F(ShopListTest, AnInPlaceRebuildBringsAReturningEntryBackAsTheSameRowInItsNewPlace) {
    std::vector<ShopMaster> entries = {Pack(8001), Entry(60, CurrencyType::Gem, 5), Pack(8002)};
    // Takes positions in entries, in the order the list should show them. The result points into
    // that vector, so entries must not grow while the rows are in use.
    const auto data = [&entries](std::initializer_list<int> at) {
        std::vector<RecommendedData> out;
        for (int i : at)
            out.emplace_back(&entries[static_cast<std::size_t>(i)], 1, RecommendBadgeType::None,
                             nullptr);
        return out;
    };
    shop_->CreateRows(0, data({0, 1, 2}));
    ShopInnerListUI& packs = *shop_->packListUI();
    ShopRowUI* first = packs.shopId2row.at(8001);
    // Leaves out 8001. Its row is hidden, not destroyed, which is why the pointer taken above can
    // still be asked whether it shows.
    shop_->UpdatePackRows(data({1, 2}));
    EXPECT_EQ(Order(packs), (std::vector<int32_t>{60, 8002}));
    EXPECT_FALSE(first->IsShown());
    // Positions 2, 0, 1 give 8002, 8001, 60. The returning row must move between the other two,
    // not come back in its old first place, and the row count must stay at 3.
    shop_->UpdatePackRows(data({2, 0, 1}));
    EXPECT_EQ(packs.shopId2row.at(8001), first) << "made once";
    EXPECT_EQ(Order(packs), (std::vector<int32_t>{8002, 8001, 60}));
    EXPECT_EQ(packs.rows.size(), 3u);
}

TEST_F(ShopListTest, ArtifactRowsFollowTheLevelAndHiddenEntriesComeBackOnlyWhenAllowed) {
    const ShopMaster* merchant = nullptr;  // an artifact sold to level 5
    for (const ShopMaster* m : master_.shopArtifactShopTable)
        if (m->rewardId == 301100000) merchant = m;
    ASSERT_NE(merchant, nullptr);
    ShopMaster removeAds = Entry(10, CurrencyType::Gem, 5);
    removeAds.rewardType = RewardType::RemoveAds;
    ShopMaster refused = Entry(61, CurrencyType::Gem, 5);
    // Refused before the rows are made. The entry still gets a row, as the lookup of 61 below
    // needs, but the row stays hidden.
    refused_ = {61};
    shop_->CreateRows(2, std::vector<const ShopMaster*>{merchant, &removeAds, &refused});
    ShopInnerListUI& list = *shop_->innerPanels[2];
    ShopRowUI* artifact = list.shopId2row.at(merchant->shopId);
    EXPECT_FALSE(artifact->button->soldOut->gameObject()->activeSelf());

    play().artifacts[CryptoInt(merchant->rewardId)] = 5;  // at its maximum
    play().flag.SetOn(FlagType::ShopRemoveAdsOneDay);     // a day without ads keeps the row
    // Writing to the save changes nothing on screen by itself; this call makes the tab's rows look
    // at it again.
    shop_->OnItemOrCurrencyChanged(2);
    EXPECT_TRUE(artifact->IsShown()) << "a sold-out artifact stays in the list";
    EXPECT_TRUE(artifact->button->soldOut->gameObject()->activeSelf());
    EXPECT_TRUE(list.shopId2row.at(10)->IsShown());
    EXPECT_FALSE(list.shopId2row.at(61)->IsShown());

    play().flag.SetOn(FlagType::ShopRemoveAds);
    refused_.clear();
    shop_->OnItemOrCurrencyChanged(2);
    EXPECT_FALSE(list.shopId2row.at(10)->IsShown()) << "ads removed for good";
    EXPECT_TRUE(list.shopId2row.at(61)->IsShown()) << "allowed again";

    // A row the shop flow hid (a limited pack out of its week) is the flow's to show again.
    list.shopId2row.at(61)->SetShown(false);
    // refused_ is empty by now, so the filter would allow 61. The refresh has to tell a row hidden
    // by its own rules from one hidden from outside, and leave the latter alone.
    shop_->OnItemOrCurrencyChanged(2);
    EXPECT_FALSE(list.shopId2row.at(61)->IsShown());
}

TEST_F(ShopListTest, ARebuiltListsCachedRowsAreTheNewOnesWithinTheSameFrame) {
    ShopMaster coins = Entry(3001, CurrencyType::Dia, 100);
    ShopMaster ad = Entry(3000, CurrencyType::Ads);
    ShopMaster recovery = Entry(9001, CurrencyType::Dia, 10);
    shop_->CreateRows(1, std::vector<const ShopMaster*>{&coins, &ad});
    shop_->CreateRows(3, std::vector<const ShopMaster*>{&recovery});
    // Uses the cached rows once before the rebuild, so that pointers to the old rows would be
    // noticed if they were kept.
    shop_->UpdateCoin(BigInteger(5));
    shop_->UpdateSkillRecoveryPrice(BigInteger(7), false);
    EXPECT_FALSE(shop_->diaHasBadge());

    // Rebuilt: the old rows go at the frame's end, and what is set now reaches the new ones.
    shop_->CreateRows(1, std::vector<const ShopMaster*>{&coins, &ad});
    // No frame passes between the rebuild and the checks, so the old rows have not yet gone at a
    // frame's end. The lookups and the cached rows must both give the new ones.
    shop_->CreateRows(3, std::vector<const ShopMaster*>{&recovery});
    ShopRowUI* coinRow = shop_->currencyListUI()->shopId2row.at(3001);
    ShopRowUI* recoveryRow = shop_->otherListUI()->shopId2row.at(9001);
    EXPECT_EQ(shop_->currencyListUI()->coinRow(), coinRow);
    EXPECT_EQ(shop_->otherListUI()->skillRecoveryRow(), recoveryRow);
    // The earlier call passed false. A button that can be pressed now shows that this call reached
    // the new row.
    shop_->UpdateSkillRecoveryPrice(BigInteger(9), true);
    EXPECT_TRUE(recoveryRow->button->button->interactable());
    coinRow->ShowBadge(ShopBadgeKind::Ad);
    shop_->currencyListUI()->shopId2row.at(3000)->ShowBadge(ShopBadgeKind::Ad);
    EXPECT_TRUE(shop_->diaHasBadge());
    Frame();

    // Lists without those rows ignore the calls.
    shop_->CreateRows(1, std::vector<const ShopMaster*>{});
    shop_->CreateRows(3, std::vector<const ShopMaster*>{});
    shop_->UpdateCoin(BigInteger(5));
    shop_->UpdateSkillRecoveryPrice(BigInteger(7), true);
    // The badges were set on rows that are no longer in the lists, so with empty lists neither tab
    // may report one.
    EXPECT_FALSE(shop_->diaHasBadge());
    EXPECT_FALSE(shop_->otherHasBadge());
    Frame();
}

TEST_F(ShopListTest, TabBadgesReachTheFooterWhileClosedAndTheTabsSwitchTheLists) {
    shop_->gameObject()->SetActive(false);
    // OnUpdate returns whether a tab badge is there to be passed on. It is checked before, during
    // and after a badge on tab 2, all with the panel inactive.
    EXPECT_FALSE(shop_->OnUpdate());
    shop_->ShowBadge(2, ShopBadgeKind::Normal);
    EXPECT_TRUE(shop_->OnUpdate()) << "closed, the footer still shows it";
    shop_->HideBadge(2);
    EXPECT_FALSE(shop_->OnUpdate());

    shop_->gameObject()->SetActive(true);
    std::vector<int> toggled;
    shop_->SetOnToggled([&toggled](int i) { toggled.push_back(i); });
    PressIfShown(shop_->toggleGroup->toggles[3]);
    EXPECT_EQ(toggled, std::vector<int>{3});
    EXPECT_EQ(shop_->currentIndex(), 3);
    for (int i = 0; i < IShopListUI::kTabCount; ++i)
        EXPECT_EQ(shop_->innerPanels[static_cast<std::size_t>(i)]->canvas->activeSelf(), i == 3);
    // Pressing the tab that is already open is still reported, so a listener must expect the same
    // index twice in a row.
    PressIfShown(shop_->toggleGroup->toggles[3]);  // the current tab again
    EXPECT_EQ(toggled, (std::vector<int>{3, 3}));
}

}  // namespace
