// The cost, purchase, ticket and ads buttons: their looks, the success effect, the price texts and
// which icon the ads button shows for the running mode and the play record.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/World.h"
#include "common/game/TempSaveFolder.h"
#include "engine/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "masterdata/RewardTables.h"
#include "modes/IGameMode.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "ui/CostButtons.h"

namespace {

using solvane::BadgeSwitcher;
using solvane::BigInteger;
using BadgeType = BadgeSwitcher::BadgeType;

// Builds the buttons in code instead of from a scene, calls their update methods and reads back
// sprites, active flags, texts and tween state. The helpers only wire objects; the blinking and
// the effects have to be started by the button under test, and they advance only with Frame().
class CostButtonsTest : public uitest::UiTest {
protected:
    static engine::Text* MakeText(const std::string& name, engine::Component* parent) {
        return MakeRect(name, parent, {100, 30})->gameObject()->AddComponent<engine::Text>();
    }
    // Each call makes a separate object, so comparing pointers is enough to tell the normal,
    // yellow and red looks apart.
    static engine::SpritePtr NewSprite() { return std::make_shared<engine::Sprite>(); }
    // Works because the tests put the button and its image on the same object.
    static engine::Image* ButtonImage(const solvane::MyButton* b) {
        return b->GetComponent<engine::Image>();
    }
    // A currency display with an icon and an amount text under `parent`.
    static solvane::CurrencyUI* MakeCurrency(engine::Component* parent) {
        auto* go = MakeRect("currency", parent, {80, 30})->gameObject();
        auto* currency = go->AddComponent<solvane::CurrencyUI>();
        currency->iconImage = MakeImage("icon", currency, {20, 20});
        currency->valueText = MakeText("value", currency);
        return currency;
    }
    // A blinking fade of the button's image.
    static engine::TweenAnimation* MakeBlink(engine::Component* on, engine::TweenId id = {}) {
        auto* anim = on->gameObject()->AddComponent<engine::TweenAnimation>();
        anim->kind = engine::TweenAnimation::Kind::Fade;
        anim->duration = 0.5f;
        // -1 loops without end, so a blink that has stopped was stopped by the button and did not
        // simply run out.
        anim->loops = -1;
        anim->loopType = engine::LoopType::Yoyo;
        // With autoPlay off, a playing tween proves that the button started it.
        anim->autoPlay = false;
        anim->id = std::move(id);
        return anim;
    }

    // A cost button wired as the list rows' scene data has it, created once wired.
    solvane::CostButton* MakeCostButton(bool hideFill = false) {
        engine::Canvas* canvas = MakeCanvas("c");
        engine::Image* image = MakeImage("cost", canvas, {100, 100}, {0, 0});
        engine::GameObject* go = image->gameObject();
        // Kept inactive while the fields are filled in. The button's start-up code reads them, and
        // on an active object it would run at AddComponent, before button, fill and hideFill are
        // set.
        go->SetActive(false);
        auto* cost = go->AddComponent<solvane::CostButton>();
        cost->button = go->AddComponent<solvane::MyButton>();
        cost->currencyUI = MakeCurrency(cost);
        cost->text = MakeText("label", cost);
        cost->fill = MakeImage("fill", cost, {100, 10});
        engine::Image* badgeImage = MakeImage("badge", cost, {10, 10});
        // The badge object carries both the switcher and its icon, so switching it off hides the
        // whole badge.
        cost->badge = badgeImage->gameObject();
        cost->badgeSwitcher = cost->badge->AddComponent<BadgeSwitcher>();
        cost->badgeSwitcher->icon = badgeImage;
        // The switcher picks a sprite by badge type; Ad takes index 1, as the yellow test checks.
        for (int i = 0; i < 3; ++i) cost->badgeSwitcher->badgeSprs.push_back(NewSprite());
        auto* vfxGo = MakeRect("vfx", cost, {10, 10})->gameObject();
        cost->vfx = vfxGo->AddComponent<engine::ParticleSystem>();
        // Starts switched off so that PlayVfx has to switch it on.
        vfxGo->SetActive(false);
        cost->normalSprite = NewSprite();
        cost->yellowSprite = NewSprite();
        cost->redSprite = NewSprite();
        cost->fadeAnim = MakeBlink(image);
        cost->hideFill = hideFill;
        // Everything the start-up code needs, hideFill included, must be set above this line.
        go->SetActive(true);
        Frame();
        return cost;
    }
};

TEST_F(CostButtonsTest, CostButtonIsCreatedWithLongTapAndItsFillAsSceneDataSays) {
    for (bool hideFill : {false, true}) {
        Clean();
        solvane::CostButton* cost = MakeCostButton(hideFill);
        EXPECT_TRUE(cost->button->isLongTap);
        EXPECT_EQ(cost->fill->gameObject()->activeSelf(), !hideFill);
        // -1 stands for no look applied yet, so the first colour update always counts as a change.
        // Normal is 0 and red is 2.
        EXPECT_EQ(cost->currentColor, -1);
    }
}

TEST_F(CostButtonsTest, YellowAppliesItsLookOnceButItsBadgeEveryTime) {
    solvane::CostButton* cost = MakeCostButton();
    cost->UpdateYellow(true, BadgeType::Ad);
    EXPECT_EQ(ButtonImage(cost->button)->sprite(), cost->yellowSprite);
    EXPECT_TRUE(cost->badge->activeSelf());
    EXPECT_EQ(cost->badgeSwitcher->icon->sprite(), cost->badgeSwitcher->badgeSprs[1]);
    ASSERT_TRUE(cost->fadeAnim->tween().IsPlaying());
    for (int i = 0; i < 12; ++i) Frame();
    // Twelve frames are about 0.2 s, well inside the first 0.5 s fade. A restarted blink would
    // show up as an elapsed time back near zero.
    const float blinkAt = cost->fadeAnim->tween().Elapsed();
    EXPECT_GT(blinkAt, 0.1f);

    // A second call neither redraws the sprite nor restarts the blink.
    ButtonImage(cost->button)->SetSprite(nullptr);
    // The sprite was cleared just before, as a marker: if the look were applied again,
    // yellowSprite would be back in its place.
    cost->UpdateYellow(true, BadgeType::Ad);
    EXPECT_EQ(ButtonImage(cost->button)->sprite(), nullptr);
    EXPECT_FLOAT_EQ(cost->fadeAnim->tween().Elapsed(), blinkAt);
    EXPECT_TRUE(cost->badge->activeSelf());

    // The badge flag is handled even though the look is skipped, so a caller can change the badge
    // of a button that is already yellow.
    cost->UpdateYellow(false, BadgeType::Normal);
    EXPECT_FALSE(cost->badge->activeSelf());
    EXPECT_EQ(ButtonImage(cost->button)->sprite(), nullptr);
}

TEST_F(CostButtonsTest, RedKeepsTheBadgeAndNormalHidesItAndStopsTheBlink) {
    solvane::CostButton* cost = MakeCostButton();
    cost->UpdateYellow();
    // Red takes no badge argument and leaves the one shown by yellow as it is. The blink goes on
    // too.
    cost->UpdateRed();
    EXPECT_EQ(cost->currentColor, 2);
    EXPECT_EQ(ButtonImage(cost->button)->sprite(), cost->redSprite);
    EXPECT_TRUE(cost->badge->activeSelf());
    EXPECT_TRUE(cost->fadeAnim->tween().IsPlaying());
    // Lets the fade get partway, so that the alpha check after UpdateNormal has something to undo.
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_LT(ButtonImage(cost->button)->color().a, 1);

    cost->UpdateNormal();
    EXPECT_EQ(cost->currentColor, 0);
    EXPECT_EQ(ButtonImage(cost->button)->sprite(), cost->normalSprite);
    EXPECT_FALSE(cost->badge->activeSelf());
    // Not active means killed, not merely paused. Without a rewind first, the image would stay at
    // the faded alpha it had at that moment.
    EXPECT_FALSE(cost->fadeAnim->tween().IsActive());
    EXPECT_FLOAT_EQ(ButtonImage(cost->button)->color().a, 1) << "rewound before it was killed";

    // Yellow after normal blinks again.
    cost->UpdateYellow(false);
    // A killed tween cannot be resumed, so this one is new; it is read through tween() again and
    // not from a kept handle.
    EXPECT_TRUE(cost->fadeAnim->tween().IsPlaying());
}

TEST_F(CostButtonsTest, MaxLevelReplacesTheLabelAndHidesTheCost) {
    solvane::CostButton* cost = MakeCostButton();
    cost->UpdateText("Level up");
    // The result repeats the argument, so a caller can stop there at the maximum level and skip
    // the cost.
    EXPECT_TRUE(cost->CheckMaxLevel(true));
    EXPECT_EQ(cost->text->text(), "btn-max-level");  // no texts loaded: the key
    EXPECT_FALSE(cost->currencyUI->gameObject()->activeSelf());
    // Going back only shows the cost again. The maximum-level label stays until the caller sets
    // its own text.
    EXPECT_FALSE(cost->CheckMaxLevel(false));
    EXPECT_TRUE(cost->currencyUI->gameObject()->activeSelf());
    EXPECT_EQ(cost->text->text(), "btn-max-level") << "the label is the caller's to set";

    cost->UpdateUI(BigInteger(1500));
    // The expected text goes through the same formatter, so the test does not fix how large
    // numbers are written.
    EXPECT_EQ(cost->currencyUI->valueText->text(), BigInteger(1500).ToReadableString());
}

TEST_F(CostButtonsTest, ASecondSuccessRestartsTheEffectAndItsThreeSeconds) {
    solvane::CostButton* cost = MakeCostButton();
    // Frozen game time would hold back a switch-off on scaled time for ever, and the last check
    // would fail.
    engine::Time::SetTimeScale(0);  // the switch-off runs on unscaled time
    cost->PlayVfx();
    EXPECT_TRUE(cost->vfx->gameObject()->activeSelf());
    EXPECT_TRUE(cost->vfx->isPlaying());
    // A copy of the handle, because the second PlayVfx puts a new tween in vfxInactive.
    engine::Tween first = cost->vfxInactive;
    for (int i = 0; i < 20; ++i) Frame(0.1f);  // 2 s
    cost->PlayVfx();
    EXPECT_FALSE(first.IsActive()) << "the first switch-off is dropped";
    // By now 4.8 s have passed since the first call. Its switch-off was due at 3 s, only 1 s after
    // the second call, and would have hidden the effect by now.
    for (int i = 0; i < 28; ++i) Frame(0.1f);  // 2.8 s after the second
    EXPECT_TRUE(cost->vfx->gameObject()->activeSelf());
    // Four more frames make 3.2 s after the second call, just past its three seconds.
    for (int i = 0; i < 4; ++i) Frame(0.1f);
    EXPECT_FALSE(cost->vfx->gameObject()->activeSelf());
}

TEST_F(CostButtonsTest, PressAndReleaseReachTheOwningRow) {
    // Needed because Tap sends input through the event system, unlike tests that call the pointer
    // handlers themselves.
    MakeEventSystem();
    solvane::CostButton* cost = MakeCostButton();
    std::vector<std::string> calls;
    cost->onPointerDown = [&] { calls.push_back("down"); };
    cost->onPointerUp = [&] { calls.push_back("up"); };
    int clicks = 0;
    cost->onClick([&] { ++clicks; });
    Tap({50, 50});
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(clicks, 1);
    calls.clear();
    // Losing the selection is passed on as an up without a down before it. A row that listens must
    // therefore accept an up when nothing is pressed, and a second up after one press.
    Tap({500, 500});  // elsewhere: the button loses the selection
    EXPECT_EQ(calls, (std::vector<std::string>{"up"}));
}

// Starts each test with the price visible and the sold-out text and dark cover hidden, so the
// sold-out update has to flip all three. The price display hangs under purchase, so switching that
// one object off hides the icon and the amount together.
class PurchaseButtonTest : public CostButtonsTest {
protected:
    solvane::PurchaseButton* buy_ = nullptr;
    void SetUp() override {
        CostButtonsTest::SetUp();
        engine::Canvas* canvas = MakeCanvas("c");
        engine::Image* image = MakeImage("buy", canvas, {100, 40});
        buy_ = image->gameObject()->AddComponent<solvane::PurchaseButton>();
        buy_->button = image->gameObject()->AddComponent<solvane::MyButton>();
        buy_->purchase = MakeRect("price", buy_, {80, 30})->gameObject();
        buy_->currencyUI = MakeCurrency(buy_->purchase->transform());
        buy_->soldOut = MakeText("soldout", buy_);
        buy_->soldOut->gameObject()->SetActive(false);
        buy_->dark = MakeImage("dark", buy_, {100, 40});
        buy_->dark->gameObject()->SetActive(false);
    }
};

TEST_F(PurchaseButtonTest, SoldOutShowsTheDefaultTextForBlankOnes) {
    struct Case {
        std::string given, shown;
    };
    // U+3000 is the ideographic space. A blank check that knew only ASCII whitespace would show it
    // as an empty-looking label instead of the default text.
    for (const Case& c : {Case{"", "shop-soldout"}, Case{"  ", "shop-soldout"},
                          Case{"\u3000", "shop-soldout"}, Case{"Gone", "Gone"}}) {
        SCOPED_TRACE(c.given);
        buy_->UpdateSoldOut(c.given);
        EXPECT_EQ(buy_->soldOut->text(), c.shown);
        EXPECT_TRUE(buy_->soldOut->gameObject()->activeSelf());
        EXPECT_TRUE(buy_->dark->gameObject()->activeSelf());
        EXPECT_FALSE(buy_->purchase->activeSelf());
    }
}

TEST_F(PurchaseButtonTest, CentredTextThenACurrencyPriceRightAlignedAgain) {
    solvane::CurrencyUI* currency = buy_->currencyUI;
    auto* rect = currency->valueText->GetComponent<engine::RectTransform>();
    // Centring hides the icon, wraps the text in a size tag, centres the alignment and moves the
    // text to x = 0.
    buy_->UpdateCenteringText("120");
    EXPECT_EQ(currency->valueText->text(), "<size=24>120</size>");
    EXPECT_FALSE(currency->iconImage->gameObject()->activeSelf());
    EXPECT_EQ(currency->valueText->alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0);

    solvane::CurrencyMaster gems;
    gems.key = "gem";
    // A currency price has to undo every one of those changes, because the same button can go from
    // one kind of price to the other: the icon returns, the alignment is right again, x is -10 and
    // the size tag is gone.
    buy_->UpdateUI(BigInteger(2500), gems);
    EXPECT_TRUE(currency->iconImage->gameObject()->activeSelf());
    EXPECT_EQ(currency->valueText->alignment(), engine::TextAnchor::MiddleRight);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -10);
    EXPECT_EQ(currency->valueText->text(), BigInteger(2500).ToReadableString());

    // Changes the amount alone; it takes a plain number and formats it like the other prices.
    buy_->UpdatePriceValue(300);
    EXPECT_EQ(currency->valueText->text(), BigInteger(300).ToReadableString());
}

TEST_F(PurchaseButtonTest, LooksAlwaysApplyAndTheBadgeIsRemembered) {
    buy_->normalSprite = NewSprite();
    buy_->yellowSprite = NewSprite();
    buy_->fadeAnim = MakeBlink(buy_);
    Frame();
    buy_->UpdateYellow();
    buy_->button->GetComponent<engine::Image>()->SetSprite(nullptr);
    // Unlike the cost button, this one does not skip a repeated look: the sprite cleared above is
    // put back by the second call.
    buy_->UpdateYellow();
    EXPECT_EQ(ButtonImage(buy_->button)->sprite(), buy_->yellowSprite);
    EXPECT_TRUE(buy_->fadeAnim->tween().IsPlaying());
    buy_->UpdateNormal();
    EXPECT_EQ(ButtonImage(buy_->button)->sprite(), buy_->normalSprite);
    EXPECT_FALSE(buy_->fadeAnim->tween().IsActive());

    engine::Image* badgeImage = MakeImage("badge", buy_, {10, 10});
    // The badge is attached only here, so the yellow and normal updates above ran without one. The
    // switcher also gets no icon or sprites, and ShowBadge has to work all the same.
    buy_->badge = badgeImage->gameObject()->AddComponent<BadgeSwitcher>();
    buy_->ShowBadge(BadgeType::Check);
    EXPECT_TRUE(buy_->hasBadge());
    buy_->HideBadge();
    EXPECT_FALSE(buy_->hasBadge());
    EXPECT_FALSE(badgeImage->gameObject()->activeSelf());
}

TEST_F(CostButtonsTest, TicketShowsTheAmountWithWhatIsLeftAndRestartsItsAnimation) {
    engine::Canvas* canvas = MakeCanvas("c");
    engine::Image* image = MakeImage("ticket", canvas, {100, 40});
    auto* ticket = image->gameObject()->AddComponent<solvane::TicketButton>();
    ticket->btn = image->gameObject()->AddComponent<solvane::MyButton>();
    ticket->currencyUI = MakeCurrency(ticket);
    ticket->btnAnim = MakeBlink(ticket, "ticket-attention");
    // The ticket button holds no reference to this tween. It can be reached only through the id it
    // shares with btnAnim.
    engine::TweenAnimation* partner =
        MakeBlink(MakeImage("glow", ticket, {10, 10}), "ticket-attention");
    Frame();
    EXPECT_FALSE(partner->tween().IsPlaying());

    // The 10 is what is left and goes in brackets after the amount. The later call without it
    // shows the amount alone.
    ticket->UpdateUI(solvane::CurrencyType::Coin, BigInteger(3), 10, -1);
    EXPECT_EQ(ticket->currencyUI->valueText->text(), "3 (10)");
    EXPECT_TRUE(ticket->btnAnim->tween().IsPlaying());
    EXPECT_TRUE(partner->tween().IsPlaying()) << "every tween of the id restarts";
    ticket->UpdateUI(solvane::CurrencyType::Coin, BigInteger(4));
    EXPECT_EQ(ticket->currencyUI->valueText->text(), BigInteger(4).ToReadableString());

    int clicks = 0;
    ticket->SetOnClick([&] { ++clicks; });
    // Setting a handler replaces the one before. If both were kept, one click would count 11
    // instead of 10.
    ticket->SetOnClick([&] { clicks += 10; });
    ticket->onClick().Invoke();
    EXPECT_EQ(clicks, 10);
}

// The ads button reads the running mode and the play record.
struct MagicKeyMode : solvane::IGameMode {
    // Refuses keys by default; a test switches it on before it updates the button.
    bool allows = false;
    // The interface demands the cost functions, but the tests here never look at a cost, so
    // default values do.
    solvane::LevelCost CalcQuestCost(const solvane::QuestMaster&, int32_t, int32_t) const override {
        return {};
    }
    solvane::LevelCost CalcPowerUpCost(const solvane::PowerUpMaster&, int32_t,
                                       int32_t) const override {
        return {};
    }
    bool CanUseMagicKey() const override { return allows; }
};

TEST_F(CostButtonsTest, AdsButtonBeforeTheSavesAreLoadedShowsTheMovie) {
    solvane::SaveManager notStarted;  // its records are made only at game start
    // Mgr keeps a plain pointer to this local object, so it has to be cleared at the end of the
    // test, before the object goes out of scope.
    solvane::Mgr::SetSave(&notStarted);
    engine::Canvas* canvas = MakeCanvas("c");
    engine::Image* image = MakeImage("ads", canvas, {100, 40});
    auto* ads = image->gameObject()->AddComponent<solvane::AdsButton>();
    ads->btn = image->gameObject()->AddComponent<solvane::MyButton>();
    ads->movieIconObj = MakeRect("movie", ads, {10, 10})->gameObject();
    ads->magicKeyObj = MakeRect("key", ads, {10, 10})->gameObject();
    // The key text and the blink are not wired in this test, so the update also has to manage
    // without them.
    ads->UpdateAdsUI(false);
    EXPECT_TRUE(ads->movieIconObj->activeSelf());
    EXPECT_FALSE(ads->magicKeyObj->activeSelf());
    // Without a play record no key can be spent, so the button reports itself switched off.
    EXPECT_TRUE(ads->InActiveAdsBtn());
    solvane::Mgr::SetSave(nullptr);
}

// Gives the ads button a started save and a world running a mode that the test controls. The
// button is not handed either of them: it finds the save through Mgr and the mode through the
// world, so both must be in place before an update.
class AdsButtonTest : public CostButtonsTest {
protected:
    std::optional<solvane::testing::TempSaveFolder> folder_;
    std::unique_ptr<solvane::SaveManager> save_;
    MagicKeyMode mode_;
    solvane::World* world_ = nullptr;
    solvane::AdsButton* ads_ = nullptr;

    void SetUp() override {
        CostButtonsTest::SetUp();
        // The folder comes first so that the save manager works in it from the start, and
        // OnGameStart then makes the records that play() returns.
        folder_.emplace("solvane-ui-");
        save_ = std::make_unique<solvane::SaveManager>();
        solvane::Mgr::SetSave(save_.get());
        ASSERT_TRUE(save_->OnGameStart());
        world_ = engine::GameObject::Create("World")->AddComponent<solvane::World>();
        // The world only points at the mode, which belongs to the fixture; TearDown takes the
        // pointer back before the fixture goes away.
        world_->currentMode = &mode_;

        engine::Canvas* canvas = MakeCanvas("c");
        engine::Image* image = MakeImage("ads", canvas, {100, 40});
        ads_ = image->gameObject()->AddComponent<solvane::AdsButton>();
        ads_->btn = image->gameObject()->AddComponent<solvane::MyButton>();
        ads_->movieIconObj = MakeRect("movie", ads_, {10, 10})->gameObject();
        ads_->magicKeyObj = MakeRect("key", ads_, {10, 10})->gameObject();
        ads_->magicKeyText = MakeText("keys", ads_);
        ads_->btnAnim = MakeBlink(ads_, "ads-attention");
        Frame();
    }
    // The pointers to the mode and the save are cleared while both still exist. The save manager
    // then goes before the folder it works in, and the base clean-up comes last.
    void TearDown() override {
        world_->currentMode = nullptr;
        solvane::Mgr::SetSave(nullptr);
        save_.reset();
        folder_.reset();
        CostButtonsTest::TearDown();
    }
    // Returns the live record, so a change made through it is seen by the next update without
    // saving. The reference is valid only until save_ is reset.
    solvane::PlayData& play() {
        return save_->Get<solvane::PlayData>(solvane::SaveRecordSlot::play);
    }
};

TEST_F(AdsButtonTest, ShowsTheMovieTheKeysOrNothing) {
    struct Case {
        const char* name;
        bool adsRemoved, coolTime, modeAllows;
        int keys;
        bool movie, key;
    };
    // Read as a rule: with ads removed and no cool time, nothing shows, even with keys in hand.
    // Otherwise the key shows when there is at least one and the mode allows it, and the movie
    // shows in all other cases. Two keys that the mode refuses therefore give the movie.
    const Case cases[] = {
        {"plain: the movie", false, false, true, 0, true, false},
        {"a key to spend", false, false, true, 2, false, true},
        {"keys the mode refuses", false, false, false, 2, true, false},
        {"ads removed: nothing", true, false, true, 2, false, false},
        {"ads removed in cool time: the key", true, true, true, 2, false, true},
        {"ads removed in cool time without keys: the movie", true, true, true, 0, true, false},
    };
    // The same button and record serve every case, so each case sets all of its inputs, switching
    // the flag off as well as on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.adsRemoved)
            play().flag.SetOn(solvane::FlagType::ShopRemoveAds);
        else
            play().flag.SetOff(solvane::FlagType::ShopRemoveAds);
        play().magicKey = c.keys;
        mode_.allows = c.modeAllows;
        ads_->UpdateAdsUI(c.coolTime);
        EXPECT_EQ(ads_->movieIconObj->activeSelf(), c.movie);
        EXPECT_EQ(ads_->magicKeyObj->activeSelf(), c.key);
        // Holds for the case that shows neither icon too: the update starts the blink whichever
        // icon it picks.
        EXPECT_TRUE(ads_->btnAnim->tween().IsPlaying());
        // No texts are loaded, so the count stands alone.
        if (c.key) {
            EXPECT_EQ(ads_->magicKeyText->text(), BigInteger(c.keys).ToReadableString());
        }
    }
}

TEST_F(AdsButtonTest, SwitchedOffOnlyWhenNoKeyCanBeSpent) {
    mode_.allows = true;
    play().magicKey = 1;
    ads_->UpdateAdsUI(false);
    // False means that a key can still be spent, and then the call leaves the button and its icon
    // alone.
    EXPECT_FALSE(ads_->InActiveAdsBtn());
    EXPECT_TRUE(ads_->interactable());
    EXPECT_TRUE(ads_->magicKeyObj->activeSelf());

    play().magicKey = 0;
    ads_->UpdateAdsUI(false);
    // Makes sure the blink is running first, so the last check of this block really shows that it
    // was stopped.
    ASSERT_TRUE(ads_->btnAnim->tween().IsPlaying());
    // More than a query: with no key to spend it also turns the button off, hides both icons and
    // stops the blink.
    EXPECT_TRUE(ads_->InActiveAdsBtn());
    EXPECT_FALSE(ads_->interactable());
    EXPECT_FALSE(ads_->movieIconObj->activeSelf());
    EXPECT_FALSE(ads_->magicKeyObj->activeSelf());
    EXPECT_FALSE(ads_->btnAnim->tween().IsPlaying());

    // Without a running mode no key can be spent.
    play().magicKey = 3;
    world_->currentMode = nullptr;
    // The earlier call left the button off, so it is switched on again before the check without a
    // mode.
    ads_->SetInteractable(true);
    EXPECT_TRUE(ads_->InActiveAdsBtn());
}

}  // namespace
