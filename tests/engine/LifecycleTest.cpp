/*
 * Pins down the order in which the engine calls a behaviour's steps, from Awake to OnDestroy, and
 * how activation, destruction, the order table and quitting affect it. Recorder writes each step
 * to a shared journal as "object.Step". A test drives frames and compares Take(), which returns
 * the entries since the last Take() and empties the journal, so a bare Take() discards set-up
 * noise. Entries carry the object's name and not the component's type, so two components on one
 * object leave equal entries.
 */
#include "SceneFixture.h"

using namespace engine;
using namespace enginetest;
using Strings = std::vector<std::string>;

namespace {

// These behave alike and differ just in type, which gives the order table and the type lookups
// something to tell apart.
struct First : Recorder {};
struct Second : Recorder {};
struct Third : Recorder {};

// Destroys its target in Update.
struct Destroyer : Recorder {
    // A weak reference, so once the target is gone get() gives null and later frames pass null to
    // Destroy.
    WeakRef<GameObject> target;
    void Update() override {
        Recorder::Update();
        Object::Destroy(target.get());
    }
};

// Switches another object on when enabled and off when disabled.
struct Switcher : Recorder {
    // May be unset or already destroyed, hence the check before each use. The entry is written
    // before the other object is switched, so the journal shows the nested calls after it.
    WeakRef<GameObject> other;
    void OnEnable() override {
        Recorder::OnEnable();
        if (other.get()) other.get()->SetActive(true);
    }
    void OnDisable() override {
        Recorder::OnDisable();
        if (other.get()) other.get()->SetActive(false);
    }
};

// Writes its entry first and then throws, so the step counts as run although it failed.
struct Throwing : Recorder {
    void Update() override {
        Recorder::Update();
        throw std::runtime_error("boom");
    }
};

}  // namespace

using Lifecycle = SceneTest;

// Lower numbers run first. Awake and OnEnable come as a pair for one behaviour before the next one
// wakes, whereas Start, Update and LateUpdate each go through all behaviours before the following
// step begins.
TEST_F(Lifecycle, ExecutionOrderTableDecidesTheOrderOfEveryStepNotCreation) {
    // The table reverses creation order: a, b, c are created in that order but run c, b, a.
    ExecutionOrder::Set("First", 30);
    ExecutionOrder::Set("Second", 20);
    ExecutionOrder::Set("Third", 10);
    SceneManager::RegisterScene("Lifecycle", [] {
        GameObject::Create("a")->AddComponent<First>();
        GameObject::Create("b")->AddComponent<Second>();
        GameObject::Create("c")->AddComponent<Third>();
    });
    // The scene's behaviours wake after the builder has created them all; waking each one inside
    // AddComponent would give a, b, c.
    SceneManager::LoadScene("Lifecycle");
    EXPECT_EQ(Take(),
              (Strings{"c.Awake", "c.OnEnable", "b.Awake", "b.OnEnable", "a.Awake", "a.OnEnable"}));

    Frame();
    EXPECT_EQ(Take(), (Strings{"c.Start", "b.Start", "a.Start", "c.Update", "b.Update", "a.Update",
                               "c.LateUpdate", "b.LateUpdate", "a.LateUpdate"}));
    Frame();
    EXPECT_EQ(Take(), (Strings{"c.Update", "b.Update", "a.Update", "c.LateUpdate", "b.LateUpdate",
                               "a.LateUpdate"}));
}

TEST_F(Lifecycle, OrderTableComesFromDataAndMatchesQualifiedOrShortNames) {
    LogCapture log;
    // A row needs a text as type and an order; the last two rows each lack one of these. A lookup
    // tries the qualified name, then the name without its namespace, then falls back to 0:
    // "other::World" has no row of its own and takes 99 from "World".
    ExecutionOrder::Load(nlohmann::json::parse(R"({"rows": [
        {"type": "Main", "order": 10},
        {"type": "solvane::World", "order": -5},
        {"type": "World", "order": 99},
        {"type": "Bar"},
        {"type": 3, "order": 1}
    ]})"));
    EXPECT_EQ(log.Errors(), 2);  // the two malformed rows, skipped
    struct Case {
        const char* type;
        int order;
    } cases[] = {
        {"solvane::Main", 10},  // short name row
        {"Main", 10},
        {"solvane::World", -5},  // the qualified row wins over the short one
        {"other::World", 99},
        {"solvane::Bar", 0},  // malformed row skipped: default position
        {"solvane::Pool<solvane::Main>",
         0},  // namespaces inside template arguments are not stripped
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExecutionOrder::Get(std::string(c.type)), c.order) << c.type;
}

// Compares positions and not the numbers themselves, so the table can be renumbered freely. The
// comparison is strict: neighbours with equal orders, such as two types that both fall back to 0,
// fail here.
TEST_F(Lifecycle, TheShippedOrderTableRunsWorldMainUseCasesBar) {
    ExecutionOrder::LoadDefault();
    int world = ExecutionOrder::Get(std::string("solvane::World"));
    int main = ExecutionOrder::Get(std::string("solvane::Main"));
    int useCases = ExecutionOrder::Get(std::string("solvane::UseCases"));
    int bar = ExecutionOrder::Get(std::string("solvane::Bar"));
    EXPECT_LT(world, main);
    EXPECT_LT(main, useCases);
    EXPECT_LT(useCases, bar);
}

TEST_F(Lifecycle, ObjectCreatedDuringPlayAwakesAtOnceAndStartsNextFrame) {
    // One frame has to pass first, so that the object really is created during play.
    Frame();
    auto* go = GameObject::Create("late");
    go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Strings{"late.Awake", "late.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Strings{"late.Start", "late.Update", "late.LateUpdate"}));
    // Two frames have run, and the first one has the number 0.
    EXPECT_EQ(Time::frameCount(), 1);
}

// Destroy only marks the object; the removal comes at the end of the frame and takes the children
// along. The whole hierarchy is disabled before any OnDestroy runs, so the child's OnDisable
// precedes the victim's OnDestroy.
TEST_F(Lifecycle, ObjectDestroyedDuringAFrameFinishesItAndIsGoneAtTheNext) {
    auto* victim = GameObject::Create("victim");
    victim->AddComponent<Second>();
    auto* child = GameObject::Create("child", victim->transform());
    child->AddComponent<Third>();
    auto* killer = GameObject::Create("killer")->AddComponent<Destroyer>();
    killer->target = victim;
    WeakRef<GameObject> victimRef = victim;
    WeakRef<Third> childRef = child->GetComponent<Third>();
    Take();

    Frame();
    Strings j = Take();
    // The victim (and its child) still run every step of this frame, then are disabled and
    // destroyed at its end, after every LateUpdate.
    Strings expected{"victim.Start",      "child.Start",      "killer.Start",
                     "victim.Update",     "child.Update",     "killer.Update",
                     "victim.LateUpdate", "child.LateUpdate", "killer.LateUpdate",
                     "victim.OnDisable",  "child.OnDisable",  "victim.OnDestroy",
                     "child.OnDestroy"};
    EXPECT_EQ(j, expected);
    // Weak references to the object and to a component of its child are both cleared, and lookups
    // by name and by type no longer find them.
    EXPECT_EQ(victimRef.get(), nullptr);
    EXPECT_EQ(childRef.get(), nullptr);
    EXPECT_EQ(GameObject::Find("victim"), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Third>(), nullptr);

    // Destroying what is already gone is harmless.
    Frame();
    EXPECT_EQ(Take(), (Strings{"killer.Update", "killer.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyedObjectStillReadsAsPresentUntilTheEndOfTheFrame) {
    auto* go = GameObject::Create("x");
    auto* r = go->AddComponent<Recorder>();
    WeakRef<Recorder> ref = r;
    Object::Destroy(go);
    // Code that runs later in the same frame can still use the object, since neither the reference
    // nor IsDestroyed() shows the pending removal.
    EXPECT_EQ(ref.get(), r);
    EXPECT_FALSE(r->IsDestroyed());
    Frame();
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    auto* go = GameObject::Create("x");
    auto* a = go->AddComponent<First>();
    go->AddComponent<Second>();
    Frame();
    Take();
    Object::Destroy(a);
    Frame();
    // Both components still run the whole frame, hence the doubled entries; the single OnDisable
    // and OnDestroy belong to the destroyed one.
    EXPECT_EQ(Take(), (Strings{"x.Update", "x.Update", "x.LateUpdate", "x.LateUpdate",
                               "x.OnDisable", "x.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<First>(), nullptr);
    EXPECT_NE(go->GetComponent<Second>(), nullptr);
    EXPECT_EQ(go->components().size(), 2u);  // the transform and the survivor
}

// An object can't exist without its transform, so the request is refused with an error and the
// object stays alive.
TEST_F(Lifecycle, TheTransformCannotBeDestroyedAlone) {
    LogCapture log;
    auto* go = GameObject::Create("x");
    Object::Destroy(go->transform());
    Frame();
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_FALSE(go->IsDestroyed());
}

TEST_F(Lifecycle, DisabledObjectGetsNoFrameCallsAndWakesWithoutSecondCreation) {
    auto* parent = GameObject::Create("p");
    parent->AddComponent<Recorder>();
    auto* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>();
    Frame();
    Take();

    parent->SetActive(false);
    // Switching off the parent reaches the child's behaviours at once, inside SetActive, without
    // touching the child's own flag. That flag is why the child comes back with the parent below.
    EXPECT_EQ(Take(), (Strings{"p.OnDisable", "c.OnDisable"}));
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    Frame();
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    // Waking up again gives OnEnable alone: Awake and Start belong to the first time.
    EXPECT_EQ(Take(), (Strings{"p.OnEnable", "c.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Strings{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
}

// The Switcher activates a second hierarchy while the first is still being walked. The outer walk
// must pick up where it left off, so g's Recorder and the child gc are still reached; a working
// list overwritten by the nested call would lose them.
TEST_F(Lifecycle, ActivationInsideAnActivationCallbackFinishesBothHierarchies) {
    auto* other = GameObject::Create("o");
    other->AddComponent<Recorder>();
    GameObject::Create("oc", other->transform())->AddComponent<Recorder>();
    other->SetActive(false);
    auto* go = GameObject::Create("g");
    go->SetActive(false);
    // Added while g is inactive, so OnEnable has not run yet when the reference is filled in.
    go->AddComponent<Switcher>()->other = other;
    go->AddComponent<Recorder>();
    GameObject::Create("gc", go->transform())->AddComponent<Recorder>();
    go->SetActive(true);  // creation steps out of the way
    go->SetActive(false);
    Frame();
    Take();

    for (int round = 0; round < 2; ++round) {  // the second round reuses the working lists
        go->SetActive(true);
        // g.OnEnable appears twice because g has two behaviours: the Switcher's entry comes first,
        // then o and oc, then the Recorder's.
        EXPECT_EQ(Take(), (Strings{"g.OnEnable", "o.OnEnable", "oc.OnEnable", "g.OnEnable",
                                   "gc.OnEnable"}));
        go->SetActive(false);
        EXPECT_EQ(Take(), (Strings{"g.OnDisable", "o.OnDisable", "oc.OnDisable", "g.OnDisable",
                                   "gc.OnDisable"}));
    }
}

// A behaviour added to an inactive object stays silent, even through a frame. Awake waits for the
// first activation and Start for the frame after it.
TEST_F(Lifecycle, ObjectCreatedInactiveAwakesOnFirstActivationAndStartsThen) {
    auto* go = GameObject::Create("x");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"x.Awake", "x.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Strings{"x.Start", "x.Update", "x.LateUpdate"}));
}

// Unlike an inactive object, an active one wakes its behaviour inside AddComponent, so Awake and
// OnEnable are recorded before it is switched off. Start is held back until a frame finds the
// behaviour enabled.
TEST_F(Lifecycle, DisabledBehaviourStartsOnlyOnceEnabled) {
    auto* go = GameObject::Create("x");
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    Frame();
    EXPECT_EQ(Take(), (Strings{"x.Awake", "x.OnEnable", "x.OnDisable"}));
    Frame();
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Strings{"x.OnEnable", "x.Start", "x.Update", "x.LateUpdate"}));
}

// OnDisable and OnDestroy answer to an earlier OnEnable and Awake; as neither ran, the object
// disappears without a callback.
TEST_F(Lifecycle, DestroyingAnInactiveNeverAwokenObjectRunsNoDestroyStep) {
    auto* go = GameObject::Create("x");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    Object::Destroy(go);
    Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    // Created first, so it throws before "good" has its turn in each frame.
    GameObject::Create("bad")->AddComponent<Throwing>();
    GameObject::Create("good")->AddComponent<Recorder>();
    Frame();
    Frame();
    // One exception per frame: throwing does not switch the behaviour off.
    EXPECT_EQ(log.Count(LogType::Exception), 2);
    EXPECT_TRUE(log.Contains("boom"));
    int goodUpdates = 0;
    // Reads the journal without emptying it and adds 1 for each matching entry.
    for (const auto& s : Journal()) goodUpdates += s == "good.Update";
    EXPECT_EQ(goodUpdates, 2);
}

TEST_F(Lifecycle, FocusAndPauseReachActiveBehavioursOnlyOnChange) {
    GameObject::Create("on")->AddComponent<Recorder>();
    auto* off = GameObject::Create("off");
    off->AddComponent<Recorder>();
    off->SetActive(false);
    Frame();
    Take();
    Runtime::SetFocus(false);
    // Repeats the current state, so it must reach nobody.
    Runtime::SetFocus(false);
    Runtime::SetPause(true);
    Runtime::SetFocus(true);
    EXPECT_EQ(Take(), (Strings{"on.Focus:0", "on.Pause:1", "on.Focus:1"}));
    EXPECT_TRUE(Runtime::isPaused());
}

// DontDestroyOnLoad shields an object from scene changes but not from quitting. The Quit step
// comes before OnDisable, so the object is still enabled when it hears of it.
TEST_F(Lifecycle, QuitRunsTheQuitStepThenDestroysEverything) {
    auto* go = GameObject::Create("x");
    go->AddComponent<Recorder>();
    Object::DontDestroyOnLoad(go);
    WeakRef<GameObject> ref = go;
    Take();
    Runtime::Quit();
    EXPECT_EQ(Take(), (Strings{"x.Quit", "x.OnDisable", "x.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, FindObjectOfTypeGivesTheFirstActiveInCreationOrder) {
    auto* hidden = GameObject::Create("hidden");
    hidden->AddComponent<Second>();
    hidden->SetActive(false);
    auto* a = GameObject::Create("a")->AddComponent<Second>();
    auto* b = GameObject::Create("b")->AddComponent<Second>();
    EXPECT_EQ(Object::FindObjectOfType<Second>(), a);
    // The argument lets inactive objects count too, and "hidden" was created first. The list below
    // leaves it out again and finds just a and b.
    EXPECT_EQ(Object::FindObjectOfType<Second>(true), hidden->GetComponent<Second>());
    EXPECT_EQ(Object::FindObjectsOfType<Second>().size(), 2u);
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), a);  // a base type finds derived ones
    Object::Destroy(a->gameObject());
    Frame();
    EXPECT_EQ(Object::FindObjectOfType<Second>(), b);
    EXPECT_EQ(Object::FindObjectOfType<Third>(), nullptr);
}

// The counts are per step call. The destroyed object also held a transform and a Recorder, yet
// counts once, so that figure is for objects and not components. Frames are numbered from 0, which
// makes the second one 1.
TEST_F(Lifecycle, FrameReportCountsTheWork) {
    for (int i = 0; i < 3; ++i) GameObject::Create("x")->AddComponent<Recorder>();
    auto first = Runtime::Step(0.1f);
    EXPECT_EQ(first.starts, 3);
    EXPECT_EQ(first.updates, 3);
    EXPECT_EQ(first.lateUpdates, 3);
    Object::Destroy(Object::FindObjectOfType<Recorder>()->gameObject());
    auto second = Runtime::Step(0.1f);
    EXPECT_EQ(second.starts, 0);
    EXPECT_EQ(second.destroyed, 1);
    EXPECT_EQ(second.frame, 1);
}
