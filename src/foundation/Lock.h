#pragma once
// A tiny identity token: each lock made by Create has a new process-unique id, and locks compare
// by that id.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace solvane {

class Lock {
public:
    // A new lock with the next id; the first lock of a process has id 1, and after 2147483646
    // the ids start again at 0 (2147483647 is never given).
    static Lock Create();

    std::int32_t id() const { return id_; }

    bool Equals(const Lock* other) const { return other != nullptr && other->id_ == id_; }
    bool Equals(const Lock& other) const { return other.id_ == id_; }
    friend bool operator==(const Lock& a, const Lock& b) { return a.id_ == b.id_; }
    friend bool operator!=(const Lock& a, const Lock& b) { return !(a == b); }
    std::int32_t GetHashCode() const { return id_; }

    // For test fixtures: sets the counter the next id follows.
    static void ResetCounter(std::int32_t value = 0);

private:
    explicit Lock(std::int32_t id) : id_(id) {}
    static inline std::int32_t currentId = 0;
    std::int32_t id_;
};

// Both none, or both locks with the same id.
inline bool LockEquals(const Lock* a, const Lock* b) {
    if (!a || !b) return a == b;
    return *a == *b;
}

}  // namespace solvane

template <>
struct std::hash<solvane::Lock> {
    std::size_t operator()(const solvane::Lock& lock) const noexcept {
        return static_cast<std::size_t>(lock.id());
    }
};
