// The purchase confirmations: the currency payment's dialog (price, holding, the callers'
// OK-then-pay order, the answer nobody watches) and the shop entry's dialog with its toggle that
// turns confirmations off.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/usecases/UseCase_Purchase.h"
#include "common/game/TempSaveFolder.h"
#include "engine/GameObject.h"
#include "engine/Tasks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/ShopTable.h"
#include "save/ConfigData.h"
#include "save/ConsumeData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "screens/dialogs/BuyConfirmUI.h"
#include "screens/dialogs/ShopConfirmUI.h"
#include "ui/CurrencyUI.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace {

using namespace solvane;

// Runs the two purchase dialogs against real master tables and a save in a temporary folder,
// pressing their buttons as a player would. The currency dialog is awaited as a task, and its
// payment is a callback given with each opening. The shop dialog gets its purchase callback from
// SetOnClick, its contents from UpdateUI and is then shown; a press on its toggle is reported
// through the listener given to Setup. The last test goes through UseCase_Purchase, which decides
// whether the shop dialog opens at all.
class PurchaseConfirmsTest : public uitest::UiTest {
protected:
    // The master tables are loaded and registered before the save starts, and both are in place
    // before a test builds a dialog that reads them.
    void SetUp() override {
        UiTest::SetUp();
        master_.LoadTables();
        Mgr::SetMaster(&master_);
        master_.Load();
        folder_.emplace("solvane-purchase-confirms-");
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        ASSERT_TRUE(save_->OnGameStart());
        canvas_ = MakeCanvas("root");
        Frame();
    }
    // The screens are destroyed first, while the services they may use are still registered. Each
    // service is then cleared from Mgr before its object goes.
    void TearDown() override {
        Clean();
        Mgr::SetSave(nullptr);
        save_.reset();
        Mgr::SetMaster(nullptr);
        UiTest::TearDown();
    }
    PlayData& play() { return save_->Get<PlayData>(SaveRecordSlot::play); }
    ConsumeData& consume() { return save_->Get<ConsumeData>(SaveRecordSlot::consume); }

    MasterManager master_;
    std::optional<solvane::testing::TempSaveFolder> folder_;
    std::unique_ptr<SaveManager> save_;
    engine::Canvas* canvas_ = nullptr;
};

TEST_F(PurchaseConfirmsTest, TheBuyConfirmationShowsThePriceAndWhatIsHeldOfItsCurrency) {
    // Every amount is different, so a currency read from the wrong field shows up as a wrong
    // number.
    play().dia = BigInteger(234);
    play().gem = BigInteger(56);
    play().emerald = BigInteger(7);
    play().soldierExpTicket = 8;
    play().secretBossTicket = 9;
    consume().immortalPotion = 3;
    BuyConfirmUI* dialog = BuildBuyConfirmUI(canvas_->transform());
    Frame();
    struct Case {
        CurrencyType currency;
        std::string held;
    };
    const std::vector<Case> cases = {
        {CurrencyType::Dia, "234"},
        {CurrencyType::Gem, "56"},
        {CurrencyType::Emerald, "7"},
        {CurrencyType::SoldierExpTicket, "8"},
        {CurrencyType::SecretBossTicket, "9"},
        {CurrencyType::ImmortalPotion, "3"},
        {CurrencyType::Coin, "0"},  // not tracked by this dialog
    };
    for (const Case& c : cases) {
        // The price stays at 300 in every row, so the button's text must not follow the currency
        // or the amount held.
        dialog->UpdateUI(c.currency, 300, 100000000, false, 0);
        EXPECT_EQ(dialog->currencyUI->valueText->text(), c.held) << static_cast<int>(c.currency);
        EXPECT_EQ(dialog->confirmButtonCurrencyUI->valueText->text(), "300");
    }
    // Using an item shows how many are used, not the price.
    dialog->UpdateUI(CurrencyType::SoldierExpTicket, 300, 100000000, true, 1);
    // The price passed was again 300; with the item flag set, the count of 1 replaces it.
    EXPECT_EQ(dialog->confirmButtonCurrencyUI->valueText->text(), "1");
    // The reward id travels separately from the price and ends in the icon. The null check stops
    // the test before the next line would read through it.
    ASSERT_NE(dialog->itemIconUI->reward, nullptr);
    EXPECT_EQ(dialog->itemIconUI->reward->rewardId, 100000000);
}

TEST_F(PurchaseConfirmsTest, OkClosesThenPaysCancelOnlyClosesAndNobodyWatchingSaysOk) {
    BuyConfirmUI* dialog = BuildBuyConfirmUI(canvas_->transform());
    Frame();

    // OK: the dialog is already closed when the payment runs, and the wait ends.
    bool shownWhenPaid = true;
    // The flag above starts as true, so it can turn false only if the payment ran and found the
    // dialog closed.
    int paid = 0;
    auto first = dialog->ShowAsync("buy it?", CurrencyType::Dia, 100, 100000000, [&] {
        ++paid;
        shownWhenPaid = dialog->IsShown();
    });
    Frame();
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->descText->text(), "buy it?");
    PressIfShown(dialog->okButton);
    // Two frames give the close and the payment that follows it time to run.
    Frame();
    Frame();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(shownWhenPaid);
    EXPECT_TRUE(first.IsCompleted());

    // Cancel: closed, nothing paid; the previous opening's OK is gone.
    auto second = dialog->ShowAsync("again?", CurrencyType::Dia, 100, 100000000, [&] { ++paid; });
    Frame();
    PressIfShown(dialog->cancelButton);
    Frame();
    Frame();
    // Still 1: neither the callback of this opening nor the one left from the first has run.
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(second.IsCompleted());

    // Without a window or a script nobody can press: it answers OK after a few frames, once.
    auto third = dialog->ShowAsync("alone?", CurrencyType::Dia, 100, 100000000, [&] { ++paid; });
    // The extra five frames go past the automatic answer, so a second payment by mistake would
    // push the count beyond 2.
    for (int i = 0; i < UnwatchedAnswer::kAnswerFrames + 5; ++i) Frame();
    EXPECT_EQ(paid, 2);
    EXPECT_TRUE(third.IsCompleted());
}

// --- the shop entry's confirmation ---

ShopMaster ConfirmEntry(int32_t shopId, bool hasConfirmation) {
    // A shop entry built by hand at 40 Dia. The fields not set here keep their defaults, and the
    // flag is what decides whether the dialog offers its toggle.
    ShopMaster m;
    m.shopId = shopId;
    m.rewardType = RewardType::Coin;
    m.rewardId = 100000000;
    m.priceType = CurrencyType::Dia;
    m.price = 40;
    m.hasConfirmation = hasConfirmation;
    return m;
}

TEST_F(PurchaseConfirmsTest, TurningConfirmationsOffIsTakenBackByCancelAndTheToggleStartsOff) {
    ShopConfirmUI* dialog = BuildShopConfirmUI(canvas_->transform());
    std::vector<bool> changes;
    // Records every report of the toggle in order, so a choice taken back appears as true followed
    // by false.
    dialog->Setup([&changes](bool isOn) { changes.push_back(isOn); });
    Frame();
    const ShopMaster asking = ConfirmEntry(61, true);
    UseCase_Purchase purchase;
    int bought = 0;

    dialog->SetOnClick(asking, [&bought] { ++bought; });
    dialog->UpdateUI(asking, purchase);
    dialog->Show();
    Frame();
    EXPECT_TRUE(dialog->optionDialogToggle->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->cautionText->gameObject()->activeSelf());
    EXPECT_EQ(dialog->priceTextUI->text(), "40");
    PressIfShown(dialog->optionDialogToggle->button);
    // On means that confirmations are turned off from now on.
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    PressIfShown(dialog->cancelButton);
    EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "cancel takes the choice back";
    EXPECT_EQ(bought, 0);
    EXPECT_FALSE(dialog->IsShown());
    // The toggle is checked a frame after the close, when the hide has had time to reset it.
    Frame();
    EXPECT_FALSE(dialog->optionDialogToggle->isOn) << "hiding sets it off";

    // A purchase keeps the choice: buy runs, the dialog closes, nothing is taken back.
    dialog->SetOnClick(asking, [&bought] { ++bought; });
    // Shown again without a new UpdateUI, since the entry is the same; only the click binding was
    // renewed.
    dialog->Show();
    Frame();
    PressIfShown(dialog->optionDialogToggle->button);
    PressIfShown(dialog->purchaseButton);
    EXPECT_EQ(bought, 1);
    // The list grows by one true and no false follows, which is the difference between buying and
    // cancelling.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(dialog->IsShown());

    // An entry without the option: no toggle, and cancelling reports nothing.
    const ShopMaster plain = ConfirmEntry(62, false);
    // Set on by hand so that SetOnClick has something to reset; otherwise the check below would
    // pass without it.
    dialog->optionDialogToggle->UpdateToggle(true);
    dialog->SetOnClick(plain, [&bought] { ++bought; });
    EXPECT_FALSE(dialog->optionDialogToggle->isOn) << "each opening starts off";
    dialog->UpdateUI(plain, purchase);
    dialog->Show();
    Frame();
    EXPECT_FALSE(dialog->optionDialogToggle->gameObject()->activeSelf());
    PressIfShown(dialog->cancelButton);
    // Still the three earlier reports: setting the toggle from code, resetting it and cancelling
    // without the option are all silent.
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(bought, 1);
}

// Texts that show their key and arguments.
struct ArgumentTexts : IMasterTextSource {
    // Finds every key and answers with the key itself, so no lookup fails for want of a table.
    bool TryGet(std::string_view key, std::string& text) const override {
        text = std::string(key);
        return true;
    }
    // Builds the key followed by its string arguments. The key k with the string a and a number
    // gives "k a": the number is left out, as it is not held as a string.
    std::string Format(std::string_view key, const std::vector<TextArg>& args) const override {
        std::string out(key);
        for (const TextArg& arg : args)
            if (const auto* text = std::get_if<std::string>(&arg)) out += " " + *text;
        return out;
    }
};

TEST_F(PurchaseConfirmsTest, TheShopConfirmationShowsTheCoinsOfTheMomentAndLeavesStorePricesAlone) {
    ShopConfirmUI* dialog = BuildShopConfirmUI(canvas_->transform());
    Frame();
    ArgumentTexts texts;
    // Kept so the source can be put back at the end.
    const IMasterTextSource* before = MasterText::Source();
    MasterText::SetSource(&texts);
    const ShopMaster* buyCoin = master_.GetShopMaster(3001);
    ASSERT_NE(buyCoin, nullptr);
    UseCase_Purchase purchase;
    // The description gets this value as an argument, and the text source above makes it readable
    // in the label.
    purchase.currentCoinValue = BigInteger(987654);
    dialog->UpdateUI(*buyCoin, purchase);
    const std::string coins = BigInteger(987654).ToReadableString();
    EXPECT_NE(dialog->descText->text().find(coins), std::string::npos) << dialog->descText->text();
    purchase.currentCoinValue = BigInteger(12);
    dialog->UpdateUI(*buyCoin, purchase);
    // The second refresh must format the text anew; a kept one would still contain the larger
    // amount.
    EXPECT_EQ(dialog->descText->text().find(coins), std::string::npos) << "not a cached text";

    // A store price is the store's own text: a Money price update changes nothing.
    dialog->UpdatePriceUI(CurrencyType::Dia, BigInteger(500), -1);
    EXPECT_EQ(dialog->priceTextUI->text(), "500");
    // Passing 9 with Money is ignored and the 500 stays, because the price text for money is set
    // through UpdateMoneyPriceUI.
    dialog->UpdatePriceUI(CurrencyType::Money, BigInteger(9), -1);
    EXPECT_EQ(dialog->priceTextUI->text(), "500");
    // The store's price stands alone; a currency price shows its currency's icon again.
    dialog->UpdateMoneyPriceUI("pack");
    EXPECT_FALSE(dialog->currencyIcon->gameObject()->activeSelf());
    dialog->UpdatePriceUI(CurrencyType::Dia, BigInteger(500), -1);
    EXPECT_TRUE(dialog->currencyIcon->gameObject()->activeSelf());

    // A reset's caution line shows once set, and goes with the next entry.
    dialog->SetCautionText("careful");
    EXPECT_TRUE(dialog->cautionText->gameObject()->activeSelf());
    EXPECT_EQ(dialog->cautionText->text(), "careful");
    // The caution belongs to one entry, so refreshing the dialog clears it, and a caller has to
    // set it after UpdateUI.
    dialog->UpdateUI(*buyCoin, purchase);
    EXPECT_FALSE(dialog->cautionText->gameObject()->activeSelf());
    // The replacement source is a local object, so it must be taken out before this function
    // returns.
    MasterText::SetSource(before);
}

TEST_F(PurchaseConfirmsTest, AnEntryAskingForConfirmationWaitsForItUnlessThePlayerTurnedItOff) {
    ShopConfirmUI* dialog = BuildShopConfirmUI(canvas_->transform());
    Frame();
    ShopMaster asking = ConfirmEntry(63, true);
    UseCase_Purchase purchase;
    int answers = 0;
    // The use case is not handed the dialog; it opens the one built above and returns without an
    // answer while the player decides.
    purchase.OnPurchaseClickedWithCallback(&asking, [&answers](bool) { ++answers; });
    Frame();
    EXPECT_TRUE(dialog->IsShown());
    // Shows that the use case filled in the dialog for this entry before opening it.
    EXPECT_EQ(dialog->nameText->text(), asking.GetNameAndDesc().first);
    PressIfShown(dialog->cancelButton);
    Frame();
    EXPECT_EQ(answers, 0) << "cancelled before any purchase began";

    // Changes the live setting, so the same entry, which still asks for confirmation, now passes
    // without the dialog.
    save_->Get<ConfigData>(SaveRecordSlot::config).showPurchaseConfirmation = false;
    purchase.OnPurchaseClickedWithCallback(&asking, [&answers](bool) { ++answers; });
    Frame();
    EXPECT_FALSE(dialog->IsShown()) << "turned off: bought at once";
}

}  // namespace
