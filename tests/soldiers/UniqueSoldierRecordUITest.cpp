// The farewell screen over the soldiers' fixture: which choices a soldier gets and where the bury
// button stands, what the immortality button asks for, how unranked records show, and the
// counting a tap completes before the choices come half a second after the total rank.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "SoldiersFixture.h"
#include "app/screens/Screens.h"
#include "common/WidgetDriver.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ScriptButtons.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/RewardTables.h"
#include "masterdata/ShopTable.h"
#include "save/ConsumeData.h"
#include "save/FlagType.h"
#include "save/PlayData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "screens/units/ImmortalGetUI.h"
#include "screens/units/UniqueSoldierRecordUI.h"
#include "ui/DetailIcons.h"
#include "ui/MyButton.h"

namespace solvane::testing_soldiers {
namespace {

using testing::WidgetDriver;

// Plays the farewell screen for one saved soldier whose age, life and records the tests change
// before each run. Play clears and shows the screen, starts its asynchronous update and runs
// frames until the task is done, so the checks after it see the final buttons. The test about
// counting drives the frames itself, because it looks at the states in between. The actions given
// in SetUp write to heard_ which choice was made and with what payment.
class UniqueSoldierRecordUITest : public SoldiersTest {
protected:
    // The immortal potion's shop entry, for Dia.
    void AddRows(MasterManager& m) override {
        // The immortality test finds this entry by its shop id and takes the price of the Dia
        // payment from it.
        ShopMaster potion;
        potion.shopId = SolvaneConst::shopIdImmortalPotion;
        potion.isConsume = true;
        potion.rewardType = RewardType::ImmortalPotion;
        potion.value = 1;
        potion.priceType = CurrencyType::Dia;
        potion.price = 300;
        m.shopTable.rows.push_back(potion);
        // The two currencies the ticket can show, with their shipped icons.
        for (const auto& [key, id, type] :
             {std::tuple{"dia", 102000000, RewardType::Diamond},
              std::tuple{"immortal_potion", 115000000, RewardType::ImmortalPotion}}) {
            CurrencyMaster row;
            row.key = key;
            row.rewardId = id;
            row.rewardType = type;
            m.currency.rows.push_back(row);
        }
    }
    void SetUp() override {
        SoldiersTest::SetUp();
        engine::Screen::SetResolution(720, 1280, false);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas_ = engine::GameObject::Create("SolvaneUI");
        canvas_->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
        canvas_->AddComponent<engine::Canvas>();
        screen_ = BuildUniqueSoldierRecordUI(canvas_->transform());
        ASSERT_EQ(Screens::Find<IUniqueSoldierRecordUI>(), screen_);
        // Switched off before anything is played, because the tests mean to give the answers
        // themselves by tapping or pressing.
        screen_->answerWhenNobodyCan = false;
        IUniqueSoldierRecordUI::Actions actions;
        actions.bury = [this](UniqueSoldierData&, const RecordData&, bool choice) {
            heard_ += choice ? "bury(choice) " : "bury ";
        };
        // The payment flags are written separately, so a wrong pair would show: both at once would
        // read "immortal(potion) (dia) ", and neither would leave the bare word.
        actions.immortal = [this](UniqueSoldierData&, bool potion, bool dia) {
            heard_ += std::string("immortal") + (potion ? "(potion) " : "") + (dia ? "(dia) " : "");
        };
        actions.revive = [this](UniqueSoldierData&) { heard_ += "revive "; };
        screen_->SetAction(std::move(actions));
        UniqueSoldierData soldier(-1);
        soldier.SetMaster(Master(0));
        // The life span of 40 is the measure for the ages used below: 20 lies within it and 45 is
        // past it.
        soldier.lifeSpan = 40;
        soldier.SetAge(BigInteger(20));
        const int32_t id = index().AddUniqueSoldierAndSave(soldier).UniqueId();
        // The tests work on the soldier as the index loads it, since the local one used for saving
        // ends with SetUp.
        ASSERT_TRUE(index().TryLoadSoldierData(id, soldier_));
        // Fills all nine record types with rank 2 and value 40, so a test needs to overwrite just
        // the records it is about.
        for (int t = 0; t <= 8; ++t)
            record_.recordType2Eval[static_cast<UniqueSoldierRecordType>(t)] = {2, BigInteger(40)};
        record_.totalRank = 3;
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(canvas_);
        EXPECT_EQ(Screens::Find<IUniqueSoldierRecordUI>(), nullptr);
        SoldiersTest::TearDown();
    }
    UniqueSoldierIndexData& index() {
        return manager().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    }
    // Plays the screen to its choices.
    void Play(bool canResuscitate, bool hasBuryChoice = true) {
        // Clearing first lets one test play the screen several times without buttons left over
        // from the previous run.
        screen_->ClearUI();
        screen_->Show();
        task_ = std::make_unique<engine::Task<>>(
            screen_->UpdateUIAsync(*soldier_, record_, canResuscitate, hasBuryChoice));
        // Stops after 1200 frames, 20 seconds at 60 frames a second, so an update that never ends
        // fails the test instead of hanging it.
        for (int i = 0; i < 1200 && !task_->IsCompleted(); ++i) ui_.Frames(1);
        // A fatal failure here leaves Play but not the test that called it, whose later checks
        // still run.
        ASSERT_TRUE(task_->IsCompleted());
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static float X(const engine::Component* c) {
        return c->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x;
    }

    engine::GameObject* canvas_ = nullptr;
    UniqueSoldierRecordUI* screen_ = nullptr;
    UniqueSoldierData* soldier_ = nullptr;
    RecordData record_;
    std::unique_ptr<engine::Task<>> task_;
    std::string heard_;
    WidgetDriver ui_;
};

TEST_F(UniqueSoldierRecordUITest, TheChoicesFollowTheSoldiersEndAndTheImmortalityTutorial) {
    struct Case {
        const char* what;
        bool lifeOver, alive, tutorial, canResuscitate;
        bool bury, immortal, ads, ok;
        float buryX;
    };
    // The bury button stands at 0 when it is alone and at -143 when the immortality or the ads
    // button is beside it. The last row shows no bury button, so its position is not compared.
    const Case cases[] = {
        {"life over, before the tutorial", true, true, false, true, true, false, false, false, 0},
        {"life over, after the tutorial", true, true, true, true, true, true, false, false, -143},
        {"fell in battle", false, false, true, true, true, false, true, false, -143},
        {"no revival", true, false, true, false, false, false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With a life span of 40, age 45 is a life that is over, while at 20 a dead soldier has
        // fallen early.
        soldier_->SetAge(BigInteger(c.lifeOver ? 45 : 20));
        soldier_->SetAlive(c.alive);
        // The flag is set or cleared explicitly in each case, because the save data carries over
        // from one case to the next.
        PlayData& play = manager().Get<PlayData>(SaveRecordSlot::play);
        if (c.tutorial)
            play.flag.SetOn(FlagType::Tutorial_Immortal);
        else
            play.flag.SetOff(FlagType::Tutorial_Immortal);
        Play(c.canResuscitate);
        EXPECT_TRUE(screen_->isShowEnd);
        EXPECT_EQ(Shown(screen_->buryButton), c.bury);
        EXPECT_EQ(screen_->resuscitationButton->activeSelf(), c.immortal);
        EXPECT_EQ(Shown(screen_->adsButton), c.ads);
        EXPECT_EQ(Shown(screen_->okButton), c.ok);
        if (c.bury) {
            EXPECT_FLOAT_EQ(X(screen_->buryButton), c.buryX);
        }
    }
    // The OK button is up because the last case ended with it, so that case has to stay last.
    // Words from earlier runs are dropped first.
    heard_.clear();
    ASSERT_TRUE(ui_.Tap("RecordOk"));
    EXPECT_EQ(heard_, "bury(choice) ") << "OK runs the bury action";
}

TEST_F(UniqueSoldierRecordUITest, TheImmortalityButtonTakesAPotionBeforeDia) {
    const ShopMaster* shop = master().GetShopMaster(SolvaneConst::shopIdImmortalPotion);
    ASSERT_NE(shop, nullptr);
    // The price is calculated through the shop entry and not written out as 300, so the test
    // follows whatever CalcPrice makes of the row.
    const int64_t price = static_cast<int64_t>(shop->CalcPrice().Value());
    // A price of at least 1 is needed because the test later holds one Dia less than the price.
    ASSERT_GT(price, 0);
    soldier_->SetAge(BigInteger(45));
    manager().Get<PlayData>(SaveRecordSlot::play).flag.SetOn(FlagType::Tutorial_Immortal);
    ConsumeData& consume = manager().Get<ConsumeData>(SaveRecordSlot::consume);
    PlayData& play = manager().Get<PlayData>(SaveRecordSlot::play);

    // One potion and no Dia: the ticket must ask for the potion and still be usable.
    consume.immortalPotion = 1;
    play.dia = BigInteger(0);
    Play(true);
    EXPECT_EQ(screen_->ticketCurrency, CurrencyType::ImmortalPotion);
    EXPECT_EQ(screen_->ticketAmount, 1);
    EXPECT_TRUE(screen_->ticketButton->IsInteractable());
    // The ticket draws the paying currency's own icon beside the amount and what is held.
    const auto iconOf = [this](CurrencyType type) {
        const CurrencyMaster* row = master().FindCurrencyById(type, -1);
        return row ? row->iconSprite() : nullptr;
    };
    ASSERT_NE(iconOf(CurrencyType::ImmortalPotion), nullptr);
    ASSERT_NE(screen_->ticketIcon->sprite(), nullptr);
    // Compares texture keys, so two sprite objects drawn from the same texture count as the same
    // icon.
    EXPECT_EQ(screen_->ticketIcon->sprite()->textureKey(),
              iconOf(CurrencyType::ImmortalPotion)->textureKey());
    // The amount asked for comes first and the amount held stands in brackets.
    EXPECT_EQ(screen_->ticketText->text(), "1 (1)");
    ASSERT_TRUE(ui_.Tap("RecordImmortal"));
    EXPECT_EQ(heard_, "immortal(potion) ");

    consume.immortalPotion = 0;
    // One Dia short, for example 299 at a price of 300. The ticket still names Dia and the full
    // price, but it cannot be pressed.
    play.dia = BigInteger(static_cast<double>(price - 1));
    Play(true);
    EXPECT_EQ(screen_->ticketCurrency, CurrencyType::Dia);
    EXPECT_EQ(screen_->ticketAmount, price);
    ASSERT_NE(iconOf(CurrencyType::Dia), nullptr);
    ASSERT_NE(screen_->ticketIcon->sprite(), nullptr);
    EXPECT_EQ(screen_->ticketIcon->sprite()->textureKey(), iconOf(CurrencyType::Dia)->textureKey());
    EXPECT_EQ(screen_->ticketText->text(),
              BigInteger(static_cast<double>(price)).ToReadableString());
    EXPECT_FALSE(screen_->ticketButton->IsInteractable());
    // The choice of currency does not depend on being able to pay: Dia is chosen as soon as no
    // potion is left.
    EXPECT_TRUE(screen_->isPayDia);
    EXPECT_FALSE(screen_->useImmortalPotion);

    // Holding exactly the price is enough, so the comparison has to include equality.
    play.dia = BigInteger(static_cast<double>(price));
    Play(true);
    EXPECT_TRUE(screen_->ticketButton->IsInteractable());
}

TEST_F(UniqueSoldierRecordUITest, UnrankedRecordsShowADashButSoulPointsStillCount) {
    // A rank of -1 marks a record as unranked. Both records get one, with values that can be told
    // apart in the text.
    record_.recordType2Eval[UniqueSoldierRecordType::Damage] = {-1, BigInteger(12345)};
    record_.recordType2Eval[UniqueSoldierRecordType::SoulPoint] = {-1, BigInteger(77)};
    Play(false);
    // Finds a row by its record type, so the test does not depend on the order of the rows on the
    // screen.
    const auto row = [&](UniqueSoldierRecordType type) -> UniqueSoldierRecordRowUI* {
        for (UniqueSoldierRecordRowUI* r : screen_->rows)
            if (r->recordType == type) return r;
        return nullptr;
    };
    UniqueSoldierRecordRowUI* damage = row(UniqueSoldierRecordType::Damage);
    UniqueSoldierRecordRowUI* soul = row(UniqueSoldierRecordType::SoulPoint);
    UniqueSoldierRecordRowUI* level = row(UniqueSoldierRecordType::Level);
    // Stops the test if a row is missing, since all three pointers are followed below.
    ASSERT_TRUE(damage && soul && level);
    EXPECT_EQ(damage->value->text(), "-");
    EXPECT_FALSE(damage->rankIcon->icon->gameObject()->activeSelf());
    EXPECT_NE(soul->value->text(), "-");
    // Looks for the digits inside the text, so anything written around the number does not matter.
    EXPECT_NE(soul->value->text().find("77"), std::string::npos) << soul->value->text();
    EXPECT_FALSE(soul->rankIcon->icon->gameObject()->activeSelf());
    // The level record keeps the rank 2 from SetUp, which shows as E. Unranked neighbours leave it
    // alone.
    EXPECT_EQ(level->rankIcon->rank, EvalRankType::E);
    EXPECT_TRUE(Shown(screen_->totalRankIcon));
}

TEST_F(UniqueSoldierRecordUITest, ATapCompletesTheCountingRowAndTheChoicesComeHalfASecondLater) {
    // Someone can press (a script plays), so the rows count at their own pace.
    ScriptButtons buttons;
    // Declared after buttons and so destroyed before it, which means the service never points to
    // an object that is gone.
    engine::ScopedService<ScriptButtons> scripted{&buttons};
    screen_->ClearUI();
    screen_->Show();
    // Started by hand because Play would run straight through to the choices. The task is kept so
    // that its end can be checked.
    auto task = screen_->UpdateUIAsync(*soldier_, record_, false, true);
    // Ten frames are too few for the first row to finish counting, so the tap has something to
    // complete.
    ui_.Frames(10);
    ASSERT_EQ(screen_->rowIndex, 0);
    EXPECT_FALSE(screen_->rows[0]->isEnd());
    // The tap goes to the screen itself and not to one of its buttons.
    ASSERT_TRUE(ui_.Tap("UniqueSoldierRecordUI"));
    EXPECT_TRUE(screen_->rows[0]->isEnd());
    ui_.Frames(2);
    EXPECT_EQ(screen_->rowIndex, 1) << "the next row counts after the tap";
    int frames = 0;
    while (!screen_->totalRankObj->activeSelf() && frames++ < 1200) ui_.Frames(1);
    // The loop above also stops when its frames run out, so this tells a shown total rank from a
    // timeout.
    ASSERT_TRUE(screen_->totalRankObj->activeSelf());
    // The total rank is visible but the confirm button must not be offered yet, or a script could
    // answer during the pause.
    EXPECT_FALSE(buttons.IsOffered("record_confirm"));
    // Counts the frames run until the choices appear: 500 ms at 60 frames a second is 30, with 2
    // frames of tolerance. If they never came, the count would pass 120 and fail the comparison.
    int wait = 0;
    while (!screen_->isShowEnd && wait++ < 120) ui_.Frames(1);
    EXPECT_NEAR(wait, 30, 2) << "500 ms at 60 frames a second";
    EXPECT_TRUE(task.IsCompleted());
    // The script's press takes the same way as a tap on OK and ends in the bury action.
    EXPECT_TRUE(buttons.Press("record_confirm"));
    EXPECT_EQ(heard_, "bury(choice) ");
}

}  // namespace
}  // namespace solvane::testing_soldiers

namespace solvane::testing_soldiers {
namespace {

// The immortality presentation: the message a second after the effects, then a tap ends it; a
// tap that began before the wait and ends during it completes it.
TEST_F(UniqueSoldierRecordUITest, TheImmortalityEffectEndsOnATapBegunBeforeItsWait) {
    // Built under the fixture's canvas, so TearDown destroys it along with the farewell screen.
    ImmortalGetUI* effect = BuildImmortalGetUI(canvas_->transform());
    ASSERT_EQ(Screens::Find<IImmortalGetUI>(), effect);
    effect->answerWhenNobodyCan = false;
    auto task = effect->WaitForImmortalEffect(*soldier_);
    // No frame has run yet, so the call itself must have shown the screen and started the effects
    // before its first wait.
    EXPECT_TRUE(effect->IsShown());
    EXPECT_TRUE(effect->vfxLens->activeSelf());
    EXPECT_FALSE(effect->infoPanel->activeSelf());
    // The finger goes down during the effects.
    engine::Input::InjectTouch(1, {360, 640}, engine::TouchPhase::Began);
    ui_.Frames(30);
    EXPECT_FALSE(effect->infoPanel->activeSelf()) << "the message comes after a second";
    // 30 frames are half a second and 40 more make about 1.17 seconds, so the two checks lie on
    // either side of the one second wait.
    ui_.Frames(40);
    EXPECT_TRUE(effect->infoPanel->activeSelf());
    // A finger that is still down does not end the effect, even though the message is already
    // there.
    EXPECT_FALSE(task.IsCompleted());
    engine::Input::InjectTouch(1, {360, 640}, engine::TouchPhase::Ended);
    ui_.Frames(3);
    EXPECT_TRUE(task.IsCompleted());
    // The effects are off as soon as the task is done, while the screen itself is given another 30
    // frames to close.
    EXPECT_FALSE(effect->vfxLens->activeSelf());
    ui_.Frames(30);
    EXPECT_FALSE(effect->IsShown());

    // Nobody to tap: it ends by itself after the message.
    effect->answerWhenNobodyCan = true;
    auto alone = effect->WaitForImmortalEffect(*soldier_);
    ui_.Frames(120);
    EXPECT_TRUE(alone.IsCompleted());
}

}  // namespace
}  // namespace solvane::testing_soldiers
