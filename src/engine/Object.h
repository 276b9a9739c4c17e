#pragma once
// The base of everything that lives in a scene (objects and their components), and weak
// references to such things. The engine owns every scene object; code holds them through raw
// pointers within a frame and through `WeakRef` across frames, because a destroyed object is
// freed at the end of the frame and must then read as none.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Template;

namespace detail {
class World;
// Shared between an object and its weak references; `alive` drops when the object is destroyed.
struct Life {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::int32_t GetInstanceID() const { return instanceId_; }
    // True once the object is destroyed (its callbacks ran); it is freed at the end of the frame.
    // Kept beside the shared record of the weak references, so the frame loop's checks read the
    // object itself.
    bool IsDestroyed() const { return destroyed_; }

    // Destroys the object at the end of the frame: a game object with its children and
    // components, or one component. Null and already destroyed objects are ignored.
    static void Destroy(Object* obj);
    // Destroys it now (its callbacks run before this returns); memory is still freed at the end
    // of the frame, so code iterating this frame never touches freed memory.
    static void DestroyImmediate(Object* obj);
    // Moves the root of the object into the scene that survives scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // Builds a new object from a template, optionally under a parent (keeping the template's
    // local position, rotation and scale). None with an error log when the template is empty.
    static GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
    // The same, giving a component of the new root object (none when it has none of that type).
    template <class T>
    static T* Instantiate(const Template& original, Transform* parent = nullptr);
    // A copy of an object built from a template (Instantiate gives such objects): the template
    // is built again and the copy takes the original's own active state. None with an error log
    // for an object made otherwise.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    // The same from one of the original's components, giving the copy's component of that type.
    template <class T, class = std::enable_if_t<!std::is_same_v<T, GameObject>>>
    static T* Instantiate(const T* original, Transform* parent = nullptr);

    // The first component of the type on an active object of the loaded scenes (creation
    // order), or none.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    const std::shared_ptr<detail::Life>& life() const { return life_; }

private:
    friend class detail::World;
    std::shared_ptr<detail::Life> life_;
    std::int32_t instanceId_;
    bool destroyed_ = false;
};

// A reference that reads as none once its target is destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target) : ptr_(target) {
        if (target) life_ = static_cast<const Object*>(target)->life();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    WeakRef(const WeakRef<U>& other) : WeakRef(other.get()) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.get() == b.get(); }
    friend bool operator==(const WeakRef& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const WeakRef& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

// True when the pointer is set and its target not destroyed (the engine's "is this none").
inline bool IsAlive(const Object* obj) {
    return obj != nullptr && !obj->IsDestroyed();
}

}  // namespace engine
