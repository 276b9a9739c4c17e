#pragma once
// The engine's scene state and frame loop internals, shared by the scene object types, the
// scene manager and the runtime. Not for game code.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace engine::detail {

struct SceneRecord {
    std::int32_t handle = 0;
    std::string name;
    std::string path;
    std::int32_t buildIndex = -1;
};

struct RoutineEntry {
    Behaviour* owner = nullptr;
    std::uint64_t id = 0;
    Routine routine;
    bool stopped = false;
    bool running = false;
};

struct PendingSceneOp {
    enum class Kind { Load, Unload } kind = Kind::Load;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> op;
};

class World {
public:
    static World& Get();

    // --- objects ---
    GameObject* Adopt(std::unique_ptr<GameObject> go, Transform* parent);
    void OnAttach(Component* c);
    void OnParentChanged(GameObject* go, std::int32_t oldSceneHandle);
    void SetActive(GameObject* go, bool value);
    void SetEnabled(Behaviour* b, bool value);
    void Destroy(Object* obj);
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(Object* obj);
    const std::vector<GameObject*>& objects() const { return objects_; }

    // Creation steps of behaviours added while a batch is open wait until the outermost batch
    // closes, then run in execution order.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

    // --- routines ---
    RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
    void StopRoutine(Behaviour* owner, RoutineHandle handle);
    void StopRoutines(Behaviour* owner);
    int RoutineCount(const Behaviour* owner) const;

    // --- scenes ---
    void RegisterScene(std::string name, SceneManager::Builder builder);
    bool IsRegistered(const std::string& name) const { return sceneBuilders_.count(name) != 0; }
    void ClearRegistrations() { sceneBuilders_.clear(); }
    std::vector<std::string> buildScenes;
    std::int32_t BuildIndexOf(const std::string& name) const;
    void RequestSceneOp(PendingSceneOp op);
    const std::vector<SceneRecord>& scenes() const { return scenes_; }
    std::int32_t activeScene() const { return activeScene_; }
    bool SetActiveScene(std::int32_t handle);
    Scene SceneOf(std::int32_t handle) const;
    std::int32_t SceneHandleOf(const GameObject* go) const;

    // --- frame ---
    FrameReport Step(float dt);
    bool inFrame() const { return inFrame_; }
    void SetFocus(bool v);
    void SetPause(bool v);
    bool hasFocus() const { return focus_; }
    bool isPaused() const { return paused_; }
    void Quit();
    void Reset();
    Event<> beforeUpdate, afterUpdate, endOfFrame;
    // Takes a behaviour out of the frame loops' lists (a behaviour freed outside the world's
    // destruction calls it).
    void LeaveFrameLists(Behaviour* b);

private:
    // The behaviours one frame loop calls: started, enabled on an active object, alive, and of a
    // class with the loop's hook; in execution order. A behaviour that joins or leaves while the
    // loop runs moves the loop's place with it, so the loop calls exactly those that are in the
    // list when it reaches them, as a walk over a copy that checks each one would.
    struct FrameList {
        std::uint8_t hook = 0;
        std::vector<Behaviour*> items;
        std::ptrdiff_t cursor = 0;  // the entry being called while `running`
        bool running = false;
    };
    // The execution order: the order table's position, then the registration order.
    static bool RunsBefore(const Behaviour* a, const Behaviour* b);
    void JoinFrameLists(Behaviour* b);
    static void Insert(FrameList& list, Behaviour* b);
    static void Erase(FrameList& list, Behaviour* b);
    template <class Call>
    void RunFrameList(FrameList& list, const char* what, Call call, int& count);

    World() = default;
    void RefreshHierarchy(GameObject* root);
    void Activate(Behaviour* b);
    void Deactivate(Behaviour* b, bool stopRoutines);
    void QueueStart(Behaviour* b);
    void RunStarts(FrameReport& report);
    void RunRoutines(FrameReport& report);
    void StopEntry(RoutineEntry& e) {
        e.stopped = true;
        routinesStopped_ = true;
    }
    // Frees the stopped routines' entries (a pass only after a routine stopped).
    void EraseStoppedRoutines();
    void DestroyNow(GameObject* go);
    void DestroyNow(Component* c);
    void ProcessDestroyQueue();
    void ProcessSceneOps(FrameReport& report);
    void PerformLoad(const std::string& name, LoadSceneMode mode);
    void PerformUnload(const std::string& name);
    void DestroyAllExcept(std::int32_t keepHandle);
    void Sweep(FrameReport* report);
    void SortBehaviours();
    std::int32_t SceneForNewObject();
    void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const;
    void MarkDead(Object* obj);

    // Before the objects: freed after them, so a behaviour freed with the world finds them.
    FrameList updaters_{Behaviour::kUpdateHook, {}, 0, false};
    FrameList lateUpdaters_{Behaviour::kLateUpdateHook, {}, 0, false};
    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> objects_;
    std::vector<Behaviour*> behaviours_;  // sorted by (execution order, sequence) when not dirty
    bool behavioursDirty_ = false;
    std::uint64_t orderVersion_ = 0;
    std::uint64_t nextSequence_ = 0;
    std::vector<Behaviour*> pendingAwake_;
    std::vector<Behaviour*> pendingStart_;
    int batchDepth_ = 0;
    // Working lists of RefreshHierarchy, one set per nesting level (a callback may activate
    // other objects), kept so that pooled objects going on and off allocate nothing.
    struct HierarchyScratch {
        std::vector<GameObject*> subtree, changed;
        std::vector<Behaviour*> behaviours;
    };
    std::vector<std::unique_ptr<HierarchyScratch>> hierarchyScratch_;
    std::size_t hierarchyDepth_ = 0;
    std::vector<GameObject*> destroyQueueObjects_;
    std::vector<Component*> destroyQueueComponents_;
    std::vector<GameObject*> withDeadComponents_;
    bool anyDead_ = false;

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    bool routinesStopped_ = false;
    std::uint64_t nextRoutineId_ = 0;

    std::unordered_map<std::string, SceneManager::Builder> sceneBuilders_;
    std::vector<SceneRecord> scenes_;
    std::int32_t activeScene_ = 0;
    std::int32_t buildingScene_ = 0;
    std::int32_t surviveScene_ = 0;
    std::int32_t nextSceneHandle_ = 0;
    std::vector<PendingSceneOp> sceneOps_;

    bool inFrame_ = false;
    bool focus_ = true;
    bool paused_ = false;
};

}  // namespace engine::detail
