// The three ad dialogs as built: the popup's button, bar and icons for ad removal, keys and
// cool-downs; who is called back on each press; the offline reward's pile and slider; and the
// answer each gives when nobody is there to press.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/screens/Screens.h"
#include "battle/World.h"
#include "common/game/TempSaveFolder.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "modes/IGameMode.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "screens/dialogs/AdsOfferScreens.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/CostButtons.h"
#include "ui/HudHelpers.h"
#include "ui/MyButton.h"

namespace {

using namespace solvane;

// Steps the engine by hand at 1/60 s a frame, so each test decides how long a dialog waits for an
// answer. Each test builds its dialog under the fixture's root, hands it callbacks with Setup,
// fills it with UpdateUI, then invokes its buttons or lets frames pass and reads the widgets and
// the recorded calls. The popup's state also depends on the play record and the game mode, which
// the fixture provides and the tests change between calls.
void OfferFrames(int n) {
    for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0f / 60.0f);
}

// The least mode the popup can be given. The two costs are empty, and allows stays true in these
// tests, so the number of keys in the play record decides whether a key can be used.
struct OfferKeyMode : IGameMode {
    bool allows = true;
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    bool CanUseMagicKey() const override { return allows; }
};

class AdsOfferScreensTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // The folder is made before the save manager and released after it in TearDown, so the
        // manager lives wholly within the folder's lifetime.
        folder_.emplace("solvane-ads-offer-");
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        ASSERT_TRUE(save_->OnGameStart());
        world_ = engine::GameObject::Create("World")->AddComponent<World>();
        // The world borrows a member of the fixture, so TearDown clears this pointer while both
        // still exist.
        world_->currentMode = &mode_;
        root_ = MakeCanvas("root")->transform();
    }
    void TearDown() override {
        world_->currentMode = nullptr;
        // Mgr holds a plain pointer that save_ owns, so it is cleared before the manager is
        // destroyed.
        Mgr::SetSave(nullptr);
        save_.reset();
        folder_.reset();
    }
    PlayData& play() { return save_->Get<PlayData>(SaveRecordSlot::play); }
    // Writes the flag both ways, because the cases of one test share a play record and a later
    // case must undo what an earlier one set.
    void SetAdsRemoved(bool removed) {
        if (removed)
            play().flag.SetOn(FlagType::ShopRemoveAds);
        else
            play().flag.SetOff(FlagType::ShopRemoveAds);
    }

    std::optional<solvane::testing::TempSaveFolder> folder_;
    std::unique_ptr<SaveManager> save_;
    OfferKeyMode mode_;
    World* world_ = nullptr;
    engine::Transform* root_ = nullptr;
};

TEST_F(AdsOfferScreensTest, ThePopupsButtonBarAndIconsFollowRemovalKeysAndTheCoolDown) {
    AdsPopupUI* popup = BuildAdsPopupUI(root_);
    // Building alone must make the popup findable through its interface; nothing here registers it
    // by hand.
    ASSERT_EQ(Screens::Find<IAdsPopupUI>(), popup);
    struct Case {
        const char* what;
        bool removed;
        int keys;
        // Milliseconds since the last use, with -1 for no cool-down; the full length passed below
        // is 900000, which is 15 minutes.
        int64_t elapsed;
        bool pressable, bar, movie, key;
    };
    // The movie icon stands for an ad about to play, so it needs a ready offer and ads not
    // removed. While cooling, a usable key puts the key icon in its place, and a greyed button
    // shows neither. With ads removed a key makes the button pressable but leaves the bar up,
    // while with ads shown it hides the bar too.
    const Case cases[] = {
        {"no cool-down", false, 0, -1, true, false, true, false},
        {"no cool-down, ads removed: no icon", true, 0, -1, true, false, false, false},
        {"ads removed, cooling: greyed with the bar", true, 0, 1000, false, true, false, false},
        {"ads removed, cooling, a key: pressable, the bar still shows", true, 2, 1000, true, true,
         false, true},
        {"cooling: greyed with the bar", false, 0, 1000, false, true, false, false},
        {"cooling, a key: pressable without the bar", false, 1, 1000, true, false, false, true},
        {"the cool-down run its length: ready", false, 0, 900000, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetAdsRemoved(c.removed);
        play().magicKey = c.keys;
        // The null callback is fine because nothing is pressed in this test. The flag and the key
        // count are written before UpdateUI, which is passed neither of them.
        popup->Setup(nullptr, &mode_);
        popup->UpdateUI(3, "", "offer", c.elapsed, 900000, AdsType::Quest);
        EXPECT_EQ(popup->adsButton->interactable(), c.pressable);
        EXPECT_EQ(popup->timeBarUI->gameObject()->activeSelf(), c.bar);
        EXPECT_EQ(popup->adsButton->movieIconObj->activeSelf(), c.movie);
        EXPECT_EQ(popup->adsButton->magicKeyObj->activeSelf(), c.key);
        EXPECT_EQ(popup->msgText->text(), "offer");
    }
    // A greyed offer whose cool-down ends is set ready by its caller.
    popup->SetReady();
    EXPECT_TRUE(popup->adsButton->interactable());
    EXPECT_FALSE(popup->timeBarUI->gameObject()->activeSelf());
}

TEST_F(AdsOfferScreensTest, SkillAndSortieOffersUseTheSkillFrameAndOnlyTheirSkillMovesTheBar) {
    AdsPopupUI* popup = BuildAdsPopupUI(root_);
    for (AdsType type : {AdsType::Skill, AdsType::UniqueSoldierSortie, AdsType::Quest,
                         AdsType::UniqueSoldierRevive, AdsType::YouRebirth}) {
        popup->UpdateUI(1, "", "", 1000, 10000, type);
        // Works out the expected frame from the type, so the two icons must be opposites for each
        // of the five types.
        const bool skill = type == AdsType::Skill || type == AdsType::UniqueSoldierSortie;
        EXPECT_EQ(popup->skillIconObj->activeSelf(), skill) << static_cast<int>(type);
        EXPECT_EQ(popup->otherIcon->gameObject()->activeSelf(), !skill);
        EXPECT_EQ(popup->adsType, type);
    }
    // The loop ended on another type, so a skill offer with index 1 is put back first, with 1000
    // of 10000 ms gone. An update for index 2 must leave the text alone; the one for index 1 takes
    // the elapsed time to 5000 and must change it. Comparing for change keeps the bar's time
    // format out of the test.
    popup->UpdateUI(1, "", "", 1000, 10000, AdsType::Skill);
    const std::string left = popup->timeBarUI->leftOfTimeText->text();
    popup->UpdateTimeLeftForSkill(5000, 10000, 2);
    EXPECT_EQ(popup->timeBarUI->leftOfTimeText->text(), left) << "another skill's time";
    popup->UpdateTimeLeftForSkill(5000, 10000, 1);
    EXPECT_NE(popup->timeBarUI->leftOfTimeText->text(), left);
}

TEST_F(AdsOfferScreensTest, TheAdStartsForTheOfferAndStaysOpenANoCloses) {
    AdsPopupUI* popup = BuildAdsPopupUI(root_);
    std::vector<int32_t> played;
    // Hides the fixture's play() for the rest of this test. It records the index it is given,
    // which must be the 4 passed to UpdateUI.
    auto play = [&played](int32_t index) -> engine::Task<> {
        played.push_back(index);
        co_return;
    };
    popup->Setup(play, &mode_);
    popup->UpdateUI(4, "", "curtail", -1, 0, AdsType::Skill);
    popup->UpdateAdsButtonText("Shorten");
    EXPECT_EQ(popup->adsBtnText->text(), "Shorten");
    popup->Show();
    popup->adsButton->onClick().Invoke();
    // Checked with no frame in between: the press itself has to start the ad task.
    EXPECT_EQ(played, std::vector<int32_t>{4});
    EXPECT_TRUE(popup->isShowMovie);
    // The caller's ad flow closes it: nothing answers for the player meanwhile.
    OfferFrames(UnwatchedAnswer::kAnswerFrames + 2);
    // This many frames would have made an unpressed popup decline, so staying open shows that a
    // running ad holds that answer back.
    EXPECT_TRUE(popup->IsShownFor(AdsType::Skill));

    popup->noBtn->onClick.Invoke();
    // Declining clears the movie flag along with the popup, so the flag does not outlast the
    // offer.
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(popup->isShowMovie);
}

// Nobody to press (headless): the popup declines and the two other offers are taken without
// the ad, after the usual frames.
TEST_F(AdsOfferScreensTest, UnansweredThePopupDeclinesAndTheOffersPayThePlainAmount) {
    AdsPopupUI* popup = BuildAdsPopupUI(root_);
    int adsPlayed = 0;
    popup->Setup(
        [&adsPlayed](int32_t) -> engine::Task<> {
            ++adsPlayed;
            co_return;
        },
        &mode_);
    popup->UpdateUI(0, "", "retry", -1, 0, AdsType::YouRebirth);
    popup->Show();
    // Brackets the answer: two frames short of kAnswerFrames the popup is still open, and four
    // frames later, two past it, it has closed.
    OfferFrames(UnwatchedAnswer::kAnswerFrames - 2);
    EXPECT_TRUE(popup->IsShown());
    OfferFrames(4);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(popup->isShowMovie);
    EXPECT_EQ(adsPlayed, 0);

    LogoutRewardUI* logout = BuildLogoutRewardUI(root_);
    ASSERT_EQ(Screens::Find<ILogoutRewardUI>(), logout);
    std::vector<std::string> paid;
    logout->Setup(
        [&paid](BigInteger coin) -> engine::Task<> {
            paid.push_back("ad " + coin.ToReadableString());
            co_return;
        },
        [&paid, logout](BigInteger coin) {
            paid.push_back("plain " + coin.ToReadableString());
            logout->Hide();
        });
    // The caller passes both amounts ready made: 360 is 120 times the rate of 3. The cap of 21600
    // seconds is six hours.
    logout->UpdateUI(TimeSpan::FromMinutes(200), BigInteger(120), BigInteger(360), 3, 21600);
    logout->Show();
    OfferFrames(UnwatchedAnswer::kAnswerFrames + 2);
    EXPECT_EQ(paid, std::vector<std::string>{"plain " + BigInteger(120).ToReadableString()});

    AdsTreasureUI* treasure = BuildAdsTreasureUI(root_);
    ASSERT_EQ(Screens::Find<IAdsTreasureUI>(), treasure);
    int takes = 0;
    int ads = 0;
    // The ad callback comes first and the plain take second, the same order as in the offline
    // reward's Setup.
    treasure->Setup([&ads] { ++ads; },
                    [&takes, treasure] {
                        ++takes;
                        treasure->Hide();
                    });
    treasure->UpdateUI(RarityType::Rare, CurrencyType::Gem, 101000000, 10, 3);
    treasure->Show();
    OfferFrames(UnwatchedAnswer::kAnswerFrames + 2);
    EXPECT_EQ(takes, 1);
    EXPECT_EQ(ads, 0);
}

TEST_F(AdsOfferScreensTest, TheTreasureNamesItsRarityCurrencyAndRateAndEachButtonItsPayout) {
    AdsTreasureUI* treasure = BuildAdsTreasureUI(root_);
    std::vector<std::string> calls;
    // Neither callback hides the dialog, so both buttons can be pressed in turn and again after
    // the second offer.
    treasure->Setup([&calls] { calls.push_back("ad"); }, [&calls] { calls.push_back("take"); });
    treasure->UpdateUI(RarityType::Legend, CurrencyType::Coin, 100000000, 500, 3);
    // Without a text table a key shows as itself.
    EXPECT_EQ(treasure->headerText->text(), "treasure-title-legend");
    EXPECT_EQ(treasure->descText->text(), "treasure-text-coin");
    EXPECT_EQ(treasure->adsButton->receiveTextUI->text(), "ads_receive");
    treasure->okBtn->onClick.Invoke();
    treasure->adsButton->onClick().Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"take", "ad"}));
    // A second offer replaces the listeners rather than adding to them.
    treasure->UpdateUI(RarityType::Trash, CurrencyType::Coin, 100000000, 100, 2);
    treasure->okBtn->onClick.Invoke();
    // Two calls came from the first offer and one from this press. Had UpdateUI added listeners,
    // the one press would have counted twice and made four.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(AdsOfferScreensTest, TheOfflineRewardShowsOnePileTheSliderAndPaysEachButtonsAmount) {
    LogoutRewardUI* logout = BuildLogoutRewardUI(root_);
    std::vector<std::string> paid;
    logout->Setup(
        [&paid](BigInteger coin) -> engine::Task<> {
            paid.push_back("ad " + coin.ToReadableString());
            co_return;
        },
        [&paid](BigInteger coin) { paid.push_back("plain " + coin.ToReadableString()); });
    struct Case {
        int minutes;
        const char* time;
        int pile;
        float slider;
    };
    // The pile is the number of whole sixths of the 360-minute cap: 59 minutes is just under one
    // sixth and gives 0, 60 gives 1, and 200 gives 3 with the slider at 200/360, about 0.56. At
    // 900 minutes the slider stops at full and the pile at the last index, though the text still
    // tells the real 15 hours.
    const Case cases[] = {
        {59, "59minute", 0, 59.0f / 360},
        {60, "1.0hour", 1, 60.0f / 360},
        {200, "3.3hour", 3, 200.0f / 360},
        {900, "15.0hour", LogoutRewardUI::kCoinPiles - 1, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // A fresh capture for each case, opened before UpdateUI, so a line logged for an earlier
        // case cannot satisfy this one.
        engine::LogCapture log;
        logout->UpdateUI(TimeSpan::FromMinutes(c.minutes), BigInteger(50), BigInteger(100), 2,
                         21600);
        EXPECT_TRUE(log.Contains(std::string("LogoutRewardUI: ") + c.time + ", pile " +
                                 std::to_string(c.pile)));
        // Goes over every icon, so the pile of the previous case must have been switched off as
        // well.
        for (int i = 0; i < LogoutRewardUI::kCoinPiles; ++i)
            EXPECT_EQ(logout->coinIcons[static_cast<size_t>(i)]->activeSelf(), i == c.pile) << i;
        EXPECT_NEAR(logout->slider->fillAmount(), c.slider, 1e-4);
    }
    // The amounts are those of the last UpdateUI, and the plain button is pressed first, which
    // fixes the order expected in paid.
    logout->okButton->onClick.Invoke();
    logout->adsButton->onClick().Invoke();
    EXPECT_EQ(paid, (std::vector<std::string>{"plain " + BigInteger(50).ToReadableString(),
                                              "ad " + BigInteger(100).ToReadableString()}));
}

}  // namespace
