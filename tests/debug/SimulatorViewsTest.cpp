// The simulator's panel and its text-only battle view: the time format, the texts of a fighter
// as it is set up, hit and killed (with and without a death callback), and new views from the
// panel's template.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "battle/Fighter.h"
#include "debug/SimulatorViews.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/ui/Text.h"

namespace solvane {
namespace {

TEST(GameSimulatorView, TimeShowsDaysThenHoursMinutesAndWholeSeconds) {
    const struct {
        double seconds;
        const char* shown;
    } cases[] = {
        {90061, "01.01:01:01"},      {0, "00.00:00:00"},        {59.9, "00.00:00:59"},
        {86399, "00.23:59:59"},      {8640000, "100.00:00:00"}, {3600.25, "00.01:00:00"},
        {86399.9996, "01.00:00:00"},  // a time span keeps whole milliseconds
    };
    for (const auto& c : cases) EXPECT_EQ(GameSimulatorView::FormatTime(c.seconds), c.shown);
}

// The text gets an object of its own under the parent. The object owns the component, so the
// returned pointer is valid only while that object lives.
engine::Text* MakeText(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
}

TEST(GameSimulatorView, TextsShowTheRunAndNewViewsGoUnderTheirContainers) {
    // The panel's fields are wired by hand here. Players and monsters get separate containers so
    // that the parent of a new view shows which of the two calls made it.
    engine::GameObject* root = engine::GameObject::Create("Simulator");
    auto* view = root->AddComponent<GameSimulatorView>();
    view->coinText = MakeText("Coin", root->transform());
    view->depthText = MakeText("Depth", root->transform());
    view->timeText = MakeText("Time", root->transform());
    view->rebirthText = MakeText("Rebirth", root->transform());
    view->players = engine::GameObject::Create("Players", root->transform())->transform();
    view->monsters = engine::GameObject::Create("Monsters", root->transform())->transform();
    view->UpdateDepth(42);
    view->UpdateRebirth(3);
    view->UpdateTime(90061);
    view->UpdateCoin(BigInteger(830));
    EXPECT_EQ(view->depthText->text(), "42");
    EXPECT_EQ(view->rebirthText->text(), "3");
    EXPECT_EQ(view->timeText->text(), "01.01:01:01");
    EXPECT_EQ(view->coinText->text(), BigInteger(830).ToReadableString());

    // Without a template no view can be made.
    EXPECT_THROW(view->AddPlayer(), std::runtime_error);
    // The factory puts the battle view component on the root object, which is the component
    // AddPlayer and AddMonster return. It captures nothing, so it can build any number of views
    // independently of this test's objects.
    view->battleViewTemplate = engine::Template("test/SimBattleView", [] {
        auto* object = engine::GameObject::Create("SimBattleView");
        object->AddComponent<GameSimulatorBattleView>()->textUI =
            MakeText("Line", object->transform());
        return object;
    });
    GameSimulatorBattleView* player = view->AddPlayer();
    GameSimulatorBattleView* monster = view->AddMonster();
    // Ends the test on null, since both pointers are followed just below.
    ASSERT_NE(player, nullptr);
    ASSERT_NE(monster, nullptr);
    // A view under the wrong container would list a monster among the players or the reverse.
    EXPECT_EQ(player->transform()->parent(), view->players);
    EXPECT_EQ(monster->transform()->parent(), view->monsters);
}

TEST(GameSimulatorBattleView, ShowsTheFighterAndRemovesItselfWhenItDies) {
    // The first pass leaves onDead unset, which shows that PlayDead must cope with an empty
    // callback; the second counts the calls.
    for (const bool withCallback : {false, true}) {
        engine::GameObject* object = engine::GameObject::Create("Fighter");
        auto* view = object->AddComponent<GameSimulatorBattleView>();
        view->textUI = MakeText("Line", object->transform());
        view->name = "Slime";
        int deaths = 0;
        if (withCallback) view->onDead = [&deaths] { ++deaths; };
        // The fighter is built on the view and the view is then set up with the fighter, so each
        // refers to the other and both must exist while the fight is shown.
        Fighter fighter(view);
        fighter.hp = BigInteger(42);
        view->Setup(&fighter);
        EXPECT_EQ(view->text(), "Slime:42");
        // The hit points are changed on the fighter itself, and the default DefendInfo knows
        // nothing of the 7. OnDamage thus takes the figure from the fighter passed to Setup, which
        // has to stay alive until the last hit is shown.
        fighter.hp = BigInteger(7);
        view->OnDamage(DefendInfo{}, DamageEffectType::Normal);
        EXPECT_EQ(view->text(), "Slime: 7");
        // A view of text alone has no attack to play and no bullet to lend: it answers 0 and null,
        // so code driving such a view must accept a null bullet.
        EXPECT_EQ(view->PlayAttack(AttackInfo{}), 0);
        EXPECT_EQ(view->RentBullet(BulletType{}), nullptr);
        // Being hit and attacking leave the object in place; only death takes it away.
        EXPECT_TRUE(view->isActive());

        // A weak reference is taken before the death because the raw pointer could not tell
        // afterwards whether the view still exists.
        engine::WeakRef<GameSimulatorBattleView> alive(view);
        view->PlayDead();
        EXPECT_EQ(view->text(), "Slime: DEAD");
        EXPECT_EQ(deaths, withCallback ? 1 : 0);
        // Destruction waits for the end of the frame, which is why text and callback count could
        // still be read after PlayDead. One step runs that frame.
        engine::Runtime::Step(0.016f);
        EXPECT_EQ(alive.get(), nullptr) << "the view's object is destroyed at the end of the frame";
    }
}

}  // namespace
}  // namespace solvane
