// The frame loops call only the behaviours that are started, enabled and alive and whose class
// has the hook; a behaviour switched on or off by another during a loop is called exactly when a
// walk that checks each behaviour as it comes to it would call it.
#include "SceneFixture.h"

using namespace engine;
using namespace enginetest;
using Strings = std::vector<std::string>;

namespace {

// Acts on another behaviour in its Update: enable, disable or destroy it (or itself).
struct Actor : Recorder {
    enum class Act { None, Enable, Disable, DestroyNow, Destroy, DisableSelf, ActivateObject };
    Act act = Act::None;
    Behaviour* other = nullptr;
    void Update() override {
        Recorder::Update();
        switch (act) {
            case Act::None:
                break;
            case Act::Enable:
                other->SetEnabled(true);
                break;
            case Act::Disable:
                other->SetEnabled(false);
                break;
            case Act::DestroyNow:
                Object::DestroyImmediate(other);
                break;
            case Act::Destroy:
                Object::Destroy(other);
                break;
            case Act::DisableSelf:
                SetEnabled(false);
                break;
            case Act::ActivateObject:
                other->gameObject()->SetActive(true);
                break;
        }
        act = Act::None;  // once
    }
    void LateUpdate() override {}
};

// Only the engine's hooks: neither Update nor LateUpdate.
struct Quiet : Behaviour {
    int starts = 0;
    void Start() override { ++starts; }
};

// Only a late hook.
struct LateOnly : Behaviour {
    int late = 0;
    void LateUpdate() override { ++late; }
};

// The objects whose Update ran, in call order ("abc").
std::string Updates(const std::vector<std::string>& journal) {
    std::string out;
    for (const auto& e : journal)
        if (e.size() > 7 && e.compare(e.size() - 7, 7, ".Update") == 0) out += e.front();
    return out;
}

using FrameLists = SceneTest;

// Three behaviours a, b, c in that order; a acts on b or c, or b on a, during the first frame.
TEST_F(FrameLists, ChangesDuringTheLoopTakeEffectWhereAWalkWouldMeetThem) {
    struct Case {
        const char* name;
        char actor;   // 'a' or 'b'
        char target;  // 'a', 'b' or 'c'
        Actor::Act act;
        bool targetStartsDisabled;
        const char* frame;  // the Update calls of the frame in which the act happens
        const char* next;   // and of the frame after it
    };
    using A = Actor::Act;
    const std::vector<Case> cases = {
        {"a disables c, ahead", 'a', 'c', A::Disable, false, "ab", "ab"},
        {"a enables c, ahead", 'a', 'c', A::Enable, true, "abc", "abc"},
        {"b enables a, behind", 'b', 'a', A::Enable, true, "bc", "abc"},
        {"b disables a, behind", 'b', 'a', A::Disable, false, "abc", "bc"},
        {"a destroys c now", 'a', 'c', A::DestroyNow, false, "ab", "ab"},
        {"a destroys c at the frame's end", 'a', 'c', A::Destroy, false, "abc", "ab"},
        {"b disables itself", 'b', 'b', A::DisableSelf, false, "abc", "ac"},
        {"a destroys b, the next one, now", 'a', 'b', A::DestroyNow, false, "ac", "ac"},
        {"b destroys a, the one before, now", 'b', 'a', A::DestroyNow, false, "abc", "bc"},
    };
    for (const Case& c : cases) {
        Runtime::Reset();
        Actor* a = GameObject::Create("a")->AddComponent<Actor>();
        Actor* b = GameObject::Create("b")->AddComponent<Actor>();
        Actor* t = GameObject::Create("c")->AddComponent<Actor>();
        Actor* byName[] = {a, b, t};
        Actor* actor = byName[c.actor - 'a'];
        Actor* target = byName[c.target - 'a'];
        Frame();  // every one started
        if (c.targetStartsDisabled) target->SetEnabled(false);
        Take();
        actor->act = c.act;
        actor->other = target;
        Frame();
        EXPECT_EQ(Updates(Take()), c.frame) << c.name;
        Frame();
        EXPECT_EQ(Updates(Take()), c.next) << c.name;
    }
}

// An object switched on during the loop: its started behaviour is called in that frame when it
// comes later in the order.
TEST_F(FrameLists, AnObjectSwitchedOnAheadIsCalledInTheSameFrame) {
    Actor* a = GameObject::Create("a")->AddComponent<Actor>();
    Actor* b = GameObject::Create("b")->AddComponent<Actor>();
    Frame();
    b->gameObject()->SetActive(false);
    Take();
    a->act = Actor::Act::ActivateObject;
    a->other = b;
    Frame();
    EXPECT_EQ(Updates(Take()), "ab");
}

// A class without a hook is called once (the base marks it) and then left out; the report counts
// the calls made.
TEST_F(FrameLists, ClassesWithoutAHookLeaveThatLoop) {
    Quiet* quiet = GameObject::Create("q")->AddComponent<Quiet>();
    LateOnly* late = GameObject::Create("l")->AddComponent<LateOnly>();
    FrameReport first = Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(first.updates, 2);      // each called once, and both found to have none
    EXPECT_EQ(first.lateUpdates, 2);  // q found to have none, l called
    for (int i = 0; i < 3; ++i) {
        FrameReport r = Runtime::Step(1.0f / 60.0f);
        EXPECT_EQ(r.updates, 0);
        EXPECT_EQ(r.lateUpdates, 1);
    }
    EXPECT_EQ(late->late, 4);
    // Off and on again: still without the hooks it never had.
    quiet->SetEnabled(false);
    quiet->SetEnabled(true);
    late->gameObject()->SetActive(false);
    late->gameObject()->SetActive(true);
    FrameReport again = Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(again.updates, 0);
    EXPECT_EQ(again.lateUpdates, 1);
    EXPECT_EQ(quiet->starts, 1);
}

// A new order table re-sorts what the loops call.
TEST_F(FrameLists, ANewOrderTableReordersTheLoops) {
    struct Early : Recorder {};
    struct Late : Recorder {};
    GameObject::Create("e")->AddComponent<Early>();
    GameObject::Create("l")->AddComponent<Late>();
    Frame();
    Take();
    ExecutionOrder::Set(ExecutionOrder::TypeName(typeid(Early)), 50);
    ExecutionOrder::Set(ExecutionOrder::TypeName(typeid(Late)), -50);
    Frame();
    EXPECT_EQ(Take(), (Strings{"l.Update", "e.Update", "l.LateUpdate", "e.LateUpdate"}));
}

}  // namespace
