/*
 * Owns the game objects and drives their behaviours from waking to destruction. A new behaviour
 * enters through OnAttach and Activate, waits in pendingStart_ for RunStarts, then sits in the
 * sorted frame lists that Step walks. Destruction has two stages: DestroyNow runs the callbacks
 * and marks things dead, and Sweep frees them later, so a frame's loops can still read them.
 * Callbacks may re-enter these methods, so flags are set before calls and lists are swapped or
 * copied before they are walked. Scene changes requested during a frame are queued and run near
 * its end.
 */
#include "engine/World.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/ExecutionOrder.h"
#include "engine/Log.h"
#include "engine/TaskScheduler.h"
#include "engine/Time.h"

namespace engine::detail {

namespace {

// Runs a callback; an exception is logged with the callback's name and the behaviour's type,
// and the frame loop goes on.
//
// The logging is kept out of line (it is called only from inside a handler, where the exception
// is rethrown to read it), so the guard itself stays small enough to inline into the loops.
[[gnu::noinline, gnu::cold]] void LogCallbackFailure(const char* what, const Behaviour* b) {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(fmt::format("{} of {} on '{}': {}", what,
                                   ExecutionOrder::TypeName(typeid(*b)), b->gameObject()->name(),
                                   e.what()));
    } catch (...) {
        Log::Exception(fmt::format("{} of {} on '{}': unknown exception", what,
                                   ExecutionOrder::TypeName(typeid(*b)), b->gameObject()->name()));
    }
}

// Flags set before a guarded call stay set when it throws. A behaviour whose Awake throws is
// already marked awoken_, so it still goes on to OnEnable if enabled and isn't woken a second
// time.
template <class F>
void Guard(const char* what, const Behaviour* b, F&& call) {
    try {
        call();
    } catch (...) {
        LogCallbackFailure(what, b);
    }
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

// ---------------------------------------------------------------- objects

std::int32_t World::SceneForNewObject() {
    // A scene under construction wins over the active one, so what a builder makes lands in the
    // scene being loaded even when another scene is active. Handle 0 stands for no scene.
    if (buildingScene_ != 0) return buildingScene_;
    if (activeScene_ == 0) {
        // Objects made before any scene was loaded live in an unnamed scene of their own.
        SceneRecord rec;
        rec.handle = ++nextSceneHandle_;
        rec.name = "Untitled";
        scenes_.push_back(rec);
        activeScene_ = rec.handle;
    }
    return activeScene_;
}

// Takes ownership through owned_, while objects_ holds plain pointers to the same objects. The
// Transform must exist before parenting, and tree walks such as CollectSubtree read transform_
// without a null check.
GameObject* World::Adopt(std::unique_ptr<GameObject> go, Transform* parent) {
    GameObject* raw = go.get();
    raw->sceneHandle_ = SceneForNewObject();
    owned_.push_back(std::move(go));
    objects_.push_back(raw);
    raw->transform_ = raw->AddComponent<Transform>();
    if (parent) raw->transform_->SetParent(parent, false);
    return raw;
}

// Outside a batch, and with its object active, an enabled behaviour gets Awake and OnEnable before
// this call returns.
void World::OnAttach(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    b->executionOrder_ = ExecutionOrder::Get(typeid(*b));
    b->sequence_ = ++nextSequence_;
    // Appending keeps behaviours_ sorted unless the newcomer has a lower order than the last
    // entry; equal orders are right already because sequence_ grows with each attach. After orders
    // 0 and 10, a new 5 sets the flag and a new 10 doesn't. SortBehaviours does the sorting at the
    // next Step.
    if (!behavioursDirty_ && !behaviours_.empty()) {
        const Behaviour* last = behaviours_.back();
        if (last->executionOrder_ > b->executionOrder_) behavioursDirty_ = true;
    }
    behaviours_.push_back(b);
    Activate(b);
}

// The root's handle decides for the whole tree. A child's own sceneHandle_ can be out of date,
// since DontDestroyOnLoad changes the root's alone.
std::int32_t World::SceneHandleOf(const GameObject* go) const {
    const Transform* t = go->transform_;
    while (t && t->parent_) t = t->parent_;
    return t ? t->gameObject()->sceneHandle_ : go->sceneHandle_;
}

// An object that has just become a root now answers for its own scene, so it takes over the handle
// passed in. Under a parent, the handle is read from that tree's root instead.
void World::OnParentChanged(GameObject* go, std::int32_t oldSceneHandle) {
    if (!go->transform_->parent_) go->sceneHandle_ = oldSceneHandle;
    RefreshHierarchy(go);
}

// Parents come before their children in out, and RefreshHierarchy depends on that order.
void World::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const {
    out.push_back(go);
    for (Transform* child : go->transform_->children_) CollectSubtree(child->gameObject(), out);
}

void World::SetActive(GameObject* go, bool value) {
    if (go->activeSelf_ == value) return;
    go->activeSelf_ = value;
    go->transform_->MarkChanged();
    RefreshHierarchy(go);
}

void World::RefreshHierarchy(GameObject* root) {
    // The callbacks below may call SetActive and re-enter this method. Each depth has its own
    // scratch lists, so an inner call can't overwrite those the outer one is walking. They are
    // held by pointer, so the reference stays valid when hierarchyScratch_ grows.
    if (hierarchyDepth_ == hierarchyScratch_.size())
        hierarchyScratch_.push_back(std::make_unique<HierarchyScratch>());
    HierarchyScratch& scratch = *hierarchyScratch_[hierarchyDepth_];
    // Lowers the depth on every way out, exceptions included, so that the next call finds its own
    // scratch entry again.
    struct Level {
        std::size_t& depth;
        explicit Level(std::size_t& d) : depth(d) { ++depth; }
        ~Level() { --depth; }
    } level(hierarchyDepth_);
    // First settle every flag of the subtree, then run the callbacks, so a callback sees the
    // final state of the whole hierarchy.
    std::vector<GameObject*>& subtree = scratch.subtree;
    subtree.clear();
    CollectSubtree(root, subtree);
    std::vector<GameObject*>& changed = scratch.changed;
    changed.clear();
    for (GameObject* go : subtree) {
        const Transform* p = go->transform_->parent_;
        // The parent's flag is already settled, as parents come first in the list. Switching off A
        // above B gives false for A, then false for B through A, while B's activeSelf_ stays true.
        // Had B been switched off by itself before, its flag wouldn't change and it would get no
        // callbacks.
        bool now = go->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
        if (now != go->activeInHierarchy_) {
            go->activeInHierarchy_ = now;
            changed.push_back(go);
        }
    }
    for (GameObject* go : changed) {
        if (go->IsDestroyed()) continue;
        // Copy: a callback may add components.
        std::vector<Behaviour*>& list = scratch.behaviours;
        list.clear();
        for (const auto& c : go->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsDestroyed())
                list.push_back(b);
        for (Behaviour* b : list) {
            // Read afresh for each behaviour, since an earlier callback may have switched the
            // object back.
            if (go->activeInHierarchy_)
                Activate(b);
            else
                Deactivate(b, true);
        }
    }
}

// Takes a behaviour as far as its state allows and may be called repeatedly. The flags go up
// before the callbacks, so if Awake switches its own object off and on, the inner call runs
// OnEnable and the outer one doesn't repeat it.
void World::Activate(Behaviour* b) {
    GameObject* go = b->gameObject_;
    if (b->IsDestroyed() || !go->activeInHierarchy_) return;
    if (!b->awoken_) {
        // While a batch is open, waking waits for EndBatch, so no Awake sees a half-built scene.
        if (batchDepth_ > 0) {
            if (!b->awakeQueued_) {
                b->awakeQueued_ = true;
                pendingAwake_.push_back(b);
            }
            return;
        }
        b->awoken_ = true;
        Guard("Awake", b, [b] { b->Awake(); });
        // Awake may have destroyed the behaviour or switched its object off, and OnEnable must not
        // follow then.
        if (b->IsDestroyed() || !go->activeInHierarchy_) return;
    }
    if (b->enabled_ && !b->enableCalled_) {
        b->enableCalled_ = true;
        // The first entry into the frame lists is made by RunStarts, so no Update comes before
        // Start; only later enables join here.
        if (b->started_) JoinFrameLists(b);
        Guard("OnEnable", b, [b] { b->OnEnable(); });
        QueueStart(b);
    }
}

// enableCalled_ pairs each OnDisable with an earlier OnEnable. Routines stop when the object goes
// inactive or is destroyed, but SetEnabled(false) leaves them running.
void World::Deactivate(Behaviour* b, bool stopRoutines) {
    if (b->enableCalled_) {
        b->enableCalled_ = false;
        LeaveFrameLists(b);
        Guard("OnDisable", b, [b] { b->OnDisable(); });
    }
    if (stopRoutines) StopRoutines(b);
}

void World::SetEnabled(Behaviour* b, bool value) {
    if (b->enabled_ == value) return;
    b->enabled_ = value;
    if (Transform* t = b->gameObject_->transform_) t->MarkChanged();
    if (value)
        Activate(b);
    else
        Deactivate(b, false);
}

void World::QueueStart(Behaviour* b) {
    if (b->started_ || b->startQueued_) return;
    b->startQueued_ = true;
    pendingStart_.push_back(b);
}

void World::EndBatch() {
    // Only the outermost call wakes the queue, and a call at depth 0 does nothing. The depth is
    // already 0 when Activate runs below, so it calls Awake at once instead of queueing again.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    while (!pendingAwake_.empty()) {
        std::vector<Behaviour*> list;
        list.swap(pendingAwake_);
        // Behaviours of equal order wake in the order they were queued, which the stable sort
        // preserves.
        std::stable_sort(list.begin(), list.end(), [](const Behaviour* a, const Behaviour* b) {
            return a->executionOrder_ < b->executionOrder_;
        });
        for (Behaviour* b : list) {
            b->awakeQueued_ = false;
            Activate(b);
        }
    }
}

// Only marks: the memory stays until Sweep, which anyDead_ tells that there is work to do.
void World::MarkDead(Object* obj) {
    obj->life_->alive = false;
    obj->destroyed_ = true;
    anyDead_ = true;
    // Re-enabled by its own OnDestroy, say: a dead behaviour is never called again.
    if (auto* b = dynamic_cast<Behaviour*>(obj); b && b->inFrameLists_ != 0) LeaveFrameLists(b);
}

// ---------------------------------------------------------------- frame lists

namespace {
constexpr std::size_t kPrefetchAhead = 16;
// The object's first two cache lines: the engine's fields and the start of the class's own.
void Prefetch(const Behaviour* b) {
    const auto* p = reinterpret_cast<const char*>(b);
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
}
}  // namespace

// Two behaviours never tie, as sequence_ differs for each. Insert and Erase rely on this to find
// one exact entry by binary search, so the keys of a listed behaviour may change only if the lists
// are sorted again, as SortBehaviours does.
bool World::RunsBefore(const Behaviour* a, const Behaviour* b) {
    if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
    return a->sequence_ < b->sequence_;
}

void World::Insert(FrameList& list, Behaviour* b) {
    auto it = std::lower_bound(list.items.begin(), list.items.end(), b, RunsBefore);
    const std::ptrdiff_t index = it - list.items.begin();
    list.items.insert(it, b);
    // Keeps the cursor on the entry being called. In [A, B, C, D] with C running at 2, an insert
    // at 1 moves C to 3 and the cursor follows, so C isn't called twice and the newcomer waits for
    // the next pass. An insert at a higher index is still reached in this one.
    if (list.running && index <= list.cursor) ++list.cursor;
    b->inFrameLists_ = static_cast<std::uint8_t>(b->inFrameLists_ | list.hook);
}

void World::Erase(FrameList& list, Behaviour* b) {
    b->inFrameLists_ = static_cast<std::uint8_t>(b->inFrameLists_ & ~list.hook);
    auto it = std::lower_bound(list.items.begin(), list.items.end(), b, RunsBefore);
    if (it == list.items.end() || *it != b) return;
    const std::ptrdiff_t index = it - list.items.begin();
    list.items.erase(it);
    // The entry being called may leave too: the next one has then slid into its place.
    if (list.running && index <= list.cursor) --list.cursor;
}

void World::JoinFrameLists(Behaviour* b) {
    if (b->IsDestroyed()) return;
    // hooks_ tells which frame callbacks to call and inFrameLists_ which lists hold the behaviour
    // now; testing both makes a repeated join do nothing.
    for (FrameList* list : {&updaters_, &lateUpdaters_})
        if ((b->hooks_ & list->hook) != 0 && (b->inFrameLists_ & list->hook) == 0) Insert(*list, b);
}

void World::LeaveFrameLists(Behaviour* b) {
    for (FrameList* list : {&updaters_, &lateUpdaters_})
        if ((b->inFrameLists_ & list->hook) != 0) Erase(*list, b);
}

template <class Call>
void World::RunFrameList(FrameList& list, const char* what, Call call, int& count) {
    // Walks by index because callbacks can insert and erase entries in mid-pass; running tells
    // Insert and Erase to correct the cursor.
    list.running = true;
    for (list.cursor = 0; list.cursor < static_cast<std::ptrdiff_t>(list.items.size());
         ++list.cursor) {
        const auto at = static_cast<std::size_t>(list.cursor);
        // Behaviours lie scattered in memory: ask for the ones a few calls ahead early.
        if (at + kPrefetchAhead < list.items.size()) Prefetch(list.items[at + kPrefetchAhead]);
        Behaviour* b = list.items[at];
        ++count;
        // A behaviour that destroys itself here can still be read afterwards: Step frees the dead
        // only in Sweep, after both lists have run.
        Guard(what, b, [&call, b] { call(b); });
        // The base's empty hook ran: the class has none, and the loop never calls it again.
        if ((b->hooks_ & list.hook) == 0 && (b->inFrameLists_ & list.hook) != 0) Erase(list, b);
    }
    list.running = false;
}

// Only queues: the object lives on and keeps getting callbacks until ProcessDestroyQueue.
// destroyQueued_ stops a second entry for an object; a component may be queued twice, and
// DestroyNow skips it the second time.
void World::Destroy(Object* obj) {
    if (!obj || obj->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->destroyQueued_) return;
        go->destroyQueued_ = true;
        destroyQueueObjects_.push_back(go);
        return;
    }
    auto* c = static_cast<Component*>(obj);
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead.");
        return;
    }
    destroyQueueComponents_.push_back(c);
}

void World::DestroyImmediate(Object* obj) {
    if (!obj || obj->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyNow(go);
        return;
    }
    auto* c = static_cast<Component*>(obj);
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead.");
        return;
    }
    DestroyNow(c);
}

// Moves the whole tree that obj belongs to, since a tree's scene is read from its root.
void World::DontDestroyOnLoad(Object* obj) {
    if (!obj || obj->IsDestroyed()) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) go = static_cast<Component*>(obj)->gameObject();
    Transform* root = go->transform_;
    while (root->parent_) root = root->parent_;
    if (surviveScene_ == 0) surviveScene_ = ++nextSceneHandle_;
    root->gameObject()->sceneHandle_ = surviveScene_;
}

// Works in passes over the whole subtree: cancel and announce, disable, OnDestroy, then mark dead.
// While one OnDestroy runs, this call has not yet marked any other object of the subtree dead.
void World::DestroyNow(GameObject* go) {
    if (go->IsDestroyed()) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    for (GameObject* o : subtree) {
        if (o->destroyCancel_) o->destroyCancel_->Cancel();
        o->destroying_.Invoke();
    }
    std::vector<Behaviour*> list;
    for (GameObject* o : subtree)
        for (const auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsDestroyed())
                list.push_back(b);
    for (Behaviour* b : list) Deactivate(b, true);
    // A behaviour that never woke gets no OnDestroy, and one destroyed by an earlier callback
    // isn't called again.
    for (Behaviour* b : list)
        if (b->awoken_ && !b->IsDestroyed()) Guard("OnDestroy", b, [b] { b->OnDestroy(); });
    // Detach the subtree's root from a parent that lives on.
    if (Transform* p = go->transform_->parent_; p && !p->IsDestroyed()) {
        p->MarkChanged();
        auto& siblings = p->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), go->transform_),
                       siblings.end());
        go->transform_->parent_ = nullptr;
    }
    for (GameObject* o : subtree) {
        for (const auto& c : o->components_) MarkDead(c.get());
        MarkDead(o);
    }
}

void World::DestroyNow(Component* c) {
    if (c->IsDestroyed()) return;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Deactivate(b, true);
        if (b->awoken_) Guard("OnDestroy", b, [b] { b->OnDestroy(); });
    }
    // The callbacks may have destroyed the component already, for instance along with its whole
    // object; it must not be marked and listed again.
    if (c->IsDestroyed()) return;
    MarkDead(c);
    if (Transform* t = c->gameObject_->transform_) t->MarkChanged();
    withDeadComponents_.push_back(c->gameObject_);
}

void World::ProcessDestroyQueue() {
    int guard = 0;
    // Destroys queued by callbacks land in the emptied queues and are handled in the next round.
    // The cap ends a chain in which each OnDestroy queues another object; what remains stays
    // queued.
    while ((!destroyQueueObjects_.empty() || !destroyQueueComponents_.empty()) && guard++ < 1000) {
        std::vector<Component*> comps;
        comps.swap(destroyQueueComponents_);
        for (Component* c : comps) DestroyNow(c);
        std::vector<GameObject*> objs;
        objs.swap(destroyQueueObjects_);
        for (GameObject* go : objs) DestroyNow(go);
    }
}

void World::Sweep(FrameReport* report) {
    // Routines first: their frames may refer to the objects freed below.
    EraseStoppedRoutines();
    if (!anyDead_) return;
    anyDead_ = false;
    auto dead = [](const Object* o) { return o->IsDestroyed(); };
    // The lists of plain pointers must drop their dead entries before the owners free them below,
    // or the test would read freed memory.
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), dead),
                      behaviours_.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead),
                        pendingStart_.end());
    pendingAwake_.erase(std::remove_if(pendingAwake_.begin(), pendingAwake_.end(), dead),
                        pendingAwake_.end());
    // A dead object counts as one, whatever components it holds. One object with three components
    // plus a single component taken from a living object gives 2.
    int freed = 0;
    for (GameObject* go : withDeadComponents_) {
        if (go->IsDestroyed()) continue;
        auto& cs = go->components_;
        auto it = std::stable_partition(cs.begin(), cs.end(),
                                        [](const auto& c) { return !c->IsDestroyed(); });
        freed += static_cast<int>(cs.end() - it);
        cs.erase(it, cs.end());
        ++go->componentsVersion_;
    }
    withDeadComponents_.clear();
    auto it = std::stable_partition(owned_.begin(), owned_.end(),
                                    [](const auto& go) { return !go->IsDestroyed(); });
    freed += static_cast<int>(owned_.end() - it);
    owned_.erase(it, owned_.end());
    objects_.clear();
    for (const auto& go : owned_) objects_.push_back(go.get());
    if (report) report->destroyed += freed;
}

void World::SortBehaviours() {
    constexpr auto before = &World::RunsBefore;
    // When the order table has changed, the stored keys are renewed and both frame lists sorted at
    // once, before an Insert or Erase can search them by the new keys.
    if (orderVersion_ != ExecutionOrder::version()) {
        orderVersion_ = ExecutionOrder::version();
        for (Behaviour* b : behaviours_) b->executionOrder_ = ExecutionOrder::Get(typeid(*b));
        behavioursDirty_ = true;
        std::sort(updaters_.items.begin(), updaters_.items.end(), before);
        std::sort(lateUpdaters_.items.begin(), lateUpdaters_.items.end(), before);
    }
    if (!behavioursDirty_) return;
    std::sort(behaviours_.begin(), behaviours_.end(), before);
    behavioursDirty_ = false;
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Behaviour* owner, Routine routine) {
    // Only the object has to be active: a disabled behaviour may start routines too.
    if (owner->IsDestroyed() || !owner->gameObject_->activeInHierarchy_) {
        Log::ErrorF("Routine couldn't be started because the game object '{}' is inactive!",
                    owner->gameObject_->name());
        return {};
    }
    if (!routine.valid()) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->owner = owner;
    entry->id = ++nextRoutineId_;
    entry->routine = std::move(routine);
    // The first part of the routine runs inside this call and may start others, so routines_ can
    // grow. The entry itself stays where it is, and running keeps it from being freed meanwhile.
    RoutineEntry* e = entry.get();
    routines_.push_back(std::move(entry));
    ++owner->routineCount_;
    RoutineHandle handle{e->id};
    e->running = true;
    // Stays true if Begin throws, so a failed routine is ended like a finished one.
    bool finished = true;
    Guard("Routine", owner, [&] { finished = e->routine.Begin(); });
    e->running = false;
    // A routine stopped from within has already been taken off routineCount_, so it must not be
    // subtracted again.
    if (finished && !e->stopped) {
        StopEntry(*e);
        --owner->routineCount_;
    }
    return handle;
}

void World::StopRoutine(Behaviour* owner, RoutineHandle handle) {
    if (!handle) return;
    for (const auto& e : routines_) {
        if (e->id == handle.id && e->owner == owner && !e->stopped) {
            StopEntry(*e);
            --owner->routineCount_;
            return;
        }
    }
}

void World::StopRoutines(Behaviour* owner) {
    // The count covers routines not yet stopped, so 0 spares the search through everyone's.
    if (owner->routineCount_ == 0) return;
    for (const auto& e : routines_) {
        if (e->owner == owner && !e->stopped) StopEntry(*e);
    }
    owner->routineCount_ = 0;
}

int World::RoutineCount(const Behaviour* owner) const {
    return owner->routineCount_;
}

void World::RunRoutines(FrameReport& report) {
    // Routines started during the loop have already run their first part in StartRoutine, so they
    // wait for the next frame. Stopped entries are erased after the loop, which keeps the indexes
    // valid.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->stopped) continue;
        e->running = true;
        // The value that remains when Tick throws: the routine ends, and still counts as resumed.
        Routine::Status status = Routine::Status::Finished;
        Guard("Routine", e->owner, [&] { status = e->routine.Tick(); });
        e->running = false;
        if (status != Routine::Status::Waiting) ++report.routinesResumed;
        if (status == Routine::Status::Finished && !e->stopped) {
            StopEntry(*e);
            --e->owner->routineCount_;
        }
    }
    EraseStoppedRoutines();
}

void World::EraseStoppedRoutines() {
    if (!routinesStopped_) return;
    // Cleared first so that the predicate can set it again for entries that must wait.
    routinesStopped_ = false;
    std::erase_if(routines_, [this](const std::unique_ptr<RoutineEntry>& e) {
        if (!e->stopped) return false;
        if (e->running) routinesStopped_ = true;  // stopped from inside itself: freed later
        return !e->running;
    });
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(std::string name, SceneManager::Builder builder) {
    sceneBuilders_[std::move(name)] = std::move(builder);
}

std::int32_t World::BuildIndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < buildScenes.size(); ++i)
        if (SceneManager::NameFromPath(buildScenes[i]) == name) return static_cast<std::int32_t>(i);
    return -1;
}

void World::RequestSceneOp(PendingSceneOp op) {
    // Outside a frame, a request without an op takes effect before this returns. During a frame,
    // or with an op to report to, it waits for ProcessSceneOps, so scenes don't change under
    // Step's loops.
    if (!inFrame_ && !op.op) {
        if (op.kind == PendingSceneOp::Kind::Load)
            PerformLoad(op.name, op.mode);
        else
            PerformUnload(op.name);
        Sweep(nullptr);
        return;
    }
    sceneOps_.push_back(std::move(op));
}

bool World::SetActiveScene(std::int32_t handle) {
    for (const auto& s : scenes_) {
        if (s.handle == handle) {
            activeScene_ = handle;
            return true;
        }
    }
    return false;
}

Scene World::SceneOf(std::int32_t handle) const {
    Scene out;
    // The surviving scene has a handle but no SceneRecord, so it is described here. An unknown
    // handle gives a default Scene.
    if (handle != 0 && handle == surviveScene_) {
        out.handle = handle;
        out.name = "DontDestroyOnLoad";
        out.isLoaded = true;
        return out;
    }
    for (const auto& s : scenes_) {
        if (s.handle == handle) {
            out.handle = s.handle;
            out.name = s.name;
            out.path = s.path;
            out.buildIndex = s.buildIndex;
            out.isLoaded = true;
        }
    }
    return out;
}

void World::DestroyAllExcept(std::int32_t keepHandle) {
    // Collected first because the callbacks in DestroyNow may create objects and change objects_.
    // Children go with their root. A keepHandle of 0 keeps nothing.
    std::vector<GameObject*> roots;
    for (GameObject* go : objects_)
        if (!go->IsDestroyed() && !go->transform_->parent_ &&
            (keepHandle == 0 || go->sceneHandle_ != keepHandle))
            roots.push_back(go);
    for (GameObject* go : roots) DestroyNow(go);
}

void World::PerformLoad(const std::string& name, LoadSceneMode mode) {
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) {
        Log::ErrorF("Scene '{}' couldn't be loaded because it is not registered.", name);
        return;
    }
    if (mode == LoadSceneMode::Single) {
        // DestroyAllExcept takes 0 as keeping nothing, so the surviving scene needs a handle of
        // its own first.
        if (surviveScene_ == 0) surviveScene_ = ++nextSceneHandle_;
        DestroyAllExcept(surviveScene_);
        scenes_.clear();
        activeScene_ = 0;
    }
    SceneRecord rec;
    rec.handle = ++nextSceneHandle_;
    rec.name = name;
    rec.buildIndex = BuildIndexOf(name);
    rec.path = rec.buildIndex >= 0 ? buildScenes[static_cast<std::size_t>(rec.buildIndex)] : name;
    scenes_.push_back(rec);
    if (mode == LoadSceneMode::Single || activeScene_ == 0) activeScene_ = rec.handle;
    // Copy: the builder may register scenes.
    SceneManager::Builder builder = it->second;
    // What the builder makes wakes in EndBatch, once all of it exists. If the builder throws, the
    // scene stays loaded with the objects made so far, and they still wake.
    BeginBatch();
    std::int32_t previous = buildingScene_;
    buildingScene_ = rec.handle;
    try {
        builder();
    } catch (const std::exception& e) {
        Log::Exception(fmt::format("Building scene '{}' failed: {}", name, e.what()));
    } catch (...) {
        Log::Exception(fmt::format("Building scene '{}' failed: unknown exception", name));
    }
    // Restored before EndBatch, so objects created in an Awake go to the active scene, which after
    // an additive load may not be the one just built.
    buildingScene_ = previous;
    EndBatch();
}

void World::PerformUnload(const std::string& name) {
    for (auto it = scenes_.begin(); it != scenes_.end(); ++it) {
        if (it->name != name) continue;
        // The handle outlasts the iterator: callbacks in DestroyNow may change scenes_, so the
        // record is looked up again below. Of several scenes with the same name, only the first is
        // unloaded.
        std::int32_t handle = it->handle;
        std::vector<GameObject*> roots;
        for (GameObject* go : objects_)
            if (!go->IsDestroyed() && !go->transform_->parent_ && go->sceneHandle_ == handle)
                roots.push_back(go);
        for (GameObject* go : roots) DestroyNow(go);
        scenes_.erase(std::find_if(scenes_.begin(), scenes_.end(),
                                   [&](const SceneRecord& s) { return s.handle == handle; }));
        // The first remaining scene takes over. With none left, the next new object makes
        // SceneForNewObject open an untitled scene.
        if (activeScene_ == handle) activeScene_ = scenes_.empty() ? 0 : scenes_.front().handle;
        return;
    }
}

void World::ProcessSceneOps(FrameReport& report) {
    int guard = 0;
    // Requests made by builders or completed handlers run in a later round of the same frame;
    // after 100 rounds the rest wait for the next frame.
    while (!sceneOps_.empty() && guard++ < 100) {
        std::vector<PendingSceneOp> ops;
        ops.swap(sceneOps_);
        for (auto& op : ops) {
            if (op.kind == PendingSceneOp::Kind::Load) {
                PerformLoad(op.name, op.mode);
                ++report.scenesLoaded;
            } else {
                PerformUnload(op.name);
            }
            // Destroys queued by the operation are carried out before done_ is set and completed
            // is called.
            ProcessDestroyQueue();
            if (op.op) {
                op.op->done_ = true;
                if (op.op->completed) op.op->completed();
            }
        }
    }
}

// ---------------------------------------------------------------- frame

void World::RunStarts(FrameReport& report) {
    if (pendingStart_.empty()) return;
    std::vector<Behaviour*> list;
    // Behaviours enabled during these Starts go into the emptied queue and start in the next
    // frame.
    list.swap(pendingStart_);
    std::stable_sort(list.begin(), list.end(), RunsBefore);
    for (Behaviour* b : list) {
        // Cleared even for one skipped below, or its next enable couldn't queue it again.
        b->startQueued_ = false;
        if (b->IsDestroyed() || b->started_) continue;
        // Disabled since: the start waits for the next enable.
        if (!b->enableCalled_) continue;
        b->started_ = true;
        // Joining comes before the call, so a Start that disables its own behaviour also takes it
        // out of the lists again. Otherwise its first Update follows in this same Step.
        JoinFrameLists(b);
        ++report.starts;
        Guard("Start", b, [b] { b->Start(); });
    }
}

FrameReport World::Step(float dt) {
    FrameReport report;
    inFrame_ = true;
    // The clock moves first, as the scheduler is handed this frame's deltas from Time.
    Time::BeginFrame(dt);
    TaskScheduler::AdvanceTime(Time::deltaTime(), Time::unscaledDeltaTime());
    report.frame = Time::frameCount();
    SortBehaviours();

    TaskScheduler::RunPhase(FramePhase::BeforeUpdate);
    beforeUpdate.Invoke();
    RunStarts(report);

    RunFrameList(
        updaters_, "Update", [](Behaviour* b) { b->Update(); }, report.updates);
    // Routines resume between the two lists, so LateUpdate sees the work of both Update and the
    // routines.
    RunRoutines(report);
    TaskScheduler::RunPhase(FramePhase::AfterUpdate);
    afterUpdate.Invoke();

    RunFrameList(
        lateUpdaters_, "LateUpdate", [](Behaviour* b) { b->LateUpdate(); }, report.lateUpdates);
    TaskScheduler::RunPhase(FramePhase::AfterLateUpdate);

    ProcessDestroyQueue();
    ProcessSceneOps(report);
    endOfFrame.Invoke();
    // Listeners of endOfFrame may have queued destroys, and this pass lets Sweep free them in the
    // same frame. Scene requests they make wait for the next Step.
    ProcessDestroyQueue();
    Sweep(&report);
    inFrame_ = false;
    return report;
}

void World::SetFocus(bool v) {
    if (focus_ == v) return;
    focus_ = v;
    // Copied because a callback may attach behaviours and grow behaviours_. Disabled behaviours
    // are told too, as long as they have woken and their object is active.
    std::vector<Behaviour*> list = behaviours_;
    for (Behaviour* b : list)
        if (!b->IsDestroyed() && b->awoken_ && b->gameObject_->activeInHierarchy_)
            Guard("OnApplicationFocus", b, [b, v] { b->OnApplicationFocus(v); });
}

void World::SetPause(bool v) {
    if (paused_ == v) return;
    paused_ = v;
    std::vector<Behaviour*> list = behaviours_;
    for (Behaviour* b : list)
        if (!b->IsDestroyed() && b->awoken_ && b->gameObject_->activeInHierarchy_)
            Guard("OnApplicationPause", b, [b, v] { b->OnApplicationPause(v); });
}

void World::Quit() {
    std::vector<Behaviour*> list = behaviours_;
    for (Behaviour* b : list)
        if (!b->IsDestroyed() && b->awoken_ && b->gameObject_->activeInHierarchy_)
            Guard("OnApplicationQuit", b, [b] { b->OnApplicationQuit(); });
    // Destruction begins after the OnApplicationQuit loop has ended, so those callbacks come
    // before this teardown.
    DestroyAllExcept(0);
    ProcessDestroyQueue();
    Sweep(nullptr);
}

void World::Reset() {
    // Routines are stopped and their counts zeroed before the teardown, so its callbacks run with
    // none of the old routines live.
    for (const auto& e : routines_) StopEntry(*e);
    for (Behaviour* b : behaviours_) b->routineCount_ = 0;
    // An open batch is dropped with its queue; behaviours that were still waiting in it are
    // destroyed without an OnDestroy.
    batchDepth_ = 0;
    pendingAwake_.clear();
    DestroyAllExcept(0);
    ProcessDestroyQueue();
    // Catches objects that callbacks created during the first pass.
    DestroyAllExcept(0);
    destroyQueueObjects_.clear();
    destroyQueueComponents_.clear();
    Sweep(nullptr);
    routines_.clear();
    pendingStart_.clear();
    scenes_.clear();
    sceneOps_.clear();
    // The counters behind scene handles and routine ids aren't set back, so a handle kept from
    // before the reset doesn't match a new scene or routine.
    activeScene_ = 0;
    buildingScene_ = 0;
    surviveScene_ = 0;
    inFrame_ = false;
    focus_ = true;
    paused_ = false;
    Time::Reset();
    TaskScheduler::Reset();
}

}  // namespace engine::detail
