/*
 * Drives an object pool, two partial updaters and an id-based lock through their normal and edge
 * cases. A pool is configured while its object is inactive, fills itself on activation, and then
 * lends elements from a cursor that walks round the ring; renting, refusing, growing and returning
 * are checked through indices, the rent count and hook counters. The updaters split a range of
 * indices over successive updates. The locks draw ids from one shared counter, so their tests
 * reset it before counting on particular values.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "foundation/Lock.h"
#include "foundation/PartialUpdater.h"
#include "foundation/scene/ObjectPool.h"

using engine::GameObject;
using solvane::ObjectPool;
using solvane::PoolElement;

namespace {

// Records its hooks so the tests can see what the pool called.
class Bullet : public PoolElement {
public:
    int rents = 0;
    // A new element is already returned once during set-up, so this stands at 1 before the first
    // real return.
    int returns = 0;
    int updates = 0;
    void OnUpdate() override { ++updates; }

protected:
    void RentInner() override { ++rents; }
    void ReturnInner() override { ++returns; }
};

// The template is a name plus a factory. The factory must attach a PoolElement, here a Bullet, or
// the pool has nothing it can lend.
engine::Template BulletTemplate() {
    return engine::Template("Bullet", [] {
        auto* go = GameObject::Create("Bullet");
        go->AddComponent<Bullet>();
        return go;
    });
}

class PoolTest : public ::testing::Test {
protected:
    // A pool whose fields are set before its creation step runs.
    static ObjectPool* MakePool(int size, void (*configure)(ObjectPool&) = nullptr) {
        auto* go = GameObject::Create("Pool");
        // Set-up reads the template and the size, so it has to wait until both are assigned. The
        // inactive object holds it back, and SetActive(true) below lets it run.
        go->SetActive(false);
        auto* pool = go->AddComponent<ObjectPool>();
        pool->template_ = BulletTemplate();
        pool->poolSize = size;
        // A plain function pointer takes only lambdas without captures; null leaves the pool's
        // other fields at their defaults.
        if (configure) configure(*pool);
        go->SetActive(true);
        return pool;
    }
    // Elements are matched by address. The result is -1 for a pointer the pool does not hold, so a
    // refused Rent cannot pass for index 0.
    static int IndexOf(const ObjectPool& pool, const PoolElement* e) {
        for (std::size_t i = 0; i < pool.elements().size(); ++i)
            if (pool.elements()[i].get() == e) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace

TEST_F(PoolTest, SetupMakesNamedHiddenChildren) {
    ObjectPool* pool = MakePool(3);
    ASSERT_EQ(pool->elements().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        PoolElement* e = pool->elements()[static_cast<std::size_t>(i)].get();
        // This has to be fatal, because the checks that follow dereference the element.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->gameObject()->name(), "Bullet " + std::to_string(i));
        EXPECT_EQ(e->transform()->parent(), pool->transform());
        EXPECT_FALSE(e->gameObject()->activeSelf());
        EXPECT_FALSE(e->isRent());
    }
    EXPECT_EQ(pool->currentRentSize(), 0);
}

TEST_F(PoolTest, LendsInRingOrderAndNoneWhenExhausted) {
    engine::LogCapture log;
    ObjectPool* pool = MakePool(3);
    PoolElement* a = pool->Rent();
    PoolElement* b = pool->Rent();
    PoolElement* c = pool->Rent();
    EXPECT_EQ(IndexOf(*pool, a), 0);
    EXPECT_EQ(IndexOf(*pool, b), 1);
    EXPECT_EQ(IndexOf(*pool, c), 2);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(static_cast<Bullet*>(a)->rents, 1);
    EXPECT_EQ(pool->currentRentSize(), 3);

    EXPECT_EQ(pool->Rent(), nullptr);  // all out, no growth
    EXPECT_EQ(pool->currentRentSize(), 3);

    a->Return();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(pool->currentRentSize(), 2);
    // Three rents bring the cursor back to 0 and the refusal moves it to 1. The walk therefore
    // passes the rented 1 and 2 before it comes round to the free 0.
    EXPECT_EQ(pool->Rent(), a);
    // Running out is an ordinary answer, not an error, so the refusal must not log.
    EXPECT_EQ(log.Lines().size(), 0u);
}

// A full pool answers none at once, but each refusal still moves the ring on by one, as a walk
// over every element did.
TEST_F(PoolTest, RefusalsOfAFullPoolMoveTheRingOnAsBefore) {
    ObjectPool* pool = MakePool(3);
    PoolElement* e0 = pool->Rent();
    pool->Rent();
    PoolElement* e2 = pool->Rent();
    EXPECT_EQ(pool->Rent(), nullptr);
    EXPECT_EQ(pool->Rent(), nullptr);
    e0->Return();
    e2->Return();
    // After three rents the cursor is at 0, and two refusals move it to 2, so element 2 goes out
    // before element 0. If refusals left the cursor alone, element 0 would come first.
    EXPECT_EQ(pool->Rent(), e2);
    EXPECT_EQ(pool->Rent(), e0);
}

TEST_F(PoolTest, RentSkipsRentedElementsFromWhereItStopped) {
    ObjectPool* pool = MakePool(4);
    PoolElement* e0 = pool->Rent();
    pool->Rent();
    PoolElement* e2 = pool->Rent();
    e0->Return();
    // Element 3 is next, then the ring wraps to the free 0, passing the rented 1.
    EXPECT_EQ(IndexOf(*pool, pool->Rent()), 3);
    EXPECT_EQ(pool->Rent(), e0);
    e2->Return();
    // Lending element 0 left the cursor at 1. That one is still out, so the walk goes on to 2.
    EXPECT_EQ(pool->Rent(), e2);
}

TEST_F(PoolTest, ForceReturnTakesTheNextElementBackEvenWhenOthersAreFree) {
    ObjectPool* pool = MakePool(3, [](ObjectPool& p) { p.forceReturn = true; });
    PoolElement* e0 = pool->Rent();
    pool->Rent();
    pool->Rent();
    auto* bullet0 = static_cast<Bullet*>(e0);
    // The cursor has wrapped to 0, and with forceReturn the element there is returned and rented
    // again instead of the call being refused.
    EXPECT_EQ(pool->Rent(), e0);     // taken back and lent again
    EXPECT_EQ(bullet0->returns, 2);  // once at set-up, once now
    EXPECT_EQ(bullet0->rents, 2);
    EXPECT_EQ(pool->currentRentSize(), 3);

    pool->elements()[2]->Return();
    // Element 1 comes next although element 2 is free.
    EXPECT_EQ(IndexOf(*pool, pool->Rent()), 1);
    // Returning element 2 lowers the count from 3 to 2. Taking element 1 back and lending it again
    // subtracts one and adds one, so it stays at 2.
    EXPECT_EQ(pool->currentRentSize(), 2);
}

TEST_F(PoolTest, GrowsWhenEveryElementIsOut) {
    ObjectPool* pool = MakePool(10, [](ObjectPool& p) { p.dynamicScale = true; });
    for (int i = 0; i < 10; ++i) pool->Rent();
    // Ten rents empty the pool, and the eleventh makes it add five elements before it lends one.
    PoolElement* grown = pool->Rent();
    EXPECT_EQ(pool->elements().size(), 15u);
    EXPECT_EQ(pool->poolSize, 15);
    // New elements are appended, so the old ones keep their indices and the first new one is 10.
    // The next rent goes on to 11 instead of wrapping to the start.
    EXPECT_EQ(IndexOf(*pool, grown), 10);
    EXPECT_EQ(grown->gameObject()->name(), "Bullet 10");
    EXPECT_EQ(pool->currentRentSize(), 11);
    EXPECT_EQ(IndexOf(*pool, pool->Rent()), 11);
}

TEST_F(PoolTest, DoesNotGrowWithAGrowthSizeBelowOne) {
    ObjectPool* pool = MakePool(1, [](ObjectPool& p) {
        p.dynamicScale = true;
        p.dynamicScaleSize = 0;
    });
    pool->Rent();
    // A growth of 0 would add no element to lend, so Rent has to answer null just as a pool
    // without growth does.
    EXPECT_EQ(pool->Rent(), nullptr);
    EXPECT_EQ(pool->elements().size(), 1u);
}

TEST_F(PoolTest, ScaleUpRejectsSizesBelowOne) {
    ObjectPool* pool = MakePool(2);
    for (int size : {0, -3}) {
        // A fresh capture for each size keeps the message of the first call from satisfying the
        // check of the second.
        engine::LogCapture log;
        pool->ScaleUp(size);
        EXPECT_TRUE(log.Contains("Invalid size: " + std::to_string(size) +
                                 ". size must be greater than 0."));
        // The size is rejected before anything changes, so the element list and poolSize still
        // agree.
        EXPECT_EQ(pool->elements().size(), 2u);
        EXPECT_EQ(pool->poolSize, 2);
    }
}

TEST_F(PoolTest, ReturnAllHidesEverythingAndRestartsAtZero) {
    ObjectPool* pool = MakePool(6);
    for (int i = 0; i < 4; ++i) pool->Rent();
    pool->ReturnAll();
    EXPECT_EQ(pool->currentRentSize(), 0);
    for (const auto& e : pool->elements()) {
        EXPECT_FALSE(e->isRent());
        EXPECT_FALSE(e->gameObject()->activeSelf());
    }
    // Four rents left the cursor at 4. Getting element 0 shows that ReturnAll also moves the
    // cursor, as it would otherwise lend element 4.
    EXPECT_EQ(IndexOf(*pool, pool->Rent()), 0);
}

TEST_F(PoolTest, ASecondReturnDoesNotLowerTheCountAgain) {
    ObjectPool* pool = MakePool(3);
    PoolElement* e = pool->Rent();
    pool->Rent();
    e->Return();
    // Two elements were out and the first return brought the count to 1. This element is no longer
    // rented, so a second return must not bring it to 0 while the other is still out.
    e->Return();
    EXPECT_EQ(pool->currentRentSize(), 1);
}

TEST_F(PoolTest, CallsUpdateOfRentedElementsOnlyWhenAsked) {
    for (bool callUpdate : {false, true}) {
        // Both passes step the runtime, so the pool of the first pass is cleared away before the
        // second is built.
        engine::Runtime::Reset();
        ObjectPool* pool =
            callUpdate ? MakePool(3, [](ObjectPool& p) { p.callUpdate = true; }) : MakePool(3);
        auto* rented = static_cast<Bullet*>(pool->Rent());
        engine::Runtime::Step(0.1f);
        engine::Runtime::Step(0.1f);
        // Two steps give exactly two calls when updates are on. Element 1 was never lent and stays
        // at 0 in both passes.
        EXPECT_EQ(rented->updates, callUpdate ? 2 : 0);
        EXPECT_EQ(static_cast<Bullet*>(pool->elements()[1].get())->updates, 0);
    }
}

TEST_F(PoolTest, FirstAndForEachSeeOnlyRentedElementsInIndexOrder) {
    ObjectPool* pool = MakePool(4);
    for (int i = 0; i < 3; ++i) pool->Rent();
    pool->elements()[1]->Return();
    std::vector<int> seen;
    pool->ForEach<Bullet>([&](Bullet* b) { seen.push_back(IndexOf(*pool, b)); });
    // Elements 0 to 2 were lent and 1 came back, while 3 was never out, which leaves 0 and 2.
    EXPECT_EQ(seen, (std::vector<int>{0, 2}));
    Bullet* found = pool->First<Bullet>([&](Bullet* b) { return IndexOf(*pool, b) > 0; });
    // Index 1 would also satisfy the predicate, but it is free and is skipped, so 2 is the first
    // match.
    EXPECT_EQ(IndexOf(*pool, found), 2);
    EXPECT_EQ(pool->First<Bullet>([](Bullet*) { return false; }), nullptr);
    // Elements 1 and 3 are free at this point, so a null here could not be blamed on an exhausted
    // pool.
    EXPECT_NE(pool->Rent<Bullet>(), nullptr);
}

TEST_F(PoolTest, ClonesAndHidesATemplateThatLivesInTheScene) {
    auto* original = engine::Object::Instantiate<Bullet>(BulletTemplate());
    ASSERT_NE(original, nullptr);
    original->gameObject()->SetName("Arrow");
    auto* go = GameObject::Create("Pool");
    go->SetActive(false);
    auto* pool = go->AddComponent<ObjectPool>();
    // The source here is a live object in the scene, used in place of template_.
    pool->sceneTemplate = original;
    pool->poolSize = 2;
    go->SetActive(true);
    EXPECT_FALSE(original->gameObject()->activeSelf());
    ASSERT_EQ(pool->elements().size(), 2u);
    // The renaming to "Arrow" came before set-up, so the clones take the object's current name and
    // not the template's "Bullet".
    EXPECT_EQ(pool->elements()[1]->gameObject()->name(), "Arrow 1");
    PoolElement* e = pool->Rent();
    ASSERT_NE(e, nullptr);
    EXPECT_NE(e, original);
    // The clones come from an object that set-up hides, so Rent has to activate them. Being active
    // in the hierarchy also needs the parent pool to be active.
    EXPECT_TRUE(e->gameObject()->activeInHierarchy());
}

TEST_F(PoolTest, ATemplateWithoutAPoolElementGivesAnEmptyPoolNotACrash) {
    engine::LogCapture log;
    auto* go = GameObject::Create("Pool");
    go->SetActive(false);
    auto* pool = go->AddComponent<ObjectPool>();
    pool->template_ = engine::Template("Plain", [] { return GameObject::Create("Plain"); });
    pool->poolSize = 2;
    go->SetActive(true);
    // The exact number of errors is left open; only silence would be wrong.
    EXPECT_GE(log.Errors(), 1);
    EXPECT_EQ(pool->Rent(), nullptr);
    pool->ReturnAll();
    EXPECT_EQ(pool->currentRentSize(), 0);
}

// --- partial updaters ---------------------------------------------------------------------------

TEST(PartialUpdaterTest, WindowsTileTheItems) {
    struct Case {
        bool cyclic;
        std::vector<std::pair<int, int>> windows;
    };
    // A window is half-open, from first up to but not including last. Starting at 4 with five
    // items and a step of 2, the plain form clips 6 to 5 and starts again at 0. The cyclic form
    // wraps to 6 - 5 = 1, so last may be smaller than first and the window covers 4 and 0.
    const Case cases[] = {
        {false, {{0, 2}, {2, 4}, {4, 5}, {0, 2}, {2, 4}}},
        {true, {{0, 2}, {2, 4}, {4, 1}, {1, 3}, {3, 0}}},
    };
    for (const Case& c : cases) {
        solvane::PartialUpdater u(5, 2);
        u.cyclicLastIndex = c.cyclic;
        // Before the first update the window is empty at 0; the first OnUpdate starts from that
        // end, which gives 0 to 2.
        EXPECT_EQ(u.firstIndex(), 0);
        EXPECT_EQ(u.lastIndex(), 0);
        for (const auto& [first, last] : c.windows) {
            u.OnUpdate();
            EXPECT_EQ(u.firstIndex(), first) << "cyclic " << c.cyclic;
            EXPECT_EQ(u.lastIndex(), last) << "cyclic " << c.cyclic;
        }
    }
}

TEST(PartialUpdaterTest, ActionUpdaterCallsEachIndexOfTheWindow) {
    struct Case {
        int total, delta;
        std::vector<std::vector<int>> calls;
    };
    // This updater wraps like the cyclic form: after 0, 1 and 2, 3 it calls 4 and 0, then goes on
    // with 1 and 2.
    const Case cases[] = {
        {5, 2, {{0, 1}, {2, 3}, {4, 0}, {1, 2}}},
        {5, 5, {{}, {}}},         // the window ends where it starts
        {3, 7, {{0}, {1}, {2}}},  // a delta over the total wraps to a short window
    };
    for (const Case& c : cases) {
        std::vector<int> got;
        solvane::ActionPartialUpdater u([&](int k) { got.push_back(k); }, c.total, c.delta);
        for (const auto& expected : c.calls) {
            // The callback appends to one list, so it is emptied before each update to compare
            // that window alone.
            got.clear();
            u.OnUpdate();
            EXPECT_EQ(got, expected) << c.total << "/" << c.delta;
        }
    }
}

TEST(PartialUpdaterTest, RejectsADeltaBelowOne) {
    for (int delta : {0, -4}) {
        const std::string expected =
            "delta must be greater than 0. Actual: " + std::to_string(delta);
        try {
            solvane::PartialUpdater u(5, delta);
            // Reached only when the constructor did not throw. The try block is used because the
            // message text is checked as well as the type.
            ADD_FAILURE() << "no exception for " << delta;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }
        try {
            solvane::ActionPartialUpdater u([](int) {}, 5, delta);
            ADD_FAILURE() << "no exception for " << delta;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }
    }
}

TEST(PartialUpdaterTest, NoItemsMeansNoWindowAndNoCall) {
    // With a total of 0 there is no range to wrap into, so the update must leave the window empty
    // instead of taking a remainder by zero.
    solvane::PartialUpdater u(0, 2);
    u.OnUpdate();
    EXPECT_EQ(u.lastIndex(), 0);
    int calls = 0;
    solvane::ActionPartialUpdater a([&](int) { ++calls; }, 0, 2);
    a.OnUpdate();
    EXPECT_EQ(calls, 0);
}

// --- locks
// ----------------------------------------------------------------------------------------

TEST(LockTest, IdsFollowEachOtherAndLocksCompareById) {
    // Other code in the same process may have drawn ids already; the reset makes 1 and 2
    // predictable.
    solvane::Lock::ResetCounter();
    const solvane::Lock a = solvane::Lock::Create();
    const solvane::Lock b = solvane::Lock::Create();
    EXPECT_EQ(a.id(), 1);
    EXPECT_EQ(b.id(), 2);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.Equals(a));
    EXPECT_FALSE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(nullptr));
    // A copy keeps the id and does not draw a new one, so it equals its source.
    const solvane::Lock copy = a;
    EXPECT_TRUE(copy == a);
    // The free function accepts null on either side: two nulls are equal, while a null never
    // equals a real lock.
    EXPECT_TRUE(solvane::LockEquals(nullptr, nullptr));
    EXPECT_FALSE(solvane::LockEquals(&a, nullptr));
    EXPECT_TRUE(solvane::LockEquals(&a, &copy));
    EXPECT_EQ(a.GetHashCode(), 1);
    std::unordered_set<solvane::Lock> set{a, copy, b};
    // The hash follows the id just as equality does, so a and its copy fall together and only two
    // entries remain.
    EXPECT_EQ(set.size(), 2u);
}

TEST(LockTest, TheIdAfter2147483646IsZero) {
    // The next id is one higher, 2147483646. The one after that would be 2147483647, the largest
    // 32-bit int, and becomes 0 instead, after which counting goes on with 1.
    solvane::Lock::ResetCounter(2147483645);
    EXPECT_EQ(solvane::Lock::Create().id(), 2147483646);
    EXPECT_EQ(solvane::Lock::Create().id(), 0);
    EXPECT_EQ(solvane::Lock::Create().id(), 1);
    // Puts the shared counter back, so later tests do not start near the wrap.
    solvane::Lock::ResetCounter();
}
