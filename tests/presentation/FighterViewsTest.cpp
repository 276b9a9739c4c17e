// The drawn lane views: a pooled view gets a figure that follows it, sizes giants, turns, waits
// for the hit frame, resumes its animation after an attack, holds its bar, announces a unique
// soldier's death and reports a monster's end once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ResourceManager.h"
#include "app/ScreenManager.h"
#include "battle/CharaViews.h"
#include "battle/Params.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/scene/FlipAnimation.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/TarvoTweenUtil.h"
#include "masterdata/types/EnumFlags.h"
#include "presentation/DamageTextView.h"
#include "presentation/FighterViewRules.h"
#include "presentation/FighterViews.h"
#include "presentation/FlipAnimAssets.h"
#include "presentation/HitEffectManager.h"
#include "presentation/WorldEffectsScene.h"
#include "ui/ToastManager.h"

namespace solvane {
namespace {

// Keeps the last values it was given. Of its methods Play alone sets seconds, so a changed seconds
// proves an animated update rather than a plain UpdateUI.
struct FakeBar : IHpView {
    void Setup(bool monster) override { isMonster = monster; }
    void UpdateUI(const BigInteger& current, const BigInteger&) override { shown = current; }
    void Play(const BigInteger& current, const BigInteger&, float duration) override {
        shown = current;
        seconds = duration;
    }
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    bool isMonster = false;
    bool visible = false;
    BigInteger shown;
    float seconds = 0;
};

// Lends the same bar to each view, so with several views alive the last call wins. The bar stays
// owned by this struct; views get a plain pointer and hand it back through ReturnHp.
struct FakeBars : HpViewSource {
    IHpView* RentHp(const CharaViewBase&, bool isBoss, bool, IHpView** sp) override {
        rentedBoss = isBoss;
        bar.Show();
        // The second bar is optional twice over: the caller may pass no slot, and a slot that is
        // passed gets null.
        if (sp) *sp = nullptr;
        return &bar;
    }
    void ReturnHp(const CharaViewBase&, IHpView* hp, IHpView*) override {
        if (hp) hp->Hide();
        ++returned;
    }
    FakeBar bar;
    bool rentedBoss = false;
    int returned = 0;
};

class FighterViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject::Create("tweens")->AddComponent<TarvoTween::TarvoTweenUpdater>();
        FighterFigureFactory::Register();
        param.SetMaxHp(BigInteger(100));
        param.SetAtkAnimSpd(0.1f);
        // Together with the frame time and the multiplier this gives a hit delay of 0.1 x 3 x 1.0
        // = 0.3 s for the attack test.
        param.SetAttackHitFrame(3);
        param.SetAttackAnimMult(1.0f);
        param.SetAtkRange(4.0f);
        param.SetWalkSpd(2.0f);
        param.SetName("Aldric");
    }

    // Takes a view through a pooled life: set up, returned, rented, then given its fighter
    // parameters, and OnSetup last, once they are in place. The first Return comes before a bar is
    // rented and so adds nothing to bars.returned. Since param is handed over here, a test has to
    // change it before calling Make.
    template <class View>
    std::unique_ptr<View> Make(World* world = nullptr) {
        auto view = std::make_unique<View>();
        view->name = "view";
        view->Setup(world);
        view->Return();
        view->Rent();
        view->fighterRef().SetParam(param, FighterStrategy::None);
        view->OnSetup();
        return view;
    }

    static void Advance(float seconds) {
        // The margin of 1e-4 keeps rounding in the summed floats from adding an extra frame: 1.4 s
        // is 140 steps.
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) engine::Runtime::Step(0.01f);
    }

    static FighterFigure& FigureOf(CharaViewBase& view) {
        auto* figure = dynamic_cast<FighterFigure*>(view.figure());
        // A function that returns a value cannot use ASSERT_NE, which returns without one.
        EXPECT_NE(figure, nullptr);
        return *figure;
    }

    Params param;
    FakeBars bars;
    // Declared after bars, whose address it takes, so it is destroyed first.
    engine::ScopedService<HpViewSource> barSlot{&bars};
};

TEST_F(FighterViewsTest, TheFigureFollowsTheViewAndHidesWhenReturned) {
    auto view = Make<PlayerView>();
    FighterFigure& figure = FigureOf(*view);
    view->SetPosition(3.5f, 0.9f, -1.0f);
    EXPECT_FLOAT_EQ(figure.gameObject()->transform()->position().x, 3.5f);
    EXPECT_FLOAT_EQ(figure.gameObject()->transform()->position().y, 0.9f);
    EXPECT_GT(view->hitPosition().y, 0.9f);  // the hit anchor stands above the feet
    EXPECT_TRUE(bars.bar.visible);
    view->Return();
    // Return hides the figure but keeps the object, which a later Rent uses again.
    EXPECT_FALSE(figure.gameObject()->activeSelf());
    EXPECT_FALSE(bars.bar.visible);
    EXPECT_EQ(bars.returned, 1);
}

TEST_F(FighterViewsTest, GiantsGrowAndTurnWithTheirSize) {
    struct Case {
        FighterVariationType variation;
        float factor;
    };
    const Case cases[] = {
        {FighterVariationType::None, 1.0f},
        {FighterVariationType::Giant, 1.45f},
        {BitOr(FighterVariationType::Giant, FighterVariationType::SuperGiant), 2.2f},
    };
    for (const Case& c : cases) {
        param.SetVariation(c.variation);
        auto view = Make<PlayerView>();
        FighterFigure& figure = FigureOf(*view);
        EXPECT_FLOAT_EQ(figure.localScale(), c.factor);
        view->SetViewDirection(-1);
        const engine::Vector3 s = figure.gameObject()->transform()->localScale();
        // Direction -1 mirrors x alone and the size stays in both axes, so a giant becomes (-1.45,
        // 1.45).
        EXPECT_FLOAT_EQ(s.x, -c.factor);
        EXPECT_FLOAT_EQ(s.y, c.factor);
        view->Return();
        view->Rent();
        // OnSetup has not run since this Rent, so the variation is not applied yet.
        EXPECT_FLOAT_EQ(figure.localScale(), 1.0f);  // a new rent starts at size 1
    }
}

TEST_F(FighterViewsTest, AnAttackWaitsForTheHitFrameAndThenResumesWalking) {
    auto view = Make<PlayerView>();
    auto target = Make<MonsterView>();
    Fighter& fighter = view->fighterRef();
    view->Play(CharaAnimType::Walk);
    fighter.SetCurrentState(CharaViewState::Attacking);
    AttackInfo info;
    info.target = target.get();
    info.attackType = DamageType::Slash;
    EXPECT_FLOAT_EQ(view->PlayAttack(info),
                    fighterview::AttackHitDelay(0.1f, 3, fighter.GetAttackAnimMult()));

    // Fire balls and lightning fly b at the attack range and 1.1 s point blank.
    info.attackType = DamageType::Burn;
    const float b = fighterview::AttackHitDelay(0.1f, 3, fighter.GetAttackAnimMult());
    target->SetPosition(view->x() + 4.0f, view->y, 0);
    // The distance equals the attack range of 4, so the flight takes b, here 0.3 s; at distance 0
    // it takes 1.1 s whatever b is.
    EXPECT_NEAR(view->PlayAttack(info), b, 1e-5f);
    target->SetPosition(view->x(), view->y, 0);
    EXPECT_NEAR(view->PlayAttack(info), 1.1f, 1e-5f);
    // A bow without the world's effects shows no arrow: the hit lands at once.
    info.attackType = DamageType::Bow;
    EXPECT_FLOAT_EQ(view->PlayAttack(info), 0.0f);
}

TEST_F(FighterViewsTest, AHitMovesTheBarOverASixthOfASecond) {
    auto view = Make<PlayerView>();
    // OnDamage does not subtract the damage: the hit points are lowered beforehand, 100 - 60 = 40,
    // and the bar moves to the fighter's current value.
    view->fighterRef().SetHp(BigInteger(40));
    DefendInfo info;
    info.damage = BigInteger(60);
    info.attackCount = 1;
    view->OnDamage(info, DamageEffectType::Normal);
    EXPECT_EQ(bars.bar.shown, BigInteger(40));
    EXPECT_FLOAT_EQ(bars.bar.seconds, 0.16f);
    view->UpdateHp(BigInteger(70), BigInteger(100));
    EXPECT_EQ(bars.bar.shown, BigInteger(70));
}

TEST_F(FighterViewsTest, AUniqueSoldiersDeathIsAnnouncedAndItStaysTappable) {
    auto* toastObject = engine::GameObject::Create("toast");
    auto* toast = toastObject->AddComponent<ToastManager>();
    toast->toastMsg = engine::GameObject::Create("msg")->AddComponent<engine::Text>();
    Mgr::SetToastMiddle(toast);

    auto unique = Make<UniquePlayerView>();
    auto soldier = Make<PlayerView>();
    unique->fighterRef().SetHp(BigInteger(0));
    soldier->fighterRef().SetHp(BigInteger(0));
    unique->PlayDead();
    // The ordinary soldier dies last, and the toast still has to hold the unique one's message.
    soldier->PlayDead();
    EXPECT_NE(toast->toastMsg->text().find("unique-chara-dead"), std::string::npos)
        << toast->toastMsg->text();
    EXPECT_TRUE(unique->touchable());
    EXPECT_FALSE(soldier->touchable());
    // Mgr would otherwise keep pointing at this test's toast when the next test runs.
    Mgr::SetToastMiddle(nullptr);
}

TEST_F(FighterViewsTest, AMonsterReportsItsEndOnce) {
    auto died = Make<MonsterView>();
    auto left = Make<MonsterView>();
    int diedReports = 0;
    int leftReports = 0;
    // Assigned after Make, so the Return inside Make cannot add to the counts.
    died->onDead = [&] { ++diedReports; };
    left->onDead = [&] { ++leftReports; };
    died->PlayDead();
    // PlayDead has already reported, so this Return must stay silent; the view below never died
    // and reports through its Return instead.
    died->Return();
    left->Return();  // taken back before it died
    EXPECT_EQ(diedReports, 1);
    EXPECT_EQ(leftReports, 1);
    EXPECT_TRUE(bars.bar.isMonster);
}

// A dead monster's bar goes when its body starts fading, not two seconds later with the view;
// taking the view back then returns nothing twice.
TEST_F(FighterViewsTest, ADeadMonstersBarGoesWhenItsBodyFades) {
    auto monster = Make<MonsterView>();
    monster->fighterRef().SetHp(BigInteger(0));
    monster->PlayDead();
    EXPECT_TRUE(bars.bar.visible);  // the death itself still shows the emptied bar
    // Rebirth hands the bar back through ReturnHp while the view itself is still rented.
    monster->Rebirth();
    EXPECT_FALSE(bars.bar.visible);
    EXPECT_EQ(bars.returned, 1);
    // The view must forget its bar after the first hand-back; a second ReturnHp would make the
    // count 2.
    monster->Return();
    EXPECT_EQ(bars.returned, 1);
}

// The numbers of one hit on the main scene's world canvas, and none for a view off screen.
TEST_F(FighterViewsTest, AHitShowsItsNumbersOnTheWorldCanvasUnlessOffScreen) {
    auto* world = engine::GameObject::Create("World")->AddComponent<World>();
    BuildWorldEffects(*world);
    ASSERT_NE(world->canvas, nullptr);
    ASSERT_NE(world->hitEffect, nullptr);
    auto view = Make<PlayerView>(world);
    auto rented = [&] {
        std::vector<BigInteger> shown;
        // The list may also hold empty slots or elements that are not on loan, so both are passed
        // over.
        for (const auto& e : world->canvas->damageTextPool->elements())
            if (e && e->isRent()) shown.push_back(e->GetComponent<DamageTextView>()->prevDamage);
        return shown;
    };
    DefendInfo info;
    info.damage = BigInteger(300);
    info.attackCount = 3;
    info.guardCount = 1;
    info.damageType = DamageType::Slash;
    view->OnDamage(info, DamageEffectType::Normal);
    std::vector<BigInteger> shown = rented();
    ASSERT_EQ(shown.size(), 3u);
    int zeros = 0;
    for (const BigInteger& value : shown) {
        // Two unguarded hits share 300 as 150 each and the guarded one shows 0. The pool's order
        // is not assumed, hence the count of zeros.
        EXPECT_TRUE(value == BigInteger(150) || value == BigInteger(0)) << value.ToString();
        zeros += value == BigInteger(0) ? 1 : 0;
    }
    EXPECT_EQ(zeros, 1);

    // Off screen: the bar still moves, no number is added.
    ScreenManager screen;
    auto* left = engine::GameObject::Create("left")->transform();
    auto* right = engine::GameObject::Create("right")->transform();
    left->SetPosition({-5, 0, 0});
    right->SetPosition({5, 0, 0});
    screen.left = left;
    screen.right = right;
    engine::ScopedService<ScreenManager> screenSlot(&screen);
    // x = 20 lies outside the edges at -5 and 5. During the first hit no ScreenManager was set
    // here, and the numbers were shown.
    view->SetPosition(20, 0, 0);
    // Cleared so that the 0.16 below must come from the second hit.
    bars.bar.seconds = 0;
    view->OnDamage(info, DamageEffectType::Normal);
    // The clock has not been stepped, so the three numbers of the first hit are still rented; a
    // larger count would mean new ones.
    EXPECT_EQ(rented().size(), 3u);
    EXPECT_FLOAT_EQ(bars.bar.seconds, 0.16f);
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

TEST_F(FighterViewsTest, TheHeroIsCarriedOffOnItsOwnFlipBooksLeavingTheViewBehind) {
    ResourceManager res;
    res.Setup();
    Mgr::SetRes(&res);
    auto view = Make<PlayerView>();
    FighterFigure& figure = FigureOf(*view);
    view->SetPosition(3.5f, 0.9f, -1.0f);
    ASSERT_TRUE(figure.PrepareCarriedOff());
    const engine::Transform* body = figure.gameObject()->transform();
    auto* animator = figure.gameObject()->GetComponent<DraviUtils::FlipAnimSprRenderer>();
    ASSERT_NE(animator, nullptr);

    figure.PlayCarriedOff(CarriedOffStep::Lift);
    // -1 loops without end, so the flight lasts until another step is played; Jail below runs
    // through once.
    EXPECT_EQ(animator->loopCount, -1);
    EXPECT_EQ(animator->sprites.size(),
              res.Load<DraviUtils::FlipAnimInfo>(FighterFigure::kFlyingKey)->sprites.size());
    Advance(1.4f);
    // After 1.4 s the body stands 0.42 above the 0.9 it started from.
    EXPECT_NEAR(body->position().y, 1.32f, 0.01f);
    // Carried off, the figure no longer follows its view.
    view->SetPosition(5.0f, 0.9f, -1.0f);
    EXPECT_FLOAT_EQ(body->position().x, 3.5f);
    figure.PlayCarriedOff(CarriedOffStep::Away);
    Advance(2.1f);
    EXPECT_NEAR(body->position().x, 898.0f, 0.5f);
    figure.PlayCarriedOff(CarriedOffStep::Jail);
    EXPECT_EQ(animator->loopCount, 1);

    // A new rent follows its view again.
    view->Return();
    // Return and Rent together undo the detachment; without them the figure would ignore
    // SetPosition, as the x of 3.5 showed above.
    view->Rent();
    view->SetPosition(2.0f, 0.9f, -1.0f);
    EXPECT_FLOAT_EQ(body->position().x, 2.0f);
    // res is a local, so Mgr has to let go of it before the scope ends.
    Mgr::SetRes(nullptr);
}

}  // namespace
}  // namespace solvane
