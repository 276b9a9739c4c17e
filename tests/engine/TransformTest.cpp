/*
 * Builds small trees of game objects and checks what a transform derives from its ancestors: world
 * placement, active state, search results and change stamps. Most tests set local values or move a
 * node, then read the effect on another node of the tree. The expected positions follow from
 * applying scale, then rotation, then translation, from the child up to the root. The change
 * stamps are compared with an epoch taken just before a change, so a root can tell whether
 * anything below it changed since then.
 */
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "SceneFixture.h"

using namespace engine;
using namespace enginetest;

namespace {
// Empty component types, so that searches by type have something distinct to find.
struct Marker : Behaviour {};
struct Other : Behaviour {};

// Compares within a small tolerance, since rotations go through floating-point trigonometry and
// rarely give exact values.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

using Hierarchy = SceneTest;

TEST_F(Hierarchy, WorldSpaceGoesThroughRotationAndScaleOfParents) {
    auto* parent = GameObject::Create("p")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 2, 1});
    auto* child = GameObject::Create("c", parent)->transform();
    child->SetLocalPosition({1, 0, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved by
    // the parent to (10, 2, 0).
    ExpectNear(child->position(), {10, 2, 0});
    ExpectNear(child->eulerAngles(), {0, 0, 90});
    ExpectNear(child->lossyScale(), {2, 2, 1});
    ExpectNear(parent->InverseTransformPoint(child->position()), {1, 0, 0});
    ExpectNear(parent->localToWorldMatrix().MultiplyPoint({1, 0, 0}), {10, 2, 0});

    // The same way back: less the parent's position this is (0, 4, 0), turned back (4, 0, 0), and
    // divided by the scale (2, 0, 0).
    child->SetPosition({10, 4, 0});
    ExpectNear(child->localPosition(), {2, 0, 0});
}

TEST_F(Hierarchy, SetParentKeepsWorldPlacementOrLocalOnRequest) {
    auto* a = GameObject::Create("a")->transform();
    a->SetLocalPosition({5, 5, 0});
    a->SetLocalScale({2, 2, 2});
    auto* c = GameObject::Create("c")->transform();
    c->SetLocalPosition({7, 5, 0});

    // By default the world placement stays and the local values are recomputed: the offset (2, 0,
    // 0) divided by the scale 2 gives (1, 0, 0), and the local scale becomes 0.5.
    c->SetParent(a);
    ExpectNear(c->position(), {7, 5, 0});
    ExpectNear(c->localPosition(), {1, 0, 0});
    ExpectNear(c->lossyScale(), {1, 1, 1});

    // With false the local values stay as they are, so the object jumps in the world to (1, 0, 0)
    // and keeps its scale of 0.5.
    c->SetParent(nullptr, false);
    ExpectNear(c->position(), {1, 0, 0});
    ExpectNear(c->localScale(), {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(a->childCount(), 0);
}

TEST_F(Hierarchy, SetParentRefusesCycles) {
    LogCapture log;
    auto* a = GameObject::Create("a")->transform();
    auto* b = GameObject::Create("b", a)->transform();
    // An object under itself and a parent under its own child are both refused, each with one
    // logged error, and the tree stays as it was.
    b->SetParent(b);
    a->SetParent(b);
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
}

TEST_F(Hierarchy, SiblingOrderAndPathLookUp) {
    auto* root = GameObject::Create("root")->transform();
    auto* x = GameObject::Create("x", root)->transform();
    auto* y = GameObject::Create("y", root)->transform();
    auto* z = GameObject::Create("z", root)->transform();
    auto* deep = GameObject::Create("deep", y)->transform();

    z->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), z);
    // The order is now z, x, y. Moving x to the end below makes it z, y, x.
    EXPECT_EQ(x->GetSiblingIndex(), 1);
    x->SetSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(root->GetChild(2), x);
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(root->GetChild(-1), nullptr);

    EXPECT_EQ(root->Find("y/deep"), deep);
    EXPECT_EQ(root->Find("deep"), nullptr);  // only direct children by name
    EXPECT_EQ(root->Find("y/none"), nullptr);
    EXPECT_EQ(deep->root(), root);
    EXPECT_TRUE(deep->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(deep));
}

TEST_F(Hierarchy, ComponentSearchesDownAndUpTheTree) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", root->transform());
    auto* leafA = GameObject::Create("leafA", mid->transform());
    auto* leafB = GameObject::Create("leafB", mid->transform());
    auto* inactiveMark = leafA->AddComponent<Marker>();
    auto* activeMark = leafB->AddComponent<Marker>();
    auto* top = root->AddComponent<Other>();
    // leafA comes first in the tree but is inactive, so the default search passes over it to
    // leafB. With true it counts again and is found first.
    leafA->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Marker>(), activeMark);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), inactiveMark);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(activeMark->GetComponentInParent<Other>(), top);
    EXPECT_EQ(activeMark->GetComponentInParent<Marker>(), activeMark);  // itself first
    EXPECT_EQ(inactiveMark->GetComponentInParent<Other>(), top);        // ancestors are active
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_NE(root->GetComponent<Transform>(), nullptr);
}

TEST_F(Hierarchy, MovingUnderAnInactiveParentDisablesAndBackEnables) {
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* go = GameObject::Create("go");
    go->AddComponent<Recorder>();
    // Empties the record of what adding the component called, so the last check sees only the two
    // moves.
    Take();
    // The object's own active flag is not touched; the inactive parent alone makes it inactive in
    // the hierarchy.
    go->transform()->SetParent(off->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    go->transform()->SetParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(Take(), (std::vector<std::string>{"go.OnDisable", "go.OnEnable"}));
}

TEST_F(Hierarchy, LayerTagAndWeakReferenceConversions) {
    auto* go = GameObject::Create("go");
    EXPECT_EQ(go->tag(), "Untagged");
    go->SetTag("Player");
    go->SetLayer(5);
    auto* m = go->AddComponent<Marker>();
    EXPECT_TRUE(m->CompareTag("Player"));
    EXPECT_EQ(go->layer(), 5);
    WeakRef<Marker> wm = m;
    // A weak reference converts to one of a base type and still follows the same object: both are
    // empty after the destruction.
    WeakRef<Behaviour> wb = wm;
    EXPECT_EQ(wb.get(), m);
    EXPECT_TRUE(wb == m);
    Object::DestroyImmediate(go);
    EXPECT_FALSE(wb);
    EXPECT_TRUE(wm == nullptr);
    EXPECT_FALSE(IsAlive(m));  // memory stays valid until the frame ends
}

TEST_F(Hierarchy, ChangeStampsReachTheRootAlsoAfterAMoveToAnotherParent) {
    auto* a = GameObject::Create("a")->transform();
    auto* b = GameObject::Create("b")->transform();
    auto* c = GameObject::Create("c", a)->transform();
    auto* d = GameObject::Create("d", c)->transform();
    auto changedSince = [](const Transform* t, std::uint64_t epoch) {
        return t->changeStamp() > epoch;
    };

    // Returns the epoch that earlier changes do not exceed; changes made from here on get a higher
    // stamp.
    std::uint64_t epoch = Transform::AdvanceChangeEpoch();
    d->SetLocalScale({2, 2, 1});
    EXPECT_TRUE(changedSince(a, epoch));
    EXPECT_FALSE(changedSince(b, epoch));

    // Moved to another root in the same epoch as the change below it: the stamps it carries
    // must not stop the new root from learning of later changes.
    epoch = Transform::AdvanceChangeEpoch();
    d->SetLocalPosition({1, 0, 0});
    c->SetParent(b, false);
    EXPECT_TRUE(changedSince(a, epoch));  // lost a child
    EXPECT_TRUE(changedSince(b, epoch));
    epoch = Transform::AdvanceChangeEpoch();
    d->SetLocalRotation(Quaternion::Euler(0, 0, 45));
    EXPECT_TRUE(changedSince(b, epoch));
    // The tree is now b, c, d, and a stands alone, so a change to d must no longer reach it.
    EXPECT_FALSE(changedSince(a, epoch));

    // What else stamps: active state, components, sibling order, destruction below.
    auto* e = GameObject::Create("e", b)->transform();
    // The entries run in order and build on each other: the third disables the component that the
    // second added, and the last destroys the object that the fourth moved. After the first entry
    // d is inactive, and changes to it must still stamp the root.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"active state", [&] { d->gameObject()->SetActive(false); }},
        {"a new component", [&] { d->gameObject()->AddComponent<Marker>(); }},
        {"a behaviour disabled",
         [&] { d->gameObject()->GetComponent<Marker>()->SetEnabled(false); }},
        {"sibling order", [&] { e->SetAsFirstSibling(); }},
        {"a destroyed child", [&] { Object::DestroyImmediate(e->gameObject()); }},
    };
    for (const auto& [what, change] : changes) {
        epoch = Transform::AdvanceChangeEpoch();
        change();
        EXPECT_TRUE(changedSince(b, epoch)) << what;
        EXPECT_FALSE(changedSince(a, epoch)) << what;
    }
}
